// Attribute values read from reply texts.
#include "engine/attrtext.h"

#include <cstring>

#include "common/text.h"
#include "script/scan.h"

namespace {

inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

const char* valueEnd(const char* open, const char* end) {
  if (const char* close = prsFindNextChar(open + 1, end, ')')) return close;
  if (const char* close = end > open + 1 ? prsFindClosingBracket(open + 1, end - 1) : nullptr) {
    return close;
  }
  return end;
}

void trim(const char** value, int* length) {
  while (*length > 0 && isSpace(**value)) {
    (*value)++;
    (*length)--;
  }
  while (*length > 0 && isSpace((*value)[*length - 1])) (*length)--;
}

}  // namespace

int mqtFindAttrText(const char* text, int length, const char* name, int nameLength,
                    const char** value, int* valueLength) {
  if (!text || length <= 0 || nameLength <= 0) return 0;
  const char* end = text + length;
  for (const char* p = text; p < end;) {
    const char* at = memfind(p, static_cast<int>(end - p), name, nameLength);
    if (!at) return 0;
    const char* open = at + nameLength;
    if ((at == text || isSpace(at[-1])) && open < end && *open == '(') {
      const char* close = valueEnd(open, end);
      *value = open + 1;
      *valueLength = static_cast<int>(close - open - 1);
      trim(value, valueLength);
      return 1;
    }
    p = at + 1;
  }
  return 0;
}

void mqtUnquoteValue(const char** value, int* length) {
  while (*length > 0 && (*value)[*length - 1] == ' ') (*length)--;
  if (*length > 0 && (**value == '\'' || **value == '"')) {
    (*value)++;
    (*length)--;
  }
  if (*length > 0 && ((*value)[*length - 1] == '\'' || (*value)[*length - 1] == '"')) (*length)--;
}
