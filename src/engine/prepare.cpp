// The request thread's handling of an MQSC command: its request record, the
// clauses of the program's own taken out in order, and the put of the rest.
#include "engine/prepare.h"

#include <cstring>

#include "common/memory.h"
#include "common/text.h"
#include "engine/messages.h"
#include "engine/mqscsend.h"
#include "engine/report.h"
#include "script/lexer.h"
#include "startup/console.h"
#include "startup/summary.h"
#include "vocabulary/mqsc_lookup.h"

namespace {

constexpr int kLexFlags = LEX_STAR_IN_WORD | LEX_EQUALS_IN_WORD;

bool isEcho(const CslLine* line) { return (line->type & (CSL_LT_TYPED | CSL_LT_SCRIPT)) != 0; }

// The echo line of the request (the newest echo of its group), or null.
CslLine* echoLine(CslConsole* ctx, uint32_t number) {
  CslScreenGuard guard(ctx);
  auto group = static_cast<int32_t>(number);
  for (CslLine* line = ctx->display.sections[CSL_SCN_OUTPUT].newest; line; line = line->prev) {
    if (line->group == group && isEcho(line)) return line;
  }
  return nullptr;
}

// The request record of the request in hand, with the flags its kind and the
// console's mode give; its replies are held back from line-mode output until
// they have been formatted.
MqtRequest* startRequest(CslConsole* ctx, ConnectionDef* def, uint32_t number) {
  CslLine* echo = echoLine(ctx, number);
  if (!echo) return nullptr;
  MqtRequest* r = mqtRequestRecord(echo);
  if (!r) r = mqtCreateRequest(ctx, echo, number);
  if (!r) {
    mqtError(ctx, number, "Unable to allocate storage");
    cslSetStatus(ctx, CSL_ST_INTERNAL);
    return nullptr;
  }
  CslScreenGuard guard(ctx);
  if (def->requestKind == CSL_KIND_SCRIPT_MQSC) r->flags |= MQT_RF_SCRIPT | MQT_RF_FILTER_ON_ARRIVAL;
  if (ctx->local.pyloMode) r->flags |= MQT_RF_PYLO;
  // Line-mode output stops at the echo line until the replies are formatted,
  // even when they come after the wait for them has given up.
  echo->flags |= CSL_LF_FORMAT | CSL_LF_REPLIED;
  return r;
}

// A refused request counts as a failed command.
void refused(CslConsole* ctx, MqtRequest* r) {
  if (r) {
    CslScreenGuard guard(ctx);
    r->flags |= MQT_RF_FAILED | MQT_RF_COMPLETE;
    r->line->flags &= ~(CSL_LF_FORMAT | CSL_LF_REPLIED);
  }
  cslCountOutcome(ctx, false, r && (r->flags & MQT_RF_DISPLAY), true);
}

using Step = int (*)(MqtPrepare*);
constexpr Step kSteps[] = {mqtCheckModifiers, mqtCheckFind,    mqtCheckWhere,
                           mqtCheckSort,      mqtCheckMaxResp, mqtCheckMQSCWildcards};

int runSteps(MqtPrepare* p, int* handled) {
  if (!mqtCheckNamelistMod(p, handled)) return 0;
  if (*handled) return 1;
  for (Step step : kSteps) {
    if (!step(p)) return 0;
  }
  return 1;
}

}  // namespace

int mqtPrepareError(MqtPrepare* p, const char* text) {
  mqtError(p->ctx, p->number, "%s", text);
  return 0;
}

const MqscCommand* mqtPrepareCommand(MqtPrepare* p) {
  if (p->identified) return p->command;
  p->identified = 1;
  const char* cursor = p->text.text;
  const char* end = cursor + std::strlen(cursor);
  const char* first = nullptr;
  const char* second = nullptr;
  int firstLength = 0, secondLength = 0;
  getlexd(&cursor, end, kLexFlags, &first, &firstLength);
  getlexd(&cursor, end, kLexFlags, &second, &secondLength);
  if (!first) return nullptr;
  MqscScope scope{};
  scope.mode = (p->ctx->local.ccdtMode ? MQSC_MODE_CLIENT : 0u) |
               (p->ctx->local.pyloMode ? MQSC_MODE_PYLO : 0u);
  scope.cmdLevel = p->def->cmdLevelKnown ? p->def->cmdLevelFlags : nullptr;
  p->command = mqscGetCommandByName(&scope, first, firstLength, second ? second : "", secondLength);
  return p->command;
}

int mqtCheckMQSCFilters(CslConsole* ctx, ConnectionDef* def, int* handled) {
  *handled = 0;
  uint32_t number = mqtRequestOf(def);
  MqtRequest* r = startRequest(ctx, def, number);
  if (!r) return echoLine(ctx, number) ? 0 : 1;
  MqtPrepare p{ctx, def, r, number, {def->requestBuffer, CSL_ENTRY_SIZE}, nullptr, 0};
  r->building = &p.text;
  int ok = runSteps(&p, handled);
  r->building = nullptr;
  if (!ok) {
    refused(ctx, r);
    return 0;
  }
  mqtCompactText(&p.text);
  return 1;
}

int mqtProcessMQSCRequest(CslConsole* ctx, ConnectionDef* def) {
  uint32_t request = mqtRequestOf(def);
  int handled = 0;
  int sent = mqtCheckMQSCFilters(ctx, def, &handled) &&
             (handled || mqtIssueMQPUT(ctx, def, 1, def->requestBuffer, 1, mqtReplyMQSC));
  // A request that went out counts as started when its first reply comes: until
  // then the dispatcher refuses the next command.
  if (sent) return 1;
  // Nothing went out: the waiter is released at once, and no reply is to come.
  CSMutexGuard guard(&ctx->locks.console);
  mqtRaise(ctx->dispatch.started, request);
  mqtRaise(ctx->dispatch.firstReply, request);
  mqtRaise(ctx->dispatch.completed, request);
  CSSetEvent(&def->responseEvent);
  return 0;
}
