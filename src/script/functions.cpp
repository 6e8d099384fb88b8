// Built-in functions.  Their entries (names, parameter counts, by-reference
// masks) are in the operator tables, so that calls parse and are counted now;
// a function whose implementation this build lacks answers with a clear error.
#include "script/operators.h"

int expFncUnavailable(ExpContext* ctx, const ExpOperator* op, Lexeme*, Lexeme*, Lexeme* result) {
  if (ctx->check) {  // the trial evaluation after parsing: a neutral placeholder
    lexSetInt(result, 1);
    return 1;
  }
  return expError(ctx, 0, "Function %s() is not available in this version", op->name);
}
