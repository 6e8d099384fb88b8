// Depth-aware scanners and bracket matching.
#include "script/scan.h"

#include <cstddef>
#include <cstring>

#include "script/lexer.h"

namespace {

// One pass keeping the open quote and the parenthesis and (when tracked) bracket
// depths; returns the first target outside quotes with every depth at 0.
const char* findOutside(const char* start, const char* end, char target, bool brackets) {
  // Inside quotes every character is skipped until the same quote character appears again.
  if (!end || start >= end) return nullptr;
  char quote = 0;
  int parens = 0, squares = 0;
  for (const char* p = start; p < end; p++) {
    char c = *p;
    if (quote) {
      if (c == quote) quote = 0;
      continue;
    }
    // The target is tested before the depths change, so a "(" target at depth 0 is found. An
    // unmatched ")" pushes a depth below 0, and after that no target matches.
    if (c == target && parens == 0 && squares == 0) return p;
    switch (c) {
      case '\'': case '"': quote = c; break;
      case '(': parens++; break;
      case ')': parens--; break;
      case '[': if (brackets) squares++; break;
      case ']': if (brackets) squares--; break;
      default: break;
    }
  }
  return nullptr;
}

}  // namespace

const char* prsFindNextChar(const char* start, const char* end, char ch) {
  return findOutside(start, end, ch, true);
}

const char* prsFindCommandEnd(const char* start, const char* end) {
  // Square brackets are not tracked here, so a ";" inside "[...]" still ends the command.
  return findOutside(start, end, ';', false);
}

const char* prsFindNextListElem(const char* start, const char* end) {
  return findOutside(start, end, ',', true);
}

// Commas inside quotes or brackets do not split elements; for example, " A , B(x,y) " is copied as
// "A,B(x,y)".
void prsCopyList(const char* start, const char* end, char** out) {
  if (!end || start >= end) return;
  char* to = *out;
  for (const char* element = start;;) {
    const char* comma = prsFindNextListElem(element, end);
    const char* stop = comma ? comma : end;
    int length = 0;
    const char* text = prsTrim(element, stop, &length);
    if (element != start) *to++ = ',';
    std::memcpy(to, text, static_cast<size_t>(length));
    to += length;
    if (!comma) break;
    element = comma + 1;
  }
  *out = to;
}

// The last position is inclusive. Quotes are not considered.
const char* prsFindClosingBracket(const char* afterOpen, const char* last) {
  int depth = 1;
  for (const char* p = afterOpen; p <= last; p++) {
    if (*p == '(') depth++;
    if (*p == ')' && --depth == 0) return p;
  }
  return nullptr;
}

// outer records the "(" that raises the depth from 0 to 1. For example, "a(b(c" gives the first
// "(", and "a(b)c(d" gives the "(" before d.
const char* prsFindLastOpenBracket(const char* start, const char* last) {
  const char* outer = nullptr;
  int depth = 0;
  for (const char* p = start; p <= last; p++) {
    if (*p == '(') {
      if (depth++ == 0) outer = p;
    } else if (*p == ')' && depth > 0) {
      depth--;
    }
  }
  return depth > 0 ? outer : nullptr;
}

const char* prsFindPrevOpenBracket(const char* from, const char* first) {
  const char* outer = nullptr;
  int balance = 0, lowest = 0;
  // Scanning backwards, each ")" raises the balance and each "(" lowers it, and a new lowest
  // balance records that "(". For "(a(b)", the inner "(" only returns the balance to 0, so the
  // outer "(" at index 0 is returned.
  for (ptrdiff_t i = from - first; i >= 0; i--) {
    if (first[i] == ')') balance++;
    if (first[i] == '(' && --balance < lowest) {
      lowest = balance;
      outer = first + i;
    }
  }
  return outer;
}

// A positive level means more "(" than ")" between first and from, both ends included.
int prsBracketNestLevel(const char* from, const char* first) {
  int level = 0;
  for (ptrdiff_t i = from - first; i >= 0; i--) {
    if (first[i] == '(') level++;
    if (first[i] == ')') level--;
  }
  return level;
}
