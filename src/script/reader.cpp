// Read contexts and line readers, and the reading of commands: physical lines
// joined at their continuation characters into one command line, which is then
// handed out piece by piece, split at ";" outside quotes and parentheses.
#include "script/reader.h"

#include <cstdio>
#include <cstring>

#include "common/memory.h"
#include "console/history.h"
#include "console/lineout.h"
#include "console/linestore.h"
#include "console/notices.h"
#include "script/lexer.h"
#include "script/executor.h"
#include "script/parser.h"
#include "script/scan.h"
#include "startup/console.h"

namespace {

enum class Continuation { None, Minus, Plus };

inline bool isBlank(char c) { return c == ' ' || c == '\t'; }

void errorLine(CslConsole* ctx, const char* text) {
  cslAddLine(ctx, nullptr, nullptr, text, -1, CSL_LT_ERROR, CSL_CURRENT_GROUP);
}

// Skips the rest of a physical line that did not fit the line buffer.
void skipRestOfLine(FILE* f) {
  int c;
  while ((c = std::fgetc(f)) != EOF && c != '\n') {
  }
}

// Reads one physical line, its line end included, into buffer (size bytes, a
// NUL follows what was read); *length is what was read and *nul tells whether
// it held a NUL byte.  false at the end of input with nothing read.
bool readLine(FILE* f, char* buffer, size_t size, size_t* length, int32_t* nul) {
  size_t n = 0;
  *nul = 0;
  int c = EOF;
  while (n + 1 < size && (c = std::getc(f)) != EOF) {
    if (c == '\0') *nul = 1;
    buffer[n++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  buffer[n] = '\0';
  *length = n;
  return n > 0;
}

// Cuts the continuation character ("-", "+" or "+-") off [line, *end) and says
// which it was.
Continuation cutContinuation(const char* line, size_t* end) {
  size_t e = *end;
  while (e > 0 && isBlank(line[e - 1])) e--;
  if (e == 0) return Continuation::None;
  if (line[e - 1] == '+') {
    *end = e - 1;
    return Continuation::Plus;
  }
  if (line[e - 1] != '-') return Continuation::None;
  if (e > 1 && line[e - 2] == '+') {
    *end = e - 2;
    return Continuation::Plus;
  }
  *end = e - 1;
  return Continuation::Minus;
}

// Adds one physical line to the command being gathered.  A line after a "-"
// line keeps its leading blanks; any other line is trimmed (unless it ends in
// "-") and joined with one blank.  Sets *tooLong instead of overrunning.
Continuation appendLine(char* joined, size_t* used, const char* line, Continuation previous,
                        bool* tooLong) {
  size_t end = std::strlen(line);
  Continuation cont = cutContinuation(line, &end);
  size_t start = 0;
  if (previous == Continuation::Minus || cont != Continuation::Minus) {
    while (end > start && isBlank(line[end - 1])) end--;
  }
  if (previous != Continuation::Minus && cont != Continuation::Minus) {
    while (start < end && isBlank(line[start])) start++;
  }
  bool separate = previous != Continuation::Minus && *used > 0 && end > start;
  size_t needed = (separate ? 1 : 0) + (end - start);
  if (*tooLong || *used + needed >= static_cast<size_t>(CMD_JOINED_SIZE)) {
    *tooLong = true;
    return cont;
  }
  if (separate) joined[(*used)++] = ' ';
  std::memcpy(joined + *used, line + start, end - start);
  *used += end - start;
  joined[*used] = '\0';
  return cont;
}

// Reads a physical line; one that did not fit the line buffer is a parse error,
// and the command it belongs to is dropped.
bool readPhysical(CslConsole* ctx, ReadContext* rc, char** line, bool* tooLong) {
  if (!rc->read(ctx, line)) return false;
  ctx->script.linesRead++;
  // A line refused here names its own number; the source line read before it
  // is not shown as if it were the culprit.
  if ((rc->nulByte || rc->overlong) && ctx->script.lastSource) ctx->script.lastSource->flags |= CMD_F_REPORTED;
  if (rc->nulByte) {
    // The bytes after a NUL would be lost silently: the line is refused.
    rc->nulByte = 0;
    rc->overlong = 0;
    rc->commandLine = rc->lineNumber;
    cmdAddError(ctx, "Line %d contains a NUL character", rc->lineNumber);
    *tooLong = true;
  } else if (rc->overlong) {
    rc->overlong = 0;
    rc->commandLine = rc->lineNumber;
    cmdAddError(ctx, "Line %d is longer than %d characters", rc->lineNumber, CMD_LINE_SIZE - 2);
    *tooLong = true;
  }
  return true;
}

// Records a line that holds no command (blank or comment).
void recordLine(CslConsole* ctx, ReadContext* rc, int kind, const char* text, int indent) {
  rc->commandLine = rc->lineNumber;
  rc->indent = indent;
  cmdAddCommand(ctx, kind, text, -1);
}

void showContinuation(CslConsole* ctx, ReadContext* rc, bool on) {
  if (!rc->interactive) return;
  ctx->notices.collectingContinuation = on ? 1 : 0;
  if (on) cslStatus(ctx, "Waiting for continuation", 0, 0, 0);
  else cmdWaitingStatus(ctx);
}

// Gathers the rest of a command whose first physical line is line; false when
// it is too long (reported here unless one of its lines was).
bool gatherCommand(CslConsole* ctx, ReadContext* rc, char* line, size_t* used, bool lineError) {
  bool tooLong = lineError;
  *used = 0;
  rc->joined[0] = '\0';
  Continuation cont = appendLine(rc->joined, used, line, Continuation::None, &tooLong);
  while (cont != Continuation::None) {
    showContinuation(ctx, rc, true);
    if (!readPhysical(ctx, rc, &line, &lineError)) break;  // what is gathered is the command
    tooLong |= lineError;
    cont = appendLine(rc->joined, used, line, cont, &tooLong);
  }
  showContinuation(ctx, rc, false);
  if (tooLong && !lineError) {
    cmdAddError(ctx, "The command starting on line %d is longer than %d characters",
                rc->commandLine, CMD_JOINED_SIZE - 1);
  }
  return !tooLong;
}

// Reads the next command line into the context's joined buffer; false at the end
// of input.
bool readCommandLine(CslConsole* ctx, ReadContext* rc) {
  if (!rc->read) return false;
  if (!rc->joined && !(rc->joined = static_cast<char*>(CSGetMem(CMD_JOINED_SIZE, "CMDJOIN")))) {
    errorLine(ctx, "Failed to allocate line area storage");
    cslSetStatus(ctx, CSL_ST_INTERNAL);
    return false;
  }
  for (;;) {
    char* line = nullptr;
    bool tooLong = false;
    if (!readPhysical(ctx, rc, &line, &tooLong)) return false;
    int first = rc->lineNumber;
    int indent = 0;
    while (isBlank(line[indent])) indent++;
    if (!tooLong && line[indent] == '\0') {
      recordLine(ctx, rc, CMD_BLANK, "", indent);
      continue;
    }
    if (!tooLong && line[indent] == '*') {
      recordLine(ctx, rc, CMD_COMMENT, line + indent, indent);
      continue;
    }
    size_t used = 0;
    rc->commandLine = first;
    rc->indent = indent;
    if (!gatherCommand(ctx, rc, line, &used, tooLong)) continue;
    int length = 0;
    const char* text = prsTrim(rc->joined, rc->joined + used, &length);
    if (length == 0) {
      cmdAddCommand(ctx, CMD_BLANK, "", 0);
      continue;
    }
    const char* split = prsFindCommandEnd(text, text + length);
    int ignored = 0;
    bool several = split && prsTrim(split + 1, text + length, &ignored) && ignored > 0;
    cmdAddCommand(ctx, several ? CMD_MULTILINE : CMD_LINE, text, length);
    if (rc->saveHistory) cslSaveCommandHistory(ctx, text, length);
    rc->rest = text;
    rc->restEnd = text + length;
    rc->lineStart = text;
    return true;
  }
}

// The next piece of the current line: its trimmed text; the rest moves past it,
// or is cleared when nothing but blanks and ";" remain.
bool nextPiece(ReadContext* rc, const char** text, int* length) {
  const char* p = rc->rest;
  const char* end = rc->restEnd;
  while (p < end && (isBlank(*p) || *p == ';')) p++;
  if (p >= end) {
    rc->rest = nullptr;
    return false;
  }
  const char* stop = prsFindCommandEnd(p, end);
  if (!stop) stop = end;
  *text = prsTrim(p, stop, length);
  rc->pieceOffset = rc->lineStart && *text >= rc->lineStart ? static_cast<int32_t>(*text - rc->lineStart) : 0;
  const char* after = stop;
  while (after < end && (isBlank(*after) || *after == ';')) after++;
  rc->rest = after < end ? after : nullptr;
  return true;
}

}  // namespace

void cmdInitialiseContext(CslConsole*, ReadContext* context, ReadContext* parent) {
  *context = ReadContext{};
  context->parent = parent;
  if (parent) {
    context->echo = parent->echo;
  } else {
    context->echo = CmdEcho{1, 1, 0, 0, 1, 1, 1};
  }
  context->lineAtATime = 1;
}

void cmdCloseContext(ReadContext* context) {
  if (context->file && context->file != stdin) std::fclose(context->file);
  context->file = nullptr;
  CSFreeMemInd(context->lineBuffer);
  CSFreeMemInd(context->joined);
  context->rest = context->restEnd = nullptr;
}

int cmdReadFile(CslConsole* ctx, char** line) {
  ReadContext* rc = ctx->script.context;
  FILE* f = rc->file ? rc->file : stdin;
  if (rc->endOfFile || (f == stdin && rc->stdinEnds)) return 0;
  if (!rc->lineBuffer && !(rc->lineBuffer = static_cast<char*>(CSGetMem(CMD_LINE_SIZE, "CMDLINE")))) {
    errorLine(ctx, "Failed to allocate line area storage");
    cslSetStatus(ctx, CSL_ST_INTERNAL);
    return 0;
  }
  if (rc->interactive) {
    // The console connects before its first prompt.
    if (!rc->promptShown) {
      rc->promptShown = 1;
      cmdMakePendingConnect(ctx);
    }
    cslFlushFileMode(ctx, CSL_SCN_OUTPUT, 1);
    std::fputs(">", stdout);
    std::fflush(stdout);
  }
  size_t n = 0;
  if (!readLine(f, rc->lineBuffer, CMD_LINE_SIZE, &n, &rc->nulByte)) {
    if (std::ferror(f)) {
      char message[CMD_FILENAME_SIZE + 40];
      std::snprintf(message, sizeof message, "Error reading from file '%s'", rc->fileName);
      errorLine(ctx, message);
      rc->readError = 1;
    }
    rc->endOfFile = 1;
    return 0;
  }
  rc->lineNumber++;
  if (n > 0 && rc->lineBuffer[n - 1] != '\n' && !std::feof(f)) {
    skipRestOfLine(f);
    rc->overlong = 1;
  }
  while (n > 0 && (rc->lineBuffer[n - 1] == '\n' || rc->lineBuffer[n - 1] == '\r')) {
    rc->lineBuffer[--n] = '\0';
  }
  *line = rc->lineBuffer;
  return 1;
}

int cmdDummyRead(CslConsole*, char**) { return 0; }

int cmdGetNextCommand(CslConsole* ctx, const char** text, int* length) {
  ReadContext* rc = ctx->script.context;
  for (;;) {
    if (rc->rest && nextPiece(rc, text, length)) return 1;
    if (!readCommandLine(ctx, rc)) return 0;
  }
}

void cmdHandBack(CslConsole* ctx, const char* position) {
  ReadContext* rc = ctx->script.context;
  const char* p = position;
  while (p < rc->restEnd && (isBlank(*p) || *p == ';')) p++;
  if (p < rc->restEnd) rc->rest = position;
}

void cmdWaitingStatus(CslConsole* ctx) {
  ReadContext* rc = ctx->script.context;
  CslScriptState& st = ctx->script;
  if (!rc || !rc->interactive) return;
  const CmdOpenBlock* chain[CMD_STATUS_SIZE];
  int n = 0;
  for (const CmdOpenBlock* b = rc->block; b && n < CMD_STATUS_SIZE; b = b->outer) chain[n++] = b;
  char text[CMD_STATUS_SIZE] = "";
  size_t used = 0;
  static const char* const kEnds[] = {"endif", "endwhile", "endfunc", "endfor"};
  for (int i = n - 1; i >= 0; i--) {
    int kind = chain[i]->statement->kind;
    const char* word = kind == CMD_IF ? kEnds[0] : kind == CMD_WHILE ? kEnds[1]
                       : kind == CMD_FUNC ? kEnds[2] : kEnds[3];
    char piece[40];
    int length = std::snprintf(piece, sizeof piece, i == n - 1 ? "Waiting for %s" : "-%s", word);
    if (used + static_cast<size_t>(length) >= sizeof text) break;
    std::memcpy(text + used, piece, static_cast<size_t>(length) + 1);
    used += static_cast<size_t>(length);
  }
  if (used == 0 && !st.statusShown) return;
  std::memcpy(st.status, text, used + 1);
  st.statusShown = used > 0;
  cslStatus(ctx, text, 0, 0, 0);
}

int cmdParseFile(CslConsole* ctx) {
  CmdParseScope scope(ctx);
  ReadContext* rc = ctx->script.context;
  ScriptCommand* last = nullptr;
  while (!scope.failed() && !ctx->run.abandonInput && cmdReadCommands(ctx, 0, &last)) {
  }
  return scope.failed() || rc->readError ? 0 : 1;
}
