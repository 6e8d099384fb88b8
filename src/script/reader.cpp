// A line-by-line command reader: joins continuation lines, skips comments,
// splits at ";" and hands each command to the dispatcher.
#include "script/reader.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "common/memory.h"
#include "console/history.h"
#include "console/lineout.h"
#include "console/linestore.h"
#include "console/notices.h"
#include "startup/console.h"
#include "startup/dispatch.h"

namespace {

enum class Continuation { None, Minus, Plus };

std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

// Removes a trailing continuation character ("-", "+" or "+-") and says which.
Continuation cutContinuation(std::string& line) {
  size_t end = line.find_last_not_of(" \t");
  if (end == std::string::npos) return Continuation::None;
  if (line[end] == '+') {
    line.erase(end);
    return Continuation::Plus;
  }
  if (line[end] != '-') return Continuation::None;
  line.erase(end);
  if (end > 0 && line[end - 1] == '+') {
    line.erase(end - 1);
    return Continuation::Plus;
  }
  return Continuation::Minus;
}

// Reads physical lines until a command is complete; false at the end of input
// with nothing gathered.
bool readJoined(CslConsole* ctx, std::string& joined) {
  ReadContext* rc = ctx->script.context;
  joined.clear();
  bool gathered = false;
  Continuation previous = Continuation::None;
  char* line = nullptr;
  while (rc->read(ctx, &line)) {
    std::string text(line);
    if (!gathered && text.find_first_not_of(" \t") != std::string::npos &&
        text[text.find_first_not_of(" \t")] == '*') {
      continue;  // comment line
    }
    Continuation cont = cutContinuation(text);
    if (previous == Continuation::Minus) {
      size_t end = text.find_last_not_of(" \t");
      joined += end == std::string::npos ? "" : text.substr(0, end + 1);
    } else {
      std::string piece = cont == Continuation::Minus ? text : trim(text);
      if (!joined.empty() && !piece.empty()) joined += ' ';
      joined += piece;
    }
    gathered = true;
    previous = cont;
    if (cont == Continuation::None) break;
  }
  joined = trim(joined);
  return gathered;
}

// Commands are at most CSL_ENTRY_SIZE - 1 characters (checked by parseNext).
void addPending(CSListAnchor* list, const std::string& text, bool typed) {
  size_t total = offsetof(CmdPending, text) + text.size() + 1;
  auto* item = static_cast<CmdPending*>(CSGetMem(total, "CMDTEXT"));
  if (!item) return;
  item->typed = typed ? 1 : 0;
  std::memcpy(item->text, text.c_str(), text.size() + 1);
  if (!CSListAdd(list, "CMDTEXT", CS_LIST_TAKE_OVER, item, total)) CSFreeMem(item);
}

// Splits a command set at ";" outside quotes and brackets.
void splitCommands(const std::string& text, bool typed, CSListAnchor* list) {
  char quote = 0;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); i++) {
    char c = i < text.size() ? text[i] : ';';
    if (quote) {
      if (c == quote) quote = 0;
      if (i < text.size()) continue;
    } else if (c == '\'' || c == '"') {
      quote = c;
      continue;
    } else if (c == '(') {
      depth++;
    } else if (c == ')' && depth > 0) {
      depth--;
    }
    if (c != ';' || (depth > 0 && i < text.size())) continue;
    std::string piece = trim(text.substr(start, i - start));
    if (!piece.empty()) addPending(list, piece, typed);
    start = i + 1;
  }
}

// Reads one command set into the pending list; false at the end of input.
bool parseNext(CslConsole* ctx) {
  ReadContext* rc = ctx->script.context;
  std::string joined;
  if (!readJoined(ctx, joined)) return false;
  if (joined.empty()) {
    if (rc->echo.blank && !rc->interactive) {
      cslAddLine(ctx, nullptr, nullptr, "", 0, CSL_LT_SCRIPT, CSL_CURRENT_GROUP);
    }
    return true;
  }
  if (joined.size() >= static_cast<size_t>(CSL_ENTRY_SIZE)) {
    char message[100];
    std::snprintf(message, sizeof message, "Command is longer than %d characters and was ignored",
                  CSL_ENTRY_SIZE - 1);
    cslAddLine(ctx, nullptr, nullptr, message, -1, CSL_LT_ERROR, CSL_CURRENT_GROUP);
    return true;
  }
  if (rc->saveHistory) cslSaveCommandHistory(ctx, joined.c_str(), static_cast<int>(joined.size()));
  splitCommands(joined, rc->interactive != 0, &ctx->script.pending);
  return true;
}

// Runs one pending command; false when the run must stop.
bool runPending(CslConsole* ctx, CmdPending* item) {
  ReadContext* rc = ctx->script.context;
  uint32_t shown = ctx->run.consoleFlags & CSL_CF_ERROR_SHOWN;
  ctx->run.consoleFlags &= ~CSL_CF_ERROR_SHOWN;
  ctx->script.currentTyped = item->typed;
  cslIssueCommand(ctx, item->text);
  bool failed = (ctx->run.consoleFlags & CSL_CF_ERROR_SHOWN) != 0;
  ctx->run.consoleFlags |= shown;
  cslFlushFileMode(ctx, CSL_SCN_OUTPUT, 0);
  if (ctx->run.exitRequested) return false;
  if (failed && rc && rc->stopOnError) {
    cslAddLine(ctx, nullptr, nullptr, "Command file processing terminated due to error", -1,
               CSL_LT_ERROR, CSL_CURRENT_GROUP);
    ctx->run.exitRequested = 1;
    return false;
  }
  return true;
}

bool runAllPending(CslConsole* ctx) {
  CSListAnchor& pending = ctx->script.pending;
  while (CSListItem* head = pending.head) {
    auto* item = reinterpret_cast<CmdPending*>(head);
    // Unlinked before it runs: the command may discard what is pending.
    CSListItem* next = head->next;
    pending.head = next;
    if (next) {
      next->prev = nullptr;
    } else {
      pending.tail = nullptr;
    }
    pending.count--;
    bool goOn = runPending(ctx, item);
    CSFreeMem(item);
    if (!goOn) return false;
  }
  return true;
}

bool tooLong(CslConsole* ctx, ReadContext* rc, const char* buffer, size_t n) {
  if (n == 0 || buffer[n - 1] == '\n' || std::feof(rc->file ? rc->file : stdin)) return false;
  FILE* f = rc->file ? rc->file : stdin;
  int c;
  while ((c = std::fgetc(f)) != EOF && c != '\n') {
  }
  char message[200];
  std::snprintf(message, sizeof message, "Line %d is longer than %d characters and was ignored",
                rc->lineNumber, CMD_LINE_SIZE - 2);
  cslAddLine(ctx, nullptr, nullptr, message, -1, CSL_LT_ERROR, CSL_CURRENT_GROUP);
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

int cmdReadFile(CslConsole* ctx, char** line) {
  ReadContext* rc = ctx->script.context;
  FILE* f = rc->file ? rc->file : stdin;
  if (rc->endOfFile || (f == stdin && rc->stdinEnds)) return 0;
  if (!rc->lineBuffer) {
    rc->lineBuffer = static_cast<char*>(CSGetMem(CMD_LINE_SIZE, "CMDLINE"));
    if (!rc->lineBuffer) {
      cslError(ctx, "Failed to allocate line area storage");
      cslSetStatus(ctx, CSL_ST_INTERNAL);
      return 0;
    }
  }
  for (;;) {
    if (rc->interactive) {
      cslFlushFileMode(ctx, CSL_SCN_OUTPUT, 1);
      std::fputs(">", stdout);
      std::fflush(stdout);
    }
    if (!std::fgets(rc->lineBuffer, CMD_LINE_SIZE, f)) {
      if (std::ferror(f)) {
        char message[CMD_FILENAME_SIZE + 40];
        std::snprintf(message, sizeof message, "Error reading from file '%s'", rc->fileName);
        cslError(ctx, message);
        rc->readError = 1;
      }
      rc->endOfFile = 1;
      return 0;
    }
    rc->lineNumber++;
    size_t n = std::strlen(rc->lineBuffer);
    if (tooLong(ctx, rc, rc->lineBuffer, n)) continue;
    while (n > 0 && (rc->lineBuffer[n - 1] == '\n' || rc->lineBuffer[n - 1] == '\r')) {
      rc->lineBuffer[--n] = '\0';
    }
    *line = rc->lineBuffer;
    return 1;
  }
}

int cmdParseFile(CslConsole* ctx) {
  while (parseNext(ctx)) {
  }
  return ctx->script.context->readError ? 0 : 1;
}

int cmdExecuteCommand(CslConsole* ctx) {
  if (ctx->run.exitRequested) return 0;
  ReadContext* rc = ctx->script.context;
  if (!ctx->script.pending.head && rc && rc->lineAtATime) {
    if (!parseNext(ctx)) {
      ctx->run.exitRequested = 1;  // end of input
      return 0;
    }
  }
  return runAllPending(ctx) ? 1 : 0;
}

int cmdParseCommandSet(CslConsole* ctx, int, int addEmpty, const char* text) {
  CSListAnchor commands{};
  splitCommands(text ? text : "", false, &commands);
  if (!commands.head && addEmpty) return 1;
  // Run ahead of anything already pending.
  CSListAnchor saved = ctx->script.pending;
  ctx->script.pending = commands;
  bool goOn = runAllPending(ctx);
  cmdDiscardParsed(ctx);
  ctx->script.pending = saved;
  return goOn ? 1 : 0;
}

CslLine* cmdEchoCommand(CslConsole* ctx, const char* text, int length) {
  ReadContext* rc = ctx->script.context;
  bool typed = ctx->script.currentTyped != 0;
  bool echo = !rc || (rc->echo.input && rc->echo.cmds);
  // A command typed in line mode is already on the terminal.
  if (typed && cslLineMode(ctx)) echo = false;
  uint32_t type = typed ? CSL_LT_TYPED : CSL_LT_SCRIPT;
  if (!echo) type |= CSL_LT_HIDDENREPLY;
  return cslAddLine(ctx, nullptr, nullptr, text, length, type, CSL_CURRENT_GROUP);
}

void cmdDiscardParsed(CslConsole* ctx) { CSListDelete(&ctx->script.pending, nullptr, nullptr); }

void cmdCloseContext(ReadContext* context) {
  if (context->file && context->file != stdin) std::fclose(context->file);
  context->file = nullptr;
  CSFreeMemInd(context->lineBuffer);
}
