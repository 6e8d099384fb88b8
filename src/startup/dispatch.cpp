// Classification of every command: synonyms, the attribute self-check, command
// substitution, find, local commands, the print/fprint/wait statements, and MQSC
// commands for the client table or the current connection.
#include "startup/dispatch.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "channeltables/clientcommands.h"
#include "common/text.h"
#include "console/linestore.h"
#include "mqi/values.h"
#include "script/lexer.h"
#include "script/print.h"
#include "script/scan.h"
#include "startup/console.h"
#include "startup/echo.h"
#include "startup/scriptlink.h"
#include "startup/summary.h"
#include "startup/synonyms.h"
#include "vocabulary/mqsc_lookup.h"

namespace {

constexpr const char* kSynonymChars = "-_.<>[]";
constexpr const char* kSelfCheck = "!unhandled!";

void errorLine(CslConsole* ctx, const char* text) {
  cslAddLine(ctx, nullptr, nullptr, text, -1, CSL_LT_ERROR, CSL_CURRENT_GROUP);
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Length of the synonym-shaped word at text.
int synonymWord(const char* text) {
  int n = 0;
  while (text[n] && (std::isalnum(static_cast<unsigned char>(text[n])) ||
                     std::strchr(kSynonymChars, text[n]))) {
    n++;
  }
  return n;
}

// An MQSC command: to the client table editor in client-table mode, else to the
// current connection.  1 when it was sent.
int issueMQSC(CslConsole* ctx, const char* text) {
  if (ctx->local.ccdtMode) return IssueClientCommand(ctx, text, -1, CSL_KIND_MQSC);
  return cslIssueMQCommand(ctx, text, 0, CSL_KIND_MQSC, 0, 0, 0, nullptr, nullptr);
}

// The DISPLAY commands of the self-check: object type and command text.
struct CheckCommand {
  const char* objType;
  const char* text;
  bool distributedOnly;
};
constexpr CheckCommand kCheckCommands[] = {
    {"AUTHINFO", "DISPLAY AUTHINFO(*) ALL", false},
    {"AUTHSERV", "DISPLAY AUTHSERV ALL", false},
    {"CHANNEL", "DISPLAY CHANNEL(SYSTEM.DEF.CLUSRCVR) ALL", false},
    {"CHANNEL", "DISPLAY CHANNEL(SYSTEM.DEF.CLUSSDR) ALL", false},
    {"CHANNEL", "DISPLAY CHANNEL(SYSTEM.DEF.RECEIVER) ALL", false},
    {"CHANNEL", "DISPLAY CHANNEL(SYSTEM.DEF.REQUESTER) ALL", false},
    {"CHANNEL", "DISPLAY CHANNEL(SYSTEM.DEF.SENDER) ALL", false},
    {"CHANNEL", "DISPLAY CHANNEL(SYSTEM.DEF.SERVER) ALL", false},
    {"CHANNEL", "DISPLAY CHANNEL(SYSTEM.DEF.SVRCONN) ALL", false},
    {"CHANNEL", "DISPLAY CHANNEL(SYSTEM.DEF.CLNTCONN) ALL", false},
    {"CHLAUTH", "DISPLAY CHLAUTH(*) ALL", false},
    {"CHSTATUS", "DISPLAY CHSTATUS(*) ALL", false},
    {"CLUSQMGR", "DISPLAY CLUSQMGR(*) ALL", false},
    {"COMMINFO", "DISPLAY COMMINFO(SYSTEM.DEFAULT.COMMINFO.MULTICAST) ALL", false},
    {"CONN", "DISPLAY CONN(*) ALL", false},
    {"NAMELIST", "DISPLAY NAMELIST(SYSTEM.DEFAULT.NAMELIST) ALL", false},
    {"PROCESS", "DISPLAY PROCESS(*) ALL", false},
    {"PUBSUB", "DISPLAY PUBSUB ALL", false},
    {"QALIAS", "DISPLAY QALIAS(SYSTEM.DEFAULT.ALIAS.QUEUE) ALL", false},
    {"QLOCAL", "DISPLAY QLOCAL(SYSTEM.DEFAULT.LOCAL.QUEUE) ALL", false},
    {"QMODEL", "DISPLAY QMODEL(SYSTEM.DEFAULT.MODEL.QUEUE) ALL", false},
    {"QREMOTE", "DISPLAY QREMOTE(SYSTEM.DEFAULT.REMOTE.QUEUE) ALL", false},
    {"QCLUSTER", "DISPLAY QCLUSTER(*) ALL", false},
    {"QMGR", "DISPLAY QMGR ALL", false},
    {"QSTATUS", "DISPLAY QSTATUS(*) ALL", false},
    {"QMSTATUS", "DISPLAY QMSTATUS ALL", true},
    {"LISTENER", "DISPLAY LISTENER(*) ALL", true},
    {"LSSTATUS", "DISPLAY LSSTATUS(*) ALL", true},
    {"SBSTATUS", "DISPLAY SBSTATUS(*) ALL", true},
    {"SERVICE", "DISPLAY SERVICE(*) ALL", true},
    {"SVSTATUS", "DISPLAY SVSTATUS(*) ALL", true},
    {"SUB", "DISPLAY SUB(*) ALL", false},
    {"TCLUSTER", "DISPLAY TCLUSTER(*) ALL", false},
    {"TOPIC", "DISPLAY TOPIC(SYSTEM.DEFAULT.TOPIC) ALL", false},
    {"TPSTATUS", "DISPLAY TPSTATUS('') ALL", false},
};

// Issues one self-check command when the tables know DISPLAY for its object;
// 1 when it was sent.
int issueCheck(CslConsole* ctx, const CheckCommand& c) {
  if (!mqscGetCommand("DISPLAY", c.objType)) return 0;
  return issueMQSC(ctx, c.text);
}

// "!unhandled!": DISPLAY ... ALL of every object kind with replies hidden, while
// reply processing reports each attribute the tables do not know.
void selfCheck(CslConsole* ctx) {
  CslDisplay& d = ctx->display;
  if (d.selfCheck) return;
  d.selfCheck = 1;
  ctx->dispatch.unhandled = 0;
  int sent = 0;
  if (ctx->local.ccdtMode) {
    sent += issueCheck(ctx, {"CHANNEL", "DISPLAY CHANNEL(*) ALL", false});
  } else {
    for (const CheckCommand& c : kCheckCommands) {
      if (c.distributedOnly && cslCurrentConnection(ctx)->platform == MQPL_ZOS) continue;
      if (ctx->run.exitRequested) break;
      sent += issueCheck(ctx, c);
    }
  }
  d.selfCheck = 0;
  // Without any reply there is nothing the check could vouch for.
  if (!sent) return;
  if (ctx->dispatch.unhandled) {
    char message[80];
    std::snprintf(message, sizeof message, "There are %d unhandled attributes.",
                  ctx->dispatch.unhandled);
    errorLine(ctx, message);
  } else {
    cslAddLine(ctx, nullptr, nullptr, "All attributes appear to be handled", -1, CSL_LT_INFO,
               CSL_CURRENT_GROUP);
  }
}

// "wait": the nest depth guards against waits that issue waits without end.
void waitStatement(CslConsole* ctx, const char* text) {
  CslDispatch& d = ctx->dispatch;
  if (++d.nestDepth > CSL_MAX_NEST) {
    if (!d.nestReported) {
      errorLine(ctx, "Maximum command nest level reached");
      d.nestReported = 1;
    }
    d.nestDepth--;
    return;
  }
  cslNewRequest(ctx);
  cslEchoCommand(ctx, text, -1, 0);
  cslIssueWait(ctx, text);
  d.nestDepth--;
}

void notAvailable(CslConsole* ctx, const char* text, const char* message) {
  cslNewRequest(ctx);
  cslEchoCommand(ctx, text, -1, 0);
  errorLine(ctx, message);
}

// The script statements the dispatcher routes: print, fprint and wait; true
// when the first token was one of them.
bool statement(CslConsole* ctx, const char* text, const char* token, int length) {
  if (length == 5 && memicmp(token, "print", 5) == 0) {
    cslIssuePrint(ctx, text, token + length);
    return true;
  }
  if (length == 6 && memicmp(token, "fprint", 6) == 0) {
    cslIssueFPrint(ctx, text, token + length);
    return true;
  }
  if (length == 4 && memicmp(token, "wait", 4) == 0) {
    waitStatement(ctx, text);
    return true;
  }
  return false;
}

}  // namespace

int cslIssueListingCommand(CslConsole* ctx, const char* text, CslLine** echo) {
  if (ctx->local.ccdtMode) return IssueClientCommand(ctx, text, -1, CSL_KIND_MQSC, echo);
  return cslIssueMQCommand(ctx, text, 0, CSL_KIND_MQSC, 0, 0, 0, nullptr, echo);
}

uint32_t cslNewRequest(CslConsole* ctx) {
  uint32_t number = ctx->dispatch.issued.fetch_add(1) + 1;
  ctx->display.currentRequest = static_cast<int32_t>(number);
  return number;
}

void cslIssueCommand(CslConsole* ctx, const char* text) {
  cslIssueOneCommand(ctx, text);
  ctx->dispatch.nestReported = 0;
}

void cslIssueOneCommand(CslConsole* ctx, const char* text) {
  while (isBlank(*text)) text++;
  // A substituted command is what its values made it: no synonym expands it.
  if (!cslIssuingSubstituted(ctx) && cslCheckSynonym(ctx, text)) return;
  if (std::strcmp(text, kSelfCheck) == 0) {
    selfCheck(ctx);
    return;
  }
  // A synonym's command is substituted when the synonym runs, not when defined.
  if (std::strchr(text, '<') && !cslIsSynonymCommand(text) && cslSubstituteCommand(ctx, text)) return;
  if (text[0] == '/') {
    notAvailable(ctx, text, "The find command is not available in this build");
    return;
  }
  if (text[0] == '=') {
    cslIssueLocalCommand(ctx, ctx->run.currentFrame, text, CSL_KIND_LOCAL);
    return;
  }
  const char* cursor = text;
  const char* token = nullptr;
  int length = 0;
  if (getlexd(&cursor, text + std::strlen(text), 0, &token, &length) == 0 && statement(ctx, text, token, length)) {
    return;
  }
  issueMQSC(ctx, text);
}

int cslCheckSynonym(CslConsole* ctx, const char* text) {
  int length = synonymWord(text);
  const Synonym* synonym = length ? cslFindSynonym(ctx, text, length) : nullptr;
  if (!synonym) return 0;
  const char* rest = text + length;
  while (isBlank(*rest)) rest++;
  if (*rest == '(') {
    const char* close = prsFindClosingBracket(rest + 1, rest + std::strlen(rest) - 1);
    if (!close) {
      cslNewRequest(ctx);
      cslEchoCommand(ctx, text, -1, 0);
      errorLine(ctx, "Closing bracket not found on synonym command");
      return 1;
    }
    if (!cslSetExpansionParms(ctx, rest + 1, static_cast<int>(close - rest - 1))) return 1;
    rest = close + 1;
    while (isBlank(*rest)) rest++;
  }
  std::string expanded = synonym->command;
  if (*rest) expanded += std::string(" ") + rest;
  cslRunCommandText(ctx, expanded.c_str());
  return 1;
}
