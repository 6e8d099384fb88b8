// The echo of statements and commands, under the seven echo settings of the
// read context.  A line that is not echoed is still stored, hidden, so that the
// console can show the non-echoed lines on request.
#include <cstring>

#include "console/linestore.h"
#include "script/parser.h"
#include "script/reader.h"
#include "startup/console.h"

namespace {

// Whether a statement of the kind, read at the console or not, is shown.
bool shown(CslConsole* ctx, int kind, bool language, bool typed) {
  ReadContext* rc = ctx->script.context;
  if (!rc) return true;
  if (ctx->script.debugActive || !rc->echo.input) return false;
  if (typed && cslLineMode(ctx)) return false;  // the terminal shows it already
  if (kind == CMD_BLANK) return rc->echo.blank != 0;
  if (kind == CMD_MULTILINE) return typed;
  if (language) return (typed ? rc->echo.langCon : rc->echo.lang) != 0;
  return rc->echo.cmds != 0;
}

uint32_t echoType(bool typed) { return typed ? CSL_LT_TYPED : CSL_LT_SCRIPT; }

// A hidden echo of a language statement.  Line mode never shows hidden lines,
// and a loop must not fill the store with them: at most history of them in a
// row are kept.
void addHidden(CslConsole* ctx, const ScriptCommand* s) {
  CslScriptState& st = ctx->script;
  if (cslLineMode(ctx)) return;
  bool inRow = st.lastHidden && ctx->display.sections[CSL_SCN_OUTPUT].newest == st.lastHidden;
  st.hiddenRun = inRow ? st.hiddenRun + 1 : 1;
  if (st.hiddenRun > ctx->set.history) return;
  uint32_t type = echoType(s->flags & CMD_F_TYPED) | CSL_LT_HIDDENREPLY;
  st.lastHidden = cslAddLine(ctx, nullptr, nullptr, s->text, s->length, type, CSL_CURRENT_GROUP);
}

}  // namespace

void cmdEchoCmd(CslConsole* ctx, ScriptCommand* s) {
  bool typed = (s->flags & CMD_F_TYPED) != 0;
  if (!shown(ctx, s->kind, s->kind != CMD_COMMAND, typed)) {
    addHidden(ctx, s);
    return;
  }
  s->flags |= CMD_F_ECHOED;
  cslAddLine(ctx, nullptr, nullptr, s->text, s->length, echoType(typed), CSL_CURRENT_GROUP);
}

CslLine* cmdEchoCommand(CslConsole* ctx, const char* text, int length) {
  if (length < 0) length = static_cast<int>(std::strlen(text));
  const ScriptCommand* s = ctx->script.issuing;
  bool typed = s && (s->flags & CMD_F_TYPED);
  uint32_t type = echoType(typed);
  if (!shown(ctx, CMD_COMMAND, cmdIsLanguageText(text, length) != 0, typed)) type |= CSL_LT_HIDDENREPLY;
  CslLine* line = cslAddLine(ctx, nullptr, nullptr, text, length, type, CSL_CURRENT_GROUP);
  // With response echo off the replies are kept, hidden.
  const ReadContext* rc = ctx->script.context;
  if (line && rc && !rc->echo.resp) line->flags |= CSL_LF_HIDE_REPLIES;
  return line;
}
