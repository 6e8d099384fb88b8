// The request thread of a live connection: it sleeps on the request event, runs
// each request handed to its connection, and ends once the record is retired.
#include <cstdint>

#include "console/notices.h"
#include "mqi/reasons.h"
#include "startup/conndef.h"
#include "startup/console.h"
#include "startup/enginehooks.h"

namespace {

constexpr uint32_t kOutstandingWaitMs = 10000;
constexpr uint32_t kIdleWaitMs = 600000;

// A record retired while the thread waited: disconnects and completes whatever
// is outstanding so that no waiter hangs.
void retire(CslConsole* ctx, ConnectionDef* def) {
  mqtCmdDisconnect(ctx, def, 0);
  ctx->dispatch.lastReason = MQRC_Q_MGR_NOT_AVAILABLE;
  cslCompleteRequests(ctx, def);
}

// Marks the thread ended; the record may be freed once the id is 0.
void endThread(ConnectionDef* def) {
  mqtEndRequestThread(def);
  def->requestThreadId = 0;
}

void reportSlowness(CslConsole* ctx) {
  CslDispatch& d = ctx->dispatch;
  if (d.lastPut.load() <= d.firstReply.load()) return;
  cslStatus(ctx,
            ctx->local.pyloMode ? "PYLO or network slow in responding"
                                : "Command server or network slow in responding",
            0, 0, 0);
}

// The request handed to this connection that it has not taken yet, or 0.
uint32_t newRequest(CslConsole* ctx, ConnectionDef* def, uint32_t taken) {
  CSMutexGuard guard(&ctx->locks.console);
  uint32_t number = def->requestNumber.load();
  if (number == taken || ctx->dispatch.submitted.load() <= ctx->dispatch.started.load()) return 0;
  return number;
}

}  // namespace

void cslCompleteRequests(CslConsole* ctx, ConnectionDef* def) {
  CSMutexGuard guard(&ctx->locks.console);
  CslDispatch& d = ctx->dispatch;
  uint32_t submitted = d.submitted.load();
  d.started = submitted;
  d.firstReply = submitted;
  d.completed = submitted;
  CSSetEvent(&def->responseEvent);
}

void* MQPutThread(void* argument) {
  auto* def = static_cast<ConnectionDef*>(argument);
  CslConsole* ctx = def->owner;
  uint32_t taken = 0;
  for (;;) {
    bool outstanding = ctx->dispatch.submitted.load() > ctx->dispatch.firstReply.load();
    CSWaitEvent(&def->requestEvent, outstanding ? kOutstandingWaitMs : kIdleWaitMs);
    if (def->stop.load()) {
      retire(ctx, def);
      break;
    }
    reportSlowness(ctx);
    if (uint32_t number = newRequest(ctx, def, taken)) {
      taken = number;
      mqtProcessRequest(ctx, def);
      if (def->stop.load() && !cslConnected(def)) break;
    }
  }
  endThread(def);
  return nullptr;
}
