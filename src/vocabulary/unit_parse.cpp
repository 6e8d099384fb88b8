// Reading values typed with units: "1Hr 30Mins", "2 GB", "1.5h", "90" ...
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "script/numbers.h"
#include "script/separators.h"
#include "vocabulary/units.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isWordChar(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '%'; }
bool startsNumber(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == prsDecimalSep;
}

const char* skipBlanks(const char* p, const char* end) {
  while (p < end && isBlank(*p)) p++;
  return p;
}

bool unitHasPrefix(const UnitDef& unit, const char* word, int length) {
  for (int n = 0; n < UNIT_NAME_COUNT; n++)
    if (length <= unit.lengths[n] && strncasecmp(unit.names[n], word, length) == 0) return true;
  return false;
}

// The unit a word names (a prefix of any of its names, any case); null with the
// message when none or several do.
const UnitDef* matchUnit(const UnitFamily& family, const char* word, int length,
                         char* errorText) {
  const UnitDef* found = nullptr;
  for (int i = 0; i < family.unitCount; i++) {
    if (!unitHasPrefix(family.units[i], word, length)) continue;
    if (found) {
      std::snprintf(errorText, UNIT_ERROR_SIZE, "Unit '%.*s' is ambiguous.", length, word);
      return nullptr;
    }
    found = &family.units[i];
  }
  if (!found)
    std::snprintf(errorText, UNIT_ERROR_SIZE, "Unrecognised unit '%.*s'.", length, word);
  return found;
}

// Adds number x size to *total, refusing what the family cannot hold.
bool addProduct(const UnitFamily& family, double number, int64_t size, double* total,
                const char* text, int length, char* errorText) {
  *total += std::trunc(number * static_cast<double>(size));
  if (std::fabs(*total) <= static_cast<double>(family.maxValue)) return true;
  std::snprintf(errorText, UNIT_ERROR_SIZE, "Value '%.*s' is too large.",
                length > 40 ? 40 : length, text);
  return false;
}

}  // namespace

int UnitGetFieldValue(CslConsole*, char* errorText, const char* text, int length,
                      const UnitFamily* family, int64_t* value) {
  UnitsInitialise();
  errorText[0] = 0;
  if (!text || !family) {
    std::snprintf(errorText, UNIT_ERROR_SIZE, "Number expected.");
    return 1;
  }
  if (length < 0) length = static_cast<int>(std::strlen(text));
  const char* end = text + length;
  const char* p = skipBlanks(text, end);
  double total = 0;
  do {
    double number = 0;
    if (prsParseNumberAsReal(errorText, &p, end, &number)) return 1;
    const char* afterNumber = p;
    p = skipBlanks(p, end);
    int64_t size = 1;
    if (p < end && isWordChar(*p)) {
      const char* word = p;
      while (p < end && isWordChar(*p)) p++;
      const UnitDef* unit = matchUnit(*family, word, static_cast<int>(p - word), errorText);
      if (!unit) return 1;
      size = unit->size;
      p = skipBlanks(p, end);
    } else if (p < end && (p == afterNumber || !startsNumber(*p))) {
      // a number must be followed by a unit word, blanks and another number, or the end
      std::snprintf(errorText, UNIT_ERROR_SIZE, "Unit type missing");
      return 1;
    }
    if (!addProduct(*family, number, size, &total, text, length, errorText)) return 1;
  } while (p < end);
  *value = static_cast<int64_t>(total);
  return 0;
}
