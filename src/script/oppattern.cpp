// Pattern and membership operators: LK, NL, "==", CT, EX, CTG, EXG.
#include "script/match.h"
#include "script/operators.h"

namespace {

// With the EXP_CASE_SENSITIVE flag clear, every comparison in this file ignores the case of
// letters.
bool caseSensitive(const ExpContext* ctx) { return ctx->flags & EXP_CASE_SENSITIVE; }

// The first text is the subject and the second is the pattern. Match and Matchi differ only in
// case handling.
bool matches(const ExpContext* ctx, const char* text, int length, const char* pattern,
             int patternLength) {
  return caseSensitive(ctx) ? Match(text, length, pattern, patternLength)
                            : Matchi(text, length, pattern, patternLength);
}

// Lengths are checked first, so texts of different lengths are never equal. Case folding touches
// only ASCII a-z, which is subtracted by 32 to give A-Z. For example, "abc" and "ABC" are equal
// without the flag, while "é" is compared byte for byte.
bool equal(const ExpContext* ctx, const char* a, int la, const char* b, int lb) {
  if (la != lb) return false;
  for (int i = 0; i < la; i++) {
    char x = a[i], y = b[i];
    if (!caseSensitive(ctx)) {
      if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
      if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    }
    if (x != y) return false;
  }
  return true;
}

// Operands of the wrong type are only reported outside the trial evaluation:
// there every script variable reads as INT 1, so the types are not known yet.
int wrongType(ExpContext* ctx, const char* format, const ExpOperator* op, Lexeme* result) {
  // In trial evaluation the result becomes INT 1 and the return value 1 lets evaluation go on
  // without an error.
  if (!ctx->check) return expError(ctx, 0, format, op->name);
  lexSetInt(result, 1);
  return 1;
}

// Whether any item of the list equals (CT, EX) or matches (the others) text.
bool listHolds(const ExpContext* ctx, ExpOpCode code, const Lexeme* list, const char* text,
               int length) {
  // A list with no pointer is empty: CT and "==" then give 0 and EX gives 1.
  if (!list->pointer) return false;
  const char* cursor = list->pointer;
  const char* item;
  int itemLength;
  bool byEquality = code == EXP_CT || code == EXP_EX;
  // Each list item is the subject and the right operand is the pattern, so "==" asks whether any
  // item matches that pattern.
  while (lexListNext(&cursor, &item, &itemLength)) {
    if (byEquality ? equal(ctx, item, itemLength, text, length)
                   : matches(ctx, item, itemLength, text, length))
      return true;
  }
  return false;
}

}  // namespace

int expFncStringBinary(ExpContext* ctx, const ExpOperator* op, Lexeme* left, Lexeme* right,
                       Lexeme* result) {
  if (!lexIsString(left) || !lexIsString(right))
    return wrongType(ctx, "Operator '%s' is only applicable to strings", op, result);
  // An empty operand gets "" in place of its pointer, and its length still comes from lexLength.
  const char* a = left->value.length ? left->pointer : "";
  const char* b = right->value.length ? right->pointer : "";
  int la = lexLength(left), lb = lexLength(right);
  // "==" and LK both match the left text against the right one used as a pattern. CT and EX
  // compare the two exactly.
  switch (op->code) {
    case EXP_MATCH:
    case EXP_LK: lexSetInt(result, matches(ctx, a, la, b, lb)); return 1;
    case EXP_NL: lexSetInt(result, !matches(ctx, a, la, b, lb)); return 1;
    case EXP_CT: lexSetInt(result, equal(ctx, a, la, b, lb)); return 1;
    case EXP_EX: lexSetInt(result, !equal(ctx, a, la, b, lb)); return 1;
    // CTG and EXG with two string operands land here.
    default: return expError(ctx, 0, "Operator '%s' is not supported for strings", op->name);
  }
}

int expFncListBinary(ExpContext* ctx, const ExpOperator* op, Lexeme* left, Lexeme* right,
                     Lexeme* result) {
  // The right operand must be a string whatever the left one is.
  if (!lexIsString(right))
    return wrongType(ctx, "Second operand to operator '%s' should be a string", op, result);
  // With a string on the left, the string rules apply, so CTG and EXG then report an error.
  if (lexIsString(left)) return expFncStringBinary(ctx, op, left, right, result);
  if (left->type != LEX_LIST)
    return wrongType(ctx, "First operand to operator '%s' should be a list or string", op, result);
  const char* text = right->value.length ? right->pointer : "";
  bool found = listHolds(ctx, op->code, left, text, lexLength(right));
  switch (op->code) {
    case EXP_CT:
    case EXP_CTG:
    case EXP_MATCH: lexSetInt(result, found); return 1;
    case EXP_EX:
    case EXP_EXG: lexSetInt(result, !found); return 1;
    // LK and NL are rejected when their left operand is a list.
    default: return expError(ctx, 0, "Operator '%s' is not supported for lists", op->name);
  }
}
