// Token readers.  getlexd never copies: tokens are (start, length) views into the
// caller's text, so the expression engine can keep pointing at them.
#include "script/lexer.h"

#include "script/separators.h"

namespace {

inline bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
inline bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool isHexDigit(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
inline char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

// The only character pairs that are ever read as one operator.
bool isOperatorPair(char a, char b) {
  return (a == '<' && (b == '>' || b == '=')) || (a == '>' && b == '=') ||
         (a == '!' && b == '=') || (a == '=' && b == '=');
}

inline bool atEnd(const char* p, const char* end) { return p >= end || *p == '\0'; }

// End of a hexadecimal literal that starts with "0x" at p: the digits, or a
// quoted run of digits with its closing quote when present.
const char* hexEnd(const char* p, const char* end) {
  p += 2;
  if (!atEnd(p, end) && *p == '\'') {
    p++;
    while (!atEnd(p, end) && isHexDigit(*p)) p++;
    if (!atEnd(p, end) && *p == '\'') p++;
    return p;
  }
  while (!atEnd(p, end) && isHexDigit(*p)) p++;
  return p;
}

// A thousands separator only belongs to a number when a group of exactly three
// digits follows it, so that the commas of f(1, 2) and f(1,2) separate parameters.
bool separatorJoins(const char* p, const char* end) {
  for (int i = 1; i <= 3; i++)
    if (atEnd(p + i, end) || !isDigit(p[i])) return false;
  return atEnd(p + 4, end) || !isDigit(p[4]);
}

// End of a number token: digits and separators, then a unit word.
const char* numberEnd(const char* p, const char* end) {
  if (p + 1 < end && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) return hexEnd(p, end);
  while (!atEnd(p, end) &&
         (isDigit(*p) || *p == prsDecimalSep ||
          (prsThousandsSep && *p == prsThousandsSep && separatorJoins(p, end))))
    p++;
  while (!atEnd(p, end) && isLetter(*p)) p++;
  return p;
}

// End of a quoted token: just after the matching quote, or the end of the text.
const char* quotedEnd(const char* p, const char* end) {
  char quote = *p++;
  while (!atEnd(p, end) && *p != quote) p++;
  return atEnd(p, end) ? p : p + 1;
}

bool isGetlexDelimiter(char c, int noStar) {
  switch (c) {
    case '(': case ')': case '[': case ']': case '!': case '|': case '&': case '<':
    case '>': case '-': case '+': case '/': case '=': case ',': case ';':
      return true;
    case '*':
      return !noStar;
    default:
      return false;
  }
}

// Skips blanks, line ends and ";" or "#" comments (to the end of their line).
const char* skipToToken(const char* p) {
  for (;;) {
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') p++;
    if (*p != ';' && *p != '#') return p;
    while (*p && *p != '\n') p++;
  }
}

// Copies a quoted token without its quotes; what does not fit is skipped.
const char* copyQuoted(const char* p, int maxLength, char* buffer) {
  char quote = *p++;
  int n = 0;
  for (; *p && *p != quote; p++)
    if (n < maxLength) buffer[n++] = *p;
  buffer[n] = '\0';
  return *p ? p + 1 : p;
}

}  // namespace

int isDelimeter(char ch, int flags) {
  switch (ch) {
    case ' ': case '(': case ')': case '[': case ']': case '!': case '|': case '&':
    case '<': case '>': case '-': case '+': case '/': case '\n': case '\t': case ',':
    case ';':
      return 1;
    case '*':
      return !(flags & LEX_STAR_IN_WORD);
    case '=':
      return !(flags & LEX_EQUALS_IN_WORD);
    default:
      return 0;
  }
}

int getlexd(const char** cursor, const char* end, int flags, const char** tokenStart,
            int* tokenLength) {
  const char* p = *cursor;
  while (!atEnd(p, end) && isBlank(*p)) p++;
  if (atEnd(p, end)) {
    *cursor = p < end ? p : end;
    *tokenStart = nullptr;
    *tokenLength = 0;
    return 1;
  }
  const char* q;
  if (*p == '"' || *p == '\'') {
    q = quotedEnd(p, end);
  } else if ((flags & LEX_NUMBERS) && isDigit(*p)) {
    q = numberEnd(p, end);
  } else if (isDelimeter(*p, flags)) {
    q = (p + 1 < end && isOperatorPair(p[0], p[1])) ? p + 2 : p + 1;
  } else {
    q = p + 1;
    while (!atEnd(q, end) && !isDelimeter(*q, flags)) q++;
  }
  *tokenStart = p;
  *tokenLength = static_cast<int>(q - p);
  *cursor = q;
  return 0;
}

int getlex(const char** cursor, int noStar, int maxLength, char* buffer, int upperCase) {
  buffer[0] = '\0';
  const char* p = skipToToken(*cursor);
  *cursor = p;
  if (!*p || maxLength < 1) return 1;
  if (*p == '"' || *p == '\'') {
    *cursor = copyQuoted(p, maxLength, buffer);
    return 0;
  }
  int n = 0;
  if (isGetlexDelimiter(*p, noStar)) {
    buffer[n++] = *p++;
    if (maxLength > 1 && isOperatorPair(p[-1], *p)) buffer[n++] = *p++;
  } else {
    while (*p && n < maxLength && !isBlank(*p) && !isGetlexDelimiter(*p, noStar))
      buffer[n++] = upperCase ? upper(*p++) : *p++;
  }
  buffer[n] = '\0';
  *cursor = p;
  return 0;
}

const char* prsTrim(const char* start, const char* end, int* length) {
  int64_t n = 0;
  const char* first = prsTrimSizet(start, end, &n);
  *length = static_cast<int>(n);
  return first;
}

const char* prsTrimSizet(const char* start, const char* end, int64_t* length) {
  while (start < end && isBlank(*start)) start++;
  while (end > start && isBlank(end[-1])) end--;
  *length = end > start ? end - start : 0;
  return start;
}
