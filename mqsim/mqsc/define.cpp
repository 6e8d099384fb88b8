// DEFINE, ALTER, DELETE and CLEAR: attribute checking, defaults from the
// SYSTEM.DEF* objects or LIKE, saving after every change.
#include "mqsc/define.h"

#include "mqi/mqi.h"
#include "mqsc/cmd.h"
#include "mqsc/messages.h"
#include "qmgr/qmgr.h"
#include "util/text.h"

namespace mqsim {

namespace {

// The object that supplies defaults for a new object of this class and subtype.
const char* DefaultObjectName(ObjClass cls, uint32_t sub) {
  // The fallbacks are chosen by elimination: any queue subtype other than QL, QM or QA gets the
  // remote-queue default, and any authinfo subtype other than AICRL, AIOCSP or AIIDPWOS gets the
  // IDPWLDAP default.
  switch (cls) {
    case ObjClass::Queue:
      return sub == QL ? "SYSTEM.DEFAULT.LOCAL.QUEUE" : sub == QM ? "SYSTEM.DEFAULT.MODEL.QUEUE"
             : sub == QA ? "SYSTEM.DEFAULT.ALIAS.QUEUE" : "SYSTEM.DEFAULT.REMOTE.QUEUE";
    case ObjClass::Channel: {
      static const char* const names[] = {"SYSTEM.DEF.SENDER",   "SYSTEM.DEF.SERVER",
                                          "SYSTEM.DEF.RECEIVER", "SYSTEM.DEF.REQUESTER",
                                          "SYSTEM.DEF.CLNTCONN", "SYSTEM.DEF.SVRCONN",
                                          "SYSTEM.DEF.CLUSSDR",  "SYSTEM.DEF.CLUSRCVR"};
      // Channel subtypes are single bits, and bit i picks names[i], so sub 4 (1u << 2) gives
      // SYSTEM.DEF.RECEIVER; a value with no bit or several bits set matches none and gives "".
      for (int i = 0; i < 8; ++i)
        if (sub == (1u << i)) return names[i];
      return "";
    }
    case ObjClass::Namelist: return "SYSTEM.DEFAULT.NAMELIST";
    case ObjClass::Process: return "SYSTEM.DEFAULT.PROCESS";
    case ObjClass::Topic: return "SYSTEM.DEFAULT.TOPIC";
    case ObjClass::Listener: return "SYSTEM.DEFAULT.LISTENER.TCP";
    case ObjClass::Service: return "SYSTEM.DEFAULT.SERVICE";
    case ObjClass::AuthInfo:
      return sub == AICRL ? "SYSTEM.DEFAULT.AUTHINFO.CRLLDAP" : sub == AIOCSP ? "SYSTEM.DEFAULT.AUTHINFO.OCSP"
             : sub == AIIDPWOS ? "SYSTEM.DEFAULT.AUTHINFO.IDPWOS" : "SYSTEM.DEFAULT.AUTHINFO.IDPWLDAP";
    case ObjClass::Sub: return "SYSTEM.DEFAULT.SUB";
    case ObjClass::CommInfo: return "SYSTEM.DEFAULT.COMMINFO.MULTICAST";
    default: break;
  }
  return "";
}

// Attributes that a new object never takes over from its model.
bool Unique(const AttrDef& a) {
  // RunDefine copies every attribute except these from the model, then sets SUBID and the creation
  // and alteration stamps itself.
  return a.kind == AttrKind::Name || a.kind == AttrKind::Date || a.kind == AttrKind::Time ||
         std::string_view(a.name) == "TOPICSTR" || std::string_view(a.name) == "SUBID" ||
         std::string_view(a.name) == "DEFTYPE";
}

// The keyword that names the subtype on DEFINE and ALTER, or "".
const char* SubtypeKeyword(ObjClass cls) {
  // An empty result means the class has no subtype keyword. CommandSubtype then takes the subtype
  // from the object word, and RunAlter skips its subtype check.
  return cls == ObjClass::Channel    ? "CHLTYPE"
         : cls == ObjClass::AuthInfo ? "AUTHTYPE"
         : cls == ObjClass::ChlAuth  ? "TYPE"
                                     : "";
}

// Finds the attribute that a keyword sets; negated flags (NOSHARE) map to theirs.
int AttrOfKeyword(const ClassDef& cd, const std::string& kw, bool* negated) {
  *negated = false;
  // TARGQ is accepted as a spelling of TARGET. A flag's values list holds its spellings, and a
  // keyword whose canonical form differs from the attribute name is the negated one, so NOSHARE
  // maps to SHARE with *negated set.
  int i = FindAttr(cd, kw == "TARGQ" ? std::string("TARGET") : kw);
  if (i >= 0) return i;
  for (int j = 0; j < cd.count; ++j) {
    if (cd.attrs[j].kind != AttrKind::Flag) continue;
    std::string_view canon;
    if (ListHas(cd.attrs[j].values, kw, &canon) && canon != cd.attrs[j].name) {
      *negated = true;
      return j;
    }
  }
  return -1;
}

// Converts and checks the value of one attribute; false when it is not valid.
bool ConvertValue(const AttrDef& a, const MqscItem& it, bool negated, std::string* out) {
  // A flag takes no value; it stores the keyword it was given when negated (NOSHARE) and the
  // attribute name otherwise.
  if (a.kind == AttrKind::Flag) {
    if (it.hasValue) return false;
    *out = negated ? it.keyword : a.name;
    return true;
  }
  if (!it.hasValue) return false;
  // Each list entry is trimmed and blank entries are dropped; every kept entry must fit maxv and
  // contain no comma, and the kept entries are joined with commas. The 256 limit counts the
  // entries as parsed, blank ones included.
  if (a.kind == AttrKind::List) {
    std::vector<std::string> items;
    if (!MqscList(it.raw, &items)) return false;
    std::string joined;
    for (std::string& s : items) {
      std::string_view t = Trim(s);
      if (t.empty()) continue;
      if (static_cast<int>(t.size()) > a.maxv || t.find(',') != std::string_view::npos) return false;
      if (!joined.empty()) joined += ',';
      joined += t;
    }
    if (items.size() > 256) return false;
    *out = joined;
    return true;
  }
  bool quoted = false;
  std::string v;
  if (!MqscValue(it.raw, &v, &quoted)) return false;
  switch (a.kind) {
    case AttrKind::Int: {
      std::string_view canon;
      // An unquoted integer may instead be one of the named values in the list, stored in its
      // canonical form; otherwise it must parse and lie within [minv, maxv], and it is stored as
      // std::to_string writes it.
      if (!quoted && ListHas(a.values, v, &canon)) {
        *out = std::string(canon);
        return true;
      }
      long long n = 0;
      if (quoted || !ParseInt(v, &n) || n < a.minv || n > a.maxv) return false;
      *out = std::to_string(n);
      return true;
    }
    case AttrKind::Enum: {
      std::string_view canon;
      // An enum must be unquoted and in the values list, and is stored in its canonical spelling.
      if (quoted || !ListHas(a.values, v, &canon)) return false;
      *out = std::string(canon);
      return true;
    }
    default: {
      std::string_view t(v);
      while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
      if (static_cast<int>(t.size()) > a.maxv) return false;
      *out = std::string(t);
      return true;
    }
  }
}

}  // namespace

// Items before c.first (the verb and object word) are never looked at. The skipped items are LIKE,
// REPLACE and NOREPLACE on DEFINE, a bare FORCE on ALTER, the caller's list and the subtype
// keyword. Values are written straight into o.v, so a failure can leave o half changed; callers
// pass a new object or a copy.
bool ApplyItems(Cmd& c, MqObject& o, bool define, std::initializer_list<const char*> skip) {
  const ClassDef& cd = o.def();
  std::vector<int> seen;
  for (size_t i = c.first; i < c.p.words.size(); ++i) {
    const MqscItem& it = c.p.words[i];
    bool defineWord = it.keyword == "LIKE" || it.keyword == "REPLACE" || it.keyword == "NOREPLACE";
    bool force = !define && it.keyword == "FORCE" && !it.hasValue;  // ALTER ... FORCE
    bool skipped = false;
    for (const char* s : skip) skipped = skipped || it.keyword == s;
    if ((define && defineWord) || force || skipped || it.keyword == SubtypeKeyword(o.cls)) continue;
    bool negated = false;
    int ai = AttrOfKeyword(cd, it.keyword, &negated);
    const AttrDef* a = ai >= 0 ? &cd.attrs[ai] : nullptr;
    bool allowed = a && SettableFor(*a, o.subtype) && (define || !(a->flags & kDefineOnly));
    std::string value;
    if (!allowed || !ConvertValue(*a, it, negated, &value)) {
      // The syntax error points just past the item's value, or past the keyword when the item has
      // no value.
      c.Syntax(it.hasValue ? it.valueEnd : it.end);
      return false;
    }
    // Naming one attribute twice is a syntax error, even through different spellings such as SHARE
    // and NOSHARE, which map to the same index.
    for (int s : seen)
      if (s == ai) {
        c.Syntax(it.hasValue ? it.valueEnd : it.end);
        return false;
      }
    seen.push_back(ai);
    o.v[ai] = std::move(value);
  }
  return true;
}

const MqscItem* FindItem(const Cmd& c, std::string_view kw) {
  for (size_t i = c.first; i < c.p.words.size(); ++i)
    if (c.p.words[i].keyword == kw) return &c.p.words[i];
  return nullptr;
}

// The subtype starts as that of the object word (for example QLOCAL), or 1 when the word has none.
// For a class with a subtype keyword, the keyword must be present with a known value, and the bit
// stored inside the condition is zero when the name is unknown.
bool CommandSubtype(Cmd& c, uint32_t* sub) {
  const ClassDef& cd = ClassOf(c.obj->cls);
  *sub = c.obj->subtype ? c.obj->subtype : 1;
  const char* kw = SubtypeKeyword(c.obj->cls);
  if (!*kw) return true;
  const MqscItem* it = FindItem(c, kw);
  std::string v;
  if (!it || !it->hasValue || !MqscValue(it->raw, &v) || !(*sub = SubtypeBit(cd, v))) {
    // A missing keyword points the error at the end of the text.
    c.Syntax(it ? it->valueEnd : c.p.text.size());
    return false;
  }
  return true;
}

void Stamp(MqObject& o, bool created) {
  std::string d, t;
  // One NowStamps call feeds both pairs, so a new object's creation and alteration stamps are
  // equal.
  NowStamps(&d, &t);
  o.Set("ALTDATE", d);
  o.Set("ALTTIME", t);
  if (created) {
    o.Set("CRDATE", d);
    o.Set("CRTIME", t);
  }
}

namespace {

// A 48-digit subscription identifier unique in this queue manager.
std::string NewSubId(QueueManager& qm) {
  MQBYTE id[24];
  // The 24 bytes become 48 upper-case hex digits, high nibble first, so byte 0x3A gives "3A".
  NewMessageId(qm, id);
  static const char hex[] = "0123456789ABCDEF";
  std::string s;
  for (MQBYTE b : id) {
    s += hex[b >> 4];
    s += hex[b & 15];
  }
  return s;
}


// The object a command names, in the name space of its class.
MqObject* Existing(Cmd& c) { return c.qm.store.Find(c.obj->cls, c.name); }

}  // namespace

void Saved(Cmd& c, std::string text) {
  // The save is skipped while the queue manager is loading; the reply is sent either way.
  if (!c.qm.loading) SaveDefinitions(c.qm);
  c.Ok(std::move(text));
}

// The steps run in this order: name and subtype checks, then REPLACE conflicts, then the model,
// then the command's items, then the class-specific rules. Only after all of these is the new
// object inserted, so a failure at any step leaves the store untouched.
void RunDefine(Cmd& c) {
  const ClassMessages& msg = MessagesOf(c.obj->cls);
  // The error points just past the bracketed name.
  if (!c.hasName || IsGeneric(c.name) || c.name.empty()) return c.Syntax(c.p.words[1].valueEnd);
  uint32_t sub = 0;
  if (!CommandSubtype(c, &sub)) return;
  bool replace = FindItem(c, "REPLACE") != nullptr;
  if (replace && FindItem(c, "NOREPLACE")) return c.Syntax(FindItem(c, "NOREPLACE")->end);
  MqObject* old = Existing(c);
  // REPLACE cannot change the subtype: DEFINE QALIAS(X) REPLACE over a local queue X fails as
  // already existing.
  if (old && (!replace || old->subtype != sub)) return c.Fail(MQRCCF_OBJECT_ALREADY_EXISTS, kMsgExists);
  // Defaults come from LIKE or the class's default object.
  const MqObject* model = nullptr;
  if (const MqscItem* like = FindItem(c, "LIKE")) {
    std::string ln;
    if (!like->hasValue || !MqscValue(like->raw, &ln)) return c.Syntax(like->end);
    model = c.qm.store.Find(c.obj->cls, ln);
    // The LIKE object must have the same class and subtype; otherwise the reply names the LIKE
    // name as not found.
    if (!model || model->subtype != sub) return c.NotFound(ln);
  } else if (!c.qm.loading) {  // saved definitions list every non-default value
    model = c.qm.store.Find(c.obj->cls, DefaultObjectName(c.obj->cls, sub));
  }
  auto obj = NewObject(c.obj->cls, sub, c.name);
  const ClassDef& cd = obj->def();
  // Without a model, the attributes keep the values NewObject gave them.
  if (model)
    for (int i = 0; i < cd.count; ++i)
      if (!Unique(cd.attrs[i])) obj->v[i] = model->v[i];
  if (!ApplyItems(c, *obj, true)) return;
  if (c.obj->cls == ObjClass::Topic && !c.qm.loading && !FindItem(c, "TOPICSTR"))
    return c.Syntax(c.p.text.size());
  if (c.obj->cls == ObjClass::Sub) {
    if (!c.qm.loading && !FindItem(c, "TOPICSTR") && !FindItem(c, "TOPICOBJ"))
      return c.Syntax(c.p.text.size());
    // A replaced subscription keeps its SUBID; a new one gets a fresh identifier.
    obj->Set("SUBID", old ? old->Get("SUBID") : NewSubId(c.qm));
  }
  // Both stamps are set first, and then a replaced object's creation stamps are restored, so
  // REPLACE updates only the alteration time.
  Stamp(*obj, true);
  if (old) {
    obj->Set("CRDATE", old->Get("CRDATE"));
    obj->Set("CRTIME", old->Get("CRTIME"));
    // The replaced object's runtime carries over, so a local queue redefined with REPLACE keeps
    // its messages and open counts.
    obj->rt = old->rt;
    if (c.obj->cls == ObjClass::Queue) obj->Set("DEFTYPE", old->Get("DEFTYPE"));
  }
  // A runtime is created only for a local queue that did not inherit one.
  if (c.obj->cls == ObjClass::Queue && sub == QL && !obj->rt) AttachRuntime(*obj);
  SyncRuntime(*obj);
  // The inserted object becomes c.changed, which RunMqscQuiet hands back to its caller.
  c.changed = c.qm.store.Insert(std::move(obj));
  Saved(c, msg.created);
}

void RunAlter(Cmd& c) {
  if (!c.hasName || IsGeneric(c.name)) return c.Syntax(c.p.words[1].valueEnd);
  MqObject* o = Existing(c);
  // The object word's subtype must match the stored object, so ALTER QLOCAL on an alias queue is
  // reported as not found.
  if (!o || (c.obj->subtype && o->subtype != c.obj->subtype)) return c.NotFound(c.name);
  if (*SubtypeKeyword(c.obj->cls)) {
    uint32_t sub = 0;
    if (!CommandSubtype(c, &sub)) return;
    if (sub != o->subtype) return c.NotFound(c.name);
  }
  MqObject copy = *o;  // a failed ALTER leaves the object as it was
  if (!ApplyItems(c, copy, false)) return;
  // Without FORCE, switching a queue to NOSHARE while more than one input handle is open fails;
  // the input count is read under the runtime's lock.
  if (c.obj->cls == ObjClass::Queue && o->rt && !FindItem(c, "FORCE")) {
    std::lock_guard<std::mutex> l(o->rt->mu);
    if (copy.Get("SHARE") == "NOSHARE" && o->rt->inputCount > 1)
      return c.Fail(MQRC_OBJECT_IN_USE, kMsgInUse);
  }
  Stamp(copy, false);
  *o = std::move(copy);
  SyncRuntime(*o);
  c.changed = o;
  Saved(c, MessagesOf(c.obj->cls).changed);
}

void RunAlterQMgr(Cmd& c) {
  // The queue manager's own object is looked up by its name. There is no subtype check, and the
  // runtime is not synchronised.
  MqObject* o = c.qm.store.Find(ObjClass::QMgr, c.qm.name);
  if (!o) return c.NotFound(c.qm.name);
  MqObject copy = *o;
  if (!ApplyItems(c, copy, false)) return;
  Stamp(copy, false);
  *o = std::move(copy);
  c.changed = o;
  Saved(c, kMsgQmgrChanged);
}

void RunDelete(Cmd& c) {
  if (!c.hasName || IsGeneric(c.name)) return c.Syntax(c.p.words[1].valueEnd);
  for (size_t i = c.first; i < c.p.words.size(); ++i) {
    const MqscItem& it = c.p.words[i];
    // PURGE and NOPURGE are accepted only when the object word is the local-queue type itself
    // (c.obj->subtype == QL), and CHLTABLE only on channels with a value; any other item is a
    // syntax error.
    bool ok = !it.hasValue && c.obj->subtype == QL && (it.keyword == "PURGE" || it.keyword == "NOPURGE");
    if (!ok && c.obj->cls == ObjClass::Channel && it.keyword == "CHLTABLE" && it.hasValue) ok = true;
    if (!ok) return c.Syntax(it.hasValue ? it.valueEnd : it.end);
  }
  MqObject* o = Existing(c);
  if (!o || (c.obj->subtype && o->subtype != c.obj->subtype)) return c.NotFound(c.name);
  if (o->rt) {
    std::lock_guard<std::mutex> l(o->rt->mu);
    // Under the runtime lock, open handles block the delete. Uncommitted work always blocks it,
    // and messages block it unless PURGE is given; NOPURGE acts the same as leaving PURGE out.
    if (o->rt->inputCount || o->rt->outputCount) return c.Fail(MQRC_OBJECT_IN_USE, kMsgInUse);
    if (o->rt->uncommitted || (!o->rt->msgs.empty() && !FindItem(c, "PURGE")))
      return c.Fail(MQRC_Q_NOT_EMPTY, kMsgNotEmpty);
  }
  // The runtime is flagged deleted before the object leaves the store.
  if (o->rt) o->rt->deleted = true;
  c.qm.store.Erase(c.obj->cls, c.name);
  Saved(c, MessagesOf(c.obj->cls).deleted);
}

void RunClear(Cmd& c) {
  // CLEAR takes nothing after the object word; the error points at the first extra item.
  if (c.p.words.size() > c.first) return c.Syntax(c.p.words[c.first].end);
  MqObject* o = Existing(c);
  if (!o || o->subtype != QL || !o->rt) return c.NotFound(c.name);
  std::lock_guard<std::mutex> l(o->rt->mu);
  if (o->rt->inputCount || o->rt->outputCount) return c.Fail(MQRC_OBJECT_IN_USE, kMsgInUse);
  if (o->rt->uncommitted) return c.Fail(MQRC_Q_NOT_EMPTY, kMsgNotEmpty);
  // Only messages change, so the definitions are not saved.
  o->rt->msgs.clear();
  c.Ok(kMsgCleared);
}

}  // namespace mqsim
