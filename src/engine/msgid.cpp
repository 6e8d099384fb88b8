// Building message identifiers and reading them back from replies.
#include "engine/msgid.h"

#include <cstring>

#include "startup/console.h"

uint32_t mqtInstance(const CslConsole* ctx) {
  return static_cast<uint32_t>(static_cast<uint64_t>(ctx->run.startTime));
}

int mqtSetMsgId(CslConsole* ctx, uint32_t request, MQBYTE* msgId, MqtReplyFn fn, void* context) {
  uint32_t instance = mqtInstance(ctx);
  auto value = reinterpret_cast<uint64_t>(context);
  // The reply function's identifier is cut to 16 bits; the cut value is stored and returned.
  auto id = static_cast<uint16_t>(mqtGetReplyFnId(fn));
  // Zeroing first leaves bytes 18-23 zero, since the fields below fill only the first 18 bytes.
  std::memset(msgId, 0, MQ_MSG_ID_LENGTH);
  std::memcpy(msgId, &instance, 4);
  std::memcpy(msgId + 4, &request, 4);
  std::memcpy(msgId + 8, &value, 8);
  std::memcpy(msgId + 16, &id, 2);
  return id;
}

// Reads the same offsets mqtSetMsgId writes, in the same host byte order, so fields written by it
// come back unchanged.
MqtCorrel mqtReadCorrelId(const MQBYTE* correlId) {
  MqtCorrel c;
  std::memcpy(&c.instance, correlId, 4);
  std::memcpy(&c.request, correlId + 4, 4);
  std::memcpy(&c.context, correlId + 8, 8);
  std::memcpy(&c.function, correlId + 16, 2);
  return c;
}
