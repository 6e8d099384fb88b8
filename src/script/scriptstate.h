// The script language's part of the console record: the statement list, the
// user-defined functions, the frames and loops of the executor, and the counters
// that system variables report.
#pragma once
#include <cstddef>
#include <cstdint>

#include "script/lexeme.h"
#include "script/statement.h"

struct CSTreeNode;
struct CslConsole;
struct CslLine;
struct ReadContext;
struct CmdFuncDraft;
struct MqscCommand;

constexpr int CMD_NAME_SIZE = 32;         // 31 characters: functions, variables, labels
constexpr int CMD_STATUS_SIZE = 101;      // the "Waiting for" status text
constexpr int CMD_STREAM_SIZE = 65;       // _stream keeps 64 characters

// An active loop (or running import) on a frame's loop stack; lives on the stack
// of the routine running it.
struct CmdLoop {
  CmdLoop* enclosing;
  ScriptCommand* statement;  // WHILE, FOREACH, FORITEM or IMPORTBEGIN
  int32_t stop;              // a break or goto asked the loop to end
};

// A frame: the global one lives in the console record, a call's on the stack of
// the routine running the call.
struct StackFrame {
  StackFrame* previous;       // the caller's frame
  FunctionDef* function;      // null for the global frame
  CSTreeNode* variables;      // CslVariable records
  ScriptCommand* caller;      // the calling statement
  CmdLoop* loops;             // innermost active loop or import
  int32_t depth;              // previous depth plus 1
  Lexeme returnValue;         // INT 0 until a return sets it
  char errorFunction[CMD_NAME_SIZE];  // the error function at entry
  ScriptCommand* gotoPending; // label to go to once the loops in between ended
  int32_t returning;          // a return unwinds the loops of the frame
};

// The response a foreach pass reads attributes from.
struct CmdResponse {
  char* text;        // owned copy
  int32_t length;
  char qsgqm[8];     // queue-sharing-group queue manager, or empty
  const MqscCommand* command;  // the command that listed it (attribute tables), or null
};

struct CslScriptState {
  ReadContext* context;           // current read context
  CmdList list;                   // statements waiting to run, and running
  ScriptCommand* current;         // the statement being run
  CSTreeNode* functions;          // FunctionDef tree
  CmdFuncDraft* defining;         // the function being defined
  int32_t functionDepth;          // 0 or 1
  int32_t parseError;
  int32_t unfinishedBlock;
  char status[CMD_STATUS_SIZE];
  int32_t statusShown;
  int32_t linesRead;
  int32_t debugCounter;           // debug numbers of top-level statements
  int32_t parsing;                // parses in progress
  ScriptCommand* lastAdded;
  ScriptCommand* lastSource;      // latest LINE or MULTILINE record
  ScriptCommand* parseFirst;      // first and last statements of the current parse
  ScriptCommand* parseLast;
  ScriptCommand* issuing;         // the statement handed to the dispatcher

  StackFrame global;
  StackFrame* frame;              // current frame
  int32_t executing;              // executor levels running
  int32_t noRead;                 // the executor must not read more input
  int32_t leave;                  // a leave ends the current file or import
  int32_t errorFlag;              // a run-time error was reported
  int32_t insertions;             // insert ranges alive
  int32_t inErrorFunction;
  char errorFunction[CMD_NAME_SIZE];
  char stream[CMD_STREAM_SIZE];
  int32_t idxWhile, numWhile;
  int32_t idxEach, numEach;
  int32_t idxItem, numItem;
  char* item;                     // current foritem item, or null
  CmdResponse* response;          // current foreach response, or null
  int32_t lastCmdOk;
  size_t stackBudget;             // when set, narrows each thread's stack budget
  CslLine* lastHidden;            // newest hidden echo of a statement
  int32_t hiddenRun;              // hidden echoes added in a row
  int32_t debugActive;            // the debugger holds its prompt: nothing is echoed
  // Called before each statement, when set; 0 when the run must end instead.
  int (*debugHook)(CslConsole* ctx);
  int32_t debugMode;              // the debugger may stop: statements that ran are kept
  // Called before ("BEFORE") and after (" AFTER") each assignment, when set.
  void (*assignHook)(CslConsole* ctx, const char* label, const char* name, int length);
  // Takes the commands of COMMAND statements instead of the dispatcher, when set.
  void (*commandHook)(CslConsole* ctx, const char* text);
};
