// Masking the values of keywords that carry secrets: the connect password of
// "=conn", MQSC's LDAP password of an authentication information object, the
// channel password and the key repository stash password of the queue manager.
#include "common/secrets.h"

#include <cctype>
#include <cstring>

#include "common/text.h"

namespace {

const char* const kSecretKeywords[] = {"PWD", "LDAPPWD", "PASSWORD", "KEYRPWD"};

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The length of the secret keyword that starts at p (a word of its own), or 0.
size_t secretKeyword(const char* text, const char* p, const char* end) {
  if (p > text && isWordChar(p[-1])) return 0;
  for (const char* keyword : kSecretKeywords) {
    size_t n = std::strlen(keyword);
    if (static_cast<size_t>(end - p) > n && memicmp(p, keyword, n) == 0 && !isWordChar(p[n])) return n;
  }
  return 0;
}

}  // namespace

bool CSMaskSecrets(const char* text, int length, std::string& out) {
  const char* end = text + length;
  std::string masked;
  const char* copied = text;
  bool found = false;
  for (const char* p = text; p < end; p++) {
    size_t n = secretKeyword(text, p, end);
    if (!n) continue;
    const char* open = p + n;
    while (open < end && (*open == ' ' || *open == '\t')) open++;
    if (open >= end || *open != '(') continue;
    const char* close = ValueCloseBracket(open + 1, end);
    if (!close) close = end;  // an open value is masked to its end
    if (close - open == 2 && open[1] == '*') {  // already "(*)"
      p = close;
      continue;
    }
    masked.append(copied, static_cast<size_t>(open + 1 - copied));
    masked += '*';
    copied = close;
    found = true;
    if (close >= end) break;
    p = close;
  }
  if (!found) return false;
  masked.append(copied, static_cast<size_t>(end - copied));
  out = std::move(masked);
  return true;
}
