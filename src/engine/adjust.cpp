// Value conversion of reply attributes: what AdjustPiece changes and why is
// decided by the attribute's description in the MQSC tables.
#include "engine/adjust.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/formatpiece.h"
#include "script/numbers.h"
#include "startup/console.h"
#include "vocabulary/mqsc.h"
#include "vocabulary/units.h"

namespace {

// Size of the buffer the unit formatters write into.
constexpr int kUnitsText = 160;
// Template for UTC date-times: each 'n' must be a digit, every other character must match exactly.
constexpr char kUtcForm[] = "nnnn-nn-nn nn:nn:nn (UTC)";
constexpr int kUtcLength = sizeof kUtcForm - 1;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Used only on positions matchesUtcForm has already checked are digits.
int number(const std::string& s, size_t at, size_t n) {
  return std::atoi(s.substr(at, n).c_str());
}

bool matchesUtcForm(const std::string& v) {
  if (static_cast<int>(v.size()) != kUtcLength) return false;
  for (int i = 0; i < kUtcLength; i++) {
    char want = kUtcForm[i];
    if (want == 'n' ? !isDigit(v[i]) : v[i] != want) return false;
  }
  return true;
}

// "yyyy-mm-dd hh:mm:ss (UTC)" in local time; "?" when it is no real time.
void toLocalTime(std::string& v) {
  struct tm t = {};
  t.tm_year = number(v, 0, 4) - 1900;
  t.tm_mon = number(v, 5, 2) - 1;
  t.tm_mday = number(v, 8, 2);
  t.tm_hour = number(v, 11, 2);
  t.tm_min = number(v, 14, 2);
  t.tm_sec = number(v, 17, 2);
  // Fields are checked only against fixed ranges (a second of 60 passes); timegm reads them as UTC
  // and localtime_r gives the local fields.
  bool valid = t.tm_mon >= 0 && t.tm_mon < 12 && t.tm_mday >= 1 && t.tm_mday <= 31 &&
               t.tm_hour < 24 && t.tm_min < 60 && t.tm_sec < 61;
  time_t when = valid ? timegm(&t) : static_cast<time_t>(-1);
  struct tm local;
  if (when == static_cast<time_t>(-1) || !localtime_r(&when, &local)) {
    v = "?";
    return;
  }
  char out[64];
  std::snprintf(out, sizeof out, "%4.4d-%2.2d-%2.2d %2.2d:%2.2d:%2.2d (Local)", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  v = out;
}

// An optionally negative run of at most 18 digits.
bool parseInteger(const std::string& item, int64_t* value) {
  // i skips one leading '-'; an empty item, a lone "-" or more than 18 digits is refused, so
  // strtoll cannot overflow.
  size_t i = !item.empty() && item[0] == '-' ? 1 : 0;
  if (item.size() <= i || item.size() - i > 18) return false;
  for (size_t k = i; k < item.size(); k++)
    if (!isDigit(item[k])) return false;
  *value = std::strtoll(item.c_str(), nullptr, 10);
  return true;
}

std::string trimmed(const std::string& s) {
  // Only blanks are stripped; an all-blank string gives an empty one.
  size_t from = s.find_first_not_of(' ');
  if (from == std::string::npos) return std::string();
  return s.substr(from, s.find_last_not_of(' ') - from + 1);
}

using Convert = std::string (*)(CslConsole* ctx, const MqscField* field, int64_t value);

std::string withUnits(CslConsole* ctx, const MqscField* field, int64_t value) {
  const UnitFamily* family = GetFieldUnits(field->flags & MQSC_FLD_UNITS);
  char out[kUnitsText];
  int style = UNIT_STYLE_SHORT;
  int units = ctx->set.units;
  // A field flagged MQSC_FLD_HINT1 uses style 2 whatever the setting; 1 auto, 3 decimal, 6 base,
  // any other value parts.
  if (field->flags & MQSC_FLD_HINT1) units = 2;  // the field asks for one decimal
  switch (units) {
    case 1: UnitValueLongAuto(ctx, style, family, value, out, sizeof out); break;
    case 2: UnitValueLongOneDecimal(ctx, style, family, value, out, sizeof out); break;
    case 3: UnitValueLongDecimal(ctx, style, family, value, out, sizeof out); break;
    case 6: UnitValueLongBase(ctx, style, family, value, out, sizeof out); break;
    default: UnitValueLongParts(ctx, style, family, value, out, sizeof out); break;
  }
  return out;
}

std::string withSeparators(CslConsole*, const MqscField*, int64_t value) {
  char out[PRS_NUMBER_TEXT_SIZE];
  prsInt64AsString(value, out);
  return out;
}

// Converts each integer item of the value (a pair has two, separated by a
// comma); items that are not integers stay as they are.  When anything changed,
// the items of a pair are joined by ", ".
void convertItems(CslConsole* ctx, MqtPiece* piece, Convert convert, bool pair) {
  std::string& v = piece->value;
  std::string out;
  size_t at = 0;
  bool changed = false;
  // Items are split at every comma, not just the first; e.g. " 5 , x" gives "5" and "x", "x" stays
  // unchanged.
  for (int item = 0;; item++) {
    size_t comma = pair ? v.find(',', at) : std::string::npos;
    std::string text = trimmed(v.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
    int64_t value = 0;
    if (item) out += ", ";
    std::string shown = parseInteger(text, &value) ? convert(ctx, piece->field, value) : text;
    // Compared with the trimmed text, so trimming alone does not count as a change and the
    // original spacing is then kept.
    if (shown != text) changed = true;
    out += shown;
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  if (changed) v = out;
}

bool asksNoSeparators(const MqscField* field) {
  return (field->flags & (MQSC_FLD_IDENT | MQSC_FLD_TIME | MQSC_FLD_HINT3)) != 0;
}

// Values from -999 to 999 have no thousands group, so a single such value is left as it is.
bool smallSingle(const std::string& v) {
  int64_t value = 0;
  return parseInteger(trimmed(v), &value) && value <= 999 && value >= -999;
}

}  // namespace

void AdjustPiece(CslConsole* ctx, MqtPiece* piece) {
  const MqscField* field = piece->field;
  // Only attribute pieces with a field description and a type string are changed.
  if (piece->kind != MQT_PIECE_ATTR || !field || !field->type) return;
  // A time field in any other form falls through to the integer handling below.
  if ((field->flags & MQSC_FLD_TIME) && matchesUtcForm(piece->value)) {
    toLocalTime(piece->value);
    return;
  }
  char type = field->type[0];
  // Identifiers are shown as they come: neither units nor separators.
  if ((type != 'i' && type != 'I') || (field->flags & MQSC_FLD_IDENT)) return;
  // Type 'I' is a comma-separated pair, 'i' a single integer.
  bool pair = type == 'I';
  // Units take precedence over thousands separators when the field has a unit family and units are
  // switched on.
  if (GetFieldUnits(field->flags & MQSC_FLD_UNITS) && ctx->set.units != UNITS_NONE) {
    convertItems(ctx, piece, withUnits, pair);
    return;
  }
  if (asksNoSeparators(field) || (!pair && smallSingle(piece->value))) return;
  convertItems(ctx, piece, withSeparators, pair);
}
