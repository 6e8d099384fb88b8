// Completion look-ups of value cycling: the next or previous command verb, object
// type, attribute or attribute value that fits the remembered prefix, with the
// message that explains an empty choice.
#include <cstring>
#include <string>
#include <vector>

#include "mqi/parameters.h"
#include "vocabulary/mqsc_lookup.h"
#include "vocabulary/mqsc_walk.h"

namespace {

// The messages of one kind of candidate.
struct CycleTexts {
  const char* none;         // nothing matches the prefix ('%s' the prefix)
  const char* noneBare;     // nothing at all, no prefix given (null: use none)
  const char* onlyCurrent;  // the current word is the only match ('%s' the prefix)
  const char* onlyBare;     // the same without a prefix (null: use onlyCurrent)
  const char* notFound;     // an exact look-up failed ('%s' the word)
  const char* notFoundBare; // an exact look-up of an empty word (null: use notFound)
};

const CycleTexts kCommandTexts = {
    "No command starting with prefix '%s' found", nullptr,
    "No alternative command with prefix '%s' found", nullptr, "Command '%s' not found", nullptr};
const CycleTexts kObjtypeTexts = {
    "No object type starting with prefix '%s' found", nullptr,
    "No alternative object type with prefix '%s' found", nullptr,
    "Object type '%s' not recognised", nullptr};
const CycleTexts kFieldTexts = {
    "No field starting with prefix '%s' found", "No additional fields found",
    "No alternative field with prefix '%s' found", "No additional fields found",
    "Field '%s' not found", "Field not found"};
const CycleTexts kValueTexts = {
    "No value with prefix '%s' found", nullptr,
    "No alternative value with prefix '%s' found", nullptr, "Value '%s' not found", nullptr};

// The word typed and the walk asked for.
struct CycleRequest {
  const char* current;
  int currentLength;
  const char* prefix;
  int prefixLength;
  int direction;
  char* error;
};

CycleRequest makeRequest(const char* current, int currentLength, const char* prefix,
                         int prefixLength, int direction, char* error) {
  if (error) error[0] = '\0';
  return {current ? current : "", mqscTextLength(current, currentLength), prefix ? prefix : "",
          mqscTextLength(prefix, prefixLength), direction, error};
}

void setError(const CycleRequest& rq, const char* message, const char* text, int length) {
  if (rq.error) MakeErrorText(rq.error, MQSC_ERROR_SIZE, message, text, length);
}
void setErrorText(const CycleRequest& rq, const char* message) {
  if (rq.error) MakeErrorText(rq.error, MQSC_ERROR_SIZE, message, "", 0);
}

// Candidates in table order: the name offered for each, and the entry behind it.
template <typename T>
struct Candidates {
  std::vector<const char*> names;
  std::vector<T*> entries;
  void add(const char* name, T* entry) {
    for (const char* known : names)
      if (strcmp(known, name) == 0) return;  // one candidate per name (REFRESH SECURITY)
    names.push_back(name);
    entries.push_back(entry);
  }
};

// Adds a candidate to all of them, and to those matching when the prefix fits.
template <typename T>
void offer(Candidates<T>& all, Candidates<T>& matching, const CycleRequest& rq, const char* name,
           T* entry) {
  all.add(name, entry);
  if (MatchPrefix(rq.prefix, rq.prefixLength, name)) matching.add(name, entry);
}

int indexOf(const std::vector<const char*>& names, const CycleRequest& rq) {
  for (size_t i = 0; i < names.size(); i++)
    if (mqscWordIs(rq.current, rq.currentLength, names[i])) return static_cast<int>(i);
  return -1;
}

// The candidate after (or before) the current word, wrapping; null with the
// message of the kind when there is none.  Exact look-ups search all candidates.
template <typename T>
T* pick(const Candidates<T>& all, const Candidates<T>& matching, const CycleRequest& rq,
        const CycleTexts& texts) {
  if (rq.direction == MQSC_DIR_EXACT) {
    int at = indexOf(all.names, rq);
    if (at >= 0) return all.entries[at];
    if (rq.currentLength == 0 && texts.notFoundBare) setErrorText(rq, texts.notFoundBare);
    else setError(rq, texts.notFound, rq.current, rq.currentLength);
    return nullptr;
  }
  int count = static_cast<int>(matching.names.size());
  int at = indexOf(matching.names, rq);
  if (count == 0 || (count == 1 && at == 0)) {
    const char* message = count == 0 ? texts.none : texts.onlyCurrent;
    const char* bare = count == 0 ? texts.noneBare : texts.onlyBare;
    if (rq.prefixLength == 0 && bare) setErrorText(rq, bare);
    else setError(rq, message, rq.prefix, rq.prefixLength);
    return nullptr;
  }
  int next = at < 0 ? (rq.direction > 0 ? 0 : count - 1)
                    : (at + (rq.direction > 0 ? 1 : count - 1)) % count;
  return matching.entries[next];
}

// Internal local commands (the queue-depth step of "=clear") are never offered.
bool offeredCommand(const MqscScope* scope, const MqscCommand* c) {
  if (c->level.target == MQSC_TARGET_LOCAL && c->verb[0] != '=') return false;
  return mqscModeAllows(scope ? scope->mode : 0, c) &&
         mqscLevelAllows(scope ? scope->cmdLevel : nullptr, c->level);
}

}  // namespace

const MqscCommand* mqscFindCommand(const MqscScope* scope, const char* current,
                                   int currentLength, const char* prefix, int prefixLength,
                                   int direction, char* error) {
  CycleRequest rq = makeRequest(current, currentLength, prefix, prefixLength, direction, error);
  Candidates<const MqscCommand> all, matching;
  for (const MqscCommand* c = Commands; c->verb; c++) {
    if (!offeredCommand(scope, c)) continue;
    if (direction == MQSC_DIR_EXACT && mqscWordIs(rq.current, rq.currentLength, c->verbAbbrev))
      return c;
    offer(all, matching, rq, c->verb, c);
  }
  return pick(all, matching, rq, kCommandTexts);
}

const MqscCommand* mqscFindObjtype(const MqscScope* scope, const char* verb, int verbLength,
                                   const char* current, int currentLength, const char* prefix,
                                   int prefixLength, int direction, char* error) {
  CycleRequest rq = makeRequest(current, currentLength, prefix, prefixLength, direction, error);
  verbLength = mqscTextLength(verb, verbLength);
  Candidates<const MqscCommand> all, matching;
  bool verbKnown = false;
  for (const MqscCommand* c = Commands; c->verb; c++) {
    if (!c->objType || !mqscModeAllows(scope ? scope->mode : 0, c)) continue;
    if (!mqscWordIs(verb, verbLength, c->verb) && !mqscWordIs(verb, verbLength, c->verbAbbrev))
      continue;
    verbKnown = true;
    if (!mqscLevelAllows(scope ? scope->cmdLevel : nullptr, c->level)) continue;
    if (direction == MQSC_DIR_EXACT && mqscWordIs(rq.current, rq.currentLength, c->objAbbrev))
      return c;
    offer(all, matching, rq, c->objType, c);
  }
  if (!verbKnown) {
    setErrorText(rq, "Command not recognised");
    return nullptr;
  }
  return pick(all, matching, rq, kObjtypeTexts);
}

namespace {

// The marker that follows the verb class letter in an attribute's verb usage, or
// 0 when the letter is not there.
char verbMarker(const MqscField* f, char verbClass) {
  if (!f->verbs) return 0;
  for (const char* p = f->verbs; p[0]; p += p[1] ? 2 : 1)
    if (p[0] == verbClass) return p[1] ? p[1] : ' ';
  return 0;
}

bool appliesToObject(const MqscField* f, int objectClass) {
  return !f->objects || !f->objects[0] || strchr(f->objects, objectClass) != nullptr;
}

// The attribute can be offered for the command (filter aside).
bool attrOffered(const MqscScope* scope, const MqscCommand* command, const MqscField* f,
                 int flags) {
  if (!f->name || mqscHidden(f)) return false;
  if (!mqscLevelAllows(scope ? scope->cmdLevel : nullptr, f->level)) return false;
  if (!appliesToObject(f, command->objectClass)) return false;
  if (flags & MQSC_ATTR_WHERE) {
    if (mqscClauseType(f)) return false;
    return verbMarker(f, command->level.verbClass) || verbMarker(f, MQSC_VERB_WHERE);
  }
  return verbMarker(f, command->level.verbClass) != 0;
}

}  // namespace

MqscField* mqscFindAttr(const MqscScope* scope, const MqscCommand* command, int flags,
                        const char* current, int currentLength, const char* prefix,
                        int prefixLength, int direction, MqscAttrFilter filter,
                        void* filterContext, int* takesValue, char* error) {
  CycleRequest rq = makeRequest(current, currentLength, prefix, prefixLength, direction, error);
  if (takesValue) *takesValue = 0;
  if (!command) {
    setErrorText(rq, "Command not recognised");
    return nullptr;
  }
  Candidates<MqscField> all, matching;
  for (MqscField* f = command->fields; f && !mqscFieldsEnd(f); f++) {
    if (!attrOffered(scope, command, f, flags)) continue;
    if (filter && !filter(filterContext, f)) continue;
    offer(all, matching, rq, mqscVisibleName(f), f);
  }
  MqscField* found = pick(all, matching, rq, kFieldTexts);
  if (found && takesValue && !(flags & MQSC_ATTR_WHERE)) {
    char marker = verbMarker(found, command->level.verbClass);
    *takesValue = marker == '*' || marker == '+';
  }
  return found;
}

namespace {

// The object bit of a command that values depending on the object are tested with.
int32_t objectMask(const MqscCommand* command) {
  if (command->objType && strcmp(command->objType, "QMGR") == 0) return MQSC_VALUE_QMGR;
  if (!command->object) return 0;
  switch (command->object->nameAttr) {
    case MQCA_Q_NAME: return MQSC_VALUE_QUEUE;
    case MQCACH_CHANNEL_NAME: return MQSC_VALUE_CHANNEL;
    case MQCA_Q_MGR_NAME: return MQSC_VALUE_QMGR;
    default: return 0;
  }
}

bool valueOffered(const MqscScope* scope, const MqscField* field, const MqscValue* v,
                  int32_t mask) {
  if (!v->keyword || !v->keyword[0] || v->keyword[0] == '!') return false;
  if (v->objects == MQSC_VALUE_NEVER) return false;
  if (!mqscLevelAllows(scope ? scope->cmdLevel : nullptr, v->level)) return false;
  if (!(field->flags & MQSC_FLD_BY_OBJECT) || v->objects == MQSC_VALUE_ALL) return true;
  return (v->objects & mask) != 0;
}

}  // namespace

const MqscValue* mqscFindAttrValue(const MqscScope* scope, const MqscCommand* command,
                                   const MqscField* field, const char* current,
                                   int currentLength, const char* prefix, int prefixLength,
                                   int direction, char* error) {
  CycleRequest rq = makeRequest(current, currentLength, prefix, prefixLength, direction, error);
  if (!field || !field->name) {
    setErrorText(rq, "Field not found");
    return nullptr;
  }
  int32_t mask = command ? objectMask(command) : 0;
  Candidates<const MqscValue> all, matching;
  for (const MqscValue* v = field->values; v && v->text && v->text[0]; v++)
    if (valueOffered(scope, field, v, mask)) offer(all, matching, rq, v->keyword, v);
  if (all.names.empty() && direction != MQSC_DIR_EXACT) {
    const char* name = mqscVisibleName(field);
    setError(rq, "Field '%s' does not have any predefined values", name,
             static_cast<int>(strlen(name)));
    return nullptr;
  }
  return pick(all, matching, rq, kValueTexts);
}
