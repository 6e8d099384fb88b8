// The MQSC front end: finds the verb and object type, checks the object name,
// and hands the command to its handler.  Also DEFINE, ALTER, DELETE, CLEAR and PING.
#include "mqsc/exec.h"

#include <cstdio>

#include "mqi/mqi.h"
#include "mqsc/cmd.h"
#include "mqsc/define.h"
#include "mqsc/layout.h"
#include "mqsc/messages.h"
#include "qmgr/qmgr.h"
#include "util/text.h"

namespace mqsim {

void Cmd::Syntax(size_t at) {
  // The text shows the command up to at (clamped to its length), then a blank line, then the
  // syntax of the verb and object. When the verb is unknown, it shows the command list instead.
  if (at > p.text.size()) at = p.text.size();
  std::string text = kMsgSyntax;
  text += kLineSeparator;
  text += p.text.substr(0, at);
  text += kLineSeparator;
  text += kLineSeparator;
  text += verb ? ValidSyntax(*verb, obj) : ValidCommands();
  sink.Reply(MQCC_FAILED, MQRCCF_COMMAND_FAILED, std::move(text));
}

void Cmd::Fail(MQLONG reason, std::string text) { sink.Reply(MQCC_FAILED, reason, std::move(text)); }

void Cmd::Ok(std::string text) { sink.Reply(MQCC_OK, MQRC_NONE, std::move(text)); }

void Cmd::NotFound(const std::string& what) {
  char buf[512];
  // snprintf cuts a reply that would exceed 512 bytes.
  snprintf(buf, sizeof buf, kMsgNotFound, what.c_str());
  Fail(MQRC_UNKNOWN_OBJECT_NAME, buf);
}

namespace {

// The longest name an object type takes in brackets.
int NameLimit(const ObjTypeDef& o) {
  switch (o.target) {
    case Target::Object:
    case Target::QStatus:
    case Target::LsStatus:
    // For object-backed targets, the first attribute's maxv is the limit; for subscriptions, the
    // second attribute's.
    case Target::SvStatus: return ClassOf(o.cls).attrs[o.cls == ObjClass::Sub ? 1 : 0].maxv;
    case Target::ChStatus: return 20;
    case Target::TpStatus: return 10240;  // a topic string
    default: return 48;
  }
}

// Checks a name given in brackets after the object word.
bool CheckName(Cmd& c, const MqscItem& it) {
  bool quoted = false;
  if (!MqscValue(it.raw, &c.name, &quoted)) return false;
  if (static_cast<int>(c.name.size()) > NameLimit(*c.obj)) return false;
  if (c.obj->target == Target::TpStatus) return true;  // any topic string, even the empty one
  if (c.obj->cls == ObjClass::Sub || c.obj->target == Target::Conn) return !c.name.empty();
  // A channel authentication profile may have "*" anywhere.
  if (c.obj->target == Target::ChlAuth) {
    std::string plain = c.name;
    for (char& ch : plain) ch = ch == '*' ? 'A' : ch;
    return !c.name.empty() && ValidObjectName(plain);
  }
  // On DISPLAY and channel status, a trailing '*' is removed before the check, and a lone "*"
  // passes.
  bool generic = c.verb->verb == Verb::Display || c.obj->target == Target::ChStatus;
  std::string_view base = c.name;
  if (generic && IsGeneric(base)) base.remove_suffix(1);
  if (base.empty()) return generic && !c.name.empty();
  return ValidObjectName(base);
}

void RunPing(Cmd& c) {
  if (c.p.words.size() > c.first) return c.Syntax(c.p.words[c.first].end);
  c.Ok(kMsgPing);
}

void Dispatch(Cmd& c) {
  switch (c.verb->verb) {
    case Verb::Define: return RunDefine(c);
    // Dispatch is chosen by verb and then by target, so DISPLAY has its own handlers for records,
    // cluster objects and status.
    case Verb::Alter: return c.obj->target == Target::QMgr ? RunAlterQMgr(c) : RunAlter(c);
    case Verb::Delete: return c.obj->target == Target::AuthRec ? RunDeleteAuthRec(c) : RunDelete(c);
    case Verb::Clear: return RunClear(c);
    case Verb::Ping: return RunPing(c);
    case Verb::Set: return RunSet(c);
    case Verb::Display:
      switch (c.obj->target) {
        case Target::Object:
        case Target::QMgr: return RunDisplay(c);
        case Target::ChlAuth:
        case Target::AuthRec: return RunRecordDisplay(c);
        case Target::ClusQmgr:
        case Target::QCluster:
        case Target::TCluster: return RunClusterDisplay(c);
        default: return RunStatus(c);
      }
    default: return c.Syntax(c.p.text.size());
  }
}

void Run(Cmd& c) {
  if (c.p.words.empty()) return c.Fail(MQRCCF_COMMAND_FAILED, ValidCommands());
  c.verb = FindVerb(c.p.words[0].keyword);
  // An unknown verb, or a verb written with a value, gets the command list rather than a syntax
  // error.
  if (!c.verb || c.p.words[0].hasValue) return c.Fail(MQRCCF_COMMAND_FAILED, ValidCommands());
  if (!c.p.ok) return c.Syntax(c.p.errorAt);
  if (c.p.words.size() < 2) return c.Syntax(c.p.text.size());
  const MqscItem& ow = c.p.words[1];
  c.obj = FindObjType(ow.keyword);
  if (!c.obj || !Accepts(*c.obj, c.verb->verb)) {
    // c.obj is cleared so that Syntax lists every object type of the verb.
    c.obj = nullptr;
    return c.Syntax(ow.end);
  }
  c.first = 2;
  if (ow.hasValue) {
    // A name is rejected on types that do not require one, except subscriptions, whose name is
    // optional.
    if (!c.obj->nameRequired && c.obj->cls != ObjClass::Sub) return c.Syntax(ow.valueEnd);
    if (!CheckName(c, ow)) return c.Syntax(ow.valueEnd);
    c.hasName = true;
  } else if (c.obj->nameRequired) {
    return c.Syntax(ow.end);
  }
  Dispatch(c);
}

}  // namespace

void RunMqsc(QueueManager& qm, std::string_view text, ReplySink& sink, MQLONG* pcfCommand) {
  Cmd c{qm, sink, MqscSplit(Trim(text))};
  // The queue manager lock is held for the whole command. When the verb is unknown, pcfCommand is
  // set to MQCMD_ESCAPE.
  std::lock_guard<std::mutex> lock(qm.mu);
  Run(c);
  if (pcfCommand) *pcfCommand = c.verb ? PcfCommandOf(c.verb->verb, c.obj) : MQCMD_ESCAPE;
}

bool RunMqscQuiet(QueueManager& qm, std::string_view text, std::string* error, MqObject** changed) {
  // Only failed replies are kept, and a later failure's text replaces an earlier one; success
  // texts and DISPLAY details are dropped.
  struct Quiet : ReplySink {
    bool failed = false;
    std::string text;
    void Reply(MQLONG cc, MQLONG, std::string t) override {
      if (cc == MQCC_FAILED) {
        failed = true;
        text = std::move(t);
      }
    }
  } sink;
  Cmd c{qm, sink, MqscSplit(Trim(text))};
  Run(c);
  if (sink.failed && error) *error = sink.text;
  // changed is null after a failure, and otherwise is the object the command made or altered.
  if (changed) *changed = sink.failed ? nullptr : c.changed;
  return !sink.failed;
}

}  // namespace mqsim
