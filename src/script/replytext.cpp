// Attribute values in reply texts, with runmqsc's quoting honoured.
#include "script/replytext.h"

#include "common/text.h"
#include "script/scan.h"

namespace {

inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
inline bool isQuote(char c) { return c == '\'' || c == '"'; }

// The closing quote of the quoted text starting at quote (doubled quotes are
// part of the text), or null.
const char* closingQuote(const char* quote, const char* end) {
  for (const char* p = quote + 1; p < end; p++) {
    if (*p != *quote) continue;
    if (p + 1 < end && p[1] == *quote) {
      p++;
      continue;
    }
    return p;
  }
  return nullptr;
}

}  // namespace

// open points at "(". Blanks may follow it, then a quote. After the closing quote only blanks may
// come before ")". Returns that ")", or null, so ('a' b) does not count as a quoted value.
const char* prsReplyQuotedValueEnd(const char* open, const char* end) {
  const char* p = open + 1;
  while (p < end && isSpace(*p)) p++;
  if (p >= end || !isQuote(*p)) return nullptr;
  const char* close = closingQuote(p, end);
  if (!close) return nullptr;
  for (p = close + 1; p < end && isSpace(*p); p++) {
  }
  return p < end && *p == ')' ? p : nullptr;
}

namespace {

// Whether at lies outside every value of the text before it.
bool outsideValues(const char* text, const char* at, const char* end) {
  // Each "(" before at is skipped to its value's end. A name inside another value, such as QUEUE(
  // in DESCR(QUEUE(x)), therefore does not count as an attribute.
  for (const char* p = text; p < at; p++) {
    if (*p != '(') continue;
    const char* close = prsReplyValueEnd(p, end);
    if (close >= end) continue;  // a damaged value that never closes hides nothing
    if (close >= at) return false;
    p = close;
  }
  return true;
}

}  // namespace

// A quoted value is tried first, then the ")" that prsFindNextChar finds, then bracket matching.
// Returning end tells the caller the value never closed.
const char* prsReplyValueEnd(const char* open, const char* end) {
  if (const char* close = prsReplyQuotedValueEnd(open, end)) return close;
  if (const char* close = prsFindNextChar(open + 1, end, ')')) return close;
  if (const char* close = end > open + 1 ? prsFindClosingBracket(open + 1, end - 1) : nullptr) {
    return close;
  }
  return end;
}

int prsReplyFindAttr(const char* text, int length, const char* name, int nameLength,
                     int ignoreCase, const char** value, int* valueLength) {
  if (!text || length <= 0 || nameLength <= 0) return 0;
  const char* end = text + length;
  for (const char* p = text; p < end;) {
    int rest = static_cast<int>(end - p);
    const char* at = ignoreCase ? memifind(p, rest, name, nameLength) : memfind(p, rest, name, nameLength);
    if (!at) return 0;
    const char* open = at + nameLength;
    // A match counts only at the start of the text or after white space, with "(" right after the
    // name.
    if ((at == text || isSpace(at[-1])) && open < end && *open == '(') {
      if (outsideValues(text, at, end)) {
        const char* close = prsReplyValueEnd(open, end);
        const char* v = open + 1;
        // Surrounding white space is trimmed and quotes are kept. When the value never closes, it
        // runs to the end of the text.
        int n = static_cast<int>(close - v);
        while (n > 0 && isSpace(*v)) v++, n--;
        while (n > 0 && isSpace(v[n - 1])) n--;
        *value = v;
        *valueLength = n;
        return 1;
      }
    }
    // The search resumes one character past a rejected match, so overlapping occurrences are still
    // tried.
    p = at + 1;
  }
  return 0;
}

int prsReplyQuoted(const char* value, int length, const char** inner, int* innerLength,
                   int* doubled) {
  // The first and last characters must be the same quote. Example: 'a''b' (length 6) gives inner
  // a''b (length 4) with *doubled set to 1.
  if (length < 2 || !isQuote(value[0]) || value[length - 1] != value[0]) return 0;
  *inner = value + 1;
  *innerLength = length - 2;
  *doubled = 0;
  for (int i = 1; i + 1 < length - 1; i++) {
    if (value[i] == value[0] && value[i + 1] == value[0]) *doubled = 1;
  }
  return 1;
}

// Copies inner and drops the second quote of each doubled pair: a''b becomes a'b and 3 is
// returned. out needs innerLength bytes, and no NUL is written.
int prsReplyUndouble(const char* inner, int innerLength, char quote, char* out) {
  int n = 0;
  for (int i = 0; i < innerLength; i++) {
    out[n++] = inner[i];
    if (inner[i] == quote && i + 1 < innerLength && inner[i + 1] == quote) i++;
  }
  return n;
}
