// The help texts of syntax errors: the valid syntax of a command, built from the
// attribute tables, and the list of valid verbs.
#include <string>

#include "mqsc/cmd.h"
#include "mqsc/layout.h"
#include "mqsc/messages.h"

namespace mqsim {

namespace {

// Builds the value hint shown inside an attribute's parentheses: an Enum's '|'-separated values
// get spaces around each bar, so "A|B|C" becomes "A | B | C", and an Int with values lists them
// after "integer | ".
std::string ValueHint(const AttrDef& a) {
  switch (a.kind) {
    case AttrKind::Int: return a.values ? std::string("integer | ") + a.values : "integer";
    case AttrKind::Enum: {
      std::string s = a.values;
      std::string out;
      for (char ch : s) out += ch == '|' ? std::string(" | ") : std::string(1, ch);
      return out;
    }
    case AttrKind::List: return "name, ...";
    default: return "string";
  }
}

// Adds one "[ ... ]" line per attribute of the object's class, skipping Name attributes. DISPLAY
// shows attributes that apply to the subtype; other verbs show settable ones, and those flagged
// kDefineOnly only under DEFINE.
void AttrLines(std::string* out, const ObjTypeDef& obj, Verb verb) {
  const ClassDef& cd = ClassOf(obj.cls);
  // A zero subtype becomes all bits set, which is passed to AppliesTo and SettableFor in its
  // place.
  uint32_t sub = obj.subtype ? obj.subtype : ~0u;
  for (int i = 0; i < cd.count; ++i) {
    const AttrDef& a = cd.attrs[i];
    if (a.kind == AttrKind::Name) continue;
    bool show = verb == Verb::Display ? AppliesTo(a, sub)
                                      : SettableFor(a, sub) && (verb == Verb::Define || !(a.flags & kDefineOnly));
    if (!show) continue;
    *out += kLineSeparator;
    *out += "    [ ";
    if (verb == Verb::Display) {
      *out += a.name;
    } else if (a.kind == AttrKind::Flag) {
      // Only the first '|' of a flag's values is spaced.
      std::string v = a.values;
      *out += v.replace(v.find('|'), 1, " | ");
    } else {
      *out += a.name;
      *out += "( " + ValueHint(a) + " )";
    }
    *out += " ]";
  }
}

}  // namespace

// Without an object type, lists every object word the verb accepts. With one, shows the verb,
// object, name placeholder (prefixed "generic_" for DISPLAY) and the options and attributes that
// apply.
std::string ValidSyntax(const VerbDef& verb, const ObjTypeDef* obj) {
  std::string out = kMsgValidSyntax;
  out += kLineSeparator;
  out += kLineSeparator;
  out += "  ";
  out += verb.word;
  if (!obj) {
    int n = 0;
    const ObjTypeDef* all = ObjTypes(&n);
    for (int i = 0; i < n; ++i)
      if (Accepts(all[i], verb.verb)) {
        out += kLineSeparator;
        out += "    ";
        out += all[i].word;
      }
    return out;
  }
  out += ' ';
  out += obj->word;
  if (obj->nameRequired) {
    std::string ph = obj->target == Target::Object ? MessagesOf(obj->cls).placeholder : "generic_name";
    out += verb.verb == Verb::Display ? "( generic_" + ph + " )" : "( " + ph + " )";
  }
  if (verb.verb == Verb::Display) {
    out += kLineSeparator;
    out += "    [ ALL ]";
    out += kLineSeparator;
    out += "    [ WHERE( filter_condition ) ]";
  }
  // Attribute lines are added only for object targets and for the queue manager, except with PING.
  if (obj->target == Target::Object || (obj->target == Target::QMgr && verb.verb != Verb::Ping))
    AttrLines(&out, *obj, verb.verb);
  if (verb.verb == Verb::Define && obj->target == Target::Object) {
    out += kLineSeparator;
    out += "    [ LIKE( name ) ]";
    out += kLineSeparator;
    out += "    [ REPLACE | NOREPLACE ]";
  }
  if (verb.verb == Verb::Delete && obj->subtype == QL) {
    out += kLineSeparator;
    out += "    [ PURGE | NOPURGE ]";
  }
  return out;
}

std::string ValidCommands() {
  std::string out = kMsgValidCommands;
  out += kLineSeparator;
  int n = 0;
  const VerbDef* v = Verbs(&n);
  for (int i = 0; i < n; ++i) {
    out += kLineSeparator;
    out += "    ";
    out += v[i].word;
  }
  return out;
}

}  // namespace mqsim
