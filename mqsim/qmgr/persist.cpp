// Definitions saved as MQSC commands: one DEFINE (or ALTER QMGR) per object with
// every value that differs from the built-in default, preceded by a comment line
// with the values the queue manager keeps itself (dates, DEFTYPE, SUBID).
#include "qmgr/persist.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "mqsc/exec.h"
#include "mqsc/parse.h"
#include "mqsc/verbs.h"
#include "qmgr/qmgr.h"
#include "util/text.h"

namespace mqsim {

namespace {

// Queues are named by their subtype keyword, as in DEFINE QLOCAL; every other class uses its class
// keyword.
const char* ObjectWord(const MqObject& o) {
  if (o.cls == ObjClass::Queue) return SubtypeName(o.def(), o.subtype);
  return o.def().objKeyword;
}

// Only attributes that a command can set, or that only DEFINE can set, are written out as
// keywords.
bool SavedValue(const AttrDef& a) { return a.flags & (kSettable | kDefineOnly); }

// The values the queue manager keeps itself, as a "* KEY(value) ..." comment.
std::string KeptValues(const MqObject& o) {
  const ClassDef& cd = o.def();
  std::string kept;
  for (int i = 0; i < cd.count; ++i) {
    const AttrDef& a = cd.attrs[i];
    // Dates, times, SUBID and a local queue's DEFTYPE are values the queue manager assigns, so
    // they go in the comment line and are put back after the command has run.
    bool own = a.kind == AttrKind::Date || a.kind == AttrKind::Time ||
               std::string_view(a.name) == "SUBID" ||
               (std::string_view(a.name) == "DEFTYPE" && o.subtype == QL);
    // Empty values and values equal to the default are left out; when nothing is left, no comment
    // line is written at all.
    if (own && !o.v[i].empty() && o.v[i] != a.dflt) kept += " " + std::string(a.name) + "(" + o.v[i] + ")";
  }
  return kept.empty() ? "" : "*" + kept + "\n";
}

// " ATTR(value)" for each value that differs from the built-in default.
void AppendValues(std::string& out, const MqObject& o) {
  const ClassDef& cd = o.def();
  for (int i = 0; i < cd.count; ++i) {
    const AttrDef& a = cd.attrs[i];
    // A local queue's DEFTYPE is skipped here because KeptValues already carries it in the comment
    // line.
    if (!SavedValue(a) || !SettableFor(a, o.subtype) || o.v[i] == a.dflt) continue;
    if (std::string_view(a.name) == "DEFTYPE" && o.subtype == QL) continue;
    out += ' ';
    // Flag attributes are written as the bare stored value, with no keyword or parentheses.
    if (a.kind == AttrKind::Flag) {
      out += o.v[i];
    } else if (a.kind == AttrKind::List) {
      // A list value is stored comma-separated and becomes one keyword whose items are each quoted
      // separately.
      std::vector<std::string> items = SplitComma(o.v[i]);
      out += std::string(a.name) + "(";
      for (size_t k = 0; k < items.size(); ++k) out += (k ? "," : "") + MqscQuote(items[k]);
      out += ")";
    } else if (a.kind == AttrKind::Multi) {
      std::string_view v = o.v[i];
      // Multi values hold several entries joined by kKeySeparator, and each entry becomes its own
      // keyword; two entries give NAME(first) NAME(second). at moves one past each separator, so
      // the loop ends after the last entry.
      for (size_t at = 0; at < v.size();) {
        size_t end = std::min(v.find(kKeySeparator, at), v.size());
        out += std::string(at ? " " : "") + a.name + "(" + MqscQuote(v.substr(at, end - at)) + ")";
        at = end + 1;
      }
    } else if (a.kind == AttrKind::Int || a.kind == AttrKind::Enum) {
      out += std::string(a.name) + "(" + o.v[i] + ")";
    } else {
      // An empty text value that differs from the default is written as one quoted blank rather
      // than as empty quotes.
      out += std::string(a.name) + "(" + MqscQuote(o.v[i].empty() ? " " : o.v[i]) + ")";
    }
  }
}

// "SET AUTHREC PROFILE('p') OBJTYPE(t) GROUP('g') AUTHADD(...)".
void AppendAuthRec(std::string& out, const MqObject& o) {
  out += "SET AUTHREC PROFILE(" + MqscQuote(o.ShownName()) + ") OBJTYPE(" + o.Get("OBJTYPE") + ") " +
         o.Get("ENTTYPE") + "(" + MqscQuote(o.Get("ENTITY")) + ") AUTHADD(" +
         (o.Get("AUTHLIST") == "NONE" ? std::string("NONE") : o.Get("AUTHLIST")) + ")\n";
}

// "DEFINE QLOCAL('NAME') ATTR(value) ... REPLACE", "ALTER QMGR ...", or for the
// records that SET makes "SET CHLAUTH('NAME') TYPE(...) ... ACTION(REPLACE)".
void AppendObject(std::string& out, const MqObject& o) {
  if (o.cls == ObjClass::AuthRec) return AppendAuthRec(out, o);
  const ClassDef& cd = o.def();
  // The kept-values comment goes on the line before the command, where LoadDefinitions picks it up
  // for the object that command defines.
  out += KeptValues(o);
  // CHLAUTH and policy records are made by SET, which ends with ACTION(REPLACE) instead of the
  // REPLACE keyword.
  bool set = o.cls == ObjClass::ChlAuth || o.cls == ObjClass::Policy;
  // The queue manager object is written as ALTER QMGR, with no name and no REPLACE.
  if (o.cls == ObjClass::QMgr) {
    out += "ALTER QMGR";
  } else {
    out += set ? "SET " : "DEFINE ";
    out += ObjectWord(o);
    out += "(" + MqscQuote(o.ShownName()) + ")";
    const char* kw = o.cls == ObjClass::Channel ? "CHLTYPE" : o.cls == ObjClass::AuthInfo ? "AUTHTYPE"
                     : o.cls == ObjClass::ChlAuth ? "TYPE" : nullptr;
    if (kw) out += std::string(" ") + kw + "(" + SubtypeName(cd, o.subtype) + ")";
  }
  AppendValues(out, o);
  if (o.cls != ObjClass::QMgr) out += set ? " ACTION(REPLACE)" : " REPLACE";
  out += '\n';
}

// Applies the values of a "* KEY(value) ..." comment line to an object.
void ApplyKept(MqObject& o, const std::string& comment) {
  MqscParsed p = MqscSplit(comment);
  for (const MqscItem& it : p.words) {
    if (!it.hasValue) continue;
    int i = FindAttr(o.def(), it.keyword);
    // Unknown keywords are ignored; known ones overwrite whatever the command itself set on the
    // object.
    if (i >= 0) o.v[i] = std::string(Trim(it.raw));
  }
}

}  // namespace

std::string DefinitionsText(const QueueManager& qm) {
  std::string out = "* Object definitions of queue manager " + qm.name + "\n";
  // The queue manager object comes first, so its ALTER QMGR runs before any other definition on
  // load.
  if (MqObject* q = qm.store.Find(ObjClass::QMgr, qm.name)) AppendObject(out, *q);
  for (int c = 0; c < kClassCount; ++c) {
    if (static_cast<ObjClass>(c) == ObjClass::QMgr) continue;
    for (const auto& [name, obj] : qm.store.All(static_cast<ObjClass>(c))) {
      // Temporary dynamic local queues are left out of the saved text.
      if (obj->cls == ObjClass::Queue && obj->Get("DEFTYPE") == "TEMPDYN" && obj->subtype == QL) continue;
      AppendObject(out, *obj);
    }
  }
  return out;
}

void LoadDefinitions(QueueManager& qm, const std::string& text, const std::string& fileName) {
  std::istringstream in(text);
  std::string line, command, kept;
  int lineNo = 0, start = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    std::string_view t = Trim(line);
    if (t.empty()) continue;
    // A comment line holds kept values for the next command; a later comment before that command
    // replaces it.
    if (t[0] == '*') {
      kept = std::string(t.substr(1));
      continue;
    }
    if (command.empty()) start = lineNo;
    // A trailing + or - joins this line to the next; either mark is dropped and the trimmed parts
    // are joined with nothing between them.
    if (t.back() == '+' || t.back() == '-') {  // MQSC continuation
      command += std::string(t.substr(0, t.size() - 1));
      continue;
    }
    command += std::string(t);
    std::string error;
    MqObject* defined = nullptr;
    // A failed command is reported with the line on which it started and the first line of its
    // error, and loading goes on with the next command.
    if (!RunMqscQuiet(qm, command, &error, &defined)) {
      fprintf(stderr, "mqsim: %s line %d: %s\n", fileName.c_str(), start,
              error.substr(0, error.find('\n')).c_str());
    } else if (!kept.empty() && defined) {
      ApplyKept(*defined, kept);
    }
    // Both are cleared after every command, whether it worked or not, so kept values never reach a
    // later command.
    command.clear();
    kept.clear();
  }
}

bool WriteFileAtomic(const std::string& path, const std::string& text) {
  // The text goes to path.new first, and the rename then replaces path in one step.
  std::string tmp = path + ".new";
  int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  // write may store fewer bytes than asked, so the loop carries on from where it stopped; an error
  // or a zero-byte write gives up and removes the temporary file.
  while (done < text.size()) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n <= 0) {
      close(fd);
      unlink(tmp.c_str());
      return false;
    }
    done += static_cast<size_t>(n);
  }
  // A failing close or rename also removes the temporary file and leaves any existing file at path
  // untouched.
  if (close(fd) != 0 || rename(tmp.c_str(), path.c_str()) != 0) {
    unlink(tmp.c_str());
    return false;
  }
  return true;
}

bool ReadFile(const std::string& path, std::string* text) {
  // The whole file is read at once; text is left unchanged when the file cannot be opened.
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::ostringstream ss;
  ss << f.rdbuf();
  *text = ss.str();
  return true;
}

}  // namespace mqsim
