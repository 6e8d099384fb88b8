// Function definitions: func name(p1, p2, ...) ... endfunc, with the comment
// lines before the func line moved into the body and the gotos resolved.
#include <cstdio>
#include <cstring>

#include "common/memory.h"
#include "script/funcdef.h"
#include "script/lexer.h"
#include "script/parser.h"
#include "script/reader.h"
#include "startup/console.h"

namespace {

const char* skipBlanks(const char* p, const char* end) {
  while (p < end && (*p == ' ' || *p == '\t')) p++;
  return p;
}

// The parameter list after "(": the names, each stored with "@" in front.  The
// closing ")", or null after reporting an error.
const char* parseParams(CslConsole* ctx, CmdFuncDraft* draft, const char* p, const char* end) {
  int capacity = 0;
  for (;;) {
    p = skipBlanks(p, end);
    if (p < end && *p == ')' && draft->paramCount == 0) return p;
    const char* cursor = p;
    const char* name = nullptr;
    int length = 0;
    if (getlexd(&cursor, end, 0, &name, &length) != 0) break;
    if (length >= CMD_NAME_SIZE) {
      cmdAddError(ctx, "Variable '%.*s' is too long. Variable names are limited %d characters", length,
                  name, CMD_NAME_SIZE - 1);
      return nullptr;
    }
    if (!cmdValidName(name, length)) {
      cmdAddError(ctx, "'%.*s' is not a valid parameter variable name", length, name);
      return nullptr;
    }
    if (draft->paramCount == capacity) {
      capacity = capacity ? capacity * 2 : 4;
      auto* grown = static_cast<CmdParamName*>(CSGetMem(sizeof(CmdParamName) * capacity, "cmdFNCPARM"));
      if (!grown) {
        cmdAddError(ctx, "Failed to allocate command storage");
        return nullptr;
      }
      if (draft->params) std::memcpy(grown, draft->params, sizeof(CmdParamName) * draft->paramCount);
      CSFreeMem(draft->params);
      draft->params = grown;
    }
    std::snprintf(draft->params[draft->paramCount++].name, CMD_PARAM_SIZE, "@%.*s", length, name);
    p = skipBlanks(cursor, end);
    if (p < end && *p == ')') return p;
    if (p >= end) break;
    if (*p != ',') {
      cmdAddError(ctx, "Expected ',' after parameter '%.*s'", length, name);
      return nullptr;
    }
    p++;
  }
  cmdAddError(ctx, "Expected ')' at the end of the parameter list for function '%s'", draft->def->name);
  return nullptr;
}

// The list that holds s, for moving statements out of it.
CmdList* listOf(CslConsole* ctx, ScriptCommand* s) {
  return s->function ? &s->function->body : &ctx->script.list;
}

// Comment and blank lines directly before the func line (at most one blank among
// them), and the func line itself, move to the front of the body.
void moveLeadingComments(CslConsole* ctx, CmdFuncDraft* draft, ScriptCommand* line) {
  if (!line || line->kind != CMD_LINE || line->function) return;
  ScriptCommand* first = line;
  int blanks = 0;
  for (ScriptCommand* p = line->prev; p; p = p->prev) {
    if (p->kind == CMD_BLANK && ++blanks > 1) break;
    if (p->kind != CMD_BLANK && p->kind != CMD_COMMENT) break;
    first = p;
  }
  CslScriptState& st = ctx->script;
  ReadContext* rc = st.context;
  CmdList* list = listOf(ctx, line);
  ScriptCommand* before = first->prev;
  bool movesFirst = false, movesLast = false;
  ScriptCommand* front = nullptr;  // the last statement moved so far
  for (ScriptCommand* p = first;;) {
    ScriptCommand* next = p->next;
    movesFirst |= st.parseFirst == p;
    movesLast |= st.parseLast == p;
    if (rc->insertion == p) rc->insertion = before;
    if (st.current == p) st.current = next;
    cmdListUnlink(list, p);
    p->function = draft->def;
    cmdListInsertAfter(&draft->body, front, p);
    front = p;
    if (p == line) break;
    p = next;
  }
  if (movesFirst) st.parseFirst = st.parseLast = nullptr;
  else if (movesLast) st.parseLast = before;
}

// Errors about a statement of the body are reported with its own source line.
void reportAt(CslConsole* ctx, ScriptCommand* s) {
  for (ScriptCommand* p = s; p; p = p->prev) {
    if (p->kind == CMD_LINE || p->kind == CMD_MULTILINE) {
      ctx->script.lastSource = p;
      return;
    }
  }
}

// Each goto must name a label of the function whose block is the goto's own or
// encloses it: a goto may leave loops but not enter one.
void resolveGotos(CslConsole* ctx, CmdFuncDraft* draft) {
  for (ScriptCommand* g = draft->body.first; g; g = g->next) {
    if (g->kind != CMD_GOTO) continue;
    reportAt(ctx, g);
    int length = 0;
    const char* name = cmdStatementName(g, &length);
    ScriptCommand* label = nullptr;
    for (ScriptCommand* l = draft->body.first; l && !label; l = l->next) {
      int labelLength = 0;
      const char* labelName = l->kind == CMD_LABEL ? cmdStatementName(l, &labelLength) : nullptr;
      if (labelName && labelLength == length && std::memcmp(labelName, name, length) == 0) label = l;
    }
    if (!label) {
      cmdAddError(ctx, "No definiton of label '%.*s' found in function '%s'.", length, name,
                  draft->def->name);
      continue;
    }
    g->partner.statement = label;
    if (label->parent != g->parent && !(label->parent && cmdIsWithin(g, label->parent))) {
      g->flags |= CMD_F_SCOPE_REPORTED;
      cmdAddError(ctx, "The goto statement on line %d and label '%.*s' on line %d are not in the same loop scope.",
                  g->lineNumber, length, name, label->lineNumber);
    }
  }
}

// Labels must be unique within a function for gotos to be unambiguous.
void checkLabels(CslConsole* ctx, CmdFuncDraft* draft) {
  for (ScriptCommand* a = draft->body.first; a; a = a->next) {
    if (a->kind != CMD_LABEL) continue;
    int length = 0;
    const char* name = cmdStatementName(a, &length);
    for (ScriptCommand* b = a->next; b; b = b->next) {
      int otherLength = 0;
      const char* other = b->kind == CMD_LABEL ? cmdStatementName(b, &otherLength) : nullptr;
      if (other && otherLength == length && std::memcmp(other, name, length) == 0) {
        cmdAddError(ctx, "Label '%.*s' is defined more than once in function '%s'.", length, name,
                    draft->def->name);
        return;
      }
    }
  }
}

// The nearest import being parsed, whose end makes the definition take effect.
ReadContext* importInProgress(CslConsole* ctx) {
  for (ReadContext* rc = ctx->script.context; rc; rc = rc->parent)
    if (rc->importing) return rc;
  return nullptr;
}

void keepDraft(CslConsole* ctx, CmdFuncDraft* draft) {
  CslScriptState& st = ctx->script;
  if (st.lastSource && st.lastSource->function == draft->def) st.lastSource = nullptr;
  if (st.lastAdded && st.lastAdded->function == draft->def) st.lastAdded = nullptr;
  if (draft->failed) {
    cmdDiscardDraft(draft);
    return;
  }
  ReadContext* import = importInProgress(ctx);
  if (!import) {
    cmdApplyDraft(draft);
    return;
  }
  CmdFuncDraft** tail = &import->drafts;
  while (*tail) tail = &(*tail)->next;
  *tail = draft;
}

// The name after "func": its draft, or null after reporting the error.
CmdFuncDraft* startDraft(CslConsole* ctx, const char* name, int length) {
  if (length >= CMD_NAME_SIZE) {
    cmdAddError(ctx, " Function name '%.*s' is too long. Functions names are limited %d characters",
                length, name, CMD_NAME_SIZE - 1);
    return nullptr;
  }
  if (!cmdValidName(name, length)) {
    cmdAddError(ctx, "'%.*s' is not a valid function name", length, name);
    return nullptr;
  }
  FunctionDef* def = cmdMakeFunction(ctx, name, length);
  CmdFuncDraft* draft = def ? cmdNewDraft(def) : nullptr;
  if (!draft) {
    cmdAddError(ctx, "Failed to allocate command storage");
    return nullptr;
  }
  ReadContext* rc = ctx->script.context;
  for (ReadContext* c = rc; c && !draft->fileName[0]; c = c->parent)
    std::memcpy(draft->fileName, c->fileName, sizeof draft->fileName);
  draft->line = rc->commandLine;
  return draft;
}

// Reads the body up to endfunc into the draft; the FUNC statement opens it.
void readBody(CslConsole* ctx, CmdFuncDraft* draft, const char* text, int length) {
  CslScriptState& st = ctx->script;
  ScriptCommand* line = st.lastAdded;
  st.defining = draft;
  st.functionDepth = 1;
  ScriptCommand* func = cmdAddCommand(ctx, CMD_FUNC, text, length);
  moveLeadingComments(ctx, draft, line);
  ScriptCommand* end = func ? cmdReadBlock(ctx, func) : nullptr;
  if (func && end && end->kind == CMD_ENDFUNC) {
    func->partner.statement = end;
    end->partner.statement = func;
  } else if (func) {
    if (!st.parseError) cmdAddError(ctx, "'endfunc' not found before end of file");
    st.unfinishedBlock = 1;
  }
  checkLabels(ctx, draft);
  resolveGotos(ctx, draft);
  st.defining = nullptr;
  st.functionDepth = 0;
}

}  // namespace

int cmdParseFunc(CslConsole* ctx, const CmdKeyword* keyword, int, const char* text, int length,
                 ScriptCommand** statement) {
  *statement = nullptr;
  if (ctx->script.defining || cmdInFunction(ctx)) {
    cmdAddError(ctx, "You can not define a function within another function");
    return 1;
  }
  const char* end = text + length;
  const char* cursor = nullptr;
  const char* name = nullptr;
  int nameLength = 0;
  if (!cmdNameAfterKeyword(keyword, text, length, &name, &nameLength, &cursor)) {
    cmdAddError(ctx, "Expected function name after 'func'");
    return 1;
  }
  CmdFuncDraft* draft = startDraft(ctx, name, nameLength);
  if (!draft) return 1;
  const char* p = skipBlanks(cursor, end);
  const char* close = nullptr;
  if (p >= end || *p != '(') {
    cmdAddError(ctx, "Expected '(' after '%s'", draft->def->name);
  } else if ((close = parseParams(ctx, draft, p + 1, end))) {
    const char* rest = skipBlanks(close + 1, end);
    if (rest < end) {
      cmdAddError(ctx, "Unexpected text '%.*s' following '%s'.", static_cast<int>(end - rest), rest,
                  "func");
      close = nullptr;
    }
  }
  if (!close) {
    cmdDiscardDraft(draft);
    return 1;
  }
  // The definition is no statement of the enclosing list: none is handed back.
  int32_t errors = ctx->script.parseError;
  ctx->script.parseError = 0;
  readBody(ctx, draft, text, length);
  if (ctx->script.parseError) draft->failed = 1;
  ctx->script.parseError |= errors;
  keepDraft(ctx, draft);
  return 1;
}
