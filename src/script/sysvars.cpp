// The system variables: one reader per name, the table, and their setting.
#include "script/sysvars.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "common/memory.h"
#include "common/text.h"
#include "console/locks.h"
#include "script/executor.h"
#include "script/replyrecords.h"
#include "script/responses.h"
#include "startup/console.h"
#include "startup/dispatch.h"
#include "vocabulary/enum_tables.h"
#include "vocabulary/mqconst.h"

namespace {

// An owned copy of a text as the result.
int ownedText(Lexeme* result, const char* text, size_t length) {
  // A zero length gives an empty string with a null pointer and no allocation, so an empty text
  // can never fail here.
  if (length == 0) {
    lexSetString(result, nullptr, 0);
    return 1;
  }
  // Otherwise the text is copied with a closing NUL into memory tagged SYSVAR and marked LEX_PSTR,
  // so the result owns it; 0 is returned only when that allocation fails.
  auto* copy = static_cast<char*>(CSGetMem(length + 1, "SYSVAR"));
  if (!copy) return 0;
  std::memcpy(copy, text, length);
  copy[length] = '\0';
  lexSetString(result, copy, static_cast<int64_t>(length), LEX_PSTR);
  return 1;
}

// The result points at the caller's text without copying it, so that text must live as long as the
// result; the readers pass literals or console fields.
int viewText(Lexeme* result, const char* text) {
  lexSetString(result, text, static_cast<int64_t>(std::strlen(text)));
  return 1;
}

int integer(Lexeme* result, int64_t value) {
  lexSetInt(result, value);
  return 1;
}

// The current connection when it is connected, else null.
ConnectionDef* connection(CslConsole* ctx) {
  // A connection that exists but is not connected counts as none, so the level readers fall back
  // to 0, _client to 0 and _platform to NOTCONNECTED.
  ConnectionDef* def = cslCurrentConnection(ctx);
  return def && cslConnected(def) ? def : nullptr;
}

int readNl(CslConsole*, Lexeme* r) { return viewText(r, "\n"); }
int readOs(CslConsole*, Lexeme* r) { return viewText(r, "PLINUX"); }
int readSep(CslConsole*, Lexeme* r) { return viewText(r, "\x05"); }
int readTime(CslConsole*, Lexeme* r) { return integer(r, static_cast<int64_t>(time(nullptr))); }

// The queue manager names make the pending implicit connect first.
int readQmgr(CslConsole* ctx, Lexeme* r) {
  // The pending connect is made before the connection is looked up, so the name read belongs to
  // the connection just made; with no connection the name is empty.
  cmdMakePendingConnect(ctx);
  ConnectionDef* def = connection(ctx);
  return viewText(r, def ? def->administered : "");
}

int readConnQmgr(CslConsole* ctx, Lexeme* r) {
  cmdMakePendingConnect(ctx);
  ConnectionDef* def = connection(ctx);
  return viewText(r, def ? def->connected : "");
}

// With no current item the variable reads as an empty string.
int readItem(CslConsole* ctx, Lexeme* r) { return viewText(r, ctx->script.item ? ctx->script.item : ""); }

int readCcdt(CslConsole* ctx, Lexeme* r) {
  // The CCDT file name is shown only while CCDT mode is on; otherwise it reads as empty.
  return viewText(r, ctx->local.ccdtMode ? ctx->local.ccdtFile : "");
}

int readErrno(CslConsole*, Lexeme* r) { return integer(r, errno); }

int readErrnoStr(CslConsole*, Lexeme* r) {
  // strerror may reuse its buffer on a later call, so its text is copied into an owned string.
  const char* text = std::strerror(errno);
  return ownedText(r, text, std::strlen(text));
}

int readCmdOk(CslConsole* ctx, Lexeme* r) { return integer(r, ctx->script.lastCmdOk); }
int readWidth(CslConsole* ctx, Lexeme* r) { return integer(r, ctx->display.width); }
int readHeight(CslConsole* ctx, Lexeme* r) { return integer(r, ctx->display.height); }
int readStream(CslConsole* ctx, Lexeme* r) { return viewText(r, ctx->script.stream); }
int readLastRc(CslConsole* ctx, Lexeme* r) { return integer(r, ctx->dispatch.lastReason.load()); }

int readLastRcStr(CslConsole* ctx, Lexeme* r) {
  int32_t reason = ctx->dispatch.lastReason.load();
  // Zero reads as None, a code found in the MQRC table gives that row's name, and any other code
  // gives Unknown Reason(n), built in a local buffer and therefore copied.
  if (reason == 0) return viewText(r, "None");
  if (const MQValueName* row = FindValueRow(reason, &ValMQRC, 0)) return viewText(r, row->name);
  char text[40];
  int n = std::snprintf(text, sizeof text, "Unknown Reason(%d)", reason);
  return ownedText(r, text, static_cast<size_t>(n));
}

int readClient(CslConsole* ctx, Lexeme* r) {
  ConnectionDef* def = connection(ctx);
  // Reads 1 only when connected and the connection's client flag is set.
  return integer(r, def && def->parms.client ? 1 : 0);
}

// The reply counts belong to the reply processing, which does not keep them yet.
int readIdxEach(CslConsole* ctx, Lexeme* r) { return integer(r, ctx->script.idxEach); }
int readNumEach(CslConsole* ctx, Lexeme* r) { return integer(r, ctx->script.numEach); }
int readIdxItem(CslConsole* ctx, Lexeme* r) { return integer(r, ctx->script.idxItem); }
int readNumItem(CslConsole* ctx, Lexeme* r) { return integer(r, ctx->script.numItem); }
int readIdxWhile(CslConsole* ctx, Lexeme* r) { return integer(r, ctx->script.idxWhile); }
int readNumWhile(CslConsole* ctx, Lexeme* r) { return integer(r, ctx->script.numWhile); }
int readCcdtMode(CslConsole* ctx, Lexeme* r) { return integer(r, ctx->local.ccdtMode ? 1 : 0); }

int readCmdLevel(CslConsole* ctx, Lexeme* r) {
  ConnectionDef* def = connection(ctx);
  return integer(r, def ? def->commandLevel : 0);
}

int readPyloLevel(CslConsole* ctx, Lexeme* r) {
  ConnectionDef* def = connection(ctx);
  return integer(r, def ? def->pyloLevel : 0);
}

int readTervinLevel(CslConsole* ctx, Lexeme* r) {
  ConnectionDef* def = connection(ctx);
  return integer(r, def ? def->tervinLevel : 0);
}

int readPlatform(CslConsole* ctx, Lexeme* r) {
  ConnectionDef* def = connection(ctx);
  if (!def) return viewText(r, "NOTCONNECTED");
  const MQValueName* row = FindValueRow(def->platform, &ValMQPL, 0);
  // Only row names with the MQPL_ prefix are used, and the prefix is dropped: a row named MQPL_X
  // reads as X. An unknown platform, or a row without that prefix, reads as UNKNOWN(n).
  if (row && std::strncmp(row->name, "MQPL_", 5) == 0) return viewText(r, row->name + 5);
  char text[40];
  int n = std::snprintf(text, sizeof text, "UNKNOWN(%d)", def->platform);
  return ownedText(r, text, static_cast<size_t>(n));
}

int readErrorFunc(CslConsole* ctx, Lexeme* r) { return viewText(r, ctx->script.errorFunction); }

// The echo line of the last command while the store still holds it (old lines
// are purged), else null.
CslLine* lastCommandLine(CslConsole* ctx) {
  // The command line is returned only if a walk back from the newest output line still finds it,
  // so a pointer to a purged line is never handed out; a null command skips the walk.
  CslLine* command = ctx->dispatch.commandLine;
  for (CslLine* l = ctx->display.sections[CSL_SCN_OUTPUT].newest; l && command; l = l->prev)
    if (l == command) return command;
  return nullptr;
}

// A reply line of the command as the user sees it: the raw reply lines that the
// formatter replaced are kept hidden and do not count.
bool shownReply(const CslLine* l, const CslLine* command) {
  // A line belongs to the command through its owner pointer, so lines after the command that have
  // another owner are skipped.
  return l->owner == command && !(l->type & (CSL_LT_HIDDEN | CSL_LT_HIDDENREPLY));
}

// The reply lines of the last command, one per line.
int readLastCmdResp(CslConsole* ctx, Lexeme* r) {
  // Replies still arriving are waited for first, and the screen guard stays in scope across both
  // passes over the lines, the counting one and the copying one.
  cslWaitForReplies(ctx);
  CslScreenGuard guard(ctx);
  CslLine* command = lastCommandLine(ctx);
  size_t length = 0;
  // Each shown line counts its length plus one, and these extra bytes hold the newlines between
  // lines and the closing NUL. Lines of 3 and 5 characters need 10 bytes: 3, a newline, 5, then
  // the NUL.
  for (CslLine* l = command ? command->next : nullptr; l; l = l->next)
    if (shownReply(l, command)) length += static_cast<size_t>(l->length) + 1;
  // No command, or no shown reply lines, gives an empty string.
  if (length == 0) return ownedText(r, "", 0);
  auto* text = static_cast<char*>(CSGetMem(length, "SYSVAR"));
  if (!text) return 0;
  size_t used = 0;
  for (CslLine* l = command->next; l; l = l->next) {
    if (!shownReply(l, command)) continue;
    if (used) text[used++] = '\n';
    std::memcpy(text + used, l->text, static_cast<size_t>(l->length));
    used += static_cast<size_t>(l->length);
  }
  text[used] = '\0';
  lexSetString(r, text, static_cast<int64_t>(used), LEX_PSTR);
  return 1;
}

int readLastResp(CslConsole* ctx, Lexeme* r) {
  // A response text is marked LEX_PSTR, so the result owns it; a null response reads as empty.
  char* text = cslGetLastResponse(ctx);
  if (!text) return ownedText(r, "", 0);
  lexSetString(r, text, static_cast<int64_t>(std::strlen(text)), LEX_PSTR);
  return 1;
}

// Object counts of the last command's request; -1 when there is none.
int readRequestCount(CslConsole* ctx, Lexeme* r, bool matched) {
  // Both counts start at -1, so a purged command or a request without counts reads as -1; matched
  // picks which of the two counts is returned.
  int32_t responses = -1, matches = -1;
  cslWaitForReplies(ctx);
  CslScreenGuard guard(ctx);
  CslLine* command = lastCommandLine(ctx);
  if (!command || !cslRequestCounts(ctx, command, &responses, &matches)) return integer(r, -1);
  return integer(r, matched ? matches : responses);
}

int readMatches(CslConsole* ctx, Lexeme* r) { return readRequestCount(ctx, r, true); }
int readResponses(CslConsole* ctx, Lexeme* r) { return readRequestCount(ctx, r, false); }

int readRespWait(CslConsole* ctx, Lexeme* r) { return integer(r, cslActiveResponseWaitTime(ctx)); }

// The whole name must match, ignoring case, and its length must equal the entry's, so _num does
// not match _numEach. The scan stops at the entry with a null name.
const CmdSystemVariable* findVariable(const char* name, int length) {
  for (const CmdSystemVariable* v = CmdSystemVariables; v->name; v++)
    if (static_cast<int>(std::strlen(v->name)) == length && memicmp(v->name, name, static_cast<size_t>(length)) == 0)
      return v;
  return nullptr;
}

void refuse(CslConsole* ctx, const char* message) {
  // Every refusal both shows the message and sets the script's error flag.
  cmdShowError(ctx, message);
  ctx->script.errorFlag = 1;
}

}  // namespace

// Names are looked up in this order, and the final null-named entry ends every scan, so it must
// stay last.
const CmdSystemVariable CmdSystemVariables[] = {
    {"_nl", LEX_STR, readNl},
    {"_os", LEX_STR, readOs},
    {"_sep", LEX_STR, readSep},
    {"_time", LEX_INT, readTime},
    {"_qmgr", LEX_STR, readQmgr},
    {"_connqmgr", LEX_STR, readConnQmgr},
    {"_item", LEX_STR, readItem},
    {"_ccdt", LEX_STR, readCcdt},
    {"_errno", LEX_INT, readErrno},
    {"_errnostr", LEX_STR, readErrnoStr},
    {"_cmdok", LEX_INT, readCmdOk},
    {"_width", LEX_INT, readWidth},
    {"_height", LEX_INT, readHeight},
    {"_stream", LEX_STR, readStream},
    {"_lastrc", LEX_INT, readLastRc},
    {"_lastrcstr", LEX_STR, readLastRcStr},
    {"_client", LEX_INT, readClient},
    {"_matches", LEX_INT, readMatches},
    {"_responses", LEX_INT, readResponses},
    {"_idxEach", LEX_INT, readIdxEach},
    {"_numEach", LEX_INT, readNumEach},
    {"_idxItem", LEX_INT, readIdxItem},
    {"_numItem", LEX_INT, readNumItem},
    {"_idxWhile", LEX_INT, readIdxWhile},
    {"_numWhile", LEX_INT, readNumWhile},
    {"_ccdtmode", LEX_INT, readCcdtMode},
    {"_cmdlevel", LEX_INT, readCmdLevel},
    {"_pylocmdlevel", LEX_INT, readPyloLevel},
    {"_tervincmdlevel", LEX_INT, readTervinLevel},
    {"_platform", LEX_STR, readPlatform},
    {"_error_func", LEX_STR, readErrorFunc},
    {"_lastcmdresp", LEX_STR, readLastCmdResp},
    {"_lastresp", LEX_STR, readLastResp},
    {"_respwait", LEX_INT, readRespWait},
    {nullptr, 0, nullptr},
};

int cmdSystemVariable(CslConsole* ctx, const char* name, int length, Lexeme* result) {
  const CmdSystemVariable* v = findVariable(name, length);
  // An unknown name gives 0 and leaves result untouched; otherwise the reader's own return is
  // passed on, which is 0 when an owned copy can not be allocated.
  return v ? v->read(ctx, result) : 0;
}

void cmdSystemVariablePlaceholder(const char* name, Lexeme* result) {
  const CmdSystemVariable* v = findVariable(name, static_cast<int>(std::strlen(name)));
  // No reader is called, so nothing connects or waits: integer variables read as 1, while string
  // variables and unknown names read as an empty string.
  if (v && v->type == LEX_INT) lexSetInt(result, 1);
  else lexSetString(result, nullptr, 0);
}

int cslSetSystemVariable(CslConsole* ctx, const char* name, int length, const Lexeme* value) {
  const CmdSystemVariable* v = findVariable(name, length);
  bool isString = value && lexIsString(value);
  // The two settable variables are recognised by their reader rather than by their name, so the
  // name may be in any case. A null value counts as not a string.
  if (v && v->read == readStream) {
    if (!isString) {
      refuse(ctx, "The _stream system variable should be set to a string");
      return 0;
    }
    int n = static_cast<int>(value->value.length);
    // The value is cut so that it fits the buffer together with its NUL: with a size of 8, a
    // 10-character value keeps its first 7.
    if (n >= CMD_STREAM_SIZE) n = CMD_STREAM_SIZE - 1;
    if (n > 0) std::memcpy(ctx->script.stream, value->pointer, static_cast<size_t>(n));
    ctx->script.stream[n] = '\0';
    return 1;
  }
  if (v && v->read == readErrorFunc) {
    if (!isString) {
      refuse(ctx, "The _error_func system variable should be set to a string");
      return 0;
    }
    // Whatever setting the error function returns is passed back as the result.
    return cslSetErrorFunction(ctx, value->pointer, static_cast<int>(value->value.length));
  }
  char message[120];
  // The name is cut to 60 characters so that the message fits its 120-byte buffer.
  std::snprintf(message, sizeof message, "You can not set the value of system variable %.*s.",
                length > 60 ? 60 : length, name);
  refuse(ctx, message);
  return 0;
}
