// The debugger's commands other than the listings: breakpoints, running,
// frames, print, eval and assignments.
#include <cstdio>
#include <cstring>
#include <string>

#include "common/memory.h"
#include "script/debugger.h"
#include "script/debugger_state.h"
#include "script/funcdef.h"
#include "script/lexer.h"
#include "script/print.h"
#include "script/scan.h"
#include "script/scriptexpr.h"
#include "startup/console.h"

namespace {

// Print, eval and assignments work in the selected frame.
class FrameScope {
 public:
  // Both frame pointers are saved before anything is switched, so the destructor can put them back
  // however the command returns. When no frame has the selected level, the command runs in the
  // current frame unchanged.
  explicit FrameScope(CslConsole* ctx) : ctx_(ctx), frame_(ctx->script.frame), run_(ctx->run.currentFrame) {
    if (StackFrame* f = dbgFrameAt(ctx, dbgState().level)) {
      ctx->script.frame = f;
      ctx->run.currentFrame = f;
    }
  }
  // Restores both pointers together, so the statement the debugger stopped at carries on in its
  // own frame after print, eval or an assignment.
  ~FrameScope() {
    ctx_->script.frame = frame_;
    ctx_->run.currentFrame = run_;
  }
  // Copying is refused because each copy's destructor would restore the saved frames again.
  FrameScope(const FrameScope&) = delete;
  FrameScope& operator=(const FrameScope&) = delete;

 private:
  CslConsole* ctx_;
  StackFrame* frame_;
  void* run_;
};

// A breakpoint's place: its number and function.  False after a message.
struct Place {
  // The debug number within the function's list, as breakpoints and listings use it.
  int32_t number;
  // Null for the main program, matching DbgBreakpoint.function.
  const FunctionDef* function;
};

// A function that is found but not yet defined is refused with the same message as an unknown
// name. *function is written only on success.
bool functionNamed(CslConsole* ctx, const DbgBreakArg& a, const FunctionDef** function) {
  const FunctionDef* def = cmdFindFunction(ctx, a.name, a.nameLength);
  if (!def || !def->defined) {
    dbgPrintf("Function name '%.*s' is not defined.", a.nameLength, a.name);
    return false;
  }
  *function = def;
  return true;
}

// The place an argument names (not "*").
bool placeOf(CslConsole* ctx, const DbgBreakArg& a, Place* place) {
  // The current statement's function is the default, or the main program when nothing is current,
  // so a bare line number means a line of the list the debugger is stopped in.
  const ScriptCommand* current = ctx->script.current;
  place->function = current ? current->function : nullptr;
  switch (a.kind) {
    case DBG_BREAK_CURRENT:
      // With no current statement this returns false without printing anything.
      if (!current) return false;
      place->number = current->debugNumber;
      return true;
    case DBG_BREAK_LINE:
      place->number = a.number;
      return true;
    case DBG_BREAK_FUNCTION:
      place->number = a.number ? a.number : 1;
      return functionNamed(ctx, a, &place->function);
    // Callers handle "*" before calling here; reaching this case gives false.
    case DBG_BREAK_ALL:
      break;
  }
  return false;
}

// The parser's message is printed here, so callers only return on failure.
bool parseBreakArg(const char* args, int length, DbgBreakArg* a) {
  char message[DBG_MESSAGE_SIZE];
  if (dbgParseBreakArg(args, length, a, message)) return true;
  dbgLine(message);
  return false;
}

// The statement a breakpoint on the place stops at: the place itself, or the
// next statement that can carry one when the place is a comment or blank line.
// Null when there is no such statement; *moved tells whether it moved.
const ScriptCommand* stoppingStatement(CslConsole* ctx, const Place& place, bool* moved) {
  *moved = false;
  // A number with no statement returns null and is not moved. A statement that dbgDebugPoint
  // accepts is returned as it is.
  const ScriptCommand* s = dbgFindNumber(dbgListOf(ctx, place.function), place.number);
  if (!s || dbgDebugPoint(s, 0)) return s;
  *moved = true;
  // Unnumbered statements are skipped. For example, with comment 7, then an import marker, then
  // statement 8, this returns statement 8 if dbgDebugPoint accepts it.
  for (s = s->next; s; s = s->next)
    if (s->debugNumber > 0 && dbgDebugPoint(s, 0)) return s;
  return nullptr;
}

// The innermost active loop from the current frame out: its statement and the
// depth of its frame.
const ScriptCommand* innermostLoop(CslConsole* ctx, int32_t* depth) {
  // Frames are searched from the current one outward, and within each frame from the innermost
  // loop entry outward. Entries whose statement is not a loop kind are passed over.
  for (const StackFrame* f = ctx->script.frame; f; f = f->previous) {
    for (const CmdLoop* l = f->loops; l; l = l->enclosing) {
      if (!cmdIsLoop(l->statement->kind)) continue;
      *depth = f->depth;
      return l->statement;
    }
  }
  return nullptr;
}

// A stack level: 0, or a number as for lines.
bool parseLevel(const char* args, int length, int32_t* level) {
  int trimmed = 0;
  const char* text = prsTrim(args, args + length, &trimmed);
  // A lone "0" is accepted here. Any other text, "00" included, is parsed as line numbers are.
  if (trimmed == 1 && text[0] == '0') {
    *level = 0;
    return true;
  }
  char message[DBG_MESSAGE_SIZE];
  // The parser's message is dropped; dbgCmdSelectFrame prints the valid range instead.
  return dbgParseNumber(text, trimmed, level, message) != 0;
}

}  // namespace

void dbgCmdBreakSet(CslConsole* ctx, const char* args, int length) {
  DbgBreakArg a;
  if (!parseBreakArg(args, length, &a)) return;
  // "*" is refused here, although bc accepts it.
  if (a.kind == DBG_BREAK_ALL) {
    dbgLine("Asterisk(*) is not supported by 'bp' command.");
    return;
  }
  Place place{};
  if (!placeOf(ctx, a, &place)) return;
  bool moved = false;
  const ScriptCommand* s = stoppingStatement(ctx, place, &moved);
  // The breakpoint takes the number of the statement it will stop at. With no such statement it is
  // still added at the number given, followed by a warning.
  if (s) place.number = s->debugNumber;
  switch (dbgAddBreakpoint(&dbgState().breaks, place.number, place.function)) {
    case DBG_BP_ALREADY_SET:
      // The number reported is the moved one, not the one typed.
      dbgPrintf("Breakpoint on line %d already set.", place.number);
      return;
    case DBG_BP_TABLE_FULL:
      dbgPrintf("Maximum limit of %d breakpoints already set.", DBG_MAX_BREAKPOINTS);
      return;
    case DBG_BP_ADDED:
      break;
  }
  // Warnings are printed only after the breakpoint was added.
  if (!s) {
    dbgLine("Warning - breakpoint set on non-existent line.");
  } else if (moved) {
    dbgLine("Warning - setting breakpoint on next available line.");
  }
}

void dbgCmdBreakClear(CslConsole* ctx, const char* args, int length) {
  DbgBreakArg a;
  if (!parseBreakArg(args, length, &a)) return;
  DbgBreakpoints& table = dbgState().breaks;
  if (a.kind == DBG_BREAK_ALL) {
    // "*" empties the whole table.
    dbgClearAllBreakpoints(&table);
    return;
  }
  Place place{};
  if (!placeOf(ctx, a, &place)) return;
  // The exact place is tried first.
  if (dbgClearBreakpoint(&table, place.number, place.function)) return;
  // A breakpoint that bp moved off a comment or blank line is cleared the same way.
  bool moved = false;
  // Otherwise the statement bp would have moved to is tried. For example, "bc 7" on a comment
  // clears the breakpoint bp set on 8. There is no second try when the place was not moved. The
  // message names the number typed.
  const ScriptCommand* s = stoppingStatement(ctx, place, &moved);
  if (!moved || !s || !dbgClearBreakpoint(&table, s->debugNumber, place.function))
    dbgPrintf("Breakpoint line %d is not currently set.", place.number);
}

void dbgCmdEnd(CslConsole* ctx, const char*, int) {
  // quit leaves the prompt and exitRequested stops the run.
  dbgState().quit = 1;
  ctx->run.exitRequested = 1;
  dbgLeaveDebugMode(ctx);
}

void dbgCmdRun(CslConsole* ctx, const char*, int) {
  DbgState& d = dbgState();
  // With no breakpoints there is nothing to stop at, so debug mode ends instead.
  if (d.breaks.count == 0) {
    dbgLeaveDebugMode(ctx);
    return;
  }
  d.running = 1;
}

void dbgCmdRunOut(CslConsole* ctx, const char*, int) {
  DbgState& d = dbgState();
  int32_t depth = 0;
  const ScriptCommand* loop = innermostLoop(ctx, &depth);
  // Without an active loop, running stays unset and the prompt continues.
  if (!loop) {
    dbgLine("Not currently inside loop");
    return;
  }
  // The loop is stored in the shared state with its frame's depth, as runoutLoop and runoutDepth
  // describe.
  d.runoutLoop = loop;
  d.runoutDepth = depth;
  d.running = 1;
}

void dbgCmdSelectFrame(CslConsole* ctx, const char* args, int length) {
  // Valid levels run from 0 to the current frame's depth.
  int top = ctx->script.frame->depth;
  int32_t level = -1;
  // A parse failure and an out-of-range level give the same message.
  if (!parseLevel(args, length, &level) || level > top) {
    dbgPrintf("Please enter a stack frame between 0 and %d.", top);
    return;
  }
  dbgState().level = level;
  // The stack is shown again so that "+" marks the new selection.
  dbgCmdWhere(ctx, nullptr, 0);
}

void dbgCmdPrint(CslConsole* ctx, const char* args, int length) {
  // The text after "print" is rebuilt into a whole print command. The third argument points just
  // past the five characters of "print", so " @a" becomes "print @a" with " @a" as its items.
  std::string command = "print" + std::string(args, static_cast<size_t>(length));
  FrameScope frame(ctx);
  cslIssuePrint(ctx, command.c_str(), command.c_str() + 5);
}

void dbgCmdEval(CslConsole* ctx, const char*, int) {
  const ScriptCommand* s = ctx->script.current;
  // Only a current statement that has an expression and is not a call can be evaluated.
  ExpContext* e = s && s->kind != CMD_CALL ? s->expression : nullptr;
  if (!e) {
    dbgLine("Current command is not a suitable type for evaluation");
    return;
  }
  FrameScope frame(ctx);
  // The returned text must be freed with CSFreeMem. Null means failure, and then the expression's
  // own error is shown when it has one.
  char* text = cmdEvaluateString(ctx, e, 2);
  if (!text) {
    dbgLine("Error evaluating expression");
    if (e->error) dbgPrintf("Error Message: %s", e->error);
    return;
  }
  // The quotes make leading and trailing blanks visible.
  dbgLine(std::string("Result:'") + text + "'");
  CSFreeMem(text);
}

void dbgAssign(CslConsole* ctx, const char* text, int length) {
  const char* end = text + length;
  const char* cursor = text;
  const char* token = nullptr;
  int tokenLength = 0;
  // Only the shape is checked here: a first token, an optional bracketed subscript, then "=". For
  // "@a[2] = 5", p ends on "=" and the check passes.
  getlexd(&cursor, end, 0, &token, &tokenLength);
  const char* p = prsTrim(cursor, end, &tokenLength);
  if (p < end && *p == '[') {
    const char* close = prsFindNextChar(p + 1, end, ']');
    // An unclosed "[" moves p to the end, so the text is rejected.
    p = close ? prsTrim(close + 1, end, &tokenLength) : end;
  }
  if (p >= end || *p != '=') {
    dbgLine("Unrecognised Debug Command");
    return;
  }
  ScriptCommand* s = cmdNewCommand(CMD_ASSIGNMENT, text, length);
  if (!s) {
    dbgLine("Failed to allocate storage for the assignment");
    return;
  }
  // The target runs up to "=", trailing blanks included. For "@a = 5", targetLength is 3 and the
  // expression starts at offset 4.
  int targetLength = static_cast<int>(p - text);
  char* error = nullptr;
  s->partner.target = cmdParseExpression(ctx, s->text, targetLength, 0, CMD_EXP_STATEMENT, &error);
  // The expression is parsed only when the target parsed, so any parse failure reaches the message
  // below.
  if (s->partner.target) {
    s->expression = cmdParseExpression(ctx, s->text + targetLength + 1, length - targetLength - 1,
                                       targetLength + 1, CMD_EXP_STATEMENT, &error);
  }
  if (s->expression) {
    FrameScope frame(ctx);
    // The current statement is restored after the handler, so the debugger keeps the statement it
    // stopped at whatever the handler sets.
    ScriptCommand* current = ctx->script.current;
    cmdStatementTable()[CMD_ASSIGNMENT](ctx, s);
    ctx->script.current = current;
  } else {
    dbgPrintf("Error Message: %s", error ? error : "Invalid assignment");
  }
  // The error text and the temporary command are freed on every path.
  CSFreeMem(error);
  cmdFreeCommand(s);
}
