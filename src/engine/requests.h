// The requests a request thread runs: MQSC commands, the local "=" commands
// routed to the connection, and internal requests.
#pragma once
#include <cstdint>

struct CslConsole;
struct ConnectionDef;

// A local command ("=conn", "=disc", "=pylo", "=mqsc", "=clear" and the hidden
// "qdepth" and "qempty" of "=clear"); the result of the command.
int mqtProcessLocalRequest(CslConsole* ctx, ConnectionDef* def);
// An internal request ("=conn", "=disc", "refreshnames"); the result.
int mqtProcessInternalRequest(CslConsole* ctx, ConnectionDef* def);
