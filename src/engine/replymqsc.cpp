// The reply function of MQSC commands: every reply message of a request is
// turned into raw reply lines under it until the reply set is complete.
#include <cstring>

#include "console/screenstate.h"
#include "engine/complete.h"
#include "engine/replyfns.h"
#include "engine/replylines.h"
#include "engine/replymqsc.h"
#include "startup/console.h"
#include "vocabulary/companion.h"

namespace {

// The event processor's progress messages replace the incomplete marker.
void noteProgress(MqtRequest* r, const MQBYTE* data, MQLONG length) {
  if (!(r->flags & MQT_RF_PYLO) || length < MQCFH_STRUC_LENGTH) return;
  MQCFH h;
  std::memcpy(&h, data, sizeof h);
  if (h.Reason == KSTRCCF_PROGRESS_MESSAGE) r->flags |= MQT_RF_PROGRESS;
}

}  // namespace

int mqtReplyMQSC(CslConsole* ctx, ConnectionDef* def, void*, uint32_t request, MQMD* md,
                 MQBYTE* data, MQLONG length) {
  CslScreenGuard guard(ctx);
  MqtRequest* r = mqtFindRequest(ctx, request);
  // Replies of a request that is gone or already complete end nothing more.
  if (!r || (r->flags & MQT_RF_COMPLETE)) return 1;
  MqtReply s{ctx, def, r, 0};
  bool text = mqtIsTextReply(def, md) != 0;
  if (!text) noteProgress(r, data, length);
  mqtShowMarker(r);
  if (text) {
    mqtProcessTextMessage(&s, data, length);
  } else {
    mqtProcessPCFMessage(&s, md, data, length);
  }
  cslInvalidate(ctx, CSL_INV_ALL);
  if (s.complete) mqtRequestComplete(ctx, def, r);
  return s.complete;
}
