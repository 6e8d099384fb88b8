// Number reading and formatting with the program's decimal and thousands separators.
#include "script/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "script/separators.h"

namespace {

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// What one pass over the characters of a number found.
struct NumberScan {
  bool negative = false;
  int digits = 0;
  int fractionDigits = 0;
  uint64_t mantissa = 0;  // every digit, fraction included, while it fits
  bool mantissaOverflow = false;
  std::string text;  // the digits, with "." before the fraction, for exact conversion
};

void addDigit(NumberScan& s, char c) {
  unsigned d = static_cast<unsigned>(c - '0');
  if (s.mantissa > (UINT64_MAX - d) / 10) s.mantissaOverflow = true;
  s.mantissa = s.mantissa * 10 + d;
  s.text += c;
  s.digits++;
}

int misplaced(char* message) {
  std::snprintf(message, PRS_MESSAGE_SIZE, "Thousands separator('%c') seems misplaced",
                prsThousandsSep);
  return 1;
}

// Leaves the cursor at the failing character and passes the status through.
int failAt(const char** cursor, const char* at, int status) {
  *cursor = at;
  return status;
}

// One left-to-right pass: sign, digits, thousands separators (spacing checked)
// and, when real, one decimal separator.  0, or 1 with message set.
int scanNumber(char* message, const char** cursor, const char* end, bool real, NumberScan& s) {
  const char* p = *cursor;
  if (p < end && *p == '-') {
    s.negative = true;
    p++;
  }
  const char* start = p;
  int lastSeparator = -1;
  bool inFraction = false;
  for (; p < end; p++) {
    char c = *p;
    int offset = static_cast<int>(p - start);
    if (isDigit(c)) {
      addDigit(s, c);
      if (inFraction) s.fractionDigits++;
    } else if (prsThousandsSep && c == prsThousandsSep) {
      // A thousands separator in the fraction can never be well placed.
      if (inFraction) return failAt(cursor, p, misplaced(message));
      if (prsCheckSeparatorSpacing(message, lastSeparator, offset)) return failAt(cursor, p, 1);
      lastSeparator = offset;
    } else if (real && c == prsDecimalSep) {
      if (inFraction) {
        std::snprintf(message, PRS_MESSAGE_SIZE, "More than one decimal separator(%c) found",
                      prsDecimalSep);
        return failAt(cursor, p, 1);
      }
      if (lastSeparator >= 0 && prsCheckSeparatorSpacing(message, lastSeparator, offset))
        return failAt(cursor, p, 1);
      inFraction = true;
      s.text += '.';
    } else {
      break;
    }
  }
  if (!inFraction && lastSeparator >= 0 &&
      prsCheckSeparatorSpacing(message, lastSeparator, static_cast<int>(p - start)))
    return failAt(cursor, p, 1);
  if (s.digits == 0) {
    std::snprintf(message, PRS_MESSAGE_SIZE, "Number expected.");
    return failAt(cursor, p, 1);
  }
  *cursor = p;
  return 0;
}

int tooLarge(char* message) {
  std::snprintf(message, PRS_MESSAGE_SIZE, "Number too large.");
  return 1;
}

}  // namespace

int prsCheckSeparatorSpacing(char* message, int previousSeparator, int position) {
  bool ok = previousSeparator < 0 ? position > 0 : position - previousSeparator == 4;
  return ok ? 0 : misplaced(message);
}

int prsParseNumberAsInt(char* message, const char** cursor, const char* end, int64_t* value) {
  NumberScan s;
  if (scanNumber(message, cursor, end, false, s)) return 1;
  uint64_t limit = s.negative ? (uint64_t{1} << 63) : (uint64_t{1} << 63) - 1;
  if (s.mantissaOverflow || s.mantissa > limit) return tooLarge(message);
  *value = s.negative ? static_cast<int64_t>(0 - s.mantissa) : static_cast<int64_t>(s.mantissa);
  return 0;
}

int prsParseNumberAsReal(char* message, const char** cursor, const char* end, double* value) {
  NumberScan s;
  if (scanNumber(message, cursor, end, true, s)) return 1;
  // The nearest double to the decimal text, whatever its length.
  double v = 0.0;
  auto [rest, error] = std::from_chars(s.text.data(), s.text.data() + s.text.size(), v);
  (void)rest;
  if (error == std::errc::result_out_of_range) {
    // Too small to hold is zero; too large is refused.
    size_t point = s.text.find('.');
    if (s.text.substr(0, point).find_first_not_of('0') != std::string::npos) return tooLarge(message);
    v = 0.0;
  }
  if (!std::isfinite(v)) return tooLarge(message);
  *value = s.negative ? -v : v;
  return 0;
}

int prsIsValidInt(const char* text, int length) {
  int i = (length > 1 && text[0] == '-') ? 1 : 0;
  if (length - i < 1 || length - i > 18) return 0;
  int digits = 0;
  for (; i < length; i++) {
    if (isDigit(text[i])) {
      digits++;
    } else if (!prsThousandsSep || text[i] != prsThousandsSep) {
      return 0;
    }
  }
  return digits > 0;
}

int prsIsValidDouble(const char* text, int length) {
  int i = (length > 1 && text[0] == '-') ? 1 : 0;
  int digits = 0, separators = 0;
  for (; i < length; i++) {
    if (isDigit(text[i])) {
      digits++;
    } else if (text[i] == prsDecimalSep) {
      separators++;
    } else {
      return 0;
    }
  }
  return digits > 0 && separators == 1;
}

int prsIsValidNumber(const char* text, int length) {
  return prsIsValidInt(text, length) || prsIsValidDouble(text, length);
}

void prsAddSeparators(char* text) {
  if (!prsThousandsSep) return;
  char* digits = text[0] == '-' ? text + 1 : text;
  int n = 0;
  while (isDigit(digits[n])) n++;
  int extra = n > 0 ? (n - 1) / 3 : 0;
  if (extra == 0) return;
  // Move the tail (fraction and terminator) right, then refill the integer part
  // from its last digit backwards.
  size_t tail = std::strlen(digits + n) + 1;
  std::memmove(digits + n + extra, digits + n, tail);
  int to = n + extra - 1;
  for (int from = n - 1, group = 0; from >= 0; from--) {
    digits[to--] = digits[from];
    if (++group == 3 && from > 0) {
      digits[to--] = prsThousandsSep;
      group = 0;
    }
  }
}

void prsInt64AsString(int64_t value, char* out) {
  std::snprintf(out, PRS_NUMBER_TEXT_SIZE, "%lld", static_cast<long long>(value));
  prsAddSeparators(out);
}

void prsGetRealAsString(double value, char* out, int decimals) {
  bool trim = decimals < 0;
  if (trim) decimals = 2;
  if (decimals > PRS_MAX_DECIMALS) decimals = PRS_MAX_DECIMALS;
  std::snprintf(out, PRS_NUMBER_TEXT_SIZE, "%.*f", decimals, value);
  if (!std::isfinite(value)) return;
  // The C library writes its own decimal point; put ours in its place.
  char* point = out[0] == '-' ? out + 1 : out;
  while (isDigit(*point)) point++;
  if (*point) {
    *point = prsDecimalSep;
    if (trim) {
      char* last = point + std::strlen(point) - 1;
      while (last > point && *last == '0') *last-- = '\0';
      if (last == point) *point = '\0';
      if (std::strcmp(out, "-0") == 0) std::strcpy(out, "0");
    }
  }
  prsAddSeparators(out);
}
