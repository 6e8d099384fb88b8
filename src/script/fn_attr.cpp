// Attributes in MQSC-style text: VALUEOF (the value of NAME(value)) and ATTRSTR
// (the whole NAME(value) as written).  The text is read as blank-separated
// words, where a quoted run or a parenthesised group is one word.
#include <cstring>
#include <string>
#include <string_view>

#include "common/text.h"
#include "script/fn_handlers.h"
#include "script/fn_util.h"
#include "script/lexer.h"

namespace {

// Most @_Parm elements searched when VALUEOF has no text.
constexpr int kMaxParms = 10000;

struct Attribute {
  const char* name;   // the name as written
  int nameLength;
  const char* group;  // "(" ... ")"
  int groupLength;
  int trailing;       // blanks after the group
};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The end of the word starting at p: after its closing quote or parenthesis
// (nested groups and quotes inside groups are skipped), or at the next blank,
// quote or "(".
const char* wordEnd(const char* p, const char* end) {
  if (*p == '\'' || *p == '"') {
    const char* close = static_cast<const char*>(std::memchr(p + 1, *p, static_cast<size_t>(end - p - 1)));
    return close ? close + 1 : end;
  }
  if (*p == '(') {
    char quote = 0;
    int depth = 0;
    for (const char* q = p; q < end; q++) {
      if (quote) {
        if (*q == quote) quote = 0;
      } else if (*q == '\'' || *q == '"') {
        quote = *q;
      } else if (*q == '(') {
        depth++;
      } else if (*q == ')' && --depth == 0) {
        return q + 1;
      }
    }
    return end;
  }
  while (p < end && !isBlank(*p) && *p != '(' && *p != '\'' && *p != '"') p++;
  return p;
}

const char* skipBlanks(const char* p, const char* end) {
  while (p < end && isBlank(*p)) p++;
  return p;
}

// The first word equal to name (any case) and, when a group follows it, that
// group; false when the name is not there or has no group.
bool findAttribute(const char* text, int length, const char* name, int nameLength, Attribute* found) {
  const char* end = text + length;
  for (const char* p = skipBlanks(text, end); p < end; p = skipBlanks(p, end)) {
    const char* after = wordEnd(p, end);
    if (after - p == nameLength && memicmp(p, name, static_cast<size_t>(nameLength)) == 0) {
      const char* group = skipBlanks(after, end);
      if (group == end || *group != '(') return false;
      const char* close = wordEnd(group, end);
      *found = {p, nameLength, group, static_cast<int>(close - group),
                static_cast<int>(skipBlanks(close, end) - close)};
      return true;
    }
    p = after;
  }
  return false;
}

// The group's contents without the parentheses, blanks round them or enclosing quotes.
std::string_view valueOf(const Attribute& a, bool* quoted) {
  const char* start = a.group + 1;
  const char* stop = a.group + a.groupLength;
  if (stop > start && stop[-1] == ')') stop--;
  int length;
  start = prsTrim(start, stop, &length);
  *quoted = length >= 2 && (start[0] == '\'' || start[0] == '"') && start[length - 1] == start[0];
  if (*quoted) return std::string_view(start + 1, static_cast<size_t>(length - 2));
  return std::string_view(start, static_cast<size_t>(length));
}

bool plainValue(std::string_view value) {
  for (char c : value)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// The attribute name in the text, both string items.
bool attributeIn(const Lexeme* name, const Lexeme* text, Attribute* found) {
  return findAttribute(fnText(text), lexLength(text), fnText(name), lexLength(name), found);
}

// The result is the value of the attribute.
int setValue(ExpContext* ctx, Lexeme* result, const Attribute& a) {
  bool quoted;
  std::string_view v = valueOf(a, &quoted);
  return fnSetText(ctx, result, v.data(), v.size());
}

// The attribute in the elements @_Parm[1], @_Parm[2] ... (the parameters of
// =import), searched in turn until one holds it.
int valueFromParms(ExpContext* ctx, const Lexeme* name, Lexeme* result) {
  if (!ctx->lookup) return fnSetEmpty(result);
  char internal[64];
  for (int32_t i = 1; i <= kMaxParms; i++) {
    int length = expBuildVariableName("@_Parm", 6, &i, 1, internal, sizeof internal);
    Lexeme var{};
    lexSetString(&var, internal, length);
    var.type = LEX_VAR;
    var.count = 1;
    Lexeme element{};
    if (!ctx->lookup(ctx, nullptr, &var, &element)) break;  // no more elements
    Attribute a;
    int rc = lexIsString(&element) && attributeIn(name, &element, &a) ? setValue(ctx, result, a) : -1;
    expReleaseLex(&element, 0);
    if (rc >= 0) return rc;
  }
  return fnSetEmpty(result);
}

int onlyStrings(ExpContext* ctx, const ExpOperator* op) {
  return expError(ctx, 0, "Function %s() only accepts strings as arguments", op->name);
}

}  // namespace

// VALUEOF(name [, text]): the value of name(value) in the text, empty when absent.
int expFncValueOf(ExpContext* ctx, const ExpOperator* op, Lexeme* parameters, Lexeme*, Lexeme* result) {
  int count = fnCount(parameters);
  if (!fnCheckCount(ctx, op, count, 1, 2)) return 0;
  if (ctx->check) return fnSetEmpty(result);
  for (int i = 0; i < count; i++)
    if (!lexIsString(&parameters[i])) return onlyStrings(ctx, op);
  if (count == 1) return valueFromParms(ctx, &parameters[0], result);
  Attribute a;
  return attributeIn(&parameters[0], &parameters[1], &a) ? setValue(ctx, result, a) : fnSetEmpty(result);
}

// ATTRSTR(name, text): name(value) and the blanks after it as written; an
// unquoted value holding anything but upper-case letters and digits is quoted.
int expFncAttrStr(ExpContext* ctx, const ExpOperator* op, Lexeme* parameters, Lexeme*, Lexeme* result) {
  if (ctx->check) return fnSetEmpty(result);
  if (!lexIsString(&parameters[0]) || !lexIsString(&parameters[1])) return onlyStrings(ctx, op);
  Attribute a;
  if (!attributeIn(&parameters[0], &parameters[1], &a)) return fnSetEmpty(result);
  bool quoted;
  std::string_view v = valueOf(a, &quoted);
  if (quoted || plainValue(v))
    return fnSetText(ctx, result, a.name, static_cast<size_t>(a.group + a.groupLength + a.trailing - a.name));
  std::string text(a.name, static_cast<size_t>(a.nameLength));
  text += "('";
  for (char c : v) text.append(c == '\'' ? 2 : 1, c);  // quotes inside are doubled
  text += "')";
  return fnSetText(ctx, result, text.data(), text.size());
}
