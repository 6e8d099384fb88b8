// Helpers shared by the MQSC look-up modules: walking attribute tables, the
// visible name of an attribute, and whether the mode and the command level
// allow an entry.
#pragma once
#include <cstring>

#include "common/text.h"
#include "vocabulary/cmdlevel.h"
#include "vocabulary/mqsc.h"
#include "vocabulary/mqsc_lookup.h"

// Length of a counted text; a negative length means NUL-terminated.
inline int mqscTextLength(const char* text, int length) {
  if (!text) return 0;
  return length < 0 ? static_cast<int>(strlen(text)) : length;
}

// 1 when a word equals a name of the given length, case ignored.
inline bool mqscWordIs(const char* word, int length, const char* name, int nameLength) {
  return length > 0 && length == nameLength && memicmp(word, name, length) == 0;
}
inline bool mqscWordIs(const char* word, int length, const char* name) {
  return name && mqscWordIs(word, length, name, static_cast<int>(strlen(name)));
}

// True at the entry that ends an attribute table.
inline bool mqscFieldsEnd(const MqscField* f) { return !f->name && !f->continuation; }

// The keyword of an attribute without the "~" that hides it from completion.
inline const char* mqscVisibleName(const MqscField* f) {
  return f->name[0] == '~' ? f->name + 1 : f->name;
}
inline int mqscVisibleLength(const MqscField* f) {
  if (f->nameLength > 0) return f->nameLength;
  return static_cast<int>(strlen(mqscVisibleName(f)));
}
inline bool mqscHidden(const MqscField* f) { return f->name[0] == '~'; }

// The first letter of an attribute's type.
inline char mqscTypeLetter(const MqscField* f) { return f->type ? f->type[0] : '\0'; }

// WHERE, ALL and the qualifier keywords (CMDSCOPE, LIKE ...): parts of a command
// rather than attributes of an object.
inline bool mqscClauseType(const MqscField* f) {
  char t = mqscTypeLetter(f);
  return t == 'w' || t == 'a' || t == 'q';
}

// 1 when the capability flags allow an entry's command-level bytes.
inline bool mqscLevelAllows(const unsigned char* cmdLevel, const MqscLevel& level) {
  const unsigned char triple[3] = {level.need, level.need2, level.exclude};
  return PCFCheckCmdLevelFn(nullptr, cmdLevel, triple) != 0;
}

// 1 when a command can be typed in the mode (MQSC_MODE_* bits).
bool mqscModeAllows(unsigned mode, const MqscCommand* command);
