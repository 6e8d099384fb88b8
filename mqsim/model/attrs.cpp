// Look-ups over the attribute tables.
#include "model/attrs.h"

#include "model/attrs_tables.h"
#include "util/text.h"

namespace mqsim {

// Holds one empty subtype name.
const char* const kNoSubtypes[] = {""};

const ClassDef& ClassOf(ObjClass cls) {
  // Indexed by the enum value, so the order here must match ObjClass.
  static const ClassDef* const all[kClassCount] = {
      &kQueueClass,    &kChannelClass, &kNamelistClass, &kProcessClass,  &kTopicClass,
      &kListenerClass, &kServiceClass, &kAuthInfoClass, &kSubClass,      &kQMgrClass,
      &kCommInfoClass, &kChlAuthClass, &kAuthRecClass,  &kPolicyClass};
  return *all[static_cast<int>(cls)];
}

// A linear, case-insensitive scan in table order.
int FindAttr(const ClassDef& cd, std::string_view keyword) {
  for (int i = 0; i < cd.count; ++i)
    if (EqualNoCase(cd.attrs[i].name, keyword)) return i;
  return -1;
}

// E.g. list "SHARE|NOSHARE" and word "noshare" return true with canon pointing at "NOSHARE" inside
// the list.
bool ListHas(const char* list, std::string_view word, std::string_view* canon) {
  if (!list) return false;
  std::string_view rest(list);
  while (!rest.empty()) {
    size_t bar = rest.find('|');
    std::string_view item = rest.substr(0, bar);
    if (EqualNoCase(item, word)) {
      if (canon) *canon = item;
      return true;
    }
    // The last item has no bar after it, so the scan stops.
    if (bar == std::string_view::npos) break;
    rest.remove_prefix(bar + 1);
  }
  return false;
}

// The bit is 1 shifted by the subtype's index, e.g. the third subtype gives 4.
uint32_t SubtypeBit(const ClassDef& cd, std::string_view keyword) {
  for (int i = 0; i < cd.subtypeCount; ++i)
    if (EqualNoCase(cd.subtypes[i], keyword)) return 1u << i;
  return 0;
}

// Returns the name of the lowest set bit, or the empty string when no bit matches.
const char* SubtypeName(const ClassDef& cd, uint32_t bit) {
  for (int i = 0; i < cd.subtypeCount; ++i)
    if (bit & (1u << i)) return cd.subtypes[i];
  return "";
}

}  // namespace mqsim
