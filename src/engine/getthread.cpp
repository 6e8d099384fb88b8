// The reply thread of a connection: it blocks on the reply queue for as long
// as the connection lasts; when it ends, the request thread disconnects.
#include <pthread.h>

#include "engine/messages.h"
#include "engine/report.h"
#include "engine/session.h"
#include "startup/console.h"

namespace {

// A reply thread of an earlier connect of the same record has ended (its
// running flag is clear); it is joined before its handle is reused.
void joinEarlierThread(ConnectionDef* def) {
  if (!def->replyStarted) return;
  pthread_join(def->replyThread, nullptr);
  def->replyStarted = 0;
}

}  // namespace

void* MQGetThread(void* argument) {
  auto* def = static_cast<ConnectionDef*>(argument);
  CslConsole* ctx = def->owner;
  MqtSession* s = mqtSession(def);
  mqtProcessMQReplies(ctx, def, 0, MQT_WAIT_UNLIMITED);
  def->disconnecting = 1;
  def->stop = 1;
  s->replyRunning = 0;
  CSSetEvent(&def->requestEvent);
  mqtReleaseSession(s);
  // Last: once both thread numbers are 0 the record may be freed.
  def->replyThreadId = 0;
  return nullptr;
}

int mqtStartReplyThread(CslConsole* ctx, ConnectionDef* def) {
  MqtSession* s = mqtSession(def);
  if (!s) return 0;
  joinEarlierThread(def);
  mqtHoldSession(s);
  s->replyRunning = 1;
  {
    CSMutexGuard guard(&ctx->locks.console);
    def->replyThreadId = ++ctx->conns.threadNumbers;
  }
  if (!CSCreateThread(MQGetThread, def, &def->replyThread)) {
    s->replyRunning = 0;
    def->replyThreadId = 0;
    mqtReleaseSession(s);
    mqtError(ctx, mqtRequestOf(def), "Can not create reply thread");
    cslSetStatus(ctx, CSL_ST_INTERNAL);
    return 0;
  }
  def->replyStarted = 1;
  return 1;
}
