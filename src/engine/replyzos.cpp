// z/OS replies: lines of MQSC text identified by their CSQ message numbers,
// which end the command, mark failures and, for commands sent to several queue
// managers of a queue-sharing group, head each queue manager's share.
#include <cstring>

#include "common/text.h"
#include "engine/replydetail.h"
#include "engine/replylines.h"
#include "engine/replymqsc.h"
#include "startup/console.h"

namespace {

constexpr int kTagLength = 4;

inline bool isSkipped(char c) { return c == ' ' || c == '\n' || c == '\r'; }

bool is(const char* text, int length, const char* id) { return mqtZOSMessage(text, length, id) != 0; }

// Messages after which the reply is not a display of objects.
bool endsDisplay(const char* text, int length) {
  static const char* const ids[] = {"CSQ5100I", "CSQH015I", "CSQI010I", "CSQJ322I", "CSQW127I"};
  for (const char* id : ids) {
    if (is(text, length, id)) return true;
  }
  return false;
}

// The last word of the line (at most four characters): the queue manager.
void lastWord(const char* text, int length, const char** word, int* wordLength) {
  int end = length;
  while (end > 0 && text[end - 1] == ' ') end--;
  int start = end;
  while (start > 0 && text[start - 1] != ' ') start--;
  *word = text + start;
  *wordLength = end - start > kTagLength ? kTagLength : end - start;
}

MqtGroup* currentGroup(MqtRequest* r) { return r->groupLine ? mqtLineGroup(r->groupLine) : nullptr; }

// Failure flags go to the queue manager's share when there is one.
void markFailed(MqtRequest* r, uint32_t flags) {
  if (MqtGroup* g = currentGroup(r)) {
    g->flags |= flags;
  } else {
    r->flags |= flags;
  }
}

// What the message number says about the request; false when the line starts
// a queue manager's share (the caller attaches its group record).
bool classify(MqtReply* s, const char* text, int length) {
  MqtRequest* r = s->request;
  bool multi = (r->flags & MQT_RF_MULTI_SCOPE) != 0;
  if (is(text, length, "CSQ9022I")) {
    if (!multi) s->complete = 1;
    if (!(r->flags & MQT_RF_FAILED)) cslSetStatus(s->ctx, CSL_ST_CMD_OK);
  } else if (is(text, length, "CSQ9023E")) {
    if (!multi) s->complete = 1;
    cslSetStatus(s->ctx, CSL_ST_CMD_FAILED);
    s->ctx->run.consoleFlags |= CSL_CF_ERROR_SHOWN;
    r->flags |= MQT_RF_FAILED;
  } else if (is(text, length, "CSQN137I")) {
    r->flags |= MQT_RF_MULTI_SCOPE;
  } else if (is(text, length, "CSQN121I")) {
    const char* tag;
    int tagLength;
    lastWord(text, length, &tag, &tagLength);
    std::memcpy(r->tag, tag, static_cast<size_t>(tagLength));
    r->tag[tagLength] = '\0';
    r->tagLength = tagLength;
    return false;
  } else if (is(text, length, "CSQN122I") || is(text, length, "CSQN123E")) {
    s->complete = 1;
  } else if (is(text, length, "CSQM297I")) {
    markFailed(r, MQT_RF_FAILED | MQT_RF_NOT_FOUND);
  } else if (is(text, length, "CSQM131I")) {
    markFailed(r, MQT_RF_FAILED);
  } else if (endsDisplay(text, length)) {
    r->flags &= ~MQT_RF_DISPLAY;
    r->line->flags &= ~CSL_LF_DISPLAY;
  }
  return true;
}

// The reply line of a queue manager's share carries its source queue manager.
void tagLine(MqtRequest* r, CslLine* line, bool header, bool detail) {
  if (header) {
    if (mqtAttachGroup(line, r->tag, r->tagLength)) {
      line->flags |= MQT_LF_GROUP;
      r->groupLine = line;
    }
    return;
  }
  if (!r->groupLine || !(r->flags & MQT_RF_MULTI_SCOPE)) return;
  mqtAttachGroup(line, r->tag, r->tagLength);
  if (MqtGroup* g = currentGroup(r); g && detail) g->received++;
}

}  // namespace

void mqtProcessMQSCReply(MqtReply* s, const char* text, int length) {
  MqtRequest* r = s->request;
  while (length > 0 && isSkipped(*text)) text++, length--;
  length = StripLen(text, length);
  if (length <= 0) return;
  bool detail = mqtCheckAttrLine(text, length) != 0;
  bool header = !classify(s, text, length);
  if (detail && (r->flags & MQT_RF_FILTER_ON_ARRIVAL)) {
    mqtSetReplyObject(r, text, length, r->tagLength ? r->tag : nullptr, r->tagLength);
    bool passes = mqtCheckFilters(s->ctx, r) != 0;
    mqtSetReplyObject(r, nullptr, 0, nullptr, 0);
    if (!passes) return;
  }
  CslLine* line = mqtAddReplyLine(r, text, length, detail ? MQT_LF_DETAIL : 0);
  if (!line) return;
  tagLine(r, line, header, detail);
  if (!detail) return;
  if (!(r->flags & MQT_RF_FILTER_ON_ARRIVAL)) mqtCheckArrivedLine(s->ctx, r, line);
  r->received++;
  cslSetIncompleteText(r);
}

int mqtIsTextReply(const ConnectionDef* def, const MQMD* md) {
  return def->platform == MQPL_ZOS && (std::memcmp(md->Format, MQFMT_COMMAND_1, 8) == 0 ||
                                       std::memcmp(md->Format, MQFMT_COMMAND_2, 8) == 0);
}

void mqtEachZosText(MqtReply* s, MQBYTE* data, MQLONG length, MqtTextFn fn) {
  char* text = reinterpret_cast<char*>(data);
  bool packed = length > 8 && text[8] == '*';
  if (packed) text[8] = ' ';  // the mark of a packed message stands where a blank was
  for (MQLONG at = 0; at < length;) {
    auto part = packed ? static_cast<MQLONG>(strnlen(text + at, static_cast<size_t>(length - at))) : length;
    if (!fn(s, text + at, static_cast<int>(part))) return;
    at += part + 1;
  }
}

void mqtProcessTextMessage(MqtReply* s, MQBYTE* data, MQLONG length) {
  mqtEachZosText(s, data, length, [](MqtReply* r, const char* text, int n) {
    mqtProcessMQSCReply(r, text, n);
    return true;
  });
}
