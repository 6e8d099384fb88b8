// Wildcard matching, value shapes and list items.
#include "script/match.h"

#include <cstring>

namespace {

inline char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

template <bool Fold>
inline bool same(char a, char b) {
  return Fold ? upper(a) == upper(b) : a == b;
}

// Left to right, remembering the last "*": on a mismatch the star takes one more
// character and the rest of the pattern is tried again.  This gives the same
// answer as trying every position recursively, in time proportional to text
// length times pattern length and without recursion.
template <bool Fold>
int wildcard(const char* text, int textLength, const char* pattern, int patternLength) {
  int t = 0, p = 0, star = -1, resume = 0;
  while (t < textLength) {
    if (p < patternLength && pattern[p] == '*') {
      if (p == patternLength - 1) return 1;  // a final "*" takes whatever is left
      star = p++;
      resume = t;
    } else if (p < patternLength && (pattern[p] == '?' || same<Fold>(pattern[p], text[t]))) {
      p++;
      t++;
    } else if (star >= 0) {
      p = star + 1;
      t = ++resume;
    } else {
      return 0;
    }
  }
  while (p < patternLength && pattern[p] == '*') p++;
  return p == patternLength;
}

inline bool isListGap(char c) { return c == ' ' || c == ',' || c == '\r' || c == '\n' || c == '\t'; }

}  // namespace

int Match(const char* text, int textLength, const char* pattern, int patternLength) {
  return wildcard<false>(text, textLength, pattern, patternLength);
}

int Matchi(const char* text, int textLength, const char* pattern, int patternLength) {
  return wildcard<true>(text, textLength, pattern, patternLength);
}

int patMatchFormat(const char* format, const char* text, const char* wildcards, int exact) {
  for (; *format; format++) {
    char f = *format;
    if (f == 'N') {
      if (!isDigit(*text)) return 0;
      while (isDigit(*text)) text++;
    } else if (f == 'n') {
      if (!isDigit(*text)) return 0;
      text++;
    } else if (f == ':' || f == '-' || f == '.') {
      if (*text != f) return 0;
      text++;
    } else {
      if (!*text || !wildcards || !std::strchr(wildcards, f)) return 0;
      text++;
    }
  }
  return !exact || *text == '\0';
}

const char* patMatchFormats(const char* const* formats, const char* text) {
  for (; *formats; formats++)
    if (patMatchFormat(*formats, text, "", 1)) return *formats;
  return nullptr;
}

const char* patNextListItem(const char** cursor, const char* end, int* length) {
  const char* p = *cursor;
  while (p < end && isListGap(*p)) p++;
  if (p >= end) {
    *cursor = end;
    *length = 0;
    return nullptr;
  }
  const char* start = p;
  while (p < end && *p != ',') p++;
  *cursor = p;
  while (p > start && isListGap(p[-1])) p--;
  *length = static_cast<int>(p - start);
  return start;
}
