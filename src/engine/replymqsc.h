// Reply processing of MQSC commands: the reply message in hand and the steps
// that turn its texts into raw reply lines under the request.
#pragma once
#include "engine/filters.h"
#include "mqi/mqi.h"

struct ConnectionDef;

// One reply message being processed (under the screen lock).
struct MqtReply {
  CslConsole* ctx;
  ConnectionDef* def;
  MqtRequest* request;
  int complete;  // the reply set of the request is complete
};

// 1 when the reply is MQSC text: from z/OS, in a command-reply format.
int mqtIsTextReply(const ConnectionDef* def, const MQMD* md);
// Hands each text of a z/OS reply message to fn, until fn returns false: the
// whole message, or its NUL-separated texts when its ninth character is "*".
using MqtTextFn = bool (*)(MqtReply* s, const char* text, int length);
void mqtEachZosText(MqtReply* s, MQBYTE* data, MQLONG length, MqtTextFn fn);
// A z/OS reply message of MQSC text: every text as a line.
void mqtProcessTextMessage(MqtReply* s, MQBYTE* data, MQLONG length);
// One z/OS text line.
void mqtProcessMQSCReply(MqtReply* s, const char* text, int length);

// A PCF reply message, cut into its responses when it holds several.
void mqtProcessPCFMessage(MqtReply* s, const MQMD* md, const MQBYTE* data, MQLONG length);
// 1 when one message holds several PCF responses.
int CoalescedPCFMsg(const MQMD* md, const MQBYTE* data, MQLONG length);
// One PCF response (a complete PCF message), with the completion code and
// reason its header counts as.
void ProcessPCFResponse(MqtReply* s, const MQBYTE* data, MQLONG length, MQLONG ccsid,
                        MQLONG compCode, MQLONG reason);
// The text of a RESET QSTATS response (after its cursor's header).
void mqtProcessResetQstats(MqtReply* s, const MQBYTE* data, MQLONG length, MQLONG ccsid,
                           MQLONG reason);

// A distributed reply text: each NUL-separated part is one reply.
void mqtProcessDistMQReply(MqtReply* s, const char* text, int length);
// One distributed reply: a raw line under the request (detail lines counted,
// or dropped by the filters when they are applied on arrival).
void mqtProcessOneDistMQReply(MqtReply* s, const char* text, int length);
// Classifies and adds one escape text of a response; 0 when the response ends
// here (a progress message).
int mqtProcessEscapeText(MqtReply* s, const char* text, int length);
