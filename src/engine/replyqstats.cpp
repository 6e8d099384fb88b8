// RESET QSTATS replies: the PCF response of a distributed queue manager becomes
// the text a z/OS queue manager would give, so that it is shown, filtered and
// sorted like any display.
#include <cstdio>
#include <cstring>
#include <string>

#include "common/text.h"
#include "engine/pcf.h"
#include "engine/replymqsc.h"
#include "engine/report.h"
#include "mqi/mqi.h"
#include "vocabulary/companion.h"
#include "vocabulary/mqconst.h"

namespace {

// Formats one MQLONG through a printf format that takes %d and appends the result. The value is
// cast to int so that it matches %d whatever width MQLONG has.
void appendf(std::string& text, const char* format, MQLONG value) {
  char piece[64];
  std::snprintf(piece, sizeof piece, format, static_cast<int>(value));
  text += piece;
}

// Copies the integer out with memcpy rather than dereferencing it, so the value pointer into the
// PCF buffer need not be aligned for MQLONG.
MQLONG intValue(const void* value) {
  MQLONG v;
  std::memcpy(&v, value, sizeof v);
  return v;
}

}  // namespace

void mqtProcessResetQstats(MqtReply* s, const MQBYTE* data, MQLONG length, MQLONG ccsid,
                           MQLONG reason) {
  // A command-failed reason returns before the request or its line is marked, so nothing is added
  // at all.
  if (reason == MQRCCF_COMMAND_FAILED) return;
  MqtRequest* r = s->request;
  // Both display flags are set before parsing, so a reply that carries a reason is still handled
  // as a display and is only marked failed at the end.
  r->flags |= MQT_RF_DISPLAY;
  r->line->flags |= CSL_LF_DISPLAY;
  MQPCFCursor c;
  MQLONG command, cc, why;
  MQPCFQueryHeader(&c, ccsid, data, length, &command, &cc, &why);
  std::string text = reason == 0 ? "AMQ8409: RESET QSTATS details.\n" : "";
  const char* parameterName = nullptr;
  for (;;) {
    MQLONG type, parameter, valueLength, count;
    void* value;
    MQPCFQueryParm(&c, &type, &parameter, &value, &valueLength, &count, &cc, &why);
    // Any query that does not return OK ends the loop, whether the data has run out or is
    // malformed.
    if (cc != MQCC_OK) break;
    if (type == MQCFT_INTEGER && parameter == KST_ATTR_RESPONSE_DELIMITER) break;
    if (type == MQCFT_STRING && parameter == MQCA_Q_NAME) {
      char piece[80];
      int n = StripLen(static_cast<const char*>(value), valueLength);
      // The name loses its trailing blanks and is cut to 48 characters. "QSTATS(" (7) plus 48 plus
      // ") " (2) plus the terminator fits well inside the 80 bytes.
      std::snprintf(piece, sizeof piece, "QSTATS(%.*s) ", n > 48 ? 48 : n, static_cast<const char*>(value));
      text += piece;
    } else if (type == MQCFT_INTEGER) {
      MQLONG v = intValue(value);
      switch (parameter) {
        case MQIA_HIGH_Q_DEPTH: appendf(text, "HIQDEPTH(%d) ", v); break;
        case MQIA_MSG_ENQ_COUNT: appendf(text, "MSGSIN(%d) ", v); break;
        case MQIA_MSG_DEQ_COUNT: appendf(text, "MSGSOUT(%d) ", v); break;
        case MQIA_TIME_SINCE_RESET: appendf(text, "RESETINT(%d) ", v); break;
        // The parameter name is used only in the failure text below.
        case MQIACF_PARAMETER_ID: parameterName = MQParameterConst(v); break;
        default: break;
      }
    }
  }
  // With a reason, the statistics gathered so far are thrown away. Only "AMQ8147: " and the reason
  // text remain, plus " Parameter: " and the name when a parameter ID was present and its name is
  // not empty.
  if (reason != 0) {
    r->flags |= MQT_RF_FAILED;
    text = std::string("AMQ8147: ") + mqtReasonText(reason);
    if (parameterName && *parameterName) text += std::string(" Parameter: ") + parameterName;
  }
  mqtProcessEscapeText(s, text.data(), static_cast<int>(text.size()));
}
