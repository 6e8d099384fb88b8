// Message ordering of a local queue.
#include "qmgr/queue.h"

namespace mqsim {

void QueueRuntime::Insert(StoredMessage m, bool byPriority) {
  m.seq = nextSeq++;
  // Appends when ordering is off or the new priority is at most the last one's; otherwise walks
  // back past lower priorities, so [5,3] plus 4 gives [5,4,3].
  if (!byPriority || msgs.empty() || msgs.back().md.Priority >= m.md.Priority) {
    msgs.push_back(std::move(m));
  } else {
    auto it = msgs.end();
    while (it != msgs.begin() && std::prev(it)->md.Priority < m.md.Priority) --it;
    msgs.insert(it, std::move(m));
  }
  ++enqCount;
  if (static_cast<int64_t>(msgs.size()) > highDepth) highDepth = static_cast<int64_t>(msgs.size());
}

}  // namespace mqsim
