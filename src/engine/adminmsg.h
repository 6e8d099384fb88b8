// PCF commands of the engine's own (command-level queries, clear queue, depth
// and name inquiries): built in the connection's command area and put with an
// admin-format descriptor.
#pragma once
#include <cstdint>

#include "engine/pcf.h"
#include "engine/replyfns.h"

struct CslConsole;
struct ConnectionDef;
struct MqtSession;

// A PCF command being built for request `request`.
struct MqtAdminMsg {
  CslConsole* ctx;
  ConnectionDef* def;
  MqtSession* session;
  uint32_t request;
  MQBYTE** area;
  MQLONG* capacity;
  MQPCFCursor cursor;
};

// Starts the command in the command area (or the reply area, for a command
// sent from a reply function) with the header type and version; 0
// ("MQPCFSetHeader failed." reported) on failure.
int mqtStartAdmin(MqtAdminMsg* m, CslConsole* ctx, ConnectionDef* def, uint32_t request,
                  MQLONG command, MQLONG type, MQLONG version, int commandArea = 1);
// Adds one parameter (arguments as MQPCFSetParm); 0 ("MQPCFSetParm failed.").
int mqtAddAdminParm(MqtAdminMsg* m, MQLONG type, MQLONG parameter, const void* value,
                    MQLONG length, MQLONG count);
// Puts the command (mqtPutMQMessage); 1 put, 0 failed.
int mqtSendAdmin(MqtAdminMsg* m, int toPylo, MqtReplyFn fn, void* context, int waitSeconds);
// Header type and version of the confirmation-flow commands: command XR
// version 3 for z/OS, else a plain command version 1.
void mqtConfirmFlowHeader(const ConnectionDef* def, MQLONG* type, MQLONG* version);
