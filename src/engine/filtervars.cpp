// Filter expressions: parsing =WHERE and =SORT texts with the filter operators,
// and the variables they name, read from the reply object.
#include "engine/filtervars.h"

#include <cctype>
#include <cstring>
#include <vector>

#include "common/memory.h"
#include "common/text.h"
#include "engine/attrtext.h"
#include "engine/filters.h"
#include "engine/prepare.h"
#include "script/executor.h"
#include "script/lexer.h"
#include "script/operators.h"
#include "script/replytext.h"
#include "script/scan.h"
#include "script/variables.h"
#include "startup/console.h"
#include "vocabulary/mqsc_lookup.h"

namespace {

constexpr int kNameRoom = 64;  // attribute names are far shorter

MqtFilter* filterOf(const ExpContext* e) { return static_cast<MqtFilter*>(e->user.spare); }

// The attribute name as replies spell it: the field's keyword, else the
// variable's name in upper case.
int replyName(const Lexeme* variable, char* out) {
  const char* name = variable->field ? variable->field->name : variable->pointer;
  if (*name == '~') name++;
  int length = static_cast<int>(strnlen(name, kNameRoom - 1));
  for (int i = 0; i < length; i++) out[i] = static_cast<char>(toupper(static_cast<unsigned char>(name[i])));
  out[length] = '\0';
  return length;
}

char typeOf(const MqscField* field) { return field && field->type ? field->type[0] : 's'; }

bool isIntegerType(char type) { return type == 'i' || type == 'j'; }
bool isStringType(char type) { return type == 'R' || type == 'r' || type == 's'; }
bool isListType(char type) { return type == 'l' || type == 'L'; }

// The source queue manager of z/OS multi-scope replies, known to every command.
bool isSourceName(const char* name, int length) { return length == 5 && memicmp(name, "QSGQM", 5) == 0; }

const MqscValue* namedValue(const MqscField* field, const char* text, int length) {
  return mqscNamedValue(field, text, length);
}

// A decimal number of a reply value (blanks and a sign allowed); 0 when the
// text is not one.
bool decimalValue(const char* text, int length, int64_t* value) {
  int i = 0;
  bool negative = false;
  if (i < length && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i >= length) return false;
  uint64_t n = 0;
  for (; i < length; i++) {
    if (!isdigit(static_cast<unsigned char>(text[i]))) return false;
    if (n > (UINT64_MAX - 9) / 10) return false;
    n = n * 10 + static_cast<uint64_t>(text[i] - '0');
  }
  *value = negative ? -static_cast<int64_t>(n) : static_cast<int64_t>(n);
  return true;
}

// An integer attribute: its named value, else its decimal number; a value that
// is neither reads as not set.
void integerValue(ExpContext* e, const MqscField* field, const char* text, int length,
                  Lexeme* result) {
  int64_t number;
  if (const MqscValue* v = namedValue(field, text, length)) {
    lexSetInt(result, v->value);
  } else if (decimalValue(text, length, &number)) {
    lexSetInt(result, number);
  } else {
    e->absent = 1;
    lexSetNotSet(result);
  }
}

// An indicator pair "short,long": the part the qualifier asks for.
void indicatorValue(ExpContext* e, const Lexeme* variable, const char* text, int length,
                    Lexeme* result) {
  const char* comma = static_cast<const char*>(std::memchr(text, ',', static_cast<size_t>(length)));
  const char* part = text;
  int partLength = comma ? static_cast<int>(comma - text) : length;
  if (variable->qualifier == LEX_QUAL_LONG) {
    part = comma ? comma + 1 : text + length;
    partLength = comma ? static_cast<int>(text + length - part) : 0;
  }
  while (partLength > 0 && *part == ' ') part++, partLength--;
  while (partLength > 0 && part[partLength - 1] == ' ') partLength--;
  integerValue(e, nullptr, part, partLength, result);
}

// The pseudo attribute QSGQM: the queue manager a z/OS multi-scope reply came from.
bool sourceValue(const MqtReplyObject& o, Lexeme* result) {
  if (!o.second || o.secondLength <= 0) return false;
  lexSetString(result, o.second, o.secondLength);
  return true;
}

// The reply name of the variable, with its hash and where it was found last:
// kept in the reference's slot once known (when the name as written is
// already the reply name, so that the slot can point at it).
struct ReplyName {
  const char* name;
  int length;
  uint32_t hash;
  int hint;
};

ReplyName replyNameOf(ExpContext* e, const Lexeme* variable, char* buffer, ExpSlot** slot) {
  *slot = e->check ? nullptr : expSlot(e, variable);
  if (*slot && (*slot)->scope) *slot = nullptr;  // the slot holds a named value
  if (*slot && (*slot)->target) {
    return ReplyName{static_cast<const char*>((*slot)->target), (*slot)->size, static_cast<uint32_t>((*slot)->stamp),
                     (*slot)->hint};
  }
  int length = replyName(variable, buffer);
  ReplyName n{buffer, length, mqtAttrHash(buffer, length), -1};
  const char* source = variable->field ? variable->field->name : variable->pointer;
  if (*source == '~') source++;
  if (*slot && std::strncmp(source, buffer, static_cast<size_t>(length) + 1) == 0) {
    n.name = source;
    (*slot)->target = source;
    (*slot)->size = length;
    (*slot)->stamp = n.hash;
    (*slot)->hint = -1;
  }
  return n;
}

// A text attribute: without its quotes; a quoted text with doubled quotes
// becomes a copy in which they read as one.  0 when storage is short.
bool stringValue(const char* value, int length, Lexeme* result) {
  const char* inner;
  int innerLength, doubled;
  while (length > 0 && value[length - 1] == ' ') length--;
  if (!prsReplyQuoted(value, length, &inner, &innerLength, &doubled) || !doubled) {
    mqtUnquoteValue(&value, &length);
    lexSetString(result, value, length);
    return true;
  }
  auto* copy = static_cast<char*>(CSGetMem(static_cast<size_t>(innerLength) + 1, "ATTRVAL"));
  if (!copy) return false;
  int n = prsReplyUndouble(inner, innerLength, *value, copy);
  copy[n] = '\0';
  lexSetString(result, copy, n, LEX_PSTR);
  return true;
}

int readAttribute(ExpContext* e, const Lexeme* variable, Lexeme* result) {
  const MqtReplyObject& o = filterOf(e)->request->current;
  char buffer[kNameRoom];
  ExpSlot* slot;
  ReplyName n = replyNameOf(e, variable, buffer, &slot);
  const char* value;
  int length;
  if (isSourceName(n.name, n.length)) {
    if (sourceValue(o, result)) return 1;
    e->absent = 1;
    lexSetNotSet(result);
    return 1;
  }
  bool found = mqtReplyAttribute(filterOf(e)->request, n.name, n.length, n.hash, &n.hint, &value, &length);
  if (slot && slot->target == n.name) slot->hint = n.hint;
  if (!found) {
    e->absent = 1;
    lexSetNotSet(result);
    return 1;
  }
  char type = typeOf(variable->field);
  if (isIntegerType(type)) {
    integerValue(e, variable->field, value, length, result);
  } else if (type == 'I') {
    indicatorValue(e, variable, value, length, result);
  } else if (isListType(type)) {
    if (!cslParseList(value, length, result)) return expError(e, 0, "Can not allocate %d bytes", length);
  } else if (isStringType(type)) {
    if (!stringValue(value, length, result)) return expError(e, 0, "Can not allocate %d bytes", length);
  } else {
    lexSetInt(result, 0);
  }
  return 1;
}

// Check mode: the name must be an attribute of the command that can be compared.
int checkAttribute(ExpContext* e, const Lexeme* variable, Lexeme* result) {
  const char* name = variable->pointer;
  int length = lexLength(variable);
  if (std::memchr(name, '.', static_cast<size_t>(length))) {
    return expError(e, 0, "Unknown suffix on variable '%.*s'", length, name);
  }
  if (isSourceName(name, length)) {
    lexSetString(result, "", 0);
    return 1;
  }
  MqtFilter* f = filterOf(e);
  int ambiguous = 0;
  MqscField* field = f->command ? mqscFindField(f->command, name, length, MQSC_FIND_NO_CLAUSES, &ambiguous)
                                : nullptr;
  if (ambiguous) return expError(e, 0, "Variable '%.*s' is ambiguous", length, name);
  if (!field) return expError(e, 0, "Unknown variable '%.*s'", length, name);
  char type = typeOf(field);
  if (variable->qualifier != LEX_QUAL_NONE && type != 'I') {
    return expError(e, 0, "Invalid suffix used on variable '%.*s'", length, name);
  }
  if (!isIntegerType(type) && type != 'I' && !isListType(type) && !isStringType(type)) {
    return expError(e, 0, "Variable '%s' is not suitable for %s clause", field->name,
                    (e->flags & EXP_SORT_KEY) ? "=SORT" : "=WHERE");
  }
  if (isListType(type)) {
    static const char* const none[1] = {nullptr};
    static const int noLengths[1] = {0};
    if (!expSetList(result, none, noLengths, 0)) return expError(e, 0, "Can not allocate %d bytes", 2);
  } else if (isStringType(type)) {
    lexSetString(result, "", 0);
  } else {
    lexSetInt(result, 0);
  }
  if (f->request->building && type != 'R' && type != 'L') {
    mqtAskForAttribute(f->request->building, f->command, field);
  }
  return 1;
}

}  // namespace

namespace {

// The named value as the comparison with the attribute reads it.
void setNamedValue(const MqscField* field, const MqscValue* v, Lexeme* result) {
  if (isIntegerType(typeOf(field)) || typeOf(field) == 'I') {
    lexSetInt(result, v->value);
  } else {
    const char* keyword = *v->keyword == '!' ? v->keyword + 1 : v->keyword;
    lexSetString(result, keyword, static_cast<int64_t>(std::strlen(keyword)));
  }
}

// A bare name on the right of a comparison whose left operand is an attribute
// with named values: 1 with the value (a number, or the value's keyword for
// string and list attributes) when the name is one of them.  The value found
// is kept in the name's slot (with the attribute as its scope).
int cachedEnumeration(ExpContext* e, const Lexeme* contextItem, const Lexeme* variable, Lexeme* result) {
  if (!contextItem || !contextItem->field || variable->count != 0) return 0;
  const MqscField* field = contextItem->field;
  ExpSlot* slot = e->check ? nullptr : expSlot(e, variable);
  const MqscValue* v = nullptr;
  if (slot && slot->scope == field && slot->target) {
    v = static_cast<const MqscValue*>(slot->target);
  } else if ((v = namedValue(field, variable->pointer, lexLength(variable))) && slot && !slot->target) {
    slot->target = v;
    slot->scope = field;
  }
  if (!v) return 0;
  setNamedValue(field, v, result);
  return 1;
}

}  // namespace

int cslParseList(const char* text, int length, Lexeme* result) {
  std::vector<const char*> items;
  std::vector<int> lengths;
  const char* end = text + length;
  for (const char* at = text; at <= end;) {
    const char* comma = prsFindNextListElem(at, end);
    const char* stop = comma ? comma : end;
    int n;
    const char* item = prsTrim(at, stop, &n);
    if (n > 0 || comma) {
      items.push_back(item);
      lengths.push_back(n);
    }
    if (!comma) break;
    at = comma + 1;
  }
  return expSetList(result, items.data(), lengths.data(), static_cast<int>(items.size()));
}

int cslVariableLookup(ExpContext* e, Lexeme* contextItem, Lexeme* variable, Lexeme* result) {
  const char* name = variable->pointer;
  if (name[0] == '@' || name[0] == '_') return cslStatementVariableLookup(e, contextItem, variable, result);
  if (cachedEnumeration(e, contextItem, variable, result)) return 1;
  return e->check ? checkAttribute(e, variable, result) : readAttribute(e, variable, result);
}

namespace {

// The attribute a filter variable names, for the tokenizer (units of numbers
// after it, enumerations); null for names of script expressions.
const MqscField* findFilterField(ExpContext* e, const char* name, int length) {
  if (e->lookup != cslVariableLookup || !e->user.spare) return nullptr;
  const MqtFilter* f = filterOf(e);
  if (!f->command || length <= 0 || name[0] == '@' || name[0] == '_') return nullptr;
  int ambiguous = 0;
  return mqscFindField(f->command, name, length, MQSC_FIND_NO_CLAUSES, &ambiguous);
}

}  // namespace

int mqtParseFilterExpression(MqtFilter* filter, int base, int sortKey, int caseSensitive,
                             char** error) {
  expSetFieldFinder(findFilterField);
  CslConsole* ctx = filter->request->ctx;
  uint32_t flags = EXP_AT_NAMES | (sortKey ? EXP_SORT_KEY : 0) | (caseSensitive ? EXP_CASE_SENSITIVE : 0);
  ExpUserContext user{ctx, ctx->run.currentFrame, filter};
  *error = nullptr;
  filter->expression = expParseExpression(filter->text, filter->length, base, flags, Operators,
                                          cslVariableLookup, cmdExpressionFunctionCall, &user, error);
  if (!filter->expression) return 0;
  if (cmdExpressionUsesScript(filter->expression)) {
    // The main thread waits for the whole reply while the reply thread runs it.
    filter->script = 1;
    ctx->dispatch.scriptFilters = filter->request->number;
  }
  return 1;
}
