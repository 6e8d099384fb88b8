// MQSC commands to the command server: plain text for z/OS, the PCF escape
// command for every other platform and for the event processor, and the PCF
// form of RESET QSTATS, which distributed queue managers only take as PCF.
#include "engine/mqscsend.h"

#include <cctype>
#include <cstring>
#include <string>

#include "common/text.h"
#include "console/screenstate.h"
#include "engine/adminmsg.h"
#include "engine/complete.h"
#include "engine/keyword.h"
#include "engine/messages.h"
#include "engine/replymqsc.h"
#include "engine/report.h"
#include "engine/session.h"
#include "startup/console.h"
#include "startup/summary.h"

namespace {

constexpr MQLONG kTextReserve = 1024;  // room beyond the text in the message area
constexpr int kMaxQueueName = 48;

inline bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

const char* skipBlanks(const char* p) {
  while (isBlank(*p)) p++;
  return p;
}

// The word at p (case-insensitive) followed by a blank, "(" or the end.
const char* word(const char* p, const char* w) {
  size_t n = std::strlen(w);
  if (memicmp(p, w, n) != 0) return nullptr;
  char next = p[n];
  return next == '\0' || isBlank(next) || next == '(' ? p + n : nullptr;
}

void countCommand(CslConsole* ctx, const char* text) {
  cslCountSent(ctx, memicmp(skipBlanks(text), "dis", 3) == 0);
}

// z/OS takes MQSC text itself, except the certificate display.
bool sentAsText(CslConsole* ctx, const ConnectionDef* def, const char* text) {
  if (def->platform != MQPL_ZOS || ctx->local.pyloMode) return false;
  const char* p = word(skipBlanks(text), "DIS");
  return !(p && word(skipBlanks(p), "CERT"));
}

int putText(CslConsole* ctx, ConnectionDef* def, int commandArea, const char* text,
            MqtReplyFn fn) {
  MqtSession* s = mqtSession(def);
  auto length = static_cast<MQLONG>(std::strlen(text));
  if (!s || !cslAllocateMsg(ctx, s, length + kTextReserve, commandArea)) {
    mqtError(ctx, mqtRequestOf(def), "Unable to allocate storage");
    return 0;
  }
  MQBYTE* area = commandArea ? s->cmdArea : s->replyArea;
  std::memcpy(area, text, static_cast<size_t>(length));
  MQMD md = MQMD_DEFAULT;
  std::memcpy(md.Format, MQFMT_STRING, sizeof md.Format);
  return mqtPutMQMessage(ctx, def, 0, mqtRequestOf(def), area, &md, length, fn, nullptr, 0);
}

int putEscape(CslConsole* ctx, ConnectionDef* def, int commandArea, const char* text,
              MqtReplyFn fn) {
  MqtAdminMsg m;
  const MQLONG mqsc = MQET_MQSC;
  if (!mqtStartAdmin(&m, ctx, def, mqtRequestOf(def), MQCMD_ESCAPE, MQCFT_COMMAND,
                     MQCFH_VERSION_1, commandArea) ||
      !mqtAddAdminParm(&m, MQCFT_INTEGER, MQIACF_ESCAPE_TYPE, &mqsc, 0, 0) ||
      !mqtAddAdminParm(&m, MQCFT_STRING, MQCACF_ESCAPE_TEXT, text, -1, 0)) {
    return 0;
  }
  return mqtSendAdmin(&m, ctx->local.pyloMode, fn, nullptr, 0);
}

// After "RESET QSTATS": the queue name of "(name)" and nothing else, or the
// point where the command stops making sense.
struct QstatsForm {
  std::string queue;
  const char* error = nullptr;
};

QstatsForm readQstats(const char* text, const char* after) {
  QstatsForm f;
  const char* open = skipBlanks(after);
  const char* end = text + std::strlen(text);
  const char* value = nullptr;
  const char* close = nullptr;
  int length = 0, quoted = 0;
  if (*open != '(' ||
      !GetAttrValue(nullptr, 0, 0, "QSTATS", 6, open, end, &value, &length, &close, &quoted)) {
    f.error = open;
  } else if (length > kMaxQueueName) {
    f.error = value;
  } else if (*skipBlanks(close + 1) != '\0') {
    f.error = skipBlanks(close + 1);
  }
  if (f.error) return f;
  f.queue.assign(value, static_cast<size_t>(length));
  if (!quoted) {
    for (char& c : f.queue) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  }
  return f;
}

// A RESET QSTATS that is not in the one form a distributed queue manager
// takes is answered here, as runmqsc would answer it.
void answerSyntaxError(CslConsole* ctx, ConnectionDef* def, const char* text, const char* error) {
  const char* stop = error;
  while (*stop && !isBlank(*stop)) stop++;
  std::string reply = "AMQ8405: Syntax error detected at or near command segment below :-\n";
  reply.append(text, static_cast<size_t>(stop - text));
  reply += "\n\nAMQ8427: Valid syntax for the MQSC command:\n\n  RESET QSTATS( generic_q_name )\n";
  CslScreenGuard guard(ctx);
  MqtRequest* r = mqtFindRequest(ctx, mqtRequestOf(def));
  if (!r) return;
  MqtReply s{ctx, def, r, 1};
  mqtProcessEscapeText(&s, reply.data(), static_cast<int>(reply.size()));
  mqtRequestComplete(ctx, def, r);
}

// Results of putResetQstats beside 1 and 0.
constexpr int kNotResetQstats = -1;
constexpr int kAnsweredHere = 2;

// RESET QSTATS to a distributed queue manager: 1 put, 0 failed, or one of the
// two above.
int putResetQstats(CslConsole* ctx, ConnectionDef* def, int commandArea, const char* text,
                   MqtReplyFn fn) {
  const char* p = word(skipBlanks(text), "RESET");
  const char* q = p ? word(skipBlanks(p), "QSTATS") : nullptr;
  if (!q) return kNotResetQstats;
  QstatsForm f = readQstats(text, q);
  if (f.error) {
    answerSyntaxError(ctx, def, text, f.error);
    return kAnsweredHere;
  }
  MqtAdminMsg m;
  if (!mqtStartAdmin(&m, ctx, def, mqtRequestOf(def), MQCMD_RESET_Q_STATS, MQCFT_COMMAND,
                     MQCFH_VERSION_1, commandArea) ||
      !mqtAddAdminParm(&m, MQCFT_STRING, MQCA_Q_NAME, f.queue.c_str(), -1, 0)) {
    return 0;
  }
  return mqtSendAdmin(&m, 0, fn, nullptr, 0);
}

bool isStopEv(const char* text) {
  const char* p = word(skipBlanks(text), "STOP");
  p = p ? word(skipBlanks(p), "EV") : nullptr;
  return p && *skipBlanks(p) == '\0';
}

// The event processor does not answer STOP EV: its answer is given here.
void answerStopEv(CslConsole* ctx, ConnectionDef* def) {
  uint32_t request = mqtRequestOf(def);
  {
    CslScreenGuard guard(ctx);
    if (MqtRequest* r = mqtFindRequest(ctx, request)) {
      MqtReply s{ctx, def, r, 1};
      static const char kSubmitted[] = "AMQ8018I: Command Submitted";
      mqtProcessEscapeText(&s, kSubmitted, static_cast<int>(sizeof kSubmitted - 1));
      mqtRequestComplete(ctx, def, r);
    }
  }
  CSMutexGuard guard(&ctx->locks.console);
  mqtRaise(ctx->dispatch.firstReply, request);
  mqtRaise(ctx->dispatch.completed, request);
  CSSetEvent(&def->responseEvent);
}

}  // namespace

int mqtIssueMQPUT(CslConsole* ctx, ConnectionDef* def, int commandArea, const char* text,
                  int count, MqtReplyFn fn) {
  // Once the message is out its first reply may let the main thread hand the
  // next request over, into the same request buffer: the text is read and the
  // command counted before the put.
  if (count) countCommand(ctx, text);
  bool stopEv = ctx->local.pyloMode && isStopEv(text);
  int sent = kNotResetQstats;
  if (def->platform != MQPL_ZOS && !ctx->local.pyloMode) {
    sent = putResetQstats(ctx, def, commandArea, text, fn);
  }
  // Answered without a message: a command that reported a result all the same.
  if (sent == kAnsweredHere) return 0;
  if (sent == kNotResetQstats) {
    sent = sentAsText(ctx, def, text) ? putText(ctx, def, commandArea, text, fn)
                                      : putEscape(ctx, def, commandArea, text, fn);
  }
  if (sent && stopEv) answerStopEv(ctx, def);
  return sent;
}
