// Completion of a request: what its reply set says about the command.
#include "engine/complete.h"

#include "console/screenstate.h"
#include "engine/filters.h"
#include "engine/format.h"
#include "engine/replylines.h"
#include "startup/console.h"

namespace {

// A DISPLAY that found nothing counts as a success unless "=count emptydsp(fail)".
bool notFoundIsSuccess(const CslConsole* ctx, const MqtRequest* r) {
  return (r->flags & MQT_RF_DISPLAY) && (r->flags & MQT_RF_NOT_FOUND) && !ctx->local.emptyDisplayFails;
}

bool succeeded(const CslConsole* ctx, const MqtRequest* r) {
  return !(r->flags & MQT_RF_FAILED) || notFoundIsSuccess(ctx, r);
}

void count(CslConsole* ctx, const MqtRequest* r, bool ok) {
  if (!ctx->local.countCmds) return;
  if ((r->flags & MQT_RF_DISPLAY) && !ctx->local.countDisplay) return;
  if (ok) {
    ctx->run.okCount++;
  } else {
    ctx->run.failCount++;
  }
}

}  // namespace

void mqtRequestComplete(CslConsole* ctx, ConnectionDef*, MqtRequest* r) {
  CslScreenGuard guard(ctx);
  if (r->flags & MQT_RF_COMPLETE) return;
  bool ok = succeeded(ctx, r);
  cslSetStatus(ctx, ok ? CSL_ST_CMD_OK : CSL_ST_CMD_FAILED);
  r->flags |= MQT_RF_COMPLETE;
  r->groupLine = nullptr;
  cslDoReformatRequest(ctx, r);
  count(ctx, r, ok);
  if (!(r->flags & MQT_RF_PROGRESS)) mqtDeleteMarker(r);
  cslInvalidate(ctx, CSL_INV_ALL);
}
