// Response records of foreach loops over the raw reply lines of a request.
// Only the line store's records are read here (no engine calls), so the script
// language builds without the engine.
#include "script/replyrecords.h"

#include "console/screenstate.h"
#include "engine/filters.h"
#include "engine/format.h"
#include "script/responses.h"
#include "startup/console.h"

namespace {

// Walks the line's attachment chain and returns the object of the first attachment of the given
// kind, or null when none matches.
const void* attached(const CslLine* line, int32_t kind) {
  for (const CslAttachment* a = line->attachments; a; a = a->next) {
    if (a->kind == kind) return a->object;
  }
  return nullptr;
}

// Every bit of MQT_LT_RAW must be set, not just one of them.
bool isRaw(const CslLine* l) { return (l->type & MQT_LT_RAW) == MQT_LT_RAW; }

}  // namespace

// Returns 0 without touching the outputs when the echo line has no request or the request is not
// complete.
int cslRequestCounts(CslConsole* ctx, const CslLine* echo, int32_t* responses, int32_t* matches) {
  CslScreenGuard guard(ctx);
  const auto* request = static_cast<const MqtRequest*>(attached(echo, MQT_ATT_REQUEST));
  if (!request || !(request->flags & MQT_RF_COMPLETE)) return 0;
  int32_t received = 0;
  int32_t selected = 0;
  // The request's lines are taken to follow its echo line directly; the walk stops at the first
  // line of another group. Only raw detail lines are counted, and of those, only the selected ones
  // are matches.
  for (const CslLine* l = echo->next; l && l->group == echo->group; l = l->next) {
    if (!isRaw(l) || !(l->flags & MQT_LF_DETAIL)) continue;
    received++;
    if (l->flags & MQT_LF_SELECTED) selected++;
  }
  *responses = received;
  *matches = selected;
  return 1;
}

// Records are appended to the vector, never cleared. A failed request returns 1 and adds nothing.
int cmdReplyRecords(CslConsole* ctx, const CslLine* echo, std::vector<CmdReplyRecord>* records) {
  CslScreenGuard guard(ctx);
  const auto* request = static_cast<const MqtRequest*>(attached(echo, MQT_ATT_REQUEST));
  if (!request) return 0;
  if (request->flags & MQT_RF_FAILED) return 1;
  for (const CslLine* l = echo->next; l && l->group == echo->group; l = l->next) {
    // Raw detail lines that are not shown are left out, as are lines with no attribute in their
    // text.
    if (!isRaw(l) || !(l->flags & MQT_LF_DETAIL) || !(l->flags & MQT_LF_SHOWN)) continue;
    if (!cmdResponseHasAttributes(l->text, l->length)) continue;
    CmdReplyRecord record{std::string(l->text, static_cast<size_t>(l->length)), std::string()};
    // The record's qsgqm is the group attachment's tag; it stays empty when the line has no group
    // attachment.
    if (const auto* g = static_cast<const MqtGroup*>(attached(l, MQT_ATT_GROUP))) {
      record.qsgqm.assign(g->tag, static_cast<size_t>(g->tagLength));
    }
    records->push_back(std::move(record));
  }
  return 1;
}
