// The shunting pass: the input stream is moved to the output stream in postfix
// order.  Parentheses use a local operator stack; function parameters and array
// subscripts are each shunted by a recursive call that ends at "," or at the
// closing ")" or "]".
#include <vector>

#include "common/memory.h"
#include "script/expinternal.h"
#include "script/separators.h"

namespace {

enum RunEnd { RUN_FAILED, RUN_END_OF_INPUT, RUN_TERMINATOR, RUN_COMMA, RUN_CONTINUE };

struct Shunter {
  ExpContext* ctx;
  int depth;                 // recursion for parameters and subscripts
  std::vector<int> heights;  // heights of the subtrees output so far, as a stack
  bool tooDeep = false;      // some subtree is higher than the evaluator allows
};

// An item taken from the input: deleted on scope exit unless released.
struct Taken {
  Lexeme* item;
  explicit Taken(Lexeme* i) : item(i) {}
  ~Taken() {
    if (item) expDeleteLex(item);
  }
  Lexeme* release() {
    Lexeme* i = item;
    item = nullptr;
    return i;
  }
  Taken(const Taken&) = delete;
  Taken& operator=(const Taken&) = delete;
};

// The local operator stack of one run; what is left on it is deleted.
struct OpStack {
  std::vector<Lexeme*> items;
  ~OpStack() {
    for (Lexeme* item : items) expDeleteLex(item);
  }
  Lexeme* top() const { return items.empty() ? nullptr : items.back(); }
  Lexeme* pop() {
    Lexeme* item = items.back();
    items.pop_back();
    return item;
  }
};

Lexeme* take(ExpContext* ctx) {
  Lexeme* item = ctx->inputHead;
  if (!item) return nullptr;
  ctx->inputHead = item->next;
  if (!ctx->inputHead) ctx->inputTail = nullptr;
  else ctx->inputHead->previous = nullptr;
  item->next = item->previous = nullptr;
  return item;
}

const ExpOperator* opOf(const Lexeme* item) {
  return item && item->type == LEX_OP ? item->value.op : nullptr;
}
ExpOpCode codeOf(const Lexeme* item) {
  const ExpOperator* op = opOf(item);
  return op ? op->code : EXP_NONE;
}
bool isFunction(const ExpOperator* op) { return op->flags & (EXP_OP_FUNCTION | EXP_OP_USER); }
int at(const ExpContext* ctx, const Lexeme* item) { return ctx->positionBase + item->position; }

int tooDeep(ExpContext* ctx) {
  return expError(ctx, 0, "Expression is nested too deeply (more than %d levels)", EXP_MAX_NESTING);
}

// Number of operands (subtrees just before it in postfix order) of an output item.
int operandsOf(const Lexeme* item) {
  if (item->type == LEX_VAR) return item->count;
  const ExpOperator* op = opOf(item);
  if (!op) return 0;
  if (isFunction(op)) return item->count;
  return (op->flags & EXP_OP_BINARY) ? 2 : 1;
}

// Appends to the postfix stream, keeping the height of the tree it builds within
// what the recursive evaluator may descend.
void output(Shunter& s, Lexeme* item) {
  expAppend(&s.ctx->outputHead, &s.ctx->outputTail, item);
  int height = 0;
  // The evaluator walks the left operand of a binary operator other than OR
  // in a loop: a flat chain (1 + 2 + 3 ...) grows no higher.
  const ExpOperator* op = opOf(item);
  bool chain = op && !isFunction(op) && (op->flags & EXP_OP_BINARY) && op->code != EXP_OR &&
               s.heights.size() >= 2;
  if (chain) {
    int right = s.heights.back();
    s.heights.pop_back();
    int left = s.heights.back();
    s.heights.pop_back();
    height = left > right + 1 ? left : right + 1;
  } else {
    for (int n = operandsOf(item); n > 0 && !s.heights.empty(); n--) {
      if (s.heights.back() > height) height = s.heights.back();
      s.heights.pop_back();
    }
    ++height;
  }
  s.heights.push_back(height);
  if (height > EXP_MAX_NESTING && !s.tooDeep) {
    s.tooDeep = true;
    tooDeep(s.ctx);
  }
}

// Pops to the output down to (not including) the first "(".
void popToParenthesis(Shunter& s, OpStack& stack) {
  while (stack.top() && codeOf(stack.top()) != EXP_LPAREN) output(s, stack.pop());
}

// Flushes the stack; a "(" on it means its ")" never came.
int flush(Shunter& s, OpStack& stack) {
  popToParenthesis(s, stack);
  if (Lexeme* open = stack.top())
    return expError(s.ctx, 0, "The ')' to match the '(' at position %d was not found", at(s.ctx, open));
  return !s.tooDeep;
}

RunEnd expPerformShunt(Shunter& s, char terminator, bool* empty);

// The comma-separated operands of a call or a subscript list, each shunted on
// its own, up to the terminator; *count receives the non-empty ones.
// RUN_TERMINATOR, RUN_END_OF_INPUT (no terminator came) or RUN_FAILED.
RunEnd shuntList(Shunter& s, char terminator, int limit, const char* tooMany, int* count) {
  if (++s.depth > EXP_MAX_NESTING) {
    tooDeep(s.ctx);
    return RUN_FAILED;
  }
  RunEnd end = RUN_COMMA;
  while (end == RUN_COMMA) {
    bool empty;
    end = expPerformShunt(s, terminator, &empty);
    if (end != RUN_FAILED && !empty && ++*count > limit) {
      expError(s.ctx, 0, tooMany, limit);
      return RUN_FAILED;
    }
  }
  s.depth--;
  return end;
}

// name(p1, p2, ...): the parameters go to the output before the function.
int shuntFunction(Shunter& s, Lexeme* fn) {
  ExpContext* ctx = s.ctx;
  const ExpOperator* op = fn->value.op;
  if (codeOf(ctx->inputHead) != EXP_LPAREN)
    return expError(ctx, 0, "Expected '(' to follow function %s at position %d", op->name, at(ctx, fn));
  expDeleteLex(take(ctx));
  int count = 0;
  if (codeOf(ctx->inputHead) == EXP_RPAREN) {
    expDeleteLex(take(ctx));
  } else {
    RunEnd end = shuntList(s, ')', EXP_MAX_PARAMETERS, "Maximum number of parameters to any function is %d", &count);
    if (end == RUN_FAILED) return 0;
    if (end == RUN_END_OF_INPUT)
      return expError(ctx, 0, "Missing ')' for function %s at position %d", op->name, at(ctx, fn));
  }
  if (op->parameterCount >= 0 && count != op->parameterCount)
    return expError(ctx, 0, "Function %s at position %d takes %d parameter%s", op->name, at(ctx, fn),
                    op->parameterCount, op->parameterCount == 1 ? "" : "s");
  fn->count = static_cast<uint16_t>(count);
  return 1;
}

// name[s1, s2, ...]: the subscripts go to the output before the variable.
int shuntSubscripts(Shunter& s, Lexeme* var) {
  ExpContext* ctx = s.ctx;
  expDeleteLex(take(ctx));  // the "["
  int count = 0;
  RunEnd end = shuntList(s, ']', EXP_MAX_SUBSCRIPTS, "Maximum number of array subscripts on any array is %d", &count);
  if (end == RUN_FAILED) return 0;
  if (end == RUN_END_OF_INPUT)
    return expError(ctx, 0, "Missing ']' for array '%s' at position %d", var->pointer, at(ctx, var));
  var->count = static_cast<uint16_t>(count);
  return 1;
}

// A closing ")" or "]": closes a "(" of this run, or ends the run when it is the
// terminator.
RunEnd closing(Shunter& s, OpStack& stack, Taken& item, char terminator, bool expectOperand) {
  ExpContext* ctx = s.ctx;
  const char c = item.item->value.op->name[0];
  if (expectOperand) {
    expError(ctx, 0, "An operand was expected before '%c' at position %d", c, at(ctx, item.item));
    return RUN_FAILED;
  }
  popToParenthesis(s, stack);
  if (Lexeme* open = stack.top()) {
    if (c != ')') {
      expError(ctx, 0, "The ')' to match the '(' at position %d was not found", at(ctx, open));
      return RUN_FAILED;
    }
    expDeleteLex(stack.pop());
    return RUN_CONTINUE;
  }
  if (c == terminator) return RUN_TERMINATOR;
  if (c == ')') expError(ctx, 0, "Unmatched parenthesis");
  else expError(ctx, 0, "Unexpected character '%s' found at position %d", item.item->value.op->name,
                at(ctx, item.item));
  return RUN_FAILED;
}

// An operator: binary where an operand came before it, else re-read as unary.
int shuntOperator(Shunter& s, OpStack& stack, Taken& item, bool expectOperand) {
  ExpContext* ctx = s.ctx;
  const ExpOperator* op = item.item->value.op;
  if (expectOperand && (op->flags & EXP_OP_BINARY)) {
    int n = expNameLength(op);
    op = expFindOperator(ctx->operators, op->name, n, op->name + n, true);
    if (!op)
      return expError(ctx, 0, "Unexpected operator '%s' found at position %d", item.item->value.op->name,
                      at(ctx, item.item));
    item.item->value.op = op;
  } else if (!expectOperand && !(op->flags & EXP_OP_BINARY)) {
    return expError(ctx, 0, "An operator was expected after operand at position %d", at(ctx, item.item));
  }
  while (stack.top() && opOf(stack.top())->stackPrecedence >= op->inPrecedence) output(s, stack.pop());
  stack.items.push_back(item.release());
  return 1;
}

// "(" where an operator is due: after a variable it looks like a call of an
// unknown function.
int misplacedParenthesis(ExpContext* ctx, const Lexeme* last, const Lexeme* paren) {
  if (last && last->type == LEX_VAR && last->count == 0)
    return expError(ctx, 0, "Unknown function name '%s' at position %d", last->pointer, at(ctx, last));
  return expError(ctx, 0, "An operator was expected after operand at position %d", at(ctx, paren));
}

// A comma between two numbers where no list is open: a thousands separator
// out of place ("1,23,456"), not a parameter separator.
bool misplacedSeparator(const Lexeme* before, const Lexeme* comma, const Lexeme* after) {
  auto isNumber = [](const Lexeme* l) { return l && (l->type == LEX_INT || l->type == LEX_DBL); };
  return prsThousandsSep == ',' && isNumber(before) && isNumber(after) &&
         after->position == comma->position + 1;
}

// One operand run: up to the end of input, a "," (inside a call or subscript) or
// the terminator.  *empty tells whether it held any token.
RunEnd expPerformShunt(Shunter& s, char terminator, bool* empty) {
  ExpContext* ctx = s.ctx;
  OpStack stack;
  bool expectOperand = true;
  Lexeme* lastOperand = nullptr;   // the operand just output, if the last item was one
  Lexeme* lastOperator = nullptr;  // the last operator or "(" pushed
  bool seen = false;               // any token before this one in the run
  while (Lexeme* next = take(ctx)) {
    Taken item(next);
    const ExpOperator* op = opOf(next);
    ExpOpCode code = op ? op->code : EXP_NONE;
    bool operand = !op || isFunction(op);
    *empty = !seen;
    seen = true;
    if (operand && !expectOperand) {
      expError(ctx, 0, "An operator was expected after operand at position %d", at(ctx, next));
      return RUN_FAILED;
    }
    if (operand) {
      if (op && !shuntFunction(s, next)) return RUN_FAILED;
      if (!op && next->type == LEX_VAR && codeOf(ctx->inputHead) == EXP_LSQUARE &&
          !shuntSubscripts(s, next))
        return RUN_FAILED;
      output(s, item.release());
      if (s.tooDeep) return RUN_FAILED;
      lastOperand = next;
      expectOperand = false;
      continue;
    }
    if (code == EXP_COMMA) {
      if (!terminator) {
        if (misplacedSeparator(lastOperand, next, ctx->inputHead)) {
          expError(ctx, 0, "Thousands separator('%c') seems misplaced", prsThousandsSep);
        } else {
          expError(ctx, 0, "Unexpected character '%s' found at position %d", op->name, at(ctx, next));
        }
        return RUN_FAILED;
      }
      // An empty item is as wrong first ("@a[,1]") as last ("@a[1,]").
      if (expectOperand) {
        expError(ctx, 0, "An operand was expected before ',' at position %d", at(ctx, next));
        return RUN_FAILED;
      }
      return flush(s, stack) ? RUN_COMMA : RUN_FAILED;
    }
    if (code == EXP_RPAREN || code == EXP_RSQUARE) {
      RunEnd end = closing(s, stack, item, terminator, expectOperand);
      if (end == RUN_TERMINATOR) return flush(s, stack) ? RUN_TERMINATOR : RUN_FAILED;
      if (end == RUN_FAILED) return RUN_FAILED;
      lastOperand = nullptr;
      continue;
    }
    if (code == EXP_LPAREN && !expectOperand) {
      misplacedParenthesis(ctx, lastOperand, next);
      return RUN_FAILED;
    }
    if (code == EXP_LSQUARE) {
      expError(ctx, 0, "Unexpected character '%s' found at position %d", op->name, at(ctx, next));
      return RUN_FAILED;
    }
    lastOperator = next;
    lastOperand = nullptr;
    if (code == EXP_LPAREN) {
      stack.items.push_back(item.release());
    } else {
      if (!shuntOperator(s, stack, item, expectOperand) || s.tooDeep) return RUN_FAILED;
      expectOperand = true;
    }
  }
  *empty = !seen;
  if (terminator) return RUN_END_OF_INPUT;  // the caller names what is missing
  if (expectOperand) {
    if (!lastOperator) expError(ctx, 0, "Missing operand");
    else expError(ctx, 0, "An operand was expected after '%s' at position %d", opOf(lastOperator)->name,
                  at(ctx, lastOperator));
    return RUN_FAILED;
  }
  return flush(s, stack) ? RUN_END_OF_INPUT : RUN_FAILED;
}

}  // namespace

int expShunt(ExpContext* ctx) {
  Shunter s{ctx, 0, {}};
  bool empty;
  return expPerformShunt(s, 0, &empty) == RUN_END_OF_INPUT;
}
