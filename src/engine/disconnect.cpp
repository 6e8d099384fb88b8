// The end of a connection: the reply thread is woken and waited for, then both
// connections are ended.  The record is retired: its request thread ends after
// the request in hand.
#include <cstring>
#include <ctime>

#include "engine/connect.h"
#include "engine/messages.h"
#include "engine/mqaccess.h"
#include "engine/report.h"
#include "engine/session.h"
#include "startup/console.h"

namespace {

constexpr uint32_t kWakeSliceMs = 1000;
constexpr time_t kReplyThreadWait = 5;

// Puts the empty datagram that ends the reply thread's MQGET and waits for the
// thread to end, for at most five seconds.
void stopReplyThread(ConnectionDef* def, MqtSession* s) {
  MQMD md = MQMD_DEFAULT;
  std::memcpy(md.Format, MQFMT_STRING, sizeof md.Format);
  MQPMO pmo = MQPMO_DEFAULT;
  pmo.Options = MQPMO_NO_SYNCPOINT;
  MQLONG cc, reason;
  s->api->MQPUT(def->hconn.load(), s->hReplyOut, &md, &pmo, 0, nullptr, &cc, &reason);
  if (cc == MQCC_FAILED) return;
  time_t end = time(nullptr) + kReplyThreadWait;
  while (s->replyRunning.load() && time(nullptr) < end) {
    CSWaitEvent(&def->requestEvent, kWakeSliceMs);
  }
}

// MQDISC of one connection, with the reason recorded and any real failure shown.
void disc(CslConsole* ctx, ConnectionDef* def, MqtSession* s, std::atomic<int32_t>& handle) {
  MQHCONN hconn = handle.load();
  MQLONG cc, reason;
  s->api->MQDISC(&hconn, &cc, &reason);
  handle = CSL_NO_HCONN;
  ctx->dispatch.lastReason = reason ? reason : MQRC_NOT_CONNECTED;
  mqtRefreshPrompt(ctx);
  bool ending = reason == MQRC_CONNECTION_BROKEN || reason == MQRC_Q_MGR_QUIESCING ||
                reason == MQRC_Q_MGR_STOPPING;
  if (cc == MQCC_FAILED && !ending) {
    mqtError(ctx, mqtRequestOf(def), "Disconnect failed. RC(%d) %s", static_cast<int>(reason),
             mqtReasonText(reason));
  }
}

}  // namespace

int mqtCmdDisconnect(CslConsole* ctx, ConnectionDef* def, int announce) {
  MqtSession* s = cslConnected(def) ? mqtSession(def) : nullptr;
  if (!s || !s->api) {
    if (announce) mqtError(ctx, mqtRequestOf(def), "Not currently connected.");
    return 0;
  }
  def->disconnecting = 1;
  def->stop = 1;
  if (s->replyRunning.load()) stopReplyThread(def, s);
  if (def->hconnReply.load() != CSL_NO_HCONN) {
    disc(ctx, def, s, def->hconnReply);
    s->hReplyIn = MQHO_UNUSABLE_HOBJ;
  }
  disc(ctx, def, s, def->hconn);
  s->hCmdQ = s->hPyloQ = s->hReplyOut = MQHO_UNUSABLE_HOBJ;
  if (announce) mqtInfo(ctx, mqtRequestOf(def), "Disconnected from '%s'", def->connected);
  mqtRefreshPrompt(ctx);
  return 1;
}
