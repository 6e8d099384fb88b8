// MQSC commands to the command server: plain text for z/OS, the PCF escape
// command for every other platform and for the event processor.
#include "engine/mqscsend.h"

#include <cstring>

#include "common/text.h"
#include "engine/adminmsg.h"
#include "engine/messages.h"
#include "engine/report.h"
#include "engine/session.h"
#include "startup/console.h"

namespace {

constexpr MQLONG kTextReserve = 1024;  // room beyond the text in the message area

void countCommand(CslConsole* ctx, const char* text) {
  if (!ctx->local.countCmds) return;
  if (memicmp(text, "dis", 3) == 0 && !ctx->local.countDisplay) return;
  ctx->run.issuedCount++;
}

// z/OS takes MQSC text itself, except the certificate display.
bool sentAsText(CslConsole* ctx, const ConnectionDef* def, const char* text) {
  return def->platform == MQPL_ZOS && !ctx->local.pyloMode && memicmp(text, "DIS CERT", 8) != 0;
}

int putText(CslConsole* ctx, ConnectionDef* def, int commandArea, const char* text,
            MqtReplyFn fn) {
  MqtSession* s = mqtSession(def);
  auto length = static_cast<MQLONG>(std::strlen(text));
  if (!s || !cslAllocateMsg(ctx, s, length + kTextReserve, commandArea)) {
    mqtError(ctx, mqtRequestOf(def), "Unable to allocate storage");
    return 0;
  }
  MQBYTE* area = commandArea ? s->cmdArea : s->replyArea;
  std::memcpy(area, text, static_cast<size_t>(length));
  MQMD md = MQMD_DEFAULT;
  std::memcpy(md.Format, MQFMT_STRING, sizeof md.Format);
  return mqtPutMQMessage(ctx, def, 0, mqtRequestOf(def), area, &md, length, fn, nullptr, 0);
}

int putEscape(CslConsole* ctx, ConnectionDef* def, int commandArea, const char* text,
              MqtReplyFn fn) {
  MqtAdminMsg m;
  const MQLONG mqsc = MQET_MQSC;
  if (!mqtStartAdmin(&m, ctx, def, mqtRequestOf(def), MQCMD_ESCAPE, MQCFT_COMMAND,
                     MQCFH_VERSION_1, commandArea) ||
      !mqtAddAdminParm(&m, MQCFT_INTEGER, MQIACF_ESCAPE_TYPE, &mqsc, 0, 0) ||
      !mqtAddAdminParm(&m, MQCFT_STRING, MQCACF_ESCAPE_TEXT, text, -1, 0)) {
    return 0;
  }
  return mqtSendAdmin(&m, ctx->local.pyloMode, fn, nullptr, 0);
}

}  // namespace

int mqtIssueMQPUT(CslConsole* ctx, ConnectionDef* def, int commandArea, const char* text,
                  int count, MqtReplyFn fn) {
  int sent = sentAsText(ctx, def, text) ? putText(ctx, def, commandArea, text, fn)
                                        : putEscape(ctx, def, commandArea, text, fn);
  if (sent && count) countCommand(ctx, text);
  return sent;
}

int mqtProcessMQSCRequest(CslConsole* ctx, ConnectionDef* def) {
  uint32_t request = mqtRequestOf(def);
  if (mqtIssueMQPUT(ctx, def, 1, def->requestBuffer, 1, mqtReplyMQSC)) return 1;
  // Nothing went out: the waiter is released at once.
  CSMutexGuard guard(&ctx->locks.console);
  mqtRaise(ctx->dispatch.started, request);
  mqtRaise(ctx->dispatch.firstReply, request);
  CSSetEvent(&def->responseEvent);
  return 0;
}
