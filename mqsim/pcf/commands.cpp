// The plain PCF commands of the command server: inquire queue manager, inquire
// queue (and the name inquiries of other object types), clear queue, reset queue
// statistics and ping.
#include <cstdlib>

#include "mqi/mqi.h"
#include "qmgr/cmdserver.h"
#include "qmgr/responder.h"
#include "qmgr/qmgr.h"
#include "qmgr/selectors.h"
#include "util/text.h"

namespace mqsim {

namespace {

// Maps a stored queue subtype to its MQQT value. Any subtype that is not QL, QM or QA, including
// 0, is reported as remote.
MQLONG QueueType(uint32_t sub) {
  return sub == QL ? MQQT_LOCAL : sub == QM ? MQQT_MODEL : sub == QA ? MQQT_ALIAS : MQQT_REMOTE;
}

// The queue type filter of an inquiry (MQIA_Q_TYPE; absent or MQQT_ALL: every type).
bool TypeWanted(const PcfParam* type, const MqObject& q) {
  // With no filter, a non-integer filter, or an object that is not a queue, the object is kept.
  if (!type || type->type != MQCFT_INTEGER || q.cls != ObjClass::Queue) return true;
  MQLONG t = type->value;
  // A value that is not one of the four types, such as MQQT_ALL, keeps every queue. MQQT_ALIAS
  // keeps only QA queues.
  bool known = t == MQQT_LOCAL || t == MQQT_MODEL || t == MQQT_ALIAS || t == MQQT_REMOTE;
  return !known || t == QueueType(q.subtype);
}

// A null list means the request carried no selector list, so every attribute is wanted. Otherwise
// an id is wanted on an exact match or when MQIACF_ALL is in the list; an empty list wants
// nothing.
bool Wanted(const std::vector<MQLONG>* sel, MQLONG id) {
  if (!sel) return true;
  for (MQLONG s : *sel)
    if (s == id || s == MQIACF_ALL) return true;
  return false;
}

// Adds the attributes of an object: the first `always` selectors of its class
// whatever was asked, then those the selector list asks for.
void AddAttrs(const QueueManager& qm, const MqObject& o, const std::vector<MQLONG>* sel, int always,
              PcfWriter& w) {
  // Walks the class's selector table in its order. Entries at indexes below `always` are written
  // even if not asked for, but any entry for which SelectorValue yields nothing is skipped, forced
  // or not. A non-zero charLen writes a blank-padded string of that length; otherwise an integer
  // is written.
  int n = 0;
  const Selector* t = Selectors(o.cls, &n);
  for (int i = 0; i < n; ++i) {
    MQLONG number = 0;
    std::string text;
    if ((i >= always && !Wanted(sel, t[i].id)) || !SelectorValue(qm, o, t[i], &number, &text)) continue;
    if (t[i].charLen) w.Str(t[i].id, text, static_cast<size_t>(t[i].charLen));
    else w.Int(t[i].id, number);
  }
}

// The object name (generic allowed) that a command must carry.  Without it the
// command fails with MQRCCF_PARM_COUNT_TOO_SMALL, with a name longer than the
// object's names with MQRCCF_CFST_STRING_LENGTH_ERR, and false is returned.
bool RequiredName(const PcfRequest& req, MQLONG id, Responder& out, std::string* name) {
  const PcfParam* p = req.Find(id);
  // The length check is made on the string after ParsePcf has stripped its trailing blanks, so the
  // padding of a fixed-width name does not count against the limit.
  size_t limit = id == MQCACH_CHANNEL_NAME ? MQ_CHANNEL_NAME_LENGTH : MQ_OBJECT_NAME_LENGTH;
  MQLONG rc = !p || p->type != MQCFT_STRING ? MQRCCF_PARM_COUNT_TOO_SMALL
              : p->str.size() > limit       ? MQRCCF_CFST_STRING_LENGTH_ERR
                                            : MQRC_NONE;
  if (rc == MQRC_NONE) {
    *name = p->str;
    return true;
  }
  // On failure the single failed response is both written and finished here, so the caller only
  // has to return.
  out.Next(req.hdr.Command, MQCC_FAILED, rc);
  out.Finish(req.hdr.Command);
  return false;
}

// Returns the request's integer-list parameter. It is nullptr when that parameter is absent or of
// another type, and Wanted then treats the request as asking for everything.
const std::vector<MQLONG>* Selectors(const PcfRequest& req, MQLONG id) {
  const PcfParam* p = req.Find(id);
  return p && p->type == MQCFT_INTEGER_LIST ? &p->ints : nullptr;
}

void InquireQMgr(QueueManager& qm, const PcfRequest& req, Responder& out) {
  const std::vector<MQLONG>* sel = Selectors(req, MQIACF_Q_MGR_ATTRS);
  // The store lookup, the settings reads and the whole response are done while holding qm.mu.
  std::lock_guard<std::mutex> lock(qm.mu);
  MqObject* o = qm.store.Find(ObjClass::QMgr, qm.name);
  PcfWriter& w = out.Next(MQCMD_INQUIRE_Q_MGR, MQCC_OK, MQRC_NONE);
  AddAttrs(qm, *o, sel, 1, w);  // the name always
  // A monitoring component inside the queue manager adds its own level to the
  // answer of the command-level query.
  if (qm.settings.tervinLevel > 0 && Wanted(sel, MQIA_COMMAND_LEVEL)) {
    // The two extra integers go in only when the level is positive and the command level was asked
    // for, which includes the cases of MQIACF_ALL or no selector list.
    w.Int(kTervinCmdLevel, static_cast<MQLONG>(qm.settings.tervinLevel));
    w.Int(kTervinFeatures, static_cast<MQLONG>(qm.settings.tervinFeatures));
  }
  out.Finish(MQCMD_INQUIRE_Q_MGR);
}

void InquireQueues(QueueManager& qm, const PcfRequest& req, Responder& out) {
  std::string name;
  if (!RequiredName(req, MQCA_Q_NAME, out, &name)) return;
  const std::vector<MQLONG>* sel = Selectors(req, MQIACF_Q_ATTRS);
  const PcfParam* type = req.Find(MQIA_Q_TYPE);
  // The lock is taken only after the request has been read, since the name, selectors and type
  // filter touch only the request.
  std::lock_guard<std::mutex> lock(qm.mu);
  int n = 0;
  // The name may be generic. Each match that passes the type filter gets its own response, and
  // returning true lets the walk go on.
  qm.store.ForEachMatch(ObjClass::Queue, name, [&](const MqObject& q) {
    if (!TypeWanted(type, q)) return true;
    AddAttrs(qm, q, sel, 2, out.Next(MQCMD_INQUIRE_Q, MQCC_OK, MQRC_NONE));  // name and type always
    ++n;
    return true;
  });
  // No match, including the case where the type filter dropped every match, gives a single failed
  // response.
  if (n == 0) out.Next(MQCMD_INQUIRE_Q, MQCC_FAILED, MQRC_UNKNOWN_OBJECT_NAME);
  out.Finish(MQCMD_INQUIRE_Q);
}

// Inquiries of the other object types answer with the object names (and the
// channel type), which is what name lists and completion need.
void InquireNames(QueueManager& qm, const PcfRequest& req, Responder& out, ObjClass cls, MQLONG nameId) {
  // The command code is taken from the request, so each response repeats whichever inquiry was
  // asked.
  MQLONG cmd = req.hdr.Command;
  std::string name;
  if (!RequiredName(req, nameId, out, &name)) return;
  std::lock_guard<std::mutex> lock(qm.mu);
  int n = 0;
  // Indexed by bit position: a channel whose subtype is 1 << i reports chlTypes[i]. For example,
  // subtype 4 gives MQCHT_RECEIVER. A subtype that is not one of these eight single bits writes no
  // channel type.
  static const MQLONG chlTypes[] = {MQCHT_SENDER,   MQCHT_SERVER,  MQCHT_RECEIVER, MQCHT_REQUESTER,
                                    MQCHT_CLNTCONN, MQCHT_SVRCONN, MQCHT_CLUSSDR,  MQCHT_CLUSRCVR};
  qm.store.ForEachMatch(cls, name, [&](const MqObject& o) {
    PcfWriter& w = out.Next(cmd, MQCC_OK, MQRC_NONE);
    // Names are padded to 20 bytes for channels and to 48 bytes otherwise.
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
  // Only queues are filtered by type; other classes pass nullptr, so TypeWanted keeps them all.
  const PcfParam* type = cls == ObjClass::Queue ? req.Find(MQIA_Q_TYPE) : nullptr;
  std::vector<std::string> names;
  std::vector<MQLONG> types;
  {
    // The names are collected under the lock inside this scope, and the response is written after
    // the lock is released.
    std::lock_guard<std::mutex> lock(qm.mu);
    qm.store.ForEachMatch(cls, name, [&](const MqObject& o) {
      if (!TypeWanted(type, o)) return true;
      names.push_back(o.name);
      types.push_back(cls == ObjClass::Queue ? QueueType(o.subtype) : 0);
      return true;
    });
  }
  // Unlike InquireNames, having no match still gives a successful response, with an empty list.
  PcfWriter& w = out.Next(cmd, MQCC_OK, MQRC_NONE);
  w.StrList(listId, names, cls == ObjClass::Channel ? 20 : 48);
  // The types list runs parallel to the names list. For other classes it holds only zeros and is
  // never written.
  if (cls == ObjClass::Queue) w.IntList(MQIACF_Q_TYPES, types);
  out.Finish(cmd);
}

void ClearQueue(QueueManager& qm, const PcfRequest& req, Responder& out) {
  std::string name;
  if (!RequiredName(req, MQCA_Q_NAME, out, &name)) return;
  MQLONG rc = MQRC_NONE;
  {
    std::lock_guard<std::mutex> lock(qm.mu);
    // The queue's own mutex is taken while qm.mu is already held, so the locks nest in the order
    // qm.mu first, then q->rt->mu.
    MqObject* q = FindQueue(qm, name);
    if (!q) rc = MQRC_UNKNOWN_OBJECT_NAME;
    else if (q->subtype != QL || !q->rt) rc = MQRCCF_Q_WRONG_TYPE;
    else {
      std::lock_guard<std::mutex> l(q->rt->mu);
      // Open input or output handles give MQRC_OBJECT_IN_USE. Uncommitted work gives
      // MQRC_Q_NOT_EMPTY. Only when neither applies are all messages dropped.
      if (q->rt->inputCount || q->rt->outputCount) rc = MQRC_OBJECT_IN_USE;
      else if (q->rt->uncommitted) rc = MQRC_Q_NOT_EMPTY;
      else q->rt->msgs.clear();
    }
  }
  // An rc of zero means no fault was found, so the response is MQCC_OK.
  out.Next(MQCMD_CLEAR_Q, rc ? MQCC_FAILED : MQCC_OK, rc);
  out.Finish(MQCMD_CLEAR_Q);
}

void ResetQStats(QueueManager& qm, const PcfRequest& req, Responder& out) {
  std::string name;
  if (!RequiredName(req, MQCA_Q_NAME, out, &name)) return;
  std::lock_guard<std::mutex> lock(qm.mu);
  int n = 0;
  qm.store.ForEachMatch(ObjClass::Queue, name, [&](const MqObject& q) {
    // Queues that are not local, or that have no runtime, are skipped without a response. If every
    // match is skipped, the reply is unknown-object-name.
    if (q.subtype != QL || !q.rt) return true;
    std::lock_guard<std::mutex> l(q.rt->mu);
    auto now = std::chrono::steady_clock::now();
    // The number of whole seconds since the last reset, truncated toward zero.
    auto secs = std::chrono::duration_cast<std::chrono::seconds>(now - q.rt->resetAt).count();
    PcfWriter& w = out.Next(MQCMD_RESET_Q_STATS, MQCC_OK, MQRC_NONE);
    w.Str(MQCA_Q_NAME, q.name, 48);
    w.Int(MQIA_TIME_SINCE_RESET, static_cast<MQLONG>(secs));
    w.Int(MQIA_HIGH_Q_DEPTH, static_cast<MQLONG>(q.rt->highDepth));
    w.Int(MQIA_MSG_ENQ_COUNT, static_cast<MQLONG>(q.rt->enqCount));
    w.Int(MQIA_MSG_DEQ_COUNT, static_cast<MQLONG>(q.rt->deqCount));
    // The counters are cleared only after they have been reported. The high depth restarts at the
    // current depth, so a queue holding 5 messages will next report at least 5.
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

// The class table is checked first; anything it does not match falls through to the switch below.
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
      // Any command not handled above gets one failed response with MQRCCF_CFH_COMMAND_ERROR.
      out.Next(req.hdr.Command, MQCC_FAILED, MQRCCF_CFH_COMMAND_ERROR);
      return out.Finish(req.hdr.Command);
  }
}

}  // namespace mqsim
