// What the debugger's modules share: the flags, the breakpoint table, the last
// listing and the output helpers.  Lives for the process.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "script/debugger_args.h"
#include "script/debugger_breaks.h"
#include "script/debugger_format.h"
#include "script/executor.h"
#include "script/scriptstate.h"

struct CslConsole;
struct FunctionDef;

struct DbgState {
  int32_t debugMode;      // the debugger may stop and prompt
  int32_t traceMode;      // every statement and assignment is shown
  int32_t running;        // run to the next breakpoint
  int32_t stopNext;       // stop at the next statement
  int32_t level;          // the stack level print, eval and assignments use
  DbgBreakpoints breaks;
  // runout: the loop to leave and the depth of its frame (loop null: none)
  const ScriptCommand* runoutLoop;
  int32_t runoutDepth;
  // what the numbering was made from
  int32_t numberedCounter;
  int32_t numberedInsertions;
  // the last listing: its list (function, or null for the main program) and numbers
  const FunctionDef* listFunction;
  int32_t listFirst;
  int32_t listLast;
  int32_t listed;
  // the function bodies seen at the last prompt
  std::vector<std::pair<const FunctionDef*, const ScriptCommand*>> functionsSeen;
  // the response shown at the last stop
  const CmdResponse* responseShown;
  int32_t eachShown;
  // the statement each frame runs, by depth (for where)
  const ScriptCommand* at[CMD_MAX_CALL_DEPTH + 1];
  FILE* savedStream;      // the console's line-mode stream outside the prompt
  int32_t quit;           // end or end of input: leave the prompt
};

DbgState& dbgState();

// One line of the debugger's output on standard error, written in one piece.
void dbgLine(const std::string& text);
void dbgPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The list a statement belongs to, and the statement of that list with the number.
CmdList* dbgListOf(CslConsole* ctx, const FunctionDef* function);
ScriptCommand* dbgFindNumber(CmdList* list, int32_t number);

// The listing line of a statement of the running script.
void dbgShowStatement(CslConsole* ctx, const ScriptCommand* statement, const DbgLineForm& form);

// The frame at a stack level (0 is the global frame), or null.
StackFrame* dbgFrameAt(CslConsole* ctx, int level);

// Commands (debugger_commands.cpp, debugger_listing.cpp): each gets the text
// after its name.
using DbgCommandHandler = void (*)(CslConsole* ctx, const char* args, int length);
struct DbgCommand {
  const char* name;
  const char* alias;        // or null
  DbgCommandHandler handler;
  const char* usage;        // the help lines: usage, then what it does
  const char* meaning;
};
// The command table, ended by a null name.
extern const DbgCommand DbgCommands[];
const DbgCommand* dbgFindCommand(const char* name, int length);

void dbgCmdBreakClear(CslConsole* ctx, const char* args, int length);
void dbgCmdBreakList(CslConsole* ctx, const char* args, int length);
void dbgCmdBreakSet(CslConsole* ctx, const char* args, int length);
void dbgCmdEnd(CslConsole* ctx, const char* args, int length);
void dbgCmdEval(CslConsole* ctx, const char* args, int length);
void dbgCmdHelp(CslConsole* ctx, const char* args, int length);
void dbgCmdList(CslConsole* ctx, const char* args, int length);
void dbgCmdLongList(CslConsole* ctx, const char* args, int length);
void dbgCmdPrint(CslConsole* ctx, const char* args, int length);
void dbgCmdRun(CslConsole* ctx, const char* args, int length);
void dbgCmdRunOut(CslConsole* ctx, const char* args, int length);
void dbgCmdSelectFrame(CslConsole* ctx, const char* args, int length);
void dbgCmdWhere(CslConsole* ctx, const char* args, int length);
// "@variable = expression" in the selected frame.
void dbgAssign(CslConsole* ctx, const char* text, int length);
// Debug mode ends: the hooks stay only for trace mode.
void dbgLeaveDebugMode(CslConsole* ctx);
