// Keyword search over command texts: occurrences outside brackets and quotes,
// and the value parser of bracketed values.
#include "engine/keyword.h"

#include <cctype>
#include <cstring>

#include "common/text.h"
#include "engine/report.h"

namespace {

// Blanks, line ends, and what is left of clauses already cut out.
inline bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\x01'; }
inline bool isQuote(char c) { return c == '\'' || c == '"'; }
inline bool isWordChar(char c) {
  return isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '=' || c == '.' || c == '-' ||
         c == '+' || c == '#';
}

bool atBoundary(const char* text, const char* p) { return p == text || isBlank(p[-1]); }

// An error line under the request when errors are reported; always 0.
int valueError(CslConsole* ctx, uint32_t request, int flags, const char* format, const char* keyword,
               int keywordLength, char c = 0) {
  if (!(flags & MQT_KW_REPORT)) return 0;
  if (c) {
    mqtError(ctx, request, format, c, keywordLength, keyword);
  } else {
    mqtError(ctx, request, format, keywordLength, keyword);
  }
  return 0;
}

// Where the value of a bracketed keyword ends; the state of its last string.
struct ValueScan {
  const char* close = nullptr;  // the closing ")", or null
  bool openString = false;
  char bad = 0;                 // a character after a closed string
  bool secondQuote = false;     // a second string after a closed one
};

// Scans a value starting just after its "(" at depth 1 and stops at the ")" that brings the depth
// to 0. Outside expressions, once a string has closed, only blanks may follow it; for 'abc'x the
// scan records bad = 'x', and for 'a' 'b' it sets secondQuote.
ValueScan scanValue(const char* from, const char* end, bool expression) {
  ValueScan v;
  int depth = 1;
  char quote = 0;
  bool closed = false;
  for (const char* p = from; p < end; p++) {
    if (quote) {
      if (*p != quote) continue;
      // A doubled quote inside a string stands for one quote character and does not end the
      // string, so 'it''s' stays one string.
      if (p + 1 < end && p[1] == quote) {
        p++;
        continue;
      }
      quote = 0;
      closed = true;
      continue;
    }
    // The closing bracket is tested before the closed-string rule, so a ")" directly after a
    // string still ends the value.
    if (*p == ')' && --depth == 0) {
      v.close = p;
      break;
    }
    if (expression || !closed || isBlank(*p)) {
      if (isQuote(*p)) quote = *p;
      if (*p == '(') depth++;
      continue;
    }
    // Brackets after a closed string still count toward the depth, so a later ")" pairs with them
    // rather than ending the value early.
    if (isQuote(*p)) {
      v.secondQuote = true;
    } else if (!v.bad) {
      v.bad = *p;
    }
    if (*p == '(') depth++;
  }
  // The loop ended inside a string: the value has no end of string.
  v.openString = quote != 0;
  return v;
}

}  // namespace

// Advances past one character while tracking the quote and the bracket depth. A doubled quote
// inside a string is skipped as a pair, and a ")" at depth 0 leaves the depth at 0.
const char* MqtTextScan::step(const char* p, const char* end) {
  if (quote) {
    if (*p == quote) {
      if (p + 1 < end && p[1] == quote) return p + 2;
      quote = 0;
    }
  } else if (isQuote(*p)) {
    quote = *p;
  } else if (*p == '(') {
    depth++;
  } else if (*p == ')' && depth > 0) {
    depth--;
  }
  return p + 1;
}

// Checks run in a fixed order: a second string, a bad character, a missing ")" unless
// MQT_KW_OPEN_END, then an open string, then an empty value. Each failure returns 0 through
// valueError.
int GetAttrValue(CslConsole* ctx, uint32_t request, int flags, const char* keyword,
                 int keywordLength, const char* open, const char* end, const char** value,
                 int* length, const char** valueEnd, int* quoted) {
  *quoted = 0;
  bool expression = (flags & MQT_KW_EXPRESSION) != 0;
  const char* from = open + 1;
  ValueScan v = scanValue(from, end, expression);
  if (v.secondQuote) {
    return valueError(ctx, request, flags, "Unexpected quote in keyword '%.*s'", keyword, keywordLength);
  }
  if (v.bad) {
    return valueError(ctx, request, flags, "Unexpected character '%c' in keyword '%.*s'", keyword,
                      keywordLength, v.bad);
  }
  if (!v.close && !(flags & MQT_KW_OPEN_END)) {
    return valueError(ctx, request, flags, "No closing bracket found for '%.*s' keyword", keyword,
                      keywordLength);
  }
  // *valueEnd is taken before trimming, so it always marks the ")" or, for an open-ended value,
  // the end of the text.
  const char* to = v.close ? v.close : end;
  *valueEnd = to;
  if (!(flags & MQT_KW_KEEP_BLANKS)) {
    while (from < to && isBlank(*from)) from++;
    while (to > from && isBlank(to[-1])) to--;
  }
  if (v.openString) {
    return valueError(ctx, request, flags, "End of string missing in keyword '%.*s'", keyword,
                      keywordLength);
  }
  // Outer quotes of the same kind are removed, but doubled quotes inside stay as written; 'A''B'
  // gives A''B with *quoted set.
  if (!expression && to - from >= 2 && isQuote(*from) && to[-1] == *from) {
    from++;
    to--;
    *quoted = 1;
  }
  // An empty pair of quotes is a valid empty value, while brackets holding nothing or only blanks
  // are an error.
  if (to == from && !*quoted) {
    return valueError(ctx, request, flags, "No value found for '%.*s' keyword", keyword, keywordLength);
  }
  *value = from;
  *length = static_cast<int>(to - from);
  return 1;
}

// Returns 1 with out->clause null when the keyword is absent, and 0 only when a value fails
// GetAttrValue. For "DEFINE QLOCAL(A) MAXDEPTH(5000)" and MAXDEPTH, the clause is "MAXDEPTH(5000)"
// (14 bytes) and the value is "5000" (4 bytes).
int mqtFindKeyword(CslConsole* ctx, uint32_t request, int flags, const char* text, int length,
                   const char* keyword, MqtClause* out) {
  *out = MqtClause{};
  if (length < 0) length = static_cast<int>(std::strlen(text));
  const char* end = text + length;
  int keywordLength = static_cast<int>(std::strlen(keyword));
  MqtTextScan scan;
  for (const char* p = text; p < end; p = scan.step(p, end)) {
    // Matches are case-insensitive and must start a word, and they count only where the scan
    // reports it is outside strings and brackets.
    if (!scan.outside() || !atBoundary(text, p) || end - p < keywordLength ||
        memicmp(p, keyword, static_cast<size_t>(keywordLength)) != 0) {
      continue;
    }
    const char* after = p + keywordLength;
    if (flags & MQT_KW_ALONE) {
      if (after < end && !isBlank(*after)) continue;
      *out = MqtClause{p, keywordLength, nullptr, 0, 0};
      return 1;
    }
    while (after < end && isBlank(*after)) after++;
    // A match not followed by "(" after optional blanks, such as the start of a longer word, is
    // passed over and the search goes on.
    if (after >= end || *after != '(') continue;
    const char* valueEnd;
    if (!GetAttrValue(ctx, request, flags, p, keywordLength, after, end, &out->value,
                      &out->valueLength, &valueEnd, &out->quoted)) {
      return 0;
    }
    out->clause = p;
    // The clause runs through the ")" or, for an open-ended value, to the end of the text.
    out->clauseLength = static_cast<int>((valueEnd < end ? valueEnd + 1 : end) - p);
    return 1;
  }
  return 1;
}

namespace {

// Flag keywords and their opposites.
struct AttrNeg {
  const char* keyword;
  const char* opposite;
};

// Each flag keyword is searched as a bare word and, failing that, its opposite is searched.
const AttrNeg AttrNegs[] = {
    {"SHARE", "NOSHARE"},
    {"HARDENBO", "NOHARDENBO"},
    {"TRIGGER", "NOTRIGGER"},
    {"ENFORCE", "TOLERATE"},
};

}  // namespace

int mqtFindKeywordEx(CslConsole* ctx, uint32_t request, int flags, const char* text, int length,
                     const char* keyword, MqtClause* out, int* opposite) {
  *opposite = 0;
  for (const AttrNeg& n : AttrNegs) {
    if (stricmp(keyword, n.keyword) != 0) continue;
    // A report error, or finding the keyword itself, ends the search with *opposite left at 0.
    int rc = mqtFindKeyword(ctx, request, flags | MQT_KW_ALONE, text, length, n.keyword, out);
    if (!rc || out->clause) return rc;
    *opposite = 1;
    rc = mqtFindKeyword(ctx, request, flags | MQT_KW_ALONE, text, length, n.opposite, out);
    if (!out->clause) *opposite = 0;
    return rc;
  }
  return mqtFindKeyword(ctx, request, flags, text, length, keyword, out);
}

// Returns the next word directly followed by "(" outside strings and brackets, or null at the end.
// A word separated from its "(" by a blank is not returned.
const char* mqtNextValueKeyword(const char** cursor, const char* end, int* keywordLength,
                                const char** open) {
  MqtTextScan scan;
  const char* wordStart = nullptr;
  for (const char* p = *cursor; p < end;) {
    if (!scan.outside()) {
      p = scan.step(p, end);
      continue;
    }
    if (isWordChar(*p)) {
      if (!wordStart) wordStart = p;
      p++;
      continue;
    }
    const char* word = wordStart;
    wordStart = nullptr;
    // The cursor resumes just past the "(", so the next call reads the value's text with a fresh
    // scan.
    if (*p == '(' && word) {
      *keywordLength = static_cast<int>(p - word);
      *open = p;
      *cursor = p + 1;
      return word;
    }
    p = scan.step(p, end);
  }
  *cursor = end;
  return nullptr;
}
