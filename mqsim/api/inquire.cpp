// MQINQ and MQSET on the queue manager object and on queues.
#include <cstdlib>
#include <cstring>

#include "api/handles.h"
#include "qmgr/qmgr.h"
#include "util/text.h"

namespace mqsim {

namespace {

// Selector ranges of the MQI (MQIA_FIRST..MQIA_LAST, MQCA_FIRST..MQCA_LAST).
constexpr MQLONG kIntFirst = 1, kIntLast = 2000, kCharFirst = 2001, kCharLast = 4000;
constexpr MQLONG kNotApplicable = -1;  // MQIAV_NOT_APPLICABLE

struct CharSel { MQLONG id; const char* attr; int len; };
struct IntSel { MQLONG id; const char* attr; const char* on; MQLONG ifOn, ifOff; };

const CharSel kQMgrChars[] = {
    {MQCA_Q_MGR_NAME, "QMNAME", 48}, {MQCA_Q_MGR_DESC, "DESCR", 64},
    {MQCA_DEAD_LETTER_Q_NAME, "DEADQ", 48}, {MQCA_COMMAND_INPUT_Q_NAME, "COMMANDQ", 48},
    {MQCA_Q_MGR_IDENTIFIER, "QMID", 48}};
const IntSel kQMgrInts[] = {
    {MQIA_COMMAND_LEVEL, "CMDLEVEL", nullptr, 0, 0}, {MQIA_CODED_CHAR_SET_ID, "CCSID", nullptr, 0, 0},
    {MQIA_MAX_MSG_LENGTH, "MAXMSGL", nullptr, 0, 0}, {MQIA_MAX_PRIORITY, "MAXPRTY", nullptr, 0, 0},
    {MQIA_MAX_HANDLES, "MAXHANDS", nullptr, 0, 0}, {MQIA_MAX_UNCOMMITTED_MSGS, "MAXUMSGS", nullptr, 0, 0}};

const CharSel kQueueChars[] = {
    {MQCA_Q_NAME, "QUEUE", 48}, {MQCA_Q_DESC, "DESCR", 64}, {MQCA_BACKOUT_REQ_Q_NAME, "BOQNAME", 48},
    {MQCA_INITIATION_Q_NAME, "INITQ", 48}, {MQCA_PROCESS_NAME, "PROCESS", 48},
    {MQCA_TRIGGER_DATA, "TRIGDATA", 64}, {MQCA_BASE_OBJECT_NAME, "TARGET", 48},
    {MQCA_REMOTE_Q_NAME, "RNAME", 48}, {MQCA_REMOTE_Q_MGR_NAME, "RQMNAME", 48},
    {MQCA_XMIT_Q_NAME, "XMITQ", 48}, {MQCA_CREATION_DATE, "CRDATE", 12}, {MQCA_CREATION_TIME, "CRTIME", 8}};
const IntSel kQueueInts[] = {
    {MQIA_MAX_Q_DEPTH, "MAXDEPTH", nullptr, 0, 0}, {MQIA_MAX_MSG_LENGTH, "MAXMSGL", nullptr, 0, 0},
    {MQIA_DEF_PRIORITY, "DEFPRTY", nullptr, 0, 0}, {MQIA_BACKOUT_THRESHOLD, "BOTHRESH", nullptr, 0, 0},
    {MQIA_TRIGGER_DEPTH, "TRIGDPTH", nullptr, 0, 0},
    {MQIA_INHIBIT_GET, "GET", "DISABLED", MQQA_GET_INHIBITED, MQQA_GET_ALLOWED},
    {MQIA_INHIBIT_PUT, "PUT", "DISABLED", MQQA_PUT_INHIBITED, MQQA_PUT_ALLOWED},
    {MQIA_DEF_PERSISTENCE, "DEFPSIST", "YES", MQPER_PERSISTENT, MQPER_NOT_PERSISTENT},
    {MQIA_SHAREABILITY, "SHARE", "SHARE", MQQA_SHAREABLE, MQQA_NOT_SHAREABLE},
    {MQIA_HARDEN_GET_BACKOUT, "HARDENBO", "HARDENBO", MQQA_BACKOUT_HARDENED, MQQA_BACKOUT_NOT_HARDENED},
    {MQIA_USAGE, "USAGE", "XMITQ", MQUS_TRANSMISSION, MQUS_NORMAL},
    {MQIA_DEF_INPUT_OPEN_OPTION, "DEFSOPT", "EXCL", MQOO_INPUT_EXCLUSIVE, MQOO_INPUT_SHARED},
    {MQIA_TRIGGER_CONTROL, "TRIGGER", "TRIGGER", MQTC_ON, MQTC_OFF}};

MQLONG QueueTypeValue(uint32_t sub) {
  return sub == QL ? MQQT_LOCAL : sub == QM ? MQQT_MODEL : sub == QA ? MQQT_ALIAS : MQQT_REMOTE;
}

// The integer value of a selector for an object; false when it does not apply.
bool IntValue(const QueueManager& qm, const MqObject& o, MQLONG id, MQLONG* out) {
  if (o.cls == ObjClass::QMgr) {
    if (id == MQIA_PLATFORM) return *out = qm.platform, true;
    if (id == MQIA_SYNCPOINT) return *out = MQSP_AVAILABLE, true;
    for (const IntSel& s : kQMgrInts)
      if (s.id == id) return *out = atoi(o.Get(s.attr).c_str()), true;
    return false;
  }
  if (id == MQIA_Q_TYPE) return *out = QueueTypeValue(o.subtype), true;
  if (id == MQIA_DEFINITION_TYPE) {
    const std::string& d = o.Get("DEFTYPE");
    *out = d == "PERMDYN" ? MQQDT_PERMANENT_DYNAMIC : d == "TEMPDYN" ? MQQDT_TEMPORARY_DYNAMIC
           : d == "SHAREDYN" ? MQQDT_SHARED_DYNAMIC : MQQDT_PREDEFINED;
    return o.subtype & (QL | QM);
  }
  if (id == MQIA_CURRENT_Q_DEPTH || id == MQIA_OPEN_INPUT_COUNT || id == MQIA_OPEN_OUTPUT_COUNT) {
    if (!o.rt) return false;
    std::lock_guard<std::mutex> l(o.rt->mu);
    *out = id == MQIA_CURRENT_Q_DEPTH ? o.rt->Depth() : id == MQIA_OPEN_INPUT_COUNT ? o.rt->inputCount
                                                                                    : o.rt->outputCount;
    return true;
  }
  for (const IntSel& s : kQueueInts) {
    if (s.id != id) continue;
    int i = FindAttr(o.def(), s.attr);
    if (i < 0 || !AppliesTo(o.def().attrs[i], o.subtype)) return false;
    *out = s.on ? (o.v[i] == s.on ? s.ifOn : s.ifOff) : atoi(o.v[i].c_str());
    return true;
  }
  return false;
}

// The text of a selector and its length; false when it does not apply.
bool CharValue(const QueueManager& qm, const MqObject& o, MQLONG id, std::string* out, int* len) {
  const CharSel* begin = o.cls == ObjClass::QMgr ? kQMgrChars : kQueueChars;
  const CharSel* end = o.cls == ObjClass::QMgr ? kQMgrChars + sizeof kQMgrChars / sizeof kQMgrChars[0]
                                                : kQueueChars + sizeof kQueueChars / sizeof kQueueChars[0];
  for (const CharSel* s = begin; s != end; ++s) {
    if (s->id != id) continue;
    *len = s->len;
    if (o.cls == ObjClass::QMgr && id == MQCA_Q_MGR_NAME) return *out = qm.name, true;
    if (o.cls == ObjClass::Queue && id == MQCA_Q_NAME) return *out = o.name, true;
    int i = FindAttr(o.def(), s->attr);
    if (i < 0 || !AppliesTo(o.def().attrs[i], o.subtype)) return false;
    *out = o.v[i];
    return true;
  }
  return false;
}

// Known selectors of either kind (for the type check), by trying them on a queue manager.
bool KnownSelector(MQLONG id) {
  for (const CharSel& s : kQMgrChars) if (s.id == id) return true;
  for (const CharSel& s : kQueueChars) if (s.id == id) return true;
  for (const IntSel& s : kQMgrInts) if (s.id == id) return true;
  for (const IntSel& s : kQueueInts) if (s.id == id) return true;
  return id == MQIA_PLATFORM || id == MQIA_SYNCPOINT || id == MQIA_Q_TYPE || id == MQIA_DEFINITION_TYPE ||
         id == MQIA_CURRENT_Q_DEPTH || id == MQIA_OPEN_INPUT_COUNT || id == MQIA_OPEN_OUTPUT_COUNT;
}

MQLONG Inquire(Connection& c, ObjHandle& h, MQLONG count, PMQLONG sels, MQLONG intCount, PMQLONG ints,
               MQLONG charLen, PMQCHAR chars, MQLONG* cc) {
  if (!(h.options & MQOO_INQUIRE)) return MQRC_NOT_OPEN_FOR_INQUIRE;
  if (count < 0 || count > 256 || (count > 0 && !sels)) return MQRC_SELECTOR_COUNT_ERROR;
  if (intCount < 0 || (intCount > 0 && !ints)) return MQRC_INT_ATTR_COUNT_ERROR;
  if (charLen < 0 || (charLen > 0 && !chars)) return MQRC_CHAR_ATTR_LENGTH_ERROR;
  for (MQLONG i = 0; i < count; ++i)
    if (sels[i] < kIntFirst || sels[i] > kCharLast || !KnownSelector(sels[i])) return MQRC_SELECTOR_ERROR;
  QueueManager& qm = *c.qm;
  std::lock_guard<std::mutex> l(qm.mu);
  const MqObject* o = h.objType == MQOT_Q_MGR ? qm.store.Find(ObjClass::QMgr, qm.name) : FindQueue(qm, h.objName);
  if (!o) return MQRC_Q_DELETED;
  MQLONG rc = MQRC_NONE, ni = 0, nc = 0;
  for (MQLONG i = 0; i < count; ++i) {
    MQLONG id = sels[i];
    if (id <= kIntLast) {
      MQLONG v = kNotApplicable;
      if (!IntValue(qm, *o, id, &v)) rc = rc ? rc : MQRC_SELECTOR_NOT_FOR_TYPE;
      if (ni < intCount) ints[ni] = v;
      else rc = rc ? rc : MQRC_INT_ATTR_COUNT_TOO_SMALL;
      ++ni;
    } else {
      std::string v;
      int len = 48;
      if (!CharValue(qm, *o, id, &v, &len)) rc = rc ? rc : MQRC_SELECTOR_NOT_FOR_TYPE;
      if (nc + len <= charLen) ToField(chars + nc, static_cast<size_t>(len), v);
      else rc = rc ? rc : MQRC_CHAR_ATTRS_TOO_SHORT;
      nc += len;
    }
  }
  if (rc) *cc = MQCC_WARNING;
  return rc;
}

MQLONG SetAttrs(Connection& c, ObjHandle& h, MQLONG count, PMQLONG sels, MQLONG intCount, PMQLONG ints,
                MQLONG charLen, PMQCHAR chars) {
  if (!(h.options & MQOO_SET)) return MQRC_NOT_OPEN_FOR_SET;
  if (count < 0 || count > 256 || (count > 0 && !sels)) return MQRC_SELECTOR_COUNT_ERROR;
  if (intCount < 0 || (intCount > 0 && !ints)) return MQRC_INT_ATTR_COUNT_ERROR;
  if (charLen < 0 || (charLen > 0 && !chars)) return MQRC_CHAR_ATTR_LENGTH_ERROR;
  QueueManager& qm = *c.qm;
  std::lock_guard<std::mutex> l(qm.mu);
  MqObject* o = h.objType == MQOT_Q ? FindQueue(qm, h.objName) : nullptr;
  if (!o) return MQRC_SELECTOR_NOT_FOR_TYPE;
  MqObject copy = *o;
  MQLONG ni = 0, nc = 0;
  for (MQLONG i = 0; i < count; ++i) {
    MQLONG id = sels[i];
    if (id == MQIA_INHIBIT_GET || id == MQIA_INHIBIT_PUT || id == MQIA_TRIGGER_CONTROL) {
      if (ni >= intCount) return MQRC_INT_ATTR_COUNT_TOO_SMALL;
      MQLONG v = ints[ni++];
      if (v != 0 && v != 1) return MQRC_INHIBIT_VALUE_ERROR;
      const char* attr = id == MQIA_INHIBIT_GET ? "GET" : id == MQIA_INHIBIT_PUT ? "PUT" : "TRIGGER";
      if (FindAttr(copy.def(), attr) < 0 || !AppliesTo(copy.def().attrs[FindAttr(copy.def(), attr)], copy.subtype))
        return MQRC_SELECTOR_NOT_FOR_TYPE;
      copy.Set(attr, id == MQIA_TRIGGER_CONTROL ? (v ? "TRIGGER" : "NOTRIGGER") : (v ? "DISABLED" : "ENABLED"));
    } else if (id == MQCA_TRIGGER_DATA) {
      if (nc + 64 > charLen) return MQRC_CHAR_ATTR_LENGTH_ERROR;
      copy.Set("TRIGDATA", FromField(chars + nc, 64));
      nc += 64;
    } else {
      return MQRC_SELECTOR_ERROR;
    }
  }
  *o = std::move(copy);
  SyncRuntime(*o);
  SaveDefinitions(qm);
  return MQRC_NONE;
}

}  // namespace

}  // namespace mqsim

using namespace mqsim;

extern "C" MQSIM_EXPORT void MQINQ(MQHCONN Hconn, MQHOBJ Hobj, MQLONG SelectorCount, PMQLONG pSelectors,
                                   MQLONG IntAttrCount, PMQLONG pIntAttrs, MQLONG CharAttrLength,
                                   PMQCHAR pCharAttrs, PMQLONG pCompCode, PMQLONG pReason) {
  OnHandle(Hconn, Hobj, pCompCode, pReason, [&](Connection& c, ObjHandle& h, MQLONG* cc) {
    return Inquire(c, h, SelectorCount, pSelectors, IntAttrCount, pIntAttrs, CharAttrLength, pCharAttrs, cc);
  });
}

extern "C" MQSIM_EXPORT void MQSET(MQHCONN Hconn, MQHOBJ Hobj, MQLONG SelectorCount, PMQLONG pSelectors,
                                   MQLONG IntAttrCount, PMQLONG pIntAttrs, MQLONG CharAttrLength,
                                   PMQCHAR pCharAttrs, PMQLONG pCompCode, PMQLONG pReason) {
  OnHandle(Hconn, Hobj, pCompCode, pReason, [&](Connection& c, ObjHandle& h, MQLONG*) {
    return SetAttrs(c, h, SelectorCount, pSelectors, IntAttrCount, pIntAttrs, CharAttrLength, pCharAttrs);
  });
}
