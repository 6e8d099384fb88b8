// The setting commands: =set, =colour, =cache, =count and =echo.
#include <cstdio>
#include <cstring>
#include <string>

#include "common/text.h"
#include "console/history.h"
#include "console/lineout.h"
#include "console/linestore.h"
#include "console/screenstate.h"
#include "engine/format.h"
#include "startup/console.h"
#include "startup/dispatch.h"
#include "startup/echo.h"
#include "startup/localcmd.h"
#include "startup/startup.h"
#include "vocabulary/mqsc_lookup.h"

namespace {

// The feature number handed to PCFAdjustCmdLevel for each live connection.
constexpr int kWeakCipherFeature = 46;

// The comparison ignores case.
bool named(const char* keyword, const char* name) { return stricmp(keyword, name) == 0; }

// Changes one setting of a group; on/off settings take any yes/no word.
int setOne(CslConsole* ctx, const char* group, const CslCommandItem& item) {
  const Setting* s = cslFindSetting(group, item.keyword);
  // A keyword that is not a setting of the group returns 0; it is not counted as a change and no
  // error is written here.
  if (!s) return 0;
  const char* value = item.value;
  // Any value that cslItemIsYes accepts becomes "on" and every other value becomes "off".
  if (s->type == SET_BIT || s->type == SET_COLOURBIT) value = cslItemIsYes(item) ? "on" : "off";
  return cslSetSetting(ctx, group, s->name, value);
}

// Adds or removes the weak-cipher feature in every live connection.
void applyWeakCiphers(CslConsole* ctx) {
  // The console lock is held while the live connection list is walked and the flags of each
  // connection are adjusted.
  CSMutexGuard guard(&ctx->locks.console);
  int on = (ctx->set.options & OPT_WEAKCIPH) ? 1 : 0;
  for (ConnectionDef* def = ctx->conns.live; def; def = def->next) {
    PCFAdjustCmdLevel(def->cmdLevelFlags, kWeakCipherFeature, on);
  }
}

// Settings that change how replies are laid out: earlier output is formatted
// again from its raw reply lines, without asking the queue manager.
bool changesLayout(const char* name) {
  static const char* const kLayout[] = {"formatting", "distotals", "colstyle", "coltitles",
                                        "listval", "columns", "colwidth", "authmsgs",
                                        "wrap", "units", "decsep", "thousep"};
  for (const char* n : kLayout) {
    if (named(name, n)) return true;
  }
  return false;
}

// What a changed setting needs done besides the change itself.
void afterSetting(CslConsole* ctx, const char* name, const char* value) {
  // After a change to history, the output section is cut back to the new setting.
  if (named(name, "history")) cslRemoveLines(ctx, CSL_SCN_OUTPUT, ctx->set.history, 0);
  if (named(name, "cmdhist")) cslTrimCommandHistory(ctx);
  if (named(name, "filepath")) cslSetDefaultPath(ctx, value);
  if (named(name, "separator") || named(name, "autosep")) cslCreateSeparator(ctx);
  if (named(name, "weakciph")) applyWeakCiphers(ctx);
}

// Always returns false, so callers can report the error and fail in one step.
bool unknownValue(CslConsole* ctx, const char* keyword, const char* value) {
  char message[300];
  std::snprintf(message, sizeof message, "Unknown value '%.200s' for '%s'", value ? value : "",
                keyword);
  cslLocalError(ctx, message);
  return false;
}

// The summary selection of a list of words; words it does not know add nothing.
uint32_t summarySelection(const char* list) {
  static constexpr struct {
    const char* word;
    uint32_t bit;
  } kWords[] = {{"default", CSL_SUM_DEFAULT}, {"none", CSL_SUM_NONE},  {"fail", CSL_SUM_FAIL},
                {"failnz", CSL_SUM_FAILNZ},   {"ok", CSL_SUM_OK},      {"oknz", CSL_SUM_OKNZ},
                {"total", CSL_SUM_TOTAL}};
  uint32_t selection = 0;
  std::string words(list ? list : "");
  for (char& c : words) {
    if (c == ',') c = ' ';
  }
  size_t at = 0;
  while ((at = words.find_first_not_of(' ', at)) != std::string::npos) {
    size_t end = words.find(' ', at);
    // When the last word has no space after it, npos takes the rest of the string.
    std::string word = words.substr(at, end == std::string::npos ? end : end - at);
    for (const auto& w : kWords) {
      if (stricmp(w.word, word.c_str()) == 0) selection |= w.bit;
    }
    at = end;
  }
  return selection;
}

// Command echo counts as on only when both input and cmds echo are on.
bool commandEchoOn(const ReadContext* rc) { return rc && rc->echo.input && rc->echo.cmds; }

// Returns a pointer into the reading context's echo switches; an unknown keyword gives null and is
// then ignored.
int32_t* echoField(ReadContext* rc, const char* keyword) {
  CmdEcho& e = rc->echo;
  struct {
    const char* name;
    int32_t* field;
  } fields[] = {{"input", &e.input}, {"cmds", &e.cmds}, {"func", &e.func}, {"lang", &e.lang},
                {"langcon", &e.langCon}, {"resp", &e.resp}, {"blank", &e.blank}};
  for (auto& f : fields) {
    if (named(keyword, f.name)) return f.field;
  }
  return nullptr;
}

// A setting that lays replies out applies from where it stands: replies still
// coming to earlier commands are laid out with the settings they were sent under.
void waitBeforeLayout(CslConsole* ctx, const CslParsedCommand* parsed) {
  // Item 0 is the command word, so the scan starts at 1.
  for (int i = 1; i < parsed->count; i++) {
    if (changesLayout(parsed->items[i].keyword)) {
      cslWaitForReplies(ctx);
      cslFlushFileMode(ctx, CSL_SCN_OUTPUT, 0);  // written as they stand
      return;
    }
  }
}

}  // namespace

int cslDoSetCommand(CslConsole* ctx, const char*, int, CslParsedCommand* parsed) {
  int changed = 0;
  bool layout = false;
  // The wait happens before any setting changes, so replies still arriving to earlier commands
  // keep the old layout.
  waitBeforeLayout(ctx, parsed);
  for (int i = 1; i < parsed->count; i++) {
    if (!setOne(ctx, "set", parsed->items[i])) continue;
    changed++;
    afterSetting(ctx, parsed->items[i].keyword, parsed->items[i].value);
    // Layout is noted per item, and the output is reformatted once after every item has been
    // applied.
    layout = layout || changesLayout(parsed->items[i].keyword);
  }
  // Separators are applied once, after all items.
  cslApplySeparators(&ctx->set);
  if (layout) cslReformatOutput(ctx);
  // Identical separators only raise a warning; the settings stay as they were set.
  if (ctx->set.decsep == ctx->set.thousep) {
    cslAddLine(ctx, nullptr, nullptr, "WARNING * Decimal and Thousands separators are the same", -1,
               CSL_LT_ERROR, CSL_CURRENT_GROUP);
  }
  cslInvalidate(ctx, CSL_INV_ALL);
  // Returns 0 when no item matched a setting, even though the screen is still redrawn.
  return changed ? 1 : 0;
}

int cslDoColourCommand(CslConsole* ctx, const char* text, int, CslParsedCommand* parsed) {
  if (cslCheckNotFilemode(ctx, text)) return 0;
  int changed = 0;
  // The return is 1 when at least one colour setting was changed.
  for (int i = 1; i < parsed->count; i++) changed += setOne(ctx, "colour", parsed->items[i]);
  cslInvalidate(ctx, CSL_INV_ALL);
  return changed ? 1 : 0;
}

int cslDoCacheCommand(CslConsole* ctx, const char*, int, CslParsedCommand* parsed) {
  // purge may stand among other items; each purge clears the current connection's object cache
  // under the console lock, and every other keyword goes to the cache settings.
  for (int i = 1; i < parsed->count; i++) {
    const CslCommandItem& item = parsed->items[i];
    if (!named(item.keyword, "purge")) {
      setOne(ctx, "cache", item);
      continue;
    }
    {
      CSMutexGuard guard(&ctx->locks.console);
      mqscInvalidateObjectCache(cslCurrentConnection(ctx)->caches, nullptr);
    }
    cslLocalInfo(ctx, "Object cache purged");
  }
  return 1;
}

int cslDoCountCommand(CslConsole* ctx, const char*, int, CslParsedCommand* parsed) {
  const char* empty = cslItemValue(parsed, "emptydsp");
  // emptydsp() is checked before any item is applied, so a bad value changes nothing and the
  // command returns 0.
  if (empty && stricmp(empty, "fail") != 0 && stricmp(empty, "ok") != 0) {
    return unknownValue(ctx, "emptydsp", empty) ? 1 : 0;
  }
  CslLocal& local = ctx->local;
  for (int i = 1; i < parsed->count; i++) {
    const CslCommandItem& item = parsed->items[i];
    if (named(item.keyword, "cmds")) local.countCmds = cslItemIsYes(item) ? 1 : 0;
    if (named(item.keyword, "dspcmds")) local.countDisplay = cslItemIsYes(item) ? 1 : 0;
    // emptyDisplayFails is set only for "fail"; "ok" clears it.
    if (named(item.keyword, "emptydsp")) local.emptyDisplayFails = named(item.value, "fail");
    if (named(item.keyword, "summary")) ctx->run.summary = summarySelection(item.value);
  }
  return 1;
}

int cslDoEchoCommand(CslConsole* ctx, const char* text, int kind, CslParsedCommand* parsed) {
  ReadContext* rc = ctx->script.context;
  // Without a reading context there are no echo switches to change.
  if (!rc) return 0;
  bool before = commandEchoOn(rc);
  for (int i = 1; i < parsed->count; i++) {
    if (int32_t* field = echoField(rc, parsed->items[i].keyword)) {
      *field = cslItemIsYes(parsed->items[i]);
    }
  }
  // The =echo line itself is echoed only when command echo was on both before and after the
  // change, and never for internal commands; turning echo on does not echo this line.
  if (before && commandEchoOn(rc) && kind != CSL_KIND_INTERNAL) cslEchoCommand(ctx, text, -1, 0);
  return 1;
}
