// The script executor: walks the statement list, runs each statement through the
// statement table, and owns loops, frames, calls, the run-time error report and
// the error function.  cmdExecuteCommand (reader.h) is its entry.
#pragma once
#include <cstdint>

#include "script/expression.h"
#include "script/statement.h"

struct CslConsole;
struct CslLine;
struct FunctionDef;

constexpr int CMD_MAX_CALL_DEPTH = 1000;  // nested calls of user-defined functions

// What the executor does after a statement.
enum CmdFlow { CMD_GO_ON, CMD_RETURN_UP, CMD_STOP };

// Runs one statement; it moves the current statement itself.
using CmdStatementHandler = CmdFlow (*)(CslConsole* ctx, ScriptCommand* statement);
// The handler of each CommandKind (stmttable.cpp).
const CmdStatementHandler* cmdStatementTable();

// Makes next the current statement; outside loops and functions the statements
// before it have run for good and are freed.
void cmdGotoNextCommand(CslConsole* ctx, ScriptCommand* next);
// Removes the statements inserted (between insert markers) from first to last.
void cmdRemoveInsertions(CslConsole* ctx, ScriptCommand* first, ScriptCommand* last);
// Frees a statement of the console's list and forgets every reference to it.
void cmdForgetCommand(CslConsole* ctx, ScriptCommand* statement);

// The hand-over of a COMMAND statement to the dispatcher, with the stop-on-error
// check of the read context.
void cmdIssueStatement(CslConsole* ctx, ScriptCommand* statement);
// Makes the implicit connect that start-up recorded, when it is still pending.
void cmdMakePendingConnect(CslConsole* ctx);
// Issues a foreach command and waits for its reply: the echo line that carries
// the replies (protected from purging until they are collected), or null when
// it was not sent.
CslLine* cmdIssueForeachCommand(CslConsole* ctx, const char* text);

CmdFlow cmdExecuteWhile(CslConsole* ctx, ScriptCommand* statement);
CmdFlow cmdExecuteForeach(CslConsole* ctx, ScriptCommand* statement);
CmdFlow cmdExecuteForItem(CslConsole* ctx, ScriptCommand* statement);
CmdFlow cmdExecuteImport(CslConsole* ctx, ScriptCommand* statement);
// Runs the body of an active loop once: 1 to go on, 0 when the run must stop.
int cmdRunLoopBody(CslConsole* ctx, ScriptCommand* loop);

CmdFlow cmdExecuteFunctionCall(CslConsole* ctx, ScriptCommand* statement);
// The user-function callback of the expression evaluator.
int cmdExpressionFunctionCall(ExpContext* e, Lexeme* function, Lexeme* parameters, Lexeme* result);
// Calls a function without arguments (the error function); 0 when it failed.
int cmdCallFunctionDirect(CslConsole* ctx, FunctionDef* def);

// The run-time error report: the statement, where it was read, the message; the
// error flag is set so that the next statement stops the run (or calls the error
// function).  While the debugger is active only the message is shown.
void cmdRuntimeError(CslConsole* ctx, const char* statementText, const char* message);
// The same report (statement, where it was read, message) without flagging an
// error: the script goes on as the statement's rules say.
void cmdStatementError(CslConsole* ctx, const char* statementText, const char* message);
// An error line of the current request.
void cmdShowError(CslConsole* ctx, const char* message);
// Sets (or, with an empty name, removes) the error function; 0 with the message
// shown and the error flagged when no such function is defined.
int cslSetErrorFunction(CslConsole* ctx, const char* name, int length);
// Calls the error function after an error, if one is set: 1 when it was called.
int cmdCallErrorFunction(CslConsole* ctx);
