// Value conversions, coercion of mixed operands and the ordering of values.
#include "script/convert.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/memory.h"
#include "common/text.h"
#include "script/numbers.h"

namespace {

// The sum of the item lengths of a LIST, 0 when it has no text: items "ab" and "cde" give 5, with
// no separators counted.
int64_t listLengthSum(const Lexeme* item) {
  if (!item->pointer) return 0;
  const char* cursor = item->pointer;
  const char* text;
  int length;
  int64_t sum = 0;
  while (lexListNext(&cursor, &text, &length)) sum += length;
  return sum;
}

// NaN and values at or beyond ±2^63 are handled before the cast, because casting them to int64_t
// is undefined: 1e19 gives INT64_MAX, and -3.7 truncates to -3.
int64_t doubleToInt(double d) {
  if (std::isnan(d)) return INT32_MIN;
  if (d >= 9223372036854775808.0) return INT64_MAX;
  if (d <= -9223372036854775808.0) return INT64_MIN;
  return static_cast<int64_t>(d);
}

// A NUL-terminated copy of length bytes, in memory from CSGetMem tagged "LAS"; null when the
// allocation fails.
char* newText(const char* text, size_t length) {
  char* out = static_cast<char*>(CSGetMem(length + 1, "LAS"));
  if (!out) return nullptr;
  std::memcpy(out, text, length);
  out[length] = '\0';
  return out;
}

// A LIST's items joined by commas.
char* listAsText(const Lexeme* item) {
  // The first pass sizes the text as each item's length plus one byte for its comma or the final
  // NUL: items "ab" and "c" give size 5 and a 6-byte allocation holding "ab,c".
  size_t size = 0;
  const char* cursor = item->pointer;
  const char* text;
  int length;
  if (cursor)
    while (lexListNext(&cursor, &text, &length)) size += static_cast<size_t>(length) + 1;
  char* out = static_cast<char*>(CSGetMem(size + 1, "LAS"));
  if (!out) return nullptr;
  char* to = out;
  cursor = item->pointer;
  if (cursor) {
    while (lexListNext(&cursor, &text, &length)) {
      // A comma is written only once something is already in the output, so none leads the text.
      if (to != out) *to++ = ',';
      std::memcpy(to, text, static_cast<size_t>(length));
      to += length;
    }
  }
  *to = '\0';
  return out;
}

// Three-way result that uses only operator<, so for doubles a NaN on either side yields 0.
template <class T>
int sign(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

int64_t expGetLexAsInt(const Lexeme* item) {
  // A string converts to its length, not to the number it may spell: "42" gives 2.
  switch (lexBase(item->type)) {
    case LEX_INT: return item->value.i;
    case LEX_DBL: return doubleToInt(item->value.d);
    case LEX_STR: return item->value.length;
    case LEX_LIST: return listLengthSum(item);
    default: return 0;
  }
}

double expGetLexAsDouble(const Lexeme* item) {
  // Only an item whose type is exactly DBL is returned unconverted; every other item goes through
  // the integer conversion, so the string "abc" gives 3.0.
  if (item->type == LEX_DBL) return item->value.d;
  return static_cast<double>(expGetLexAsInt(item));
}

// Goes through the integer conversion, so a DBL of 0.5 truncates to 0 and is false.
int expGetLexAsBool(const Lexeme* item) { return expGetLexAsInt(item) != 0; }

char* expGetLexAsString(ExpContext* ctx, const Lexeme* item, int decimals) {
  char buffer[PRS_NUMBER_TEXT_SIZE];
  char* out = nullptr;
  switch (lexBase(item->type)) {
    case LEX_NOTSET:
      out = newText("<Not Set>", 9);
      break;
    case LEX_INT:
      std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(item->value.i));
      out = newText(buffer, std::strlen(buffer));
      break;
    case LEX_DBL:
      prsGetRealAsString(item->value.d, buffer, decimals);
      out = newText(buffer, std::strlen(buffer));
      break;
    case LEX_STR:
      out = newText(item->pointer ? item->pointer : "", static_cast<size_t>(item->value.length));
      break;
    case LEX_LIST:
      out = listAsText(item);
      break;
    default:
      std::snprintf(buffer, sizeof buffer, "Unknown lexeme type 0x%X", item->type);
      out = newText(buffer, std::strlen(buffer));
      break;
  }
  // Running out of memory is reported only when a context was given; the null result is returned
  // either way.
  if (!out && ctx) expError(ctx, 0, "Can not allocate %d bytes", PRS_NUMBER_TEXT_SIZE);
  return out;
}

int expCompareLex(ExpContext* ctx, const Lexeme* a, const Lexeme* b, int exact) {
  (void)ctx;
  // Unset sorts before set: a unset with b set gives -1, and two unset items compare equal.
  bool aSet = lexIsSet(a), bSet = lexIsSet(b);
  if (!aSet || !bSet) return aSet == bSet ? 0 : (aSet ? 1 : -1);
  uint16_t ta = lexBase(a->type), tb = lexBase(b->type);
  // Only two DBLs compare as doubles; a DBL against an INT falls through to the integer
  // comparison, so 2.7 and 2 compare equal after truncation.
  if (ta == tb && ta == LEX_DBL) return sign(a->value.d, b->value.d);
  if (ta == tb && ta == LEX_STR) {
    // A zero length compares as "" so that the item's pointer is not read.
    int la = lexLength(a), lb = lexLength(b);
    const char* pa = la ? a->pointer : "";
    const char* pb = lb ? b->pointer : "";
    return exact ? memcompare(pa, la, pb, lb) : memcompare_sort(pa, la, pb, lb);
  }
  // Any other pair is compared through the integer conversion: a string of length 3 against INT 5
  // gives -1.
  return sign(expGetLexAsInt(a), expGetLexAsInt(b));
}

void expCoerceParms(ExpContext* ctx, Lexeme* scratchLeft, Lexeme* scratchRight, Lexeme** left,
                    Lexeme** right) {
  (void)ctx;
  uint16_t tl = lexBase((*left)->type), tr = lexBase((*right)->type);
  // Operands of the same base type stay as they are, and the scratch items are left untouched.
  if (tl == tr) return;
  *scratchLeft = {};
  *scratchRight = {};
  // A LIST takes precedence over every other type: a LIST against DBL 2.9 becomes the INT sum of
  // its item lengths against INT 2.
  if (tl == LEX_LIST || tr == LEX_LIST) {
    lexSetInt(scratchLeft, expGetLexAsInt(*left));
    lexSetInt(scratchRight, expGetLexAsInt(*right));
  } else if (tl == LEX_DBL || tr == LEX_DBL) {
    // INT with DBL, or a string with a DBL: both become doubles.
    lexSetDbl(scratchLeft, expGetLexAsDouble(*left));
    lexSetDbl(scratchRight, expGetLexAsDouble(*right));
  } else if (tl == LEX_INT || tr == LEX_INT) {
    // An INT against a string compares with the string's length, so "abc" and 3 become equal.
    lexSetInt(scratchLeft, expGetLexAsInt(*left));
    lexSetInt(scratchRight, expGetLexAsInt(*right));
  } else {
    return;  // no number or list involved: nothing to coerce
  }
  // The converted items keep the source positions of the operands they replace.
  scratchLeft->position = (*left)->position;
  scratchRight->position = (*right)->position;
  *left = scratchLeft;
  *right = scratchRight;
}
