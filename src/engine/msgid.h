// The message identifier of every request: it carries the console instance, the
// request number, the request context and the reply function, and comes back as
// the correlation identifier of each reply.
#pragma once
#include <cstdint>

#include "engine/replyfns.h"
#include "mqi/mqi.h"

struct CslConsole;

// What a correlation identifier says about its request.
struct MqtCorrel {
  uint32_t instance;  // bytes 0-3: the console instance number
  uint32_t request;   // bytes 4-7
  uint64_t context;   // bytes 8-15
  uint16_t function;  // bytes 16-17: identifier in ReplyFns
};

// The console instance number: the low 32 bits of the console's start time.
uint32_t mqtInstance(const CslConsole* ctx);
// Fills msgId (24 bytes) for request number and context with the identifier of
// fn; returns that identifier.
int mqtSetMsgId(CslConsole* ctx, uint32_t request, MQBYTE* msgId, MqtReplyFn fn, void* context);
// Reads the fields of a correlation identifier (24 bytes).
MqtCorrel mqtReadCorrelId(const MQBYTE* correlId);
