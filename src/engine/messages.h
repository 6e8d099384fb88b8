// Putting request messages and getting replies: the request thread puts, the
// reply thread (or a request that waits) gets and hands each reply to the reply
// function its correlation identifier names.
#pragma once
#include <atomic>
#include <cstdint>

#include "engine/replyfns.h"
#include "mqi/mqi.h"

struct CslConsole;
struct ConnectionDef;

constexpr int32_t MQT_WAIT_UNLIMITED = -1;
constexpr MQLONG MQT_REPLY_AREA_MIN = 1024;

// The get loop.  waitMs -1: the reply thread, until the connection ends; a
// positive wait: a request waiting for its own replies (ends when request
// `wanted` is complete, or after waitMs without a message); 0: only what is
// there.  Returns 1 when `wanted` was completed.
int mqtProcessMQReplies(CslConsole* ctx, ConnectionDef* def, uint32_t wanted, int32_t waitMs);
// Puts one request message (length bytes of data, described by md) to the
// command queue or the Pylo queue, with the message identifier of request,
// fn and context.  waitSeconds 0: no wait; otherwise the replies are received
// here for that long (negative: without limit).  1 put, 0 failed (reported).
int mqtPutMQMessage(CslConsole* ctx, ConnectionDef* def, int toPylo, uint32_t request,
                    const void* data, MQMD* md, MQLONG length, MqtReplyFn fn, void* context,
                    int waitSeconds);
// The request descriptor of an admin message: version 1, format MQADMIN,
// native encoding, unlimited expiry, queue-default priority and persistence.
MQMD mqtAdminDescriptor();

// The reply thread of a connection (argument: the ConnectionDef).
void* MQGetThread(void* def);
// Starts the reply thread at the end of a connect; 0 when it could not start.
int mqtStartReplyThread(CslConsole* ctx, ConnectionDef* def);

// Raises a request number to at least value (request numbers only grow).
void mqtRaise(std::atomic<uint32_t>& number, uint32_t value);
