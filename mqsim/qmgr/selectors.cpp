// The selector table and the values it gives.
#include "qmgr/selectors.h"

#include <cstdlib>

namespace mqsim {

namespace {

// The attr column names the stored attribute that SelectorValue looks up with FindAttr, so every
// entry, including those answered by SpecialValue, needs that keyword in the object's definition
// before it gives any value.
const Selector kQMgrSelectors[] = {
    {MQCA_Q_MGR_NAME, "QMNAME", 48, nullptr, 0, 0},
    {MQIA_COMMAND_LEVEL, "CMDLEVEL", 0, nullptr, 0, 0},
    {MQIA_PLATFORM, "PLATFORM", 0, nullptr, 0, 0},
    {MQIA_CODED_CHAR_SET_ID, "CCSID", 0, nullptr, 0, 0},
    {MQIA_MAX_MSG_LENGTH, "MAXMSGL", 0, nullptr, 0, 0},
    {MQIA_MAX_PRIORITY, "MAXPRTY", 0, nullptr, 0, 0},
    {MQIA_MAX_HANDLES, "MAXHANDS", 0, nullptr, 0, 0},
    {MQIA_MAX_UNCOMMITTED_MSGS, "MAXUMSGS", 0, nullptr, 0, 0},
    {MQIA_SYNCPOINT, "SYNCPT", 0, "SYNCPT", MQSP_AVAILABLE, MQSP_AVAILABLE},
    {MQCA_Q_MGR_DESC, "DESCR", 64, nullptr, 0, 0},
    {MQCA_DEAD_LETTER_Q_NAME, "DEADQ", 48, nullptr, 0, 0},
    {MQCA_COMMAND_INPUT_Q_NAME, "COMMANDQ", 48, nullptr, 0, 0},
    {MQCA_Q_MGR_IDENTIFIER, "QMID", 48, nullptr, 0, 0},
};

// A non-null on keyword makes a selector two-valued: a stored "YES" for DEFPSIST gives
// MQPER_PERSISTENT and any other text gives MQPER_NOT_PERSISTENT; a charLen above zero makes it a
// character selector.
const Selector kQueueSelectors[] = {
    {MQCA_Q_NAME, "QUEUE", 48, nullptr, 0, 0},
    {MQIA_Q_TYPE, "TYPE", 0, nullptr, 0, 0},
    {MQCA_Q_DESC, "DESCR", 64, nullptr, 0, 0},
    {MQIA_MAX_Q_DEPTH, "MAXDEPTH", 0, nullptr, 0, 0},
    {MQIA_MAX_MSG_LENGTH, "MAXMSGL", 0, nullptr, 0, 0},
    {MQIA_CURRENT_Q_DEPTH, "CURDEPTH", 0, nullptr, 0, 0},
    {MQIA_OPEN_INPUT_COUNT, "IPPROCS", 0, nullptr, 0, 0},
    {MQIA_OPEN_OUTPUT_COUNT, "OPPROCS", 0, nullptr, 0, 0},
    {MQIA_DEF_PRIORITY, "DEFPRTY", 0, nullptr, 0, 0},
    {MQIA_DEF_PERSISTENCE, "DEFPSIST", 0, "YES", MQPER_PERSISTENT, MQPER_NOT_PERSISTENT},
    {MQIA_INHIBIT_GET, "GET", 0, "DISABLED", MQQA_GET_INHIBITED, MQQA_GET_ALLOWED},
    {MQIA_INHIBIT_PUT, "PUT", 0, "DISABLED", MQQA_PUT_INHIBITED, MQQA_PUT_ALLOWED},
    {MQIA_SHAREABILITY, "SHARE", 0, "SHARE", MQQA_SHAREABLE, MQQA_NOT_SHAREABLE},
    {MQIA_DEF_INPUT_OPEN_OPTION, "DEFSOPT", 0, "EXCL", MQOO_INPUT_EXCLUSIVE, MQOO_INPUT_SHARED},
    {MQIA_HARDEN_GET_BACKOUT, "HARDENBO", 0, "HARDENBO", MQQA_BACKOUT_HARDENED, MQQA_BACKOUT_NOT_HARDENED},
    {MQIA_USAGE, "USAGE", 0, "XMITQ", MQUS_TRANSMISSION, MQUS_NORMAL},
    {MQIA_DEFINITION_TYPE, "DEFTYPE", 0, nullptr, 0, 0},
    {MQIA_BACKOUT_THRESHOLD, "BOTHRESH", 0, nullptr, 0, 0},
    {MQCA_BACKOUT_REQ_Q_NAME, "BOQNAME", 48, nullptr, 0, 0},
    {MQIA_TRIGGER_CONTROL, "TRIGGER", 0, "TRIGGER", MQTC_ON, MQTC_OFF},
    {MQIA_TRIGGER_DEPTH, "TRIGDPTH", 0, nullptr, 0, 0},
    {MQIA_TRIGGER_MSG_PRIORITY, "TRIGMPRI", 0, nullptr, 0, 0},
    {MQCA_TRIGGER_DATA, "TRIGDATA", 64, nullptr, 0, 0},
    {MQCA_INITIATION_Q_NAME, "INITQ", 48, nullptr, 0, 0},
    {MQCA_PROCESS_NAME, "PROCESS", 48, nullptr, 0, 0},
    {MQIA_RETENTION_INTERVAL, "RETINTVL", 0, nullptr, 0, 0},
    {MQIA_Q_DEPTH_HIGH_LIMIT, "QDEPTHHI", 0, nullptr, 0, 0},
    {MQIA_Q_DEPTH_LOW_LIMIT, "QDEPTHLO", 0, nullptr, 0, 0},
    {MQIA_Q_SERVICE_INTERVAL, "QSVCINT", 0, nullptr, 0, 0},
    {MQCA_CREATION_DATE, "CRDATE", 12, nullptr, 0, 0},
    {MQCA_CREATION_TIME, "CRTIME", 8, nullptr, 0, 0},
    {MQCA_ALTERATION_DATE, "ALTDATE", 12, nullptr, 0, 0},
    {MQCA_ALTERATION_TIME, "ALTTIME", 8, nullptr, 0, 0},
    {MQCA_CLUSTER_NAME, "CLUSTER", 48, nullptr, 0, 0},
    {MQCA_CLUSTER_NAMELIST, "CLUSNL", 48, nullptr, 0, 0},
    {MQIA_CLWL_Q_RANK, "CLWLRANK", 0, nullptr, 0, 0},
    {MQIA_CLWL_Q_PRIORITY, "CLWLPRTY", 0, nullptr, 0, 0},
    {MQCA_BASE_OBJECT_NAME, "TARGET", 48, nullptr, 0, 0},
    {MQCA_REMOTE_Q_NAME, "RNAME", 48, nullptr, 0, 0},
    {MQCA_REMOTE_Q_MGR_NAME, "RQMNAME", 48, nullptr, 0, 0},
    {MQCA_XMIT_Q_NAME, "XMITQ", 48, nullptr, 0, 0},
    {MQCA_CUSTOM, "CUSTOM", 128, nullptr, 0, 0},
    {MQCA_CLUS_CHL_NAME, "CLCHNAME", 48, nullptr, 0, 0},
};

// N is deduced from the array type, so the count handed back always matches the table without a
// separate constant.
template <size_t N>
const Selector* Table(const Selector (&t)[N], int* count) {
  *count = static_cast<int>(N);
  return t;
}

// Any subtype other than QL, QM or QA is reported as a remote queue.
MQLONG QueueType(uint32_t sub) {
  return sub == QL ? MQQT_LOCAL : sub == QM ? MQQT_MODEL : sub == QA ? MQQT_ALIAS : MQQT_REMOTE;
}

// Unrecognised text, including an empty value, is coded as MQQDT_PREDEFINED.
MQLONG DefinitionType(const std::string& d) {
  return d == "PERMDYN" ? MQQDT_PERMANENT_DYNAMIC : d == "TEMPDYN" ? MQQDT_TEMPORARY_DYNAMIC
         : d == "SHAREDYN" ? MQQDT_SHARED_DYNAMIC : MQQDT_PREDEFINED;
}

// Values that do not come from a stored attribute; false when s is not one.
bool SpecialValue(const QueueManager& qm, const MqObject& o, const Selector& s, MQLONG* number,
                  std::string* text) {
  switch (s.id) {
    // For an object of another class this case gives false, and SelectorValue then falls back to
    // the stored attribute.
    case MQCA_Q_MGR_NAME: return o.cls == ObjClass::QMgr && (*text = qm.name, true);
    case MQIA_PLATFORM: return *number = qm.platform, true;
    case MQIA_COMMAND_LEVEL: return *number = qm.cmdLevel, true;
    case MQCA_COMMAND_INPUT_Q_NAME: return *text = CommandQueueName(qm), true;
    case MQCA_Q_NAME: return *text = o.name, true;
    case MQIA_Q_TYPE: return *number = QueueType(o.subtype), true;
    case MQIA_CURRENT_Q_DEPTH:
    case MQIA_OPEN_INPUT_COUNT:
    case MQIA_OPEN_OUTPUT_COUNT: {
      // Depth and open counts change as applications work, so they are read from the runtime part
      // under its own mutex rather than from the stored attributes.
      std::lock_guard<std::mutex> l(o.rt->mu);
      *number = s.id == MQIA_CURRENT_Q_DEPTH ? o.rt->Depth()
                : s.id == MQIA_OPEN_INPUT_COUNT ? o.rt->inputCount : o.rt->outputCount;
      return true;
    }
    default: return false;
  }
}

}  // namespace

// Classes other than the queue manager and queues have no table: count is set to 0 and null is
// returned, and FindSelector's loop then runs no times.
const Selector* Selectors(ObjClass cls, int* count) {
  if (cls == ObjClass::QMgr) return Table(kQMgrSelectors, count);
  if (cls == ObjClass::Queue) return Table(kQueueSelectors, count);
  *count = 0;
  return nullptr;
}

const Selector* FindSelector(ObjClass cls, MQLONG id) {
  int n = 0;
  const Selector* t = Selectors(cls, &n);
  // Linear search; the first entry with a matching id wins.
  for (int i = 0; i < n; ++i)
    if (t[i].id == id) return &t[i];
  return nullptr;
}

bool SelectorValue(const QueueManager& qm, const MqObject& o, const Selector& s, MQLONG* number,
                   std::string* text) {
  // The attribute must exist in the object's definition and apply to its subtype, so a selector
  // for an attribute that only some queue types have gives false for the others.
  int i = FindAttr(o.def(), s.attr);
  if (i < 0 || !AppliesTo(o.def().attrs[i], o.subtype)) return false;
  bool live = s.id == MQIA_CURRENT_Q_DEPTH || s.id == MQIA_OPEN_INPUT_COUNT || s.id == MQIA_OPEN_OUTPUT_COUNT;
  // The live counts are read through o.rt, so an object whose rt is null gives false here instead
  // of reaching SpecialValue.
  if (live && !o.rt) return false;
  if (SpecialValue(qm, o, s, number, text)) return true;
  const std::string& v = o.v[i];
  // The stored text is coded by the selector's kind, in this order: characters as they are, the
  // definition type by keyword, a two-valued keyword to ifOn or ifOff, and anything else through
  // atoi, which gives 0 for text that is not a number.
  if (s.charLen) *text = v;
  else if (s.id == MQIA_DEFINITION_TYPE) *number = DefinitionType(v);
  else if (s.on) *number = v == s.on ? s.ifOn : s.ifOff;
  else *number = atoi(v.c_str());
  return true;
}

}  // namespace mqsim
