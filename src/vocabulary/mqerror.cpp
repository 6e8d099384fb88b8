// The one-line report of a failed MQ call, written to standard error before the
// console exists (and by tools that have none).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "vocabulary/mqconst.h"

namespace {

// Longest name shown; MQ names are at most 48 characters.
constexpr size_t kNameLimit = 48;

// A name cut to the limit, less its trailing blanks; empty for none.
std::string shownName(const char* name) {
  if (!name) return {};
  std::string s(name, strnlen(name, kNameLimit));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

std::string errorLine(const char* verb, const char* qmgr, const char* object, int32_t reason) {
  std::string q = shownName(qmgr), o = shownName(object);
  std::string line = std::string(verb ? verb : "") + " ";
  if (!q.empty() && !o.empty())
    line += "on object '" + q + "/" + o + "' ";
  else if (!q.empty())
    line += "on qmgr '" + q + "' ";
  else if (!o.empty())
    line += "on object '" + o + "' ";
  line += "returned " + std::to_string(reason);
  std::string text = MQReason(reason);
  if (!text.empty()) line += " " + text;
  if (text.empty() || text.back() != '.') line += ".";
  return line;
}

}  // namespace

int MQErrorText(char* out, int size, const char* verb, const char* qmgr, const char* object,
                int32_t reason) {
  if (!out || size <= 0) return 0;
  std::string line = errorLine(verb, qmgr, object, reason);
  size_t n = std::min(line.size(), static_cast<size_t>(size - 1));
  std::memcpy(out, line.data(), n);
  out[n] = 0;
  return static_cast<int>(n);
}

void MQError(const char* verb, const char* qmgr, const char* object, int32_t reason) {
  std::fprintf(stderr, "%s\n", errorLine(verb, qmgr, object, reason).c_str());
}
