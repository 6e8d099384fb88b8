// The reply-function table.  A function's identifier travels in the message
// identifier of its request, so the order of the table is part of the message
// layout and never changes.
#include "engine/replyfns.h"

const MqtReplyFn ReplyFns[MQT_REPLY_FNS] = {
    mqtReplyDummy,          mqtReplyMQSC,
    mqtReplyNames,          mqtCommandLevelReply,
    mqtPYLOCommandLevelReply, mqtNamelistDefinition,
    mqtReplyClearQlocal,    mqtReplyInquireDepthQlocal,
};

int mqtGetReplyFnId(MqtReplyFn fn) {
  for (int id = 0; id < MQT_REPLY_FNS; id++) {
    if (ReplyFns[id] == fn) return id;
  }
  return 0;
}

MqtReplyFn mqtGetReplyFn(int id) {
  return id >= 0 && id < MQT_REPLY_FNS ? ReplyFns[id] : ReplyFns[0];
}

int mqtReplyDummy(CslConsole*, ConnectionDef*, void*, uint32_t, MQMD*, MQBYTE*, MQLONG) {
  return 0;
}
