// Putting messages on queues: resolving a queue name (local, alias, remote, or a
// queue of another simulated queue manager reached through a transmission queue),
// checking the queue's limits and storing the message.
#pragma once
#include <memory>
#include <string>

#include "qmgr/qmgr.h"

namespace mqsim {

// Where a put goes: a local queue of some queue manager, with the attributes
// that decide whether the put is allowed.
struct PutTarget {
  QueueManager* qm = nullptr;
  std::string qName;                 // the local queue
  std::shared_ptr<QueueRuntime> rt;
  bool putInhibited = false;
  int maxDepth = 0;
  long maxMsgLen = 0;
  int defPriority = 0;
  int defPersistence = 0;            // MQPER_*
  bool byPriority = true;
};

// Resolves a queue for output.  qmName blank or the queue manager's own name
// means local.  Returns MQRC_NONE or the reason (MQRC_UNKNOWN_OBJECT_NAME ...).
// Takes the queue managers' locks itself (never held by the caller).
MQLONG ResolvePut(QueueManager& qm, const std::string& qmName, const std::string& qName, PutTarget* out);
// As above with qm.mu already held by the caller (local names only).
MQLONG ResolvePutLocked(QueueManager& qm, const std::string& qName, PutTarget* out);

// Stores a message: fills the descriptor's defaults (priority, persistence) from
// the target and checks length, depth and put inhibition.  uow is the connection
// putting under syncpoint (0 otherwise).
// Fills the context fields that the queue manager sets on a put.
void StampContext(MQMD& md, const std::string& applName, const std::string& userId);

MQLONG Enqueue(PutTarget& t, StoredMessage msg, uint64_t uow, uint64_t* seq);

}  // namespace mqsim
