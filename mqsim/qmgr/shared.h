// Process-wide state of the simulated queue manager.  The library is loaded under
// two names (server and client), each a separate copy in memory; both copies find
// the one state through an anchor in the environment that names this process, so
// a queue manager is never loaded twice in one process.
#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "qmgr/cluster.h"
#include "qmgr/qmgr.h"

namespace mqsim {

struct SharedState {
  std::mutex registryMu;
  std::map<std::string, std::unique_ptr<QueueManager>> registry;
  std::mutex connsMu;
  std::map<MQHCONN, std::shared_ptr<Connection>> conns;
  MQHCONN nextHconn = 0x01000001;
  std::mutex clusterMu;
  std::map<std::string, ClusterMember> cluster;  // what each queue manager tells its clusters
  uint64_t nextConnId = 0x100;  // application connections; the servers' own count from 1
};

SharedState& Shared();

}  // namespace mqsim
