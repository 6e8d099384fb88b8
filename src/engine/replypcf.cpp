// PCF replies of distributed queue managers and the event processor: the
// header's reason, responses packed into one message, and the escape texts.
#include <cstring>
#include <vector>

#include "common/text.h"
#include "engine/complete.h"
#include "engine/pcf.h"
#include "engine/replydetail.h"
#include "engine/replylines.h"
#include "engine/replymqsc.h"
#include "engine/report.h"
#include "mqi/mqi.h"
#include "startup/console.h"
#include "vocabulary/companion.h"

namespace {

constexpr MQLONG kCoalesced = 0x10000;      // Control bit: several responses in one message
constexpr MQLONG kDelimiterAlt = 301162;    // second response delimiter

// The header of a PCF message (the caller checked its length).
MQCFH headerOf(const MQBYTE* data) {
  MQCFH h;
  std::memcpy(&h, data, sizeof h);
  return h;
}

void headerFailure(MqtReply* s, MQLONG reason) {
  mqtError(s->ctx, s->request->number, "Command processing RC(%ld) %s", static_cast<long>(reason),
           mqtReasonText(reason));
  cslSetStatus(s->ctx, CSL_ST_MQ_FAILED);
  s->request->flags |= MQT_RF_FAILED;
}

// The companion's reasons are flags of the request, the response itself is fine.
MQLONG companionReason(MqtRequest* r, MQLONG reason) {
  switch (reason) {
    case KSTRCCF_DATA_INCOMPLETE:
      r->flags |= MQT_RF_DATA_INCOMPLETE;
      return 0;
    case KSTRCCF_MAX_SOURCE_REACHED:
      r->flags |= MQT_RF_MAX_SOURCES;
      return 0;
    case KSTRCCF_COLLATE_NOT_SUITABLE:
      r->flags |= MQT_RF_COLLATE_UNSUITABLE;
      return 0;
    case KSTRCCF_PROGRESS_MESSAGE:
      r->flags |= MQT_RF_PROGRESS;
      return 0;
    default:
      return reason;
  }
}

void processResponse(MqtReply* s, const MQBYTE* data, MQLONG length, MQLONG ccsid) {
  MQCFH h = headerOf(data);
  MQLONG reason = companionReason(s->request, h.Reason);
  MQLONG compCode = reason == 0 && h.Reason != 0 ? MQCC_OK : h.CompCode;
  ProcessPCFResponse(s, data, length, ccsid, compCode, reason);
}

bool isDelimiter(MQLONG type, MQLONG parameter) {
  return type == MQCFT_INTEGER && (parameter == KST_ATTR_RESPONSE_DELIMITER || parameter == kDelimiterAlt);
}

// Responses packed into one message: each gets a copy of the header with its
// own type and parameter count; the last-message bit only goes with the last.
void processCoalesced(MqtReply* s, const MQMD* md, const MQBYTE* data, MQLONG length) {
  MQCFH h = headerOf(data);
  MQPCFCursor c;
  MQLONG command, cc, reason;
  MQPCFQueryHeader(&c, md->CodedCharSetId, data, length, &command, &cc, &reason);
  std::vector<MQBYTE> response;
  MQLONG type = h.Type, start = c.Position, count = 0;
  auto flush = [&](MQLONG end, bool last) {
    MQCFH copy = h;
    copy.Type = type;
    copy.ParameterCount = count;
    copy.Control = last ? (h.Control & MQCFC_LAST) : MQCFC_NOT_LAST;
    response.assign(reinterpret_cast<const MQBYTE*>(&copy), reinterpret_cast<const MQBYTE*>(&copy) + sizeof copy);
    response.insert(response.end(), data + start, data + end);
    processResponse(s, response.data(), static_cast<MQLONG>(response.size()), md->CodedCharSetId);
  };
  for (;;) {
    MQLONG at = c.Position, ptype, parameter, valueLength, n;
    int depth = c.Depth;
    void* value;
    MQPCFQueryParm(&c, &ptype, &parameter, &value, &valueLength, &n, &cc, &reason);
    if (cc != MQCC_OK) {
      flush(at, reason == MQPCF_END_OF_PARMS);
      if (reason != MQPCF_END_OF_PARMS) headerFailure(s, reason);
      return;
    }
    if (depth != 0 || ptype == MQPCFT_END_GROUP) continue;
    if (!isDelimiter(ptype, parameter)) {
      count++;
      continue;
    }
    flush(at, false);
    MQLONG next;
    std::memcpy(&next, value, sizeof next);
    if (next != 0) type = next;
    start = c.Position;
    count = 0;
  }
}

// A failed response that said nothing is still shown.
void reportSilentFailure(MqtReply* s, MQLONG reason) {
  mqtError(s->ctx, s->request->number, "Command processing RC(%ld) %s", static_cast<long>(reason),
           mqtReasonText(reason));
}

}  // namespace

int CoalescedPCFMsg(const MQMD* md, const MQBYTE* data, MQLONG length) {
  if (length < MQCFH_STRUC_LENGTH) return 0;
  if (std::memcmp(md->Format, MQFMT_ADMIN, 8) != 0 && std::memcmp(md->Format, MQFMT_PCF, 8) != 0) return 0;
  return (headerOf(data).Control & kCoalesced) != 0;
}

void mqtProcessPCFMessage(MqtReply* s, const MQMD* md, const MQBYTE* data, MQLONG length) {
  MQPCFCursor c;
  MQLONG command, cc, reason;
  MQPCFQueryHeader(&c, md->CodedCharSetId, data, length, &command, &cc, &reason);
  if (cc != MQCC_OK) {
    // A message that is not PCF cannot say whether more follow: the request
    // ends with it rather than waiting for nothing.
    headerFailure(s, reason);
    s->complete = 1;
    return;
  }
  if (CoalescedPCFMsg(md, data, length)) {
    processCoalesced(s, md, data, length);
  } else {
    processResponse(s, data, length, md->CodedCharSetId);
  }
  if (headerOf(data).Control & MQCFC_LAST) s->complete = 1;
}

void ProcessPCFResponse(MqtReply* s, const MQBYTE* data, MQLONG length, MQLONG ccsid,
                        MQLONG compCode, MQLONG reason) {
  MqtRequest* r = s->request;
  if (compCode == MQCC_FAILED) {
    r->flags |= MQT_RF_FAILED;
    s->ctx->run.consoleFlags |= CSL_CF_ERROR_SHOWN;
  }
  MQPCFCursor c;
  MQLONG command, cc, why;
  MQPCFQueryHeader(&c, ccsid, data, length, &command, &cc, &why);
  if (cc != MQCC_OK) return headerFailure(s, why);
  if (command == MQCMD_RESET_Q_STATS) return mqtProcessResetQstats(s, data, length, ccsid, reason);
  bool texts = false;
  for (;;) {
    MQLONG type, parameter, valueLength, count;
    void* value;
    MQPCFQueryParm(&c, &type, &parameter, &value, &valueLength, &count, &cc, &why);
    if (cc != MQCC_OK) {
      if (why != MQPCF_END_OF_PARMS) headerFailure(s, why);
      break;
    }
    if (type != MQCFT_STRING || parameter != MQCACF_ESCAPE_TEXT) continue;
    texts = true;
    if (!mqtProcessEscapeText(s, static_cast<const char*>(value), valueLength)) return;
  }
  if (!texts && compCode == MQCC_FAILED && reason != MQRCCF_COMMAND_FAILED && reason != 0) {
    reportSilentFailure(s, reason);
  }
}
