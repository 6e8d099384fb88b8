// A z/OS MQSC request: its command scope (the queue manager itself, another
// one of its queue-sharing group, or all of them), the sets of replies, each
// counted by its CSQN205I line, and how they are put: a line per message, or
// with packing several NUL-separated lines per message, marked by a "*" in
// place of the blank after the first line's message number.
#include <cstdio>
#include <cstring>

#include "mqsc/parse.h"
#include "qmgr/qmgr.h"
#include "qmgr/responder.h"
#include "util/text.h"
#include "zos/zos.h"

namespace mqsim {

namespace {

constexpr unsigned kMoreFollows = 4;  // REASON of a set that other sets follow

// Takes the CMDSCOPE item out of the command; *scope gets its value ("" without one).
std::string WithoutScope(const std::string& text, std::string* scope) {
  MqscParsed p = MqscSplit(text);
  for (const MqscItem& it : p.words) {
    if (it.keyword != "CMDSCOPE" || !it.hasValue) continue;
    MqscValue(it.raw, scope);
    size_t start = it.end - it.keyword.size();
    return text.substr(0, start) + text.substr(it.valueEnd);
  }
  scope->clear();
  return text;
}

// The queue managers of the queue-sharing group, the given one first.
std::vector<std::string> GroupOf(const QueueManager& qm) {
  std::vector<std::string> out{qm.name};
  if (qm.settings.qsg.empty()) return out;
  for (const std::string& n : KnownQueueManagers())
    if (n != qm.name && ReadQmSettings(n).qsg == qm.settings.qsg) out.push_back(n);
  return out;
}

std::string Csqn205(size_t count, unsigned ret, unsigned reason) {
  char buf[80];
  snprintf(buf, sizeof buf, "CSQN205I   COUNT=%8zu, RETURN=%08X, REASON=%08X", count, ret, reason);
  return buf;
}

// Puts one set: its CSQN205I line, then its lines.
void SendSet(const QueueManager& qm, const ZosResult& set, Responder& out) {
  std::vector<std::string> texts{Csqn205(set.lines.size() + 1, set.ret, set.reason)};
  texts.insert(texts.end(), set.lines.begin(), set.lines.end());
  size_t per = qm.settings.pack >= 2 ? static_cast<size_t>(qm.settings.pack) : 1;
  for (size_t i = 0; i < texts.size(); i += per) {
    const char* format = texts[i].compare(0, 8, "CSQN205I") == 0 ? MQFMT_COMMAND_1 : MQFMT_COMMAND_2;
    if (per == 1) {
      out.Text(texts[i], format);
      continue;
    }
    std::string data;
    for (size_t k = i; k < texts.size() && k < i + per; ++k) {
      if (k > i) data += '\0';
      data += texts[k];
    }
    if (data.size() < 9) data.resize(9, ' ');
    data[8] = '*';
    out.Text(std::move(data), format);
  }
}

// The sets of a command sent to several queue managers: CSQN137I, a set per
// queue manager headed by CSQN121I, and CSQN122I (CSQN123E when one failed).
void SendScoped(QueueManager& qm, const std::string& command, const std::string& scope,
                const std::vector<std::string>& members, Responder& out) {
  std::string cpf = CommandPrefix(qm), name = "'" + ZosCommandName(command) + "'";
  SendSet(qm, {{"CSQN137I " + cpf + " " + name + " command accepted for CMDSCOPE(" + scope + "), sent to " +
                std::to_string(members.size())}, 0, kMoreFollows},
          out);
  bool failed = false;
  for (const std::string& m : members) {
    QueueManager* member = FindQueueManager(m);
    if (!member) continue;
    ZosResult r = RunZosCommand(*member, command);
    r.lines.insert(r.lines.begin(), "CSQN121I " + cpf + " " + name + " command responses from " + m);
    if (r.ret) failed = true;
    else r.reason = kMoreFollows;
    SendSet(qm, r, out);
  }
  std::string end = failed ? "CSQN123E " + cpf + " " + name + " command for CMDSCOPE(" + scope + ") abnormal completion"
                           : "CSQN122I " + cpf + " " + name + " command for CMDSCOPE(" + scope + ") normal completion";
  SendSet(qm, {{end}, failed ? 0x0Cu : 0u, failed ? 0x08u : 0u}, out);
}

}  // namespace

void AnswerZosText(QueueManager& qm, const StoredMessage& m, Responder& out) {
  std::string text(m.data);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
  std::string scope;
  std::string command = WithoutScope(text, &scope);
  if (scope.empty() || scope == qm.name) return SendSet(qm, RunZosCommand(qm, command), out);
  std::vector<std::string> group = GroupOf(qm);
  if (scope == "*") return SendScoped(qm, command, scope, group, out);
  for (const std::string& g : group)
    if (g == scope) return SendScoped(qm, command, scope, {scope}, out);
  std::string line = "CSQN123E " + CommandPrefix(qm) + " '" + ZosCommandName(command) + "' command for CMDSCOPE(" +
                     scope + ") abnormal completion";
  SendSet(qm, {{line}, 0x0C, 0x08}, out);
}

}  // namespace mqsim
