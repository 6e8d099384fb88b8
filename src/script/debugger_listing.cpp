// The debugger's listings: the listing line of a statement, list and llist,
// the breakpoint list and the call stack.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "common/tree.h"
#include "script/debugger.h"
#include "script/debugger_state.h"
#include "script/funcdef.h"
#include "startup/console.h"

namespace {

// A statement shown besides the numbered ones: every one in an internal
// listing, else the import markers (they name the file that follows).
bool shownBetween(const ScriptCommand* s, bool internal) {
  // Internal listings show every unnumbered statement; other listings show only the import
  // markers.
  return internal || s->kind == CMD_IMPORTBEGIN;
}

bool hasBreakpoint(const ScriptCommand* s) {
  // Statements without a positive debug number never show "!".
  return s->debugNumber > 0 && dbgHasBreakpoint(&dbgState().breaks, s->debugNumber, s->function);
}

// The statements of the list that a listing of [from, to] shows.
std::vector<const ScriptCommand*> statementsIn(const CmdList* list, int32_t from, int32_t to,
                                               bool internal) {
  std::vector<const ScriptCommand*> shown;
  // Unnumbered statements wait here and are shown only if the next numbered statement is in range,
  // so they appear just before it.
  std::vector<const ScriptCommand*> between;  // waiting for the next numbered statement
  bool lastInRange = false;
  for (const ScriptCommand* s = list->first; s; s = s->next) {
    if (s->debugNumber <= 0) {
      if (shownBetween(s, internal)) between.push_back(s);
      continue;
    }
    // For numbers 1, 2, a marker, 3 and 4, the range 3-4 shows the marker, 3 and 4.
    lastInRange = s->debugNumber >= from && s->debugNumber <= to;
    if (lastInRange) shown.insert(shown.end(), between.begin(), between.end());
    between.clear();
    if (lastInRange) shown.push_back(s);
    // The scan ends at the first number past to, and anything waiting is dropped.
    if (s->debugNumber > to) break;
  }
  // Trailing unnumbered statements are kept only when the list ended after an in-range numbered
  // one.
  if (lastInRange) shown.insert(shown.end(), between.begin(), between.end());
  return shown;
}

void listStatements(CslConsole* ctx, const FunctionDef* function, int32_t from, int32_t to,
                    bool internal, bool sourceLines) {
  DbgState& d = dbgState();
  std::vector<const ScriptCommand*> shown = statementsIn(dbgListOf(ctx, function), from, to, internal);
  int32_t first = 0, last = 0;
  for (const ScriptCommand* s : shown) {
    if (s->debugNumber > 0) {
      if (!first) first = s->debugNumber;
      last = s->debugNumber;
    }
  }
  // Unnumbered statements alone never count as found, because they enter shown only alongside a
  // numbered one.
  if (!first) {
    dbgPrintf("No lines found in range %d-%d", from, to);
    return;
  }
  for (const ScriptCommand* s : shown) {
    DbgLineForm form{sourceLines ? 1 : 0, -1, 0, s == ctx->script.current ? 1 : 0};
    dbgShowStatement(ctx, s, form);
  }
  // These are updated only when something was shown, and they are the base for later "+" and "-"
  // listings.
  d.listFunction = function;
  d.listFirst = first;
  d.listLast = last;
}

void listFunctions(CslConsole* ctx) {
  std::vector<std::string> lines;
  for (void* node = CSTreeFirst(ctx->script.functions); node; node = CSTreeNext(node)) {
    auto* def = static_cast<const FunctionDef*>(node);
    // Functions that are declared but not yet defined are left out.
    if (!def->defined) continue;
    std::string line = std::string("  ") + def->name + "(";
    for (int i = 0; i < def->paramCount; i++) {
      const char* name = def->params[i].name;
      if (i) line += ",";
      // A leading "@" is dropped from parameter names, so "@x" shows as "x".
      line += name[0] == '@' ? name + 1 : name;
    }
    lines.push_back(line + ")");
  }
  if (lines.empty()) {
    dbgLine("No functions are currently defined.");
    return;
  }
  dbgLine("Functions");
  for (const std::string& line : lines) dbgLine(line);
}

void listCommand(CslConsole* ctx, const char* args, int length, bool sourceLines) {
  DbgState& d = dbgState();
  DbgListRange r;
  char message[DBG_MESSAGE_SIZE];
  if (!dbgParseListRange(args, length, &r, message)) {
    dbgLine(message);
    return;
  }
  if (r.kind == DBG_LIST_FUNCTIONS) {
    listFunctions(ctx);
    return;
  }
  const ScriptCommand* current = ctx->script.current;
  // The default list is the current statement's function. A named function replaces it, and "+" or
  // "-" reuse the last listing's list.
  const FunctionDef* function = current ? current->function : nullptr;
  if (r.function) {
    function = cmdFindFunction(ctx, r.function, r.functionLength);
    if (!function || !function->defined) {
      dbgPrintf("Function '%.*s' not found.", r.functionLength, r.function);
      return;
    }
  } else if (r.kind == DBG_LIST_NEXT || r.kind == DBG_LIST_PREVIOUS) {
    function = d.listFunction;
  }
  // The anchor is the current statement's number when it belongs to this list, and 1 otherwise.
  int32_t at = current && current->function == function ? current->debugNumber : 1;
  // The last listing's bounds are used only when that listing was of this same list.
  bool continues = d.listed && d.listFunction == function;
  int32_t from = 0, to = 0;
  dbgResolveListRange(&r, at, continues ? d.listFirst : at, continues ? d.listLast : at, &from, &to);
  // listed is set even when nothing is found. In that case listFirst and listLast keep their
  // earlier values.
  d.listed = 1;
  listStatements(ctx, function, from, to, r.internal != 0, sourceLines);
}

// The statement the frame at the level runs: the current one at the top.
const ScriptCommand* statementAt(CslConsole* ctx, int level) {
  // The top frame's statement is the current one. Lower levels use the statement recorded for
  // their depth.
  if (level == ctx->script.frame->depth) return ctx->script.current;
  return dbgState().at[level];
}

}  // namespace

CmdList* dbgListOf(CslConsole* ctx, const FunctionDef* function) {
  // Null selects the main program's list. Otherwise the function's body is handed out as a
  // writable list.
  return function ? &const_cast<FunctionDef*>(function)->body : &ctx->script.list;
}

ScriptCommand* dbgFindNumber(CmdList* list, int32_t number) {
  // Linear search returning the first match, or null.
  for (ScriptCommand* s = list->first; s; s = s->next)
    if (s->debugNumber == number) return s;
  return nullptr;
}

StackFrame* dbgFrameAt(CslConsole* ctx, int level) {
  // Searches from the current frame outward by depth.
  for (StackFrame* f = ctx->script.frame; f; f = f->previous)
    if (f->depth == level) return f;
  return nullptr;
}

void dbgShowStatement(CslConsole*, const ScriptCommand* s, const DbgLineForm& form) {
  // The "!" marker is looked up here, so every caller shows breakpoints the same way.
  dbgLine(dbgFormatLine(s, form, hasBreakpoint(s)));
}

void dbgCmdList(CslConsole* ctx, const char* args, int length) { listCommand(ctx, args, length, false); }

void dbgCmdLongList(CslConsole* ctx, const char* args, int length) { listCommand(ctx, args, length, true); }

void dbgCmdBreakList(CslConsole* ctx, const char*, int) {
  const DbgBreakpoints& table = dbgState().breaks;
  if (table.count == 0) {
    dbgLine("No breakpoints set");
    return;
  }
  std::vector<const DbgBreakpoint*> lineless;
  for (int i = 0; i < table.count; i++) {
    const DbgBreakpoint& b = table.entry[i];
    // Breakpoints whose statement exists are shown as listing lines. The rest are gathered and
    // reported afterwards by number and function.
    const ScriptCommand* s = dbgFindNumber(dbgListOf(ctx, b.function), b.number);
    if (!s) {
      lineless.push_back(&b);
      continue;
    }
    DbgLineForm form{0, -1, 0, s == ctx->script.current ? 1 : 0};
    dbgShowStatement(ctx, s, form);
  }
  if (lineless.empty()) return;
  dbgLine("Breakpoints for which there is no current line:");
  for (const DbgBreakpoint* b : lineless) {
    if (b->function) {
      dbgPrintf("  Line %5d of function '%s'", b->number, b->function->name);
    } else {
      dbgPrintf("  Line %5d of the main program", b->number);
    }
  }
}

void dbgCmdWhere(CslConsole* ctx, const char*, int) {
  int top = ctx->script.frame->depth;
  int selected = dbgState().level;
  // Depths without a frame are skipped.
  for (int level = 0; level <= top; level++) {
    const StackFrame* f = dbgFrameAt(ctx, level);
    if (!f) continue;
    std::vector<const ScriptCommand*> loops;
    // The loop chain runs from the innermost loop outward, so it is printed in reverse with the
    // outermost first.
    for (const CmdLoop* l = f->loops; l; l = l->enclosing) loops.push_back(l->statement);
    DbgLineForm form{1, level, level == selected ? 1 : 0, 0};
    for (auto it = loops.rbegin(); it != loops.rend(); ++it) dbgShowStatement(ctx, *it, form);
    const ScriptCommand* s = statementAt(ctx, level);
    if (!s) continue;
    // Only the top frame's statement gets ">". The selected level gets "+" on all its lines.
    form.current = level == top ? 1 : 0;
    dbgShowStatement(ctx, s, form);
  }
}
