// Evaluation: a recursive walk of the postfix stream from its end.  An operator's
// operands are the subtrees just before it, the right one last; nothing is
// allocated unless an operand or handler needs storage of its own.
#include <cstdio>
#include <cstring>
#include <vector>

#include "script/convert.h"
#include "script/expinternal.h"

namespace {

constexpr int kNameRoom = EXP_NAME_ROOM;

bool isBareVariable(const Lexeme* item) { return item && item->type == LEX_VAR && item->count == 0; }

bool releases(const Lexeme* item) { return item->type != LEX_NOTSET && item->type != LEX_INT && item->type != LEX_DBL; }
inline void release(Lexeme* item) {
  if (releases(item)) expReleaseLex(item, 0);
}

// name[s1,s2,...] with the subscripts as evaluated, for messages.
void displayName(const Lexeme* var, const int64_t* subscripts, int count, char* out, int size) {
  int n = std::snprintf(out, static_cast<size_t>(size), "%s[", var->pointer);
  for (int i = 0; i < count && n > 0 && n < size; i++)
    n += std::snprintf(out + n, static_cast<size_t>(size - n), "%s%lld", i ? "," : "",
                       static_cast<long long>(subscripts[i]));
  if (n > 0 && n < size - 1) std::snprintf(out + n, static_cast<size_t>(size - n), "]");
}

// The variable as the lookup sees it: the plain name, or for an array element
// its internal name (subscripts evaluated right to left) in buffer.
int variableName(ExpContext* ctx, Lexeme* var, Lexeme* named, char* buffer, Lexeme** before, int depth) {
  *named = *var;
  Lexeme* p = var->previous;
  if (var->count == 0) {
    *before = p;
    return 1;
  }
  int64_t values[EXP_MAX_SUBSCRIPTS];
  for (int i = var->count - 1; i >= 0; i--) {
    Lexeme v{};
    if (!expEvalExp(ctx, p, &v, &p, depth + 1)) return 0;
    values[i] = ctx->check ? 1 : expGetLexAsInt(&v);
    release(&v);
  }
  *before = p;
  int32_t subscripts[EXP_MAX_SUBSCRIPTS];
  for (int i = 0; i < var->count; i++) {
    if (values[i] < 1 || values[i] > INT32_MAX) {
      char shown[200];
      displayName(var, values, var->count, shown, sizeof shown);
      return expError(ctx, 0, "Out of bounds array error on variable '%s'", shown);
    }
    subscripts[i] = static_cast<int32_t>(values[i]);
  }
  int length = expBuildVariableName(var->pointer, lexLength(var), subscripts, var->count, buffer, kNameRoom);
  if (length < 0)
    return expError(ctx, 0, "Array name '%.*s...' is longer than %d characters", 40, var->pointer,
                    EXP_MAX_NAME);
  named->pointer = buffer;
  named->value.length = length;
  return 1;
}

int noLookup(ExpContext* ctx, const Lexeme* var) {
  return expError(ctx, 0, "Variable '%s' can not be used here", var->pointer);
}

int lookUp(ExpContext* ctx, Lexeme* contextItem, Lexeme* var, Lexeme* result, Lexeme** before,
           int depth) {
  if (var->count == 0) {  // a plain name is passed as it stands
    *before = var->previous;
    return ctx->lookup ? ctx->lookup(ctx, contextItem, var, result) : noLookup(ctx, var);
  }
  char buffer[kNameRoom];
  Lexeme named;
  if (!variableName(ctx, var, &named, buffer, before, depth)) return 0;
  return ctx->lookup ? ctx->lookup(ctx, contextItem, &named, result) : noLookup(ctx, var);
}

// An operand: constants and plain names directly, anything else recursively.
inline int operand(ExpContext* ctx, Lexeme* item, Lexeme* result, Lexeme** before, int depth) {
  if (item->type != LEX_OP && item->type != LEX_VAR) {
    *result = *item;
    *before = item->previous;
    return 1;
  }
  if (item->type == LEX_VAR && item->count == 0) return lookUp(ctx, nullptr, item, result, before, depth);
  return expEvalExp(ctx, item, result, before, depth + 1);
}

// An operand of "|" or OR that is missing from the reply (a failed or not-set
// value while the absent flag is up): the other operand then decides.
bool absentOperand(ExpContext* ctx, bool orLike, int rc, const Lexeme* value) {
  if (!orLike || !ctx->absent || (rc && value->type != LEX_NOTSET)) return false;
  ctx->absent = 0;
  return true;
}

Lexeme* skipSubtree(Lexeme* item);

// A binary operator whose left operand may be walked in a loop: not OR-like
// (those weigh a missing operand) and not a pair of bare names (enumeration).
bool chainable(const Lexeme* item) {
  if (!item || item->type != LEX_OP) return false;
  const ExpOperator* op = item->value.op;
  if ((op->flags & (EXP_OP_FUNCTION | EXP_OP_USER)) || !(op->flags & EXP_OP_BINARY)) return false;
  if (op->code == EXP_OR) return false;
  return !(isBareVariable(item->previous) && isBareVariable(item->previous ? item->previous->previous : nullptr));
}

// A left-deep chain of binary operators (1 + 2 + 3 + ...): the right operands
// are evaluated from the top down, as the recursion would, then the operators
// are applied from the innermost out, so that a long flat expression costs no
// depth.
int evalChain(ExpContext* ctx, Lexeme* item, Lexeme* result, Lexeme** before, int depth) {
  std::vector<Lexeme*> ops;
  std::vector<Lexeme> rights;
  auto releaseAll = [&rights]() {
    for (Lexeme& r : rights) release(&r);
  };
  Lexeme* node = item;
  Lexeme* p = nullptr;
  for (;;) {
    Lexeme right{};
    if (!operand(ctx, node->previous, &right, &p, depth)) {
      releaseAll();
      return 0;
    }
    ops.push_back(node);
    rights.push_back(right);
    if (!chainable(p)) break;
    node = p;
  }
  Lexeme acc{};
  if (!operand(ctx, p, &acc, before, depth)) {
    releaseAll();
    return 0;
  }
  for (size_t i = ops.size(); i-- > 0;) {
    const ExpOperator* op = ops[i]->value.op;
    Lexeme next{};
    int rc = op->handler(ctx, op, &acc, &rights[i], &next);
    release(&acc);
    release(&rights[i]);
    if (!rc) {
      for (size_t j = 0; j < i; j++) release(&rights[j]);
      return 0;
    }
    acc = next;
  }
  *result = acc;
  return 1;
}

int evalBinary(ExpContext* ctx, Lexeme* item, Lexeme* result, Lexeme** before, int depth) {
  if (chainable(item) && chainable(item->previous ? skipSubtree(item->previous) : nullptr)) {
    return evalChain(ctx, item, result, before, depth);
  }
  const ExpOperator* op = item->value.op;
  bool orLike = op->code == EXP_OR;
  Lexeme left{}, right{};
  Lexeme* rightEnd = item->previous;
  Lexeme* p;
  // First and second operand in evaluation order: normally the right one first;
  // for two bare names the left one, which the right one's lookup then sees.
  bool pair = isBareVariable(rightEnd) && isBareVariable(rightEnd->previous);
  Lexeme* first = pair ? &left : &right;
  Lexeme* second = pair ? &right : &left;
  int rc1 = pair ? lookUp(ctx, nullptr, rightEnd->previous, &left, &p, depth)
                 : operand(ctx, rightEnd, &right, &p, depth);
  if (!rc1 && !(orLike && ctx->absent)) return 0;
  bool absent1 = absentOperand(ctx, orLike, rc1, first);
  int rc2 = pair ? lookUp(ctx, rightEnd->previous, rightEnd, &right, &p, depth)
                 : operand(ctx, p, &left, &p, depth);
  if (pair) p = rightEnd->previous->previous;
  *before = p;
  if (!rc2 && !(orLike && ctx->absent && !absent1)) {
    release(first);
    return 0;
  }
  bool absent2 = absentOperand(ctx, orLike, rc2, second);
  if (absent1 || absent2) {
    *result = absent1 ? *second : *first;
    return 1;
  }
  int rc = op->handler(ctx, op, &left, &right, result);
  release(&left);
  release(&right);
  return rc;
}

int evalUnary(ExpContext* ctx, Lexeme* item, Lexeme* result, Lexeme** before, int depth) {
  Lexeme value{};
  if (!operand(ctx, item->previous, &value, before, depth)) return 0;
  int rc = item->value.op->handler(ctx, item->value.op, &value, nullptr, result);
  release(&value);
  return rc;
}

// A parameter passed by reference: the variable's full internal name, not its value.
int referenceParameter(ExpContext* ctx, const ExpOperator* op, int index, Lexeme* p, Lexeme* param,
                       char* buffer, Lexeme** before, int depth) {
  if (!p || p->type != LEX_VAR)
    return expError(ctx, 0, "The %s parameter to function '%s' must be a variable",
                    index == 0 ? "first" : "second", op->name);
  if (!variableName(ctx, p, param, buffer, before, depth)) return 0;
  param->next = param->previous = nullptr;
  return 1;
}

// Kept out of line: its parameter array would otherwise enlarge every level of
// the recursion.
__attribute__((noinline)) int evalFunction(ExpContext* ctx, Lexeme* item, Lexeme* result,
                                           Lexeme** before, int depth) {
  const ExpOperator* op = item->value.op;
  int n = item->count;
  Lexeme params[EXP_MAX_PARAMETERS + 1] = {};  // ended by a not-set item
  char names[2][kNameRoom];
  Lexeme* p = item->previous;
  int i = n - 1;
  for (; i >= 0; i--) {
    bool byReference = i < 2 && (op->byReference & (1u << i));
    int rc = byReference ? referenceParameter(ctx, op, i, p, &params[i], names[i], &p, depth)
                         : expEvalExp(ctx, p, &params[i], &p, depth + 1);
    if (!rc) break;
  }
  *before = p;
  int rc = 0;
  if (i < 0) {
    if (!(op->flags & EXP_OP_USER)) {
      rc = op->handler(ctx, op, params, nullptr, result);
    } else if (ctx->check) {
      lexSetInt(result, 1);  // user functions are not run by the trial evaluation
      rc = 1;
    } else {
      rc = ctx->userFunction ? ctx->userFunction(ctx, item, params, result)
                             : expError(ctx, 0, "Function %s can not be called here", op->name);
    }
  }
  for (int j = i + 1; j < n; j++)
    if (!(j < 2 && (op->byReference & (1u << j)))) release(&params[j]);
  return rc;
}

// The item before the subtree that ends at item (the parse bounds its height).
Lexeme* skipSubtree(Lexeme* item) {
  int n = 0;
  if (item->type == LEX_VAR) {
    n = item->count;
  } else if (item->type == LEX_OP) {
    const ExpOperator* op = item->value.op;
    n = (op->flags & (EXP_OP_FUNCTION | EXP_OP_USER)) ? item->count : (op->flags & EXP_OP_BINARY) ? 2 : 1;
  }
  Lexeme* p = item->previous;
  for (; n > 0 && p; n--) p = skipSubtree(p);
  return p;
}

int evalItem(ExpContext* ctx, Lexeme* item, Lexeme* result, Lexeme** before, int depth) {
  if (depth > EXP_MAX_NESTING)
    return expError(ctx, 0, "Expression is nested too deeply (more than %d levels)", EXP_MAX_NESTING);
  if (item->type == LEX_VAR) return lookUp(ctx, nullptr, item, result, before, depth);
  if (item->type != LEX_OP) {
    *result = *item;
    result->next = result->previous = nullptr;
    *before = item->previous;
    return 1;
  }
  const ExpOperator* op = item->value.op;
  if (op->flags & (EXP_OP_FUNCTION | EXP_OP_USER)) return evalFunction(ctx, item, result, before, depth);
  if (op->flags & EXP_OP_BINARY) return evalBinary(ctx, item, result, before, depth);
  return evalUnary(ctx, item, result, before, depth);
}

}  // namespace

int expEvalExp(ExpContext* ctx, Lexeme* item, Lexeme* result, Lexeme** before, int depth) {
  if (evalItem(ctx, item, result, before, depth)) return 1;
  *before = skipSubtree(item);  // so that "|" can still find its other operand
  return 0;
}

int expVariableName(ExpContext* ctx, Lexeme* var, Lexeme* named, char* buffer) {
  Lexeme* before = nullptr;
  return variableName(ctx, var, named, buffer, &before, 0);
}

int expEvaluateExpression(ExpContext* ctx, Lexeme* result) {
  *result = {};
  if (!ctx->outputTail) return expError(ctx, 0, "No expression given");
  ctx->absent = 0;
  ctx->busy++;
  Lexeme* before = nullptr;
  int rc = expEvalExp(ctx, ctx->outputTail, result, &before, 0);
  ctx->busy--;
  if (rc) {
    result->next = result->previous = nullptr;
    return 1;
  }
  *result = {};
  if (!ctx->absent) return 0;
  lexSetInt(result, 0);  // an attribute missing from the reply: false, not an error
  return 1;
}
