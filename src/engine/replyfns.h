// The reply functions: the table ReplyFns maps the identifier carried in a
// reply's correlation identifier to the function that handles the reply.
#pragma once
#include <cstdint>

#include "mqi/mqi.h"

struct CslConsole;
struct ConnectionDef;

// Handles one reply message of request `request`, whose request context is
// `context`; data holds length bytes followed by a NUL.  Non-zero when the
// request's reply set is complete.
using MqtReplyFn = int (*)(CslConsole* ctx, ConnectionDef* def, void* context, uint32_t request,
                           MQMD* md, MQBYTE* data, MQLONG length);

constexpr int MQT_REPLY_FNS = 8;
extern const MqtReplyFn ReplyFns[MQT_REPLY_FNS];

// The identifier of a function: its first index in ReplyFns, 0 when absent.
int mqtGetReplyFnId(MqtReplyFn fn);
// The function of an identifier; identifiers out of range select entry 0.
MqtReplyFn mqtGetReplyFn(int id);

// Entry 0: never completes a request.
int mqtReplyDummy(CslConsole* ctx, ConnectionDef* def, void* context, uint32_t request, MQMD* md,
                  MQBYTE* data, MQLONG length);
// MQSC command replies (entry 1).
int mqtReplyMQSC(CslConsole* ctx, ConnectionDef* def, void* context, uint32_t request, MQMD* md,
                 MQBYTE* data, MQLONG length);
// Object names for the name cache (entry 2).
int mqtReplyNames(CslConsole* ctx, ConnectionDef* def, void* context, uint32_t request, MQMD* md,
                  MQBYTE* data, MQLONG length);
// Command level of the queue manager (entry 3) and of the event processor (4).
int mqtCommandLevelReply(CslConsole* ctx, ConnectionDef* def, void* context, uint32_t request,
                         MQMD* md, MQBYTE* data, MQLONG length);
int mqtPYLOCommandLevelReply(CslConsole* ctx, ConnectionDef* def, void* context,
                             uint32_t request, MQMD* md, MQBYTE* data, MQLONG length);
// The current definition of a namelist being changed with =ADD or =RMV (5).
int mqtNamelistDefinition(CslConsole* ctx, ConnectionDef* def, void* context, uint32_t request,
                          MQMD* md, MQBYTE* data, MQLONG length);
// Clear Queue (6) and the current-depth inquiry of "=clear" (7).
int mqtReplyClearQlocal(CslConsole* ctx, ConnectionDef* def, void* context, uint32_t request,
                        MQMD* md, MQBYTE* data, MQLONG length);
int mqtReplyInquireDepthQlocal(CslConsole* ctx, ConnectionDef* def, void* context,
                               uint32_t request, MQMD* md, MQBYTE* data, MQLONG length);
