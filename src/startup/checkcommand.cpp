// Value rewriting of an MQSC command before it is sent: values typed with units
// or thousands separators become plain numbers, and commands that report times
// get the local time zone.
#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "common/text.h"
#include "common/timeutil.h"
#include "console/linestore.h"
#include "script/lexer.h"
#include "script/separators.h"
#include "startup/console.h"
#include "startup/dispatch.h"
#include "vocabulary/mqsc_lookup.h"
#include "vocabulary/units.h"

namespace {

constexpr int kLexFlags = LEX_STAR_IN_WORD | LEX_EQUALS_IN_WORD;

struct Request {
  CslConsole* ctx;
  CslLine* echo;
  char* text;
  size_t size;
};

void refuse(const Request& r, const char* message) {
  cslAddLine(r.ctx, r.echo, nullptr, message, -1, CSL_LT_ERROR, CSL_CURRENT_GROUP);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The ")" that ends the value starting at from (quotes and nested brackets
// honoured; a thousands separator that is also a quote, as in "13'000", is a
// separator between digits), or null.
char* valueEnd(char* from) {
  return const_cast<char*>(ValueCloseBracket(from, from + std::strlen(from), prsThousandsSep));
}

// Replaces [from, to) of the request text by with; false when the text would
// not fit.
bool replace(const Request& r, char* from, char* to, const char* with) {
  size_t tail = std::strlen(to) + 1;
  size_t n = std::strlen(with);
  if (static_cast<size_t>(from - r.text) + n + tail > r.size) {
    refuse(r, "Command too long");
    return false;
  }
  std::memmove(from + n, to, tail);
  std::memcpy(from, with, n);
  return true;
}

// A value with a unit ("2 GB", "1Hr 30Mins") becomes the number of base units;
// false after the message.  *end is moved with the text.
bool rewriteUnits(const Request& r, const UnitFamily* family, char* value, char** end) {
  while (value < *end && isBlank(*value)) value++;
  if (value == *end || !isDigit(*value)) return true;
  bool plain = true;
  for (char* p = value; p < *end; p++) plain = plain && (isDigit(*p) || isBlank(*p));
  if (plain) return true;
  char error[UNIT_ERROR_SIZE] = "";
  int64_t number = 0;
  if (UnitGetFieldValue(r.ctx, error, value, static_cast<int>(*end - value), family, &number)) {
    refuse(r, error);
    return false;
  }
  char digits[32];
  std::snprintf(digits, sizeof digits, "%" PRId64, number);
  if (!replace(r, value, *end, digits)) return false;
  *end = value + std::strlen(digits);
  return true;
}

// A plain integer with thousands separators ("1,000,000") becomes its digits;
// false after the message.
bool rewriteThousands(const Request& r, const MqscField* field, char* value, char** end) {
  while (value < *end && isBlank(*value)) value++;
  if (value == *end || !isDigit(*value)) return true;
  char* last = *end;
  while (last > value && isBlank(last[-1])) last--;
  char digits[32];
  int n = 0;
  int sinceSeparator = -1;  // digits since the last separator, -1 before the first
  char message[160];
  for (char* p = value; p < last; p++) {
    if (isDigit(*p)) {
      if (n < static_cast<int>(sizeof digits) - 1) digits[n++] = *p;
      if (sinceSeparator >= 0) sinceSeparator++;
    } else if (*p == prsThousandsSep) {
      if (sinceSeparator >= 0 && sinceSeparator != 3) break;
      sinceSeparator = 0;
    } else if (*p == prsDecimalSep) {
      refuse(r, "Real numbers are not supported in MQ commands");
      return false;
    } else {
      std::snprintf(message, sizeof message, "Unrecognised number format for field '%.*s'",
                    field->nameLength, field->name[0] == '~' ? field->name + 1 : field->name);
      refuse(r, message);
      return false;
    }
    if (sinceSeparator > 3) break;
  }
  if (sinceSeparator < 0) return true;
  if (sinceSeparator != 3) {
    std::snprintf(message, sizeof message, "Thousands separator('%c') seems misplaced",
                  prsThousandsSep);
    refuse(r, message);
    return false;
  }
  digits[n] = '\0';
  if (!replace(r, value, last, digits)) return false;
  *end = value + n + (*end - last);
  return true;
}

// Walks the keywords of the command and rewrites the values of unit and integer
// attributes; false when the command is dropped.
bool rewriteValues(const Request& r, const MqscCommand* command, bool units, bool thousands) {
  const char* cursor = r.text;
  const char* token = nullptr;
  int length = 0;
  getlexd(&cursor, r.text + std::strlen(r.text), kLexFlags, &token, &length);  // the verb
  while (getlexd(&cursor, r.text + std::strlen(r.text), kLexFlags, &token, &length) == 0) {
    char* open = r.text + (cursor - r.text);
    if (*open != '(') continue;
    char* end = valueEnd(open + 1);
    if (!end) return true;
    MqscField* field = mqscFindField(command, token, length, 0, nullptr);
    const UnitFamily* family = field ? GetFieldUnits(field->flags) : nullptr;
    bool ok = true;
    if (field && family && units) {
      ok = rewriteUnits(r, family, open + 1, &end);
    } else if (field && thousands && field->type && field->type[0] == 'i') {
      ok = rewriteThousands(r, field, open + 1, &end);
    }
    if (!ok) return false;
    cursor = end + 1;
  }
  return true;
}

// " TZ(n)" with the local offset from UTC in minutes; false when it does not fit.
bool appendTimeZone(const Request& r) {
  if (stristr(r.text, "TZ(")) return true;
  char zone[32];
  std::snprintf(zone, sizeof zone, " TZ(%d)", CSTimeZone().zoneWithDst);
  char* end = r.text + std::strlen(r.text);
  return replace(r, end, end, zone);
}

}  // namespace

void cslCommandScope(CslConsole* ctx, MqscScope* scope) {
  const ConnectionDef* def = cslCurrentConnection(ctx);
  scope->mode = (ctx->local.ccdtMode ? MQSC_MODE_CLIENT : 0u) |
                (ctx->local.pyloMode ? MQSC_MODE_PYLO : 0u);
  scope->cmdLevel = def->cmdLevelKnown ? def->cmdLevelFlags : nullptr;
}

int cslCheckCommand(CslConsole* ctx, CslLine* echo, char* text, size_t size) {
  Request r{ctx, echo, text, size};
  const char* end = text + std::strlen(text);
  const char* cursor = text;
  const char* first = nullptr;
  const char* second = nullptr;
  int firstLength = 0;
  int secondLength = 0;
  getlexd(&cursor, end, kLexFlags, &first, &firstLength);
  getlexd(&cursor, end, kLexFlags, &second, &secondLength);
  if (!first) return 0;
  MqscScope scope{};
  cslCommandScope(ctx, &scope);
  const MqscCommand* command =
      mqscGetCommandByName(&scope, first, firstLength, second ? second : "", secondLength);
  if (!command) return 0;
  bool units = (command->flags & MQSC_CMD_HAS_UNITS) && ctx->set.units != UNITS_NONE;
  bool thousands = prsThousandsSep != 0;
  if ((units || thousands) && !rewriteValues(r, command, units, thousands)) return 1;
  if ((command->flags & MQSC_CMD_TZ) && !appendTimeZone(r)) return 1;
  return 0;
}
