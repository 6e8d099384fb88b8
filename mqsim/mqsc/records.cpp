// SET CHLAUTH, SET AUTHREC and SET POLICY, DELETE AUTHREC, and DISPLAY of channel
// authentication and authority records, which a queue manager keeps several of
// under one name: a channel profile has a record per type and identifying value
// (address, client user, queue manager, TLS peer), a profile of authorities one
// per object type and principal or group.  The records are kept and shown; the
// simulated queue manager does not enforce them.
#include <algorithm>
#include <set>

#include "mqi/mqi.h"
#include "mqsc/cmd.h"
#include "mqsc/define.h"
#include "mqsc/messages.h"
#include "qmgr/qmgr.h"
#include "util/text.h"

namespace mqsim {

namespace {

// The value of an item keyword(value) of the command; "" when absent.
std::string ItemValue(const Cmd& c, std::string_view kw) {
  const MqscItem* it = FindItem(c, kw);
  std::string v;
  if (it && it->hasValue) MqscValue(it->raw, &v);
  return v;
}

// The keyword a channel authentication record of this type is identified by
// besides its profile, and the other one (the address, for the maps).
std::string ChlAuthKey(const MqObject& o) {
  const char* type = SubtypeName(o.def(), o.subtype);
  std::string profile(o.ShownName());
  switch (o.subtype) {
    case CAUSERMAP: return RecordKey({profile, type, o.Get("CLNTUSER"), o.Get("ADDRESS")});
    case CAQMGRMAP: return RecordKey({profile, type, o.Get("QMNAME"), o.Get("ADDRESS")});
    case CASSLPEERMAP: return RecordKey({profile, type, o.Get("SSLPEER"), o.Get("SSLCERTI"), o.Get("ADDRESS")});
    case CAADDRESSMAP: return RecordKey({profile, type, o.Get("ADDRESS")});
    default: return RecordKey({profile, type});
  }
}

// The value a record of this type cannot do without.
const char* RequiredOf(uint32_t type) {
  switch (type) {
    case CABLOCKUSER: return "USERLIST";
    case CABLOCKADDR: return "ADDRLIST";
    case CASSLPEERMAP: return "SSLPEER";
    case CAADDRESSMAP: return "ADDRESS";
    case CAUSERMAP: return "CLNTUSER";
    default: return "QMNAME";
  }
}

void SetChlAuth(Cmd& c) {
  if (!c.hasName) return c.Syntax(c.p.words[1].end);
  uint32_t type = 0;
  if (!CommandSubtype(c, &type)) return;
  std::string action = ItemValue(c, "ACTION");
  if (action.empty()) action = "ADD";
  if (action != "ADD" && action != "REPLACE" && action != "REMOVE" && action != "REMOVEALL")
    return c.Syntax(FindItem(c, "ACTION")->valueEnd);
  auto rec = NewObject(ObjClass::ChlAuth, type, c.name);
  if (!ApplyItems(c, *rec, true, {"ACTION"})) return;
  if (type == CABLOCKADDR && c.name != "*") return c.Syntax(c.p.words[1].valueEnd);
  ObjectStore& store = c.qm.store;
  if (action == "REMOVEALL") {
    std::vector<std::string> gone;
    for (const auto& [key, o] : store.All(ObjClass::ChlAuth))
      if (o->ShownName() == c.name && o->subtype == type) gone.push_back(key);
    for (const std::string& key : gone) store.Erase(ObjClass::ChlAuth, key);
    return Saved(c, MessagesOf(ObjClass::ChlAuth).deleted);
  }
  if (rec->Get(RequiredOf(type)).empty() && action != "REMOVE") return c.Syntax(c.p.text.size());
  rec->name = ChlAuthKey(*rec);
  MqObject* old = store.Find(ObjClass::ChlAuth, rec->name);
  if (action == "REMOVE") {
    if (!old) return c.Fail(MQRC_UNKNOWN_OBJECT_NAME, kMsgChlAuthNotFound);
    store.Erase(ObjClass::ChlAuth, rec->name);
    return Saved(c, MessagesOf(ObjClass::ChlAuth).deleted);
  }
  if (old && action == "ADD") return c.Fail(MQRCCF_OBJECT_ALREADY_EXISTS, kMsgChlAuthExists);
  Stamp(*rec, false);
  c.changed = store.Insert(std::move(rec));
  Saved(c, MessagesOf(ObjClass::ChlAuth).created);
}

// The authorities an authority record may hold, as DISPLAY AUTHREC lists them.
const char* const kAuthorities[] = {"ALL",  "ALLADM", "ALLMQI", "NONE",    "ALTUSR", "BROWSE", "CHG",
                                    "CLR",  "CONNECT", "CRT",   "CTRL",    "CTRLX",  "DLT",    "DSP",
                                    "GET",  "INQ",    "PASSALL", "PASSID", "PUB",    "PUT",    "RESUME",
                                    "SET",  "SETALL", "SETID",  "SUB",     "SYSTEM"};

// Reads an AUTHADD or AUTHRMV list into *out; false when an entry is not an authority.
bool Authorities(const Cmd& c, std::string_view kw, std::set<std::string>* out) {
  const MqscItem* it = FindItem(c, kw);
  if (!it) return true;
  std::vector<std::string> items;
  if (!it->hasValue || !MqscList(it->raw, &items)) return false;
  for (const std::string& a : items) {
    std::string u = Upper(Trim(a));
    if (std::find_if(std::begin(kAuthorities), std::end(kAuthorities), [&](const char* k) { return u == k; }) ==
        std::end(kAuthorities))
      return false;
    out->insert(u);
  }
  return true;
}

// The entity an authority command names: PRINCIPAL(...) or GROUP(...).
bool Entity(const Cmd& c, std::string* type, std::string* name) {
  std::string p = ItemValue(c, "PRINCIPAL"), g = ItemValue(c, "GROUP");
  if (p.empty() == g.empty()) return false;
  *type = p.empty() ? "GROUP" : "PRINCIPAL";
  *name = p.empty() ? g : p;
  return true;
}

// The profile and object type of an authority command; a queue manager's own
// records are under its name.
bool ProfileAndType(const Cmd& c, std::string* profile, std::string* objType) {
  *objType = ItemValue(c, "OBJTYPE");
  *profile = *objType == "QMGR" ? c.qm.name : ItemValue(c, "PROFILE");
  return !objType->empty() && !profile->empty() && ListHas(ClassOf(ObjClass::AuthRec).attrs[3].values, *objType);
}

void SetAuthRec(Cmd& c) {
  std::string profile, objType, entType, entity;
  std::set<std::string> add, remove;
  if (!ProfileAndType(c, &profile, &objType) || !Entity(c, &entType, &entity) || !Authorities(c, "AUTHADD", &add) ||
      !Authorities(c, "AUTHRMV", &remove) || (add.empty() && remove.empty()))
    return c.Syntax(c.p.text.size());
  std::string key = RecordKey({profile, objType, entType, entity});
  MqObject* rec = c.qm.store.Find(ObjClass::AuthRec, key);
  if (!rec) {
    auto o = NewObject(ObjClass::AuthRec, 1, key);
    o->Set("ENTITY", entity);
    o->Set("ENTTYPE", entType);
    o->Set("OBJTYPE", objType);
    rec = c.qm.store.Insert(std::move(o));
  }
  std::set<std::string> now;
  for (const std::string& a : SplitComma(rec->Get("AUTHLIST")))
    if (a != "NONE") now.insert(a);
  for (const std::string& a : add) now.insert(a);
  for (const std::string& a : remove) now.erase(a);
  now.erase("NONE");
  std::string list;
  for (const std::string& a : now) list += (list.empty() ? "" : ",") + a;
  rec->Set("AUTHLIST", list.empty() ? "NONE" : list);
  c.changed = rec;
  Saved(c, MessagesOf(ObjClass::AuthRec).created);
}

// Joins the entries of a repeated item.
std::string JoinEntries(const std::vector<std::string>& entries) {
  std::string out;
  for (const std::string& e : entries) out += (out.empty() ? "" : std::string(1, kKeySeparator)) + e;
  return out;
}

std::vector<std::string> SplitEntries(std::string_view v) {
  std::vector<std::string> out;
  for (size_t at = 0; at < v.size();) {
    size_t end = std::min(v.find(kKeySeparator, at), v.size());
    out.emplace_back(v.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

// RECIP and SIGNER may each be given several times; ACTION(ADD) and
// ACTION(REMOVE) change the lists of an existing policy.
void SetPolicy(Cmd& c) {
  if (!c.hasName) return c.Syntax(c.p.words[1].end);
  std::string action = ItemValue(c, "ACTION");
  if (action.empty()) action = "REPLACE";
  if (action != "REPLACE" && action != "ADD" && action != "REMOVE") return c.Syntax(FindItem(c, "ACTION")->valueEnd);
  MqObject* old = c.qm.store.Find(ObjClass::Policy, c.name);
  if (action == "REMOVE" && !old) return c.NotFound(c.name);
  auto p = action == "REPLACE" || !old ? NewObject(ObjClass::Policy, 1, c.name) : std::make_unique<MqObject>(*old);
  if (!ApplyItems(c, *p, true, {"ACTION", "RECIP", "SIGNER"})) return;
  for (const char* list : {"RECIP", "SIGNER"}) {
    std::vector<std::string> entries = SplitEntries(p->Get(list));
    for (size_t i = c.first; i < c.p.words.size(); ++i) {
      const MqscItem& it = c.p.words[i];
      std::string v;
      if (it.keyword != list) continue;
      if (!it.hasValue || !MqscValue(it.raw, &v) || v.empty() || v.size() > 1024) return c.Syntax(it.valueEnd);
      auto at = std::find(entries.begin(), entries.end(), v);
      if (action == "REMOVE" && at != entries.end()) entries.erase(at);
      if (action != "REMOVE" && at == entries.end()) entries.push_back(v);
    }
    p->Set(list, JoinEntries(entries));
  }
  Stamp(*p, false);
  c.changed = c.qm.store.Insert(std::move(p));
  Saved(c, MessagesOf(ObjClass::Policy).created);
}

void DisplayChlAuth(Cmd& c) {
  Selection sel;
  ObjClass cls = c.obj->cls;
  auto valid = [cls](const std::string& kw) { return ValidName(cls, kw); };
  if (!ParseFilteredSelection(c, {"TYPE", "MATCH", "ADDRESS", "CLNTUSER", "QMNAME", "SSLPEER", "SSLCERTI", "CMDSCOPE"},
                              &sel, valid))
    return;
  std::string type = ItemValue(c, "TYPE");
  uint32_t typeBit = type.empty() || type == "ALL" ? 0 : SubtypeBit(ClassOf(ObjClass::ChlAuth), type);
  if (!type.empty() && type != "ALL" && !typeBit) return c.Syntax(FindItem(c, "TYPE")->valueEnd);
  std::string match = ItemValue(c, "MATCH");
  if (!match.empty() && match != "GENERIC" && match != "EXACT" && match != "RUNCHECK" && match != "ALL")
    return c.Syntax(FindItem(c, "MATCH")->valueEnd);
  if (!IsGeneric(c.name) && sel.names.empty()) sel.all = true;
  Record rec;
  int shown = 0;
  for (const auto& [key, o] : c.qm.store.All(ObjClass::ChlAuth)) {
    // The name is a pattern for the profiles; with MATCH(RUNCHECK) (and ALL) the
    // profiles are patterns that the channel name must match.
    std::string_view profile = o->ShownName();
    bool matches = match == "EXACT" ? profile == c.name
                   : match == "RUNCHECK" ? GenericMatch(profile, c.name)
                   : match == "ALL" ? GenericMatch(profile, c.name) || GenericMatch(c.name, profile)
                                    : GenericMatch(c.name, profile);
    if (!matches || (typeBit && o->subtype != typeBit)) continue;
    ObjectRecord(c.qm, *o, &rec);
    if (!Passes(rec, sel.where)) continue;
    c.Detail(rec, sel, MessagesOf(ObjClass::ChlAuth).display);
    ++shown;
  }
  if (!shown) c.Fail(MQRC_UNKNOWN_OBJECT_NAME, kMsgChlAuthNotFound);
}

void DisplayAuthRec(Cmd& c) {
  Selection sel;
  ObjClass cls = c.obj->cls;
  auto valid = [cls](const std::string& kw) { return ValidName(cls, kw); };
  if (!ParseFilteredSelection(c, {"PROFILE", "OBJTYPE", "PRINCIPAL", "GROUP", "MATCH", "SERVCOMP"}, &sel, valid))
    return;
  sel.all = sel.all || sel.names.empty();
  std::string profile = ItemValue(c, "PROFILE"), objType = ItemValue(c, "OBJTYPE");
  std::string entType, entity;
  bool byEntity = Entity(c, &entType, &entity);
  Record rec;
  int shown = 0;
  for (const auto& [key, o] : c.qm.store.All(ObjClass::AuthRec)) {
    if (!profile.empty() && !GenericMatch(profile, o->ShownName())) continue;
    if (!objType.empty() && o->Get("OBJTYPE") != objType) continue;
    if (byEntity && (o->Get("ENTTYPE") != entType || o->Get("ENTITY") != entity)) continue;
    ObjectRecord(c.qm, *o, &rec);
    if (!Passes(rec, sel.where)) continue;
    c.Detail(rec, sel, MessagesOf(ObjClass::AuthRec).display);
    ++shown;
  }
  if (!shown) c.Fail(MQRCCF_NONE_FOUND, kMsgNoHandles);
}

}  // namespace

void RunSet(Cmd& c) {
  switch (c.obj->cls) {
    case ObjClass::ChlAuth: return SetChlAuth(c);
    case ObjClass::AuthRec: return SetAuthRec(c);
    case ObjClass::Policy: return SetPolicy(c);
    default: return c.Syntax(c.p.words[1].end);
  }
}

void RunDeleteAuthRec(Cmd& c) {
  std::string profile, objType, entType, entity;
  if (!ProfileAndType(c, &profile, &objType)) return c.Syntax(c.p.text.size());
  bool byEntity = Entity(c, &entType, &entity);
  std::vector<std::string> gone;
  for (const auto& [key, o] : c.qm.store.All(ObjClass::AuthRec))
    if (o->ShownName() == profile && o->Get("OBJTYPE") == objType &&
        (!byEntity || (o->Get("ENTTYPE") == entType && o->Get("ENTITY") == entity)))
      gone.push_back(key);
  if (gone.empty()) return c.NotFound(profile);
  for (const std::string& key : gone) c.qm.store.Erase(ObjClass::AuthRec, key);
  Saved(c, MessagesOf(ObjClass::AuthRec).deleted);
}

void RunRecordDisplay(Cmd& c) {
  if (c.obj->target == Target::ChlAuth) return DisplayChlAuth(c);
  DisplayAuthRec(c);
}

}  // namespace mqsim
