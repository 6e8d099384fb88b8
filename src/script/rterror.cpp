// The run-time error report and the error function.
#include <cstdio>
#include <cstring>

#include "console/linestore.h"
#include "script/executor.h"
#include "script/funcdef.h"
#include "script/parser.h"
#include "script/variables.h"
#include "startup/console.h"

namespace {

// Leaves room for a full file name plus the fixed text of the location formats.
constexpr int kMessageRoom = CMD_FILENAME_SIZE + 60;

// Every format passed here takes the line number first and the file name second.
void location(CslConsole* ctx, const char* format, int line, const char* file) {
  char text[kMessageRoom];
  std::snprintf(text, sizeof text, format, line, file);
  cmdShowError(ctx, text);
}

// Where the failing statement was read: its file (a function's, an import's or
// the command file), then each import from the innermost out.
void showLocation(CslConsole* ctx) {
  CslScriptState& st = ctx->script;
  const ScriptCommand* s = st.current;
  const CmdImport* imports[CMD_MAX_NESTING];
  int n = 0;
  // Only the loops of the global frame are walked, from the innermost out, and at most
  // CMD_MAX_NESTING imports are collected.
  for (const CmdLoop* l = st.global.loops; l && n < CMD_MAX_NESTING; l = l->enclosing)
    if (l->statement->kind == CMD_IMPORTBEGIN) imports[n++] = l->statement->import;
  const char* file = ctx->run.mainContext ? ctx->run.mainContext->fileName : "";
  // A function's own file comes before the innermost import's file, and the command file is used
  // when neither applies.
  if (s && s->function) file = s->function->fileName;
  else if (n > 0) file = imports[0]->context.fileName;
  if (file[0]) location(ctx, "File Location: Line %d of file:'%s'", s ? s->lineNumber : 0, file);
  for (int i = 0; i < n; i++) {
    if (imports[i]->importedFrom[0])
      location(ctx, "imported from: Line %d of file:'%s'", imports[i]->importLine, imports[i]->importedFrom);
  }
}

}  // namespace

void cmdShowError(CslConsole* ctx, const char* message) {
  cslAddLine(ctx, nullptr, nullptr, message, -1, CSL_LT_ERROR, CSL_CURRENT_GROUP);
}

void cmdStatementError(CslConsole* ctx, const char* statementText, const char* message) {
  char text[CMD_JOINED_SIZE + 40];
  // While the debugger holds its prompt, only the "Error Message" line is shown.
  if (!ctx->script.debugActive) {
    std::snprintf(text, sizeof text, "Runtime error: %s", statementText ? statementText : "");
    cmdShowError(ctx, text);
    showLocation(ctx);
  }
  std::snprintf(text, sizeof text, "Error Message: %s", message ? message : "");
  cmdShowError(ctx, text);
}

void cmdRuntimeError(CslConsole* ctx, const char* statementText, const char* message) {
  cmdStatementError(ctx, statementText, message);
  // errorFlag is set only after the report; cmdCallErrorFunction clears it once the error function
  // has run.
  ctx->script.errorFlag = 1;
}

int cslSetErrorFunction(CslConsole* ctx, const char* name, int length) {
  CslScriptState& st = ctx->script;
  // An empty name clears the error function.
  if (length <= 0) {
    st.errorFunction[0] = '\0';
    return 1;
  }
  FunctionDef* def = cmdFindFunction(ctx, name, length);
  if (!def || !def->defined) {
    char text[120];
    // Only the first 60 characters of the name are put in the message.
    std::snprintf(text, sizeof text, "Error function %.*s is not defined.", length > 60 ? 60 : length, name);
    cmdShowError(ctx, text);
    st.errorFlag = 1;
    return 0;
  }
  std::memcpy(st.errorFunction, def->name, sizeof st.errorFunction);
  return 1;
}

int cmdCallErrorFunction(CslConsole* ctx) {
  CslScriptState& st = ctx->script;
  // The inErrorFunction guard keeps an error raised inside the error function from calling that
  // function again.
  if (!st.errorFunction[0] || st.inErrorFunction) return 0;
  FunctionDef* def = cmdFindFunction(ctx, st.errorFunction, static_cast<int>(std::strlen(st.errorFunction)));
  if (!def || !def->defined) return 0;
  st.inErrorFunction = 1;
  cmdCallFunctionDirect(ctx, def);
  st.inErrorFunction = 0;
  // Clearing errorFlag after the call treats the error as handled by the function.
  st.errorFlag = 0;
  return 1;
}
