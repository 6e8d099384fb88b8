// The dispatcher's calls into the script reader and executor.
#include "startup/scriptlink.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "common/tree.h"
#include "console/linestore.h"
#include "script/funcdef.h"
#include "script/match.h"
#include "script/reader.h"
#include "script/scriptstate.h"
#include "script/variables.h"
#include "startup/console.h"
#include "startup/localcmd.h"

namespace {

// "func name(a,b)" as the function was declared, or "func name(<No parameters>)".
std::string declaration(const FunctionDef* def) {
  // Parameter names that start with '@' are shown without it, so parameters "@a" and "b" of f give
  // "func f(a,b)".
  std::string text = std::string("func ") + def->name + "(";
  for (int i = 0; i < def->paramCount; i++) {
    const char* name = def->params[i].name;
    if (i) text += ",";
    text += name[0] == '@' ? name + 1 : name;
  }
  // With no parameters at all, the text becomes "func f(<No parameters>)".
  if (def->paramCount == 0) text += "<No parameters>";
  return text + ")";
}

// These four kinds of command hold the body's text as it was written, and listBody skips every
// other kind.
bool isSourceLine(const ScriptCommand* s) {
  return s->kind == CMD_LINE || s->kind == CMD_MULTILINE || s->kind == CMD_COMMENT ||
         s->kind == CMD_BLANK;
}

// The source lines of the function's body, as they were indented.
void listBody(CslConsole* ctx, const FunctionDef* def) {
  for (const ScriptCommand* s = def->body.first; s; s = s->next) {
    if (!isSourceLine(s)) continue;
    // A negative indent counts as none, so an indent of 2 on "x = 1" gives "  x = 1".
    std::string line = std::string(static_cast<size_t>(s->indent > 0 ? s->indent : 0), ' ') + s->text;
    cslAddLine(ctx, nullptr, nullptr, line.c_str(), static_cast<int>(line.size()), CSL_LT_INFO,
               CSL_CURRENT_GROUP);
    // The next chain is followed only up to the body's last command, so the listing ends with the
    // function.
    if (s == def->body.last) break;
  }
}

}  // namespace

void cslRunCommandText(CslConsole* ctx, const char* text) { cmdParseCommandSetN(ctx, 1, 0, text); }

int cslSubstituteCommand(CslConsole* ctx, const char* text) {
  int ok = 1;
  // The value written through ok is dropped, and only the returned value reaches the caller.
  return cmdCheckCommandSubstitution(ctx, text, &ok);
}

int cslIssuingSubstituted(CslConsole* ctx) {
  const ScriptCommand* s = ctx->script.current;
  // When there is no current command, or the current one lacks the substituted flag, the result is
  // 0.
  return s && (s->flags & CMD_F_SUBSTITUTED) ? 1 : 0;
}

int cslSetExpansionParms(CslConsole* ctx, const char* parms, int length) {
  return cslSetParameterArray(ctx, parms, length);
}

int cslInFunction(CslConsole* ctx) { return cmdInFunction(ctx); }

int cslImportFile(CslConsole* ctx, void*, FILE* file, const char* path, const char* parms,
                  unsigned flags) {
  // Each of the three flag bits becomes one boolean argument, and other bits have no effect.
  return cmdImportFile(ctx, file, path, parms, (flags & CSL_IMPORT_QUIET) != 0,
                       (flags & CSL_IMPORT_SOF) != 0, (flags & CSL_IMPORT_HISTORY) != 0);
}

void cslShowFunctions(CslConsole* ctx, const char* pattern, int list) {
  int defined = 0;
  int shown = 0;
  int patternLength = static_cast<int>(std::strlen(pattern));
  // Each tree node is read directly as the function's definition.
  for (void* node = CSTreeFirst(ctx->script.functions); node; node = CSTreeNext(node)) {
    auto* def = reinterpret_cast<const FunctionDef*>(node);
    // Entries not marked as defined are neither counted nor shown.
    if (!def->defined) continue;
    defined++;
    if (!Match(def->name, static_cast<int>(std::strlen(def->name)), pattern, patternLength)) {
      continue;
    }
    shown++;
    cslLocalInfo(ctx, declaration(def).c_str());
    if (list) listBody(ctx, def);
  }
  // The two counts are kept apart so the message can tell an empty set of functions from a pattern
  // that matched none of them.
  if (!defined) {
    cslLocalInfo(ctx, "No functions defined");
  } else if (!shown) {
    cslLocalInfo(ctx, "No matching functions found");
  }
}
