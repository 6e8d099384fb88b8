// The command server of a queue manager: a thread that takes PCF commands from
// SYSTEM.ADMIN.COMMAND.QUEUE and answers on the reply-to queue.
#pragma once
#include <deque>
#include <string>

#include "pcf/pcf.h"
#include "qmgr/messaging.h"

namespace mqsim {

struct QueueManager;

void StartCommandServer(QueueManager& qm);

// Collects the responses to one command and puts them on the reply-to queue,
// numbering them and marking only the final one MQCFC_LAST.  This is the one
// place where command server replies are put.
class Responder {
 public:
  Responder(QueueManager& qm, const StoredMessage& request, PutTarget* reply);
  // A new response; the previous one (if any) is sent as not last.
  PcfWriter& Next(MQLONG command, MQLONG compCode, MQLONG reason);
  // Sends the last response (an empty failure summary when none was made).
  void Finish(MQLONG command);
  // Puts the replies that found the reply queue full, waiting for room; called
  // when no lock of the queue manager is held.
  void Drain();
  MQLONG Version() const { return version_; }
  void SetVersion(MQLONG v) { version_ = v; }

 private:
  void Send(PcfWriter& w);
  QueueManager& qm_;
  const StoredMessage& request_;
  PutTarget* reply_;
  MQLONG version_ = MQCFH_VERSION_1;
  MQLONG seq_ = 0;
  bool abandoned_ = false;  // the requester stopped reading: later replies are dropped
  std::deque<StoredMessage> backlog_;  // replies waiting for room on the reply queue
  std::unique_ptr<PcfWriter> pending_;
};

// Runs a PCF command other than the escape command.
void RunPcfCommand(QueueManager& qm, const PcfRequest& req, Responder& out);

}  // namespace mqsim
