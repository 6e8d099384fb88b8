// The command server thread: takes each request from the command queue, runs
// it (escape commands through the MQSC interpreter, other PCF commands
// directly) and answers on the reply-to queue with the request's MsgId as
// CorrelId, as IBM MQ's command server does.
#include "qmgr/cmdserver.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <thread>

#include "mqsc/exec.h"
#include "mqsc/parse.h"
#include "mqsc/verbs.h"
#include "qmgr/qmgr.h"
#include "util/text.h"
#include "zos/zos.h"

namespace mqsim {

namespace {

// The PCF command code of an MQSC text, for the reply headers.
MQLONG CommandOfText(const std::string& text) {
  MqscParsed p = MqscSplit(text);
  if (p.words.empty()) return MQCMD_ESCAPE;
  const VerbDef* v = FindVerb(p.words[0].keyword);
  if (!v) return MQCMD_ESCAPE;
  const ObjTypeDef* o = p.words.size() > 1 ? FindObjType(p.words[1].keyword) : nullptr;
  return o && Accepts(*o, v->verb) ? PcfCommandOf(v->verb, o) : MQCMD_ESCAPE;
}

// Answers an escape command: one response per MQSC reply text.
void RunEscape(QueueManager& qm, const PcfRequest& req, Responder& out) {
  const PcfParam* type = req.Find(MQIACF_ESCAPE_TYPE);
  const PcfParam* text = req.Find(MQCACF_ESCAPE_TEXT);
  if (!type || !text) {
    out.Next(MQCMD_ESCAPE, MQCC_FAILED, MQRCCF_PARM_COUNT_TOO_SMALL);
    return out.Finish(MQCMD_ESCAPE);
  }
  if (type->type != MQCFT_INTEGER || type->value != MQET_MQSC) {
    out.Next(MQCMD_ESCAPE, MQCC_FAILED, MQRCCF_ESCAPE_TYPE_ERROR);
    return out.Finish(MQCMD_ESCAPE);
  }
  MQLONG command = CommandOfText(text->str);
  struct Sink : ReplySink {
    Responder& out;
    MQLONG command;
    Sink(Responder& o, MQLONG c) : out(o), command(c) {}
    void Reply(MQLONG cc, MQLONG rc, std::string t) override {
      PcfWriter& w = out.Next(command, cc, rc);
      w.Int(MQIACF_ESCAPE_TYPE, MQET_MQSC);
      w.Str(MQCACF_ESCAPE_TEXT, t);
    }
  } sink(out, command);
  RunMqsc(qm, text->str, sink, nullptr);
  out.Finish(command);
}

// Answers a PCF request; false when the message is not PCF.
bool AnswerPcf(QueueManager& qm, const StoredMessage& m, Responder& out) {
  if (memcmp(m.md.Format, MQFMT_ADMIN, 8) != 0) return false;
  PcfRequest req;
  MQLONG rc = ParsePcf(m.data.data(), m.data.size(), &req);
  if (req.hdr.Version >= MQCFH_VERSION_1 && req.hdr.Version <= MQCFH_VERSION_3)
    out.SetVersion(req.hdr.Version);
  if (rc != MQRC_NONE) {
    out.Next(req.hdr.Command, MQCC_FAILED, rc);
    out.Finish(req.hdr.Command);
  } else if (req.hdr.Command == MQCMD_ESCAPE && qm.platform != MQPL_ZOS) {
    RunEscape(qm, req, out);
  } else {
    RunPcfCommand(qm, req, out);
  }
  return true;
}

// Answers one request.  The queue manager's platform decides the reply format:
// z/OS answers PCF with extended responses and takes MQSC text in string
// messages; a distributed queue manager takes PCF only (escape commands carry MQSC).
bool Answer(QueueManager& qm, const StoredMessage& m, Responder& out) {
  bool zos = qm.platform == MQPL_ZOS;
  out.SetExtended(zos);
  if (AnswerPcf(qm, m, out)) return true;
  if (zos && (memcmp(m.md.Format, MQFMT_STRING, 8) == 0 || memcmp(m.md.Format, MQFMT_NONE, 8) == 0)) {
    AnswerZosText(qm, m, out);
    return true;
  }
  out.Next(0, MQCC_FAILED, MQRC_FORMAT_ERROR);
  out.Finish(0);
  return true;
}

bool Process(QueueManager& qm, const StoredMessage& m, const char* applName, const AnswerFn& answer) {
  std::string replyQ = FromField(m.md.ReplyToQ, sizeof m.md.ReplyToQ);
  std::string replyQm = FromField(m.md.ReplyToQMgr, sizeof m.md.ReplyToQMgr);
  PutTarget reply;
  bool canReply = !replyQ.empty() && ResolvePut(qm, replyQm, replyQ, &reply) == MQRC_NONE;
  Responder out(qm, m, canReply ? &reply : nullptr, applName);
  bool more = answer(qm, m, out);
  out.Drain();
  return more;
}

// Takes the oldest committed message from the queue, waiting for one.
bool TakeRequest(QueueManager& qm, QueueRuntime& rt, StoredMessage* m) {
  std::unique_lock<std::mutex> l(rt.mu);
  for (;;) {
    if (qm.stopping) return false;
    for (auto it = rt.msgs.begin(); it != rt.msgs.end(); ++it) {
      if (it->uow) continue;
      *m = std::move(*it);
      rt.msgs.erase(it);
      ++rt.deqCount;
      NowStamps(&rt.lastGetDate, &rt.lastGetTime);
      return true;
    }
    rt.cv.wait(l);
  }
}

// The local queue behind a name (an alias queue's target), or null (caller holds qm.mu).
MqObject* LocalQueue(QueueManager& qm, const std::string& name) {
  MqObject* q = FindQueue(qm, name);
  if (q && q->subtype == QA) q = FindQueue(qm, q->Get("TARGET"));
  return q && q->rt ? q : nullptr;
}

// A connection of the server itself, so that DISPLAY CONN and QSTATUS show it;
// the servers of a queue manager are numbered from 1 (caller holds qm.mu).
Connection* ServerConnection(QueueManager& qm, const char* applName) {
  auto* cn = new Connection;  // lives as long as the process
  cn->qm = &qm;
  cn->system = true;
  cn->applName = applName;
  cn->userId = "mqm";
  cn->pid = getpid();
  cn->tid = 1;
  unsigned long long n = 1;
  for (const Connection* other : qm.conns) n += other->system;
  char id[17];
  snprintf(id, sizeof id, "%016llX", n);
  cn->connId = id;
  return cn;
}

// A server that ended closes its queue and leaves the queue manager.
void EndServer(QueueManager& qm, Connection* cn, QueueRuntime& rt) {
  {
    std::lock_guard<std::mutex> lock(qm.mu);
    auto& v = qm.conns;
    v.erase(std::remove(v.begin(), v.end(), cn), v.end());
    std::lock_guard<std::mutex> l(rt.mu);
    --rt.inputCount;
  }
  delete cn;
}

}  // namespace

bool StartServer(QueueManager& qm, const std::string& queue, const char* applName, AnswerFn answer) {
  std::shared_ptr<QueueRuntime> rt;
  Connection* cn = nullptr;
  {
    std::lock_guard<std::mutex> lock(qm.mu);
    MqObject* q = LocalQueue(qm, queue);
    if (!q) return false;
    rt = q->rt;
    cn = ServerConnection(qm, applName);
    auto h = std::make_unique<ObjHandle>();
    h->hobj = cn->nextHobj++;
    h->objType = MQOT_Q;
    h->options = MQOO_INPUT_SHARED | MQOO_FAIL_IF_QUIESCING;
    h->objName = queue;
    h->qName = q->name;
    h->rt = rt;
    h->target = &qm;
    cn->handles[h->hobj] = std::move(h);
    qm.conns.push_back(cn);
    std::lock_guard<std::mutex> l(rt->mu);
    ++rt->inputCount;
  }
  std::thread([&qm, rt, cn, applName, answer = std::move(answer)] {
    StoredMessage m;
    while (TakeRequest(qm, *rt, &m))
      if (!Process(qm, m, applName, answer)) return EndServer(qm, cn, *rt);
  }).detach();
  return true;
}

void StartCommandServer(QueueManager& qm) {
  if (qm.settings.silent) return;  // a command server that is not running: requests stay queued
  if (!StartServer(qm, CommandQueueName(qm), "amqpcsea", Answer))
    fprintf(stderr, "mqsim: %s has no %s; its command server does not run\n", qm.name.c_str(), CommandQueueName(qm));
}

}  // namespace mqsim
