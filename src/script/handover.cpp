// The hand-over of commands to the dispatcher: COMMAND statements, and the
// commands of foreach loops, whose replies the loop then walks.
#include "console/lineout.h"
#include "console/linestore.h"
#include "console/locks.h"
#include "script/executor.h"
#include "script/reader.h"
#include "startup/console.h"
#include "startup/dispatch.h"
#include "startup/startup.h"
#include "startup/summary.h"

namespace {

// The nearest read context that stops at the first failure, or null.
ReadContext* stoppingContext(CslConsole* ctx) {
  for (ReadContext* rc = ctx->script.context; rc; rc = rc->parent)
    if (rc->stopOnError) return rc;
  return nullptr;
}

// A failed command ends the command file (or, for an import read with "sof",
// that import).
void stopOnFailure(CslConsole* ctx) {
  ReadContext* rc = stoppingContext(ctx);
  if (!rc) return;
  cslAddLine(ctx, nullptr, nullptr, "Command file processing terminated due to error", -1,
             CSL_LT_ERROR, CSL_CURRENT_GROUP);
  if (rc == ctx->run.mainContext) ctx->run.exitRequested = 1;
  else ctx->script.leave = 1;
}

// Whether the command just issued failed by the outcome rule (the run's
// failures grew).  A run that stops on failures needs the command's outcome:
// its replies are waited for, and a command still without an answer after
// that has failed; the run then stops.
bool settleCommand(CslConsole* ctx, uint32_t failuresBefore) {
  bool stopping = stoppingContext(ctx) != nullptr;
  if (stopping) cslWaitForReplies(ctx);
  bool failed = ctx->run.failures.load() != failuresBefore || (stopping && cslUnanswered(ctx) != 0);
  if (failed) stopOnFailure(ctx);
  return failed;
}

}  // namespace

void cmdMakePendingConnect(CslConsole* ctx) {
  if (!(ctx->run.startupFlags & CSL_SU_CONNECT_PENDING)) return;
  ctx->run.startupFlags &= ~CSL_SU_CONNECT_PENDING;
  cslIssueLocalCommand(ctx, nullptr, InitialConnectCommand, CSL_KIND_INTERNAL);
}

void cmdIssueStatement(CslConsole* ctx, ScriptCommand* s) {
  CslScriptState& st = ctx->script;
  ScriptCommand* previous = st.issuing;
  st.issuing = s;
  uint32_t failures = ctx->run.failures.load();
  if (st.commandHook) st.commandHook(ctx, s->text);
  else cslIssueCommand(ctx, s->text);
  bool failed = settleCommand(ctx, failures);
  st.issuing = previous;
  st.lastCmdOk = failed ? 0 : 1;
  cslFlushFileMode(ctx, CSL_SCN_OUTPUT, 0);
}

// The reply set is complete when the request has been completed by the reply
// processing; replies that come after the first one are waited for here, for at
// most the response wait time.  The echo line is protected from purging until
// the loop has read its replies.
CslLine* cmdIssueForeachCommand(CslConsole* ctx, const char* text) {
  if (ctx->script.commandHook) {
    ctx->script.commandHook(ctx, text);
    return nullptr;
  }
  CslLine* echo = nullptr;
  uint32_t failures = ctx->run.failures.load();
  if (!cslIssueListingCommand(ctx, text, &echo) || !echo) {
    settleCommand(ctx, failures);
    return nullptr;
  }
  {
    // The loop reads the replies under this line: it stays until they are read.
    CslScreenGuard guard(ctx);
    echo->flags |= CSL_LF_PROTECTED;
  }
  cslWaitForReplies(ctx);
  settleCommand(ctx, failures);
  return echo;
}
