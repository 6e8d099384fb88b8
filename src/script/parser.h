// The script parser: statement recognition, block structure, the grammar and
// checks of each statement kind, function definitions and the parse-error
// report.  Statements are added to the console's statement list, to the body of
// the function being defined, or after the insertion point of the read context.
#pragma once
#include <cstdint>

#include "script/statement.h"

struct CslConsole;
struct CmdKeyword;
struct ExpContext;

constexpr int CMD_MAX_NESTING = 1000;  // blocks inside blocks

// Parses one statement; a block statement parses its whole block.  1 with the
// statement (null when it could not be stored; a block's foreign terminator when
// the block ended with one), 0 at the end of input.
int cmdParseCommand(CslConsole* ctx, int inBlock, ScriptCommand** statement);
// Parses statements.  Inside a block it stops after a block terminator (ENDWHILE,
// ENDFOR, ENDIF, ELSE, ENDFUNC) and returns it in *last; at the top level it
// parses the rest of the current line.  0 at the end of input.
int cmdReadCommands(CslConsole* ctx, int inBlock, ScriptCommand** last);

// Adds a statement where new statements go (length -1: NUL-terminated); null
// when storage is short.  An ERROR statement is reported at once.
ScriptCommand* cmdAddCommand(CslConsole* ctx, int kind, const char* text, int length);
// Adds an ERROR statement with the formatted message.
ScriptCommand* cmdAddError(CslConsole* ctx, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// Reports a new ERROR statement: its source line (once) and its message; marks
// the parse as failed.
void cmdParseError(CslConsole* ctx, ScriptCommand* error);

// A parse of a whole input or text: when it fails, every statement it made is
// marked in error, so that none of them runs.  Scopes nest.
class CmdParseScope {
 public:
  explicit CmdParseScope(CslConsole* ctx);
  ~CmdParseScope();
  CmdParseScope(const CmdParseScope&) = delete;
  CmdParseScope& operator=(const CmdParseScope&) = delete;
  // 1 when a parse error was reported during this scope.
  int failed() const;

 private:
  CslConsole* ctx_;
  ScriptCommand* first_;
  ScriptCommand* last_;
  ScriptCommand* lastAdded_;
  ScriptCommand* lastSource_;
  int32_t errorBefore_;
};

// The keyword parsers (parsestmt.cpp, parseblock.cpp, parsefunc.cpp): each gets
// the whole command text and returns as cmdParseCommand does.
using CmdStatementParser = int (*)(CslConsole* ctx, const CmdKeyword* keyword, int inBlock,
                                   const char* text, int length, ScriptCommand** statement);
struct CmdKeyword {
  const char* name;
  int32_t kind;
  CmdStatementParser parse;
};
// The statement keywords, ended by a null name.
extern const CmdKeyword CmdKeywords[];
// The keyword the counted token names (case-insensitive, whole token), or null.
const CmdKeyword* cmdFindKeyword(const char* token, int length);

int cmdParseImport(CslConsole* ctx, const CmdKeyword* keyword, int inBlock, const char* text,
                   int length, ScriptCommand** statement);
int cmdParseIfWhile(CslConsole* ctx, const CmdKeyword* keyword, int inBlock, const char* text,
                    int length, ScriptCommand** statement);
int cmdParseForLoop(CslConsole* ctx, const CmdKeyword* keyword, int inBlock, const char* text,
                    int length, ScriptCommand** statement);
int cmdParseTerminator(CslConsole* ctx, const CmdKeyword* keyword, int inBlock, const char* text,
                       int length, ScriptCommand** statement);
int cmdParseFunctionStmt(CslConsole* ctx, const CmdKeyword* keyword, int inBlock,
                         const char* text, int length, ScriptCommand** statement);
int cmdParseFunc(CslConsole* ctx, const CmdKeyword* keyword, int inBlock, const char* text,
                 int length, ScriptCommand** statement);
int cmdParseLabelGoto(CslConsole* ctx, const CmdKeyword* keyword, int inBlock, const char* text,
                      int length, ScriptCommand** statement);
int cmdParseLoopControl(CslConsole* ctx, const CmdKeyword* keyword, int inBlock,
                        const char* text, int length, ScriptCommand** statement);
int cmdParseReturn(CslConsole* ctx, const CmdKeyword* keyword, int inBlock, const char* text,
                   int length, ScriptCommand** statement);
int cmdParseVar(CslConsole* ctx, const CmdKeyword* keyword, int inBlock, const char* text,
                int length, ScriptCommand** statement);
// Text that is not a keyword statement: an expression or assignment, a call of a
// user-defined function, or a command for the dispatcher.
int cmdParseOther(CslConsole* ctx, const char* text, int length, ScriptCommand** statement);

// Parses length characters of the statement's text from offset as an
// expression; null after adding the ERROR statement (and marking the statement).
ExpContext* cmdParseStatementExpression(CslConsole* ctx, ScriptCommand* statement, int offset,
                                        int length, uint32_t flags);
// 1 while the statements being parsed belong to a function (its definition, or
// statements inserted into a running function).
int cmdParsingFunction(CslConsole* ctx);
// The innermost open block of the current read context, or null.
ScriptCommand* cmdInnermostBlock(CslConsole* ctx);
// Reads the body of the block opened by opener up to a terminator: the
// terminator, or null at the end of input.
ScriptCommand* cmdReadBlock(CslConsole* ctx, ScriptCommand* opener);
// The first token after the keyword of a command text: 1 with it, 0 when there
// is none; *after is left behind it.
int cmdNameAfterKeyword(const CmdKeyword* keyword, const char* text, int length, const char** name,
                        int* nameLength, const char** after);
// The name after a statement's keyword (LABEL, GOTO).
const char* cmdStatementName(const ScriptCommand* statement, int* length);
// cmdIsLanguageConstruct for a counted text.
int cmdIsLanguageText(const char* text, int length);
// 1 for a valid variable, parameter or label name of at most 31 characters: a
// letter, then letters, digits, "_" and ".".
int cmdValidName(const char* name, int length);
