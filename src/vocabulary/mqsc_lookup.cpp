// Look-ups of typed commands and attribute keywords in the MQSC tables, prefix
// matching and message cutting for completion, the reply-attribute self-check and
// the invalidation of object-name caches.
#include "vocabulary/mqsc_lookup.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "common/text.h"
#include "vocabulary/mqsc_walk.h"

// The command's target alone decides: queue-manager commands only when neither client nor Pylo
// mode is set, client-target commands whenever Pylo mode is off, local "=" commands in every mode,
// Pylo commands only in Pylo mode, and an entry with any other target is never allowed.
bool mqscModeAllows(unsigned mode, const MqscCommand* command) {
  switch (command->level.target) {
    case MQSC_TARGET_QMGR: return (mode & (MQSC_MODE_CLIENT | MQSC_MODE_PYLO)) == 0;
    case MQSC_TARGET_CLIENT: return (mode & MQSC_MODE_PYLO) == 0;
    case MQSC_TARGET_LOCAL: return true;
    case MQSC_TARGET_PYLO: return (mode & MQSC_MODE_PYLO) != 0;
    default: return false;
  }
}

// The comparison is case-sensitive. A null objType matches only entries that have no object type,
// and a non-null one never matches such an entry.
const MqscCommand* mqscGetCommand(const char* verb, const char* objType) {
  if (!verb) return nullptr;
  for (const MqscCommand* c = Commands; c->verb; c++) {
    if (strcmp(c->verb, verb) != 0) continue;
    if (!objType ? !c->objType : (c->objType && strcmp(c->objType, objType) == 0)) return c;
  }
  return nullptr;
}

namespace {

// The typed words name this command (verb alone for local commands).
bool commandNamed(const MqscCommand* c, const char* first, int firstLength, const char* second,
                  int secondLength) {
  if (!mqscWordIs(first, firstLength, c->verb) && !mqscWordIs(first, firstLength, c->verbAbbrev))
    return false;
  // Local commands have no object type, so a second word after the verb is not checked for them.
  if (c->level.target == MQSC_TARGET_LOCAL) return true;
  return mqscWordIs(second, secondLength, c->objType) ||
         mqscWordIs(second, secondLength, c->objAbbrev);
}

}  // namespace

const MqscCommand* mqscGetCommandByName(const MqscScope* scope, const char* first,
                                        int firstLength, const char* second,
                                        int secondLength) {
  firstLength = mqscTextLength(first, firstLength);
  secondLength = mqscTextLength(second, secondLength);
  unsigned mode = scope ? scope->mode : 0;
  const unsigned char* cmdLevel = scope ? scope->cmdLevel : nullptr;
  // The first entry the mode allows and the words name is kept here, so the caller still gets a
  // command when the command level rejects every matching entry.
  const MqscCommand* fallback = nullptr;
  for (const MqscCommand* c = Commands; c->verb; c++) {
    if (!mqscModeAllows(mode, c) || !commandNamed(c, first, firstLength, second, secondLength))
      continue;
    if (mqscLevelAllows(cmdLevel, c->level)) return c;
    if (!fallback) fallback = c;
  }
  return fallback;
}

MqscField* mqscFindField(const MqscCommand* command, const char* name, int length, int flags,
                         int* ambiguous) {
  if (ambiguous) *ambiguous = 0;
  if (!command || !command->fields) return nullptr;
  return mqscFindFieldDirect(command->fields, name, length, flags, ambiguous);
}

// A keyword matches when it is a case-insensitive prefix of the visible name. For example, "DESC"
// against "DESCR" counts as an abbreviation match, while "DESCR" returns at once even if earlier
// entries matched as abbreviations. With MQSC_FIND_EXACT, abbreviation matches are not counted, so
// only a full-length match is returned.
MqscField* mqscFindFieldDirect(MqscField* table, const char* name, int length, int flags,
                               int* ambiguous) {
  if (ambiguous) *ambiguous = 0;
  length = mqscTextLength(name, length);
  if (!table || length <= 0) return nullptr;
  MqscField* last = nullptr;
  int matches = 0;
  for (MqscField* f = table; !mqscFieldsEnd(f); f++) {
    if (!f->name) continue;
    if ((flags & MQSC_FIND_NO_CLAUSES) && mqscClauseType(f)) continue;
    int fieldLength = mqscVisibleLength(f);
    if (length > fieldLength || memicmp(name, mqscVisibleName(f), length) != 0) continue;
    if (length == fieldLength) return f;
    if (!(flags & MQSC_FIND_EXACT)) {
      last = f;
      matches++;
    }
  }
  // *ambiguous is set only when the pointer is given. Without it, the last abbreviation match wins
  // even when several fit.
  if (ambiguous && matches > 1) {
    *ambiguous = 1;
    return nullptr;
  }
  return last;
}

int MatchPrefix(const char* pattern, int patternLength, const char* name) {
  patternLength = mqscTextLength(pattern, patternLength);
  if (patternLength == 0) return 1;
  if (!name) return 0;
  int nameLength = static_cast<int>(strlen(name));
  // A pattern starting with "#" is a substring search for the rest of the pattern. Any other
  // pattern must be a prefix of the name.
  if (pattern[0] == '#') return memifind(name, nameLength, pattern + 1, patternLength - 1) != nullptr;
  return patternLength <= nameLength && memicmp(pattern, name, patternLength) == 0;
}

void MakeErrorText(char* buffer, int size, const char* message, const char* text, int length) {
  if (!buffer || size <= 0) return;
  length = mqscTextLength(text, length);
  // The room is counted against the whole message, its "%s" included. For example, a 40-character
  // message leaves 37 characters, so a 50-character text becomes its first 37 characters plus
  // "...". snprintf then cuts the result to size.
  int room = 77 - static_cast<int>(strlen(message));
  if (room < 0) room = 0;
  std::string piece = length > room ? std::string(text, room) + "..." : std::string(text, length);
  // The message is ours; "%s" is replaced as text so nothing else is interpreted.
  std::string out = message;
  size_t at = out.find("%s");
  if (at != std::string::npos) out.replace(at, 2, piece);
  snprintf(buffer, size, "%s", out.c_str());
}

namespace {

// Reply attributes the self-check never reports: status keywords that name the
// reply's own object, and a flag keyword that replies may show in either form.
const char* const kNeverUnhandled[] = {"CHSTATUS", "QSTATUS", "TPSTATUS", "NOHARDENBO"};

bool neverUnhandled(const MqscCommand* command, const char* name, int length) {
  for (const char* word : kNeverUnhandled)
    if (mqscWordIs(name, length, word)) return true;
  // SERVCOMP is exempt only in replies to commands whose object type is AUTHSERV.
  return command && command->objType && strcmp(command->objType, "AUTHSERV") == 0 &&
         mqscWordIs(name, length, "SERVCOMP");
}

}  // namespace

int mqscCheckUnhandled(const MqscCommand* command, const char* attr, int length, char* message,
                       int size) {
  // Only the keyword is checked: the text is cut at the first "(" and then shortened by StripLen.
  // The look-up is exact, so an abbreviated keyword in a reply is reported. With a null command,
  // every keyword that is not exempt is reported.
  length = mqscTextLength(attr, length);
  const char* bracket = static_cast<const char*>(memchr(attr, '(', length));
  if (bracket) length = static_cast<int>(bracket - attr);
  length = StripLen(attr, length);
  if (length <= 0 || neverUnhandled(command, attr, length)) return 0;
  if (command && mqscFindField(command, attr, length, MQSC_FIND_EXACT, nullptr)) return 0;
  if (message && size > 0) snprintf(message, size, "  Unhandled attribute %.*s", length, attr);
  return 1;
}

// Kinds are compared without regard to case. A cache without an object descriptor is marked only
// when kind is null.
void mqscInvalidateObjectCache(MqscObjectCache* caches, const char* kind) {
  for (MqscObjectCache* c = caches; c; c = c->next)
    if (!kind || (c->object && c->object->kind && stricmp(c->object->kind, kind) == 0))
      c->stale = 1;
}

// The length must equal the keyword's length exactly. Keywords hidden with "!" are still found
// here, although the completion look-ups never offer them. The walk stops at the first entry with
// empty text.
const MqscValue* mqscNamedValue(const MqscField* field, const char* text, int length) {
  if (!field || !field->values) return nullptr;
  for (const MqscValue* v = field->values; v->text && *v->text; v++) {
    const char* keyword = v->keyword && *v->keyword == '!' ? v->keyword + 1 : v->keyword;
    if (keyword && static_cast<int>(std::strlen(keyword)) == length &&
        memicmp(keyword, text, static_cast<size_t>(length)) == 0) {
      return v;
    }
  }
  return nullptr;
}
