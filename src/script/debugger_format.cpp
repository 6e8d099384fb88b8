// The listing line of a statement, as the debugger shows it.
#include <algorithm>
#include <cstdio>
#include <string>

#include "script/debugger_format.h"
#include "script/funcdef.h"
#include "script/reader.h"

std::string dbgFormatLine(const ScriptCommand* s, const DbgLineForm& form, bool breakpoint) {
  // An import marker shows only its file name, and an empty name when it has no import record.
  if (s->kind == CMD_IMPORTBEGIN)
    return std::string("File:'") + (s->import ? s->import->context.fileName : "") + "'";
  char part[64];
  std::string line;
  if (form.sourceLine) {
    std::snprintf(part, sizeof part, "Line:%5d ", s->lineNumber);
    line += part;
  }
  if (form.level >= 0) {
    std::snprintf(part, sizeof part, "[%2d]%c", form.level, form.selected ? '+' : ' ');
    line += part;
  }
  line += s->function ? "FNC:" : "CMD:";
  if (s->function) {
    std::snprintf(part, sizeof part, "(%-10s)", s->function->name);
    line += part;
  } else {
    // Twelve blanks match the width of "(%-10s)" for names of up to ten characters. Longer names
    // are not cut and widen the line.
    line.append(12, ' ');
  }
  if (s->debugNumber > 0) {
    std::snprintf(part, sizeof part, "%5d", s->debugNumber);
    line += part;
  } else {
    line.append(5, ' ');
  }
  line += breakpoint ? '!' : ' ';
  line += form.current ? '>' : ' ';
  // A negative indent counts as 0, so at least one blank always separates the text. An indent of 2
  // gives three blanks.
  line.append(static_cast<size_t>(std::max(0, s->indent)) + 1, ' ');
  // The text is copied by its length, not up to a terminating null.
  line.append(s->text, static_cast<size_t>(s->length));
  return line;
}
