// The script reader: read contexts and their line readers, the parse entry
// points that start-up and the dispatcher call, command sets, command
// substitution, imports and the echo of commands.
//
// Physical lines are joined at their "-" and "+" continuation characters, split
// at ";" outside quotes and parentheses, and parsed into statements (parser.h)
// that the executor (executor.h) runs.
#pragma once
#include <cstdint>
#include <cstdio>

#include "script/scriptstate.h"
#include "script/substvalue.h"

struct CslConsole;
struct CslLine;

constexpr int CMD_FILENAME_SIZE = 301;  // 300 characters
constexpr int CMD_LINE_SIZE = 10000;    // a physical line
constexpr int CMD_JOINED_SIZE = 51200;  // a joined command, or a command set

// Reads one physical line; 1 with *line set, 0 at the end of input.
using CmdReadFunction = int (*)(CslConsole* ctx, char** line);

// Echo settings of a read context ("=echo").
struct CmdEcho {
  int32_t input;    // overall echo ("-e" clears it)
  int32_t cmds;     // echo of commands
  int32_t lang;     // language statements from files
  int32_t func;     // functions: replaces input while the outermost call runs
  int32_t langCon;  // language statements typed at the console
  int32_t resp;     // command responses
  int32_t blank;    // blank lines
};

// A block being parsed: the parsers of nested blocks chain these on their own
// stack frames, innermost first.
struct CmdOpenBlock {
  CmdOpenBlock* outer;
  ScriptCommand* statement;
};

struct CmdFuncDraft;

struct ReadContext {
  ReadContext* parent;      // the enclosing context (imports and command sets nest)
  CmdReadFunction read;
  const char* rest;         // the rest of the current line after a ";" (in joined)
  const char* lineStart;    // the current line as shown with parse errors (in joined)
  int32_t pieceOffset;      // where the piece being parsed starts in that line
  const char* restEnd;
  char fileName[CMD_FILENAME_SIZE];  // empty for the console and standard input
  FILE* file;
  char* lineBuffer;         // CMD_LINE_SIZE bytes, allocated on first read
  char* joined;             // CMD_JOINED_SIZE bytes: the command being gathered
  int32_t blockDepth;
  int32_t readError;
  int32_t endOfFile;
  ScriptCommand* insertion; // new statements go after it, when set
  CmdOpenBlock* block;      // innermost open block
  ScriptCommand* outerParent;  // parent of statements outside the context's own blocks
  int32_t commandLine;      // line number of the command being parsed
  int32_t lineNumber;
  int32_t indent;
  int32_t interactive;      // lines come from the console
  int32_t saveHistory;      // lines go to the command history
  CmdEcho echo;
  int32_t stopOnError;      // "-s", or "sof" of "=import"
  int32_t lineAtATime;      // read and run one command at a time
  int32_t stdinEnds;        // reaching standard input ends the input
  int32_t promptShown;      // interactive line mode: the prompt logic ran once
  int32_t overlong;         // the last physical line did not fit the line buffer
  int32_t nulByte;          // the last physical line held a NUL byte
  int32_t importing;        // an imported file: its definitions wait for the end
  int32_t substituted;      // statements are the result of command substitution
  CmdFuncDraft* drafts;     // definitions made while this import is parsed
};

// The context of an imported file, owned by its IMPORTBEGIN statement.
struct CmdImport {
  ReadContext context;
  char* parms;                                // "parms" of "=import", or null
  char importedFrom[CMD_FILENAME_SIZE];       // the file that imported it
  int32_t importLine;                         // the line of the "=import"
};

// Zeroes a context and inherits the echo settings of the enclosing one (or the
// defaults when there is none).
void cmdInitialiseContext(CslConsole* ctx, ReadContext* context, ReadContext* parent);
// Closes the context's file (unless it is standard input) and frees its buffers.
void cmdCloseContext(ReadContext* context);
// Line reader for files and standard input.
int cmdReadFile(CslConsole* ctx, char** line);
// A line reader that never has a line (command sets).
int cmdDummyRead(CslConsole* ctx, char** line);

// The next command of the current read context: 1 with [*text, *text + *length)
// (valid until the next read), 0 at the end of input.  Records LINE, MULTILINE,
// BLANK and COMMENT statements as lines are read.
int cmdGetNextCommand(CslConsole* ctx, const char** text, int* length);
// Makes the reader return the text from position on as the next command (the
// rest of the current command after a block keyword).
void cmdHandBack(CslConsole* ctx, const char* position);
// Shows on the status line which block ends the reader waits for (interactive).
void cmdWaitingStatus(CslConsole* ctx);

// Parses the whole input of the current read context; 0 when parsing failed.
int cmdParseFile(CslConsole* ctx);
// Runs what has been parsed, reading more first when the current context reads a
// command at a time; 0 when the run must stop.
int cmdExecuteCommand(CslConsole* ctx);
// Parses a text of ";"-separated commands.  With insert (or whenever a statement
// is running) the statements go right after the running one, between insert
// markers; otherwise they run at once.  An all-blank text adds one BLANK
// statement when addEmpty is set.  0 after a parse error.
int cmdParseCommandSet(CslConsole* ctx, int insert, int addEmpty, const char* text);
// The same; the text is never written to.
int cmdParseCommandSetN(CslConsole* ctx, int insert, int addEmpty, const char* text);
// Command substitution: 1 when the command held "<@...>" or "<_...>" expressions
// and was handled (replaced by the substituted command, inserted as one COMMAND
// statement to run next, when *ok; or refused after an error), 0 when there was
// nothing to substitute.
int cmdCheckCommandSubstitution(CslConsole* ctx, const char* text, int* ok);
// Replaces each "<@...>" or "<_...>" expression of the counted text by its value
// (two decimals) into out (size bytes), put as text in its place (mode: a
// command, or an expression; see substvalue.h); *found tells whether there was
// any.  0 after an evaluation failed, a value could not stand as text where it
// was (reported through the run-time error report with statementText) or the
// result did not fit.
int cmdSubstituteText(CslConsole* ctx, const char* statementText, const char* text, int length,
                      char* out, int size, int* found, int mode = CMD_SUBST_COMMAND);
// 1 when the first token of the text is a script keyword or begins with "@" or "_".
int cmdIsLanguageConstruct(const char* text);

// Reads a command file for "=import": parses it completely and puts its
// statements, between an import pair, after the statement that issued the
// "=import"; when nothing is being parsed or run they run at once.  Takes over
// file.  1 when parsed; 0 after parse errors (nothing is kept).
int cmdImportFile(CslConsole* ctx, FILE* file, const char* fileName, const char* parms,
                  int quiet, int stopOnFailure, int saveHistory);
// 1 while a function runs or is being defined ("=import" is refused then).
int cmdInFunction(CslConsole* ctx);

// Adds the echo line of a command handed to the dispatcher (hidden when echo is
// off); null when it could not be stored.  length -1 means NUL-terminated.
CslLine* cmdEchoCommand(CslConsole* ctx, const char* text, int length);
// Echoes a statement by the echo rules of where it was read.
void cmdEchoCmd(CslConsole* ctx, ScriptCommand* statement);

// Discards what has been parsed and not yet run (abandoned input).
void cmdDiscardParsed(CslConsole* ctx);
// Frees everything the script language holds: statements, functions, variables.
void cmdFreeScriptState(CslConsole* ctx);
