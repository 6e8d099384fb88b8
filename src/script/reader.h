// The script reader's hand-over points used by start-up: read contexts, the
// line readers, parsing of the input and execution of what was parsed.
//
// This reader takes whole commands: physical lines joined by the "-" and "+"
// continuation characters, split at ";" outside quotes and brackets, comment
// lines skipped.  Each command goes to the dispatcher.
#pragma once
#include <cstdint>
#include <cstdio>

#include "common/list.h"

struct CslConsole;
struct CslLine;

constexpr int CMD_FILENAME_SIZE = 301;  // 300 characters
constexpr int CMD_LINE_SIZE = 10000;

// Reads one physical line; 1 with *line set, 0 at the end of input.
using CmdReadFunction = int (*)(CslConsole* ctx, char** line);

// Echo settings of a read context ("=echo").
struct CmdEcho {
  int32_t input;    // overall input echo ("-e" clears it)
  int32_t cmds;     // echo of commands
  int32_t lang;     // language statements from files
  int32_t func;     // functions
  int32_t langCon;  // language statements typed at the console
  int32_t resp;     // command responses
  int32_t blank;    // blank lines
};

struct ReadContext {
  ReadContext* parent;
  CmdReadFunction read;
  char fileName[CMD_FILENAME_SIZE];
  FILE* file;
  char* lineBuffer;  // CMD_LINE_SIZE bytes, allocated on first read
  int32_t readError;
  int32_t endOfFile;
  int32_t lineNumber;
  int32_t interactive;
  int32_t saveHistory;
  int32_t stopOnError;
  int32_t lineAtATime;   // read and run one command at a time
  int32_t stdinEnds;     // reaching standard input ends the input
  int32_t promptShown;   // interactive line mode: the connect was issued
  CmdEcho echo;
};

// Commands parsed and waiting to run (tag "CMDTEXT" each).
struct CmdPending {
  CSListItem header;
  int32_t typed;  // read interactively
  char text[1];
};

// Script state of the console record.
struct CslScriptState {
  ReadContext* context;  // current read context
  CSListAnchor pending;  // CmdPending items in run order
  int32_t leave;         // the reader was asked to leave
  int32_t currentTyped;  // the command being run was typed at the console
  int32_t parseError;
};

// Zeroes a context and inherits the echo settings of the enclosing one (or the
// defaults when there is none).
void cmdInitialiseContext(CslConsole* ctx, ReadContext* context, ReadContext* parent);
// Line reader for files and standard input.
int cmdReadFile(CslConsole* ctx, char** line);
// Parses the whole input of the current read context; 0 when parsing failed.
int cmdParseFile(CslConsole* ctx);
// Runs what has been parsed, reading more first when the current context reads
// a command at a time; 0 when the run must stop.
int cmdExecuteCommand(CslConsole* ctx);
// Parses a text of ";"-separated commands and runs them at once.
int cmdParseCommandSet(CslConsole* ctx, int insert, int addEmpty, const char* text);
// Adds the echo line of a command being run (hidden when echo is off); null
// when it could not be stored.  length -1 means NUL-terminated.
CslLine* cmdEchoCommand(CslConsole* ctx, const char* text, int length);
// Discards what has been parsed and not yet run.
void cmdDiscardParsed(CslConsole* ctx);
// Closes the context's file (unless it is standard input) and frees its buffer.
void cmdCloseContext(ReadContext* context);
