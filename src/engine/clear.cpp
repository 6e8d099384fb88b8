// "=clear" on the request thread: Clear Queue, or for an open queue its current
// depth and then every message got with a zero-length buffer.
#include "engine/clear.h"

#include "engine/adminmsg.h"
#include "engine/mqaccess.h"
#include "engine/report.h"
#include "engine/session.h"
#include "startup/console.h"
#include "startup/localcmd.h"
#include "startup/mqfield.h"

namespace {

constexpr MQLONG kEmptyOpenOptions = MQOO_INPUT_SHARED | MQOO_READ_AHEAD;
constexpr MQLONG kEmptyGetOptions = MQGMO_NO_SYNCPOINT | MQGMO_ACCEPT_TRUNCATED_MSG;

// Puts one PCF command about the queue; a put that fails leaves its reason in
// the result, so that the waiting command can say why.
int sendQueueCommand(CslConsole* ctx, ConnectionDef* def, MQLONG command, const char* queue,
                     const MQLONG* attrs, MQLONG attrCount, MqtReplyFn fn, CslClearResult* result) {
  MQLONG type, version;
  mqtConfirmFlowHeader(def, &type, &version);
  MqtAdminMsg m;
  bool built = mqtStartAdmin(&m, ctx, def, mqtRequestOf(def), command, type, version) &&
               mqtAddAdminParm(&m, MQCFT_STRING, MQCA_Q_NAME, queue, -1, 0) &&
               (attrCount == 0 ||
                mqtAddAdminParm(&m, MQCFT_INTEGER_LIST, MQIACF_Q_ATTRS, attrs, 0, attrCount));
  if (built && mqtSendAdmin(&m, 0, fn, result, 0)) return 1;
  result->reason = built ? ctx->dispatch.lastReason.load() : MQRC_STORAGE_NOT_AVAILABLE;
  return 0;
}

// Reads the header of a reply about the queue; null when it is damaged (then
// the reason says why).
const MQCFH* replyHeader(const MQMD* md, const MQBYTE* data, MQLONG length, MQPCFCursor* c,
                         MQLONG* reason) {
  MQLONG command, cc;
  MQPCFQueryHeader(c, md->CodedCharSetId, data, length, &command, &cc, reason);
  return cc == MQCC_OK ? reinterpret_cast<const MQCFH*>(data) : nullptr;
}

// A summary that only says the command failed keeps the reason found before it.
void storeReason(CslClearResult* result, MQLONG reason) {
  if (reason == MQRCCF_COMMAND_FAILED && result->reason > 0) return;
  result->reason = reason;
}

MQLONG currentDepth(MQPCFCursor* c) {
  for (;;) {
    MQLONG type, parameter, length, count, cc, reason;
    void* value;
    MQPCFQueryParm(c, &type, &parameter, &value, &length, &count, &cc, &reason);
    if (cc != MQCC_OK) return 0;
    if (type == MQCFT_INTEGER && parameter == MQIA_CURRENT_Q_DEPTH) {
      return *static_cast<MQLONG*>(value);
    }
  }
}

MQHOBJ openForEmptying(ConnectionDef* def, MqtSession* s, const char* queue, MQLONG* reason) {
  MQOD od = MQOD_DEFAULT;
  cslSetMQField(od.ObjectName, sizeof od.ObjectName, queue);
  cslSetMQField(od.ObjectQMgrName, sizeof od.ObjectQMgrName, def->administered);
  MQLONG cc;
  MQHOBJ h = MQHO_UNUSABLE_HOBJ;
  s->api->MQOPEN(def->hconn.load(), &od, kEmptyOpenOptions, &h, &cc, reason);
  return cc == MQCC_FAILED ? MQHO_UNUSABLE_HOBJ : h;
}

}  // namespace

int mqtCmdClear(CslConsole* ctx, ConnectionDef* def, const char* queue, CslClearResult* result) {
  return sendQueueCommand(ctx, def, MQCMD_CLEAR_Q, queue, nullptr, 0, mqtReplyClearQlocal, result);
}

int mqtCmdQueryDepth(CslConsole* ctx, ConnectionDef* def, const char* queue,
                     CslClearResult* result) {
  const MQLONG attrs[] = {MQIA_CURRENT_Q_DEPTH};
  return sendQueueCommand(ctx, def, MQCMD_INQUIRE_Q, queue, attrs, 1, mqtReplyInquireDepthQlocal,
                          result);
}

int mqtCmdEmptyQueue(CslConsole*, ConnectionDef* def, const char* queue,
                     CslClearResult* result) {
  result->removed = 0;
  MqtSession* s = mqtSession(def);
  if (!s || !s->api || !cslConnected(def)) {
    result->reason = MQRC_CONNECTION_BROKEN;
    return 0;
  }
  MQLONG reason;
  MQHOBJ h = openForEmptying(def, s, queue, &reason);
  if (h == MQHO_UNUSABLE_HOBJ) {
    result->reason = reason;
    return 0;
  }
  MQLONG cc = MQCC_OK;
  while (cc != MQCC_FAILED) {
    MQMD md = MQMD_DEFAULT;
    MQGMO gmo = MQGMO_DEFAULT;
    gmo.Options = kEmptyGetOptions;
    MQLONG length;
    s->api->MQGET(def->hconn.load(), h, &md, &gmo, 0, nullptr, &length, &cc, &reason);
    if (cc != MQCC_FAILED) result->removed++;
  }
  result->reason = reason == MQRC_NO_MSG_AVAILABLE ? 0 : reason;
  MQLONG closeCc, closeReason;
  s->api->MQCLOSE(def->hconn.load(), &h, MQCO_NONE, &closeCc, &closeReason);
  return result->reason == 0;
}

namespace {

// Reads the header of a reply about the queue; null when the reply is
// damaged, its reason then stored in the result (when there is one).
const MQCFH* openReply(void* context, const MQMD* md, const MQBYTE* data, MQLONG length,
                       MQPCFCursor* c, CslClearResult** result) {
  *result = static_cast<CslClearResult*>(context);
  MQLONG reason;
  const MQCFH* header = replyHeader(md, data, length, c, &reason);
  if (!header && *result) (*result)->reason = reason;
  return header;
}

}  // namespace

int mqtReplyClearQlocal(CslConsole*, ConnectionDef*, void* context, uint32_t, MQMD* md,
                        MQBYTE* data, MQLONG length) {
  MQPCFCursor c;
  CslClearResult* result;
  const MQCFH* header = openReply(context, md, data, length, &c, &result);
  if (!header) return 1;
  // An open queue is MQRC_OBJECT_IN_USE to distributed queue managers and
  // MQRCCF_OBJECT_OPEN elsewhere; either way "=clear" goes on to empty it.
  MQLONG cleared = header->Reason == MQRC_OBJECT_IN_USE ? MQRCCF_OBJECT_OPEN : header->Reason;
  if (result) storeReason(result, cleared);
  return header->Control & MQCFC_LAST;
}

int mqtReplyInquireDepthQlocal(CslConsole*, ConnectionDef*, void* context, uint32_t, MQMD* md,
                               MQBYTE* data, MQLONG length) {
  MQPCFCursor c;
  CslClearResult* result;
  const MQCFH* header = openReply(context, md, data, length, &c, &result);
  if (!header) return 1;
  if (result) {
    storeReason(result, header->Reason);
    if (header->CompCode != MQCC_FAILED) result->depth = currentDepth(&c);
  }
  return header->Control & MQCFC_LAST;
}
