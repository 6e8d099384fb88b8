// Object definitions and their store.
#include "model/object.h"

namespace mqsim {

const std::string& MqObject::Get(std::string_view keyword) const {
  // Never destroyed: the command server threads may still run while the process exits.
  static const std::string* const empty = new std::string();
  // FindAttr gives a negative index for a keyword the class lacks. The returned reference is then
  // the shared empty string, which outlives any caller.
  int i = FindAttr(def(), keyword);
  return i < 0 ? *empty : v[i];
}

void MqObject::Set(std::string_view keyword, std::string value) {
  // A keyword the class lacks is ignored without notice.
  int i = FindAttr(def(), keyword);
  if (i >= 0) v[i] = std::move(value);
}

std::unique_ptr<MqObject> NewObject(ObjClass cls, uint32_t subtype, std::string name) {
  auto obj = std::make_unique<MqObject>();
  obj->cls = cls;
  obj->subtype = subtype;
  obj->name = std::move(name);
  const ClassDef& cd = ClassOf(cls);
  // Values are appended in table order, so v[i] belongs to attrs[i]. Each starts as a copy of its
  // default text.
  obj->v.reserve(cd.count);
  for (int i = 0; i < cd.count; ++i) obj->v.emplace_back(cd.attrs[i].dflt);
  return obj;
}

// Joins the parts with kKeySeparator. {"Q1", "GRP"} gives "Q1", '\x1f', "GRP"; a single part gives
// itself; no parts give an empty key.
std::string RecordKey(std::initializer_list<std::string_view> parts) {
  std::string key;
  bool first = true;
  for (std::string_view p : parts) {
    if (!first) key += kKeySeparator;
    key += p;
    first = false;
  }
  return key;
}

MqObject* ObjectStore::Find(ObjClass cls, const std::string& name) const {
  const Map& m = maps_[static_cast<int>(cls)];
  auto it = m.find(name);
  // The store keeps ownership. The pointer is valid until that name is erased or replaced.
  return it == m.end() ? nullptr : it->second.get();
}

MqObject* ObjectStore::Insert(std::unique_ptr<MqObject> obj) {
  Map& m = maps_[static_cast<int>(obj->cls)];
  // operator[] creates the slot if it is absent. Assigning destroys any object already under that
  // name, so pointers to the old object dangle.
  auto& slot = m[obj->name];
  slot = std::move(obj);
  return slot.get();
}

void ObjectStore::Erase(ObjClass cls, const std::string& name) {
  // Erasing a name that is not present does nothing.
  maps_[static_cast<int>(cls)].erase(name);
}

}  // namespace mqsim
