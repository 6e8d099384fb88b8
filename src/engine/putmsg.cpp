// Putting one request message to the command server (or the event processor)
// of a connection, and the synchronous wait for its replies.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/cmdserver.h"
#include "engine/messages.h"
#include "engine/mqaccess.h"
#include "engine/msgid.h"
#include "engine/report.h"
#include "engine/session.h"
#include "startup/console.h"
#include "startup/mqfield.h"

namespace {

// Puts outside any unit of work, so the request can be got at once, and fails rather than waits
// while the queue manager is quiescing.
constexpr MQLONG kPutOptions = MQPMO_NO_SYNCPOINT | MQPMO_FAIL_IF_QUIESCING;

// A nonzero toPylo chooses the event processor's queue over the connection's command queue.
const char* queueName(CslConsole* ctx, const ConnectionDef* def, int toPylo) {
  return toPylo ? ctx->run.pyloQueue : def->parms.cmdQ;
}

// Keeps the reason in the dispatch state before reporting and marking the console failed.
void putFailed(CslConsole* ctx, ConnectionDef* def, int toPylo, uint32_t request, MQLONG reason) {
  ctx->dispatch.lastReason = reason;
  mqtError(ctx, request, "Error putting to %s/%s RC(%ld) %s", def->connected,
           queueName(ctx, def, toPylo), static_cast<long>(reason), mqtReasonText(reason));
  cslSetStatus(ctx, CSL_ST_MQ_FAILED);
}

}  // namespace

// Moves number up to value, never down; a failed compare_exchange_weak reloads now, and the loop
// ends once any thread has stored a value at least as high.
void mqtRaise(std::atomic<uint32_t>& number, uint32_t value) {
  uint32_t now = number.load();
  while (value > now && !number.compare_exchange_weak(now, value)) {
  }
}

// A PCF-format descriptor with native encoding that never expires.
MQMD mqtAdminDescriptor() {
  MQMD md = MQMD_DEFAULT;
  std::memcpy(md.Format, MQFMT_ADMIN, sizeof md.Format);
  md.Encoding = MQENC_NATIVE;
  md.Expiry = MQEI_UNLIMITED;
  return md;
}

int mqtPutMQMessage(CslConsole* ctx, ConnectionDef* def, int toPylo, uint32_t request,
                    const void* data, MQMD* md, MQLONG length, MqtReplyFn fn, void* context,
                    int waitSeconds) {
  if (!cslConnected(def)) {
    mqtError(ctx, request, "Not currently connected.");
    return 0;
  }
  MqtSession* s = mqtSession(def);
  if (!s || !OpenCommandQueue(ctx, toPylo, def)) return 0;
  // Replies go to the reply queue in use, which mqtProcessMQReplies reads.
  cslSetMQField(md->ReplyToQ, sizeof md->ReplyToQ, def->replyQInUse);
  md->MsgType = MQMT_REQUEST;
  md->Report = MQRO_NONE;
  // Records the request, reply function and context in the message identifier.
  mqtSetMsgId(ctx, request, md->MsgId, fn, context);
  MQPMO pmo = MQPMO_DEFAULT;
  pmo.Options = kPutOptions;
  MQLONG cc, reason;
  s->api->MQPUT(def->hconn.load(), toPylo ? s->hPyloQ : s->hCmdQ, md, &pmo, length,
                const_cast<void*>(data), &cc, &reason);
  if (cc == MQCC_FAILED) {
    putFailed(ctx, def, toPylo, request, reason);
    return 0;
  }
  mqtRaise(ctx->dispatch.lastPut, request);
  if (waitSeconds != 0) {
    // A negative wait means no limit; 30 seconds becomes 30000 ms, clamped to INT32_MAX; zero
    // skips the wait.
    int64_t waitMs = waitSeconds < 0 ? MQT_WAIT_UNLIMITED : int64_t{waitSeconds} * 1000;
    mqtProcessMQReplies(ctx, def, request, static_cast<int32_t>(std::min<int64_t>(waitMs, INT32_MAX)));
  }
  return 1;
}
