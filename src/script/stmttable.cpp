// What each kind of statement does when it runs, and the table that maps the
// statement kinds to these handlers.  Loops, imports and calls have modules of
// their own (loops.cpp, calls.cpp).
#include <cstdio>
#include <cstring>

#include "common/memory.h"
#include "script/convert.h"
#include "script/executor.h"
#include "script/expinternal.h"
#include "script/lexer.h"
#include "script/reader.h"
#include "script/scan.h"
#include "script/scriptexpr.h"
#include "script/sysvars.h"
#include "script/variables.h"
#include "startup/console.h"

namespace {

CmdFlow next(CslConsole* ctx, ScriptCommand* s) {
  cmdGotoNextCommand(ctx, s->next);
  return CMD_GO_ON;
}

CmdFlow echoNext(CslConsole* ctx, ScriptCommand* s) {
  cmdEchoCmd(ctx, s);
  return next(ctx, s);
}

// The innermost active loop of the frame (not an import), or null.
CmdLoop* innermostLoop(CslConsole* ctx) {
  CmdLoop* l = ctx->script.frame->loops;
  return l && cmdIsLoop(l->statement->kind) ? l : nullptr;
}

CmdFlow runShown(CslConsole* ctx, ScriptCommand* s) {
  s->flags |= CMD_F_ECHOED;
  return next(ctx, s);
}

CmdFlow runMarker(CslConsole* ctx, ScriptCommand* s) { return next(ctx, s); }

CmdFlow runCommand(CslConsole* ctx, ScriptCommand* s) {
  if (!(s->flags & CMD_F_IMPORTED)) cmdIssueStatement(ctx, s);
  return next(ctx, s);
}

CmdFlow runEndWhile(CslConsole* ctx, ScriptCommand* s) {
  cmdEchoCmd(ctx, s);
  return CMD_RETURN_UP;
}

CmdFlow runEndFor(CslConsole* ctx, ScriptCommand* s) {
  cmdEchoCmd(ctx, s);
  ctx->script.current = s->partner.statement;
  return CMD_RETURN_UP;
}

CmdFlow runIf(CslConsole* ctx, ScriptCommand* s) {
  cmdEchoCmd(ctx, s);
  Lexeme value{};
  if (!cmdEvaluate(ctx, s->expression, &value)) {
    cmdStatementError(ctx, s->text, s->expression->error);
    return CMD_STOP;
  }
  bool truth = expGetLexAsBool(&value) != 0;
  expReleaseLex(&value, 0);
  if (truth) return next(ctx, s);
  ScriptCommand* other = s->partner.statement;
  cmdGotoNextCommand(ctx, other->kind == CMD_ELSE ? other->next : other);
  return CMD_GO_ON;
}

CmdFlow runElse(CslConsole* ctx, ScriptCommand* s) {
  cmdGotoNextCommand(ctx, s->partner.statement);
  return CMD_GO_ON;
}

CmdFlow runError(CslConsole* ctx, ScriptCommand* s) {
  cmdShowError(ctx, s->text);
  return next(ctx, s);
}

CmdFlow runImportEnd(CslConsole* ctx, ScriptCommand* s) {
  cmdGotoNextCommand(ctx, s->next);
  return CMD_RETURN_UP;
}

CmdFlow runContinue(CslConsole* ctx, ScriptCommand* s) {
  cmdEchoCmd(ctx, s);
  if (innermostLoop(ctx)) return CMD_RETURN_UP;
  cmdShowError(ctx, "'continue' issued while not in loop");
  return next(ctx, s);
}

CmdFlow runBreak(CslConsole* ctx, ScriptCommand* s) {
  cmdEchoCmd(ctx, s);
  if (CmdLoop* loop = innermostLoop(ctx)) {
    loop->stop = 1;
    return CMD_RETURN_UP;
  }
  cmdShowError(ctx, "'break' issued while not in loop");
  return next(ctx, s);
}

CmdFlow runFunctionStmt(CslConsole* ctx, ScriptCommand* s) {
  cmdEchoCmd(ctx, s);
  Lexeme value{};
  if (cmdEvaluate(ctx, s->expression, &value)) expReleaseLex(&value, 0);
  else cmdStatementError(ctx, s->text, s->expression->error);
  return next(ctx, s);
}

// The value is a command text, which runs next.
CmdFlow runExpression(CslConsole* ctx, ScriptCommand* s) {
  cmdEchoCmd(ctx, s);
  char* text = cmdEvaluateString(ctx, s->expression, 2);
  if (!text) {
    cmdStatementError(ctx, s->text, s->expression->error);
    return next(ctx, s);
  }
  cmdParseCommandSet(ctx, 1, 0, text);
  CSFreeMem(text);
  return next(ctx, s);
}

// The name an assignment sets: the target's plain name, or the internal name of
// an array element with its subscripts evaluated.
bool targetName(CslConsole* ctx, ExpContext* target, Lexeme* named, char* buffer) {
  Lexeme* var = target->outputTail;
  *named = *var;
  if (var->count == 0) return true;
  target->user.console = ctx;
  return expVariableName(target, var, named, buffer) != 0;
}

void assignmentFailed(CslConsole* ctx, const Lexeme* named) {
  char shown[200];
  char text[300];
  expGetFullVariableName(named->pointer, lexLength(named), shown, sizeof shown);
  if (lexLength(named) > CMD_VARKEY_SIZE) {
    std::snprintf(text, sizeof text, "Variable name '%s' is longer than %d bytes", shown, CMD_VARKEY_SIZE);
  } else {
    std::snprintf(text, sizeof text, "Failed to allocate storage for variable '%s'", shown);
  }
  cmdShowError(ctx, text);
}

CmdFlow runAssignment(CslConsole* ctx, ScriptCommand* s) {
  cmdEchoCmd(ctx, s);
  ExpContext* target = s->partner.target;
  char buffer[EXP_NAME_ROOM];
  Lexeme named{};
  if (!targetName(ctx, target, &named, buffer)) {
    cmdStatementError(ctx, s->text, target->error);
    return next(ctx, s);
  }
  Lexeme value{};
  if (!cmdEvaluate(ctx, s->expression, &value)) {
    cmdStatementError(ctx, s->text, s->expression->error);
    return next(ctx, s);
  }
  const char* name = named.pointer;
  int length = lexLength(&named);
  auto trace = ctx->script.assignHook;
  if (trace) trace(ctx, "BEFORE", name, length);
  if (name[0] == '_') {
    cslSetSystemVariable(ctx, name, length, &value);
  } else if (!cslAssignReference(ctx, target, &named, &value)) {
    assignmentFailed(ctx, &named);
  }
  if (trace) trace(ctx, " AFTER", name, length);
  expReleaseLex(&value, 0);
  return next(ctx, s);
}

CmdFlow runLeave(CslConsole* ctx, ScriptCommand* s) {
  cmdEchoCmd(ctx, s);
  cmdGotoNextCommand(ctx, s->next);
  ctx->script.leave = 1;
  return CMD_RETURN_UP;
}

CmdFlow runEndFunc(CslConsole*, ScriptCommand*) { return CMD_RETURN_UP; }

// Every loop between the goto and its label's block is asked to stop; once they
// have ended, the label is reached from the level that contains it.
CmdFlow runGoto(CslConsole* ctx, ScriptCommand* s) {
  cmdEchoCmd(ctx, s);
  StackFrame* f = ctx->script.frame;
  ScriptCommand* label = s->partner.statement;
  bool unwinds = false;
  for (CmdLoop* l = f->loops; l && !cmdIsWithin(label, l->statement); l = l->enclosing) {
    l->stop = 1;
    unwinds = true;
  }
  if (!unwinds) {
    cmdGotoNextCommand(ctx, label);
    return CMD_GO_ON;
  }
  f->gotoPending = label;
  return CMD_RETURN_UP;
}

// Each name becomes a variable of the current frame, not set, unless the frame
// has it already.
CmdFlow runVar(CslConsole* ctx, ScriptCommand* s) {
  cmdEchoCmd(ctx, s);
  StackFrame* f = ctx->script.frame;
  const char* end = s->text + s->length;
  const char* p = s->text + 3;  // after "var"
  while (p < end) {
    const char* comma = static_cast<const char*>(std::memchr(p, ',', static_cast<size_t>(end - p)));
    int length = 0;
    const char* name = prsTrim(p, comma ? comma : end, &length);
    char variable[CMD_NAME_SIZE + 1];
    std::snprintf(variable, sizeof variable, "@%.*s", length, name);
    int n = length + 1;
    if (!cslFindLocal(f, variable, n)) cslSetVariable(ctx, 1, 0, variable, n, nullptr);
    if (!comma) break;
    p = comma + 1;
  }
  return next(ctx, s);
}

CmdFlow runReturn(CslConsole* ctx, ScriptCommand* s) {
  cmdEchoCmd(ctx, s);
  StackFrame* f = ctx->script.frame;
  if (s->expression) {
    Lexeme value{};
    if (cmdEvaluate(ctx, s->expression, &value)) {
      expReleaseLex(&f->returnValue, 1);
      // The value may view a variable of the frame, which is about to go.
      if (!expCopyLex(&value, &f->returnValue)) cmdShowError(ctx, "Failed to allocate storage for the return value");
      expReleaseLex(&value, 0);
    } else {
      cmdStatementError(ctx, s->text, s->expression->error);
    }
  }
  f->returning = 1;
  return CMD_RETURN_UP;
}

const CmdStatementHandler kHandlers[CMD_KIND_LIMIT] = {
    runMarker,          // 0 (no such kind)
    runShown,           // LINE
    echoNext,           // MULTILINE
    echoNext,           // BLANK
    runCommand,         // COMMAND
    cmdExecuteWhile,    // WHILE
    cmdExecuteForeach,  // FOREACH
    runEndWhile,        // ENDWHILE
    runEndFor,          // ENDFOR
    runIf,              // IF
    echoNext,           // ENDIF
    runElse,            // ELSE
    runError,           // ERROR
    runShown,           // COMMENT
    cmdExecuteImport,   // IMPORTBEGIN
    runImportEnd,       // IMPORTEND
    runMarker,          // INSERTBEGIN
    runMarker,          // INSERTEND
    runContinue,        // CONTINUE
    runBreak,           // BREAK
    runFunctionStmt,    // FUNCTIONSTMT
    runExpression,      // EXPRESSION
    runAssignment,      // ASSIGNMENT
    cmdExecuteForItem,  // FORITEM
    runLeave,           // LEAVE
    runMarker,          // FUNC
    runEndFunc,         // ENDFUNC
    cmdExecuteFunctionCall,  // CALL
    echoNext,           // LABEL
    runGoto,            // GOTO
    runVar,             // VAR
    runReturn,          // RETURN
};

}  // namespace

const CmdStatementHandler* cmdStatementTable() { return kHandlers; }
