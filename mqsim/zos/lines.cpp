// The CSQ lines of one command on one z/OS queue manager: the MQSC interpreter
// runs it as for any queue manager, and its outcomes become z/OS messages.
#include <cstdio>
#include <string_view>

#include "mqi/mqi.h"
#include "mqsc/exec.h"
#include "mqsc/parse.h"
#include "mqsc/verbs.h"
#include "qmgr/qmgr.h"
#include "util/text.h"
#include "zos/details.h"
#include "zos/zos.h"

namespace mqsim {

namespace {

constexpr unsigned kFailReturn = 0x0C, kFailReason = 0x08, kSyntaxReason = 0xFFFFFFFF;

// What the lines name: the command's verb and object words as z/OS writes them.
struct Words {
  std::string verb, object, typed, name;
  const char* csect = "CSQMMSGP";  // the module that answers
  bool display = false;
};

Words WordsOf(const std::string& text) {
  Words w;
  MqscParsed p = MqscSplit(Trim(text));
  if (p.words.empty()) return w;
  const VerbDef* v = FindVerb(p.words[0].keyword);
  const ObjTypeDef* o = p.words.size() > 1 ? FindObjType(p.words[1].keyword) : nullptr;
  w.verb = v ? v->word : p.words[0].keyword;
  w.object = o ? o->word : p.words.size() > 1 ? p.words[1].keyword : "";
  w.typed = p.words[0].keyword + (p.words.size() > 1 ? " " + p.words[1].keyword : "");
  if (p.words.size() > 1 && p.words[1].hasValue) MqscValue(p.words[1].raw, &w.name);
  w.display = v && v->verb == Verb::Display;
  w.csect = w.display ? "CSQMDRTS" : v && v->verb == Verb::Delete ? "CSQMUQLC" : "CSQMMSGP";
  return w;
}

// Object types that a z/OS queue manager does not have.
bool NotOnZos(const std::string& object) {
  for (const char* o : {"LISTENER", "LSSTATUS", "QMSTATUS", "SERVICE", "SVSTATUS", "COMMINFO", "AUTHREC",
                        "AUTHSERV", "POLICY"})
    if (object == o) return true;
  return false;
}

// The keyword a syntax error points at: the last item of the segment shown
// (the second line of the runmqsc text), without its value.
std::string OffendingWord(const std::string& amqText) {
  size_t a = amqText.find('\n');
  if (a == std::string::npos) return "";
  size_t b = amqText.find('\n', a + 1);
  std::string seg(Trim(std::string_view(amqText).substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1)));
  size_t sp = seg.rfind(' ');
  std::string word = sp == std::string::npos ? seg : seg.substr(sp + 1);
  return word.substr(0, word.find('('));
}

// The object name of an AMQ8147E text ("IBM MQ object NAME not found.").
std::string NotFoundName(const std::string& amqText, const std::string& dflt) {
  const char lead[] = "IBM MQ object ";
  size_t a = amqText.find(lead);
  size_t b = amqText.rfind(" not found.");
  if (a == std::string::npos || b == std::string::npos || b < a + sizeof lead - 1) return dflt;
  return amqText.substr(a + sizeof lead - 1, b - a - sizeof lead + 1);
}

class ZosSink : public ReplySink {
 public:
  ZosSink(const QueueManager& qm, const Words& w) : cpf_(CommandPrefix(qm)), w_(w) {}

  void Reply(MQLONG cc, MQLONG rc, std::string text) override {
    if (cc == MQCC_OK) return;  // confirmations: the completion line says it
    std::string id = text.substr(0, 7);
    if (id == "AMQ8405" || id == "AMQ8426" || id == "AMQ8569") {
      std::string word = id == "AMQ8405" ? OffendingWord(text) : id == "AMQ8569" ? "WHERE" : w_.verb;
      return SyntaxError(word);
    }
    if (id == "AMQ8147" && w_.display) return None();
    if (id == "AMQ8420" || id == "AMQ8459") return None();
    failed = true;
    std::string obj = w_.object + "(" + NotFoundName(text, w_.name) + ") QSGDISP(QMGR)";
    if (id == "AMQ8147") return Fail("CSQM125I", obj + " WAS NOT FOUND", 0x00D44002);
    if (id == "AMQ8150") return Fail("CSQM095I", obj + " ALREADY EXISTS", 0x00D44003);
    char code[16];
    snprintf(code, sizeof code, "%08X", static_cast<unsigned>(rc));
    Line("CSQM090E", std::string(w_.csect) + " FAILURE REASON CODE X'" + code + "'");
  }

  void Detail(const Record& r, const Selection& sel, std::string_view header) override {
    lines.push_back(DetailLine(r, sel, header, cpf_));
  }

  // Ends the lines with the completion message; the CSQN205I values.
  ZosResult Finish() {
    ZosResult out;
    if (syntax) {
      Line("CSQ9023E", "CSQ9SCND '" + w_.typed + "' ABNORMAL COMPLETION");
      out.ret = kFailReturn;
      out.reason = kSyntaxReason;
    } else if (failed) {
      Line("CSQ9023E", std::string(w_.csect) + " ' " + w_.verb + " " + w_.object + "' ABNORMAL COMPLETION");
      out.ret = kFailReturn;
      out.reason = kFailReason;
    } else {
      Line("CSQ9022I", std::string(w_.csect) + " ' " + w_.verb + " " + w_.object + "' NORMAL COMPLETION");
    }
    out.lines = std::move(lines);
    return out;
  }

  void SyntaxError(const std::string& word) {
    syntax = true;
    Line("CSQ9001E", "'" + word + "' is not valid");
  }

  std::vector<std::string> lines;
  bool failed = false, syntax = false;

 private:
  void Line(const char* id, const std::string& text) { lines.push_back(std::string(id) + " " + cpf_ + " " + text); }
  void None() { Line("CSQM297I", std::string(w_.csect) + " NO " + w_.object + " FOUND MATCHING REQUEST CRITERIA"); }
  void Fail(const char* id, const std::string& what, unsigned code) {
    Line(id, std::string(w_.csect) + " " + what);
    char hex[16];
    snprintf(hex, sizeof hex, "%08X", code);
    Line("CSQM090E", std::string(w_.csect) + " FAILURE REASON CODE X'" + hex + "'");
  }
  std::string cpf_;
  const Words& w_;
};

}  // namespace

std::string ZosCommandName(const std::string& text) {
  Words w = WordsOf(text);
  return w.object.empty() ? w.verb : w.verb + " " + w.object;
}

std::string CommandPrefix(const QueueManager& qm) { return "+" + qm.name.substr(0, 7); }

ZosResult RunZosCommand(QueueManager& qm, const std::string& text) {
  Words w = WordsOf(text);
  ZosSink sink(qm, w);
  if (NotOnZos(w.object)) sink.SyntaxError(w.object);
  else RunMqsc(qm, text, sink, nullptr);
  return sink.Finish();
}

}  // namespace mqsim
