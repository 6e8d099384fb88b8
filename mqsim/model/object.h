// Object definitions held by a simulated queue manager and the store that keeps
// them in name order, one name space per object class.
#pragma once
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/attrs.h"

namespace mqsim {

struct QueueRuntime;  // messages and handles of a local queue (qmgr/queue.h)

// Separates the identifying values in the key of a record that is kept several
// times under one name (channel authentication and authority records).
constexpr char kKeySeparator = '\x1f';

struct MqObject {
  ObjClass cls;
  uint32_t subtype = 1;          // subtype bit (QL, CSDR ... or 1)
  std::string name;              // the store key: the name, or the record key
  std::vector<std::string> v;    // attribute values by table index, as displayed
  std::shared_ptr<QueueRuntime> rt;  // local queues only

  const ClassDef& def() const { return ClassOf(cls); }
  // Value of an attribute by keyword ("" when the class has no such attribute).
  const std::string& Get(std::string_view keyword) const;
  void Set(std::string_view keyword, std::string value);
  // The name shown: the name of a record key.
  std::string_view ShownName() const { return std::string_view(name).substr(0, name.find(kKeySeparator)); }
};

// The store key of a record: its name and identifying values.
std::string RecordKey(std::initializer_list<std::string_view> parts);

// A new object of the class with every attribute at its built-in default.
std::unique_ptr<MqObject> NewObject(ObjClass cls, uint32_t subtype, std::string name);

class ObjectStore {
 public:
  using Map = std::map<std::string, std::unique_ptr<MqObject>>;
  MqObject* Find(ObjClass cls, const std::string& name) const;
  MqObject* Insert(std::unique_ptr<MqObject> obj);  // replaces one of the same name
  void Erase(ObjClass cls, const std::string& name);
  const Map& All(ObjClass cls) const { return maps_[static_cast<int>(cls)]; }
  // Calls fn for every object of the class whose name matches the (generic)
  // pattern, in name order; fn returns false to stop.
  template <class Fn>
  void ForEachMatch(ObjClass cls, const std::string& pattern, Fn fn) const;

 private:
  Map maps_[kClassCount];
};

template <class Fn>
void ObjectStore::ForEachMatch(ObjClass cls, const std::string& pattern, Fn fn) const {
  const Map& m = maps_[static_cast<int>(cls)];
  if (pattern.empty() || pattern.back() != '*') {
    auto it = m.find(pattern);
    if (it != m.end()) fn(*it->second);
    return;
  }
  std::string prefix = pattern.substr(0, pattern.size() - 1);
  for (auto it = m.lower_bound(prefix); it != m.end(); ++it) {
    if (it->first.compare(0, prefix.size(), prefix) != 0) break;
    if (!fn(*it->second)) break;
  }
}

}  // namespace mqsim
