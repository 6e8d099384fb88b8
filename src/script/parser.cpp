// Statement recognition, the placing of new statements, block reading and the
// parse scopes.
#include "script/parser.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "common/memory.h"
#include "console/linestore.h"
#include "console/notices.h"
#include "script/funcdef.h"
#include "script/lexer.h"
#include "script/reader.h"
#include "script/stackguard.h"
#include "startup/console.h"

namespace {

bool isTerminator(int kind) {
  // These kinds end a block read in cmdReadCommands.
  return kind == CMD_ENDWHILE || kind == CMD_ENDFOR || kind == CMD_ENDIF || kind == CMD_ELSE ||
         kind == CMD_ENDFUNC;
}

// The list a new statement joins and the statement it follows.
void place(CslConsole* ctx, ScriptCommand* s) {
  // The order of choice is the body of a function being defined, then the reader's insertion
  // point, then the end of the main list.
  CslScriptState& st = ctx->script;
  ReadContext* rc = st.context;
  if (CmdFuncDraft* draft = st.defining) {
    s->function = draft->def;
    cmdListAppend(&draft->body, s);
    return;
  }
  // The new statement joins the list of the statement it follows and becomes the insertion point,
  // so statements inserted one after another keep their order.
  if (rc && rc->insertion) {
    ScriptCommand* after = rc->insertion;
    s->function = after->function;
    cmdListInsertAfter(after->function ? &after->function->body : &st.list, after, s);
    rc->insertion = s;
    return;
  }
  cmdListAppend(&st.list, s);
  // The first statement appended to an empty run becomes current.
  if (!st.current) st.current = s;
}

int debugNumber(CslConsole* ctx, int kind) {
  // Only debug points are numbered. Inside a definition the count is per function and starts at 1;
  // elsewhere a shared counter is used.
  if (!cmdIsDebugPoint(kind)) return 0;
  if (CmdFuncDraft* draft = ctx->script.defining) return ++draft->counter;
  return ++ctx->script.debugCounter;
}

}  // namespace

ScriptCommand* cmdAddCommand(CslConsole* ctx, int kind, const char* text, int length) {
  CslScriptState& st = ctx->script;
  ScriptCommand* s = cmdNewCommand(kind, text, length);
  // No error statement can be made here, so the message goes straight to the console and the
  // status becomes internal.
  if (!s) {
    cslAddLine(ctx, nullptr, nullptr, "Failed to allocate command storage", -1, CSL_LT_ERROR,
               CSL_CURRENT_GROUP);
    cslSetStatus(ctx, CSL_ST_INTERNAL);
    return nullptr;
  }
  ReadContext* rc = st.context;
  if (rc) {
    // The parent is the innermost open block's statement, or the context's outerParent when no
    // block is open.
    s->parent = rc->block ? rc->block->statement : rc->outerParent;
    s->lineNumber = rc->commandLine;
    s->indent = rc->indent;
    if (rc->interactive) s->flags |= CMD_F_TYPED;
    if (rc->substituted) s->flags |= CMD_F_SUBSTITUTED;
  }
  s->debugNumber = debugNumber(ctx, kind);
  place(ctx, s);
  // parseFirst and parseLast cover only statements outside a definition; this is the range that
  // CmdParseScope flags on error.
  if (!st.defining) {
    if (!st.parseFirst) st.parseFirst = s;
    st.parseLast = s;
  }
  st.lastAdded = s;
  // lastSource is the source line that cmdParseError prints with an error.
  if (kind == CMD_LINE || kind == CMD_MULTILINE) st.lastSource = s;
  if (kind == CMD_ERROR) cmdParseError(ctx, s);
  return s;
}

ScriptCommand* cmdAddError(CslConsole* ctx, const char* format, ...) {
  // Longer messages are cut to 599 characters. The length -1 is passed on to cmdNewCommand.
  char message[600];
  va_list args;
  va_start(args, format);
  std::vsnprintf(message, sizeof message, format, args);
  va_end(args);
  return cmdAddCommand(ctx, CMD_ERROR, message, -1);
}

// The parse-range pointers and the error flag are saved and cleared, so errors and flags apply
// only to text parsed within this scope. parsing counts nested scopes.
CmdParseScope::CmdParseScope(CslConsole* ctx)
    : ctx_(ctx), first_(ctx->script.parseFirst),
      last_(ctx->script.parseLast),
      lastAdded_(ctx->script.lastAdded), lastSource_(ctx->script.lastSource),
      errorBefore_(ctx->script.parseError) {
  CslScriptState& st = ctx->script;
  st.parseFirst = st.parseLast = nullptr;
  st.lastAdded = nullptr;
  st.lastSource = nullptr;
  st.parseError = 0;
  st.parsing++;
  cmdInstallFunctionFinder();
}

int CmdParseScope::failed() const { return ctx_->script.parseError; }

CmdParseScope::~CmdParseScope() {
  CslScriptState& st = ctx_->script;
  if (st.parseError) {
    // Nothing of a text with a parse error runs.
    for (ScriptCommand* s = st.parseFirst; s; s = s->next) {
      s->flags |= CMD_F_INERROR;
      if (s == st.parseLast) break;
    }
  }
  st.parsing--;
  st.parseFirst = first_;
  st.parseLast = last_;
  st.lastAdded = lastAdded_;
  st.lastSource = lastSource_;
  // An error recorded before the scope is ORed back in and is never cleared by a successful inner
  // parse.
  st.parseError |= errorBefore_;
}

ScriptCommand* cmdInnermostBlock(CslConsole* ctx) {
  ReadContext* rc = ctx->script.context;
  return rc && rc->block ? rc->block->statement : nullptr;
}

int cmdParsingFunction(CslConsole* ctx) {
  if (ctx->script.defining) return 1;
  ReadContext* rc = ctx->script.context;
  // Inserting after a statement of a function body also counts as parsing a function.
  return rc && rc->insertion && rc->insertion->function ? 1 : 0;
}

ScriptCommand* cmdReadBlock(CslConsole* ctx, ScriptCommand* opener) {
  ReadContext* rc = ctx->script.context;
  // The message shows the depth reached, which is at least CMD_MAX_NESTING unless the stack ran
  // low first.
  if (rc->blockDepth >= CMD_MAX_NESTING || cmdStackLow(ctx)) {
    cmdAddError(ctx, "Blocks are nested more than %d deep", rc->blockDepth);
    opener->flags |= CMD_F_INERROR;
    return nullptr;
  }
  // The open-block record lives on this stack frame. It must be unlinked below before returning,
  // or rc->block would point at a dead object.
  CmdOpenBlock block{rc->block, opener};
  rc->block = &block;
  rc->blockDepth++;
  cmdWaitingStatus(ctx);
  ScriptCommand* last = nullptr;
  // A failed read leaves no terminator, which callers take as the end being missing.
  if (!cmdReadCommands(ctx, 1, &last)) last = nullptr;
  rc->block = block.outer;
  rc->blockDepth--;
  cmdWaitingStatus(ctx);
  return last;
}

int cmdParseCommand(CslConsole* ctx, int inBlock, ScriptCommand** statement) {
  *statement = nullptr;
  const char* text = nullptr;
  int length = 0;
  if (!cmdGetNextCommand(ctx, &text, &length)) return 0;
  const char* cursor = text;
  const char* token = nullptr;
  int tokenLength = 0;
  // "=import" is one word although "=" ends words elsewhere.
  int flags = text[0] == '=' ? LEX_EQUALS_IN_WORD : 0;
  // The result is ignored: with no word, token stays null, cmdFindKeyword gives null and the
  // command goes to cmdParseOther.
  getlexd(&cursor, text + length, flags, &token, &tokenLength);
  if (const CmdKeyword* keyword = cmdFindKeyword(token, tokenLength))
    return keyword->parse(ctx, keyword, inBlock, text, length, statement);
  return cmdParseOther(ctx, text, length, statement);
}

int cmdReadCommands(CslConsole* ctx, int inBlock, ScriptCommand** last) {
  ReadContext* rc = ctx->script.context;
  bool any = false;
  for (;;) {
    ScriptCommand* s = nullptr;
    // 0 is returned only when input ran out before any command was parsed.
    if (!cmdParseCommand(ctx, inBlock, &s)) return any ? 1 : 0;
    any = true;
    // Only an accepted terminator ends a block, and it is passed out in *last. Rejected ones leave
    // s null and reading goes on.
    if (inBlock && s && isTerminator(s->kind)) {
      *last = s;
      return 1;
    }
    // Outside a block a single command is read, unless rc->rest asks for more.
    if (!inBlock && !rc->rest) return 1;
  }
}

namespace {

// The file a parse error is located in: the function's file inside a function,
// else the innermost context that reads a file.
const char* errorFile(CslConsole* ctx) {
  // Inside a definition, the file is the one recorded when the function's draft was started.
  if (CmdFuncDraft* draft = ctx->script.defining) return draft->fileName;
  for (ReadContext* rc = ctx->script.context; rc; rc = rc->parent)
    if (rc->fileName[0]) return rc->fileName;
  return "";
}

void errorLine(CslConsole* ctx, const char* text) {
  cslAddLine(ctx, nullptr, nullptr, text, -1, CSL_LT_ERROR, CSL_CURRENT_GROUP);
}

}  // namespace

void cmdParseError(CslConsole* ctx, ScriptCommand* error) {
  CslScriptState& st = ctx->script;
  st.parseError = 1;
  // Marking the draft failed keeps the definition from taking effect.
  if (st.defining) st.defining->failed = 1;
  error->flags |= CMD_F_INERROR | CMD_F_REPORTED;
  ScriptCommand* line = st.lastSource;
  if (line && !(line->flags & CMD_F_REPORTED)) {
    line->flags |= CMD_F_REPORTED;
    const char* file = errorFile(ctx);
    if (file[0]) {
      char where[CMD_FILENAME_SIZE + 40];
      std::snprintf(where, sizeof where, "Line %d of file '%s'", line->lineNumber, file);
      errorLine(ctx, where);
    }
    errorLine(ctx, line->text);
  }
  errorLine(ctx, error->text);
}
