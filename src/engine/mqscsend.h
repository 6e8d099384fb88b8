// Sending MQSC commands: as text to a z/OS queue manager, otherwise wrapped in
// the PCF escape command.  The program's own clauses (=WHERE, =SORT ...) are
// not taken out here yet: the text goes to the queue manager as it is.
#pragma once

struct CslConsole;
struct ConnectionDef;

#include "engine/replyfns.h"

// The MQSC request handed to def: put it; when nothing was sent the request is
// finished at once.  1 sent, 0 not sent.
int mqtProcessMQSCRequest(CslConsole* ctx, ConnectionDef* def);
// Puts one MQSC command built in the command area (or the reply area when
// called from a reply function), counting it when asked; 1 or 0.
int mqtIssueMQPUT(CslConsole* ctx, ConnectionDef* def, int commandArea, const char* text,
                  int count, MqtReplyFn fn);
