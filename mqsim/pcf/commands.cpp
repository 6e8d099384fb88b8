// The plain PCF commands of the command server: inquire queue manager, inquire
// queue (and the name inquiries of other object types), clear queue, reset queue
// statistics and ping.
#include <cstdlib>

#include "mqi/mqi.h"
#include "qmgr/cmdserver.h"
#include "qmgr/qmgr.h"
#include "util/text.h"

namespace mqsim {

namespace {

struct PcfAttr {
  const char* mqsc;   // attribute keyword in the object tables
  MQLONG id;
  bool text;          // MQCFST (else MQCFIN from the decimal value)
};

const PcfAttr kQueueAttrs[] = {
    {"DESCR", MQCA_Q_DESC, true},
    {"MAXDEPTH", MQIA_MAX_Q_DEPTH, false},
    {"MAXMSGL", MQIA_MAX_MSG_LENGTH, false},
    {"CURDEPTH", MQIA_CURRENT_Q_DEPTH, false},
    {"IPPROCS", MQIA_OPEN_INPUT_COUNT, false},
    {"OPPROCS", MQIA_OPEN_OUTPUT_COUNT, false},
    {"DEFPRTY", MQIA_DEF_PRIORITY, false},
    {"BOTHRESH", MQIA_BACKOUT_THRESHOLD, false},
    {"BOQNAME", MQCA_BACKOUT_REQ_Q_NAME, true},
    {"TRIGDPTH", MQIA_TRIGGER_DEPTH, false},
    {"TRIGMPRI", MQIA_TRIGGER_MSG_PRIORITY, false},
    {"TRIGDATA", MQCA_TRIGGER_DATA, true},
    {"INITQ", MQCA_INITIATION_Q_NAME, true},
    {"PROCESS", MQCA_PROCESS_NAME, true},
    {"RETINTVL", MQIA_RETENTION_INTERVAL, false},
    {"QDEPTHHI", MQIA_Q_DEPTH_HIGH_LIMIT, false},
    {"QDEPTHLO", MQIA_Q_DEPTH_LOW_LIMIT, false},
    {"QSVCINT", MQIA_Q_SERVICE_INTERVAL, false},
    {"CRDATE", MQCA_CREATION_DATE, true},
    {"CRTIME", MQCA_CREATION_TIME, true},
    {"ALTDATE", MQCA_ALTERATION_DATE, true},
    {"ALTTIME", MQCA_ALTERATION_TIME, true},
    {"CLUSTER", MQCA_CLUSTER_NAME, true},
    {"CLUSNL", MQCA_CLUSTER_NAMELIST, true},
    {"TARGET", MQCA_BASE_OBJECT_NAME, true},
    {"RNAME", MQCA_REMOTE_Q_NAME, true},
    {"RQMNAME", MQCA_REMOTE_Q_MGR_NAME, true},
    {"XMITQ", MQCA_XMIT_Q_NAME, true},
    {"CLWLRANK", MQIA_CLWL_Q_RANK, false},
    {"CLWLPRTY", MQIA_CLWL_Q_PRIORITY, false},
    {"CUSTOM", MQCA_CUSTOM, true},
    {"CLCHNAME", MQCA_CLUS_CHL_NAME, true},
};

MQLONG QueueType(uint32_t sub) {
  return sub == QL ? MQQT_LOCAL : sub == QM ? MQQT_MODEL : sub == QA ? MQQT_ALIAS : MQQT_REMOTE;
}

// The value of a queue attribute, live ones from the run-time state.
std::string QueueValue(const MqObject& q, const char* kw) {
  std::string_view k(kw);
  if (q.rt && (k == "CURDEPTH" || k == "IPPROCS" || k == "OPPROCS")) {
    std::lock_guard<std::mutex> l(q.rt->mu);
    return std::to_string(k == "CURDEPTH" ? q.rt->Depth() : k == "IPPROCS" ? q.rt->inputCount
                                                                           : q.rt->outputCount);
  }
  return q.Get(kw);
}

// The queue type filter of an inquiry (MQIA_Q_TYPE; absent or MQQT_ALL: every type).
bool TypeWanted(const PcfParam* type, const MqObject& q) {
  if (!type || type->type != MQCFT_INTEGER || q.cls != ObjClass::Queue) return true;
  MQLONG t = type->value;
  bool known = t == MQQT_LOCAL || t == MQQT_MODEL || t == MQQT_ALIAS || t == MQQT_REMOTE;
  return !known || t == QueueType(q.subtype);
}

bool Wanted(const std::vector<MQLONG>* sel, MQLONG id) {
  if (!sel) return true;
  for (MQLONG s : *sel)
    if (s == id || s == MQIACF_ALL) return true;
  return false;
}

void AddQueueAttrs(const MqObject& q, const std::vector<MQLONG>* sel, PcfWriter& w) {
  w.Str(MQCA_Q_NAME, q.name, 48);
  w.Int(MQIA_Q_TYPE, QueueType(q.subtype));
  const ClassDef& cd = q.def();
  for (const PcfAttr& a : kQueueAttrs) {
    int i = FindAttr(cd, a.mqsc);
    if (i < 0 || !AppliesTo(cd.attrs[i], q.subtype) || !Wanted(sel, a.id)) continue;
    std::string v = QueueValue(q, a.mqsc);
    if (a.text) {
      w.Str(a.id, v, cd.attrs[i].maxv <= 64 ? static_cast<size_t>(cd.attrs[i].maxv) : 0);
    } else {
      long long n = 0;
      if (ParseInt(v, &n)) w.Int(a.id, static_cast<MQLONG>(n));
    }
  }
}

// The object name (generic allowed) that a command must carry; without it the
// command fails with MQRCCF_PARM_COUNT_TOO_SMALL and false is returned.
bool RequiredName(const PcfRequest& req, MQLONG id, Responder& out, std::string* name) {
  const PcfParam* p = req.Find(id);
  if (p && p->type == MQCFT_STRING) {
    *name = p->str;
    return true;
  }
  out.Next(req.hdr.Command, MQCC_FAILED, MQRCCF_PARM_COUNT_TOO_SMALL);
  out.Finish(req.hdr.Command);
  return false;
}

const std::vector<MQLONG>* Selectors(const PcfRequest& req, MQLONG id) {
  const PcfParam* p = req.Find(id);
  return p && p->type == MQCFT_INTEGER_LIST ? &p->ints : nullptr;
}

void InquireQMgr(QueueManager& qm, const PcfRequest& req, Responder& out) {
  const std::vector<MQLONG>* sel = Selectors(req, MQIACF_Q_MGR_ATTRS);
  std::lock_guard<std::mutex> lock(qm.mu);
  MqObject* o = qm.store.Find(ObjClass::QMgr, qm.name);
  PcfWriter& w = out.Next(MQCMD_INQUIRE_Q_MGR, MQCC_OK, MQRC_NONE);
  w.Str(MQCA_Q_MGR_NAME, qm.name, 48);
  if (Wanted(sel, MQIA_COMMAND_LEVEL)) w.Int(MQIA_COMMAND_LEVEL, atoi(o->Get("CMDLEVEL").c_str()));
  if (Wanted(sel, MQIA_PLATFORM)) w.Int(MQIA_PLATFORM, qm.platform);
  if (Wanted(sel, MQIA_CODED_CHAR_SET_ID)) w.Int(MQIA_CODED_CHAR_SET_ID, atoi(o->Get("CCSID").c_str()));
  if (Wanted(sel, MQIA_MAX_MSG_LENGTH)) w.Int(MQIA_MAX_MSG_LENGTH, atoi(o->Get("MAXMSGL").c_str()));
  if (Wanted(sel, MQCA_Q_MGR_DESC)) w.Str(MQCA_Q_MGR_DESC, o->Get("DESCR"), 64);
  if (Wanted(sel, MQCA_DEAD_LETTER_Q_NAME)) w.Str(MQCA_DEAD_LETTER_Q_NAME, o->Get("DEADQ"), 48);
  if (Wanted(sel, MQCA_COMMAND_INPUT_Q_NAME))
    w.Str(MQCA_COMMAND_INPUT_Q_NAME, o->Get("COMMANDQ"), 48);
  if (Wanted(sel, MQCA_Q_MGR_IDENTIFIER)) w.Str(MQCA_Q_MGR_IDENTIFIER, qm.qmid, 48);
  out.Finish(MQCMD_INQUIRE_Q_MGR);
}

void InquireQueues(QueueManager& qm, const PcfRequest& req, Responder& out) {
  std::string name;
  if (!RequiredName(req, MQCA_Q_NAME, out, &name)) return;
  const std::vector<MQLONG>* sel = Selectors(req, MQIACF_Q_ATTRS);
  const PcfParam* type = req.Find(MQIA_Q_TYPE);
  std::lock_guard<std::mutex> lock(qm.mu);
  int n = 0;
  qm.store.ForEachMatch(ObjClass::Queue, name, [&](const MqObject& q) {
    if (!TypeWanted(type, q)) return true;
    AddQueueAttrs(q, sel, out.Next(MQCMD_INQUIRE_Q, MQCC_OK, MQRC_NONE));
    ++n;
    return true;
  });
  if (n == 0) out.Next(MQCMD_INQUIRE_Q, MQCC_FAILED, MQRC_UNKNOWN_OBJECT_NAME);
  out.Finish(MQCMD_INQUIRE_Q);
}

// Inquiries of the other object types answer with the object names (and the
// channel type), which is what name lists and completion need.
void InquireNames(QueueManager& qm, const PcfRequest& req, Responder& out, ObjClass cls, MQLONG nameId) {
  MQLONG cmd = req.hdr.Command;
  std::string name;
  if (!RequiredName(req, nameId, out, &name)) return;
  std::lock_guard<std::mutex> lock(qm.mu);
  int n = 0;
  static const MQLONG chlTypes[] = {MQCHT_SENDER,   MQCHT_SERVER,  MQCHT_RECEIVER, MQCHT_REQUESTER,
                                    MQCHT_CLNTCONN, MQCHT_SVRCONN, MQCHT_CLUSSDR,  MQCHT_CLUSRCVR};
  qm.store.ForEachMatch(cls, name, [&](const MqObject& o) {
    PcfWriter& w = out.Next(cmd, MQCC_OK, MQRC_NONE);
    w.Str(nameId, o.name, cls == ObjClass::Channel ? 20 : 48);
    if (cls == ObjClass::Channel)
      for (int i = 0; i < 8; ++i)
        if (o.subtype == (1u << i)) w.Int(MQIACH_CHANNEL_TYPE, chlTypes[i]);
    ++n;
    return true;
  });
  if (n == 0) out.Next(cmd, MQCC_FAILED, MQRC_UNKNOWN_OBJECT_NAME);
  out.Finish(cmd);
}

// The *_NAMES inquiries: one response listing every matching name (and, for
// queues, their types).
void InquireNameList(QueueManager& qm, const PcfRequest& req, Responder& out, ObjClass cls, MQLONG nameId,
                     MQLONG listId) {
  MQLONG cmd = req.hdr.Command;
  std::string name;
  if (!RequiredName(req, nameId, out, &name)) return;
  const PcfParam* type = cls == ObjClass::Queue ? req.Find(MQIA_Q_TYPE) : nullptr;
  std::vector<std::string> names;
  std::vector<MQLONG> types;
  {
    std::lock_guard<std::mutex> lock(qm.mu);
    qm.store.ForEachMatch(cls, name, [&](const MqObject& o) {
      if (!TypeWanted(type, o)) return true;
      names.push_back(o.name);
      types.push_back(cls == ObjClass::Queue ? QueueType(o.subtype) : 0);
      return true;
    });
  }
  PcfWriter& w = out.Next(cmd, MQCC_OK, MQRC_NONE);
  w.StrList(listId, names, cls == ObjClass::Channel ? 20 : 48);
  if (cls == ObjClass::Queue) w.IntList(MQIACF_Q_TYPES, types);
  out.Finish(cmd);
}

void ClearQueue(QueueManager& qm, const PcfRequest& req, Responder& out) {
  std::string name;
  if (!RequiredName(req, MQCA_Q_NAME, out, &name)) return;
  MQLONG rc = MQRC_NONE;
  {
    std::lock_guard<std::mutex> lock(qm.mu);
    MqObject* q = FindQueue(qm, name);
    if (!q) rc = MQRC_UNKNOWN_OBJECT_NAME;
    else if (q->subtype != QL || !q->rt) rc = MQRCCF_Q_WRONG_TYPE;
    else {
      std::lock_guard<std::mutex> l(q->rt->mu);
      if (q->rt->inputCount || q->rt->outputCount) rc = MQRC_OBJECT_IN_USE;
      else if (q->rt->uncommitted) rc = MQRC_Q_NOT_EMPTY;
      else q->rt->msgs.clear();
    }
  }
  out.Next(MQCMD_CLEAR_Q, rc ? MQCC_FAILED : MQCC_OK, rc);
  out.Finish(MQCMD_CLEAR_Q);
}

void ResetQStats(QueueManager& qm, const PcfRequest& req, Responder& out) {
  std::string name;
  if (!RequiredName(req, MQCA_Q_NAME, out, &name)) return;
  std::lock_guard<std::mutex> lock(qm.mu);
  int n = 0;
  qm.store.ForEachMatch(ObjClass::Queue, name, [&](const MqObject& q) {
    if (q.subtype != QL || !q.rt) return true;
    std::lock_guard<std::mutex> l(q.rt->mu);
    auto now = std::chrono::steady_clock::now();
    auto secs = std::chrono::duration_cast<std::chrono::seconds>(now - q.rt->resetAt).count();
    PcfWriter& w = out.Next(MQCMD_RESET_Q_STATS, MQCC_OK, MQRC_NONE);
    w.Str(MQCA_Q_NAME, q.name, 48);
    w.Int(MQIA_TIME_SINCE_RESET, static_cast<MQLONG>(secs));
    w.Int(MQIA_HIGH_Q_DEPTH, static_cast<MQLONG>(q.rt->highDepth));
    w.Int(MQIA_MSG_ENQ_COUNT, static_cast<MQLONG>(q.rt->enqCount));
    w.Int(MQIA_MSG_DEQ_COUNT, static_cast<MQLONG>(q.rt->deqCount));
    q.rt->enqCount = q.rt->deqCount = 0;
    q.rt->highDepth = q.rt->Depth();
    q.rt->resetAt = now;
    ++n;
    return true;
  });
  if (n == 0) out.Next(MQCMD_RESET_Q_STATS, MQCC_FAILED, MQRC_UNKNOWN_OBJECT_NAME);
  out.Finish(MQCMD_RESET_Q_STATS);
}

}  // namespace

void RunPcfCommand(QueueManager& qm, const PcfRequest& req, Responder& out) {
  // The object inquiries and name inquiries, one row per object class.
  struct NameCommand { MQLONG inquire, names; ObjClass cls; MQLONG nameId, listId; };
  static const NameCommand kNameCommands[] = {
      {0, MQCMD_INQUIRE_Q_NAMES, ObjClass::Queue, MQCA_Q_NAME, MQCACF_Q_NAMES},
      {MQCMD_INQUIRE_CHANNEL, MQCMD_INQUIRE_CHANNEL_NAMES, ObjClass::Channel, MQCACH_CHANNEL_NAME,
       MQCACH_CHANNEL_NAMES},
      {MQCMD_INQUIRE_NAMELIST, MQCMD_INQUIRE_NAMELIST_NAMES, ObjClass::Namelist, MQCA_NAMELIST_NAME,
       MQCACF_NAMELIST_NAMES},
      {MQCMD_INQUIRE_PROCESS, MQCMD_INQUIRE_PROCESS_NAMES, ObjClass::Process, MQCA_PROCESS_NAME,
       MQCACF_PROCESS_NAMES},
      {MQCMD_INQUIRE_AUTH_INFO, MQCMD_INQUIRE_AUTH_INFO_NAMES, ObjClass::AuthInfo, MQCA_AUTH_INFO_NAME,
       MQCACF_AUTH_INFO_NAMES},
      {MQCMD_INQUIRE_TOPIC, MQCMD_INQUIRE_TOPIC_NAMES, ObjClass::Topic, MQCA_TOPIC_NAME, MQCACF_TOPIC_NAMES},
  };
  for (const NameCommand& n : kNameCommands) {
    if (req.hdr.Command == n.inquire) return InquireNames(qm, req, out, n.cls, n.nameId);
    if (req.hdr.Command == n.names) return InquireNameList(qm, req, out, n.cls, n.nameId, n.listId);
  }
  switch (req.hdr.Command) {
    case MQCMD_INQUIRE_Q_MGR: return InquireQMgr(qm, req, out);
    case MQCMD_INQUIRE_Q: return InquireQueues(qm, req, out);
    case MQCMD_CLEAR_Q: return ClearQueue(qm, req, out);
    case MQCMD_RESET_Q_STATS: return ResetQStats(qm, req, out);
    case MQCMD_PING_Q_MGR:
      out.Next(MQCMD_PING_Q_MGR, MQCC_OK, MQRC_NONE);
      return out.Finish(MQCMD_PING_Q_MGR);
    default:
      out.Next(req.hdr.Command, MQCC_FAILED, MQRCCF_CFH_COMMAND_ERROR);
      return out.Finish(req.hdr.Command);
  }
}

}  // namespace mqsim
