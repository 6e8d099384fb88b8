// The command queue of a connection and the switch to and from the companion
// event processor's command queue (Pylo mode).
#include <cstdio>

#include "engine/cmdserver.h"
#include "engine/mqaccess.h"
#include "engine/report.h"
#include "engine/session.h"
#include "startup/console.h"
#include "startup/mqfield.h"

namespace {

void openStatus(CslConsole* ctx, const ConnectionDef* def, const char* queue) {
  char text[200];
  // The status text is cut by snprintf at 199 characters, so long queue or manager names are
  // shortened rather than overrun.
  std::snprintf(text, sizeof text, "Opening command queue '%s/%s' on '%s'", def->administered,
                queue, def->connected);
  cslStatus(ctx, text, 0, 0, 0);
}

}  // namespace

int OpenCommandQueue(CslConsole* ctx, int toPylo, ConnectionDef* def) {
  MqtSession* s = mqtSession(def);
  if (!s) return 0;
  // This is a reference to the session's slot for the chosen queue, so the single store after a
  // successful open fills either hCmdQ or hPyloQ.
  MQHOBJ& handle = toPylo ? s->hPyloQ : s->hCmdQ;
  // An open handle is reused. Switching to Pylo mode a second time, or back after MQSC, does no
  // new MQOPEN.
  if (handle != MQHO_UNUSABLE_HOBJ) return 1;
  const char* queue = toPylo ? ctx->run.pyloQueue : def->parms.cmdQ;
  MQOD od = MQOD_DEFAULT;
  cslSetMQField(od.ObjectName, sizeof od.ObjectName, queue);
  cslSetMQField(od.ObjectQMgrName, sizeof od.ObjectQMgrName, def->administered);
  openStatus(ctx, def, queue);
  MQLONG cc, reason;
  // The open writes into a local handle, so on failure the session slot stays MQHO_UNUSABLE_HOBJ
  // and the next call tries again.
  MQHOBJ h = MQHO_UNUSABLE_HOBJ;
  s->api->MQOPEN(def->hconn.load(), &od, MQOO_OUTPUT, &h, &cc, &reason);
  cslStatus(ctx, "", 0, 0, 0);
  if (cc == MQCC_FAILED) {
    ctx->dispatch.lastReason = reason;
    mqtError(ctx, mqtRequestOf(def), "Error opening command queue '%s/%s' on '%s' RC(%ld) %s",
             def->administered, queue, def->connected, static_cast<long>(reason),
             mqtReasonText(reason));
    cslSetStatus(ctx, CSL_ST_MQ_FAILED);
    return 0;
  }
  handle = h;
  return 1;
}

int mqtCmdPYLO(CslConsole* ctx, ConnectionDef* def) {
  uint32_t request = mqtRequestOf(def);
  if (!cslConnected(def)) {
    mqtError(ctx, request, "Not currently connected.");
    return 0;
  }
  ctx->local.pyloMode = 1;
  if (!OpenCommandQueue(ctx, 1, def)) return 0;
  // The event processor's level is asked only while it is still 0, and the query does not wait for
  // the answer.
  if (def->pyloLevel == 0) mqtQueryPyloLevel(ctx, def);
  mqtRefreshPrompt(ctx);
  return 1;
}

int mqtCmdMQSC(CslConsole* ctx, ConnectionDef* def) {
  if (!cslConnected(def)) {
    mqtError(ctx, mqtRequestOf(def), "Not currently connected.");
    return 0;
  }
  // The Pylo queue handle is left open here, so a later PYLO finds it at once.
  ctx->local.pyloMode = 0;
  mqtRefreshPrompt(ctx);
  return 1;
}
