// Small text helpers shared by the simulated queue manager.
#include "util/text.h"

#include <cctype>
#include <cstring>
#include <ctime>

namespace mqsim {

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Trim(std::string_view s) {
  // Leading whitespace is spaces, tabs and line ends; at the end NULs are dropped as well, as a
  // NUL-padded field leaves them.
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r' ||
                        s.back() == '\0'))
    s.remove_suffix(1);
  return s;
}

std::string FromField(const char* field, size_t len) {
  // The text ends at the first NUL within len, or at len, and then trailing blanks are cut;
  // leading blanks stay.
  size_t n = strnlen(field, len);
  while (n > 0 && field[n - 1] == ' ') --n;
  return std::string(field, n);
}

void ToField(char* field, size_t len, std::string_view text) {
  // Longer text is cut to len and no terminating NUL is written, so field stays a fixed-length MQ
  // field.
  size_t n = text.size() < len ? text.size() : len;
  memcpy(field, text.data(), n);
  memset(field + n, ' ', len - n);
}

bool IsGeneric(std::string_view pattern) { return !pattern.empty() && pattern.back() == '*'; }

bool GenericMatch(std::string_view pattern, std::string_view name) {
  if (IsGeneric(pattern)) {
    // With "*" alone the prefix is empty and every name matches; "AB*" matches "AB" and "ABC"; the
    // comparison is case-sensitive.
    pattern.remove_suffix(1);
    return name.substr(0, pattern.size()) == pattern;
  }
  return pattern == name;
}

void NowStamps(std::string* date, std::string* time) {
  std::time_t t = std::time(nullptr);
  std::tm tmv;
  localtime_r(&t, &tmv);
  // Sixteen bytes hold "yyyy-mm-dd" or "hh.mm.ss" with its terminator for four-digit years.
  char buf[16];
  if (date) {
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &tmv);
    *date = buf;
  }
  if (time) {
    std::strftime(buf, sizeof buf, "%H.%M.%S", &tmv);
    *time = buf;
  }
}

bool ValidObjectName(std::string_view name) {
  // Only the characters are checked here, not the length.
  if (name.empty()) return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '/' && c != '_' && c != '%')
      return false;
  return true;
}

bool ParseInt(std::string_view s, long long* out) {
  s = Trim(s);
  if (s.empty()) return false;
  bool neg = false;
  size_t i = 0;
  if (s[0] == '-' || s[0] == '+') {
    neg = s[0] == '-';
    i = 1;
  }
  if (i == s.size()) return false;
  long long v = 0;
  for (; i < s.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    // The value before each new digit may not exceed 10^11, so the result is at most 1000000000009
    // in size and the multiplication stays far inside long long.
    if (v > 100000000000LL) return false;
    v = v * 10 + (s[i] - '0');
  }
  *out = neg ? -v : v;
  return true;
}

}  // namespace mqsim

namespace mqsim {
std::vector<std::string> SplitComma(std::string_view list) {
  std::vector<std::string> out;
  size_t start = 0;
  // Each comma ends an entry and the end of the list closes the last one: "A,B" gives "A" and "B",
  // stopping once start passes 3; "A," gives "A" and an empty entry; "" gives none.
  while (!list.empty() && start <= list.size()) {
    size_t comma = list.find(',', start);
    if (comma == std::string_view::npos) comma = list.size();
    out.emplace_back(list.substr(start, comma - start));
    start = comma + 1;
  }
  return out;
}
std::string ReplyValue(std::string_view value) {
  int depth = 0;
  bool paired = true;
  for (char c : value) {
    if (c == '(') ++depth;
    // A ")" before its "(" marks the value unpaired even when the final count returns to zero, so
    // ")(" is quoted.
    if (c == ')' && --depth < 0) paired = false;
  }
  bool quoted = !value.empty() && (value[0] == '\'' || value[0] == '"');
  if (paired && depth == 0 && !quoted) return std::string(value);
  std::string out = "'";
  for (char c : value) {
    out += c;
    // Each inner quote is doubled: the value 'x becomes '''x'.
    if (c == '\'') out += '\'';
  }
  return out + "'";
}

}  // namespace mqsim
