// The reply queue: a dynamic queue made from the model queue, read by the reply
// thread on the reply connection and written only to wake that thread.
#include "engine/replyq.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "common/process.h"
#include "common/text.h"
#include "engine/mqaccess.h"
#include "engine/report.h"
#include "engine/session.h"
#include "startup/console.h"
#include "startup/mqfield.h"

namespace {

// Exclusive input with read-ahead; openInput retries without MQOO_READ_AHEAD when those options
// are refused.
constexpr MQLONG kInputOptions = MQOO_INPUT_EXCLUSIVE | MQOO_READ_AHEAD;

// Appends text to out at *at, as far as the field has room.
void append(MQCHAR48 out, size_t* at, const char* text, bool upper) {
  // Stops when the 48-character field is full; the cast to unsigned char keeps toupper defined for
  // any byte.
  for (; *text && *at < sizeof(MQCHAR48); text++) {
    char c = *text;
    out[(*at)++] = upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
  }
}

void status(CslConsole* ctx, const ConnectionDef* def, const char* queue) {
  char text[200];
  std::snprintf(text, sizeof text, "Opening reply queue '%s/%s' on '%s'", def->connected, queue,
                def->connected);
  cslStatus(ctx, text, 0, 0, 0);
}

void openFailed(CslConsole* ctx, ConnectionDef* def, const char* queue, MQLONG reason) {
  // The reason is kept in the dispatch state, the error is reported against the connection's
  // request, and the status is set to failed.
  ctx->dispatch.lastReason = reason;
  mqtError(ctx, mqtRequestOf(def), "Error opening reply queue '%s/%s' on '%s' RC(%ld) %s",
           def->connected, queue, def->connected, static_cast<long>(reason), mqtReasonText(reason));
  cslSetStatus(ctx, CSL_ST_MQ_FAILED);
}

// Creates the dynamic queue; read-ahead is dropped once when refused.
MQLONG openInput(ConnectionDef* def, MqtSession* s, MQOD* od) {
  MQLONG cc, reason;
  MQHOBJ h = MQHO_UNUSABLE_HOBJ;
  // MQOPEN works on a copy so that the retry starts again from the caller's descriptor.
  MQOD attempt = *od;
  s->api->MQOPEN(def->hconnReply.load(), &attempt, kInputOptions, &h, &cc, &reason);
  // Only MQRC_OPTIONS_ERROR triggers the single retry; any other failure is returned as it is.
  if (reason == MQRC_OPTIONS_ERROR) {
    attempt = *od;
    s->api->MQOPEN(def->hconnReply.load(), &attempt, MQOO_INPUT_EXCLUSIVE, &h, &cc, &reason);
  }
  if (cc == MQCC_FAILED) return reason;
  *od = attempt;
  s->hReplyIn = h;
  return MQRC_NONE;
}

MQLONG openOutput(ConnectionDef* def, MqtSession* s) {
  MQOD od = MQOD_DEFAULT;
  cslSetMQField(od.ObjectName, sizeof od.ObjectName, def->replyQInUse);
  cslSetMQField(od.ObjectQMgrName, sizeof od.ObjectQMgrName, def->connected);
  MQLONG cc, reason;
  MQHOBJ h = MQHO_UNUSABLE_HOBJ;
  // The output open uses the main connection, while the input open used the reply connection.
  s->api->MQOPEN(def->hconn.load(), &od, MQOO_OUTPUT, &h, &cc, &reason);
  if (cc == MQCC_FAILED) return reason;
  s->hReplyOut = h;
  return MQRC_NONE;
}

}  // namespace

void mqtExpandReplyPrefix(const char* pattern, const char* user, MQCHAR48 out) {
  // The field is zeroed first so that a name shorter than 48 characters ends with a NUL.
  std::memset(out, 0, sizeof(MQCHAR48));
  size_t at = 0;
  for (const char* p = pattern; *p && at < sizeof(MQCHAR48); p++) {
    // A '%' in the last position is copied as it is. Example: "TAMLO.%U.*" with the user "abc"
    // expands to "TAMLO.ABC.*".
    if (*p != '%' || !p[1]) {
      out[at++] = *p;
    } else if (*++p == 'u' || *p == 'U') {
      append(out, &at, user, *p == 'U');
    } else {
      out[at++] = *p;
    }
  }
}

const char* mqtReplyPrefix(const ConnectionDef* def) {
  const char* prefix = def->parms.replyPrefix;
  if (ContainsOnly(prefix, " ")) return prefix;
  const char* environment = std::getenv("TAMLO_REPLY_PREFIX");
  if (environment && ContainsOnly(environment, " ")) return environment;
  return MQT_DEFAULT_REPLY_PREFIX;
}

int mqtOpenReplyQueue(CslConsole* ctx, ConnectionDef* def, MqtSession* s) {
  const char* model = def->parms.replyQ;
  status(ctx, def, model);
  MQOD od = MQOD_DEFAULT;
  cslSetMQField(od.ObjectName, sizeof od.ObjectName, model);
  cslSetMQField(od.ObjectQMgrName, sizeof od.ObjectQMgrName, def->connected);
  // The name template is expanded with the current user id into the dynamic-queue name that the
  // model-queue open creates.
  mqtExpandReplyPrefix(mqtReplyPrefix(def), CSGetUserId(), od.DynamicQName);
  MQLONG reason = openInput(def, s, &od);
  // The status line is cleared after each open, whether it succeeded or not.
  cslStatus(ctx, "", 0, 0, 0);
  if (reason != MQRC_NONE) {
    openFailed(ctx, def, model, reason);
    return 0;
  }
  // replyQInUse takes the name returned by the input open; the output open and its messages use
  // that name rather than the model queue.
  blcpya(def->replyQInUse, od.ObjectName, sizeof od.ObjectName, 0);
  status(ctx, def, def->replyQInUse);
  reason = openOutput(def, s);
  cslStatus(ctx, "", 0, 0, 0);
  if (reason != MQRC_NONE) {
    openFailed(ctx, def, def->replyQInUse, reason);
    return 0;
  }
  // The flag is set only when both opens succeeded.
  def->replyQueueOpen = 1;
  return 1;
}
