// The names of a namelist as a list: parsed, pattern removal, additions.
#include <cctype>
#include <cstring>

#include "common/text.h"
#include "engine/namelist.h"
#include "engine/report.h"
#include "script/match.h"
#include "script/scan.h"

namespace {

inline bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool isQuoted(const std::string& name) {
  // A name counts as quoted only when it has at least two characters and starts and ends with the
  // same quote, so "'A'" is quoted but "'" and "'A\"" are not.
  return name.size() >= 2 && (name.front() == '\'' || name.front() == '"') && name.back() == name.front();
}

std::string unquoted(const std::string& name) {
  return isQuoted(name) ? name.substr(1, name.size() - 2) : name;
}

// How a name is compared: without quotes, an unquoted one in upper case.
std::string comparable(const std::string& name) {
  if (isQuoted(name)) return unquoted(name);
  std::string upper = name;
  // Each char goes through unsigned char first, because toupper must not be given a negative value
  // other than EOF.
  for (char& c : upper) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  return upper;
}

bool matchesAny(const std::string& name, const std::vector<std::string>& patterns) {
  std::string bare = unquoted(name);
  for (const std::string& p : patterns) {
    std::string pattern = unquoted(p);
    // The name is matched without its quotes; a quoted pattern uses Match and any other pattern
    // uses Matchi.
    auto match = isQuoted(p) ? Match : Matchi;
    if (match(bare.data(), static_cast<int>(bare.size()), pattern.data(), static_cast<int>(pattern.size()))) {
      return true;
    }
  }
  return false;
}

// Returns 0 so that callers can report the overflow and fail in one statement.
int tooMany(CslConsole* ctx, uint32_t request) {
  mqtError(ctx, request, "A namelist can only contain %d names", MQT_MAX_NAMES);
  return 0;
}

}  // namespace

int ParseList(CslConsole* ctx, uint32_t request, const char* text, int length, bool quote,
              std::vector<std::string>* names) {
  names->clear();
  const char* end = text + length;
  // Elements are cut at each boundary prsFindNextListElem returns, trimmed of blanks, and skipped
  // when empty; with quote set, "A, ,'b'" gives 'A' and 'b'.
  for (const char* at = text; at < end;) {
    const char* comma = prsFindNextListElem(at, end);
    const char* stop = comma ? comma : end;
    const char* from = at;
    while (from < stop && isBlank(*from)) from++;
    while (stop > from && isBlank(stop[-1])) stop--;
    if (stop > from) {
      // The limit is checked before each push, so names never exceeds MQT_MAX_NAMES; on failure it
      // keeps the names parsed so far.
      if (static_cast<int>(names->size()) >= MQT_MAX_NAMES) return tooMany(ctx, request);
      std::string name(from, stop);
      names->push_back(quote && !isQuoted(name) ? "'" + name + "'" : name);
    }
    if (!comma) break;
    at = comma + 1;
  }
  return 1;
}

void mqtRmvNamelist(std::vector<std::string>* names, const std::vector<std::string>& patterns) {
  std::vector<std::string> kept;
  for (const std::string& name : *names) {
    if (!matchesAny(name, patterns)) kept.push_back(name);
  }
  names->swap(kept);
}

int mqtAddNamelist(CslConsole* ctx, uint32_t request, std::vector<std::string>* names,
                   const std::vector<std::string>& added) {
  for (const std::string& name : added) {
    std::string key = comparable(name);
    bool present = false;
    // Compares by comparable(): with "abc" present, "ABC" and "'ABC'" are both skipped, but
    // "'abc'" is added; names added earlier in this loop count too.
    for (const std::string& existing : *names) present = present || comparable(existing) == key;
    if (present) continue;
    if (static_cast<int>(names->size()) >= MQT_MAX_NAMES) return tooMany(ctx, request);
    names->push_back(name);
  }
  return 1;
}

std::string mqtNamesClause(const std::vector<std::string>& names) {
  // An empty list still yields a clause, naming one blank quoted name.
  if (names.empty()) return " NAMES(' ')";
  std::string clause = " NAMES(";
  // Names are joined by commas without spaces: {"A","'b'"} gives " NAMES(A,'b')".
  for (size_t i = 0; i < names.size(); i++) clause += (i ? "," : "") + names[i];
  return clause + ")";
}
