// What the request thread does with each request handed over: run it by kind,
// and complete it unless its replies will.
#include "engine/requests.h"

#include <cstring>
#include <string>
#include <vector>

#include "common/text.h"
#include "console/lineout.h"
#include "engine/clear.h"
#include "engine/cmdserver.h"
#include "engine/connect.h"
#include "engine/mqscsend.h"
#include "engine/names.h"
#include "engine/report.h"
#include "engine/session.h"
#include "startup/cmdparse.h"
#include "startup/cmdtable.h"
#include "startup/console.h"
#include "startup/enginehooks.h"
#include "startup/localcmd.h"
#include "startup/mqfield.h"

namespace {

// The parse of a request text: errors go under the request.
struct ParseReport {
  CslConsole* ctx;
  uint32_t request;
};

void reportParse(void* context, int echo, int error, const char* text, int length) {
  auto* r = static_cast<ParseReport*>(context);
  if (echo) return;
  if (error) {
    mqtError(r->ctx, r->request, "%.*s", length < 0 ? static_cast<int>(std::strlen(text)) : length,
             text);
  }
}

bool startsWith(const char* text, const char* word) {
  return memicmp(text, word, std::strlen(word)) == 0;
}

// The local command of the request: its name without "~", and its items.
const char* parseLocal(CslConsole* ctx, ConnectionDef* def, std::vector<char>& work,
                       CslParsedCommand* parsed) {
  const char* text = def->requestBuffer;
  int length = static_cast<int>(std::strlen(text));
  work.resize(static_cast<size_t>(length) + 2 * CSL_MAX_ITEMS + 1);
  ParseReport report{ctx, mqtRequestOf(def)};
  if (!ParseCommand(text, length, 0, work.data(), work.size(), CslCommands, parsed, 0, reportParse,
                    &report)) {
    return nullptr;
  }
  return cslEntryName(parsed->items[0].entry);
}

// Runs a step of "=clear"; true when its reply is still to come.
bool runClearStep(CslConsole* ctx, ConnectionDef* def, const char* name,
                  const CslParsedCommand* parsed) {
  auto* result = static_cast<CslClearResult*>(def->requestUser);
  const char* typed = cslItemValue(parsed, "qlocal");
  if (!result || !typed) {
    mqtError(ctx, mqtRequestOf(def), "Unrecognised command");
    return false;
  }
  std::string queueName = cslMQSCName(typed);
  const char* queue = queueName.c_str();
  if (stricmp(name, "=clear") == 0) return mqtCmdClear(ctx, def, queue, result) != 0;
  if (stricmp(name, "qdepth") == 0) return mqtCmdQueryDepth(ctx, def, queue, result) != 0;
  mqtCmdEmptyQueue(ctx, def, queue, result);
  return false;
}

bool isClearStep(const char* name) {
  return stricmp(name, "=clear") == 0 || stricmp(name, "qdepth") == 0 ||
         stricmp(name, "qempty") == 0;
}

// Runs the local command; true when its reply is still to come.
bool runLocal(CslConsole* ctx, ConnectionDef* def, int* result) {
  std::vector<char> work;
  CslParsedCommand parsed{};
  const char* name = parseLocal(ctx, def, work, &parsed);
  if (!name) return false;
  if (stricmp(name, "=conn") == 0) {
    *result = mqtCmdConnect(ctx, def);
  } else if (stricmp(name, "=disc") == 0) {
    *result = mqtCmdDisconnect(ctx, def, 1);
  } else if (stricmp(name, "=pylo") == 0) {
    *result = mqtCmdPYLO(ctx, def);
  } else if (stricmp(name, "=mqsc") == 0) {
    *result = mqtCmdMQSC(ctx, def);
  } else if (isClearStep(name)) {
    bool waiting = runClearStep(ctx, def, name, &parsed);
    *result = waiting;
    return waiting;
  } else {
    mqtError(ctx, mqtRequestOf(def), "Unrecognised command");
  }
  return false;
}

// Runs the internal request; true when its reply is still to come.
bool runInternal(CslConsole* ctx, ConnectionDef* def, int* result) {
  const char* text = def->requestBuffer;
  if (startsWith(text, "=conn")) {
    *result = mqtCmdConnect(ctx, def);
  } else if (startsWith(text, "=disc")) {
    *result = mqtCmdDisconnect(ctx, def, 1);
  } else if (startsWith(text, "refreshnames")) {
    auto* names = static_cast<MqtNamesRequest*>(def->requestUser);
    *result = names ? mqtCmdRefreshNames(ctx, def, names) : 0;
    if (!names) mqtError(ctx, mqtRequestOf(def), "Unrecognised command");
    return *result != 0;
  } else {
    mqtError(ctx, mqtRequestOf(def), "Unrecognised command");
  }
  return false;
}

}  // namespace

int mqtProcessLocalRequest(CslConsole* ctx, ConnectionDef* def) {
  int result = 0;
  // Started goes to the submitted request, not to the newest issued one: the
  // main thread may have given up waiting and issued the next request, which
  // would then never be taken up.
  if (!runLocal(ctx, def, &result)) cslCompleteRequests(ctx, def);
  return result;
}

int mqtProcessInternalRequest(CslConsole* ctx, ConnectionDef* def) {
  int result = 0;
  if (runInternal(ctx, def, &result)) {
    CSMutexGuard guard(&ctx->locks.console);
    ctx->dispatch.started = ctx->dispatch.submitted.load();
  } else {
    cslCompleteRequests(ctx, def);
  }
  cslFlushFileMode(ctx, CSL_SCN_OUTPUT, 0);
  return result;
}

int mqtProcessRequest(CslConsole* ctx, ConnectionDef* def) {
  uint32_t request = mqtRequestOf(def);
  MqtSession* s = mqtSession(def);
  if (s) s->requestStart = time(nullptr);
  int result;
  switch (def->requestKind) {
    case CSL_KIND_MQSC:
    case CSL_KIND_SCRIPT_MQSC:
      result = mqtProcessMQSCRequest(ctx, def);
      break;
    case CSL_KIND_LOCAL:
    case CSL_KIND_CLEAR:
      result = mqtProcessLocalRequest(ctx, def);
      break;
    default:
      result = mqtProcessInternalRequest(ctx, def);
  }
  if (s) mqtRequestHandled(s, request);
  return result;
}
