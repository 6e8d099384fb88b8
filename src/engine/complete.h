// The end of a request's reply set: its outcome, the formatted output and the
// command counts.
#pragma once

struct CslConsole;
struct ConnectionDef;
struct MqtRequest;

// Completes the request once: outcome flags of the console, the formatter,
// the succeeded and failed counts, the marker line removed.
void mqtRequestComplete(CslConsole* ctx, ConnectionDef* def, MqtRequest* request);
