// Editing the command text while its clauses are taken out: clauses are marked
// cut and removed at the end; attributes that filters need are appended.
#include <cstring>

#include "common/text.h"
#include "engine/keyword.h"
#include "engine/prepare.h"
#include "vocabulary/mqsc.h"

namespace {

inline bool isBlank(char c) { return c == ' ' || c == '\t' || c == MQT_CUT; }

// 1 when the word stands in the text outside brackets and quotes.
bool standsInText(const MqtCommandText* t, const char* word) {
  MqtClause clause;
  mqtFindKeyword(nullptr, 0, MQT_KW_ALONE, t->text, -1, word, &clause);
  if (clause.clause) return true;
  mqtFindKeyword(nullptr, 0, 0, t->text, -1, word, &clause);
  return clause.clause != nullptr;
}

// An attribute the command can ask for: one that stands alone for its verb.
// Attributes that take a value there (TYPE(QLOCAL) of DISPLAY QUEUE) select
// objects instead.  Only displays take a list of attributes: RESET QSTATS
// always answers with all of them and takes nothing more.
bool requestable(const MqscCommand* command, const MqscField* field) {
  if (command->level.verbClass != MQSC_VERB_DISPLAY) return false;
  const char* verbs = field->verbs ? field->verbs : "";
  for (size_t i = 0; verbs[i]; i += 2) {
    if (verbs[i] == command->level.verbClass) return verbs[i + 1] == ' ' || verbs[i + 1] == '\0';
    if (!verbs[i + 1]) break;
  }
  return false;
}

}  // namespace

void mqtCutClause(MqtCommandText* t, const char* at, int length) {
  char* from = t->text + (at - t->text);
  std::memset(from, MQT_CUT, static_cast<size_t>(length));
}

void mqtCompactText(MqtCommandText* t) {
  char* to = t->text;
  for (const char* p = t->text; *p;) {
    if (*p != MQT_CUT) {
      *to++ = *p++;
      continue;
    }
    while (*p == MQT_CUT) p++;
    // "A <cut> B" keeps one blank between A and B.
    if (to > t->text && to[-1] == ' ' && (*p == ' ' || *p == '\0')) to--;
  }
  while (to > t->text && isBlank(to[-1])) to--;
  *to = '\0';
}

int mqtAskForAttribute(MqtCommandText* t, const MqscCommand* command, const MqscField* field) {
  const char* name = field->name[0] == '~' ? field->name + 1 : field->name;
  if (!requestable(command, field) || standsInText(t, name) || standsInText(t, "ALL")) return 1;
  size_t used = std::strlen(t->text);
  size_t length = std::strlen(name);
  if (used + length + 2 > static_cast<size_t>(t->capacity)) return 0;
  t->text[used] = ' ';
  std::memcpy(t->text + used + 1, name, length + 1);
  return 1;
}
