// The console hooks of the built-in functions and their fallbacks.
#include "script/fn_host.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "common/memory.h"
#include "console/linestore.h"
#include "script/operators.h"

namespace {

// The single hook table shared by every function in this file; it stays null until
// fnSetConsoleHooks stores a pointer to one, and each hook is still checked for null before use.
const FnConsoleHooks* gHooks = nullptr;

}  // namespace

void fnSetConsoleHooks(const FnConsoleHooks* hooks) { gHooks = hooks; }

const FnConsoleHooks* fnConsoleHooks() { return gHooks; }

void fnShowConsoleLine(void* console, uint32_t type, const char* text, int length) {
  // The hook is used only when the table provides it and there is a console; otherwise the line
  // goes to standard error and the line type is not used.
  if (gHooks && gHooks->line && console) {
    gHooks->line(console, text, length, type);
    return;
  }
  std::fprintf(stderr, "%.*s\n", length, text);
}

void fnShowLine(ExpContext* ctx, uint32_t type, const char* format, ...) {
  char text[1024];
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (n < 0) return;
  // vsnprintf returns the full length it would have written, so a longer message is cut to what
  // the buffer holds: a 1500-character message gives n 1500, shown as 1023 bytes.
  if (n >= static_cast<int>(sizeof text)) n = sizeof text - 1;
  fnShowConsoleLine(ctx ? ctx->user.console : nullptr, type, text, n);
}

void fnRefresh(void* console) {
  if (gHooks && gHooks->refresh && console) gHooks->refresh(console);
  std::fflush(stdout);
}

int fnEndEvaluation(ExpContext* e, int rc, char** error) {
  // On failure the message moves to *error and is cleared in the context; on success *error is
  // left as it was.
  if (!rc) {
    *error = e->error;
    e->error = nullptr;
  }
  expDeleteExpression(&e);
  return rc;
}

void fnRuntimeError(void* console, const char* statement, const char* message) {
  if (gHooks && gHooks->runtimeError && console) {
    gHooks->runtimeError(console, statement, message);
    return;
  }
  fnShowConsoleLine(console, CSL_LT_ERROR, message, static_cast<int>(std::strlen(message)));
}

namespace {

// Without a console: a parse with the script operators and no variables.
int evaluateAlone(const char* text, int length, int base, uint32_t flags, Lexeme* value, char** error) {
  ExpContext* e = expParseExpression(text, length, base, flags, StatementOperators, nullptr, nullptr, nullptr, error);
  return e ? fnEndEvaluation(e, expEvaluateExpression(e, value), error) : 0;
}

}  // namespace

int fnEvaluateStatement(void* console, const char* statement, const char* text, int length,
                        uint32_t flags, Lexeme* value) {
  size_t offset = static_cast<size_t>(text - statement);
  // Positions in messages count from where text starts inside statement; text at offset 6 of
  // "PRINT 1+" gives base 6, and an offset beyond the statement's length falls back to 0.
  int base = offset <= std::strlen(statement) ? static_cast<int>(offset) : 0;
  char* error = nullptr;
  // The console's evaluate hook sees the script's variables; without it evaluateAlone parses with
  // the script operators only.
  int rc = gHooks && gHooks->evaluate && console
               ? gHooks->evaluate(console, text, length, base, flags, value, &error)
               : evaluateAlone(text, length, base, flags, value, &error);
  // A failure that left no message is still reported, with a generic text.
  if (!rc) fnRuntimeError(console, statement, error ? error : "The expression could not be evaluated");
  CSFreeMem(error);
  return rc;
}
