// IssueClientCommand: one MQSC command in client-table mode.  It is echoed and
// prepared like a command for a queue manager (value rewriting, the program's
// own clauses), run against the table, and its reply texts go through the
// reply processing of distributed queue managers, so the formatter filters,
// sorts and lays them out as it does a queue manager's replies.
#include <cstring>
#include <string>

#include "channeltables/clientcommands.h"
#include "channeltables/clientcmd.h"
#include "common/memory.h"
#include "common/text.h"
#include "console/screenstate.h"
#include "engine/complete.h"
#include "engine/format.h"
#include "engine/prepare.h"
#include "engine/replymqsc.h"
#include "startup/console.h"
#include "startup/dispatch.h"
#include "startup/echo.h"
#include "vocabulary/mqsc_lookup.h"

namespace {

using Handler = int (*)(ClientRequest*);

// The client command table: verb, abbreviation, object, abbreviation, the PCF
// command code of the operation (MOVE its own), handler.
struct ClientCommand {
  const char* verb;
  const char* verbAbbrev;
  const char* object;
  const char* objectAbbrev;
  int32_t code;
  Handler handler;
  const char* names;  // the kind of name cache a success makes stale, or null
};

constexpr ClientCommand kCommands[] = {
    {"DISPLAY", "DIS", "CHANNEL", "CHL", 25, CmdDisplayChannel, nullptr},
    {"ALTER", "ALT", "CHANNEL", "CHL", 21, CmdAlterChannel, nullptr},
    {"DEFINE", "DEF", "CHANNEL", "CHL", 23, CmdDefineChannel, "channel"},
    {"DELETE", "", "CHANNEL", "CHL", 24, CmdDeleteChannel, "channel"},
    {"MOVE", "", "CHANNEL", "CHL", 10305, CmdMoveChannel, nullptr},
    {"DISPLAY", "DIS", "AUTHINFO", "AI", 83, CmdDisplayAuthinfo, nullptr},
    {"ALTER", "ALT", "AUTHINFO", "AI", 79, CmdAlterAuthinfo, nullptr},
    {"DEFINE", "DEF", "AUTHINFO", "AI", 81, CmdDefineAuthinfo, "authinfo"},
    {"DELETE", "", "AUTHINFO", "AI", 82, CmdDeleteAuthinfo, "authinfo"},
};

bool is(const std::string& word, const char* full, const char* abbrev) {
  return word == full || (*abbrev && word == abbrev);
}

const ClientCommand* findVerb(const std::string& verb) {
  for (const ClientCommand& c : kCommands) {
    if (is(verb, c.verb, c.verbAbbrev)) return &c;
  }
  return nullptr;
}

const ClientCommand* findCommand(const std::string& verb, const std::string& object) {
  for (const ClientCommand& c : kCommands) {
    if (is(verb, c.verb, c.verbAbbrev) && is(object, c.object, c.objectAbbrev)) return &c;
  }
  return nullptr;
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// "AMQ8426" usage lines: the verbs, or the objects of one verb.
std::string usage(const ClientCommand* verb) {
  if (!verb) return "AMQ8426: Valid MQSC commands are:\n\n  ALTER\n  DEFINE\n  DELETE\n  DISPLAY\n  MOVE\n  END";
  std::string text = "AMQ8426: Valid MQSC " + lower(verb->verb) + " commands are:\n";
  for (const ClientCommand& c : kCommands) {
    if (std::strcmp(c.verb, verb->verb) == 0) text += std::string("\n  ") + c.verb + " " + c.object;
  }
  return text;
}

bool isEnd(const char* text, int length) {
  std::string word(text, static_cast<size_t>(length));
  size_t a = word.find_first_not_of(" \t"), b = word.find_last_not_of(" \t");
  word = a == std::string::npos ? "" : word.substr(a, b - a + 1);
  return stricmp(word.c_str(), "end") == 0 || stricmp(word.c_str(), "quit") == 0;
}

// Counted as issued before it runs, as a command put to a queue manager is;
// DISPLAY commands only while they are counted.
void countIssued(CslConsole* ctx, const char* text) {
  if (!ctx->local.countCmds) return;
  while (*text == ' ' || *text == '\t') text++;
  if (memicmp(text, "dis", 3) == 0 && !ctx->local.countDisplay) return;
  ctx->run.issuedCount++;
}

// The request buffer of the client-table connection, allocated once.
char* requestBuffer(ConnectionDef* def) {
  if (!def->requestBuffer) def->requestBuffer = static_cast<char*>(CSGetMem(CSL_ENTRY_SIZE, "REQUEST"));
  return def->requestBuffer;
}

// Runs the command in the prepared request buffer; its replies in r.
int runCommand(ClientRequest* r, const char* text) {
  countIssued(r->ctx, text);
  ClientCommandText command;
  std::string error;
  if (!chlSplitCommand(text, &command, &error)) {
    r->reply(error);
    return 1;
  }
  r->command = &command;
  const ClientCommand* verb = findVerb(command.verb);
  const ClientCommand* c = verb ? findCommand(command.verb, command.object) : nullptr;
  if (!c) {
    r->reply(usage(verb));
    return 1;
  }
  int rc = c->handler(r);
  if (rc && r->replies.empty()) r->reply("Internal error RC(" + std::to_string(rc) + ")");
  if (!rc && c->names) mqscInvalidateObjectCache(r->ctx->conns.ccdtTemplate.caches, c->names);
  return rc;
}

// The replies go through reply processing; the request is then complete.
void answer(CslConsole* ctx, ConnectionDef* def, uint32_t number, const ClientRequest& r, int rc) {
  CslScreenGuard guard(ctx);
  MqtRequest* request = mqtFindRequest(ctx, number);
  if (!request) return;
  MqtReply s{ctx, def, request, 1};
  for (const std::string& text : r.replies) mqtProcessEscapeText(&s, text.data(), static_cast<int>(text.size()));
  if (rc && !(request->flags & MQT_RF_FAILED)) {
    request->flags |= MQT_RF_FAILED;
    if (!r.replies.empty()) {
      StoreFailedResponse(ctx, request, r.replies[0].data(), static_cast<int>(r.replies[0].size()));
    }
  }
  mqtRequestComplete(ctx, def, request);
}

}  // namespace

int IssueClientCommand(CslConsole* ctx, const char* text, int length, int kind, CslLine** echoOut) {
  if (length < 0) length = static_cast<int>(std::strlen(text));
  if (echoOut) *echoOut = nullptr;
  ConnectionDef* def = &ctx->conns.ccdtTemplate;
  uint32_t number = cslNewRequest(ctx);
  CslLine* echo = cslEchoCommand(ctx, text, length, kind == CSL_KIND_SCRIPT_MQSC);
  if (!echo) return 0;
  ctx->dispatch.commandLine = echo;
  ctx->dispatch.replyLines = 0;
  if (isEnd(text, length)) {
    ctx->run.exitRequested = 1;
    return 1;
  }
  char* buffer = requestBuffer(def);
  if (!buffer || length >= CSL_ENTRY_SIZE) {
    cslAddLine(ctx, nullptr, nullptr, buffer ? "Command too long" : "Unable to allocate storage", -1,
               CSL_LT_ERROR, CSL_CURRENT_GROUP);
    if (!buffer) cslSetStatus(ctx, CSL_ST_INTERNAL);
    return 0;
  }
  std::memcpy(buffer, text, static_cast<size_t>(length));
  buffer[length] = '\0';
  def->requestNumber = number;
  def->requestKind = kind;
  int handled = 0;
  if (cslCheckCommand(ctx, echo, buffer, CSL_ENTRY_SIZE) != 0 || !mqtCheckMQSCFilters(ctx, def, &handled)) {
    cslResetCommandLine(ctx, kind);
    return 0;
  }
  ClientRequest r{ctx, ctx->local.ccdtJson ? ChannelTableKind::Json : ChannelTableKind::Binary,
                  ctx->local.ccdtFile, nullptr, {}};
  int rc = runCommand(&r, buffer);
  answer(ctx, def, number, r, rc);
  if (echoOut) *echoOut = echo;
  cslResetCommandLine(ctx, kind);
  cslInvalidate(ctx, CSL_INV_ALL);
  return rc == 0;
}
