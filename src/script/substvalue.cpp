// Putting substituted values into their command.  The raw command is scanned as
// it is copied, so that every value knows where it lands: inside an MQSC quoted
// string, inside an expression (print, fprint and wait, or the program's own
// =WHERE, =SORT, =SORTD and =MAXRESP clauses), or in plain MQSC text.
#include "script/substvalue.h"

#include <cctype>
#include <cstring>

#include "common/text.h"

namespace {

// The clauses of the program's own whose values are expressions.
const char* const kExpressionClauses[] = {"=WHERE", "=SORT", "=SORTD", "=MAXRESP"};

bool isExpressionClause(const std::string& word) {
  for (const char* clause : kExpressionClauses)
    if (stricmp(word.c_str(), clause) == 0) return true;
  return false;
}

const char* const kAddsClause = "A substituted value can not add a =WHERE, =SORT, =SORTD or =MAXRESP clause";

// True when the value holds the keyword of such a clause anywhere.
bool namesExpressionClause(const char* value) {
  for (const char* clause : kExpressionClauses)
    if (stristr(value, clause)) return true;
  return false;
}

const char* skipBlanks(const char* p, const char* end) {
  while (p < end && (*p == ' ' || *p == '\t')) p++;
  return p;
}

// A plain number, which means the same as a text or as a number literal.
bool isPlainNumber(const char* value) {
  const char* p = value;
  if (*p == '-' || *p == '+') p++;
  if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
  while (std::isdigit(static_cast<unsigned char>(*p))) p++;
  if (*p == '.' && std::isdigit(static_cast<unsigned char>(p[1]))) {
    p++;
    while (std::isdigit(static_cast<unsigned char>(*p))) p++;
  }
  return *p == '\0';
}

}  // namespace

bool cmdIsExpressionCommand(const char* text, const char* end) {
  const char* p = skipBlanks(text, end);
  const char* word = p;
  while (p < end && std::isalpha(static_cast<unsigned char>(*p))) p++;
  size_t n = static_cast<size_t>(p - word);
  if (p < end && (std::isalnum(static_cast<unsigned char>(*p)) || *p == '_' || *p == '.')) return false;
  for (const char* name : {"print", "fprint", "wait"})
    if (n == std::strlen(name) && memicmp(word, name, n) == 0) return true;
  return false;
}

void SubstPlaces::Scan::feed(char c) {
  if (inExpression()) {
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (clauseDepth > 0 && c == '(') {
      clauseDepth++;
    } else if (clauseDepth > 0 && c == ')') {
      clauseDepth--;
    }
    return;
  }
  // MQSC text: only single quotes make strings ('' inside one closes and opens).
  if (quote) {
    if (c == quote) quote = 0;
    return;
  }
  if (c == '\'') {
    quote = c;
    word.clear();
  } else if (c == '=' || std::isalpha(static_cast<unsigned char>(c))) {
    if (c == '=') word.clear();
    word += c;
  } else if (c == '(') {
    if (isExpressionClause(word)) {
      clauseDepth = 1;
      clauses++;
    }
    word.clear();
  } else if (c != ' ' && c != '\t') {
    word.clear();
  }
}

SubstPlaces::SubstPlaces(const char* text, const char* end, int mode) : at_(text) {
  const char* first = skipBlanks(text, end);
  local_ = mode == CMD_SUBST_COMMAND && first < end && *first == '=';
  valueFirst_ = mode == CMD_SUBST_COMMAND && first + 1 < end && first[0] == '<' &&
                (first[1] == '@' || first[1] == '_');
  raw_.expression = mode == CMD_SUBST_EXPRESSION || cmdIsExpressionCommand(text, end);
}

void SubstPlaces::copyRaw(const char* upTo, std::string& out) {
  for (; at_ < upTo; at_++) {
    if (!local_) raw_.feed(*at_);
    out += *at_;
  }
}

bool SubstPlaces::putValue(const char* value, std::string& out, std::string& reason) {
  raw_.word.clear();  // a value ends the word before it
  if (local_) {
    out += value;
  } else if (!raw_.inExpression() && !raw_.quote && namesExpressionClause(value)) {
    reason = kAddsClause;
    return false;
  } else if (!raw_.inExpression()) {
    // MQSC text: inside a quoted string a quote is doubled, as MQSC escapes it.
    for (const char* p = value; *p; p++) {
      out += *p;
      if (raw_.quote && *p == '\'') out += '\'';
    }
  } else if (raw_.quote) {
    // Inside a text of an expression, which has no escape for its own quote.
    if (std::strchr(value, raw_.quote)) {
      reason = "A substituted value holds the quote that encloses it in an expression";
      return false;
    }
    out += value;
  } else if (isPlainNumber(value)) {
    out += value;
  } else {
    char quote = !std::strchr(value, '"') ? '"' : !std::strchr(value, '\'') ? '\'' : 0;
    if (!quote) {
      reason = "A substituted value holds both kinds of quote and can not be a text in an expression";
      return false;
    }
    out += quote;
    out += value;
    out += quote;
  }
  return true;
}

bool SubstPlaces::checkResult(const std::string& out, std::string& reason) const {
  const char* text = out.data();
  const char* end = text + out.size();
  if (valueFirst_ && cmdIsExpressionCommand(text, end)) {
    reason = "A substituted value can not make a print, fprint or wait statement";
    return false;
  }
  if (local_ || raw_.expression) return true;
  Scan result;
  for (const char* p = text; p < end; p++) result.feed(*p);
  if (result.clauses > raw_.clauses) {
    reason = kAddsClause;
    return false;
  }
  return true;
}
