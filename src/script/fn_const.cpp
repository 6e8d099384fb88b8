// MQ constants by name and by value: CONSTNAME, CONSTDESC and CONSTVALUE.  A
// constant group is the start of the names of its family ("MQRC", "MQQT_").
#include <string>

#include "script/convert.h"
#include "script/fn_handlers.h"
#include "script/fn_util.h"
#include "vocabulary/mqconst.h"

namespace {

// Longest constant name looked up; longer texts name no constant.
constexpr int kMaxName = 100;

// The row of the value in the group, or null (a value that is no number has none).
const MQValueName* rowOf(const Lexeme* group, const Lexeme* value) {
  if (value->type != LEX_INT && value->type != LEX_DBL) return nullptr;
  return GetMQValue(fnText(group), lexLength(group), expGetLexAsInt(value));
}

int nameOrDescription(ExpContext* ctx, Lexeme* parameters, Lexeme* result, bool description,
                      const char* function) {
  if (ctx->check) return fnSetEmpty(result);
  if (!lexIsString(&parameters[0]))
    return expError(ctx, 0, "The parameter to %s function must be a string", function);
  const MQValueName* row = rowOf(&parameters[0], &parameters[1]);
  const char* text = row ? (description ? row->description : row->name) : nullptr;
  if (!text) return fnSetNotSet(result);
  lexSetString(result, text, static_cast<int64_t>(std::char_traits<char>::length(text)));
  return 1;
}

}  // namespace

int expFncConstName(ExpContext* ctx, const ExpOperator*, Lexeme* parameters, Lexeme*, Lexeme* result) {
  return nameOrDescription(ctx, parameters, result, false, "constName");
}

int expFncConstDesc(ExpContext* ctx, const ExpOperator*, Lexeme* parameters, Lexeme*, Lexeme* result) {
  return nameOrDescription(ctx, parameters, result, true, "constDesc");
}

int expFncConstValue(ExpContext* ctx, const ExpOperator*, Lexeme* parameters, Lexeme*, Lexeme* result) {
  if (ctx->check) return fnSetInt(result, 0);
  if (!lexIsString(&parameters[0]))
    return expError(ctx, 0, "The parameter to constValue function must be a string");
  char name[kMaxName + 1];
  int length = lexLength(&parameters[0]);
  int64_t value;
  if (length > kMaxName) return fnSetNotSet(result);
  std::char_traits<char>::copy(name, fnText(&parameters[0]), static_cast<size_t>(length));
  name[length] = '\0';
  if (!MQIntValue(name, &value)) return fnSetNotSet(result);
  return fnSetInt(result, value);
}
