// Token reader and writer of the configuration file format.
#include "startup/configtoken.h"

#include <cctype>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// True only for a non-empty value made of letters and digits alone, so WriteKV writes an empty
// value as a quoted pair "" rather than nothing after the '='.
bool isPlain(const char* value) {
  if (!*value) return false;
  for (const char* p = value; *p; p++) {
    if (!std::isalnum(static_cast<unsigned char>(*p))) return false;
  }
  return true;
}

// Appends c when there is room; the token is cut at size - 1 bytes.
void put(char* token, size_t size, size_t& n, char c) {
  if (n + 1 < size) token[n++] = c;
}

}  // namespace

// Skips blanks, then reads one of three kinds of token: a quoted text, a lone '=', or a run up to
// a blank or '='. For key="a~"b" successive calls give key, =, a"b, then 0.
int cslGetToken(const char** cursor, char* token, size_t size) {
  const char* p = *cursor;
  size_t n = 0;
  while (isBlank(*p)) p++;
  if (!*p) {
    *cursor = p;
    if (size) token[0] = '\0';
    return 0;
  }
  int result = 1;
  if (*p == '"') {
    p++;
    while (*p && *p != '"') {
      // A '~' that is the last character of the text is kept as itself.
      if (*p == '~' && p[1]) p++;
      put(token, size, n, *p++);
    }
    if (*p == '"') {
      p++;
    } else {
      result = -1;
    }
  } else if (*p == '=') {
    put(token, size, n, *p++);
  } else {
    while (*p && *p != '=' && !isBlank(*p)) put(token, size, n, *p++);
  }
  if (size) token[n] = '\0';
  *cursor = p;
  return result;
}

void WriteKV(FILE* file, const char* key, const char* value, char terminator) {
  if (!value) value = "";
  std::fprintf(file, "%s=", key);
  if (isPlain(value)) {
    std::fputs(value, file);
  } else {
    std::fputc('"', file);
    for (const char* p = value; *p; p++) {
      if (*p == '"' || *p == '~') std::fputc('~', file);
      std::fputc(*p, file);
    }
    std::fputc('"', file);
  }
  std::fputc(terminator, file);
}
