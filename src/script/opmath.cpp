// Arithmetic, comparison and logical operators on integers, reals and strings,
// and the unary operators.
#include <cstring>

#include "common/memory.h"
#include "common/text.h"
#include "script/convert.h"
#include "script/operators.h"

namespace {

// Uses only "<". With a NaN operand both tests fail and the result is 0, so EQ on NaN yields 1 and
// NE yields 0.
template <class T>
int order(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// For a comparison operator: true, with *truth its 1/0 result for the given order.
bool compares(ExpOpCode code, int cmp, int64_t* truth) {
  // Non-comparison codes return false so that the caller can try logical next and then its
  // arithmetic switch.
  switch (code) {
    case EXP_EQ: *truth = cmp == 0; return true;
    case EXP_NE: *truth = cmp != 0; return true;
    case EXP_GE: *truth = cmp >= 0; return true;
    case EXP_LE: *truth = cmp <= 0; return true;
    case EXP_GT: *truth = cmp > 0; return true;
    case EXP_LT: *truth = cmp < 0; return true;
    default: return false;
  }
}

// For "|"/OR and "&"/AND: true, with *truth the logical result.
bool logical(ExpOpCode code, bool a, bool b, int64_t* truth) {
  // The caller has already reduced each operand to a truth value: nonzero for numbers, non-empty
  // for strings.
  if (code == EXP_OR) *truth = a || b;
  else if (code == EXP_AND) *truth = a && b;
  else return false;
  return true;
}

// A zero divisor fails the evaluation, except in the trial evaluation after
// parsing, where the quotient stands in as 1 (a real for "/", an integer for "%").
int divideByZero(ExpContext* ctx, Lexeme* result, bool real) {
  if (!ctx->check) return expError(ctx, 0, "Runtime error:Divide by zero");
  if (real) lexSetDbl(result, 1.0);
  else lexSetInt(result, 1);
  return 1;
}

// "/" always gives a real, so 7 / 2 is 3.5, while "%" keeps C++ truncation, so -7 % 2 is -1. OR
// and AND give 1 or 0, and BITOR and BITAND combine bits.
int integers(ExpContext* ctx, const ExpOperator* op, int64_t a, int64_t b, Lexeme* result) {
  // Sums and products wrap round in 64 bits, as unsigned arithmetic does.
  uint64_t ua = static_cast<uint64_t>(a), ub = static_cast<uint64_t>(b);
  int64_t v;
  switch (op->code) {
    case EXP_EQ: v = a == b; break;
    case EXP_NE: v = a != b; break;
    case EXP_GE: v = a >= b; break;
    case EXP_LE: v = a <= b; break;
    case EXP_GT: v = a > b; break;
    case EXP_LT: v = a < b; break;
    case EXP_OR: v = a != 0 || b != 0; break;
    case EXP_AND: v = a != 0 && b != 0; break;
    case EXP_SUB: v = static_cast<int64_t>(ua - ub); break;
    case EXP_ADD: v = static_cast<int64_t>(ua + ub); break;
    case EXP_MUL: v = static_cast<int64_t>(ua * ub); break;
    case EXP_BITOR: v = a | b; break;
    case EXP_BITAND: v = a & b; break;
    case EXP_MOD:
      if (b == 0) return divideByZero(ctx, result, false);
      v = (b == -1) ? 0 : a % b;  // INT64_MIN % -1 would trap
      break;
    case EXP_DIV:
      if (b == 0) return divideByZero(ctx, result, true);
      lexSetDbl(result, static_cast<double>(a) / static_cast<double>(b));
      return 1;
    default:
      return expError(ctx, 0, "Operator '%s' is not supported for integers", op->name);
  }
  lexSetInt(result, v);
  return 1;
}

// Comparisons and OR/AND give integer 1 or 0, not reals, so 2.5 > 1.0 yields integer 1. "%", BITOR
// and BITAND reach the error.
int reals(ExpContext* ctx, const ExpOperator* op, double a, double b, Lexeme* result) {
  int64_t truth;
  if (compares(op->code, order(a, b), &truth) ||
      logical(op->code, a != 0.0, b != 0.0, &truth)) {
    lexSetInt(result, truth);
    return 1;
  }
  switch (op->code) {
    case EXP_SUB: lexSetDbl(result, a - b); return 1;
    case EXP_ADD: lexSetDbl(result, a + b); return 1;
    case EXP_MUL: lexSetDbl(result, a * b); return 1;
    case EXP_DIV:
      // Also true for -0.0.
      if (b == 0.0) return divideByZero(ctx, result, true);
      lexSetDbl(result, a / b);
      return 1;
    default:
      return expError(ctx, 0, "Operator '%s' is not supported for real numbers", op->name);
  }
}

// "+" on strings: a new owned string, or an empty view when both are empty.
int concatenate(ExpContext* ctx, const Lexeme* a, const Lexeme* b, Lexeme* result) {
  int64_t la = a->value.length, lb = b->value.length;
  // The empty result takes a null pointer with length 0 and allocates nothing.
  if (la + lb == 0) {
    lexSetString(result, nullptr, 0);
    return 1;
  }
  char* text = static_cast<char*>(CSGetMem(static_cast<size_t>(la + lb + 1), "PSTR"));
  if (!text) return expError(ctx, 0, "Can not allocate %d bytes", static_cast<int>(la + lb + 1));
  if (la) std::memcpy(text, a->pointer, static_cast<size_t>(la));
  if (lb) std::memcpy(text + la, b->pointer, static_cast<size_t>(lb));
  // The stored length excludes this terminator. LEX_PSTR marks the block as owned by result.
  text[la + lb] = '\0';
  lexSetString(result, text, la + lb, LEX_PSTR);
  return 1;
}

int strings(ExpContext* ctx, const ExpOperator* op, const Lexeme* a, const Lexeme* b,
            Lexeme* result) {
  // An empty operand is read as "", so the compare never touches its pointer. EXP_CASE_SENSITIVE
  // in ctx picks exact or case-folded ordering.
  int la = lexLength(a), lb = lexLength(b);
  const char* pa = la ? a->pointer : "";
  const char* pb = lb ? b->pointer : "";
  int cmp = (ctx->flags & EXP_CASE_SENSITIVE) ? memcompare(pa, la, pb, lb)
                                              : memicompare(pa, la, pb, lb);
  int64_t truth;
  // For OR and AND a string is true when non-empty, so "abc" & "" gives 0.
  if (compares(op->code, cmp, &truth) || logical(op->code, la != 0, lb != 0, &truth)) {
    lexSetInt(result, truth);
    return 1;
  }
  if (op->code == EXP_ADD) return concatenate(ctx, a, b, result);
  return expError(ctx, 0, "Operator '%s' is not supported for strings", op->name);
}

}  // namespace

int expFncMathBinary(ExpContext* ctx, const ExpOperator* op, Lexeme* left, Lexeme* right,
                     Lexeme* result) {
  // For every operator, comparisons included, an unset operand makes the result unset before any
  // coercion.
  if (!lexIsSet(left) || !lexIsSet(right)) {
    lexSetNotSet(result);
    return 1;
  }
  Lexeme scratchLeft, scratchRight;
  // Coercion runs only when the base types differ. Because it gets the addresses of left and
  // right, they may afterwards point at the scratch lexemes.
  if (lexBase(left->type) != lexBase(right->type))
    expCoerceParms(ctx, &scratchLeft, &scratchRight, &left, &right);
  // Only the left type is switched on, so after coercion both operands are expected to share it.
  // Lists are turned into integers on both sides.
  switch (lexBase(left->type)) {
    case LEX_INT: return integers(ctx, op, left->value.i, right->value.i, result);
    case LEX_DBL: return reals(ctx, op, left->value.d, right->value.d, result);
    case LEX_STR: return strings(ctx, op, left, right, result);
    case LEX_LIST:
      return integers(ctx, op, expGetLexAsInt(left), expGetLexAsInt(right), result);
    default: return expError(ctx, 0, "Unknown lexeme type 0x%X", left->type);
  }
}

// Reals stay real for "+" and "-", but "!" gives integer 1 or 0. A string stands for its length,
// so -"abc" is -3.
int expFncMathUnary(ExpContext* ctx, const ExpOperator* op, Lexeme* operand, Lexeme*,
                    Lexeme* result) {
  int64_t v;
  switch (lexBase(operand->type)) {
    case LEX_NOTSET:
      lexSetNotSet(result);
      return 1;
    case LEX_INT:
      v = operand->value.i;
      break;
    case LEX_DBL:
      if (op->code == EXP_NOT) lexSetInt(result, operand->value.d == 0.0);
      else lexSetDbl(result, op->code == EXP_NEG ? -operand->value.d : operand->value.d);
      return 1;
    case LEX_STR:
      v = operand->value.length;  // so "!" of an empty string is 1
      break;
    case LEX_LIST:
      v = expGetLexAsInt(operand);
      // Before negation a list value keeps only its low 32 bits, read as signed. For example,
      // 4294967295 becomes -1, and negating that gives 1.
      if (op->code == EXP_NEG) v = static_cast<int32_t>(static_cast<uint32_t>(v));
      break;
    default:
      return expError(ctx, 0, "Unknown lexeme type 0x%X", operand->type);
  }
  switch (op->code) {
    case EXP_NOT: lexSetInt(result, v == 0); break;
    // Negation runs through unsigned arithmetic, so INT64_MIN wraps to itself rather than
    // overflowing.
    case EXP_NEG: lexSetInt(result, static_cast<int64_t>(0 - static_cast<uint64_t>(v))); break;
    // This branch is taken by EXP_PLUS, which passes the integer through unchanged.
    default: lexSetInt(result, v); break;
  }
  return 1;
}
