// The debugger's stop before each statement, its prompt and the reading of its
// commands from standard input, and the trace lines.
#include "script/debugger.h"

#include <unistd.h>

#include <cstdarg>
#include <cstring>

#include "common/memory.h"
#include "common/tree.h"
#include "console/lineout.h"
#include "console/linestore.h"
#include "console/locks.h"
#include "script/debugger_state.h"
#include "script/funcdef.h"
#include "script/lexer.h"
#include "script/responses.h"
#include "script/scan.h"
#include "script/variables.h"
#include "startup/console.h"

namespace {

constexpr int kInputSize = 40000;  // the debugger's input buffer

DbgState gState;

// The console's lines waiting for output are written before the debugger
// writes, so that a terminal shows both in the order they came.
void flushScriptOutput(CslConsole* ctx) {
  cslFlushFileMode(ctx, CSL_SCN_OUTPUT, 0);
  std::fflush(stdout);
}

// What the statement counters were when the numbering was made.
bool numberingStale(const CslScriptState& st, const DbgState& d) {
  return st.debugCounter != d.numberedCounter || st.insertions != d.numberedInsertions;
}

void numberList(CmdList* list) {
  int32_t n = 0;
  bool blankBefore = false;
  for (ScriptCommand* s = list->first; s; s = s->next) {
    bool blank = s->kind == CMD_BLANK;
    // A run of blank lines is one line of the listing.
    bool numbered = blank ? !blankBefore : dbgDebugPoint(s, 1) != 0;
    s->debugNumber = numbered ? ++n : 0;
    blankBefore = blank;
  }
}

// True (and the seen list brought up to date) when functions were defined or
// redefined since the last look; *loaded counts them.
bool functionsChanged(CslConsole* ctx, int* loaded) {
  DbgState& d = gState;
  *loaded = 0;
  std::vector<std::pair<const FunctionDef*, const ScriptCommand*>> now;
  for (void* node = CSTreeFirst(ctx->script.functions); node; node = CSTreeNext(node)) {
    auto* def = static_cast<const FunctionDef*>(node);
    if (!def->defined) continue;
    now.emplace_back(def, def->body.first);
  }
  // Both lists are in name order.
  auto seen = d.functionsSeen.begin();
  for (const auto& entry : now) {
    while (seen != d.functionsSeen.end() && std::strcmp(seen->first->name, entry.first->name) < 0) ++seen;
    bool known = seen != d.functionsSeen.end() && *seen == entry;
    if (!known) ++*loaded;
  }
  d.functionsSeen.swap(now);
  return *loaded > 0;
}

// The runout loop has ended once the frame that ran it no longer has it active.
bool runoutLoopEnded(const CslScriptState& st, const DbgState& d) {
  const StackFrame* f = st.frame;
  if (f->depth > d.runoutDepth) return false;
  if (f->depth < d.runoutDepth) return true;
  for (const CmdLoop* l = f->loops; l; l = l->enclosing)
    if (l->statement == d.runoutLoop) return false;
  return true;
}

// Step 2: whether to stop at the statement; shows why when a breakpoint holds.
bool shouldStop(CslConsole* ctx, const ScriptCommand* s) {
  DbgState& d = gState;
  if (d.runoutLoop && runoutLoopEnded(ctx->script, d)) dbgStopNextStatement();
  if (d.stopNext) {
    d.stopNext = 0;
    d.running = 0;
    return true;
  }
  if (!d.running) return true;
  if (!dbgHasBreakpoint(&d.breaks, s->debugNumber, s->function)) return false;
  d.running = 0;
  flushScriptOutput(ctx);
  if (s->function) {
    dbgPrintf("Breakpoint at line %d of function '%s'", s->debugNumber, s->function->name);
  } else {
    dbgPrintf("Breakpoint at line %d reached", s->debugNumber);
  }
  return true;
}

// "RSP:" when a foreach pass made another response current since the last stop.
void showResponseChange(CslConsole* ctx) {
  DbgState& d = gState;
  const CslScriptState& st = ctx->script;
  if (st.response == d.responseShown && st.idxEach == d.eachShown) return;
  d.responseShown = st.response;
  d.eachShown = st.idxEach;
  if (st.response) dbgDebugResponse(ctx);
}

// Reads a line of standard input into buffer: 1 with it (line end removed), 0 at
// the end of input, -1 when the line did not fit (the rest is skipped).
int readLine(char* buffer) {
  if (!std::fgets(buffer, kInputSize, stdin)) return 0;
  size_t n = std::strlen(buffer);
  if (n > 0 && buffer[n - 1] == '\n') {
    buffer[--n] = '\0';
  } else if (int c = std::getc(stdin); c != '\n' && c != EOF) {
    // Longer than the buffer: the whole line is refused.
    while ((c = std::getc(stdin)) != EOF && c != '\n') {
    }
    return -1;
  }
  if (n > 0 && buffer[n - 1] == '\r') buffer[--n] = '\0';
  return 1;
}

// One piece of a command line: a command of the table, or an assignment.
void runCommand(CslConsole* ctx, const char* text, int length) {
  int trimmed = 0;
  const char* start = prsTrim(text, text + length, &trimmed);
  if (trimmed == 0) return;
  const char* cursor = start;
  const char* end = start + trimmed;
  while (cursor < end && *cursor != ' ' && *cursor != '\t') cursor++;
  int nameLength = static_cast<int>(cursor - start);
  if (const DbgCommand* c = dbgFindCommand(start, nameLength)) {
    c->handler(ctx, cursor, static_cast<int>(end - cursor));
    return;
  }
  if (start[0] == '@' || start[0] == '_') {
    const char* equals = prsFindNextChar(start, end, '=');
    if (equals && (equals + 1 >= end || equals[1] != '=')) {
      dbgAssign(ctx, start, trimmed);
      return;
    }
  }
  dbgLine("Unrecognised Debug Command");
}

// Splits the line at ";" outside quotes and parentheses and runs each piece,
// until one of them lets the script go on.
void runLine(CslConsole* ctx, const char* line) {
  DbgState& d = gState;
  const char* end = line + std::strlen(line);
  for (const char* p = line; p < end && !d.running && !d.quit && d.debugMode;) {
    const char* stop = prsFindCommandEnd(p, end);
    if (!stop) stop = end;
    runCommand(ctx, p, static_cast<int>(stop - p));
    // What the command added to the console (messages of an assignment) shows now.
    cslFlushFileMode(ctx, CSL_SCN_OUTPUT, 0);
    p = stop + 1;
  }
}

// True when the line only steps (it is empty).
bool isStep(const char* line) {
  int length = 0;
  prsTrim(line, line + std::strlen(line), &length);
  return length == 0;
}

// The prompt loop of step 4.
void prompt(CslConsole* ctx) {
  DbgState& d = gState;
  static char input[kInputSize];
  bool echo = !isatty(STDIN_FILENO);
  while (!ctx->run.exitRequested && !d.quit && !d.running && d.debugMode) {
    int loaded = 0;
    if (functionsChanged(ctx, &loaded)) {
      dbgRenumberLines(ctx);
      dbgPrintf("INF: %d function%s loaded", loaded, loaded == 1 ? "" : "s");
    }
    std::fputs("DBG>", stderr);
    std::fflush(stderr);
    int got = readLine(input);
    if (got == 0) {
      dbgLine("");
      dbgLine("End of debug input");
      d.quit = 1;
      ctx->run.exitRequested = 1;
      break;
    }
    if (got < 0) {
      if (echo) dbgLine("");
      dbgPrintf("Debug command longer than %d characters ignored", kInputSize - 1);
      continue;
    }
    if (echo) dbgLine(input);
    if (isStep(input)) break;
    runLine(ctx, input);
  }
}

// While the debugger holds the prompt the console's output goes to standard
// error with its own, nothing is echoed and run-time errors show only their
// message; what the debugger's commands flag as errors does not stop the script.
class ActiveScope {
 public:
  explicit ActiveScope(CslConsole* ctx) : ctx_(ctx), errorFlag_(ctx->script.errorFlag) {
    flushScriptOutput(ctx);
    saved_ = ctx->out.stream;
    ctx->out.stream = stderr;
    ctx->script.debugActive = 1;
  }
  ~ActiveScope() {
    cslFlushFileMode(ctx_, CSL_SCN_OUTPUT, 0);
    ctx_->out.stream = saved_;
    ctx_->script.debugActive = 0;
    ctx_->script.errorFlag = errorFlag_;
  }
  ActiveScope(const ActiveScope&) = delete;
  ActiveScope& operator=(const ActiveScope&) = delete;

 private:
  CslConsole* ctx_;
  FILE* saved_;
  int32_t errorFlag_;
};

void assignTrace(CslConsole* ctx, const char* label, const char* name, int length) {
  if (cslOnMainThread(ctx)) dbgOutputVariable(ctx, label, name, length);
}

}  // namespace

DbgState& dbgState() { return gState; }

void dbgLine(const std::string& text) {
  std::string line = text + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

void dbgPrintf(const char* format, ...) {
  char text[1000];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  dbgLine(text);
}

int dbgDebugPoint(const ScriptCommand* s, int numberAll) {
  if (cmdIsDebugPoint(s->kind)) return 1;
  return numberAll && (s->kind == CMD_BLANK || s->kind == CMD_COMMENT) ? 1 : 0;
}

void dbgRenumberLines(CslConsole* ctx) {
  CslScriptState& st = ctx->script;
  numberList(&st.list);
  for (void* node = CSTreeFirst(st.functions); node; node = CSTreeNext(node))
    numberList(&static_cast<FunctionDef*>(node)->body);
  gState.numberedCounter = st.debugCounter;
  gState.numberedInsertions = st.insertions;
}

void dbgStart(CslConsole* ctx, int debugMode, int traceMode) {
  DbgState& d = gState;
  if (!debugMode && !traceMode) return;
  d.debugMode = debugMode;
  d.traceMode = traceMode;
  d.numberedCounter = -1;
  ctx->script.debugMode = debugMode;
  ctx->script.debugHook = dbgDebugCommand;
  if (traceMode) ctx->script.assignHook = assignTrace;
}

void dbgEnd(CslConsole* ctx) {
  if (gState.debugMode) dbgLeaveDebugMode(ctx);
  ctx->script.debugHook = nullptr;
  ctx->script.assignHook = nullptr;
}

void dbgLeaveDebugMode(CslConsole* ctx) {
  DbgState& d = gState;
  d.debugMode = 0;
  d.running = 0;
  d.runoutLoop = nullptr;
  ctx->script.debugMode = 0;
  if (!d.traceMode) ctx->script.debugHook = nullptr;
}

void dbgStopNextStatement() { gState.stopNext = 1; }

int dbgDebugCommand(CslConsole* ctx) {
  CslScriptState& st = ctx->script;
  DbgState& d = gState;
  // Statements run by the debugger's own commands (functions called by print
  // or eval) are not stopped at, nor are functions that a reply filter calls on
  // a reply thread: only the main thread may hold the prompt.
  if (st.debugActive || !cslOnMainThread(ctx)) return 1;
  const ScriptCommand* s = st.current;
  int depth = st.frame->depth;
  if (depth <= CMD_MAX_CALL_DEPTH) d.at[depth] = s;
  if (numberingStale(st, d)) dbgRenumberLines(ctx);
  if (!cmdIsDebugPoint(s->kind)) return 1;
  if (!shouldStop(ctx, s)) return 1;
  d.runoutLoop = nullptr;
  flushScriptOutput(ctx);
  showResponseChange(ctx);
  DbgLineForm form{0, -1, 0, 1};
  dbgShowStatement(ctx, s, form);
  if (!d.debugMode) return 1;
  d.level = depth;
  d.listFunction = s->function;
  d.listFirst = d.listLast = s->debugNumber;
  d.listed = 1;
  ActiveScope active(ctx);
  prompt(ctx);
  return ctx->run.exitRequested ? 0 : 1;
}

void dbgDebugResponse(CslConsole* ctx) {
  char* text = cslGetLastResponse(ctx);
  if (!text) {
    dbgLine("RSP: <none>");
    return;
  }
  dbgLine(std::string("RSP: ") + text);
  CSFreeMem(text);
}

void dbgOutputVariable(CslConsole* ctx, const char* label, const char* name, int length) {
  char shown[200];
  expGetFullVariableName(name, length, shown, sizeof shown);
  std::string line = std::string("    ") + label + " :" + shown + " = ";
  Lexeme value{};
  bool found = false;
  if (name[0] == '@') {
    if (CslVariable* v = cslFindVariable(ctx, name, length, nullptr)) {
      found = true;
      value = v->value;
      if (!v->set) lexSetNotSet(&value);
    }
  } else {
    found = cslLookupVariable(ctx, nullptr, name, length, &value, 1) != 0;
  }
  char number[64];
  if (!found) {
    line += "(not exist)";
  } else if (value.type == LEX_INT) {
    std::snprintf(number, sizeof number, "%lld", static_cast<long long>(lexInt(&value)));
    line += number;
  } else if (value.type == LEX_DBL) {
    std::snprintf(number, sizeof number, "%f", lexDbl(&value));
    line += number;
  } else if (lexIsString(&value)) {
    line += "'" + std::string(lexText(&value), static_cast<size_t>(lexLength(&value))) + "'";
  } else {
    line += "*Unknown*";
  }
  if (name[0] != '@') expReleaseLex(&value, 1);
  flushScriptOutput(ctx);
  dbgLine(line);
}
