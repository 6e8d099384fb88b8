// Attribute values read from reply texts.
#include "engine/attrtext.h"

#include <cstring>

#include "script/replytext.h"

int mqtFindAttrText(const char* text, int length, const char* name, int nameLength,
                    const char** value, int* valueLength) {
  return prsReplyFindAttr(text, length, name, nameLength, 0, value, valueLength);
}

void mqtUnquoteValue(const char** value, int* length) {
  while (*length > 0 && (*value)[*length - 1] == ' ') (*length)--;
  if (*length > 0 && (**value == '\'' || **value == '"')) {
    (*value)++;
    (*length)--;
  }
  if (*length > 0 && ((*value)[*length - 1] == '\'' || (*value)[*length - 1] == '"')) (*length)--;
}
