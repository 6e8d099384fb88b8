// Publishing cluster membership and joining the cluster the settings name.
#include "qmgr/cluster.h"

#include "qmgr/qmgr.h"
#include "qmgr/shared.h"
#include "util/text.h"

namespace mqsim {

namespace {

// A copy of an object without its messages.
MqObject Copy(const MqObject& o) {
  // The definitions are kept but rt is dropped, so a published member shares no runtime with the
  // live queue manager.
  MqObject c = o;
  c.rt.reset();
  return c;
}

}  // namespace

void PublishCluster(const QueueManager& qm) {
  ClusterMember m;
  m.qmName = qm.name;
  m.qmid = qm.qmid;
  // repos stays empty when the queue manager object is missing.
  if (const MqObject* q = qm.store.Find(ObjClass::QMgr, qm.name)) m.repos = q->Get("REPOS");
  for (const auto& [n, ch] : qm.store.All(ObjClass::Channel))
    if (ch->subtype == CCLUSRCVR && !ch->Get("CLUSTER").empty()) m.receivers.push_back(Copy(*ch));
  // The CLUSTER index is looked up once; a queue counts only when that attribute applies to its
  // subtype and is set.
  int clusterAttr = FindAttr(ClassOf(ObjClass::Queue), "CLUSTER");
  for (const auto& [n, q] : qm.store.All(ObjClass::Queue))
    if (AppliesTo(q->def().attrs[clusterAttr], q->subtype) && !q->v[clusterAttr].empty()) m.queues.push_back(Copy(*q));
  for (const auto& [n, t] : qm.store.All(ObjClass::Topic))
    if (!t->Get("CLUSTER").empty()) m.topics.push_back(Copy(*t));
  SharedState& s = Shared();
  // The new entry replaces any earlier one of the same queue manager.
  std::lock_guard<std::mutex> l(s.clusterMu);
  s.cluster[qm.name] = std::move(m);
}

std::vector<ClusterMember> ClusterMembers() {
  SharedState& s = Shared();
  std::lock_guard<std::mutex> l(s.clusterMu);
  std::vector<ClusterMember> out;
  // Members are copied out under the lock, so callers work on a snapshot.
  for (const auto& [n, m] : s.cluster) out.push_back(m);
  return out;
}

std::vector<std::string> ClusterPeers(const QueueManager& qm) {
  std::vector<std::string> out;
  if (qm.settings.cluster.empty()) return out;
  for (const std::string& n : KnownQueueManagers())
    if (n != qm.name && SettingValue("MQSIM_CLUSTER", n) == qm.settings.cluster) out.push_back(n);
  return out;
}

std::vector<std::string> ClusterJoinCommands(const QueueManager& qm) {
  const std::string& cl = qm.settings.cluster;
  if (cl.empty()) return {};
  // Names are cut to 20 characters: cluster CL and queue manager QM1 give CL.QM1, while a longer
  // pair is truncated.
  auto channel = [&cl](const std::string& name) { return (cl + "." + name).substr(0, 20); };
  auto conname = [](const std::string& name) { return "'localhost(" + std::to_string(PortOf(name)) + ")'"; };
  std::vector<std::string> out{
      "ALTER QMGR REPOS(" + cl + ")",
      "DEFINE CHANNEL(" + channel(qm.name) + ") CHLTYPE(CLUSRCVR) CONNAME(" + conname(qm.name) + ") CLUSTER(" +
          cl + ") DESCR('Cluster receiver of " + qm.name + "')",
      "DEFINE QLOCAL(" + cl + "." + qm.name + ".QUEUE) CLUSTER(" + cl + ") DESCR('Shared in cluster " + cl + "')",
      "DEFINE TOPIC(" + cl + "." + qm.name + ".TOPIC) TOPICSTR('" + cl + "/" + qm.name + "') CLUSTER(" + cl + ")",
  };
  std::vector<std::string> peers = ClusterPeers(qm);
  // Only the first peer gets a cluster sender; with no peer the member has just its own receiver,
  // queue and topic.
  if (!peers.empty())
    out.push_back("DEFINE CHANNEL(" + channel(peers[0]) + ") CHLTYPE(CLUSSDR) CONNAME(" + conname(peers[0]) +
                  ") CLUSTER(" + cl + ")");
  return out;
}

}  // namespace mqsim
