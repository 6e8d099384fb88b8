// String built-in functions: LOWER, UPPER, SUBSTR, FINDSTR, FINDSTRI, STR,
// STRLEN, STRREPLACE, TRIMSTR and CMPVER.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "common/memory.h"
#include "common/text.h"
#include "script/convert.h"
#include "script/fn_handlers.h"
#include "script/fn_util.h"

namespace {

// ASCII case folding, whatever locale the terminal code has set.
void convertCase(char* text, int64_t length, bool upper) {
  for (int64_t i = 0; i < length; i++) {
    char c = text[i];
    if (upper && c >= 'a' && c <= 'z') text[i] = static_cast<char>(c - 'a' + 'A');
    if (!upper && c >= 'A' && c <= 'Z') text[i] = static_cast<char>(c - 'A' + 'a');
  }
}

// The bytes of every item of a list storage, converted in place.
void convertListCase(char* storage, bool upper) {
  const char* cursor = storage;
  const char* item;
  int length;
  while (lexListNext(&cursor, &item, &length)) convertCase(const_cast<char*>(item), length, upper);
}

int changeCase(ExpContext* ctx, const ExpOperator* op, Lexeme* value, Lexeme* result, bool upper) {
  if (value->type == LEX_NOTSET) return fnSetNotSet(result);
  if (!lexIsString(value) && value->type != LEX_LIST) {
    if (ctx->check) return fnSetEmpty(result);
    return expError(ctx, 0, "Function %s() accepts only strings or list arguments", op->name);
  }
  if (!expCopyLex(value, result)) return expError(ctx, 0, "Can not allocate %d bytes", lexLength(value));
  if (result->type == LEX_LIST) {
    convertListCase(result->pointer, upper);
  } else if (result->pointer) {
    convertCase(result->pointer, lexLength(result), upper);
  }
  return 1;
}

// The function's fixed string parameters must all be strings.
bool strings(const Lexeme* parameters, int count) {
  for (int i = 0; i < count; i++)
    if (!lexIsString(&parameters[i])) return false;
  return true;
}

int findIn(ExpContext* ctx, Lexeme* parameters, Lexeme* result, bool anyCase) {
  if (ctx->check) return fnSetInt(result, 1);
  if (!strings(parameters, 2))
    return expError(ctx, 0, "Function FINDSTR() only accepts strings as arguments");
  const char* text = fnText(&parameters[0]);
  int length = lexLength(&parameters[0]);
  const char* found = (anyCase ? memifind : memfind)(text, length, fnText(&parameters[1]),
                                                     lexLength(&parameters[1]));
  return fnSetInt(result, found ? found - text + 1 : 0);
}

// "The first parameter to function strreplace() must be a string." and the like.
int notAString(ExpContext* ctx, int index, const char* function) {
  static const char* const kOrdinals[] = {"first", "second", "third"};
  return expError(ctx, 0, "The %s parameter to function %s() must be a string.", kOrdinals[index],
                  function);
}

bool inSet(char c, const Lexeme* set) {
  return std::memchr(fnText(set), c, static_cast<size_t>(lexLength(set))) != nullptr;
}

// The next run of decimal digits at or after *cursor, without its leading
// zeros; false when none is left.
bool nextSection(const char** cursor, const char* end, std::string_view* digits) {
  const char* p = *cursor;
  while (p < end && !(*p >= '0' && *p <= '9')) p++;
  if (p == end) return false;
  const char* start = p;
  while (p < end && *p >= '0' && *p <= '9') p++;
  *cursor = p;
  while (start < p - 1 && *start == '0') start++;
  *digits = std::string_view(start, static_cast<size_t>(p - start));
  return true;
}

// Decimal digit runs of any length compared as numbers.
int compareSections(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

int expFncLower(ExpContext* ctx, const ExpOperator* op, Lexeme* parameters, Lexeme*, Lexeme* result) {
  return changeCase(ctx, op, &parameters[0], result, false);
}

int expFncUpper(ExpContext* ctx, const ExpOperator* op, Lexeme* parameters, Lexeme*, Lexeme* result) {
  return changeCase(ctx, op, &parameters[0], result, true);
}

// At most length characters from start (1-based).  The window [start - 1,
// start - 1 + length) is cut to the string, so a start of 0 gives one character
// fewer from the first, and a start beyond the end gives an empty string.
int expFncSubstr(ExpContext* ctx, const ExpOperator*, Lexeme* parameters, Lexeme*, Lexeme* result) {
  if (ctx->check) return fnSetEmpty(result);
  if (!lexIsString(&parameters[0]))
    return expError(ctx, 0, "Function SUBSTR() only accepts strings as arguments");
  int64_t size = lexLength(&parameters[0]);
  // Strings are far shorter than 2^31, so clamping keeps the window arithmetic
  // from overflowing without changing any result.
  int64_t from = std::clamp<int64_t>(expGetLexAsInt(&parameters[1]), INT32_MIN, INT32_MAX) - 1;
  int64_t count = std::clamp<int64_t>(expGetLexAsInt(&parameters[2]), INT32_MIN, INT32_MAX);
  if (count <= 0 || from >= size || (from < 0 && count <= -from)) return fnSetEmpty(result);
  int64_t to = from + count < size ? from + count : size;
  if (from < 0) from = 0;
  return fnSetText(ctx, result, fnText(&parameters[0]) + from, static_cast<size_t>(to - from));
}

int expFncFindStr(ExpContext* ctx, const ExpOperator*, Lexeme* parameters, Lexeme*, Lexeme* result) {
  return findIn(ctx, parameters, result, false);
}

int expFncFindStrI(ExpContext* ctx, const ExpOperator*, Lexeme* parameters, Lexeme*, Lexeme* result) {
  return findIn(ctx, parameters, result, true);
}

// The value as text, doubles with two decimals.
int expFncStr(ExpContext* ctx, const ExpOperator*, Lexeme* parameters, Lexeme*, Lexeme* result) {
  if (ctx->check) return fnSetEmpty(result);
  char* text = fnAsText(ctx, &parameters[0], 2);
  if (!text) return 0;
  lexSetString(result, text, static_cast<int64_t>(std::strlen(text)), LEX_PSTR);
  return 1;
}

int expFncStrLen(ExpContext*, const ExpOperator*, Lexeme* parameters, Lexeme*, Lexeme* result) {
  return fnSetInt(result, lexIsString(&parameters[0]) ? lexLength(&parameters[0]) : 0);
}

// Every non-overlapping occurrence of the search text, left to right.
int expFncStrReplace(ExpContext* ctx, const ExpOperator*, Lexeme* parameters, Lexeme*, Lexeme* result) {
  if (ctx->check) return fnSetEmpty(result);
  for (int i = 0; i < 3; i++)
    if (!lexIsString(&parameters[i])) return notAString(ctx, i, "strreplace");
  const char* text = fnText(&parameters[0]);
  const char* end = text + lexLength(&parameters[0]);
  const char* search = fnText(&parameters[1]);
  int searchLength = lexLength(&parameters[1]);
  const char* replacement = fnText(&parameters[2]);
  int replacementLength = lexLength(&parameters[2]);
  int64_t size = end - text;
  if (searchLength)
    for (const char* p = text; (p = memfind(p, static_cast<int>(end - p), search, searchLength)); p += searchLength)
      size += replacementLength - searchLength;
  char* out = size <= FN_MAX_STRING ? static_cast<char*>(CSGetMem(static_cast<size_t>(size) + 1, "FNSTR")) : nullptr;
  if (!out) return expError(ctx, 0, "Can not allocate storage for strreplace() function.");
  char* to = out;
  const char* p = text;
  for (const char* hit; searchLength && (hit = memfind(p, static_cast<int>(end - p), search, searchLength)); p = hit + searchLength) {
    to = std::copy(p, hit, to);
    to = std::copy(replacement, replacement + replacementLength, to);
  }
  to = std::copy(p, end, to);
  *to = '\0';
  lexSetString(result, out, size, LEX_PSTR);
  return 1;
}

// TRIMSTR(string [, leading set [, trailing set]]): a blank for both sets by
// default, or the leading set for both when only it is given.
int expFncTrimStr(ExpContext* ctx, const ExpOperator*, Lexeme* parameters, Lexeme*, Lexeme* result) {
  int count = fnCount(parameters);
  if (count > 3) return expError(ctx, 0, "Function trimstr() has a maxiumum of three parameters.");
  if (ctx->check) return fnSetEmpty(result);
  for (int i = 0; i < (count ? count : 1); i++)
    if (!lexIsString(&parameters[i])) return notAString(ctx, i, "trimstr");
  Lexeme blank{};
  lexSetString(&blank, " ", 1);
  const Lexeme* leading = count > 1 ? &parameters[1] : &blank;
  const Lexeme* trailing = count > 2 ? &parameters[2] : leading;
  const char* text = fnText(&parameters[0]);
  int from = 0, to = lexLength(&parameters[0]);
  while (from < to && inSet(text[from], leading)) from++;
  while (to > from && inSet(text[to - 1], trailing)) to--;
  return fnSetText(ctx, result, text + from, static_cast<size_t>(to - from));
}

// Versions compared section by section, a missing section counting as 0.
int expFncCmpVer(ExpContext* ctx, const ExpOperator*, Lexeme* parameters, Lexeme*, Lexeme* result) {
  if (ctx->check) return fnSetInt(result, 0);
  if (!strings(parameters, 2))
    return expError(ctx, 0, "Function CMPVER() only accepts strings as arguments");
  const char* a = fnText(&parameters[0]);
  const char* b = fnText(&parameters[1]);
  const char* endA = a + lexLength(&parameters[0]);
  const char* endB = b + lexLength(&parameters[1]);
  for (;;) {
    std::string_view x("0"), y("0");
    bool moreA = nextSection(&a, endA, &x);
    bool moreB = nextSection(&b, endB, &y);
    if (!moreA && !moreB) return fnSetInt(result, 0);
    if (int c = compareSections(x, y)) return fnSetInt(result, c);
  }
}
