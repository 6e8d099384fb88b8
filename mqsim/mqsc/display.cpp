// DISPLAY of stored objects (queues of every type, channels, namelists ...) and
// of the queue manager: generic names, attribute lists, ALL and WHERE.
#include <algorithm>
#include <cstdio>

#include "mqi/mqi.h"
#include "mqsc/cmd.h"
#include "mqsc/messages.h"
#include "qmgr/qmgr.h"
#include "util/text.h"

namespace mqsim {

namespace {

// These values are computed at display time. Any built string is passed through r->Own, whose
// result is returned as the view. An object without a runtime shows the attribute's default, and
// any other live name with a runtime reads outputCount.
std::string_view LiveValue(const QueueManager& qm, const MqObject& o, const AttrDef& a, Record* r) {
  std::string_view n(a.name);
  // NAMCOUNT is the number of entries in the comma-separated NAMES value.
  if (n == "NAMCOUNT") return r->Own(std::to_string(SplitComma(o.Get("NAMES")).size()));
  if (n == "CMDLEVEL") return r->Own(std::to_string(qm.cmdLevel));
  if (n == "PLATFORM") return qm.platform == MQPL_ZOS ? "MVS" : "UNIX";
  if (n == "COMMANDQ") return CommandQueueName(qm);
  if (!o.rt) return a.dflt;
  std::lock_guard<std::mutex> l(o.rt->mu);
  int v = n == "CURDEPTH" ? o.rt->Depth() : n == "IPPROCS" ? o.rt->inputCount : o.rt->outputCount;
  return r->Own(std::to_string(v));
}

}  // namespace

std::string ValidName(ObjClass cls, const std::string& kw) {
  const ClassDef& cd = ClassOf(cls);
  // A flag's negated spelling is accepted and mapped to the attribute name, so NOSHARE gives
  // SHARE; TARGQ is accepted as TARGET.
  std::string k = kw == "TARGQ" ? std::string("TARGET") : kw;
  int i = FindAttr(cd, k);
  if (i >= 0) return cd.attrs[i].name;
  for (int j = 0; j < cd.count; ++j)
    if (cd.attrs[j].kind == AttrKind::Flag && ListHas(cd.attrs[j].values, k)) return cd.attrs[j].name;
  return "";
}

namespace {

// The subtype filter of DISPLAY QUEUE TYPE(...), CHANNEL TYPE(...), AUTHINFO AUTHTYPE(...).
bool TypeFilter(Cmd& c, uint32_t* mask, const char** skip) {
  *mask = c.obj->subtype;
  const ClassDef& cd = ClassOf(c.obj->cls);
  // AUTHTYPE filters authinfo, and TYPE filters channels and the plain QUEUE word (not QLOCAL and
  // the like). The keyword goes into skip[0] so ParseSelection does not take it as an attribute
  // name.
  const char* kw = c.obj->cls == ObjClass::AuthInfo ? "AUTHTYPE"
                   : (c.obj->cls == ObjClass::Queue && !c.obj->subtype) || c.obj->cls == ObjClass::Channel
                       ? "TYPE"
                       : nullptr;
  skip[0] = kw;
  if (!kw) return true;
  for (size_t i = c.first; i < c.p.words.size(); ++i) {
    const MqscItem& it = c.p.words[i];
    if (it.keyword != kw) continue;
    std::string v;
    if (!it.hasValue || !MqscValue(it.raw, &v)) return c.Syntax(it.end), false;
    // TYPE(ALL) leaves the mask as it was. A later filter item overrides an earlier one, so
    // TYPE(QALIAS) TYPE(QLOCAL) keeps only local queues.
    if (v == "ALL") continue;
    if (v == "QCLUSTER" && c.obj->cls == ObjClass::Queue) {  // no cluster queues here
      *mask = 1u << 31;
      continue;
    }
    uint32_t bit = SubtypeBit(cd, v);
    if (!bit) return c.Syntax(it.valueEnd), false;
    *mask = bit;
  }
  return true;
}

// The width z/OS gives a value: names and texts their longest, keywords 10
// (a queue's type 8), bare keywords their longest form, numbers 10.
uint16_t FixedWidth(const AttrDef& a) {
  switch (a.kind) {
    case AttrKind::Name:
    case AttrKind::Str: return static_cast<uint16_t>(a.maxv);
    case AttrKind::Type: return std::string_view(a.name) == "TYPE" ? 8 : 10;
    // The flag's values are '|'-separated, and its width is the longest one, so "SHARE|NOSHARE"
    // gives 7.
    case AttrKind::Flag: {
      size_t longest = 0, run = 0;
      for (const char* p = a.values; ; ++p) {
        if (*p && *p != '|') { ++run; continue; }
        longest = std::max(longest, run);
        run = 0;
        if (!*p) break;
      }
      return static_cast<uint16_t>(longest);
    }
    case AttrKind::List: return 48;
    case AttrKind::Date:
    case AttrKind::Time: return 0;
    default: return 10;
  }
}

}  // namespace

void ObjectRecord(const QueueManager& qm, const MqObject& o, Record* r) {
  const ClassDef& cd = o.def();
  // One field is added per attribute that applies to the subtype. Names, types, live values and
  // masked secrets replace the stored text, and a secret that is empty stays empty.
  r->Clear();
  r->fields.reserve(cd.count);
  for (int i = 0; i < cd.count; ++i) {
    const AttrDef& a = cd.attrs[i];
    if (!AppliesTo(a, o.subtype)) continue;
    std::string_view value = o.v[i];
    if (a.kind == AttrKind::Name) value = o.cls == ObjClass::QMgr ? std::string_view(qm.name) : o.ShownName();
    else if (a.kind == AttrKind::Type) value = SubtypeName(cd, o.subtype);
    else if (a.flags & kLive) value = LiveValue(qm, o, a, r);
    else if ((a.flags & kSecret) && !value.empty()) value = "********";
    if (a.kind == AttrKind::Multi) {  // one item per entry
      // Each separator-split entry becomes its own field, so "A<sep>B" gives fields A and B. An
      // empty value adds none, and a trailing separator adds no empty last field.
      for (size_t at = 0; at < value.size();) {
        size_t end = std::min(value.find(kKeySeparator, at), value.size());
        r->Add(a.name, value.substr(at, end - at)).width = static_cast<uint16_t>(a.maxv);
        at = end + 1;
      }
      continue;
    }
    Field& f = r->Add(a.name, value, a.kind == AttrKind::Int);
    f.key = (a.flags & kKey) != 0;
    f.width = FixedWidth(a);
    if (a.kind == AttrKind::Flag) f.kind = FieldKind::Word;
    if (a.kind == AttrKind::List) f.kind = FieldKind::List;
  }
}

void RunDisplay(Cmd& c) {
  ObjClass cls = c.obj->cls;
  const char* skip[3] = {nullptr, nullptr, nullptr};
  uint32_t mask = 0;
  // The filter runs first, so its keyword is in skip before the selection is parsed.
  if (!TypeFilter(c, &mask, skip)) return;
  if (cls == ObjClass::Sub) skip[1] = "SUBID";
  if (cls == ObjClass::Queue) skip[1] = "CLUSINFO";  // cluster queues are never shown here
  Selection sel;
  auto valid = [cls](const std::string& kw) { return ValidName(cls, kw); };
  if (!ParseSelection(c, &sel, valid, skip)) return;
  // A specific name without an attribute list shows everything.
  if (sel.names.empty() && (c.obj->target == Target::QMgr || (c.hasName && !IsGeneric(c.name))))
    sel.all = true;
  const char* header = MessagesOf(cls).display;
  Record rec;
  if (c.obj->target == Target::QMgr) {
    if (MqObject* q = c.qm.store.Find(ObjClass::QMgr, c.qm.name)) {
      ObjectRecord(c.qm, *q, &rec);
      // A queue manager that fails the WHERE clause is reported as not found.
      if (Passes(rec, sel.where)) return c.Detail(rec, sel, header);
    }
    return c.NotFound(c.qm.name);
  }
  std::string subId;
  if (cls == ObjClass::Sub) {
    for (size_t i = c.first; i < c.p.words.size(); ++i)
      if (c.p.words[i].keyword == "SUBID" && c.p.words[i].hasValue) MqscValue(c.p.words[i].raw, &subId);
    // DISPLAY SUB needs a name or SUBID. With only SUBID, the name becomes "*" so that every
    // subscription is tried against the SUBID.
    if (!c.hasName && subId.empty()) return c.Syntax(c.p.text.size());
    if (!c.hasName) c.name.assign(1, '*');
  }
  int shown = 0;
  c.qm.store.ForEachMatch(cls, c.name, [&](const MqObject& o) {
    // A zero mask means no type filter. Returning true continues the walk over the matches.
    if (mask && !(o.subtype & mask)) return true;
    if (!subId.empty() && o.Get("SUBID") != subId) return true;
    ObjectRecord(c.qm, o, &rec);
    if (!Passes(rec, sel.where)) return true;
    c.Detail(rec, sel, header);
    ++shown;
    return true;
  });
  // The not-found reply names the given name, or the SUBID when there was none.
  if (shown == 0) c.NotFound(c.hasName ? c.name : subId);
}

bool ParseFilteredSelection(Cmd& c, std::initializer_list<const char*> filters, Selection* sel,
                            const std::function<std::string(const std::string&)>& valid) {
  std::vector<MqscItem> items;
  for (size_t i = c.first; i < c.p.words.size(); ++i) {
    const MqscItem& it = c.p.words[i];
    bool filter = false;
    // Only filter items that carry a value are removed; a bare filter keyword stays and is checked
    // as an attribute name.
    for (const char* f : filters) filter = filter || (it.keyword == f && it.hasValue);
    if (!filter) items.push_back(it);
  }
  // The items are copied whole, so error offsets still refer to the command text.
  SelectionError e = ParseItems(items, 0, sel, valid, nullptr);
  if (e.kind == SelectionError::Filter) c.Fail(MQRCCF_COMMAND_FAILED, kMsgFilter);
  if (e.kind == SelectionError::Syntax) c.Syntax(e.at);
  return e.kind == SelectionError::None;
}

}  // namespace mqsim
