// The dispatcher's calls into the script reader.
//
// The script reader is being replaced by the full reader and executor; until
// that lands (script/scriptstate.h), the line reader of start-up serves, which
// has neither functions, variables nor substitution.
#include "startup/scriptlink.h"

#include <cstdio>
#include <new>

#include "common/memory.h"
#include "script/reader.h"
#include "startup/console.h"
#include "startup/localcmd.h"

#if __has_include("script/scriptstate.h")

void cslRunCommandText(CslConsole* ctx, const char* text) { cmdParseCommandSetN(ctx, 1, 0, text); }

int cslSubstituteCommand(CslConsole* ctx, const char* text) {
  int ok = 1;
  return cmdCheckCommandSubstitution(ctx, text, &ok);
}

int cslInFunction(CslConsole* ctx) { return cmdInFunction(ctx); }

int cslImportFile(CslConsole* ctx, void*, FILE* file, const char* path, const char* parms,
                  unsigned flags) {
  return cmdImportFile(ctx, file, path, parms, (flags & CSL_IMPORT_QUIET) != 0,
                       (flags & CSL_IMPORT_SOF) != 0, (flags & CSL_IMPORT_HISTORY) != 0);
}

#else

void cslRunCommandText(CslConsole* ctx, const char* text) { cmdParseCommandSet(ctx, 1, 0, text); }

int cslSubstituteCommand(CslConsole*, const char*) { return 0; }

int cslInFunction(CslConsole*) { return 0; }

// Parses the file into a pending list of its own and runs it at once.
int cslImportFile(CslConsole* ctx, void*, FILE* file, const char* path, const char*,
                  unsigned flags) {
  void* block = CSGetMem(sizeof(ReadContext), "IMPORT");
  if (!block) {
    std::fclose(file);
    cslSetStatus(ctx, CSL_ST_INTERNAL);
    return 0;
  }
  auto* rc = new (block) ReadContext{};
  cmdInitialiseContext(ctx, rc, ctx->script.context);
  rc->read = cmdReadFile;
  rc->file = file;
  std::snprintf(rc->fileName, sizeof rc->fileName, "%s", path);
  rc->lineAtATime = 0;
  if (flags & CSL_IMPORT_QUIET) rc->echo.input = 0;
  if (flags & CSL_IMPORT_SOF) rc->stopOnError = 1;
  if (flags & CSL_IMPORT_HISTORY) rc->saveHistory = 1;
  ReadContext* saved = ctx->script.context;
  CSListAnchor pending = ctx->script.pending;
  ctx->script.pending = CSListAnchor{};
  ctx->script.context = rc;
  int ok = cmdParseFile(ctx);
  if (ok) cmdExecuteCommand(ctx);
  cmdDiscardParsed(ctx);
  ctx->script.pending = pending;
  ctx->script.context = saved;
  cmdCloseContext(rc);
  CSFreeMem(rc);
  return ok;
}

#endif

int cslSetExpansionParms(CslConsole*, const char*, int) { return 1; }

void cslShowFunctions(CslConsole* ctx, const char*, int) { cslLocalInfo(ctx, "No functions defined"); }
