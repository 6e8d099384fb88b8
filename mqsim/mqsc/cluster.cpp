// DISPLAY CLUSQMGR, QCLUSTER and TCLUSTER: what a queue manager knows of the
// clusters it is a member of (those its cluster receiver channels name), from
// what every member has published.
#include <set>

#include "mqi/mqi.h"
#include "mqsc/cmd.h"
#include "mqsc/messages.h"
#include "mqsc/status_util.h"
#include "qmgr/cluster.h"
#include "qmgr/qmgr.h"
#include "util/text.h"

namespace mqsim {

namespace {

// The channel attributes that DISPLAY CLUSQMGR shows of a member's cluster receiver.
const Names kClusQmgrChannel = {
    "ALTDATE",  "ALTTIME",  "BATCHHB",  "BATCHINT", "BATCHLIM", "BATCHSZ",  "CERTLABL", "CLWLPRTY", "CLWLRANK",
    "CLWLWGHT", "COMPHDR",  "COMPMSG",  "CONNAME",  "CONVERT",  "DESCR",    "DISCINT",  "HBINT",    "KAINT",
    "LOCLADDR", "LONGRTY",  "LONGTMR",  "MAXMSGL",  "MCANAME",  "MCATYPE",  "MCAUSER",  "MODENAME", "MONCHL",
    "MRDATA",   "MREXIT",   "MRRTY",    "MRTMR",    "MSGDATA",  "MSGEXIT",  "NETPRTY",  "NPMSPEED", "PROPCTL",
    "PUTAUT",   "RCVDATA",  "RCVEXIT",  "SCYDATA",  "SCYEXIT",  "SENDDATA", "SENDEXIT", "SEQWRAP",  "SHORTRTY",
    "SHORTTMR", "SSLCAUTH", "SSLCIPH",  "SSLPEER",  "STATCHL",  "TRPTYPE",  "USEDLQ"};
// Attributes that ClusQmgrRecord sets itself. Together with kClusQmgrChannel, these are the names
// a CLUSQMGR display accepts.
const Names kClusQmgrOwn = {"CLUSQMGR", "CHANNEL", "CLUSTER", "CLUSDATE", "CLUSTIME", "DEFTYPE", "QMID",
                            "QMTYPE",   "STATUS",  "SUSPEND", "VERSION",  "XMITQ"};
// Names accepted by a QCLUSTER display, and below that by a TCLUSTER display, each listed in the
// order its record builder adds them.
const Names kQClusterNames = {"QUEUE",    "TYPE",     "ALTDATE", "ALTTIME",  "CAPEXPRY", "CLUSDATE", "CLUSQMGR",
                              "CLUSQT",   "CLUSTER",  "CLUSTIME", "CLWLPRTY", "CLWLRANK", "DEFBIND", "DEFPRESP",
                              "DEFPRTY",  "DEFPSIST", "DESCR",   "PUT",      "QMID"};
const Names kTClusterNames = {"TOPIC",    "TOPICSTR", "CLUSTER", "CLROUTE", "CLSTATE",
                              "CLUSQMGR", "CLUSDATE", "CLUSTIME", "QMID"};

// Linear scan that compares the names as text.
bool In(Names names, std::string_view n) {
  for (const char* x : names)
    if (n == x) return true;
  return false;
}

// The clusters this queue manager is a member of.
std::set<std::string> OwnClusters(const QueueManager& qm) {
  // Only cluster receiver channels with a non-empty CLUSTER value count. The set drops repeats
  // when several receivers name the same cluster.
  std::set<std::string> out;
  for (const auto& [n, ch] : qm.store.All(ObjClass::Channel))
    if (ch->subtype == CCLUSRCVR && !ch->Get("CLUSTER").empty()) out.insert(ch->Get("CLUSTER"));
  return out;
}

std::string FilterValue(const Cmd& c, std::string_view kw) {
  // Scans the command's words from c.first and returns the first value given for kw, passed
  // through MqscValue. An absent keyword yields "", which Matches treats as no filter.
  for (size_t i = c.first; i < c.p.words.size(); ++i)
    if (c.p.words[i].keyword == kw && c.p.words[i].hasValue) {
      std::string v;
      MqscValue(c.p.words[i].raw, &v);
      return v;
    }
  return "";
}

bool Matches(const std::string& pattern, std::string_view value) { return pattern.empty() || GenericMatch(pattern, value); }

void ClusQmgrRecord(const QueueManager& qm, const ClusterMember& m, const MqObject& rcvr, Record* r) {
  bool self = m.qmName == qm.name;
  Record ch;
  // The full channel record is built first, and only the names in kClusQmgrChannel are copied from
  // it. Because ch is local, each value is copied into r through Own before ch goes away.
  ObjectRecord(qm, rcvr, &ch);
  // r is reused across members, so its earlier fields are cleared first.
  r->Clear();
  AddKey(*r, "CLUSQMGR", r->Own(m.qmName));
  AddKey(*r, "CHANNEL", r->Own(rcvr.name));
  AddKey(*r, "CLUSTER", r->Own(rcvr.Get("CLUSTER")));
  for (const Field& f : ch.fields)
    if (In(kClusQmgrChannel, f.name)) r->Add(f.name, r->Own(std::string(f.value)), f.numeric);
  r->Add("CLUSDATE", r->Own(rcvr.Get("ALTDATE")));
  r->Add("CLUSTIME", r->Own(rcvr.Get("ALTTIME")));
  // Another member is reached by a sender defined here (and then also
  // automatically), or by one the cluster defined automatically.
  bool sender = false;
  // For DEFTYPE, the member itself is CLUSRCVR. Otherwise, a local channel with the receiver's
  // name that is a cluster sender gives CLUSSDRB; anything else, including no such channel, gives
  // CLUSSDRA.
  if (const MqObject* s = qm.store.Find(ObjClass::Channel, rcvr.name)) sender = s->subtype == CCLUSSDR;
  r->Add("DEFTYPE", self ? "CLUSRCVR" : sender ? "CLUSSDRB" : "CLUSSDRA");
  r->Add("QMID", r->Own(m.qmid));
  // REPOS only when the member's repository cluster equals this receiver's cluster.
  r->Add("QMTYPE", m.repos == rcvr.Get("CLUSTER") ? "REPOS" : "NORMAL");
  // The queue manager's own entry gets no STATUS and an empty XMITQ.
  if (!self) r->Add("STATUS", "RUNNING");
  r->Add("SUSPEND", "NO");
  r->Add("VERSION", "09040200");
  r->Add("XMITQ", self ? "" : "SYSTEM.CLUSTER.TRANSMIT.QUEUE");
}

void QClusterRecord(const ClusterMember& m, const MqObject& q, Record* r) {
  r->Clear();
  AddKey(*r, "QUEUE", r->Own(q.name));
  AddKey(*r, "TYPE", "QCLUSTER");
  r->Add("ALTDATE", r->Own(q.Get("ALTDATE")));
  r->Add("ALTTIME", r->Own(q.Get("ALTTIME")));
  r->Add("CAPEXPRY", r->Own(q.Get("CAPEXPRY")));
  // CLUSDATE and CLUSTIME reuse the queue's alteration stamps.
  r->Add("CLUSDATE", r->Own(q.Get("ALTDATE")));
  AddKey(*r, "CLUSQMGR", r->Own(m.qmName));
  r->Add("CLUSQT", SubtypeName(q.def(), q.subtype));
  r->Add("CLUSTER", r->Own(q.Get("CLUSTER")));
  r->Add("CLUSTIME", r->Own(q.Get("ALTTIME")));
  // The third argument marks CLWLPRTY, CLWLRANK and DEFPRTY as numeric; the other five are text.
  for (const char* a : {"CLWLPRTY", "CLWLRANK", "DEFBIND", "DEFPRESP", "DEFPRTY", "DEFPSIST", "DESCR", "PUT"})
    r->Add(a, r->Own(q.Get(a)), std::string_view(a) == "CLWLPRTY" || std::string_view(a) == "CLWLRANK" ||
                                    std::string_view(a) == "DEFPRTY");
  r->Add("QMID", r->Own(m.qmid));
}

void TClusterRecord(const ClusterMember& m, const MqObject& t, Record* r) {
  r->Clear();
  AddKey(*r, "TOPIC", r->Own(t.name));
  r->Add("TOPICSTR", r->Own(t.Get("TOPICSTR")));
  r->Add("CLUSTER", r->Own(t.Get("CLUSTER")));
  r->Add("CLROUTE", r->Own(t.Get("CLROUTE")));
  // Every published topic shows CLSTATE ACTIVE.
  r->Add("CLSTATE", "ACTIVE");
  AddKey(*r, "CLUSQMGR", r->Own(m.qmName));
  r->Add("CLUSDATE", r->Own(t.Get("ALTDATE")));
  r->Add("CLUSTIME", r->Own(t.Get("ALTTIME")));
  r->Add("QMID", r->Own(m.qmid));
}

}  // namespace

void RunClusterDisplay(Cmd& c) {
  Target target = c.obj->target;
  Names names = target == Target::QCluster ? kQClusterNames : target == Target::TCluster ? kTClusterNames : kClusQmgrOwn;
  // For CLUSQMGR, a keyword that gets an empty result from the own list is checked against the
  // channel attribute list instead.
  auto valid = [target, names](const std::string& kw) {
    std::string v = ValidIn(names, kw);
    return v.empty() && target == Target::ClusQmgr ? ValidIn(kClusQmgrChannel, kw) : v;
  };
  Selection sel;
  // If the parse fails, the function returns with nothing shown.
  if (!ParseFilteredSelection(c, {"CLUSTER", "CLUSQMGR", "CHANNEL", "CMDSCOPE"}, &sel, valid)) return;
  // A specific name with no attributes requested shows all of them.
  if (!IsGeneric(c.name) && sel.names.empty()) sel.all = true;
  // Empty filters match everything through Matches.
  std::string cluster = FilterValue(c, "CLUSTER"), member = FilterValue(c, "CLUSQMGR"), channel = FilterValue(c, "CHANNEL");
  const char* header = target == Target::QCluster ? MessagesOf(ObjClass::Queue).display
                       : target == Target::TCluster ? MessagesOf(ObjClass::Topic).display
                                                    : kMsgClusQmgr;
  std::set<std::string> own = OwnClusters(c.qm);
  Record r;
  int shown = 0;
  auto show = [&](const Record& rec) {
    // Only records that pass the WHERE test are written and counted.
    if (Passes(rec, sel.where)) c.Detail(rec, sel, header), ++shown;
  };
  for (const ClusterMember& m : ClusterMembers()) {
    // The CLUSQMGR filter applies to every target. The command's own name is matched against the
    // member name for CLUSQMGR and against the object name otherwise.
    if (!Matches(member, m.qmName)) continue;
    if (target == Target::ClusQmgr) {
      if (!GenericMatch(c.name, m.qmName)) continue;
      // One record per receiver of the member that names a cluster this queue manager belongs to
      // and passes the CLUSTER and CHANNEL filters.
      for (const MqObject& rcvr : m.receivers)
        if (own.count(rcvr.Get("CLUSTER")) && Matches(cluster, rcvr.Get("CLUSTER")) && Matches(channel, rcvr.name))
          ClusQmgrRecord(c.qm, m, rcvr, &r), show(r);
      continue;
    }
    const std::vector<MqObject>& objects = target == Target::QCluster ? m.queues : m.topics;
    for (const MqObject& o : objects) {
      // Objects published into clusters this queue manager is not in are skipped.
      if (!own.count(o.Get("CLUSTER")) || !Matches(cluster, o.Get("CLUSTER")) || !GenericMatch(c.name, o.name)) continue;
      if (target == Target::QCluster) QClusterRecord(m, o, &r);
      else TClusterRecord(m, o, &r);
      show(r);
    }
  }
  // If nothing was shown, whether for lack of members or because WHERE rejected every record, the
  // name is reported as not found.
  if (!shown) c.NotFound(c.name);
}

}  // namespace mqsim
