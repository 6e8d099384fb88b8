// The command server of a connection: its command queue, the command-level
// query, and the switch between the IBM MQ command server and the companion
// event processor (Pylo mode).
#pragma once
#include "engine/replyfns.h"

struct CslConsole;
struct ConnectionDef;

// Opens the command queue (or the Pylo queue) for output on the main
// connection; 1 when open (or already open), 0 failed (reported).
int OpenCommandQueue(CslConsole* ctx, int toPylo, ConnectionDef* def);
// Asks the command server for its command level and platform with a PCF header
// of the given version and waits for the answer; the result of the put.
int mqtQueryCommandLevel(CslConsole* ctx, ConnectionDef* def, int headerVersion);
// Directs the following commands to the event processor; 1 or 0.
int mqtCmdPYLO(CslConsole* ctx, ConnectionDef* def);
// Directs the following commands to the IBM MQ command server again; 1 or 0.
int mqtCmdMQSC(CslConsole* ctx, ConnectionDef* def);
// Sends the event processor's command-level query without waiting.
int mqtQueryPyloLevel(CslConsole* ctx, ConnectionDef* def);
