// The listing line of a statement: "File:'name'" for an import marker;
// otherwise, in order, "Line:%5d " (llist, where), "[%2d]" and "+" or a blank
// for the stack level (where), "FNC:" or "CMD:", the function's name as
// "(%-10s)" or twelve blanks, the debug number "%5d" or five blanks, "!" for a
// breakpoint, ">" for the current statement, the indent and one blank, and the
// statement's text unchanged.
#pragma once
#include <cstdint>
#include <string>

#include "script/statement.h"

struct DbgLineForm {
  int32_t sourceLine;  // the source line number first
  int32_t level;       // the stack level, -1 for none
  int32_t selected;    // the level is the selected one
  int32_t current;     // the current statement
};

std::string dbgFormatLine(const ScriptCommand* statement, const DbgLineForm& form, bool breakpoint);
