// The script debugger: with debug mode on (start-up option "-!") it stops before
// statements, shows them on standard error and reads its commands from standard
// input with the prompt "DBG>"; in trace mode (start-up debug letter "t") it
// shows every statement as it runs and every assignment before and after it.
//
// It hangs on two hooks of the executor, installed only while one of the modes
// is on: one before each statement and one around each assignment.
#pragma once
#include "script/statement.h"

struct CslConsole;

// Switches the modes on for the run that follows.
void dbgStart(CslConsole* ctx, int debugMode, int traceMode);
// The run has ended: the console's output goes back where it went before.
void dbgEnd(CslConsole* ctx);

// The executor's hook before each statement (the current statement): 0 when
// the run must end instead of running it.
int dbgDebugCommand(CslConsole* ctx);
// 1 when the statement can carry a breakpoint; with numberAll also for the
// blank and comment lines, which are numbered for listings.
int dbgDebugPoint(const ScriptCommand* statement, int numberAll);
// Makes the debugger stop at the next statement.
void dbgStopNextStatement();
// Shows "RSP: " with the current foreach response, or "RSP: <none>".
void dbgDebugResponse(CslConsole* ctx);
// Trace mode's line for an assignment of the named variable (label "BEFORE" or
// " AFTER").
void dbgOutputVariable(CslConsole* ctx, const char* label, const char* name, int length);
// Gives the statements of the main program and of every function their debug
// numbers again (after statements were inserted or removed).
void dbgRenumberLines(CslConsole* ctx);
