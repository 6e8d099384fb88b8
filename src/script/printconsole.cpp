// The console side of print, fprint and wait, and the console hooks of the
// built-in functions.  This file is linked whenever the dispatcher is (it calls
// the statements), and it installs the hooks as the program starts, so that the
// functions reach the line store, the settings and the script's variables.
#include <cstdio>
#include <cstring>

#include "common/memory.h"
#include "console/lineout.h"
#include "console/linestore.h"
#include "console/screenstate.h"
#include "script/convert.h"
#include "script/fn_host.h"
#include "script/print.h"
#include "script/executor.h"
#include "script/reader.h"
#include "script/scriptexpr.h"
#include "script/stackguard.h"
#include "script/variables.h"
#include "script/scan.h"
#include "startup/console.h"
#include "startup/dispatch.h"

namespace {

constexpr int kRuleWidth = 80;

CslConsole* console(void* c) { return static_cast<CslConsole*>(c); }

void addLine(void* c, const char* text, int length, uint32_t type) {
  cslAddLine(console(c), nullptr, nullptr, text, length, type, CSL_CURRENT_GROUP);
}

// Pending line-mode output is written, the screen marked for repaint.
void refresh(void* c) {
  CslConsole* ctx = console(c);
  cslFlushFileMode(ctx, CSL_SCN_OUTPUT, 0);
  cslInvalidate(ctx, CSL_INV_ALL);
}

// The separator line as a plain file shows it: "solid" for the msg and none
// styles, an empty line for "blank", the output width long.
int fileRule(void* c, char* out, int size) {
  CslConsole* ctx = console(c);
  int width = ctx->display.width;
  if (width <= 0 || width >= CSL_WIDTH_UNLIMITED) width = kRuleWidth;
  if (width > size) width = size;
  int style = ctx->set.separator;
  if (style == SEP_BLANK) return 0;
  std::memset(out, style == SEP_DOTTED ? '-' : '_', static_cast<size_t>(width));
  return width;
}

void runtimeError(void* c, const char* statement, const char* message) {
  cmdRuntimeError(console(c), statement, message);
}

int evaluate(void* c, const char* text, int length, int base, uint32_t flags, Lexeme* value, char** error) {
  CslConsole* ctx = console(c);
  ExpContext* e = cmdParseExpression(ctx, text, length, base, flags, error);
  return e ? fnEndEvaluation(e, cmdEvaluate(ctx, e, value), error) : 0;
}

// Assignments update the variable where the frames hold it.
int setVariable(void* c, const char* name, int length, const Lexeme* value) {
  bool element = std::memchr(name, '%', static_cast<size_t>(length)) != nullptr;
  return cslSetVariable(console(c), 0, element, name, length, value->type == LEX_NOTSET ? nullptr : value) != nullptr;
}

// The length of a stored name: an element's internal name holds zero bytes in
// its subscripts, so it is measured by its layout.
int nameLength(const CslVariable* v) {
  const char* mark = static_cast<const char*>(std::memchr(v->name, '%', CMD_VARKEY_SIZE));
  if (!mark) return static_cast<int>(strnlen(v->name, CMD_VARKEY_SIZE));
  int aligned = (static_cast<int>(mark - v->name) + 2 + 3) / 4 * 4;
  int length = aligned + 4 * static_cast<unsigned char>(mark[1]);
  return length < CMD_VARKEY_SIZE ? length : CMD_VARKEY_SIZE;
}

bool visit(CslVariable* v, FnVariableVisitor visitor, void* argument) {
  FnVariable variable{v->name, nameLength(v), v->set, &v->value};
  return visitor(argument, &variable) != 0;
}

int walkVariables(void* c, const char* name, int length, FnScope scope, FnVariableVisitor visitor, void* argument) {
  StackFrame* frame = cmdCurrentFrame(console(c));
  if (scope == FN_SCOPE_NEAREST)
    while (frame && !cslFindLocal(frame, name, length) && !cslFirstElement(frame, name, length))
      frame = frame->previous;
  if (!frame) return 1;
  if (CslVariable* v = cslFindLocal(frame, name, length))
    if (!visit(v, visitor, argument)) return 1;
  for (CslVariable* e = cslFirstElement(frame, name, length); e; e = cslNextElement(e, name, length))
    if (!visit(e, visitor, argument)) break;
  return 1;
}

int deleteVariables(void* c, const char* name, int length) {
  CslConsole* ctx = console(c);
  return cslDeleteVariable(ctx, cmdCurrentFrame(ctx), name, length);
}

int stackLow(void* c) { return cmdStackLow(console(c)); }

const FnConsoleHooks kHooks = {
    .line = addLine,
    .refresh = refresh,
    .runtimeError = runtimeError,
    .evaluate = evaluate,
    .setVariable = setVariable,
    .walkVariables = walkVariables,
    .deleteVariables = deleteVariables,
    .fileRule = fileRule,
    .stackLow = stackLow,
};

[[maybe_unused]] const bool kInstalled = (fnSetConsoleHooks(&kHooks), true);

// A statement is a command of its own: its number, then its echo line.
void echo(CslConsole* ctx, const char* command) {
  cslNewRequest(ctx);
  cmdEchoCommand(ctx, command, -1);
}

// Prints the items to the output area.
void printToConsole(CslConsole* ctx, const char* command, const char* items) {
  CslPrintBuffer* buffer = cslConsolePrintBuffer();
  if (cslContructPrint(ctx, command, items, buffer)) cslOutputArea(ctx, nullptr, buffer);
  refresh(ctx);
}


}  // namespace

void cslIssuePrint(CslConsole* ctx, const char* command, const char* items) {
  echo(ctx, command);
  printToConsole(ctx, command, items);
}

// fprint file, items: file 1 is the console; any other must be open.
void cslIssueFPrint(CslConsole* ctx, const char* command, const char* items) {
  echo(ctx, command);
  const char* end = items + std::strlen(items);
  const char* comma = prsFindNextListElem(items, end);
  const char* rest = comma ? comma + 1 : end;
  Lexeme value{};
  if (!fnEvaluateStatement(ctx, command, items, static_cast<int>((comma ? comma : end) - items),
                           EXP_AT_NAMES | EXP_CASE_SENSITIVE | EXP_NO_CHECK, &value))
    return;
  int64_t id = expGetLexAsInt(&value);
  expReleaseLex(&value, 0);
  if (id == 1) {
    printToConsole(ctx, command, rest);
    return;
  }
  CslFile* file = cslFindFile(id);
  if (!file) {
    char message[80];
    std::snprintf(message, sizeof message, "File Identifier %lld is not an open file", static_cast<long long>(id));
    cslAddLine(ctx, nullptr, nullptr, message, -1, CSL_LT_ERROR, CSL_CURRENT_GROUP);
    return;
  }
  if (cslContructPrint(ctx, command, rest, &file->print)) cslOutputArea(ctx, file, &file->print);
}

void cslIssueWait(CslConsole* ctx, const char* command) {
  Lexeme value{};
  if (fnEvaluateStatement(ctx, command, command, static_cast<int>(std::strlen(command)),
                          EXP_AT_NAMES | EXP_CASE_SENSITIVE, &value))
    expReleaseLex(&value, 0);
}
