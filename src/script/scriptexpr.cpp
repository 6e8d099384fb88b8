// Parsing and evaluating the expressions of script statements.
#include "script/scriptexpr.h"

#include "common/memory.h"
#include "script/convert.h"
#include "script/executor.h"
#include "script/funcdef.h"
#include "script/operators.h"
#include "script/variables.h"
#include "startup/console.h"

ExpContext* cmdParseExpression(CslConsole* ctx, const char* text, int length, int base,
                               uint32_t flags, char** error) {
  cmdInstallFunctionFinder();
  // The frame captured here is the one current at parse time; cmdEvaluate replaces it with the
  // frame current when the expression runs.
  ExpUserContext user{ctx, cmdCurrentFrame(ctx), nullptr};
  ExpContext* e = expParseExpression(text, length, base, flags, StatementOperators,
                                     cslStatementVariableLookup, cmdExpressionFunctionCall, &user, error);
  // Copies are marked only after a parse that succeeds.
  if (e) cmdMarkCopies(e);
  return e;
}

int cmdEvaluate(CslConsole* ctx, ExpContext* e, Lexeme* result) {
  e->user.console = ctx;
  e->user.frame = cmdCurrentFrame(ctx);
  return expEvaluateExpression(e, result);
}

char* cmdEvaluateString(CslConsole* ctx, ExpContext* e, int decimals) {
  Lexeme value{};
  e->user.console = ctx;
  e->user.frame = cmdCurrentFrame(ctx);
  // The value is released whether or not the conversion ran; a failed evaluation gives null.
  char* text = expEvaluateExpression(e, &value) ? expGetLexAsString(e, &value, decimals) : nullptr;
  expReleaseLex(&value, 0);
  return text;
}

char* cmdEvaluateText(CslConsole* ctx, const char* text, int length, int decimals, char** error) {
  return cmdEvaluateTextAt(ctx, text, length, 0, decimals, error);
}

char* cmdEvaluateTextAt(CslConsole* ctx, const char* text, int length, int positionBase, int decimals,
                        char** error) {
  *error = nullptr;
  // base is the position at which error counting starts.
  ExpContext* e = cmdParseExpression(ctx, text, length, positionBase, CMD_EXP_IMMEDIATE, error);
  if (!e) return nullptr;
  char* value = cmdEvaluateString(ctx, e, decimals);
  // The message moves from the expression to the caller, and e->error is set to null so that
  // deleting the expression does not free it.
  if (!value) {
    *error = e->error;
    e->error = nullptr;
  }
  expDeleteExpression(&e);
  return value;
}
