// MQOPEN and MQCLOSE.
#include "api/objects.h"

#include <chrono>
#include <cstring>

#include "api/handles.h"
#include "qmgr/messaging.h"
#include "util/text.h"

namespace mqsim {

namespace {

// Input options; CheckOd allows at most one of them per open.
const MQLONG kInput = MQOO_INPUT_AS_Q_DEF | MQOO_INPUT_SHARED | MQOO_INPUT_EXCLUSIVE;
// An open must ask for at least one of these access options.
const MQLONG kAccess = kInput | MQOO_BROWSE | MQOO_OUTPUT | MQOO_INQUIRE | MQOO_SET;

MQLONG CheckOd(const MQOD* od, MQLONG options) {
  if (!od || memcmp(od->StrucId, "OD  ", 4) != 0 || od->Version < MQOD_VERSION_1 || od->Version > MQOD_VERSION_4)
    return MQRC_OD_ERROR;
  // E.g. MQOO_INPUT_SHARED | MQOO_INPUT_EXCLUSIVE has two input bits and gives MQRC_OPTIONS_ERROR.
  if (__builtin_popcount(static_cast<unsigned>(options & kInput)) > 1 || !(options & kAccess))
    return MQRC_OPTIONS_ERROR;
  return MQRC_NONE;
}

// The name of a new dynamic queue: the template with a trailing "*" replaced by
// a unique suffix.
std::string DynamicName(QueueManager& qm, const MQOD* od) {
  std::string tmpl = FromField(od->DynamicQName, sizeof od->DynamicQName);
  size_t star = tmpl.find('*');
  // A template without "*" is used as the queue name unchanged.
  if (star == std::string::npos) return tmpl;
  char suffix[17];
  // The suffix adds the incremented dynCounter to the clock count divided by 1000, so two names
  // made within one clock step still get different numbers.
  uint64_t n = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count() / 1000) +
               ++qm.dynCounter;
  snprintf(suffix, sizeof suffix, "%016llX", static_cast<unsigned long long>(n));
  // Anything after the star is dropped and the result cut to 48 characters; e.g. "APP.*" becomes
  // "APP." plus 16 hex digits.
  return (tmpl.substr(0, star) + suffix).substr(0, 48);
}

// Makes a dynamic local queue from a model (caller holds qm.mu).
MQLONG CreateDynamic(QueueManager& qm, const MqObject& model, MQOD* od, MqObject** out) {
  std::string name = DynamicName(qm, od);
  if (!ValidObjectName(name)) return MQRC_DYNAMIC_Q_NAME_ERROR;
  if (FindQueue(qm, name)) return MQRC_OBJECT_ALREADY_EXISTS;
  auto q = NewObject(ObjClass::Queue, QL, name);
  const ClassDef& cd = q->def();
  // Copies each model attribute that applies to model queues, except the name, into the new local
  // queue.
  for (int i = 0; i < cd.count; ++i)
    if (AppliesTo(cd.attrs[i], QM) && cd.attrs[i].kind != AttrKind::Name) q->v[i] = model.v[i];
  std::string d, t;
  NowStamps(&d, &t);
  for (const char* k : {"CRDATE", "ALTDATE"}) q->Set(k, d);
  for (const char* k : {"CRTIME", "ALTTIME"}) q->Set(k, t);
  // The runtime is attached before insertion so the stored queue is usable as soon as it is in the
  // store.
  AttachRuntime(*q);
  *out = qm.store.Insert(std::move(q));
  // The generated name is written back to the caller's descriptor.
  ToField(od->ObjectName, sizeof od->ObjectName, name);
  // Temporary dynamic queues are never written to the saved definitions.
  if ((*out)->Get("DEFTYPE") != "TEMPDYN") SaveDefinitions(qm);
  return MQRC_NONE;
}

// Registers the input or output use of a local queue; fails when sharing forbids it.
MQLONG UseQueue(const MqObject& q, MQLONG options, QueueRuntime& rt) {
  std::lock_guard<std::mutex> l(rt.mu);
  if (options & kInput) {
    // An open is exclusive when it asks for MQOO_INPUT_EXCLUSIVE, or MQOO_INPUT_AS_Q_DEF on a
    // queue whose DEFSOPT is EXCL.
    bool excl = (options & MQOO_INPUT_EXCLUSIVE) ||
                ((options & MQOO_INPUT_AS_Q_DEF) && q.Get("DEFSOPT") == "EXCL");
    // E.g. one shared opener on a SHARE queue leaves inputCount 1 and exclusive false; a second,
    // exclusive opener then gets MQRC_OBJECT_IN_USE.
    if (rt.exclusive || (rt.inputCount > 0 && (excl || q.Get("SHARE") == "NOSHARE")))
      return MQRC_OBJECT_IN_USE;
    ++rt.inputCount;
    // On a NOSHARE queue the first input opener becomes exclusive, shutting out every later input
    // open.
    rt.exclusive = excl || q.Get("SHARE") == "NOSHARE";
  }
  // Output opens are only counted and never refused here.
  if (options & MQOO_OUTPUT) ++rt.outputCount;
  return MQRC_NONE;
}

void ReleaseQueue(const ObjHandle& h) {
  // Handles without a runtime (queue manager, remote, remote definitions) hold no counts to
  // release.
  if (!h.rt) return;
  std::lock_guard<std::mutex> l(h.rt->mu);
  if (OpenForInput(h)) {
    --h.rt->inputCount;
    // Clearing exclusive on any input close holds because an exclusive holder is always the only
    // input opener.
    h.rt->exclusive = false;
  }
  if (h.options & MQOO_OUTPUT) --h.rt->outputCount;
}

// Opens a queue of this queue manager (caller holds qm.mu).
MQLONG OpenLocalQueue(Connection& c, MQOD* od, MQLONG options, ObjHandle* h) {
  QueueManager& qm = *c.qm;
  MqObject* q = FindQueue(qm, h->objName);
  if (!q) return MQRC_UNKNOWN_OBJECT_NAME;
  // A model queue is replaced by a new dynamic local queue, and the handle continues with that
  // queue's name.
  if (q->subtype == QM) {
    MQLONG rc = CreateDynamic(qm, *q, od, &q);
    if (rc != MQRC_NONE) return rc;
    h->objName = q->name;
    h->tempDynamic = q->Get("DEFTYPE") == "TEMPDYN";
  }
  if (q->subtype == QR) {
    // A remote queue definition takes no runtime; its route is resolved at each put.
    if (options & (kInput | MQOO_BROWSE)) return MQRC_OPTION_NOT_VALID_FOR_TYPE;
    h->qName = q->name;
    return MQRC_NONE;  // resolved at each put
  }
  if (q->subtype == QA) {
    MqObject* base = FindQueue(qm, q->Get("TARGET"));
    if (!base) return MQRC_UNKNOWN_ALIAS_BASE_Q;
    if (base->subtype != QL) return MQRC_ALIAS_BASE_Q_TYPE_ERROR;
    // An alias is resolved once at open to its local base; only its GET inhibit is remembered on
    // the handle.
    h->aliasGetInhibited = q->Get("GET") == "DISABLED";
    q = base;
  }
  h->qName = q->name;
  h->rt = q->rt;
  h->target = &qm;
  // The sharing check runs last, after the handle already names the queue and runtime.
  return UseQueue(*q, options, *h->rt);
}

}  // namespace

// Copies waitingOn under waitMu, then notifies under the runtime's own mutex, so the two locks are
// never held together.
void WakeWaiters(Connection& c) {
  std::shared_ptr<QueueRuntime> rt;
  {
    std::lock_guard<std::mutex> l(c.waitMu);
    rt = c.waitingOn;
  }
  if (rt) {
    std::lock_guard<std::mutex> l(rt->mu);
    rt->cv.notify_all();
  }
}

MQLONG OpenObject(Connection& c, MQOD* od, MQLONG options, MQHOBJ* hobj) {
  if (MQLONG rc = CheckOd(od, options)) return rc;
  auto h = std::make_unique<ObjHandle>();
  h->objType = od->ObjectType;
  h->options = options;
  h->objName = FromField(od->ObjectName, sizeof od->ObjectName);
  std::string qmName = FromField(od->ObjectQMgrName, sizeof od->ObjectQMgrName);
  QueueManager& qm = *c.qm;
  if (od->ObjectType == MQOT_Q_MGR) {
    // The queue manager object only accepts inquire and set, plus the two modifiers listed.
    if (options & ~(MQOO_INQUIRE | MQOO_SET | MQOO_FAIL_IF_QUIESCING | MQOO_ALTERNATE_USER_AUTHORITY))
      return MQRC_OPTION_NOT_VALID_FOR_TYPE;
    // A blank object or queue manager name stands for this queue manager.
    if ((!h->objName.empty() && h->objName != qm.name) || (!qmName.empty() && qmName != qm.name))
      return MQRC_UNKNOWN_OBJECT_NAME;
  } else if (od->ObjectType == MQOT_Q) {
    if (h->objName.empty()) return MQRC_UNKNOWN_OBJECT_NAME;
    if (!qmName.empty() && qmName != qm.name) {
      // A queue of another queue manager: output only, through a transmission queue.
      if (options & (kInput | MQOO_BROWSE | MQOO_INQUIRE | MQOO_SET)) return MQRC_OPTION_NOT_VALID_FOR_TYPE;
      PutTarget probe;
      // The resolved target is only used to check the route exists; an unknown remote queue
      // manager is reported as MQRC_UNKNOWN_OBJECT_Q_MGR.
      MQLONG rc = ResolvePut(qm, qmName, h->objName, &probe);
      if (rc == MQRC_UNKNOWN_REMOTE_Q_MGR) return MQRC_UNKNOWN_OBJECT_Q_MGR;
      if (rc != MQRC_NONE) return rc;
      h->qName = h->objName;
      h->remoteQm = qmName;
    } else {
      // qm.mu is held across OpenLocalQueue because its helpers look up and insert into the store.
      std::lock_guard<std::mutex> l(qm.mu);
      if (MQLONG rc = OpenLocalQueue(c, od, options, h.get())) return rc;
    }
    // Only descriptors of version 3 or higher have the resolved name fields.
    if (od->Version >= MQOD_VERSION_3) {
      ToField(od->ResolvedQName, sizeof od->ResolvedQName, h->qName);
      ToField(od->ResolvedQMgrName, sizeof od->ResolvedQMgrName, h->remoteQm.empty() ? qm.name : h->remoteQm);
    }
  } else {
    return MQRC_OBJECT_TYPE_ERROR;
  }
  // The handle enters the table only after every check passed, so a failed open leaves no entry
  // behind.
  std::lock_guard<std::mutex> l(c.hmu);
  h->hobj = c.nextHobj++;
  *hobj = h->hobj;
  c.handles[h->hobj] = std::move(h);
  return MQRC_NONE;
}

MQLONG CloseObject(Connection& c, MQHOBJ hobj, MQLONG options) {
  ObjHandle* h = FindHandle(c, hobj);
  if (!h) return MQRC_HOBJ_ERROR;
  QueueManager& qm = *c.qm;
  // Counts are released first, so the busy test below sees only other users of the queue.
  ReleaseQueue(*h);
  bool del = h->tempDynamic || (options & (MQCO_DELETE | MQCO_DELETE_PURGE));
  if (del && h->rt) {
    std::lock_guard<std::mutex> l(qm.mu);
    MqObject* q = FindQueue(qm, h->qName);
    // Only a dynamic queue still bound to this handle's runtime is deleted; a predefined queue, or
    // a new queue of the same name, is left alone.
    bool dynamic = q && q->rt == h->rt && q->Get("DEFTYPE") != "PREDEFINED";
    if (dynamic) {
      std::lock_guard<std::mutex> rl(h->rt->mu);
      bool busy = h->rt->inputCount || h->rt->outputCount;
      // A temporary dynamic queue is always removed; a permanent one stays while others use it, or
      // while it has messages and MQCO_DELETE_PURGE was not given.
      bool keep = !h->tempDynamic && (busy || (!h->rt->msgs.empty() && !(options & MQCO_DELETE_PURGE)));
      if (!keep) {
        bool permanent = q->Get("DEFTYPE") != "TEMPDYN";
        h->rt->msgs.clear();
        // deleted marks the runtime for others still holding it after the queue leaves the store.
        h->rt->deleted = true;
        qm.store.Erase(ObjClass::Queue, h->qName);
        if (permanent) SaveDefinitions(qm);
      }
    }
  }
  std::lock_guard<std::mutex> l(c.hmu);
  // The handle is removed whether or not the queue was deleted.
  c.handles.erase(hobj);
  return MQRC_NONE;
}

void CloseAllHandles(Connection& c) {
  std::vector<MQHOBJ> ids;
  {
    std::lock_guard<std::mutex> l(c.hmu);
    // Ids are collected first because CloseObject takes c.hmu itself.
    for (auto& [id, h] : c.handles) ids.push_back(id);
  }
  for (MQHOBJ id : ids) CloseObject(c, id, MQCO_NONE);
}

}  // namespace mqsim

using namespace mqsim;

extern "C" MQSIM_EXPORT void MQOPEN(MQHCONN Hconn, PMQVOID pObjDesc, MQLONG Options, PMQHOBJ pHobj, PMQLONG pCompCode,
                       PMQLONG pReason) {
  CallGuard g(Hconn, pCompCode, pReason);
  if (!g.ok()) return;
  if (!pHobj) return Fail(pCompCode, pReason, MQRC_HOBJ_ERROR);
  MQHOBJ h = MQHO_UNUSABLE_HOBJ;
  // h starts unusable and is written back even when the open fails.
  MQLONG rc = OpenObject(g.conn(), static_cast<MQOD*>(pObjDesc), Options, &h);
  *pHobj = h;
  SetResult(pCompCode, pReason, rc ? MQCC_FAILED : MQCC_OK, rc);
}

extern "C" MQSIM_EXPORT void MQCLOSE(MQHCONN Hconn, PMQHOBJ pHobj, MQLONG Options, PMQLONG pCompCode, PMQLONG pReason) {
  CallGuard g(Hconn, pCompCode, pReason);
  if (!g.ok()) return;
  if (!pHobj) return Fail(pCompCode, pReason, MQRC_HOBJ_ERROR);
  MQLONG rc = CloseObject(g.conn(), *pHobj, Options);
  // The caller's handle is reset only when the close succeeded.
  if (rc == MQRC_NONE) *pHobj = MQHO_UNUSABLE_HOBJ;
  SetResult(pCompCode, pReason, rc ? MQCC_FAILED : MQCC_OK, rc);
}
