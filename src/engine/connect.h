// Connecting a connection definition to its queue manager's command server, and
// ending the connection.  Both run on the connection's request thread.
#pragma once
#include "startup/enginehooks.h"

struct CslConsole;
struct ConnectionDef;
struct MqtSession;

// Builds the 80 command-level flags of def from its platform and levels.
void mqtSetCommandLevelFlags(CslConsole* ctx, ConnectionDef* def);
