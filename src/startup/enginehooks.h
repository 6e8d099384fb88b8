// Where the MQ command engine plugs into the connection definitions: the request
// thread's body, and the three operations it performs for the dispatcher.
#pragma once

struct CslConsole;
struct ConnectionDef;

// The request thread of a live connection (argument: the ConnectionDef).  It
// waits for requests on the request event, runs each with mqtProcessRequest and
// ends once the record is retired (stop flag), disconnecting first.
void* MQPutThread(void* def);

// Marks every request handed over as taken up, answered and complete, and wakes
// the waiting main thread (a request that ends without replies).
void cslCompleteRequests(CslConsole* ctx, ConnectionDef* def);

// Runs the request handed over in def (kind, text in the request buffer) and
// completes it: the request numbers are raised and the response event is
// signalled, now or when the replies have come.  Called on the request thread.
int mqtProcessRequest(CslConsole* ctx, ConnectionDef* def);
// Connects def to its queue manager; 1 connected, 0 failed (reported).
int mqtCmdConnect(CslConsole* ctx, ConnectionDef* def);
// Disconnects def; 0 when it was not connected ("Not currently connected."
// only with announce), else 1.
int mqtCmdDisconnect(CslConsole* ctx, ConnectionDef* def, int announce);
// The request thread ends: the engine lets go of what it kept for it.
void mqtEndRequestThread(ConnectionDef* def);
