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
  snprintf(buf, sizeof buf, kMsgNotFound, what.c_str());
  Fail(MQRC_UNKNOWN_OBJECT_NAME, buf);
}

namespace {

// Checks a name given in brackets after the object word.
bool CheckName(Cmd& c, const MqscItem& it) {
  bool quoted = false;
  if (!MqscValue(it.raw, &c.name, &quoted)) return false;
  bool generic = c.verb->verb == Verb::Display || c.obj->target == Target::ChStatus;
  std::string_view base = c.name;
  if (generic && IsGeneric(base)) base.remove_suffix(1);
  int maxLen = c.obj->target == Target::Object || c.obj->target == Target::QStatus ||
                       c.obj->target == Target::LsStatus
                   ? ClassOf(c.obj->cls).attrs[c.obj->cls == ObjClass::Sub ? 1 : 0].maxv
                   : 48;
  if (c.obj->target == Target::ChStatus) maxLen = 20;
  if (static_cast<int>(c.name.size()) > maxLen) return false;
  if (c.obj->cls == ObjClass::Sub || c.obj->target == Target::Conn) return !c.name.empty();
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
    case Verb::Alter: return c.obj->target == Target::QMgr ? RunAlterQMgr(c) : RunAlter(c);
    case Verb::Delete: return RunDelete(c);
    case Verb::Clear: return RunClear(c);
    case Verb::Ping: return RunPing(c);
    case Verb::Display:
      return c.obj->target == Target::Object || c.obj->target == Target::QMgr ? RunDisplay(c)
                                                                              : RunStatus(c);
    default: return c.Syntax(c.p.text.size());
  }
}

void Run(Cmd& c) {
  if (c.p.words.empty()) return c.Fail(MQRCCF_COMMAND_FAILED, ValidCommands());
  c.verb = FindVerb(c.p.words[0].keyword);
  if (!c.verb || c.p.words[0].hasValue) return c.Fail(MQRCCF_COMMAND_FAILED, ValidCommands());
  if (!c.p.ok) return c.Syntax(c.p.errorAt);
  if (c.p.words.size() < 2) return c.Syntax(c.p.text.size());
  const MqscItem& ow = c.p.words[1];
  c.obj = FindObjType(ow.keyword);
  if (!c.obj || !Accepts(*c.obj, c.verb->verb)) {
    c.obj = nullptr;
    return c.Syntax(ow.end);
  }
  c.first = 2;
  if (ow.hasValue) {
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
  std::lock_guard<std::mutex> lock(qm.mu);
  Run(c);
  if (pcfCommand) *pcfCommand = c.verb ? PcfCommandOf(c.verb->verb, c.obj) : MQCMD_ESCAPE;
}

bool RunMqscQuiet(QueueManager& qm, std::string_view text, std::string* error) {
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
  return !sink.failed;
}

}  // namespace mqsim
