// Completion of a request: what its reply set says about the command.
#include "engine/complete.h"

#include "console/screenstate.h"
#include "engine/filters.h"
#include "engine/format.h"
#include "engine/replylines.h"
#include "startup/console.h"
#include "startup/summary.h"

namespace {

// A DISPLAY that found nothing counts as a success unless "=count emptydsp(fail)".
bool notFoundIsSuccess(const CslConsole* ctx, const MqtRequest* r) {
  return (r->flags & MQT_RF_DISPLAY) && (r->flags & MQT_RF_NOT_FOUND) && !ctx->local.emptyDisplayFails;
}

bool succeeded(const CslConsole* ctx, const MqtRequest* r) {
  return !(r->flags & MQT_RF_FAILED) || notFoundIsSuccess(ctx, r);
}

// With "=count emptydsp(fail)" a DISPLAY whose objects the console's own
// filters (=WHERE, =FIND, client-side wildcards) all left out is empty too.
bool emptiedByFilters(const CslConsole* ctx, const MqtRequest* r) {
  if (!ctx->local.emptyDisplayFails || !(r->flags & MQT_RF_DISPLAY)) return false;
  if (!mqtHasSelectingFilters(r)) return false;
  const CslLine* echo = r->line;
  for (const CslLine* l = echo->next; l && l->group == echo->group; l = l->next) {
    if ((l->type & MQT_LT_RAW) == MQT_LT_RAW && (l->flags & MQT_LF_SELECTED)) return false;
  }
  return true;
}

}  // namespace

void mqtRequestComplete(CslConsole* ctx, ConnectionDef*, MqtRequest* r) {
  CslScreenGuard guard(ctx);
  if (r->flags & MQT_RF_COMPLETE) return;
  r->flags |= MQT_RF_COMPLETE;
  r->groupLine = nullptr;
  cslDoReformatRequest(ctx, r);
  bool ok = succeeded(ctx, r) && !emptiedByFilters(ctx, r);
  cslCountOutcome(ctx, ok, (r->flags & MQT_RF_DISPLAY) != 0, false);
  if (!(r->flags & MQT_RF_PROGRESS)) mqtDeleteMarker(r);
  cslInvalidate(ctx, CSL_INV_ALL);
}
