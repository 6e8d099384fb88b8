// The debugger's command table and its help.
#include <cstring>

#include "common/text.h"
#include "script/lexer.h"
#include "script/debugger_state.h"

// Help lists the entries in this order. Entries with a null handler are help text only, and
// dbgFindCommand never returns them. A null name ends the table.
const DbgCommand DbgCommands[] = {
    {"bc", nullptr, dbgCmdBreakClear, "bc [line | function [line] | *]",
     "Clear the breakpoint on the current statement, on a line, on a line of a function, or all"},
    {"bl", nullptr, dbgCmdBreakList, "bl", "List the breakpoints"},
    {"bp", nullptr, dbgCmdBreakSet, "bp [line | function [line]]",
     "Set a breakpoint on the current statement, on a line, or on a line of a function (line 1 "
     "when none is given)"},
    {"end", nullptr, dbgCmdEnd, "end", "End the program"},
    {"eval", nullptr, dbgCmdEval, "eval", "Evaluate the expression of the current statement"},
    {"help", "?", dbgCmdHelp, "help [command]", "Show the debugger commands, or one of them"},
    {"list", "l", dbgCmdList, "list [internal] [func [name]] [range]",
     "List statements: range is N, @first,N, @first,@last, *, +[,N] or -[,N]; func alone lists "
     "the functions"},
    {"llist", "ll", dbgCmdLongList, "llist [internal] [func [name]] [range]",
     "As list, with the source line numbers"},
    {"print", nullptr, dbgCmdPrint, "print item[,item...]",
     "Print variables or expressions, as the print command, in the selected stack frame"},
    {"run", nullptr, dbgCmdRun, "run",
     "Run to the next breakpoint; with no breakpoints leave the debugger and run to the end"},
    {"runout", nullptr, dbgCmdRunOut, "runout", "Run until the innermost active loop ends"},
    {"sf", nullptr, dbgCmdSelectFrame, "sf level", "Select the stack frame that print and eval use"},
    {"where", nullptr, dbgCmdWhere, "where", "Show the call stack and the current statement"},
    {"@variable = expression", nullptr, nullptr, "@variable = expression",
     "Assign a value to a variable in the selected stack frame"},
    {"<empty line>", nullptr, nullptr, "<empty line>", "Run the current statement and stop at the next"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

namespace {

bool named(const char* name, const char* text, int length) {
  // The whole name must match, ignoring case, and a null alias never matches. "LL" finds llist,
  // while "lis" finds nothing.
  return name && static_cast<int>(std::strlen(name)) == length && memicmp(name, text, length) == 0;
}

void showHelp(const DbgCommand& c) {
  // The usage is padded to 40 columns so the meanings line up.
  dbgPrintf("  %-40s %s", c.usage, c.meaning);
}

}  // namespace

const DbgCommand* dbgFindCommand(const char* name, int length) {
  // Returns the first entry, in table order, whose name or alias matches.
  for (const DbgCommand* c = DbgCommands; c->name; c++) {
    if (c->handler && (named(c->name, name, length) || named(c->alias, name, length))) return c;
  }
  return nullptr;
}

void dbgCmdHelp(CslConsole*, const char* args, int length) {
  int trimmed = 0;
  const char* name = prsTrim(args, args + length, &trimmed);
  // Empty or blank arguments list every entry, the help-only ones included.
  if (trimmed == 0) {
    dbgLine("Debugger commands");
    for (const DbgCommand* c = DbgCommands; c->name; c++) showHelp(*c);
    return;
  }
  // A help-only entry such as "<empty line>" cannot be looked up here and is reported as unknown.
  const DbgCommand* c = dbgFindCommand(name, trimmed);
  if (!c) {
    dbgPrintf("Unknown debugger command '%.*s'.", trimmed, name);
    return;
  }
  showHelp(*c);
}
