// Creating and releasing the console record.
#include <cstdio>
#include <cstring>
#include <new>

#include "common/memory.h"
#include "console/history.h"
#include "console/screenstate.h"
#include "startup/console.h"
#include "startup/options.h"
#include "startup/password.h"
#include "startup/startup.h"

namespace {

// Both entry buffers are filled with this byte as they are allocated; the output line is left
// unfilled.
constexpr unsigned char kBufferFill = 0x55;

// Line mode is the only output this build has: file mode, and interactive
// mode until the full-screen console exists.
void setLineMode(CslConsole* ctx) {
  ctx->display.width = 80;
  ctx->display.flags |= CSL_DF_LINEMODE;
  ctx->out.stream = stdout;
}

// Allocation stops at the first failure and sets the internal status; buffers already allocated
// are released by the cslTerm call in cslInit.
bool allocateBuffers(CslConsole* ctx) {
  struct {
    char** field;
    int size;
    const char* tag;
    bool fill;
  } buffers[] = {{&ctx->run.entryBuffer, CSL_ENTRY_SIZE, "ENTRY", true},
                 {&ctx->run.secondBuffer, CSL_ENTRY_SIZE, "CCMD", true},
                 {&ctx->run.outputLine, CSL_OUTLINE_SIZE, "OUTLINE", false}};
  for (auto& b : buffers) {
    *b.field = static_cast<char*>(CSGetMem(b.size, b.tag));
    if (!*b.field) {
      std::fprintf(stderr, "Can not allocate %d bytes\n", b.size);
      cslSetStatus(ctx, CSL_ST_INTERNAL);
      return false;
    }
    if (b.fill) std::memset(*b.field, kBufferFill, b.size);
  }
  return true;
}

// These defaults come before the locks and the configuration load, so loaded settings override
// them.
void setDefaults(CslConsole* ctx, int fileMode) {
  ctx->run.startTime = time(nullptr);
  ctx->run.mainThread = pthread_self();
  ctx->run.startupFlags = CSL_SU_STARTING;
  ctx->run.summary = CSL_SUM_DEFAULT;
  ctx->run.implicitConnect = 1;
  std::snprintf(ctx->run.pyloQueue, sizeof ctx->run.pyloQueue, "KESTA.PYLO.COMMAND.QUEUE");
  cslSetDefaultSettings(&ctx->set);
  ctx->display.height = 25;
  // In file mode the separator is set here, before cslInit calls cslApplySeparators on the
  // settings.
  if (fileMode) ctx->set.separator = SEP_MSG;
  setLineMode(ctx);
}

}  // namespace

// Returns 0 with *out set, or 1 with *out null after releasing the partial record through cslTerm.
// Each step needs the one before it: defaults, then locks, configuration, separators, buffers,
// local state, MQ fields and separator line.
int cslInit(CslConsole** out, int fileMode) {
  *out = nullptr;
  void* block = CSGetMem(sizeof(CslConsole), "CSL");
  if (!block) {
    std::fprintf(stderr, "Can not allocate %d bytes\n", static_cast<int>(sizeof(CslConsole)));
    return 1;
  }
  // Placement new value-initialises every field, so every counter, pointer and flag starts at
  // zero.
  auto* ctx = new (block) CslConsole{};
  setDefaults(ctx, fileMode);
  // The locks come first: loading the configuration may already add lines.
  if (const char* message = cslCreateLocks(ctx)) {
    std::fputs(message, stderr);
    cslTerm(ctx);
    return 1;
  }
  char error[CSL_ERRTEXT_SIZE];
  if (!cslLoadConfig(ctx, ctx->config.path, sizeof ctx->config.path, error, sizeof error)) {
    std::fprintf(stderr, "Configuration load failed: %s\n", error);
    cslTerm(ctx);
    return 1;
  }
  cslApplySeparators(&ctx->set);
  if (!allocateBuffers(ctx)) {
    cslTerm(ctx);
    return 1;
  }
  cslInitialiseLocal(ctx);
  cslInitialiseMQFields(ctx);
  cslCreateSeparator(ctx);
  if (cslDebugOpt) {
    cslAddLine(ctx, nullptr, nullptr, ctx->config.path, -1, CSL_LT_INFO, CSL_CURRENT_GROUP);
  }
  *out = ctx;
  return 0;
}

// cslInit also calls this on a record whose later set-up steps never ran.
void cslTerm(CslConsole* ctx) {
  if (!ctx) return;
  cslDeleteAllConnectionDef(ctx);
  cslFreeConnectionParms(&ctx->conns.templ.parms);
  cslFreeConnectionParms(&ctx->conns.ccdtTemplate.parms);
  cslFreePasswordCache();
  for (int s = 0; s < CSL_SECTIONS; s++) cslEmptySection(ctx, s);
  cslFreeCommandHistory(ctx);
  cslFreeSynonyms(ctx);
  cslFreeConfigState(ctx);
  cslFreeSeparator(ctx);
  cmdFreeScriptState(ctx);  // statements, functions and variables (the synonym parameters too)
  if (ctx->out.copyFile) std::fclose(ctx->out.copyFile);
  CSFreeMemInd(ctx->run.entryBuffer);
  CSFreeMemInd(ctx->run.secondBuffer);
  CSFreeMemInd(ctx->run.outputLine);
  cslDestroyLocks(ctx);
  // The destructor is called explicitly because the record was built with placement new in memory
  // from CSGetMem.
  ctx->~CslConsole();
  CSFreeMem(ctx);
}

// Null counts as empty; leading spaces are skipped and trailing spaces and slashes trimmed, so "
// /tmp/dir/ " becomes "/tmp/dir". The result is cut to fit filepath with its terminator.
void cslSetDefaultPath(CslConsole* ctx, const char* path) {
  if (!path) path = "";
  while (*path == ' ') path++;
  size_t n = std::strlen(path);
  // A lone "/" still names the root.
  while (n > 1 && (path[n - 1] == ' ' || path[n - 1] == '/')) n--;
  if (n == 1 && path[0] == ' ') n = 0;
  if (n >= sizeof ctx->set.filepath) n = sizeof ctx->set.filepath - 1;
  std::memcpy(ctx->set.filepath, path, n);
  ctx->set.filepath[n] = '\0';
}
