// The executor's main loop, moving between statements, freeing the statements
// that have run, and removing inserted statements.
#include "script/executor.h"

#include "script/funcdef.h"
#include "script/parser.h"
#include "script/reader.h"
#include "script/variables.h"
#include "startup/console.h"
#include "startup/summary.h"

namespace {

// Counts the executor levels running, for as long as one runs.
class ExecutingScope {
 public:
  explicit ExecutingScope(CslConsole* ctx) : st_(ctx->script) { st_.executing++; }
  ~ExecutingScope() { st_.executing--; }
  ExecutingScope(const ExecutingScope&) = delete;
  ExecutingScope& operator=(const ExecutingScope&) = delete;

 private:
  CslScriptState& st_;
};

// At the top level of a context that reads a command at a time, the next line
// is parsed when the statements run out.  False when nothing more comes.
bool readMore(CslConsole* ctx) {
  CslScriptState& st = ctx->script;
  ReadContext* rc = st.context;
  if (st.noRead || !rc || !rc->lineAtATime || !rc->read || st.frame != &st.global || st.global.loops)
    return false;
  CmdParseScope scope(ctx);
  ScriptCommand* last = nullptr;
  if (cmdReadCommands(ctx, 0, &last)) return true;
  if (rc == ctx->run.mainContext) ctx->run.exitRequested = 1;  // end of input
  return false;
}

// Step 1 and 2 of each round: errors, leave, stopped loops and pending gotos.
// CMD_GO_ON to run the current statement.
CmdFlow checkState(CslConsole* ctx) {
  CslScriptState& st = ctx->script;
  if (ctx->run.exitRequested || ctx->run.abandonInput) return CMD_STOP;
  if (st.errorFlag || st.parseError) {
    st.errorFlag = st.parseError = 0;
    if (!cmdCallErrorFunction(ctx)) {
      cslNoteFailure(ctx);  // the rest of the script does not run
      return CMD_STOP;
    }
    if (ctx->run.exitRequested) return CMD_STOP;
  }
  StackFrame* f = st.frame;
  if (st.leave || f->returning) return CMD_RETURN_UP;
  if (f->loops && f->loops->stop) return CMD_RETURN_UP;
  if (ScriptCommand* label = f->gotoPending) {
    f->gotoPending = nullptr;
    cmdGotoNextCommand(ctx, label);
  }
  return CMD_GO_ON;
}

CmdFlow runStatements(CslConsole* ctx) {
  CslScriptState& st = ctx->script;
  const CmdStatementHandler* table = cmdStatementTable();
  for (;;) {
    CmdFlow state = checkState(ctx);
    if (state != CMD_GO_ON) return state;
    ScriptCommand* s = st.current;
    if (!s) {
      if (!readMore(ctx)) return CMD_RETURN_UP;
      continue;
    }
    if (s->flags & CMD_F_INERROR) {
      cmdGotoNextCommand(ctx, s->next);
      continue;
    }
    if (st.debugHook && !st.debugHook(ctx)) return CMD_STOP;
    CmdFlow flow = table[s->kind](ctx, s);
    if (flow != CMD_GO_ON) return flow;
  }
}

CmdList* listOf(CslConsole* ctx, ScriptCommand* s) {
  return s->function ? &s->function->body : &ctx->script.list;
}

}  // namespace

int cmdExecuteCommand(CslConsole* ctx) {
  CslScriptState& st = ctx->script;
  StackFrame* frame = cmdCurrentFrame(ctx);
  ctx->run.currentFrame = frame;
  ExecutingScope scope(ctx);
  CmdFlow flow = runStatements(ctx);
  // A run that stopped at the top level drops what it did not run, so that the
  // failed statement is not tried again.
  if (flow == CMD_STOP && st.executing == 1) cmdDiscardParsed(ctx);
  return flow == CMD_STOP ? 0 : 1;
}

void cmdForgetCommand(CslConsole* ctx, ScriptCommand* s) {
  CslScriptState& st = ctx->script;
  cmdListUnlink(listOf(ctx, s), s);
  if (st.lastAdded == s) st.lastAdded = nullptr;
  if (st.lastSource == s) st.lastSource = nullptr;
  if (st.parseFirst == s || st.parseLast == s) st.parseFirst = st.parseLast = nullptr;
  if (st.issuing == s) st.issuing = nullptr;
  if (st.current == s) st.current = nullptr;
  if (s->kind == CMD_INSERTBEGIN) st.insertions--;
  for (ReadContext* rc = st.context; rc; rc = rc->parent)
    if (rc->insertion == s) rc->insertion = nullptr;
  cmdFreeCommand(s);
}

void cmdGotoNextCommand(CslConsole* ctx, ScriptCommand* next) {
  CslScriptState& st = ctx->script;
  st.current = next;
  // Only at the top level, outside loops, imports and blocks, is everything
  // before the next statement finished for good.
  if (st.debugMode || st.frame != &st.global || st.global.loops || st.parsing) return;
  if (next && (next->parent || next->function)) return;
  while (st.list.first && st.list.first != next) cmdForgetCommand(ctx, st.list.first);
}

void cmdRemoveInsertions(CslConsole* ctx, ScriptCommand* first, ScriptCommand* last) {
  CslScriptState& st = ctx->script;
  ScriptCommand* s = first;
  while (s && st.insertions > 0) {
    if (s->kind != CMD_INSERTBEGIN) {
      if (s == last) return;
      s = s->next;
      continue;
    }
    ScriptCommand* end = s->partner.statement;
    ScriptCommand* after = end ? end->next : nullptr;
    bool passesLast = false;
    for (ScriptCommand* p = s; p;) {
      ScriptCommand* next = p->next;
      bool isEnd = p == end;
      passesLast |= p == last;
      cmdForgetCommand(ctx, p);
      if (isEnd) break;
      p = next;
    }
    if (passesLast || !end) return;
    s = after;
  }
}
