// The settings table: every setting with its type, field, limits, value names,
// default and help text, in the order of the settings page.
#include <cstddef>

#include "startup/settings.h"

namespace {

// Each value table ends with a null name. GetValueName falls back to the first entry's value, so
// order matters: an unknown colstyle name gives 0.
constexpr SettingValue kColStyle[] = {{"auto", 0}, {"content", 2}, {"fixed", 1}, {nullptr, 0}};
// Here the fallback of GetValueName is 1, while the coltitles row's default is 0.
constexpr SettingValue kColTitles[] = {{"yes", 1}, {"no", 2}, {"multi", 0}, {nullptr, 0}};
// The numbers are character codes, because cslApplySeparators casts decsep straight to char. The
// default decsep of 46 differs from thousep's 44, so defaults do not trigger the same-separator
// warning.
constexpr SettingValue kDecSep[] = {{"comma", 44}, {"dot", 46}, {nullptr, 0}};
constexpr SettingValue kJsonFields[] = {{"all", 1}, {"min", 2}, {"date", 3}, {nullptr, 0}};
constexpr SettingValue kListVal[] = {{"peritem", 0}, {"one", 1}, {nullptr, 0}};
// The separator values use the named constants because the program tests them. For example, output
// that is not on a terminal is set to SEP_MSG.
constexpr SettingValue kSeparator[] = {{"msg", SEP_MSG},       {"none", SEP_NONE},
                                       {"blank", SEP_BLANK},   {"dotted", SEP_DOTTED},
                                       {"solid", SEP_SOLID},   {nullptr, 0}};
// "none" is 0, the THOUSEP_NONE value that startup sets for output not on a terminal, and the
// other entries are character codes like kDecSep.
constexpr SettingValue kThouSep[] = {{"none", 0},   {"comma", 44}, {"dot", 46},
                                     {"space", 32}, {"apost", 39}, {nullptr, 0}};
// "none" is UNITS_NONE, which startup also forces for output not on a terminal.
constexpr SettingValue kUnits[] = {{"none", 0},    {"auto", 1},   {"base", 5},  {"decimal", 3},
                                   {"lowest", 6},  {"onedec", 2}, {"parts", 4}, {nullptr, 0}};
// The word of an integer setting that also takes a word.
constexpr SettingValue kAutoWord[] = {{"auto", 0}, {nullptr, 0}};
// The word's value equals defmaxresp's limit, so entering 999999999 stores the same number and the
// page shows "unlimited". Likewise "0" for columns shows as "auto".
constexpr SettingValue kUnlimitedWord[] = {{"unlimited", DEFMAXRESP_UNLIMITED}, {nullptr, 0}};
constexpr SettingValue kVerCheck[] = {{"no", 0}, {"version", 1}, {"build", 2}, {nullptr, 0}};

// FIELD gives the byte offset that intField and textField add back to the record. Settings ends
// with an all-null row, and every loop over it stops at that null group.
#define FIELD(f) offsetof(CslSettings, f)
// Every bit entry points at the options word, and its mask is carried in limit.
#define OPTS FIELD(options)
// FG(2) is fg's offset plus 8, and colourSlot divides this back to slot 2.
#define FG(slot) (FIELD(fg) + (slot) * sizeof(int32_t))
#define BG(slot) (FIELD(bg) + (slot) * sizeof(int32_t))
// Title rows have an empty group and type SET_TITLE. Lookup and defaults pass over them, and the
// settings page prints them as headings.
#define TITLE(text) {"", text, SET_TITLE, 0, 0, 0, nullptr, 0, nullptr}
// Each colour expands to a foreground row and a background row. Their initial of 0 is passed over,
// because initialValue reads ColourDefaults for them.
#define COLOUR(fgName, bgName, slot)                                                       \
  {"colour", fgName, SET_NAMED, FG(slot), 0, 0, ColourValues, 0, "Set the foreground colour"}, \
  {"colour", bgName, SET_NAMED, BG(slot), 0, 0, ColourValues, 0, "Set the background colour"}

}  // namespace

// cslSetDefaultSettings copies this into the prompt field, which holds up to 100 characters.
const char* const DefaultPrompt = "%ePYLO:%e%m>";

// "default" (-1) is the only negative value. cslCheckSettings uses GetValue on this table to
// validate loaded colours, so a number that is not listed, such as 8, resets that slot to its
// default.
const SettingValue ColourValues[] = {{"default", -1}, {"black", 0},   {"blue", 4},
                                     {"red", 1},      {"green", 2},   {"cyan", 6},
                                     {"magenta", 5},  {"yellow", 3},  {"white", 7},
                                     {nullptr, 0}};

// Slots: default, error, input, output, command, 5, 6, prompt, 8, scroll, msgs,
// sep, total, title.
const int32_t ColourDefaults[2][CSL_COLOUR_SLOTS] = {
    {7, 7, 3, -1, 7, 4, 7, 2, 7, 3, 2, 2, 2, 6},
    {0, 1, -1, -1, 4, 7, 2, 4, -1, 4, -1, -1, -1, -1},
};

// Colour entries take their defaults from ColourDefaults, not from "initial".
const Setting Settings[] = {
    TITLE("General Settings"),
    {"set", "authmsgs", SET_BIT, OPTS, OPT_AUTHMSGS, 0, nullptr, 0,
     "Set whether authorisation failure messages are displayed"},
    {"set", "autosep", SET_BIT, OPTS, OPT_AUTOSEP, 0, nullptr, 1,
     "Set whether display of separators is conditional"},
    {"set", "cmdhist", SET_INT, FIELD(cmdhist), 1000, 3, nullptr, 50,
     "Set the maximum command history"},
    {"set", "colstyle", SET_NAMED, FIELD(colstyle), 0, 0, kColStyle, 0,
     "Set the style of columns"},
    {"set", "coltitles", SET_NAMED, FIELD(coltitles), 0, 0, kColTitles, 0,
     "Set whether column titles can be shown"},
    {"set", "columns", SET_INTWORD, FIELD(columns), 50, 1, kAutoWord, 0,
     "Set the number of columns"},
    {"set", "colwidth", SET_INT, FIELD(colwidth), 200, 5, nullptr, 20,
     "Set the 'fixed' column width"},
    {"set", "cssort", SET_BIT, OPTS, OPT_CSSORT, 0, nullptr, 0,
     "Set case sensitivity of =SORT() clause"},
    {"set", "cswhere", SET_BIT, OPTS, OPT_CSWHERE, 0, nullptr, 0,
     "Set case sensitivity of =WHERE() clause"},
    {"set", "decsep", SET_NAMED, FIELD(decsep), 0, 0, kDecSep, 46,
     "Set what character should be used as the decimal separator"},
    {"set", "defmaxresp", SET_INTWORD, FIELD(defmaxresp), DEFMAXRESP_UNLIMITED, 1, kUnlimitedWord,
     DEFMAXRESP_UNLIMITED, "Set the default number of response to be shown for DISPLAY"},
    {"set", "distotals", SET_BIT, OPTS, OPT_DISTOTALS, 0, nullptr, 0,
     "Set whether totals should be displayed after DISPLAY command"},
    {"set", "filepath", SET_TEXT, FIELD(filepath), CSL_FILEPATH_SIZE, 0, nullptr, 0,
     "Set the default import file path"},
    {"set", "formatting", SET_BIT, OPTS, OPT_FORMATTING, 0, nullptr, 1,
     "Set whether MQSC output is formatted"},
    {"set", "history", SET_INT, FIELD(history), 1000000, 100, nullptr, 20000,
     "Set the maximum output history"},
    {"set", "jsonfields", SET_NAMED, FIELD(jsonfields), 0, 0, kJsonFields, 2,
     "Set the output format of the CCDT JSON file"},
    {"set", "listval", SET_NAMED, FIELD(listval), 0, 0, kListVal, 0,
     "Set how MQSC lists are displayed"},
    {"set", "mcursor", SET_BIT, OPTS, OPT_MCURSOR, 0, nullptr, 0,
     "Set whether mouse click sets cursor position"},
    {"set", "prompt", SET_TEXT, FIELD(prompt), CSL_PROMPT_SIZE, 0, nullptr, 0,
     "Set the prompt format"},
    {"set", "respwait", SET_INT, FIELD(respwait), 1000, 1, nullptr, 30,
     "Set the MQ response wait time"},
    {"set", "respwaiti", SET_INT, FIELD(respwaiti), 1000, 1, nullptr, 2,
     "Set the MQ response wait time (interactive mode)"},
    {"show", "scroll", SET_BIT, OPTS, OPT_SCROLL, 0, nullptr, 1,
     "Changes whether scroll indicators are shown"},
    {"set", "separator", SET_NAMED, FIELD(separator), 0, 0, kSeparator, SEP_SOLID,
     "Set the object list separator"},
    {"set", "sound", SET_BIT, OPTS, OPT_SOUND, 0, nullptr, 1,
     "Set whether errors should cause a beep"},
    {"set", "thousep", SET_NAMED, FIELD(thousep), 0, 0, kThouSep, 44,
     "Set whether 1000's separators should be added"},
    {"set", "timestamp", SET_BIT, OPTS, OPT_TIMESTAMP, 0, nullptr, 1,
     "Set whether timestamps are displayed alongside commands"},
    {"set", "units", SET_NAMED, FIELD(units), 0, 0, kUnits, 1,
     "Set whether units should be added to values"},
    {"set", "vercheck", SET_NAMED, FIELD(vercheck), 0, 0, kVerCheck, 2,
     "Set whether TAMLO should check for later program version"},
    {"set", "verurl", SET_TEXT, FIELD(verurl), CSL_URL_SIZE, 0, nullptr, 0,
     "Set the address of the version check page"},
    {"set", "weakciph", SET_BIT, OPTS, OPT_WEAKCIPH, 0, nullptr, 0,
     "Set whether weak cipher spec values are shown"},
    {"set", "wrap", SET_BIT, OPTS, OPT_WRAP, 0, nullptr, 0, "Set whether MQSC output is wrapped"},
    TITLE("Object Cache Settings"),
    {"cache", "maxagel", SET_INT, FIELD(maxagel), 500000, 0, nullptr, 60,
     "Set the maximum age of object cache for local Queue Managers"},
    {"cache", "maxager", SET_INT, FIELD(maxager), 500000, 0, nullptr, 1800,
     "Set the maximum age of object cache for remote Queue Managers"},
    TITLE("Colour Settings"),
    {"colour", "bright", SET_BIT, OPTS, OPT_BRIGHT, 0, nullptr, 1,
     "Set whether colours should be bright or not"},
    {"colour", "colours", SET_COLOURBIT, OPTS, OPT_COLOURS, 0, nullptr, 1,
     "Set whether colours are shown"},
    COLOUR("fgdefault", "bgdefault", 0),
    COLOUR("fgerror", "bgerror", 1),
    COLOUR("fginput", "bginput", 2),
    COLOUR("fgoutput", "bgoutput", 3),
    COLOUR("fgcommand", "bgcommand", 4),
    COLOUR("fgprompt", "bgprompt", 7),
    COLOUR("fgscroll", "bgscroll", 9),
    COLOUR("fgmsgs", "bgmsgs", 10),
    COLOUR("fgsep", "bgsep", 11),
    COLOUR("fgtotal", "bgtotal", 12),
    COLOUR("fgtitle", "bgtitle", 13),
    {nullptr, nullptr, 0, 0, 0, 0, nullptr, 0, nullptr},
};
