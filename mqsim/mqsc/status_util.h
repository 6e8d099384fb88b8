// Helpers of the status displays: attribute names a display accepts, keyword
// options such as TYPE(HANDLE), and key fields.
#pragma once
#include <initializer_list>
#include <string>

#include "mqsc/cmd.h"

namespace mqsim {

using Names = std::initializer_list<const char*>;

inline std::string ValidIn(Names names, const std::string& kw) {
  for (const char* n : names)
    if (kw == n) return n;
  return "";
}

// Parses the selection items of a status display; the options named in `skip`
// (at most 7) are left to the caller.
inline bool Parse(Cmd& c, Selection* sel, Names names, std::initializer_list<const char*> skip) {
  const char* sk[8] = {};
  int n = 0;
  for (const char* s : skip) sk[n++] = s;
  return ParseSelection(c, sel, [names](const std::string& kw) { return ValidIn(names, kw); }, sk);
}

// The value of a keyword option such as TYPE(HANDLE); `dflt` when absent.
inline bool Option(Cmd& c, const char* kw, Names allowed, std::string* value, const char* dflt) {
  *value = dflt;
  for (size_t i = c.first; i < c.p.words.size(); ++i) {
    const MqscItem& it = c.p.words[i];
    if (it.keyword != kw) continue;
    if (!it.hasValue || !MqscValue(it.raw, value) || ValidIn(allowed, *value).empty()) {
      c.Syntax(it.hasValue ? it.valueEnd : it.end);
      return false;
    }
  }
  return true;
}

inline const char* YesNo(bool b) { return b ? "YES" : "NO"; }

inline Field& AddKey(Record& r, std::string_view name, std::string_view value, bool numeric = false) {
  Field& f = r.Add(name, value, numeric);
  f.key = true;
  return f;
}

// The status displays of publish/subscribe (pubsub.cpp) and of services (services.cpp).
void RunPubSub(Cmd& c);
void RunSbStatus(Cmd& c);
void RunTpStatus(Cmd& c);
void RunSvStatus(Cmd& c);
void RunAuthServ(Cmd& c);

}  // namespace mqsim
