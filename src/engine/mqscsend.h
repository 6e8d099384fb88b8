// Sending MQSC commands: as text to a z/OS queue manager, otherwise wrapped in
// the PCF escape command; RESET QSTATS to a distributed queue manager becomes
// its PCF command.
#pragma once

struct CslConsole;
struct ConnectionDef;

#include "engine/replyfns.h"

// The MQSC request handed to def: its clauses taken out, then put; when
// nothing was sent the request is finished at once.  1 sent, 0 not sent.
int mqtProcessMQSCRequest(CslConsole* ctx, ConnectionDef* def);
// Puts one MQSC command built in the command area (or the reply area when
// called from a reply function), counting it when asked; 1 put, 0 not put
// (reported, or answered without a message).
int mqtIssueMQPUT(CslConsole* ctx, ConnectionDef* def, int commandArea, const char* text,
                  int count, MqtReplyFn fn);
