// Changing, listing and checking settings through the settings table.
#include "startup/settings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "auxiliary/versioncheck.h"
#include "common/text.h"
#include "console/linestore.h"
#include "console/screenstate.h"
#include "script/separators.h"
#include "startup/console.h"

namespace {

// The field is found by adding the entry's byte offset to the start of the settings record, and it
// is read as a 32-bit integer.
int32_t* intField(CslSettings* set, const Setting& s) {
  return reinterpret_cast<int32_t*>(reinterpret_cast<char*>(set) + s.offset);
}
const int32_t* intField(const CslSettings* set, const Setting& s) {
  return reinterpret_cast<const int32_t*>(reinterpret_cast<const char*>(set) + s.offset);
}
// A text field is a char array of limit bytes that starts at the entry's offset.
char* textField(CslSettings* set, const Setting& s) {
  return reinterpret_cast<char*>(set) + s.offset;
}

// Both bit kinds live in the shared options word, not at a field of their own.
bool isBit(const Setting& s) { return s.type == SET_BIT || s.type == SET_COLOURBIT; }

// The colour slot of a colour entry, or -1.
int colourSlot(const Setting& s) {
  // Only named entries that use ColourValues are colour entries. Because bg follows fg in the
  // record, an offset at or past bg belongs to the background array: FG(3) is fg's offset plus 12,
  // which gives slot 3.
  if (s.type != SET_NAMED || s.values != ColourValues) return -1;
  size_t base = s.offset >= offsetof(CslSettings, bg) ? offsetof(CslSettings, bg)
                                                        : offsetof(CslSettings, fg);
  return static_cast<int>((s.offset - base) / sizeof(int32_t));
}

int32_t initialValue(const Setting& s) {
  int slot = colourSlot(s);
  if (slot < 0) return s.initial;
  // Row 0 of ColourDefaults holds the foreground defaults and row 1 the background defaults.
  return ColourDefaults[s.offset >= offsetof(CslSettings, bg) ? 1 : 0][slot];
}

// Lowest value an integer setting accepts: columns and defmaxresp take 0 too.
int32_t lowest(const Setting& s) { return s.type == SET_INTWORD ? 0 : s.minimum; }

void errorLine(CslConsole* ctx, const char* text) {
  cslAddLine(ctx, nullptr, nullptr, text, -1, CSL_LT_LOCALERR, CSL_CURRENT_GROUP);
}

// Reads a run of digits within the range; false when it is not one.
bool readNumber(const char* value, int32_t minimum, int32_t maximum, int32_t* out) {
  // Only runs of digits of at most 10 characters pass, so no sign is taken and the number always
  // fits in long long before the range test. For example, "0123" reads as 123.
  if (!value || !IsValidInt(value) || std::strlen(value) > 10) return false;
  long long n = std::strtoll(value, nullptr, 10);
  // Out of range gives false and leaves *out unchanged.
  if (n < minimum || n > maximum) return false;
  *out = static_cast<int32_t>(n);
  return true;
}

// Sets an integer (or integer-with-word) setting; false with the message written.
bool setNumber(CslConsole* ctx, const Setting& s, const char* value, int32_t* field) {
  char text[200];
  if (s.type == SET_INTWORD) {
    const char* word = s.values[0].name;
    // The word matches without regard to case and stores the word's own value.
    if (value && stricmp(value, word) == 0) {
      *field = s.values[0].value;
      return true;
    }
    // A number is accepted from 0 upward here, so "0" is taken for columns.
    if (readNumber(value, 0, s.limit, field)) return true;
    std::snprintf(text, sizeof text, "Please enter a value for '%s' between %d and %d or '%s'",
                  s.name, s.minimum, s.limit, word);
  } else {
    if (readNumber(value, s.minimum, s.limit, field)) return true;
    std::snprintf(text, sizeof text, "Please enter a value for '%s' between %d and %d", s.name,
                  s.minimum, s.limit);
  }
  errorLine(ctx, text);
  return false;
}

bool applySetting(CslConsole* ctx, const Setting& s, const char* value) {
  CslSettings* set = &ctx->set;
  switch (s.type) {
    case SET_TEXT:
      // A null value leaves the text unchanged and writes no message.
      if (!value) return false;
      // snprintf with the field size truncates, so a 150-character prompt keeps only its first 100
      // characters.
      std::snprintf(textField(set, s), s.limit, "%s", value);
      return true;
    case SET_INT:
    case SET_INTWORD:
      return setNumber(ctx, s, value, intField(set, s));
    case SET_BIT:
    case SET_COLOURBIT:
      // Only "on", in any case, sets the bit. Any other text, or null, clears it, so "yes" turns
      // the option off.
      if (value && stricmp(value, "on") == 0) {
        set->options |= s.limit;
      } else {
        set->options &= ~static_cast<uint32_t>(s.limit);
      }
      return true;
    case SET_NAMED:
      // The value table ends at a null name. When nothing matches, the field keeps its old value.
      for (const SettingValue* v = s.values; v->name; v++) {
        if (value && stricmp(v->name, value) == 0) {
          *intField(set, s) = v->value;
          return true;
        }
      }
      {
        char text[200];
        // The value is cut to 100 characters in the message.
        std::snprintf(text, sizeof text, "Unknown setting '%s(%.100s)'", s.name,
                      value ? value : "");
        errorLine(ctx, text);
      }
      return false;
    default:
      errorLine(ctx, "Sorry, type not supported");
      return false;
  }
}

// The value of an entry as the settings page shows it.
void formatValue(const CslConsole* ctx, const Setting& s, char* out, size_t size) {
  const CslSettings* set = &ctx->set;
  // Bit and text entries have no integer at their offset, so n is read only for the other types.
  int32_t n = isBit(s) || s.type == SET_TEXT ? 0 : *intField(set, s);
  switch (s.type) {
    case SET_TEXT:
      std::snprintf(out, size, "%s", reinterpret_cast<const char*>(set) + s.offset);
      return;
    case SET_BIT:
    case SET_COLOURBIT:
      // For SET_COLOURBIT the note is added when the display reports that it cannot show colour.
      std::snprintf(out, size, "%s%s", (set->options & s.limit) ? "on" : "off",
                    s.type == SET_COLOURBIT && !ctx->display.colourCapable
                        ? " (Terminal does not support colours)"
                        : "");
      return;
    case SET_NAMED:
      if (const char* name = GetValue(s.values, n)) {
        std::snprintf(out, size, "%s", name);
        return;
      }
      break;
    case SET_INTWORD:
      // Only the word's own value shows as the word: columns of 0 shows "auto", while 12 shows
      // "12".
      if (n == s.values[0].value) {
        std::snprintf(out, size, "%s", s.values[0].name);
        return;
      }
      break;
    default:
      break;
  }
  // A named value missing from its table falls through to here and shows as its number.
  std::snprintf(out, size, "%d", n);
}

}  // namespace

int IsValidInt(const char* text) {
  if (!text || !*text) return 0;
  for (const char* p = text; *p; p++) {
    if (*p < '0' || *p > '9') return 0;
  }
  return 1;
}

const char* GetValue(const SettingValue* table, int32_t value) {
  for (const SettingValue* v = table; v->name; v++) {
    if (v->value == value) return v->name;
  }
  return nullptr;
}

int32_t GetValueName(const SettingValue* table, const char* name) {
  for (const SettingValue* v = table; v->name; v++) {
    // A null name never matches, so it gets the first entry's number.
    if (name && stricmp(v->name, name) == 0) return v->value;
  }
  // As a fallback, a name that is not found gives table[0].value, so "xyz" looked up in kColTitles
  // gives 1.
  return table[0].value;
}

const Setting* cslFindSetting(const char* group, const char* name) {
  if (!group || !name) return nullptr;
  for (const Setting* s = Settings; s->group; s++) {
    // Title rows have an empty group and are skipped, so a lookup never returns them.
    if (s->type != SET_TITLE && stricmp(s->group, group) == 0 && stricmp(s->name, name) == 0) {
      return s;
    }
  }
  return nullptr;
}

void cslSetDefaultSettings(CslSettings* set) {
  // Zeroing first leaves every text field empty and vercheckTime at 0, which stands for never.
  std::memset(set, 0, sizeof *set);
  set->optMask = OPT_MASK;
  for (const Setting* s = Settings; s->group; s++) {
    if (isBit(*s)) {
      // For bit entries, initial only chooses on or off, and limit is the mask that gets set.
      if (s->initial) set->options |= s->limit;
    } else if (s->type != SET_TEXT && s->type != SET_TITLE) {
      *intField(set, *s) = initialValue(*s);
    }
  }
  // Slots without a setting name keep their defaults too.
  for (int i = 0; i < CSL_COLOUR_SLOTS; i++) {
    // Every slot is rewritten, including slots 5, 6 and 8, which no table row covers.
    set->fg[i] = ColourDefaults[0][i];
    set->bg[i] = ColourDefaults[1][i];
  }
  std::snprintf(set->prompt, sizeof set->prompt, "%s", DefaultPrompt);
  std::snprintf(set->verurl, sizeof set->verurl, "%s", DefaultVersionPage);
}

int32_t cslSettingInRange(const Setting& s, int32_t n) {
  if (s.type != SET_INT && s.type != SET_INTWORD) return n;
  // Below the lowest accepted value the result is minimum, not lowest. For columns, -5 becomes 1
  // while 0 stays 0.
  if (n < lowest(s)) return s.minimum;
  // Values above the limit are clamped, so a cmdhist of 5000 becomes 1000.
  return n > s.limit ? s.limit : n;
}

void cslCheckSettings(CslSettings* set) {
  for (const Setting* s = Settings; s->group; s++) {
    if (s->type == SET_INT || s->type == SET_INTWORD) {
      int32_t* n = intField(set, *s);
      *n = cslSettingInRange(*s, *n);
    } else if (s->type == SET_NAMED && !GetValue(s->values, *intField(set, *s))) {
      *intField(set, *s) = initialValue(*s);
    }
  }
  for (int i = 0; i < CSL_COLOUR_SLOTS; i++) {
    // The colour arrays are checked whole so that slots without a table row are covered too.
    if (!GetValue(ColourValues, set->fg[i])) set->fg[i] = ColourDefaults[0][i];
    if (!GetValue(ColourValues, set->bg[i])) set->bg[i] = ColourDefaults[1][i];
  }
  // Loaded text fields are forced to end in a terminator, which keeps at most 300 and 100
  // characters.
  set->filepath[CSL_FILEPATH_SIZE - 1] = '\0';
  set->prompt[CSL_PROMPT_SIZE - 1] = '\0';
}

void cslApplySeparators(const CslSettings* set) {
  // The values are character codes, and THOUSEP_NONE (0) gives the null character.
  prsDecimalSep = static_cast<char>(set->decsep);
  prsThousandsSep = static_cast<char>(set->thousep);
}

int cslSetSetting(CslConsole* ctx, const char* group, const char* name, const char* value) {
  const Setting* s = cslFindSetting(group, name);
  // An unknown group or name returns 0 without writing any message.
  if (!s) return 0;
  {
    // The console lock is held only while the field changes, and the message and redraw come after
    // it is released.
    CSMutexGuard guard(&ctx->locks.console);
    if (!applySetting(ctx, *s, value)) return 0;
    // The separators are copied again only when the changed entry is decsep or thousep, matched by
    // field offset.
    if (s->offset == offsetof(CslSettings, decsep) || s->offset == offsetof(CslSettings, thousep)) {
      cslApplySeparators(&ctx->set);
    }
  }
  char text[100];
  std::snprintf(text, sizeof text, "%s setting changed", s->name);
  cslAddLine(ctx, nullptr, nullptr, text, -1, CSL_LT_INFO, CSL_CURRENT_GROUP);
  // The whole display is invalidated because a setting can change how any output looks.
  cslInvalidate(ctx, CSL_INV_ALL);
  return 1;
}

void cslWriteSettings(CslConsole* ctx, int screen) {
  cslEmptySection(ctx, screen);
  int width = 0;
  // The width is the longest setting name, with titles left out, so the colons line up. If
  // "defmaxresp" is the longest name, the width is 10.
  for (const Setting* s = Settings; s->group; s++) {
    int n = static_cast<int>(std::strlen(s->name));
    if (s->type != SET_TITLE && n > width) width = n;
  }
  char line[CSL_FILEPATH_SIZE + 100];
  for (const Setting* s = Settings; s->group; s++) {
    if (s->type == SET_TITLE) {
      int n = static_cast<int>(std::strlen(s->name));
      // The dashes underline the title at its own length, and because the length n is passed, no
      // terminator is needed.
      std::memset(line, '-', n);
      cslAddLineScn(ctx, screen, nullptr, nullptr, "", 0, CSL_LT_BODY, CSL_CURRENT_GROUP);
      cslAddLineScn(ctx, screen, nullptr, nullptr, s->name, n, CSL_LT_HEADING, CSL_CURRENT_GROUP);
      cslAddLineScn(ctx, screen, nullptr, nullptr, line, n, CSL_LT_HEADING, CSL_CURRENT_GROUP);
      continue;
    }
    // The value buffer is sized for a full filepath plus the format text around it.
    char value[CSL_FILEPATH_SIZE + 50];
    formatValue(ctx, *s, value, sizeof value);
    std::snprintf(line, sizeof line, "%-*s: %s", width, s->name, value);
    cslAddLineScn(ctx, screen, nullptr, nullptr, line, -1, CSL_LT_BODY, CSL_CURRENT_GROUP);
  }
}
