// Texts of distributed replies: failures classified by message identifier,
// progress messages of the event processor, and raw reply lines.
#include <cstring>

#include "common/text.h"
#include "console/screenstate.h"
#include "engine/format.h"
#include "engine/replydetail.h"
#include "engine/replydetail_table.h"
#include "engine/replylines.h"
#include "engine/replymqsc.h"
#include "startup/console.h"

namespace {

// The length of "AMQ8326I:"; these characters are cut off before the progress text is shown.
constexpr int kProgressPrefix = 9;  // "AMQ8326I:" is not shown

// Characters trimmed from the front of each distributed reply before it is measured and shown.
inline bool isSkipped(char c) { return c == ' ' || c == '\n' || c == '\r'; }

bool inList(const char* const* list, const char* text, int length) {
  for (const char* const* id = list; *id; id++) {
    if (mqtMessageIs(text, length, *id)) return true;
  }
  return false;
}

// An event-processor progress message replaces the one shown before it.
void showProgress(MqtReply* s, const char* text, int length) {
  MqtRequest* r = s->request;
  CslConsole* ctx = s->ctx;
  auto group = static_cast<int32_t>(r->number);
  // Walks the output section from the newest line toward older ones and stops at the request's
  // echo line, so only that request's lines are seen; older is taken before a deletion so the walk
  // can go on past the deleted line.
  for (CslLine* line = ctx->display.sections[CSL_SCN_OUTPUT].newest; line && line != r->line;) {
    CslLine* older = line->prev;
    if (line->group == group && (line->flags & MQT_LF_PROGRESS)) cslDeleteLine(ctx, CSL_SCN_OUTPUT, line, 1);
    line = older;
  }
  // Example: "AMQ8326I:   50%" of length 15 skips 9 characters, then the three blanks, and shows
  // "50%"; a text shorter than 9 becomes an empty line.
  int skip = length < kProgressPrefix ? length : kProgressPrefix;
  while (skip < length && text[skip] == ' ') skip++;
  CslLine* line = cslAddLine(ctx, r->line, mqtRequestLastLine(r), text + skip, length - skip,
                             CSL_LT_INFO, static_cast<int32_t>(r->number));
  // The flag is what lets the next progress message find and delete this line.
  if (line) line->flags |= MQT_LF_PROGRESS;
  r->flags |= MQT_RF_HAS_LINES;
  cslRenumberLines(ctx, CSL_SCN_OUTPUT, r->line, 0);
  cslInvalidate(ctx, CSL_INV_ALL);
}

}  // namespace

int mqtProcessEscapeText(MqtReply* s, const char* text, int length) {
  MqtRequest* r = s->request;
  // Only event-processor requests treat this identifier as progress; it is neither classified nor
  // stored, and the 0 returned makes ProcessPCFResponse stop reading that response.
  if ((r->flags & MQT_RF_PYLO) && mqtMessageIs(text, length, "AMQ8326:")) {
    showProgress(s, text, length);
    return 0;
  }
  if (mqtMessageIs(text, length, "AMQ8405:")) {
    r->flags |= MQT_RF_FAILED;
  } else if (inList(NotFoundMessages, text, length)) {
    r->flags |= MQT_RF_FAILED | MQT_RF_NOT_FOUND;
  }
  // The failed flag may already be set, for instance by ProcessPCFResponse when the completion
  // code is MQCC_FAILED, so every text of a failed request is stored, not only the texts
  // identified here.
  if (r->flags & MQT_RF_FAILED) StoreFailedResponse(s->ctx, r, text, length);
  mqtProcessDistMQReply(s, text, length);
  return 1;
}

void mqtProcessDistMQReply(MqtReply* s, const char* text, int length) {
  const char* end = text + length;
  while (text < end) {
    // Example: "A\0B" of length 3 gives the parts "A" and "B"; when the last part has no NUL, stop
    // is end and text moves past end, which ends the loop.
    const char* nul = static_cast<const char*>(std::memchr(text, '\0', static_cast<size_t>(end - text)));
    const char* stop = nul ? nul : end;
    mqtProcessOneDistMQReply(s, text, static_cast<int>(stop - text));
    text = stop + 1;
  }
}

void mqtProcessOneDistMQReply(MqtReply* s, const char* text, int length) {
  MqtRequest* r = s->request;
  while (length > 0 && isSkipped(*text)) text++, length--;
  length = StripLen(text, length);
  // A part holding only blanks or line breaks adds no line.
  if (length <= 0) return;
  bool detail = mqtCheckAttrLine(text, length) != 0;
  // When filters apply on arrival, the reply object is set only for the mqtCheckFilters call and
  // then cleared; a line that fails the filters is neither added nor counted.
  if (detail && (r->flags & MQT_RF_FILTER_ON_ARRIVAL)) {
    mqtSetReplyObject(r, text, length, nullptr, 0);
    bool passes = mqtCheckFilters(s->ctx, r) != 0;
    mqtSetReplyObject(r, nullptr, 0, nullptr, 0);
    if (!passes) return;
  }
  uint32_t flags = MQT_LF_DISTRIBUTED | (detail ? MQT_LF_DETAIL : 0);
  CslLine* line = mqtAddReplyLine(r, text, length, flags);
  if (!line) return;
  // The no-totals flag is set only after the line was actually added.
  if (mqtMessageIs(text, length, "AMQ8408:")) r->flags |= MQT_RF_NO_TOTALS;
  if (!detail) return;
  // Without filtering on arrival, the added detail line is checked here instead.
  if (!(r->flags & MQT_RF_FILTER_ON_ARRIVAL)) mqtCheckArrivedLine(s->ctx, r, line);
  // received counts only detail lines, and the marker text is refreshed to show the new count.
  r->received++;
  cslSetIncompleteText(r);
}
