// Script files: FOPEN, FGETS and FCLOSE over the table of open files.  Failures
// are shown as lines and answered with the documented result codes.
#include "common/memory.h"
#include "console/linestore.h"
#include "script/convert.h"
#include "script/files.h"
#include "script/fn_handlers.h"
#include "script/fn_host.h"
#include "script/fn_util.h"

namespace {

// FGETS results besides a line's length.
constexpr int kEndOfFile = -1;
constexpr int kFailed = -2;

int assignLine(ExpContext* ctx, const Lexeme* variable, const CslFile* file, int64_t length) {
  const FnConsoleHooks* hooks = fnConsoleHooks();
  Lexeme value{};
  lexSetString(&value, file->line, length);
  if (!hooks || !hooks->setVariable ||
      !hooks->setVariable(ctx->user.console, variable->pointer, lexLength(variable), &value)) {
    fnShowLine(ctx, CSL_LT_ERROR, "fgets() can not assign variable");
    return 0;
  }
  return 1;
}

}  // namespace

// FOPEN(name, mode): the file's identifier, or -1.
int expFncFOpen(ExpContext* ctx, const ExpOperator* op, Lexeme* parameters, Lexeme*, Lexeme* result) {
  if (ctx->check) return fnSetInt(result, CSL_FIRST_FILE_ID);
  if (!fnNeedsConsole(ctx, op)) return 0;
  char* name = fnAsText(ctx, &parameters[0], 2);
  char* mode = name ? fnAsText(ctx, &parameters[1], 2) : nullptr;
  int rc = mode != nullptr;
  if (rc) fnSetInt(result, cslOpenFile(name, mode));
  CSFreeMemInd(name);
  CSFreeMemInd(mode);
  return rc;
}

// FGETS(file, variable): the next line into the variable; its length, -1 at the
// end of the file, -2 on any failure.
int expFncFGets(ExpContext* ctx, const ExpOperator*, Lexeme* parameters, Lexeme*, Lexeme* result) {
  if (ctx->check) return fnSetInt(result, 0);
  int64_t id = expGetLexAsInt(&parameters[0]);
  CslFile* file = cslFindFile(id);
  if (!file) {
    fnShowLine(ctx, CSL_LT_ERROR, "File Identifier %lld is not an open file", static_cast<long long>(id));
    return fnSetInt(result, kFailed);
  }
  int64_t length = 0;
  switch (cslReadLine(file, &length)) {
    case 1:
      return fnSetInt(result, assignLine(ctx, &parameters[1], file, length) ? length : kFailed);
    case 0:
      return fnSetInt(result, kEndOfFile);
    case -2:
      fnShowLine(ctx, CSL_LT_ERROR, "Line longer than %d bytes in file '%s'", CSL_TEXT_LIMIT, file->name);
      return fnSetInt(result, kFailed);
    default:
      fnShowLine(ctx, CSL_LT_ERROR, "Could not read file '%s'", file->name);
      return fnSetInt(result, kFailed);
  }
}

// FCLOSE(file): 1 when closed, 0 when no such file is open.
int expFncFClose(ExpContext* ctx, const ExpOperator*, Lexeme* parameters, Lexeme*, Lexeme* result) {
  if (ctx->check) return fnSetInt(result, 1);
  int64_t id = expGetLexAsInt(&parameters[0]);
  if (cslCloseFile(id)) return fnSetInt(result, 1);
  fnShowLine(ctx, CSL_LT_ERROR, "fclose() issued against unopen fileid %lld", static_cast<long long>(id));
  return fnSetInt(result, 0);
}
