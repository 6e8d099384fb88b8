// The steps of "=clear" carried out by the request thread: Clear Queue, the
// current-depth inquiry of an open queue, and emptying it message by message.
// Each reports into the CslClearResult the main thread handed over.
#pragma once

struct CslConsole;
struct ConnectionDef;
struct CslClearResult;

// Puts the PCF Clear Queue command; 1 when the request waits for its reply.
int mqtCmdClear(CslConsole* ctx, ConnectionDef* def, const char* queue, CslClearResult* result);
// Puts the current-depth inquiry; 1 when the request waits for its reply.
int mqtCmdQueryDepth(CslConsole* ctx, ConnectionDef* def, const char* queue,
                     CslClearResult* result);
// Gets every message from the queue; the count and the final reason go into
// result.  1 when the queue was emptied.
int mqtCmdEmptyQueue(CslConsole* ctx, ConnectionDef* def, const char* queue,
                     CslClearResult* result);
