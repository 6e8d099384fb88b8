// The clusters of the simulated queue managers.  Each queue manager publishes,
// whenever its definitions are saved, what its cluster partners learn of it:
// its cluster receiver channels, and the queues and topics it shares in a
// cluster.  A queue manager that MQSIM_CLUSTER names joins that cluster when it
// is created (its own receiver, a sender to the first other member, a shared
// queue and topic, and a full repository).
#pragma once
#include <string>
#include <vector>

#include "model/object.h"

namespace mqsim {

struct QueueManager;

struct ClusterMember {
  std::string qmName, qmid, repos;
  std::vector<MqObject> receivers;  // its CLUSRCVR channels
  std::vector<MqObject> queues;     // its queues with a CLUSTER
  std::vector<MqObject> topics;     // its topics with a CLUSTER
};

// Publishes what the cluster partners learn of the queue manager (caller holds qm.mu).
void PublishCluster(const QueueManager& qm);
// Every queue manager that has published, in name order.
std::vector<ClusterMember> ClusterMembers();
// The MQSC commands that make a new queue manager a member of the cluster its
// settings name.
std::vector<std::string> ClusterJoinCommands(const QueueManager& qm);
// The other queue managers that the settings put in the same cluster.
std::vector<std::string> ClusterPeers(const QueueManager& qm);

}  // namespace mqsim
