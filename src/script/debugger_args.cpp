// Arguments of the debugger's commands.
#include "script/debugger_args.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "common/text.h"

namespace {

// The longest function name that dbgParseBreakArg accepts.
constexpr int kNameLimit = 31;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The next word of [*cursor, end): blanks separate words.
bool nextWord(const char** cursor, const char* end, const char** word, int* length) {
  // Leading blanks are skipped and the word runs to the next blank or to end; *cursor is left
  // after it, so repeated calls walk the words, and 0 means only blanks remained.
  const char* p = *cursor;
  while (p < end && isBlank(*p)) p++;
  const char* start = p;
  while (p < end && !isBlank(*p)) p++;
  *cursor = p;
  *word = start;
  *length = static_cast<int>(p - start);
  return *length > 0;
}

bool sameWord(const char* word, int length, const char* keyword) {
  // Whole-word, case-insensitive match: "INTERNAL" matches "internal", but "intern" does not.
  return static_cast<size_t>(length) == std::strlen(keyword) && memicmp(word, keyword, length) == 0;
}

// Copies text into message, truncated to DBG_MESSAGE_SIZE bytes.
void setMessage(char* message, const char* text) { std::snprintf(message, DBG_MESSAGE_SIZE, "%s", text); }

// Digits only, without "#": the count or number, or 0 with the message.
int parseDigits(const char* text, int length, int32_t* number, char* message) {
  const char* p = text;
  const char* end = text + length;
  // A sign is accepted only so that a negative number gets its own message instead of the generic
  // one.
  bool negative = p < end && (*p == '-' || *p == '+');
  if (negative) negative = *p++ == '-';
  if (p >= end) {
    setMessage(message, "Please enter a valid line number.");
    return 0;
  }
  int64_t value = 0;
  for (; p < end; p++) {
    // The bound is checked before each further digit, so value never exceeds ten times
    // DBG_MAX_NUMBER plus 9 and cannot overflow int64_t.
    if (!std::isdigit(static_cast<unsigned char>(*p)) || value > DBG_MAX_NUMBER) {
      setMessage(message, "Please enter a valid line number.");
      return 0;
    }
    value = value * 10 + (*p - '0');
  }
  // "-3" and "0" get this message, while "+5" passes as 5.
  if (negative || value < 1) {
    setMessage(message, "The line number should be 1 or greater.");
    return 0;
  }
  // The last digit can still push the value over the bound: "99999999" is rejected here.
  if (value > DBG_MAX_NUMBER) {
    setMessage(message, "Please enter a valid line number.");
    return 0;
  }
  *number = static_cast<int32_t>(value);
  return 1;
}

// The range text with its blanks removed: "@a,n" may be written "@a, n".
int squeeze(const char* text, const char* end, char* out, int size) {
  int n = 0;
  for (const char* p = text; p < end; p++) {
    if (isBlank(*p)) continue;
    // One byte is kept for the NUL; -1 when the non-blank characters do not fit.
    if (n + 1 >= size) return -1;
    out[n++] = *p;
  }
  out[n] = '\0';
  return n;
}

// The part after "+" or "-": nothing or ",n".
int parseStep(const char* rest, DbgListRange* r, char* message) {
  // An empty rest keeps the default count, so "+" lists DBG_LIST_COUNT statements.
  if (!*rest) return 1;
  if (*rest != ',') {
    setMessage(message, "Please enter a valid line number.");
    return 0;
  }
  return parseDigits(rest + 1, static_cast<int>(std::strlen(rest + 1)), &r->count, message);
}

// "@a,n" or "@a,@b" (text after the "@").
int parseFrom(const char* text, DbgListRange* r, char* message) {
  // After "@" a comma is required, and the digits before it are the first number.
  const char* comma = std::strchr(text, ',');
  if (!comma) {
    setMessage(message, "Please enter a valid line number.");
    return 0;
  }
  if (!parseDigits(text, static_cast<int>(comma - text), &r->first, message)) return 0;
  const char* second = comma + 1;
  // "@5,@9" is a span from 5 to 9, while "@5,9" lists 9 statements starting at 5.
  if (*second == '@') {
    r->kind = DBG_LIST_SPAN;
    return parseDigits(second + 1, static_cast<int>(std::strlen(second + 1)), &r->last, message);
  }
  r->kind = DBG_LIST_FROM;
  return parseDigits(second, static_cast<int>(std::strlen(second)), &r->count, message);
}

int parseRangeText(const char* text, DbgListRange* r, char* message) {
  // Every form starts with the default count, which only the forms that carry a count overwrite.
  r->count = DBG_LIST_COUNT;
  switch (text[0]) {
    case '\0': r->kind = DBG_LIST_AROUND; return 1;
    case '*':
      r->kind = DBG_LIST_ALL;
      // "*" must stand alone; "*5" breaks out to the error below.
      if (text[1] == '\0') return 1;
      break;
    case '+': r->kind = DBG_LIST_NEXT; return parseStep(text + 1, r, message);
    case '-': r->kind = DBG_LIST_PREVIOUS; return parseStep(text + 1, r, message);
    case '@': return parseFrom(text + 1, r, message);
    default:
      r->kind = DBG_LIST_AROUND;
      // A bare number is a count around the current statement, not a line number: "8" lists 8
      // statements.
      return parseDigits(text, static_cast<int>(std::strlen(text)), &r->count, message);
  }
  setMessage(message, "Please enter a valid line number.");
  return 0;
}

int32_t clampNumber(int64_t n) {
  // Negative values become 0 and large ones DBG_MAX_NUMBER + 1, so every result fits int32_t.
  return static_cast<int32_t>(std::clamp<int64_t>(n, 0, DBG_MAX_NUMBER + 1));
}

}  // namespace

int dbgParseNumber(const char* text, int length, int32_t* number, char* message) {
  // One optional "#" before the digits, so "#12" and "12" mean the same.
  if (length > 0 && text[0] == '#') {
    text++;
    length--;
  }
  return parseDigits(text, length, number, message);
}

int dbgParseBreakArg(const char* text, int length, DbgBreakArg* arg, char* message) {
  const char* cursor = text;
  const char* end = text + length;
  const char* word = nullptr;
  int wordLength = 0;
  *arg = DbgBreakArg{DBG_BREAK_CURRENT, 0, nullptr, 0};
  if (!nextWord(&cursor, end, &word, &wordLength)) return 1;
  const char* extra = nullptr;
  int extraLength = 0;
  // A leading letter marks a function name; name points into text, so it is valid only while text
  // is.
  if (std::isalpha(static_cast<unsigned char>(word[0]))) {
    if (wordLength > kNameLimit) {
      std::snprintf(message, DBG_MESSAGE_SIZE, "Function name '%.*s' is too long.", wordLength, word);
      return 0;
    }
    arg->kind = DBG_BREAK_FUNCTION;
    arg->name = word;
    arg->nameLength = wordLength;
    // The optional line number after the name; when it is absent, number stays 0.
    if (nextWord(&cursor, end, &word, &wordLength) &&
        !dbgParseNumber(word, wordLength, &arg->number, message))
      return 0;
  } else if (wordLength == 1 && word[0] == '*') {
    arg->kind = DBG_BREAK_ALL;
  } else {
    arg->kind = DBG_BREAK_LINE;
    if (!dbgParseNumber(word, wordLength, &arg->number, message)) return 0;
  }
  // Any leftover word rejects the whole argument: "5 6" is invalid.
  if (nextWord(&cursor, end, &extra, &extraLength)) {
    setMessage(message, "Please enter a valid line number.");
    return 0;
  }
  return 1;
}

int dbgParseListRange(const char* text, int length, DbgListRange* r, char* message) {
  *r = DbgListRange{DBG_LIST_AROUND, 0, 0, DBG_LIST_COUNT, 0, nullptr, 0};
  const char* cursor = text;
  const char* end = text + length;
  const char* word = nullptr;
  int wordLength = 0;
  const char* rest = cursor;
  // "internal" is optional; when the first word is something else, the cursor goes back so that
  // this word is read again as "func" or as the range.
  if (nextWord(&cursor, end, &word, &wordLength) && sameWord(word, wordLength, "internal")) {
    r->internal = 1;
    rest = cursor;
  } else {
    cursor = rest;
  }
  if (nextWord(&cursor, end, &word, &wordLength) && sameWord(word, wordLength, "func")) {
    // "func" with no name lists the defined functions.
    if (!nextWord(&cursor, end, &word, &wordLength)) {
      r->kind = DBG_LIST_FUNCTIONS;
      return 1;
    }
    r->function = word;
    r->functionLength = wordLength;
    rest = cursor;
  }
  // The range is read with its blanks removed, so "@3, 4" becomes "@3,4"; more than 63 non-blank
  // characters are refused.
  char squeezed[64];
  if (squeeze(rest, end, squeezed, sizeof squeezed) < 0) {
    setMessage(message, "Please enter a valid line number.");
    return 0;
  }
  if (!parseRangeText(squeezed, r, message)) return 0;
  // Within a function a bare count lists from its first statement.
  if (r->function && r->kind == DBG_LIST_AROUND) {
    r->kind = DBG_LIST_FROM;
    r->first = 1;
  }
  return 1;
}

void dbgResolveListRange(const DbgListRange* r, int32_t current, int32_t lastFirst, int32_t lastLast,
                         int32_t* from, int32_t* to) {
  // The bounds are computed in int64_t so that first + count - 1 cannot overflow before
  // clampNumber brings it back into range.
  int64_t first = 1;
  int64_t last = 0;
  switch (r->kind) {
    case DBG_LIST_AROUND:
      // A third of the count goes before the current statement: current 20 with count 16 gives 15
      // to 30, and current 2 gives 1 to 16.
      first = std::max<int64_t>(1, current - r->count / 3);
      last = first + r->count - 1;
      break;
    case DBG_LIST_FROM:
      first = r->first;
      last = first + r->count - 1;
      break;
    case DBG_LIST_SPAN:
      first = r->first;
      last = r->last;
      break;
    case DBG_LIST_ALL:
    case DBG_LIST_FUNCTIONS:
      first = 1;
      // The whole numbering, from 1 to the highest accepted number.
      last = DBG_MAX_NUMBER;
      break;
    case DBG_LIST_NEXT:
      // Continues after the last listing: a listing that ended at 30 with count 16 gives 31 to 46.
      first = static_cast<int64_t>(lastLast) + 1;
      last = first + r->count - 1;
      break;
    case DBG_LIST_PREVIOUS:
      last = static_cast<int64_t>(lastFirst) - 1;
      // Ends just before the last listing's first number: first 10 with count 16 gives 1 to 9, and
      // first 1 gives 1 to 0, an empty range.
      first = std::max<int64_t>(1, lastFirst - static_cast<int64_t>(r->count));
      break;
  }
  *from = clampNumber(first);
  *to = clampNumber(last);
}
