// The get loop: every message on the reply queue goes to the reply function its
// correlation identifier names, and the request numbers follow the replies.
#include <cstring>
#include <ctime>

#include "common/text.h"
#include "console/notices.h"
#include "engine/messages.h"
#include "engine/mqaccess.h"
#include "engine/msgid.h"
#include "engine/replyfns.h"
#include "engine/report.h"
#include "engine/session.h"
#include "startup/console.h"

namespace {

constexpr MQLONG kGetOptions = MQGMO_NO_SYNCPOINT | MQGMO_FAIL_IF_QUIESCING | MQGMO_CONVERT;
constexpr time_t kSlowDelay = 3;      // seconds before a waiting request is called slow
constexpr time_t kEarlyRelease = 2;   // seconds after which full-screen waiters are released

// One run of the loop: the connection, what it waits for and how.
struct GetLoop {
  CslConsole* ctx;
  ConnectionDef* def;
  MqtSession* s;
  uint32_t wanted;
  int32_t waitMs;
  MQHCONN hconn;
  MQHOBJ hobj;
  bool synchronous() const { return waitMs > 0; }
};

const char* slowText(const CslConsole* ctx) {
  return ctx->local.pyloMode ? "PYLO or network slow in responding"
                             : "Command server or network slow in responding";
}

MQMD replyDescriptor() {
  MQMD md = MQMD_DEFAULT;
  md.Encoding = MQENC_NATIVE;
  return md;
}

MQGMO getOptions(int32_t waitMs) {
  MQGMO gmo = MQGMO_DEFAULT;
  gmo.Options = kGetOptions;
  if (waitMs != 0) {
    gmo.Options |= MQGMO_WAIT;
    gmo.WaitInterval = waitMs;
  }
  return gmo;
}

void clearSlowStatus(CslConsole* ctx) {
  CslScreenGuard guard(ctx);
  const char* shown = ctx->notices.statusText;
  const char* pending = ctx->notices.pendingSet ? ctx->notices.pendingText : "";
  if (std::strcmp(shown, slowText(ctx)) == 0 || std::strcmp(pending, slowText(ctx)) == 0) {
    cslStatus(ctx, "", 0, 0, 0);
  }
}

// The failure that ended the loop, as the user sees it.
void reportGetFailure(GetLoop& g, MQLONG reason) {
  CslConsole* ctx = g.ctx;
  if (reason == MQRC_HCONN_ERROR && g.def->stop.load()) return;
  uint32_t request = ctx->dispatch.submitted.load();
  char text[400];
  switch (reason) {
    case MQRC_Q_MGR_QUIESCING:
      std::snprintf(text, sizeof text, "Queue Manager is ending, disconnecting");
      break;
    case MQRC_Q_MGR_STOPPING:
      std::snprintf(text, sizeof text, "Queue Manager is stopping, disconnecting");
      break;
    case MQRC_CONNECTION_BROKEN:
      std::snprintf(text, sizeof text, "Connection to Queue Manager has been broken");
      break;
    default:
      std::snprintf(text, sizeof text, "Error getting from %s/%s RC(%ld) %s", g.def->connected,
                    g.def->replyQInUse, static_cast<long>(reason), mqtReasonText(reason));
  }
  ctx->dispatch.lastReason = reason;
  mqtError(ctx, request, "%s", text);
  cslStatus(ctx, text, 0, 0, 0);
  cslSetStatus(ctx, CSL_ST_MQ_FAILED);
}

// A full-screen waiter is woken once its request has run for more than two
// seconds, so that the user gets the console back while replies still come.
bool releasesWaiter(CslConsole* ctx, MqtSession* s, uint32_t request) {
  if (request <= ctx->dispatch.released.load()) return false;
  if (time(nullptr) <= s->requestStart.load() + kEarlyRelease) return false;
  CslScreenGuard guard(ctx);
  return !cslLineMode(ctx) && ctx->script.context == ctx->run.mainContext;
}

void releaseWaiter(CslConsole* ctx, ConnectionDef* def, uint32_t request) {
  mqtRaise(ctx->dispatch.released, request);
  CSSetEvent(&def->responseEvent);
}

// Hands one reply to its function and follows the request numbers; true when
// the synchronous wait is over.
bool handleReply(GetLoop& g, MQMD* md, MQLONG length) {
  CslConsole* ctx = g.ctx;
  CslDispatch& d = ctx->dispatch;
  MqtCorrel c = mqtReadCorrelId(md->CorrelId);
  if (c.instance != mqtInstance(ctx)) return false;
  MqtReplyFn fn = mqtGetReplyFn(c.function);
  // An MQSC reply works on the line store from start to end (its function holds
  // the screen lock throughout), so the lock is taken once for all the reply
  // does; other functions take the locks they need in their own order.
  int held = 0;
  if (fn == mqtReplyMQSC) cslScreenLock(ctx, &held);
  clearSlowStatus(ctx);
  d.replyActivity++;
  g.s->replyArea[length] = 0;
  // The function runs before the waiter can see the reply, so that what it
  // stores for the waiter is there when the waiter wakes.
  int complete = fn(ctx, g.def, reinterpret_cast<void*>(c.context), c.request, md, g.s->replyArea,
                    length);
  bool early = releasesWaiter(ctx, g.s, c.request);
  cslScreenUnlock(ctx, &held);
  if (c.request > d.firstReply.load()) {
    // A reply can come while the request thread is still busy with the request
    // (a command put during its preparation); the next request, which the main
    // thread may hand over once this one has started, must wait for that.
    if (!g.synchronous()) mqtWaitHandled(g.s, c.request);
    mqtRaise(d.firstReply, c.request);
    mqtRaise(d.started, c.request);
  }
  if (early) releaseWaiter(ctx, g.def, c.request);
  if (!complete || c.request <= d.completed.load()) return false;
  mqtRaise(d.completed, c.request);
  d.lastReason = 0;
  if (g.waitMs == MQT_WAIT_UNLIMITED) CSSetEvent(&g.def->responseEvent);
  return g.synchronous() && c.request == g.wanted;
}

// One MQGET; the reason, with the data length in *length.  A message too long
// for the area is a warning (it stays on the queue); other warnings, such as a
// message that could not be converted, still deliver it.
MQLONG getOne(GetLoop& g, MQMD* md, MQGMO* gmo, MQLONG* length) {
  MQLONG cc, reason;
  std::memset(md->MsgId, 0, sizeof md->MsgId);
  std::memset(md->CorrelId, 0, sizeof md->CorrelId);
  MQLONG room = g.s->replyCapacity - 1;
  g.s->api->MQGET(g.hconn, g.hobj, md, gmo, room, g.s->replyArea, length, &cc, &reason);
  if (cc == MQCC_FAILED || reason == MQRC_TRUNCATED_MSG_FAILED) return reason;
  if (*length > room) *length = room;
  return MQRC_NONE;
}

}  // namespace

int mqtProcessMQReplies(CslConsole* ctx, ConnectionDef* def, uint32_t wanted, int32_t waitMs) {
  MqtSession* s = mqtSession(def);
  if (!s || !s->api) return 0;
  GetLoop g{ctx, def, s, wanted, waitMs, def->hconnReply.load(), s->hReplyIn};
  MQMD md = replyDescriptor();
  MQGMO gmo = getOptions(waitMs);
  if (!cslAllocateMsg(ctx, s, MQT_REPLY_AREA_MIN, 0)) return 0;
  for (;;) {
    if (g.synchronous()) cslStatus(ctx, slowText(ctx), 0, time(nullptr) + kSlowDelay, 0);
    if (def->stop.load()) return 0;
    MQLONG length = 0;
    MQLONG reason = getOne(g, &md, &gmo, &length);
    if (g.synchronous()) cslStatus(ctx, "", 0, 0, 0);
    if (reason == MQRC_NO_MSG_AVAILABLE) return 0;
    if (reason == MQRC_TRUNCATED_MSG_FAILED) {
      // The area grows to the message; the message stays on the queue.
      if (length >= INT32_MAX || !cslAllocateMsg(ctx, s, length + 1, 0)) return 0;
      md = replyDescriptor();
      continue;
    }
    if (reason != MQRC_NONE) {
      reportGetFailure(g, reason);
      return 0;
    }
    if (length == 0 && def->stop.load()) return 0;  // the wake-up of a disconnect
    if (length > 0 && handleReply(g, &md, length)) return 1;
    md = replyDescriptor();
  }
}
