// DISPLAY of run-time status: QSTATUS (TYPE QUEUE and HANDLE), CHSTATUS (the
// server-connection instances of client connections), CONN, QMSTATUS, LSSTATUS.
#include <unistd.h>

#include <cstdio>

#include "mqi/mqi.h"
#include "mqsc/cmd.h"
#include "mqsc/messages.h"
#include "mqsc/status_util.h"
#include "qmgr/qmgr.h"
#include "util/text.h"

namespace mqsim {

namespace {

// Each list holds the attribute names one display accepts as selection items or as a WHERE
// attribute; Parse checks every item against it through ValidIn, so a name missing here is a
// syntax error for that display.
const Names kQueueStatusNames = {"QUEUE", "TYPE", "CURDEPTH", "CURFSIZE", "CURMAXFS", "IPPROCS",
                                 "LGETDATE", "LGETTIME", "LPUTDATE", "LPUTTIME", "MEDIALOG",
                                 "MONQ", "MSGAGE", "OPPROCS", "QTIME", "UNCOM"};
const Names kHandleNames = {"QUEUE", "TYPE", "APPLDESC", "APPLTAG", "APPLTYPE", "BROWSE", "CHANNEL",
                            "CONNAME", "ASTATE", "HSTATE", "INPUT", "INQUIRE", "OUTPUT", "PID",
                            "QMURID", "SET", "TID", "URID", "URTYPE", "USERID"};
const Names kChStatusNames = {"CHANNEL", "CHLTYPE", "BUFSRCVD", "BUFSSENT", "BYTSRCVD", "BYTSSENT",
                              "CHSTADA", "CHSTATI", "COMPHDR", "COMPMSG", "COMPRATE", "COMPTIME",
                              "CONNAME", "CURRENT", "EXITTIME", "HBINT", "JOBNAME", "LOCLADDR",
                              "LSTMSGDA", "LSTMSGTI", "MCASTAT", "MCAUSER", "MONCHL", "MSGS",
                              "RAPPLTAG", "SECPROT", "SSLCERTI", "SSLCIPH", "SSLKEYDA", "SSLKEYTI",
                              "SSLPEER", "SSLRKEYS", "STATUS", "STOPREQ", "SUBSTATE", "CURSHCNV",
                              "MAXSHCNV", "RVERSION", "RPRODUCT"};
const Names kConnNames = {"CONN", "EXTCONN", "TYPE", "PID", "TID", "APPLDESC", "APPLTAG", "APPLTYPE",
                          "ASTATE", "CHANNEL", "CLIENTID", "CONNAME", "CONNOPTS", "USERID", "UOWLOG",
                          "UOWSTDA", "UOWSTTI", "UOWLOGDA", "UOWLOGTI", "URTYPE", "EXTURID", "QMURID",
                          "UOWSTATE", "CONNTAG", "OBJNAME", "OBJTYPE", "OPENOPTS", "HSTATE", "READA"};
const Names kQmStatusNames = {"QMNAME", "TYPE", "STATUS", "AUTOCLUS", "CHINIT", "CHKPTCNT", "CHKPTOPS",
                              "CHKPTSZ", "CMDSERV", "CONNS", "DATFSSZ", "DATFSUSE", "DATPATH",
                              "DISKLSN", "GRPLSN", "GRPNAME", "GRPROLE", "HOSTNAME", "INSTANCE",
                              "INSTDESC", "INSTNAME", "INSTPATH", "LDAPCONN", "LOGEXTSZ", "LOGFSSZ",
                              "LOGFSUSE", "LOGINUSE", "LOGPATH", "LOGPRIM", "LOGSEC", "LOGSTRDA",
                              "LOGSTRL", "LOGSTRTI", "LOGTYPE", "LOGUTIL", "QMFSSZ", "QMFSUSE",
                              "QUORUM", "REUSESZ", "STANDBY", "STARTDA", "STARTTI", "UNICLUS"};
const Names kLsStatusNames = {"LISTENER", "STATUS", "PID", "STARTDA", "STARTTI", "DESCR",
                              "TRPTYPE", "CONTROL", "IPADDR", "PORT", "BACKLOG"};

// Fills one TYPE(QUEUE) row for a local queue that has run-time state; the caller checks q.rt is
// set.
void QueueStatusRecord(const MqObject& q, Record& r) {
  r.Clear();
  AddKey(r, "QUEUE", q.name);
  AddKey(r, "TYPE", "QUEUE");
  // The lock is held to the end of the function, so the depth, byte total, counters and last
  // get/put times all come from one view of the queue.
  std::lock_guard<std::mutex> l(q.rt->mu);
  size_t bytes = 0;
  for (const StoredMessage& m : q.rt->msgs) bytes += m.data.size();
  AddKey(r, "CURDEPTH", r.Own(std::to_string(q.rt->Depth())), true);
  // Total message data in whole MiB, rounded down by integer division: 3,000,000 bytes gives 2,
  // anything under 1048576 gives 0.
  r.Add("CURFSIZE", r.Own(std::to_string(bytes / 1048576)), true);
  r.Add("CURMAXFS", "2088960", true);
  r.Add("IPPROCS", r.Own(std::to_string(q.rt->inputCount)), true);
  r.Add("LGETDATE", r.Own(q.rt->lastGetDate));
  r.Add("LGETTIME", r.Own(q.rt->lastGetTime));
  r.Add("LPUTDATE", r.Own(q.rt->lastPutDate));
  r.Add("LPUTTIME", r.Own(q.rt->lastPutTime));
  r.Add("MEDIALOG", "");
  r.Add("MONQ", "OFF");
  r.Add("MSGAGE", "");
  r.Add("OPPROCS", r.Own(std::to_string(q.rt->outputCount)), true);
  r.Add("QTIME", " , ");
  r.Add("UNCOM", YesNo(q.rt->uncommitted > 0));
}

// Fills one TYPE(HANDLE) row for handle h of connection cn; the caller holds cn.hmu while h is
// read.
void HandleRecord(const Connection& cn, const ObjHandle& h, Record& r) {
  r.Clear();
  AddKey(r, "QUEUE", h.qName);
  AddKey(r, "TYPE", "HANDLE");
  r.Add("APPLDESC", cn.client ? "IBM MQ Channel" : "");
  r.Add("APPLTAG", cn.applName);
  r.Add("APPLTYPE", cn.system ? "SYSTEM" : "USER");
  r.Add("BROWSE", YesNo(h.options & MQOO_BROWSE));
  // Both arms are string_view because cn.channel and the literal are different types.
  r.Add("CHANNEL", cn.client ? std::string_view(cn.channel) : "");
  r.Add("CONNAME", cn.conName);
  r.Add("ASTATE", "NONE");
  r.Add("HSTATE", "INACTIVE");
  // Exclusive input wins: a handle whose options hold MQOO_INPUT_EXCLUSIVE shows EXCL even if a
  // shared bit is also set; shared or as-queue-definition shows SHARED; otherwise NO.
  r.Add("INPUT", h.options & MQOO_INPUT_EXCLUSIVE ? "EXCL"
                 : h.options & (MQOO_INPUT_SHARED | MQOO_INPUT_AS_Q_DEF) ? "SHARED" : "NO");
  r.Add("INQUIRE", YesNo(h.options & MQOO_INQUIRE));
  r.Add("OUTPUT", YesNo(h.options & MQOO_OUTPUT));
  r.Add("PID", r.Own(std::to_string(cn.pid)), true);
  r.Add("QMURID", "0.0");
  r.Add("SET", YesNo(h.options & MQOO_SET));
  r.Add("TID", r.Own(std::to_string(cn.tid)), true);
  r.Add("URID", "XA_FORMATID[] XA_GTRID[] XA_BQUAL[]");
  r.Add("URTYPE", "QMGR");
  r.Add("USERID", cn.userId);
}

// TYPE and OPENTYPE are read first, defaulting to QUEUE and ALL, because TYPE chooses which name
// list the selection items and WHERE attribute are checked against; these options and CMDSCOPE are
// skipped by Parse so they are not taken as unknown attribute names.
void RunQStatus(Cmd& c) {
  std::string type, openType;
  if (!Option(c, "TYPE", {"QUEUE", "HANDLE"}, &type, "QUEUE")) return;
  if (!Option(c, "OPENTYPE", {"ALL", "INPUT", "OUTPUT"}, &openType, "ALL")) return;
  Selection sel;
  if (!Parse(c, &sel, type == "QUEUE" ? kQueueStatusNames : kHandleNames, {"TYPE", "OPENTYPE", "CMDSCOPE"}))
    return;
  Record r;
  int found = 0, shown = 0;
  c.qm.store.ForEachMatch(ObjClass::Queue, c.name, [&](const MqObject& q) {
    // Only local queues with run-time state count as found; a name that matches only other queue
    // types ends in NotFound.
    if (q.subtype != QL || !q.rt) return true;
    ++found;
    if (type == "QUEUE") {
      QueueStatusRecord(q, r);
      if (Passes(r, sel.where)) c.Detail(r, sel, kMsgQStatus), ++shown;
      return true;
    }
    // Handles are matched to the queue by sharing its run-time object; each connection's handle
    // map is locked while it is walked.
    for (Connection* cn : c.qm.conns) {
      std::lock_guard<std::mutex> l(cn->hmu);
      for (auto& [id, h] : cn->handles) {
        if (h->rt != q.rt) continue;
        bool in = h->options & (MQOO_INPUT_SHARED | MQOO_INPUT_EXCLUSIVE | MQOO_INPUT_AS_Q_DEF);
        // OPENTYPE(INPUT) keeps handles opened with any input option and OPENTYPE(OUTPUT) those
        // with MQOO_OUTPUT, so a browse-only handle is dropped by both and kept only under ALL.
        if ((openType == "INPUT" && !in) || (openType == "OUTPUT" && !(h->options & MQOO_OUTPUT))) continue;
        HandleRecord(*cn, *h, r);
        if (Passes(r, sel.where)) c.Detail(r, sel, kMsgQStatus), ++shown;
      }
    }
    return true;
  });
  // found counts queues, not rows: no matching queue gives NotFound, while matching queues with no
  // shown handle give NONE_FOUND for TYPE(HANDLE) only; a TYPE(QUEUE) display whose WHERE rejects
  // every row reports nothing.
  if (!found) return c.NotFound(c.name);
  if (!shown && type == "HANDLE") c.Fail(MQRCCF_NONE_FOUND, kMsgNoHandles);
}

// Fills one SVRCONN row for a client connection; traffic counters are zero and the channel start
// and last-message date and time are the queue manager's start date and time.
void ChannelStatusRecord(const QueueManager& qm, const Connection& cn, Record& r) {
  r.Clear();
  AddKey(r, "CHANNEL", cn.channel);
  AddKey(r, "CHLTYPE", "SVRCONN");
  std::string_view d = qm.startDate, t = qm.startTime;
  const char* counters[] = {"BUFSRCVD", "BUFSSENT", "BYTSRCVD", "BYTSSENT"};
  for (const char* n : counters) r.Add(n, "0", true);
  r.Add("CHSTADA", d);
  r.Add("CHSTATI", t);
  r.Add("COMPHDR", "NONE,NONE");
  r.Add("COMPMSG", "NONE,NONE");
  r.Add("COMPRATE", "0,0");
  r.Add("COMPTIME", "0,0");
  AddKey(r, "CONNAME", cn.conName);
  // CURRENT is the only field here set to the Word kind, and it is also marked as a key.
  Field& cur = r.Add("CURRENT", "CURRENT");
  cur.kind = FieldKind::Word;
  cur.key = true;
  r.Add("EXITTIME", "0,0");
  r.Add("HBINT", "300", true);
  r.Add("JOBNAME", r.Own(cn.connId));
  r.Add("LOCLADDR", "");
  r.Add("LSTMSGDA", d);
  r.Add("LSTMSGTI", t);
  r.Add("MCASTAT", "RUNNING");
  r.Add("MCAUSER", cn.userId);
  r.Add("MONCHL", "OFF");
  r.Add("MSGS", "0", true);
  r.Add("RAPPLTAG", cn.applName);
  r.Add("SECPROT", "NONE");
  r.Add("SSLCERTI", "");
  r.Add("SSLCIPH", "");
  r.Add("SSLKEYDA", "");
  r.Add("SSLKEYTI", "");
  r.Add("SSLPEER", "");
  r.Add("SSLRKEYS", "0", true);
  AddKey(r, "STATUS", "RUNNING");
  r.Add("STOPREQ", "NO");
  AddKey(r, "SUBSTATE", "RECEIVE");
  r.Add("CURSHCNV", "1", true);
  r.Add("MAXSHCNV", "10", true);
  r.Add("RVERSION", "09040200");
  r.Add("RPRODUCT", "MQCC");
}

// Rows come from the connection list, not the object store: one per client connection whose
// channel name matches the generic name. When none is shown, including when WHERE rejects them
// all, the command fails with CHL_STATUS_NOT_FOUND.
void RunChStatus(Cmd& c) {
  Selection sel;
  if (!Parse(c, &sel, kChStatusNames, {"CURRENT", "SAVED", "SHORT", "CHLTYPE", "CMDSCOPE", "MONITOR"})) return;
  Record r;
  int shown = 0;
  for (Connection* cn : c.qm.conns) {
    if (!cn->client || !GenericMatch(c.name, cn->channel)) continue;
    ChannelStatusRecord(c.qm, *cn, r);
    if (Passes(r, sel.where)) c.Detail(r, sel, kMsgChStatus), ++shown;
  }
  if (!shown) c.Fail(MQRCCF_CHL_STATUS_NOT_FOUND, kMsgChlStatusNotFound);
}

// Builds the CONNOPTS text from two choices, handle sharing then binding, each falling back to a
// default; for example o = 0 gives "MQCNO_HANDLE_SHARE_NONE,MQCNO_SHARED_BINDING". BLOCK is chosen
// over NO_BLOCK and CLIENT over ISOLATED when both bits are set.
std::string ConnOptions(MQLONG o) {
  std::string s;
  // Adds a comma only before the second and later names.
  auto add = [&s](const char* n) { s += s.empty() ? "" : ","; s += n; };
  if (o & MQCNO_HANDLE_SHARE_BLOCK) add("MQCNO_HANDLE_SHARE_BLOCK");
  else if (o & MQCNO_HANDLE_SHARE_NO_BLOCK) add("MQCNO_HANDLE_SHARE_NO_BLOCK");
  else add("MQCNO_HANDLE_SHARE_NONE");
  if (o & MQCNO_CLIENT_BINDING) add("MQCNO_CLIENT_BINDING");
  else if (o & MQCNO_ISOLATED_BINDING) add("MQCNO_ISOLATED_BINDING");
  else add("MQCNO_SHARED_BINDING");
  return s;
}

void ConnRecord(const QueueManager& qm, const Connection& cn, Record& r) {
  r.Clear();
  AddKey(r, "CONN", cn.connId).alone = true;
  // The first eight characters of connId go between two fixed hex strings; substr(0, 8) takes the
  // whole id when it is shorter.
  AddKey(r, "EXTCONN", r.Own("414D5143" + cn.connId.substr(0, 8) + "2020202020202020")).alone = true;
  AddKey(r, "TYPE", "CONN").alone = true;
  r.Add("PID", r.Own(std::to_string(cn.pid)), true);
  r.Add("TID", r.Own(std::to_string(cn.tid)), true);
  r.Add("APPLDESC", cn.client ? "IBM MQ Channel" : "");
  r.Add("APPLTAG", cn.applName);
  r.Add("APPLTYPE", cn.system ? "SYSTEM" : "USER");
  r.Add("ASTATE", "NONE");
  r.Add("CHANNEL", cn.client ? std::string_view(cn.channel) : "");
  r.Add("CLIENTID", "");
  r.Add("CONNAME", cn.conName);
  r.Add("CONNOPTS", r.Own(ConnOptions(cn.cnoOptions)));
  r.Add("USERID", cn.userId);
  r.Add("UOWLOG", "");
  r.Add("UOWSTDA", "");
  r.Add("UOWSTTI", "");
  r.Add("UOWLOGDA", "");
  r.Add("UOWLOGTI", "");
  r.Add("URTYPE", "QMGR");
  r.Add("EXTURID", "XA_FORMATID[] XA_GTRID[] XA_BQUAL[]");
  r.Add("QMURID", "0.0");
  r.Add("UOWSTATE", cn.inUow ? "ACTIVE" : "NONE");
  // The connection tag joins connId, queue manager name, creation date and time (separated by
  // underscores) and the application name, with no separator before the application name.
  r.Add("CONNTAG", r.Own("MQCT" + cn.connId + qm.name + "_" + qm.crDate + "_" + qm.crTime + cn.applName));
}

// Fills one TYPE(HANDLE) row of DISPLAY CONN; the caller holds cn.hmu.
void ConnHandleRecord(const Connection& cn, const ObjHandle& h, Record& r) {
  r.Clear();
  AddKey(r, "CONN", cn.connId).alone = true;
  AddKey(r, "TYPE", "HANDLE").alone = true;
  // Queue manager handles have an empty object name.
  r.Add("OBJNAME", h.objType == MQOT_Q_MGR ? std::string_view("") : std::string_view(h.qName));
  r.Add("OBJTYPE", h.objType == MQOT_Q_MGR ? "QMGR" : "QUEUE");
  std::string opts;
  const std::pair<MQLONG, const char*> bits[] = {
      {MQOO_INPUT_AS_Q_DEF, "MQOO_INPUT_AS_Q_DEF"}, {MQOO_INPUT_SHARED, "MQOO_INPUT_SHARED"},
      {MQOO_INPUT_EXCLUSIVE, "MQOO_INPUT_EXCLUSIVE"}, {MQOO_BROWSE, "MQOO_BROWSE"},
      {MQOO_OUTPUT, "MQOO_OUTPUT"}, {MQOO_INQUIRE, "MQOO_INQUIRE"}, {MQOO_SET, "MQOO_SET"},
      {MQOO_FAIL_IF_QUIESCING, "MQOO_FAIL_IF_QUIESCING"}};
  // Set bits are listed in table order, comma-joined: MQOO_INQUIRE | MQOO_INPUT_SHARED gives
  // "MQOO_INPUT_SHARED,MQOO_INQUIRE", and no listed bits give an empty value.
  for (auto& [bit, n] : bits)
    if (h.options & bit) opts += (opts.empty() ? "" : ",") + std::string(n);
  r.Add("OPENOPTS", r.Own(opts));
  r.Add("HSTATE", "INACTIVE");
  r.Add("READA", "NO");
}

// TYPE(CONN) shows only connection rows, TYPE(HANDLE) only handle rows, and TYPE(ALL) shows each
// connection's row followed by the rows of its handles.
void RunConn(Cmd& c) {
  std::string type;
  if (!Option(c, "TYPE", {"CONN", "HANDLE", "ALL"}, &type, "CONN")) return;
  Selection sel;
  if (!Parse(c, &sel, kConnNames, {"TYPE", "CMDSCOPE"})) return;
  Record r;
  int shown = 0;
  for (Connection* cn : c.qm.conns) {
    if (!GenericMatch(c.name, cn->connId)) continue;
    if (type != "HANDLE") {
      ConnRecord(c.qm, *cn, r);
      if (Passes(r, sel.where)) c.Detail(r, sel, kMsgConn), ++shown;
    }
    // The handle map is locked only when handle rows are wanted, and only for the connection being
    // walked.
    if (type == "CONN") continue;
    std::lock_guard<std::mutex> l(cn->hmu);
    for (auto& [id, h] : cn->handles) {
      ConnHandleRecord(*cn, *h, r);
      if (Passes(r, sel.where)) c.Detail(r, sel, kMsgConn), ++shown;
    }
  }
  if (!shown) c.NotFound(c.name);
}

// Builds the single queue manager row; if WHERE rejects it, the display ends in NotFound for the
// queue manager name.
void RunQmStatus(Cmd& c) {
  Selection sel;
  if (!Parse(c, &sel, kQmStatusNames, {"CMDSCOPE"})) return;
  QueueManager& qm = c.qm;
  // The buffer starts as "localhost" and gethostname gets one byte less than its size, so the last
  // byte keeps the zero from the initialisation.
  char host[256] = "localhost";
  gethostname(host, sizeof host - 1);
  Record r;
  AddKey(r, "QMNAME", qm.name);
  r.Add("TYPE", "QMGR");
  AddKey(r, "STATUS", "RUNNING");
  r.Add("AUTOCLUS", "NONE");
  r.Add("CHINIT", "RUNNING");
  for (const char* n : {"CHKPTCNT", "CHKPTOPS", "CHKPTSZ"}) r.Add(n, "0", true);
  r.Add("CMDSERV", "RUNNING");
  r.Add("CONNS", r.Own(std::to_string(qm.conns.size())), true);
  r.Add("DATFSSZ", "SHARED");
  r.Add("DATFSUSE", "SHARED");
  r.Add("DATPATH", qm.dir);
  r.Add("DISKLSN", "<0:0:0:0>");
  r.Add("GRPLSN", "");
  r.Add("GRPNAME", "");
  r.Add("GRPROLE", "NOTCONFIG");
  r.Add("HOSTNAME", r.Own(host));
  r.Add("INSTANCE", "");
  r.Add("INSTDESC", "");
  r.Add("INSTNAME", "Installation1");
  r.Add("INSTPATH", "/opt/mqm");
  r.Add("LDAPCONN", "INACTIVE");
  for (const char* n : {"LOGEXTSZ", "LOGFSSZ", "LOGFSUSE", "LOGINUSE"}) r.Add(n, "0", true);
  r.Add("LOGPATH", r.Own(qm.dir + "/log"));
  r.Add("LOGPRIM", "3", true);
  r.Add("LOGSEC", "2", true);
  r.Add("LOGSTRDA", qm.startDate);
  r.Add("LOGSTRL", "4096", true);
  // The log start time uses colons where the start time has dots: "10.15.30" becomes "10:15:30".
  std::string colons = qm.startTime;
  for (char& ch : colons) ch = ch == '.' ? ':' : ch;
  r.Add("LOGSTRTI", r.Own(colons));
  r.Add("LOGTYPE", "CIRCULAR");
  r.Add("LOGUTIL", "0", true);
  r.Add("QMFSSZ", "0", true);
  r.Add("QMFSUSE", "0", true);
  r.Add("QUORUM", "");
  r.Add("REUSESZ", "0", true);
  r.Add("STANDBY", "NOPERMIT");
  r.Add("STARTDA", qm.startDate);
  r.Add("STARTTI", qm.startTime);
  r.Add("UNICLUS", "");
  if (!Passes(r, sel.where)) return c.NotFound(qm.name);
  c.Detail(r, sel, kMsgQmStatus);
}

// Listeners with CONTROL(MANUAL) are skipped; every shown listener reports this process's pid and
// the queue manager's start date and time.
void RunLsStatus(Cmd& c) {
  Selection sel;
  if (!Parse(c, &sel, kLsStatusNames, {"CMDSCOPE"})) return;
  Record r;
  int shown = 0;
  std::string pid = std::to_string(getpid());
  c.qm.store.ForEachMatch(ObjClass::Listener, c.name, [&](const MqObject& l) {
    const std::string& control = l.Get("CONTROL");
    if (control == "MANUAL") return true;
    r.Clear();
    AddKey(r, "LISTENER", l.name);
    AddKey(r, "STATUS", "RUNNING");
    AddKey(r, "PID", pid, true);
    r.Add("STARTDA", c.qm.startDate);
    r.Add("STARTTI", c.qm.startTime);
    for (const char* n : {"DESCR", "TRPTYPE", "CONTROL", "IPADDR"}) r.Add(n, l.Get(n));
    r.Add("PORT", l.Get("PORT"), true);
    r.Add("BACKLOG", l.Get("BACKLOG"), true);
    if (Passes(r, sel.where)) c.Detail(r, sel, kMsgLsStatus), ++shown;
    return true;
  });
  if (!shown) c.NotFound(c.name);
}

}  // namespace

// Sends each status target to its display; any other target is a syntax error placed at the end of
// the command text.
void RunStatus(Cmd& c) {
  switch (c.obj->target) {
    case Target::QStatus: return RunQStatus(c);
    case Target::ChStatus: return RunChStatus(c);
    case Target::Conn: return RunConn(c);
    case Target::QmStatus: return RunQmStatus(c);
    case Target::LsStatus: return RunLsStatus(c);
    case Target::PubSub: return RunPubSub(c);
    case Target::SbStatus: return RunSbStatus(c);
    case Target::TpStatus: return RunTpStatus(c);
    case Target::SvStatus: return RunSvStatus(c);
    case Target::AuthServ: return RunAuthServ(c);
    default: return c.Syntax(c.p.text.size());
  }
}

}  // namespace mqsim
