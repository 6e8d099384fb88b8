// One raw reply line at a time: which lines are shown, hidden or laid out, for
// the AMQ texts of distributed queue managers and the CSQ lines of z/OS.
#include <cstdlib>
#include <cstring>

#include "console/linestore.h"
#include "engine/format.h"
#include "engine/replydetail.h"
#include "startup/console.h"

namespace {

// Messages after which the rest of the request is shown as it came: syntax
// errors and help texts whose layout matters.
const char* const kFormattingOff[] = {"AMQ8405:", "AMQ8413:", "AMQ8421:", "AMQ8427:",
                                      "AMQ8463:", "AMQ8569:", "AMQ8326:", "AMQ8426:",
                                      "AMQ8468:", "KSTA601E", "KSTA620E"};

inline bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool startsWith(const char* text, int length, const char* prefix) {
  auto n = static_cast<int>(std::strlen(prefix));
  return length >= n && std::memcmp(text, prefix, static_cast<size_t>(n)) == 0;
}

bool formattingSetting(const MqtFormat* f) {
  return (f->ctx->set.options & OPT_FORMATTING) != 0;
}

bool displayType(const MqtFormat* f) { return (f->request->flags & MQT_RF_DISPLAY) != 0; }
bool failed(const MqtFormat* f) { return (f->request->flags & MQT_RF_FAILED) != 0; }

void layoutDetail(MqtFormat* f, CslLine** last, CslLine* raw, const char* text, int length) {
  switch (f->mode) {
    case MQT_FMT_COLUMNS:
      mqtOutputFormattedMQSCColumns(f, last, raw, text, length);
      break;
    case MQT_FMT_TITLES:
      mqtOutputFormattedMQSCTitles(f, last, raw, text, length);
      break;
    default:
      mqtOutputFormattedMQSC(f, last, raw, text, length);
  }
}

// A detail line of a request that did not fail is laid out while formatting is
// on; every other line is shown as it came.
void outputLine(MqtFormat* f, CslLine** last, CslLine* raw, const char* text, int length) {
  bool detail = (raw->flags & MQT_LF_DETAIL) != 0;
  if (detail && f->ctx->display.selfCheck) mqtCheckUnhandled(f, raw);
  if (detail && !failed(f) && f->formatting) {
    layoutDetail(f, last, raw, text, length);
  } else {
    mqtOutputUnformatted(f, last, MQT_LT_ATTRS, text, length);
  }
}

// The hexadecimal REASON= value of a CSQN205I line, 0 when absent.
unsigned long reasonOf(const char* text, int length) {
  const char* at = static_cast<const char*>(memmem(text, static_cast<size_t>(length), "REASON=", 7));
  if (!at) return 0;
  char digits[9] = {};
  const char* end = text + length;
  int n = 0;
  for (const char* p = at + 7; p < end && n < 8; p++) digits[n++] = *p;
  return std::strtoul(digits, nullptr, 16);
}

// The z/OS lines after the completion lines.
void mqtProcessZOSMQReply(MqtFormat* f, CslLine** last, CslLine* raw, const char* text, int length) {
  MqtRequest* r = f->request;
  bool formatting = formattingSetting(f);
  if (mqtZOSMessage(text, length, "CSQM409I")) r->flags |= MQT_RF_NO_TOTALS;
  if (mqtZOSMessage(text, length, "CSQN205I")) {
    if (reasonOf(text, length) > 4) r->flags |= MQT_RF_FAILED;
    if (formatting) return;
  } else if (mqtZOSMessage(text, length, "CSQN121I")) {
    f->groupReceived = f->groupMatched = 0;
    if (formatting) return;
  } else if (mqtZOSMessage(text, length, "CSQN122I") || mqtZOSMessage(text, length, "CSQN137I")) {
    if (formatting) return;
  } else if (startsWith(text, length, "CSQ9")) {
    f->formatting = false;
  }
  outputLine(f, last, raw, text, length);
}

}  // namespace

void cslProcessDistRaw(MqtFormat* f, CslLine** last, CslLine* raw) {
  const char* text = raw->text;
  int length = raw->length;
  while (length > 0 && isBlank(*text)) {
    text++;
    length--;
  }
  for (const char* id : kFormattingOff) {
    if (mqtMessageIs(text, length, id)) f->formatting = false;
  }
  if (mqtMessageIs(text, length, "AMQ8135:") && displayType(f) &&
      !(f->ctx->set.options & OPT_AUTHMSGS)) {
    return;
  }
  if (startsWith(text, length, "TYPE(HANDLE)")) mqtOutputUnformatted(f, last, MQT_LT_ATTRS, "", 0);
  outputLine(f, last, raw, text, length);
}

void cslProcessZOSRaw(MqtFormat* f, CslLine** last, CslLine* raw) {
  const char* text = raw->text;
  int length = raw->length;
  if (mqtZOSMessage(text, length, "CSQ9022I") || mqtZOSMessage(text, length, "CSQ9023E")) {
    if (mqtLineGroup(raw) && (f->ctx->set.options & OPT_DISTOTALS) && displayType(f)) {
      mqtAddCommandTotals(f, last, 1);
    }
    if (formattingSetting(f) && displayType(f) && !failed(f)) return;
    mqtOutputUnformatted(f, last, MQT_LT_ATTRS, text, length);
    return;
  }
  if (failed(f)) StoreFailedResponse(f->ctx, f->request, text, length);
  mqtProcessZOSMQReply(f, last, raw, text, length);
}
