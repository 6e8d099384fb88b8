// Replies to MQSC commands, in their plain form: every reply text becomes reply
// lines under the command's echo line, and the reply set ends with the last
// PCF response (or, from z/OS, with CSQ9022I or CSQ9023E).  The detail-line
// recognition, filters and formatting of replies are not applied here.
#include <cstring>

#include "common/text.h"
#include "console/linestore.h"
#include "engine/report.h"
#include "engine/pcf.h"
#include "engine/replyfns.h"
#include "startup/console.h"

namespace {

// Where the replies of one request go.  In line mode, where output is written
// as it comes, they follow whatever was written last; otherwise they stay
// together under their request.
struct ReplyTarget {
  CslConsole* ctx;
  uint32_t request;
  CslLine* echo;  // the request's echo line
  CslLine* last;  // the line the next reply follows, null for the newest
  bool failed;
};

// Adds text as reply lines, one per line of the text (a CR before LF dropped).
void addText(ReplyTarget& t, const char* text, int length) {
  while (length > 0) {
    const char* end = static_cast<const char*>(std::memchr(text, '\n', static_cast<size_t>(length)));
    int line = end ? static_cast<int>(end - text) : length;
    int shown = line > 0 && text[line - 1] == '\r' ? line - 1 : line;
    CslLine* added = cslAddReply(t.ctx, t.echo, t.last, text, shown, CSL_LT_REPLYTEXT,
                                 static_cast<int32_t>(t.request));
    if (added && t.last) t.last = added;
    int used = end ? line + 1 : line;
    text += used;
    length -= used;
  }
}

// The texts of a PCF response; true on its last-message bit.
bool pcfReply(ReplyTarget& t, const MQMD* md, const MQBYTE* data, MQLONG length) {
  MQPCFCursor c;
  MQLONG command, cc, reason;
  MQPCFQueryHeader(&c, md->CodedCharSetId, data, length, &command, &cc, &reason);
  if (cc != MQCC_OK) {
    mqtError(t.ctx, t.request, "Command processing RC(%ld) %s", static_cast<long>(reason),
             mqtReasonText(reason));
    cslSetStatus(t.ctx, CSL_ST_MQ_FAILED);
    t.failed = true;
    return true;
  }
  const auto* header = reinterpret_cast<const MQCFH*>(data);
  if (header->CompCode == MQCC_FAILED) t.failed = true;
  for (;;) {
    MQLONG type, parameter, valueLength, count;
    void* value;
    MQPCFQueryParm(&c, &type, &parameter, &value, &valueLength, &count, &cc, &reason);
    if (cc != MQCC_OK) break;
    if (type == MQCFT_STRING && parameter == MQCACF_ESCAPE_TEXT) {
      addText(t, static_cast<const char*>(value), StripLen(static_cast<const char*>(value), valueLength));
    }
  }
  return (header->Control & MQCFC_LAST) != 0;
}

// A z/OS text reply: several NUL-separated texts when its ninth character is
// "*"; true at the message that ends the command.
bool textReply(ReplyTarget& t, const MQBYTE* data, MQLONG length) {
  const char* text = reinterpret_cast<const char*>(data);
  bool several = length > 8 && text[8] == '*';
  bool complete = false;
  for (MQLONG at = 0; at < length;) {
    int part = several ? static_cast<int>(strnlen(text + at, static_cast<size_t>(length - at)))
                       : static_cast<int>(length);
    if (memcmp(text + at, "CSQ9022I", 8) == 0) complete = true;
    if (memcmp(text + at, "CSQ9023E", 8) == 0) complete = t.failed = true;
    addText(t, text + at, StripLen(text + at, part));
    at += part + 1;
  }
  return complete;
}

bool isEcho(const CslLine* line) { return (line->type & (CSL_LT_TYPED | CSL_LT_SCRIPT)) != 0; }

// The newest line of the request and its echo line (typed or read from a file);
// false when the request's lines are gone.
bool findRequest(CslConsole* ctx, uint32_t request, ReplyTarget* t) {
  auto group = static_cast<int32_t>(request);
  for (CslLine* line = ctx->display.sections[CSL_SCN_OUTPUT].newest; line; line = line->prev) {
    if (line->group != group || (line->type & CSL_LT_INCOMPLETE)) continue;
    if (!t->last) t->last = line;
    if (isEcho(line)) {
      t->echo = line;
      return true;
    }
  }
  return false;
}

bool isTextFormat(const CslConsole*, const ConnectionDef* def, const MQMD* md) {
  return def->platform == MQPL_ZOS && (std::memcmp(md->Format, MQFMT_COMMAND_1, 8) == 0 ||
                                       std::memcmp(md->Format, MQFMT_COMMAND_2, 8) == 0);
}

// The outcome of a complete reply set, counted as the console counts commands.
void finish(CslConsole* ctx, const CslLine* echo, bool failed) {
  cslSetStatus(ctx, failed ? CSL_ST_CMD_FAILED : CSL_ST_CMD_OK);
  if (!ctx->local.countCmds) return;
  if ((echo->flags & CSL_LF_DISPLAY) && !ctx->local.countDisplay) return;
  if (failed) {
    ctx->run.failCount++;
  } else {
    ctx->run.okCount++;
  }
}

}  // namespace

int mqtReplyMQSC(CslConsole* ctx, ConnectionDef* def, void*, uint32_t request, MQMD* md,
                 MQBYTE* data, MQLONG length) {
  CslScreenGuard guard(ctx);
  ReplyTarget t{ctx, request, nullptr, nullptr, false};
  if (!findRequest(ctx, request, &t)) return 1;
  if (cslLineMode(ctx)) t.last = nullptr;
  bool complete = isTextFormat(ctx, def, md) ? textReply(t, data, length)
                                             : pcfReply(t, md, data, length);
  if (complete) finish(ctx, t.echo, t.failed);
  return complete;
}

// Until the namelist changes of =ADD and =RMV are made, a namelist definition
// is shown as the reply it is.
int mqtNamelistDefinition(CslConsole* ctx, ConnectionDef* def, void* context, uint32_t request,
                          MQMD* md, MQBYTE* data, MQLONG length) {
  return mqtReplyMQSC(ctx, def, context, request, md, data, length);
}
