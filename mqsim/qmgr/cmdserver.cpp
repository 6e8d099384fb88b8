// The command server thread: takes each request from the command queue, runs
// it (escape commands through the MQSC interpreter, other PCF commands
// directly) and answers on the reply-to queue with the request's MsgId as
// CorrelId, as IBM MQ's command server does.
#include "qmgr/cmdserver.h"

#include <unistd.h>

#include <cstdio>
#include <chrono>
#include <cstring>
#include <thread>

#include "mqsc/exec.h"
#include "mqsc/parse.h"
#include "mqsc/verbs.h"
#include "qmgr/qmgr.h"
#include "util/text.h"

namespace mqsim {

namespace {

constexpr MQLONG kEscapeTypeMqsc = 1;  // MQET_MQSC (not yet in src/mqi)
const char kCommandQueue[] = "SYSTEM.ADMIN.COMMAND.QUEUE";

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
  if (type->type != MQCFT_INTEGER || type->value != kEscapeTypeMqsc) {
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
      w.Int(MQIACF_ESCAPE_TYPE, kEscapeTypeMqsc);
      w.Str(MQCACF_ESCAPE_TEXT, t);
    }
  } sink(out, command);
  RunMqsc(qm, text->str, sink, nullptr);
  out.Finish(command);
}

// Answers one request.  The queue manager's platform decides the reply format;
// a distributed queue manager takes PCF only (escape commands carry MQSC).
void Answer(QueueManager& qm, const StoredMessage& m, Responder& out) {
  if (memcmp(m.md.Format, MQFMT_ADMIN, 8) != 0) {
    out.Next(0, MQCC_FAILED, MQRC_FORMAT_ERROR);
    return out.Finish(0);
  }
  PcfRequest req;
  MQLONG rc = ParsePcf(m.data.data(), m.data.size(), &req);
  if (req.hdr.Version >= MQCFH_VERSION_1 && req.hdr.Version <= MQCFH_VERSION_3)
    out.SetVersion(req.hdr.Version);
  if (rc != MQRC_NONE) {
    out.Next(req.hdr.Command, MQCC_FAILED, rc);
    return out.Finish(req.hdr.Command);
  }
  if (req.hdr.Command == MQCMD_ESCAPE) return RunEscape(qm, req, out);
  RunPcfCommand(qm, req, out);
}

void Process(QueueManager& qm, const StoredMessage& m) {
  std::string replyQ = FromField(m.md.ReplyToQ, sizeof m.md.ReplyToQ);
  std::string replyQm = FromField(m.md.ReplyToQMgr, sizeof m.md.ReplyToQMgr);
  PutTarget reply;
  bool canReply = !replyQ.empty() && ResolvePut(qm, replyQm, replyQ, &reply) == MQRC_NONE;
  Responder out(qm, m, canReply ? &reply : nullptr);
  Answer(qm, m, out);
  out.Drain();
}

// Takes the oldest committed message from the command queue, waiting for one.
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

}  // namespace

Responder::Responder(QueueManager& qm, const StoredMessage& request, PutTarget* reply)
    : qm_(qm), request_(request), reply_(reply) {}

PcfWriter& Responder::Next(MQLONG command, MQLONG compCode, MQLONG reason) {
  if (pending_) Send(*pending_);
  pending_ = std::make_unique<PcfWriter>(command, version_, ++seq_, MQCFC_NOT_LAST, compCode, reason);
  return *pending_;
}

void Responder::Finish(MQLONG command) {
  if (!pending_) Next(command, MQCC_FAILED, MQRCCF_COMMAND_FAILED);
  pending_->SetControl(MQCFC_LAST);
  Send(*pending_);
  pending_.reset();
}

void Responder::Send(PcfWriter& w) {
  if (!reply_ || abandoned_ || reply_->rt->deleted) return;
  const MQMD& rq = request_.md;
  StoredMessage m;
  m.md = MQMD_DEFAULT;
  m.md.Version = MQMD_VERSION_2;
  m.md.MsgType = MQMT_REPLY;
  m.md.Encoding = MQENC_NATIVE;
  m.md.CodedCharSetId = 1208;
  memcpy(m.md.Format, MQFMT_ADMIN, 8);
  m.md.Priority = rq.Priority;
  m.md.Persistence = rq.Persistence == MQPER_PERSISTENT ? MQPER_PERSISTENT : MQPER_NOT_PERSISTENT;
  if (rq.Report & MQRO_PASS_MSG_ID) memcpy(m.md.MsgId, rq.MsgId, 24);
  else NewMessageId(qm_, m.md.MsgId);
  memcpy(m.md.CorrelId, rq.Report & MQRO_PASS_CORREL_ID ? rq.CorrelId : rq.MsgId, 24);
  ToField(m.md.ReplyToQMgr, 48, qm_.name);
  StampContext(m.md, "amqpcsea", "mqm");
  m.data = w.Data();
  // Never wait here: the caller may hold the queue manager's lock.
  if (backlog_.empty() && Enqueue(*reply_, m, 0, nullptr) != MQRC_Q_FULL) return;
  backlog_.push_back(std::move(m));
}

void Responder::Drain() {
  // A full reply queue holds the command server back until the requester reads
  // (for at most a minute, or until the queue is deleted), rather than losing replies.
  int waited = 0;
  while (!backlog_.empty() && !abandoned_) {
    if (reply_->rt->deleted || waited >= 60000) {
      abandoned_ = true;
      break;
    }
    if (Enqueue(*reply_, backlog_.front(), 0, nullptr) == MQRC_Q_FULL) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      waited += 2;
      continue;
    }
    backlog_.pop_front();
    waited = 0;
  }
  backlog_.clear();
}

void StartCommandServer(QueueManager& qm) {
  auto* cn = new Connection;  // lives as long as the process
  cn->qm = &qm;
  cn->system = true;
  cn->applName = "amqpcsea";
  cn->userId = "mqm";
  cn->pid = getpid();
  cn->tid = 1;
  cn->connId = "0000000000000001";
  std::shared_ptr<QueueRuntime> rt;
  {
    std::lock_guard<std::mutex> lock(qm.mu);
    MqObject* q = FindQueue(qm, kCommandQueue);
    if (!q || !q->rt) {
      fprintf(stderr, "mqsim: %s has no %s; its command server does not run\n", qm.name.c_str(), kCommandQueue);
      delete cn;
      return;
    }
    rt = q->rt;
    auto h = std::make_unique<ObjHandle>();
    h->hobj = cn->nextHobj++;
    h->objType = MQOT_Q;
    h->options = MQOO_INPUT_SHARED | MQOO_FAIL_IF_QUIESCING;
    h->objName = h->qName = kCommandQueue;
    h->rt = rt;
    h->target = &qm;
    cn->handles[h->hobj] = std::move(h);
    qm.conns.push_back(cn);
    std::lock_guard<std::mutex> l(rt->mu);
    ++rt->inputCount;
  }
  std::thread([&qm, rt] {
    StoredMessage m;
    while (TakeRequest(qm, *rt, &m)) Process(qm, m);
  }).detach();
}

}  // namespace mqsim
