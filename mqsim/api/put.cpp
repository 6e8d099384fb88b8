// MQPUT and MQPUT1: descriptor and option checks, identifiers and context, and
// storing the message (under syncpoint when asked).
#include <cstring>

#include "api/handles.h"
#include "api/objects.h"
#include "api/uow.h"
#include "qmgr/messaging.h"
#include "util/text.h"

namespace mqsim {

namespace {

bool AllZero(const MQBYTE* p, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (p[i]) return false;
  return true;
}

// Checks run in order: descriptor, put options, buffer, option conflict, priority, persistence,
// expiry.
MQLONG CheckPut(const MQMD* md, const MQPMO* pmo, MQLONG length, const void* buffer) {
  if (!md || memcmp(md->StrucId, "MD  ", 4) != 0 || md->Version < MQMD_VERSION_1 || md->Version > MQMD_VERSION_2)
    return MQRC_MD_ERROR;
  if (!pmo || memcmp(pmo->StrucId, "PMO ", 4) != 0 || pmo->Version < 1 || pmo->Version > 3) return MQRC_PMO_ERROR;
  if (length < 0) return MQRC_BUFFER_LENGTH_ERROR;
  if (length > 0 && !buffer) return MQRC_BUFFER_ERROR;
  if ((pmo->Options & MQPMO_SYNCPOINT) && (pmo->Options & MQPMO_NO_SYNCPOINT)) return MQRC_OPTIONS_ERROR;
  // Only priorities below MQPRI_PRIORITY_AS_Q_DEF fail; values above 9 pass here and are clipped
  // later with a warning.
  if (md->Priority < MQPRI_PRIORITY_AS_Q_DEF) return MQRC_PRIORITY_ERROR;
  if (md->Persistence < 0 || md->Persistence > MQPER_PERSISTENCE_AS_Q_DEF) return MQRC_PERSISTENCE_ERROR;
  // Expiry must be positive or MQEI_UNLIMITED; zero fails.
  if (md->Expiry <= 0 && md->Expiry != MQEI_UNLIMITED) return MQRC_EXPIRY_ERROR;
  return MQRC_NONE;
}

// Builds the stored message and fills the caller's descriptor outputs.
StoredMessage Prepare(Connection& c, MQMD* md, MQPMO* pmo, MQLONG length, const void* buffer) {
  StoredMessage m;
  m.md = MQMD_DEFAULT;
  // Starts from the defaults and copies only the caller's version-sized part, so a version 1
  // caller gets default version 2 fields.
  memcpy(&m.md, md, md->Version >= MQMD_VERSION_2 ? sizeof(MQMD) : MQMD_LENGTH_1);
  m.md.Version = MQMD_VERSION_2;
  // A new message id is made when asked for or when the given id is all zero bytes.
  if ((pmo->Options & MQPMO_NEW_MSG_ID) || AllZero(m.md.MsgId, 24)) NewMessageId(*c.qm, m.md.MsgId);
  if (pmo->Options & MQPMO_NEW_CORREL_ID) NewMessageId(*c.qm, m.md.CorrelId);
  // Unless the caller sets context itself, application name and user id are stamped from the
  // connection.
  if (!(pmo->Options & (MQPMO_SET_ALL_CONTEXT | MQPMO_SET_IDENTITY_CONTEXT)))
    StampContext(m.md, c.applName, c.userId);
  // A reply-to queue without a queue manager gets this queue manager's name.
  if (FromField(m.md.ReplyToQMgr, 48).empty() && !FromField(m.md.ReplyToQ, 48).empty())
    ToField(m.md.ReplyToQMgr, 48, c.qm->name);
  if (m.md.Priority > 9) m.md.Priority = 9;
  // Expiry counts tenths of a second: e.g. Expiry 50 expires 5000 ms after the put.
  if (m.md.Expiry > 0)
    m.expiresAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(100LL * m.md.Expiry);
  m.data.assign(static_cast<const char*>(buffer), static_cast<size_t>(length));
  // The updated descriptor goes back in the caller's own version size, keeping that version
  // number.
  memcpy(md, &m.md, md->Version >= MQMD_VERSION_2 ? sizeof(MQMD) : MQMD_LENGTH_1);
  md->Version = md->Version >= MQMD_VERSION_2 ? MQMD_VERSION_2 : MQMD_VERSION_1;
  return m;
}

MQLONG Put(Connection& c, ObjHandle& h, MQMD* md, MQPMO* pmo, MQLONG length, const void* buffer) {
  if (!(h.options & MQOO_OUTPUT)) return MQRC_NOT_OPEN_FOR_OUTPUT;
  if (MQLONG rc = CheckPut(md, pmo, length, buffer)) return rc;
  bool syncpoint = pmo->Options & MQPMO_SYNCPOINT;
  PutTarget t;
  MQLONG rc = MQRC_NONE;
  // Remote handles resolve through the saved queue manager name; local ones resolve their name at
  // each put.
  if (!h.remoteQm.empty()) {
    rc = ResolvePut(*c.qm, h.remoteQm, h.qName, &t);
  } else {
    rc = ResolvePut(*c.qm, "", h.objName, &t);
    if (syncpoint && rc == MQRC_NONE) {
      std::lock_guard<std::mutex> l(c.qm->mu);
      MqObject* q = c.qm->store.Find(ObjClass::QMgr, c.qm->name);
      // Puts and gets in the unit of work are counted against the queue manager's MAXUMSGS; e.g.
      // with MAXUMSGS 10 and ten already held, the put fails with MQRC_SYNCPOINT_LIMIT_REACHED.
      if (static_cast<long>(c.uowPuts.size() + c.uowGets.size()) >= atol(q->Get("MAXUMSGS").c_str()))
        rc = MQRC_SYNCPOINT_LIMIT_REACHED;
    }
  }
  if (rc != MQRC_NONE) return rc;
  // The caller's priority is read before Prepare clips it, for the warning at the end.
  int priority = md->Priority;
  StoredMessage m = Prepare(c, md, pmo, length, buffer);
  uint64_t seq = 0;
  // UOW id 0 marks a message put outside any unit of work.
  rc = Enqueue(t, std::move(m), syncpoint ? UowId(c) : 0, &seq);
  if (rc != MQRC_NONE) return rc;
  if (syncpoint) {
    // The runtime and sequence number let MQCMIT and MQBACK find this message again.
    c.uowPuts.emplace_back(t.rt, seq);
    c.inUow = true;
  }
  ToField(pmo->ResolvedQName, sizeof pmo->ResolvedQName, t.qName);
  ToField(pmo->ResolvedQMgrName, sizeof pmo->ResolvedQMgrName, t.qm->name);
  // A priority above 9 is still stored (as 9) but reported as a warning reason.
  return priority > 9 ? MQRC_PRIORITY_EXCEEDS_MAXIMUM : MQRC_NONE;
}

// MQRC_PRIORITY_EXCEEDS_MAXIMUM is the only reason that completes with a warning.
MQLONG Completion(MQLONG reason) {
  return reason == MQRC_PRIORITY_EXCEEDS_MAXIMUM ? MQCC_WARNING : MQCC_FAILED;
}

}  // namespace

}  // namespace mqsim

using namespace mqsim;

extern "C" MQSIM_EXPORT void MQPUT(MQHCONN Hconn, MQHOBJ Hobj, PMQVOID pMsgDesc, PMQVOID pPutMsgOpts,
                                   MQLONG BufferLength, PMQVOID pBuffer, PMQLONG pCompCode, PMQLONG pReason) {
  OnHandle(Hconn, Hobj, pCompCode, pReason, [&](Connection& c, ObjHandle& h, MQLONG* cc) {
    MQLONG rc = Put(c, h, static_cast<MQMD*>(pMsgDesc), static_cast<MQPMO*>(pPutMsgOpts), BufferLength, pBuffer);
    *cc = Completion(rc);
    return rc;
  });
}

extern "C" MQSIM_EXPORT void MQPUT1(MQHCONN Hconn, PMQVOID pObjDesc, PMQVOID pMsgDesc, PMQVOID pPutMsgOpts,
                                    MQLONG BufferLength, PMQVOID pBuffer, PMQLONG pCompCode, PMQLONG pReason) {
  CallGuard g(Hconn, pCompCode, pReason);
  if (!g.ok()) return;
  MQHOBJ hobj = MQHO_UNUSABLE_HOBJ;
  // MQPUT1 opens the object for output only, puts, then closes within the same call.
  MQLONG rc = OpenObject(g.conn(), static_cast<MQOD*>(pObjDesc), MQOO_OUTPUT, &hobj);
  if (rc != MQRC_NONE) return Fail(pCompCode, pReason, rc);
  rc = Put(g.conn(), *FindHandle(g.conn(), hobj), static_cast<MQMD*>(pMsgDesc), static_cast<MQPMO*>(pPutMsgOpts),
           BufferLength, pBuffer);
  // The handle is closed whatever the put returned, and the close result is not reported.
  CloseObject(g.conn(), hobj, MQCO_NONE);
  SetResult(pCompCode, pReason, rc == MQRC_NONE ? MQCC_OK : Completion(rc), rc);
}
