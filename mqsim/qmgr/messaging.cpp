// Queue resolution for output and message storing.
#include "qmgr/messaging.h"

#include <cstdlib>

#include "util/text.h"

namespace mqsim {

namespace {

// A missing or non-numeric attribute gives 0.
int IntAttr(const MqObject& o, const char* kw) { return atoi(o.Get(kw).c_str()); }

// Fills the target from a local queue definition.
void FromLocal(QueueManager& qm, const MqObject& q, PutTarget* out) {
  out->qm = &qm;
  out->qName = q.name;
  out->rt = q.rt;
  // A put inhibition already recorded from an alias stays; the base queue's PUT can only add to
  // it.
  out->putInhibited = out->putInhibited || q.Get("PUT") == "DISABLED";
  out->maxDepth = IntAttr(q, "MAXDEPTH");
  // The limit is the smaller of the queue's and the queue manager's MAXMSGL: 4194304 on the queue
  // and 1048576 on the queue manager give 1048576.
  out->maxMsgLen = atol(q.Get("MAXMSGL").c_str());
  out->byPriority = q.Get("MSGDLVSQ") == "PRIORITY";
  if (MqObject* m = qm.store.Find(ObjClass::QMgr, qm.name)) {
    long qmMax = atol(m->Get("MAXMSGL").c_str());
    if (qmMax < out->maxMsgLen) out->maxMsgLen = qmMax;
  }
}

// The queue manager that a remote name reaches from qm: itself, or another
// simulated queue manager for which qm has a transmission queue (one named after
// it, or the default transmission queue).  Caller holds qm.mu.
MQLONG RouteTo(QueueManager& qm, const std::string& remote, std::string* reached) {
  // An empty name or qm's own name reaches qm itself.
  if (remote.empty() || remote == qm.name) return *reached = qm.name, MQRC_NONE;
  // A local queue named after the remote queue manager serves as its transmission queue; DEFXMITQ
  // is tried only when there is none.
  MqObject* x = FindQueue(qm, remote);
  if (!x) {
    const std::string& def = qm.store.Find(ObjClass::QMgr, qm.name)->Get("DEFXMITQ");
    if (!def.empty()) x = FindQueue(qm, def);
  }
  // Whether a queue manager of that name exists is checked later by ResolvePut; here only a usable
  // transmission queue is required.
  if (!x || x->subtype != QL || x->Get("USAGE") != "XMITQ") return MQRC_UNKNOWN_REMOTE_Q_MGR;
  *reached = remote;
  return MQRC_NONE;
}

}  // namespace

// Called with qm.mu held, as ResolvePut does.
MQLONG ResolvePutLocked(QueueManager& qm, const std::string& qName, PutTarget* out) {
  MqObject* q = FindQueue(qm, qName);
  if (!q) return MQRC_UNKNOWN_OBJECT_NAME;
  // Model queues cannot be put to directly.
  if (q->subtype == QM) return MQRC_UNKNOWN_OBJECT_NAME;
  if (q->subtype == QA) {
    // The alias's PUT is recorded before following TARGET; FromLocal then adds the base queue's.
    out->putInhibited = q->Get("PUT") == "DISABLED";
    MqObject* base = FindQueue(qm, q->Get("TARGET"));
    if (!base) return MQRC_UNKNOWN_ALIAS_BASE_Q;
    // An alias must lead to a local queue in one step, so an alias of an alias or of a remote
    // queue fails.
    if (base->subtype != QL) return MQRC_ALIAS_BASE_Q_TYPE_ERROR;
    q = base;
  }
  if (q->subtype == QR) return MQRC_UNKNOWN_REMOTE_Q_MGR;  // handled by ResolvePut
  FromLocal(qm, *q, out);
  // Defaults come from the resolved local queue, not from the alias.
  out->defPriority = IntAttr(*q, "DEFPRTY");
  out->defPersistence = q->Get("DEFPSIST") == "YES" ? MQPER_PERSISTENT : MQPER_NOT_PERSISTENT;
  return MQRC_NONE;
}

MQLONG ResolvePut(QueueManager& qm, const std::string& qmName, const std::string& qName, PutTarget* out) {
  std::string reached, target = qName;
  {
    std::lock_guard<std::mutex> lock(qm.mu);
    MQLONG rc = RouteTo(qm, qmName, &reached);
    if (rc != MQRC_NONE) return rc;
    if (reached == qm.name) {
      MqObject* q = FindQueue(qm, qName);
      // Anything but a remote definition, a missing queue included, resolves locally and reports
      // its own error.
      if (!q || q->subtype != QR) return ResolvePutLocked(qm, qName, out);
      // A remote queue definition: its queue on the queue manager it names.
      out->putInhibited = q->Get("PUT") == "DISABLED";
      target = q->Get("RNAME");
      rc = RouteTo(qm, q->Get("RQMNAME"), &reached);
      if (rc != MQRC_NONE) return rc;
      // An RQMNAME naming qm itself leads back to a local lookup of RNAME.
      if (reached == qm.name) return ResolvePutLocked(qm, target, out);
    }
  }
  // qm.mu was released at the end of the block above, so the two queue managers' locks are never
  // held together.
  QueueManager* other = FindQueueManager(reached);
  if (!other) return MQRC_UNKNOWN_REMOTE_Q_MGR;
  std::lock_guard<std::mutex> lock(other->mu);
  MqObject* q = FindQueue(*other, target);
  if (q && q->subtype == QR) return MQRC_UNKNOWN_REMOTE_Q_MGR;  // one hop only
  return ResolvePutLocked(*other, target, out);
}

void StampContext(MQMD& md, const std::string& applName, const std::string& userId) {
  std::string d, t;
  NowStamps(&d, &t);
  // Characters 4 and 7 of the date and 2 and 5 of the time are dropped as separators, giving the
  // eight-character MQMD forms; hundredths of seconds are always 00.
  std::string date = d.substr(0, 4) + d.substr(5, 2) + d.substr(8, 2);
  std::string time = t.substr(0, 2) + t.substr(3, 2) + t.substr(6, 2) + "00";
  ToField(md.PutDate, 8, date);
  ToField(md.PutTime, 8, time);
  ToField(md.PutApplName, sizeof md.PutApplName, applName);
  ToField(md.UserIdentifier, sizeof md.UserIdentifier, userId);
  md.PutApplType = MQAT_UNIX;
}

MQLONG Enqueue(PutTarget& t, StoredMessage msg, uint64_t uow, uint64_t* seq) {
  // Inhibition and length are checked before locking; depth is checked under the runtime mutex,
  // since other putters change it.
  if (t.putInhibited) return MQRC_PUT_INHIBITED;
  if (static_cast<long>(msg.data.size()) > t.maxMsgLen) return MQRC_MSG_TOO_BIG_FOR_Q;
  if (msg.md.Priority == MQPRI_PRIORITY_AS_Q_DEF) msg.md.Priority = t.defPriority;
  if (msg.md.Persistence == MQPER_PERSISTENCE_AS_Q_DEF) msg.md.Persistence = t.defPersistence;
  msg.uow = uow;
  std::lock_guard<std::mutex> lock(t.rt->mu);
  if (t.rt->Depth() >= t.maxDepth) return MQRC_Q_FULL;
  NowStamps(&t.rt->lastPutDate, &t.rt->lastPutTime);
  // A message in a unit of work counts as uncommitted and wakes no waiting getter; TakeRequest
  // skips such messages.
  if (uow) ++t.rt->uncommitted;
  t.rt->Insert(std::move(msg), t.byPriority);
  if (seq) *seq = t.rt->nextSeq - 1;
  if (!uow) t.rt->cv.notify_all();
  return MQRC_NONE;
}

}  // namespace mqsim
