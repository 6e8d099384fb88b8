// Numbering, extended responses, packing, padding and delaying of replies, and
// the one place where they are put.
#include "qmgr/responder.h"

#include <chrono>
#include <cstring>
#include <thread>

#include "qmgr/qmgr.h"
#include "util/text.h"

namespace mqsim {

namespace {

// True when two complete responses may share one packed message.
bool SameKind(const std::string& a, const std::string& b) {
  const auto* x = reinterpret_cast<const MQCFH*>(a.data());
  const auto* y = reinterpret_cast<const MQCFH*>(b.data());
  return x->Type == y->Type && x->Command == y->Command && x->CompCode == y->CompCode && x->Reason == y->Reason;
}

}  // namespace

Responder::Responder(QueueManager& qm, const StoredMessage& request, PutTarget* reply, const char* applName)
    : qm_(qm), request_(request), reply_(reply), applName_(applName) {}

void Responder::AddResponseId(PcfWriter& w) {
  if (responseId_.empty()) {
    MQBYTE id[24];
    NewMessageId(qm_, id);
    responseId_.assign(reinterpret_cast<const char*>(id), sizeof id);
  }
  w.Bytes(MQBACF_RESPONSE_ID, responseId_);
  w.Str(MQCACF_RESPONSE_Q_MGR_NAME, qm_.name, MQ_Q_MGR_NAME_LENGTH);
}

PcfWriter& Responder::Next(MQLONG command, MQLONG compCode, MQLONG reason) {
  if (pending_) Complete(*pending_);
  MQLONG type = !extended_ ? MQCFT_RESPONSE : compCode == MQCC_OK ? MQCFT_XR_ITEM : MQCFT_XR_MSG;
  pending_ = std::make_unique<PcfWriter>(type, command, version_, ++seq_, MQCFC_NOT_LAST, compCode, reason);
  if (compCode != MQCC_OK) failed_ = true;
  if (extended_) AddResponseId(*pending_);
  return *pending_;
}

void Responder::Finish(MQLONG command) {
  if (!extended_) {
    if (!pending_) Next(command, MQCC_FAILED, MQRCCF_COMMAND_FAILED);
    pending_->SetControl(MQCFC_LAST);
    Complete(*pending_);
  } else {
    // The summary closes the set with its outcome.
    bool failed = failed_ || seq_ == 0;
    if (pending_) Complete(*pending_);
    PcfWriter summary(MQCFT_XR_SUMMARY, command, version_, ++seq_, MQCFC_LAST, failed ? MQCC_FAILED : MQCC_OK,
                      failed ? MQRCCF_COMMAND_FAILED : MQRC_NONE);
    AddResponseId(summary);
    Complete(summary);
  }
  pending_.reset();
  FlushPack();
}

void Responder::Text(std::string text, const char* format) { Put(std::move(text), format); }

void Responder::Complete(PcfWriter& w) {
  const std::string& data = w.Data();
  if (qm_.settings.pack < 2) return Put(data, MQFMT_ADMIN);
  if (!pack_.empty() && !SameKind(pack_.front(), data)) FlushPack();
  pack_.push_back(data);
  if (static_cast<long>(pack_.size()) >= qm_.settings.pack) FlushPack();
}

void Responder::FlushPack() {
  if (pack_.empty()) return;
  Put(PackResponses(pack_), MQFMT_ADMIN);
  pack_.clear();
}

void Responder::Put(std::string data, const char* format) {
  if (!reply_ || abandoned_ || reply_->rt->deleted) return;
  // Padding that readers skip: zero bytes after the PCF structures, blanks after text.
  size_t pad = static_cast<size_t>(qm_.settings.replyPad > 0 ? qm_.settings.replyPad : 0);
  if (data.size() < pad) data.resize(pad, memcmp(format, MQFMT_ADMIN, 8) == 0 ? '\0' : ' ');
  const MQMD& rq = request_.md;
  StoredMessage m;
  m.md = MQMD_DEFAULT;
  m.md.Version = MQMD_VERSION_2;
  m.md.MsgType = MQMT_REPLY;
  m.md.Encoding = MQENC_NATIVE;
  m.md.CodedCharSetId = 1208;
  memcpy(m.md.Format, format, 8);
  m.md.Priority = rq.Priority;
  m.md.Persistence = rq.Persistence == MQPER_PERSISTENT ? MQPER_PERSISTENT : MQPER_NOT_PERSISTENT;
  if (rq.Report & MQRO_PASS_MSG_ID) memcpy(m.md.MsgId, rq.MsgId, 24);
  else NewMessageId(qm_, m.md.MsgId);
  memcpy(m.md.CorrelId, rq.Report & MQRO_PASS_CORREL_ID ? rq.CorrelId : rq.MsgId, 24);
  ToField(m.md.ReplyToQMgr, 48, qm_.name);
  StampContext(m.md, applName_, "mqm");
  m.data = std::move(data);
  // Never wait here: the caller may hold the queue manager's lock.  A delayed
  // reply waits in the backlog, as does one that finds the reply queue full.
  if (backlog_.empty() && qm_.settings.replyDelayMs <= 0 && Enqueue(*reply_, m, 0, nullptr) != MQRC_Q_FULL)
    return;
  backlog_.push_back(std::move(m));
}

void Responder::Drain() {
  // A full reply queue holds the command server back until the requester reads
  // (for at most a minute, or until the queue is deleted), rather than losing replies.
  const auto delay = std::chrono::milliseconds(qm_.settings.replyDelayMs > 0 ? qm_.settings.replyDelayMs : 0);
  bool delayed = false;
  int waited = 0;
  while (!backlog_.empty() && !abandoned_) {
    if (reply_->rt->deleted || waited >= 60000) {
      abandoned_ = true;
      break;
    }
    if (!delayed) {
      std::this_thread::sleep_for(delay);
      delayed = true;
    }
    if (Enqueue(*reply_, backlog_.front(), 0, nullptr) == MQRC_Q_FULL) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      waited += 2;
      continue;
    }
    backlog_.pop_front();
    delayed = false;
    waited = 0;
  }
  backlog_.clear();
}

}  // namespace mqsim
