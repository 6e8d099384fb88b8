// Helpers for the expression tests.
#include "exphelpers.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "common/memory.h"
#include "script/operators.h"

namespace exptest {

// Builds a store value of kind Int. The other fields keep their defaults, and lookup reads only
// the field that matches the kind.
Value intValue(int64_t v) {
  Value x;
  x.kind = Value::Int;
  x.i = v;
  return x;
}
Value strValue(const std::string& s) {
  Value x;
  x.kind = Value::Str;
  x.s = s;
  return x;
}
Value listValue(const std::vector<std::string>& items) {
  Value x;
  x.kind = Value::List;
  x.items = items;
  return x;
}

// A function-local static shared by lookup, userFunction and the tests. resetStore replaces it
// whole, so values, missing, seen and userCalls all start empty again.
Store& store() {
  static Store s;
  return s;
}
void resetStore() { store() = Store{}; }

// Records every call in seen before anything else, as "name", or "name<-item" when the engine
// passes a context item. For example, "TYPE EQ QLOCAL" records "TYPE", then "QLOCAL<-TYPE". Checks
// run in a fixed order: check mode, then the missing list, then the values map.
int lookup(ExpContext* ctx, Lexeme* contextItem, Lexeme* variable, Lexeme* result) {
  std::string name(variable->pointer, static_cast<size_t>(variable->value.length));
  Store& s = store();
  s.seen.push_back(contextItem ? name + "<-" + contextItem->pointer : name);
  // While ctx->check is set, any "@" name gives INT 1 without touching the store. A trial
  // evaluation therefore never fails on a script variable that is absent or has another type.
  if (ctx->check && name[0] == '@') {  // script variables read as INT 1 when checking
    lexSetInt(result, 1);
    return 1;
  }
  // A missing name marks the context absent and gives not set. With missingFails it also reports
  // "missing NAME" through expError, so the caller sees a failure.
  if (std::find(s.missing.begin(), s.missing.end(), name) != s.missing.end()) {
    ctx->absent = 1;
    lexSetNotSet(result);
    return s.missingFails ? expError(ctx, 0, "missing %s", name.c_str()) : 1;
  }
  auto it = s.values.find(name);
  // An unknown name is reported in its display form. An internal array name such as the one built
  // for @arr[2,4] therefore appears as "@arr[2,4]" in the message.
  if (it == s.values.end()) {
    char shown[200];
    expGetFullVariableName(variable->pointer, static_cast<int>(variable->value.length), shown, sizeof shown);
    return expError(ctx, 0, "Variable '%s' is not defined in the current scope.", shown);
  }
  const Value& v = it->second;
  switch (v.kind) {
    case Value::Int: lexSetInt(result, v.i); break;
    case Value::Dbl: lexSetDbl(result, v.d); break;
    case Value::Str: lexSetString(result, v.s.data(), static_cast<int64_t>(v.s.size())); break;
    case Value::NotSet: lexSetNotSet(result); break;
    // The texts handed to expSetList point into the stored strings, with their lengths passed
    // beside them. If expSetList fails, the error text is "list".
    case Value::List: {
      std::vector<const char*> texts;
      std::vector<int> lengths;
      for (const std::string& item : v.items) {
        texts.push_back(item.data());
        lengths.push_back(static_cast<int>(item.size()));
      }
      if (!expSetList(result, texts.data(), lengths.data(), static_cast<int>(texts.size())))
        return expError(ctx, 0, "list");
      break;
    }
  }
  return 1;
}

// Adds the int values of the parameters up to the LEX_NOTSET entry that ends them, then returns
// sum * 100 + function->count. For twice(1, 2) this is 3 * 100 + 2 = 302, and the test's "+ 1"
// makes 303.
int userFunction(ExpContext* ctx, Lexeme* function, Lexeme* parameters, Lexeme* result) {
  (void)ctx;
  store().userCalls++;
  int64_t sum = 0;
  for (Lexeme* p = parameters; p->type != LEX_NOTSET; p++) sum += p->value.i;
  lexSetInt(result, sum * 100 + function->count);
  return 1;
}

// Doubles are printed with %g and a trailing "d", so 3.0 shows as "3d" and 1.5 as "1.5d". List
// items are read with lexListNext and joined with commas. Any kind that lexIsString accepts is
// quoted.
std::string show(const Lexeme* v) {
  char buffer[64];
  switch (v->type) {
    case LEX_NOTSET: return "<notset>";
    case LEX_INT: return std::to_string(v->value.i);
    case LEX_DBL:
      std::snprintf(buffer, sizeof buffer, "%gd", v->value.d);
      return buffer;
    case LEX_LIST: {
      std::string out = "[";
      const char* cursor = v->pointer;
      const char* item;
      int length;
      while (cursor && lexListNext(&cursor, &item, &length)) out += std::string(out.size() > 1 ? "," : "") + std::string(item, length);
      return out + "]";
    }
    default:
      if (lexIsString(v)) return "'" + std::string(v->pointer ? v->pointer : "", static_cast<size_t>(v->value.length)) + "'";
      return "?";
  }
}

// Walks the output list from outputHead in order, separating entries with single blanks. A
// variable gets its count in brackets when the count is nonzero. Functions and user operators show
// as NAME/count, and unary minus and plus get a "u" prefix.
std::string postfix(const ExpContext* ctx) {
  std::string out;
  for (const Lexeme* l = ctx->outputHead; l; l = l->next) {
    if (!out.empty()) out += ' ';
    if (l->type == LEX_VAR) {
      out += l->pointer;
      if (l->count) out += "[" + std::to_string(l->count) + "]";
    } else if (l->type == LEX_OP) {
      const ExpOperator* op = l->value.op;
      if (op->flags & (EXP_OP_FUNCTION | EXP_OP_USER)) {
        out += std::string(op->name) + "/" + std::to_string(l->count);
      } else {
        out += ((op->flags & EXP_OP_UNARY) && (op->code == EXP_NEG || op->code == EXP_PLUS)) ? "u" : "";
        out += op->name;
      }
    } else {
      out += show(l);
    }
  }
  return out;
}

// Releases the parsed context. Strings parsed without copying point into text, so the context must
// not be used after this runs.
Parsed::~Parsed() { expDeleteExpression(&ctx); }

// The text is copied into p.text before parsing, so strings that point into it live exactly as
// long as p. positionBase is added to every position that an error reports. On failure the
// engine's message is copied into p.error and the engine's buffer is then freed.
void parse(Parsed& p, const std::string& text, uint32_t flags, const ExpOperator* table, int positionBase) {
  char* error = nullptr;
  ExpUserContext user{};
  p.text = text;
  p.ctx = expParseExpression(p.text.data(), static_cast<int>(p.text.size()), positionBase, flags, table, lookup,
                             userFunction, &user, &error);
  if (!p.ctx) p.error = error ? error : "(no text)";
  CSFreeMem(error);
}

// Parses with the script table, evaluates, formats the result and releases it. Failures from both
// parsing and evaluation come back prefixed "error: ".
std::string eval(const std::string& text, uint32_t flags) {
  Parsed p;
  parse(p, text, flags, StatementOperators);
  if (!p.ctx) return "error: " + p.error;
  Lexeme result;
  if (!expEvaluateExpression(p.ctx, &result)) return "error: " + std::string(p.ctx->error ? p.ctx->error : "");
  std::string out = show(&result);
  expReleaseLex(&result, 0);
  return out;
}

}  // namespace exptest
