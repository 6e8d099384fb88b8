// The CSQM4nnI message of each kind of object and the fixed-width items.
#include "zos/details.h"

#include <cstring>

#include "util/text.h"

namespace mqsim {

namespace {

// The message of an object kind: by the runmqsc message that heads it and, for
// queues, channels and status types, the value of its type item.  Numbers seen
// in replies of z/OS queue managers where known; the others are the message
// numbers of the same family that the console counts as object descriptions.
struct DetailId {
  const char* amq;   // first 7 characters of the runmqsc message
  const char* type;  // value of the TYPE or CHLTYPE item, or null for any
  const char* csq;
  bool qsgdisp;      // the object has a disposition in the queue-sharing group
  const char* key = nullptr;  // the keyword z/OS names the object by, when not runmqsc's
};

const DetailId kDetailIds[] = {
    {"AMQ8409", "QLOCAL", "CSQM401I", true},   {"AMQ8409", "QMODEL", "CSQM402I", true},
    {"AMQ8409", "QALIAS", "CSQM403I", true},   {"AMQ8409", "QREMOTE", "CSQM406I", true},
    {"AMQ8550", nullptr, "CSQM407I", true},    {"AMQ8407", nullptr, "CSQM408I", true},
    {"AMQ8408", nullptr, "CSQM409I", false},   {"AMQ8414", "SDR", "CSQM410I", true},
    {"AMQ8414", "SVR", "CSQM411I", true},      {"AMQ8414", "RCVR", "CSQM412I", true},
    {"AMQ8414", "RQSTR", "CSQM413I", true},    {"AMQ8414", "SVRCONN", "CSQM415I", true},
    {"AMQ8414", "CLNTCONN", "CSQM416I", true}, {"AMQ8414", "CLUSRCVR", "CSQM417I", true},
    {"AMQ8414", "CLUSSDR", "CSQM418I", true},
    // Status displays name their object after the command on z/OS: QSTATUS(...),
    // CHSTATUS(...) and SBSTATUS(...) where runmqsc says QUEUE(...),
    // CHANNEL(...) and SUB(...).
    {"AMQ8450", "QUEUE", "CSQM421I", false, "QSTATUS"},
    {"AMQ8450", "HANDLE", "CSQM427I", false, "QSTATUS"},
    {"AMQ8417", nullptr, "CSQM422I", false, "CHSTATUS"},
    {"AMQ8276", nullptr, "CSQM430I", false},   {"AMQ8566", nullptr, "CSQM437I", true},
    {"AMQ8633", nullptr, "CSQM440I", true},    {"AMQ8096", nullptr, "CSQM441I", false},
    {"AMQ8441", nullptr, "CSQM442I", false},   {"AMQ8878", nullptr, "CSQM444I", false},
    {"AMQ8723", nullptr, "CSQM446I", false},   {"AMQ8099", nullptr, "CSQM453I", false, "SBSTATUS"},
    {"AMQ8754", nullptr, "CSQM454I", false},
};

const DetailId* Find(const Record& r, std::string_view header) {
  std::string_view type;
  for (const Field& f : r.fields)
    if (f.name == "TYPE" || f.name == "CHLTYPE") {
      type = f.value;
      break;
    }
  for (const DetailId& d : kDetailIds)
    if (header.substr(0, 7) == d.amq && (!d.type || type == d.type)) return &d;
  return nullptr;
}

void Pad(std::string& out, std::string_view value, size_t width, bool right) {
  if (right && value.size() < width) out.append(width - value.size(), ' ');
  out += value;
  if (!right && value.size() < width) out.append(width - value.size(), ' ');
}

// KEYWORD(value): numbers right-justified in 10, other values padded to their
// width; name replaces the keyword when given.
void Item(std::string& out, const Field& f, const char* name = nullptr) {
  out += ' ';
  if (f.kind == FieldKind::Word) return Pad(out, f.value, f.width, false);
  out += name ? std::string_view(name) : std::string_view(f.name);
  out += '(';
  if (f.kind == FieldKind::List) {
    std::vector<std::string> names = SplitComma(f.value);
    for (size_t i = 0; i < names.size(); ++i) {
      if (i) out += ',';
      Pad(out, names[i], f.width, false);
    }
    if (names.empty()) out += ' ';
  } else {
    long long n = 0;
    bool number = f.numeric && ParseInt(f.value, &n);
    Pad(out, f.value.empty() ? " " : ReplyValue(f.value), number ? 10 : f.width, number);
  }
  out += ')';
}

}  // namespace

std::string DetailLine(const Record& r, const Selection& sel, std::string_view header, const std::string& cpf) {
  const DetailId* id = Find(r, header);
  std::string out = id ? id->csq : "CSQM400I";  // cluster queues and anything else
  out += ' ';
  out += cpf;
  // The disposition follows the object's name and, when it has one, its type.
  bool typed = r.fields.size() > 1 && (r.fields[1].name == "TYPE" || r.fields[1].name == "CHLTYPE");
  size_t dispositionAfter = id && id->qsgdisp ? (typed ? 1 : 0) : r.fields.size();
  for (size_t i = 0; i < r.fields.size(); ++i) {
    const Field& f = r.fields[i];
    if (f.key || sel.Wants(f.name)) Item(out, f, i == 0 && id ? id->key : nullptr);
    if (i == dispositionAfter) out += " QSGDISP(QMGR      )";
  }
  return out;
}

}  // namespace mqsim
