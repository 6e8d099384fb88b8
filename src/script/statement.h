// Script statements: the record the parser builds for every command, block
// keyword and source line, and the lists (the console's statement list and each
// function body) that hold them.
#pragma once
#include <cstdint>

struct ExpContext;
struct FunctionDef;
struct CmdImport;

enum CommandKind : int32_t {
  CMD_LINE = 1,         // a physical input line holding one command
  CMD_MULTILINE = 2,    // a line holding several commands separated by ";"
  CMD_BLANK = 3,
  CMD_COMMAND = 4,      // handed to the dispatcher
  CMD_WHILE = 5,
  CMD_FOREACH = 6,
  CMD_ENDWHILE = 7,
  CMD_ENDFOR = 8,
  CMD_IF = 9,
  CMD_ENDIF = 10,
  CMD_ELSE = 11,
  CMD_ERROR = 12,       // a parse error; the text is the message
  CMD_COMMENT = 13,
  CMD_IMPORTBEGIN = 14,
  CMD_IMPORTEND = 15,
  CMD_INSERTBEGIN = 16,
  CMD_INSERTEND = 17,
  CMD_CONTINUE = 18,
  CMD_BREAK = 19,
  CMD_FUNCTIONSTMT = 20,
  CMD_EXPRESSION = 21,
  CMD_ASSIGNMENT = 22,
  CMD_FORITEM = 23,
  CMD_LEAVE = 24,
  CMD_FUNC = 25,
  CMD_ENDFUNC = 26,
  CMD_CALL = 27,
  CMD_LABEL = 28,
  CMD_GOTO = 29,
  CMD_VAR = 30,
  CMD_RETURN = 31,
  CMD_KIND_LIMIT = 32,
};

// Statement flags.
constexpr uint32_t CMD_F_ECHOED = 0x1;
constexpr uint32_t CMD_F_REPORTED = 0x2;
constexpr uint32_t CMD_F_INERROR = 0x4;        // never run
constexpr uint32_t CMD_F_TYPED = 0x20;         // read at the console
constexpr uint32_t CMD_F_SCOPE_REPORTED = 0x200;
constexpr uint32_t CMD_F_IMPORTED = 0x400;     // an "=import" already carried out
constexpr uint32_t CMD_F_SUBSTITUTED = 0x800;  // the result of command substitution

struct ScriptCommand {
  ScriptCommand* next;
  ScriptCommand* prev;
  int32_t kind;  // CommandKind
  uint32_t flags;
  FunctionDef* function;  // the function whose body holds it, or null
  // IF: its ELSE or ENDIF; ELSE: its ENDIF; a loop: its end; an end: its opener;
  // a marker: its other marker; GOTO: its LABEL; CALL: the function;
  // ASSIGNMENT: the parsed target.
  union {
    ScriptCommand* statement;
    FunctionDef* function;
    ExpContext* target;
  } partner;
  ScriptCommand* parent;   // innermost open block when it was parsed
  ExpContext* expression;  // condition, value or return value; CALL: parameters (chained by link)
  CmdImport* import;       // IMPORTBEGIN: the imported file's context
  int32_t debugNumber;
  int32_t insertDepth;     // 0 when read from a file; else 1 + that of the statement inserting it
  int32_t lineNumber;
  int32_t indent;
  int32_t length;
  char text[1];            // NUL-terminated
};

// A list of statements: the console's statement list or a function body.
struct CmdList {
  ScriptCommand* first;
  ScriptCommand* last;
};

// A new statement holding a copy of the text (length -1: NUL-terminated), or
// null when storage is short.
ScriptCommand* cmdNewCommand(int kind, const char* text, int length);
// Frees a statement with everything it owns; it must be unlinked.
void cmdFreeCommand(ScriptCommand* statement);

void cmdListAppend(CmdList* list, ScriptCommand* statement);
// Links statement after after (at the head when after is null).
void cmdListInsertAfter(CmdList* list, ScriptCommand* after, ScriptCommand* statement);
void cmdListUnlink(CmdList* list, ScriptCommand* statement);
// Unlinks and frees every statement of the list.
void cmdListFree(CmdList* list);

// 1 for the kinds whose statements the debugger can stop at (and so get a number).
int cmdIsDebugPoint(int kind);
// 1 for IF, WHILE, FOREACH, FORITEM and FUNC.
int cmdIsBlockOpener(int kind);
// 1 for WHILE, FOREACH and FORITEM.
int cmdIsLoop(int kind);
// 1 when statement lies inside block (block is one of its parents).
int cmdIsWithin(const ScriptCommand* statement, const ScriptCommand* block);
