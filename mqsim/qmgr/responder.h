// The replies of a command server (or of the event processor) to one request:
// PCF responses numbered from 1 with MQCFC_LAST only on the final one (IBM's
// extended responses on z/OS, packed several to a message when the queue manager
// is told to pack) and z/OS text replies, all put on the reply-to queue with the
// request's MsgId as CorrelId, after the delay the queue manager is told to keep.
#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "pcf/pcf.h"
#include "qmgr/messaging.h"

namespace mqsim {

struct QueueManager;

class Responder {
 public:
  Responder(QueueManager& qm, const StoredMessage& request, PutTarget* reply, const char* applName);
  // A new response; the previous one (if any) is complete and not the last.
  PcfWriter& Next(MQLONG command, MQLONG compCode, MQLONG reason);
  // Completes the set: the last response is marked MQCFC_LAST (with extended
  // responses a summary follows; without any response the set is one failure).
  void Finish(MQLONG command);
  // A text reply message (z/OS MQSC replies) of the given format.
  void Text(std::string text, const char* format);
  // Puts the replies held back (by the delay or a full reply queue), waiting as
  // needed; called when no lock of the queue manager is held.
  void Drain();
  MQLONG Version() const { return version_; }
  void SetVersion(MQLONG v) { version_ = v; }
  // z/OS answers PCF with extended responses (item, message and summary).
  void SetExtended(bool on) { extended_ = on; }

 private:
  void AddResponseId(PcfWriter& w);
  void Complete(PcfWriter& w);
  void FlushPack();
  void Put(std::string data, const char* format);
  QueueManager& qm_;
  const StoredMessage& request_;
  PutTarget* reply_;
  const char* applName_;
  MQLONG version_ = MQCFH_VERSION_1;
  MQLONG seq_ = 0;
  bool extended_ = false;
  bool failed_ = false;      // a response of the set failed (extended summary)
  bool abandoned_ = false;   // the requester stopped reading: later replies are dropped
  std::string responseId_;   // MQBACF_RESPONSE_ID of extended responses
  std::unique_ptr<PcfWriter> pending_;
  std::vector<std::string> pack_;      // complete responses waiting to be packed
  std::deque<StoredMessage> backlog_;  // replies waiting for the delay or for room
};

}  // namespace mqsim
