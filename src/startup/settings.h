// User settings: the fields they live in, the table that describes them, and
// the functions that change and list them.
#pragma once
#include <cstddef>
#include <cstdint>

struct CslConsole;

// Bits of the option word, one per on/off setting.
constexpr uint32_t OPT_SOUND = 1;
constexpr uint32_t OPT_MCURSOR = 2;
constexpr uint32_t OPT_SCROLL = 4;
constexpr uint32_t OPT_FORMATTING = 8;
constexpr uint32_t OPT_AUTHMSGS = 16;
constexpr uint32_t OPT_WRAP = 32;
constexpr uint32_t OPT_TIMESTAMP = 64;
constexpr uint32_t OPT_CSWHERE = 128;
constexpr uint32_t OPT_DISTOTALS = 256;
constexpr uint32_t OPT_AUTOSEP = 512;
constexpr uint32_t OPT_BRIGHT = 1024;
constexpr uint32_t OPT_COLOURS = 2048;
constexpr uint32_t OPT_WEAKCIPH = 4096;
constexpr uint32_t OPT_CSSORT = 8192;
constexpr uint32_t OPT_MASK = 16383;

// Values of the named settings that the program tests.
constexpr int32_t SEP_MSG = 0;
constexpr int32_t SEP_NONE = 1;
constexpr int32_t SEP_BLANK = 2;
constexpr int32_t SEP_DOTTED = 3;
constexpr int32_t SEP_SOLID = 4;
constexpr int32_t COLTITLES_NO = 2;
constexpr int32_t UNITS_NONE = 0;
constexpr int32_t THOUSEP_NONE = 0;
constexpr int32_t DEFMAXRESP_UNLIMITED = 999999999;

constexpr int CSL_COLOUR_SLOTS = 14;
constexpr int CSL_FILEPATH_SIZE = 301;  // 300 characters
constexpr int CSL_PROMPT_SIZE = 101;    // 100 characters
constexpr int CSL_VERSION_TEXT_SIZE = 21;
constexpr int CSL_URL_SIZE = 301;        // 300 characters

struct CslSettings {
  uint32_t options;  // OPT_* bits
  uint32_t optMask;  // option mask as last loaded
  int32_t cmdhist;
  int32_t colstyle;
  int32_t coltitles;
  int32_t columns;
  int32_t colwidth;
  int32_t decsep;
  int32_t defmaxresp;
  int32_t history;
  int32_t jsonfields;
  int32_t listval;
  int32_t respwait;
  int32_t respwaiti;
  int32_t separator;
  int32_t thousep;
  int32_t units;
  int32_t vercheck;
  int32_t maxagel;
  int32_t maxager;
  char filepath[CSL_FILEPATH_SIZE];
  char prompt[CSL_PROMPT_SIZE];
  int32_t fg[CSL_COLOUR_SLOTS];
  int32_t bg[CSL_COLOUR_SLOTS];
  int64_t vercheckTime;  // last successful version check, 0 for never
  char latestVersion[CSL_VERSION_TEXT_SIZE];
  char latestBuild[CSL_VERSION_TEXT_SIZE];
  char verurl[CSL_URL_SIZE];  // page the version check reads
};

// Setting types.
constexpr uint32_t SET_TEXT = 1;
constexpr uint32_t SET_INT = 2;
constexpr uint32_t SET_BIT = 3;
constexpr uint32_t SET_NAMED = 4;
constexpr uint32_t SET_TITLE = 5;
constexpr uint32_t SET_INTWORD = 6;  // integer, or a word ("auto", "unlimited")
constexpr uint32_t SET_COLOURBIT = 7;

// One name of a named setting; a table ends with a null name.
struct SettingValue {
  const char* name;
  int32_t value;
};

// One row of the settings table; the table ends with a row whose group is null.
struct Setting {
  const char* group;  // "set", "show", "cache", "colour"; "" for a title
  const char* name;
  uint32_t type;
  size_t offset;    // field in CslSettings
  int32_t limit;    // text: field size; integers: maximum; bits: mask
  int32_t minimum;  // integers
  const SettingValue* values;  // named settings; the word of SET_INTWORD
  int32_t initial;  // default number (bits: 1 on, 0 off)
  const char* help;
};

extern const Setting Settings[];
// Colour value names (default -1, black 0 ...).
extern const SettingValue ColourValues[];
// Default foreground and background of each colour slot.
extern const int32_t ColourDefaults[2][CSL_COLOUR_SLOTS];
extern const char* const DefaultPrompt;

// n brought into the range of an integer setting (other settings: n unchanged).
int32_t cslSettingInRange(const Setting& s, int32_t n);

// Sets every setting to its default.
void cslSetDefaultSettings(CslSettings* set);
// Changes one setting from its text; 1 when it changed, 0 otherwise (a message
// has been written, or no entry has that group and name).
int cslSetSetting(CslConsole* ctx, const char* group, const char* name, const char* value);
// Writes the settings page into the given line section.
void cslWriteSettings(CslConsole* ctx, int screen);
// The entry of that group and name (without regard to case), or null.
const Setting* cslFindSetting(const char* group, const char* name);
// Brings loaded values into their ranges: integers are clamped, unknown named
// values go back to their defaults.
void cslCheckSettings(CslSettings* set);
// Copies the decsep and thousep settings into the number separators.
void cslApplySeparators(const CslSettings* set);

// 1 when text is not empty and holds only the digits 0 to 9.
int IsValidInt(const char* text);
// The name of a number in a value table, or null.
const char* GetValue(const SettingValue* table, int32_t value);
// The number of a name (without regard to case); the first entry's number when
// the name is not in the table.
int32_t GetValueName(const SettingValue* table, const char* name);
