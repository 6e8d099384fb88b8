// Building and putting the engine's own PCF commands.
#include "engine/adminmsg.h"

#include <cstring>

#include "engine/messages.h"
#include "engine/report.h"
#include "engine/session.h"
#include "startup/console.h"

int mqtStartAdmin(MqtAdminMsg* m, CslConsole* ctx, ConnectionDef* def, uint32_t request,
                  MQLONG command, MQLONG type, MQLONG version, int commandArea) {
  m->ctx = ctx;
  m->def = def;
  m->request = request;
  m->session = mqtSession(def);
  // Defaults that make a missing session fail with MQRC_STORAGE_NOT_AVAILABLE and the
  // "MQPCFSetHeader failed." report.
  MQLONG cc = MQCC_FAILED, reason = MQRC_STORAGE_NOT_AVAILABLE;
  if (MqtSession* s = m->session) {
    // The area and capacity pointers stay in m so every later parameter writes to the same session
    // buffer.
    m->area = commandArea ? &s->cmdArea : &s->replyArea;
    m->capacity = commandArea ? &s->cmdCapacity : &s->replyCapacity;
    // The capacity reached is written back to the session so the buffer is kept for later
    // commands.
    MQPCFSetHeader(&m->cursor, m->area, 1, *m->capacity, 0, command, &cc, &reason);
    *m->capacity = m->cursor.Capacity;
  }
  if (cc != MQCC_OK) {
    mqtError(ctx, request, "MQPCFSetHeader failed.");
    return 0;
  }
  // Type and version are set in the built header after MQPCFSetHeader.
  auto* header = reinterpret_cast<MQCFH*>(m->cursor.Msg);
  header->Type = type;
  header->Version = version;
  return 1;
}

int mqtAddAdminParm(MqtAdminMsg* m, MQLONG type, MQLONG parameter, const void* value,
                    MQLONG length, MQLONG count) {
  MQLONG cc, reason;
  // The capacity is written back even when the call fails.
  MQPCFSetParm(&m->cursor, type, parameter, value, length, count, &cc, &reason);
  *m->capacity = m->cursor.Capacity;
  if (cc == MQCC_OK) return 1;
  mqtError(m->ctx, m->request, "MQPCFSetParm failed.");
  return 0;
}

int mqtSendAdmin(MqtAdminMsg* m, int toPylo, MqtReplyFn fn, void* context, int waitSeconds) {
  MQMD md = mqtAdminDescriptor();
  return mqtPutMQMessage(m->ctx, m->def, toPylo, m->request, m->cursor.Msg, &md,
                         m->cursor.Length, fn, context, waitSeconds);
}

void mqtConfirmFlowHeader(const ConnectionDef* def, MQLONG* type, MQLONG* version) {
  // z/OS gets command XR version 3, every other platform a plain command version 1.
  bool zos = def->platform == MQPL_ZOS;
  *type = zos ? MQCFT_COMMAND_XR : MQCFT_COMMAND;
  *version = zos ? MQCFH_VERSION_3 : MQCFH_VERSION_1;
}
