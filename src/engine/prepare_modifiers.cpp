// Attribute modifiers: "+" and "-" lists after a DISPLAY command say which
// attributes of the replies are shown.  "-ALL" hides everything but what later
// "+" lists name, "+ALL" shows everything but what later "-" lists name, and a
// "#text" item stands for every attribute whose name contains text.
#include <cctype>
#include <cstring>
#include <string>

#include "common/text.h"
#include "common/tree.h"
#include "engine/keyword.h"
#include "engine/prepare.h"
#include "vocabulary/mqsc_lookup.h"

namespace {

inline bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == MQT_CUT; }
inline bool isSign(char c) { return c == '+' || c == '-'; }

// One node of the name tree: the header and the upper-case name.
struct NameNode {
  CSTreeNode header;
  char name[MQT_ATTR_KEY];
};

const char* fieldName(const MqscField* f) { return f->name[0] == '~' ? f->name + 1 : f->name; }

// Adds or removes one name (upper-cased) as the sign and the mode say.
void applyName(MqtFilter* f, bool plus, const char* name, int length) {
  if (length <= 0 || length >= MQT_ATTR_KEY) return;
  NameNode node{};
  for (int i = 0; i < length; i++) node.name[i] = static_cast<char>(toupper(static_cast<unsigned char>(name[i])));
  bool listed = plus == (f->mode == MQT_MOD_SHOW);
  if (listed) {
    if (!CSTreeFind(f->names, node.name, MQT_ATTR_KEY)) {
      CSTreeAdd(&f->names, "MQSCMODNAME", 0, &node, sizeof node, MQT_ATTR_KEY);
    }
  } else {
    CSTreeDeleteItem(&f->names, nullptr, nullptr, &node, MQT_ATTR_KEY);
  }
}

// "#text": every attribute of the command whose name contains text, except
// qualifier keywords.
void applyPattern(MqtFilter* f, bool plus, const char* text, int length) {
  for (const MqscField* field = f->command->fields; field && (field->name || field->continuation);
       field++) {
    if (!field->name || (field->type && field->type[0] == 'q')) continue;
    const char* name = fieldName(field);
    int n = static_cast<int>(std::strlen(name));
    if (memifind(name, n, text, length)) applyName(f, plus, name, n);
  }
}

// A named attribute; with "+" the command is asked for it too.
void applyAttribute(MqtPrepare* p, MqtFilter* f, bool plus, const char* token, int length) {
  int ambiguous = 0;
  const MqscField* field = mqscFindField(f->command, token, length, MQSC_FIND_NO_CLAUSES, &ambiguous);
  if (!field) {
    applyName(f, plus, token, length);
    return;
  }
  const char* name = fieldName(field);
  applyName(f, plus, name, static_cast<int>(std::strlen(name)));
  if (plus && field->type && !std::strchr("Rqwa", field->type[0])) {
    mqtAskForAttribute(&p->text, f->command, field);
  }
}

void applyToken(MqtPrepare* p, MqtFilter* f, bool plus, const char* token, int length) {
  if (length == 3 && memicmp(token, "ALL", 3) == 0) {
    CSTreeDelete(&f->names, nullptr, nullptr);
    f->mode = plus ? MQT_MOD_HIDE : MQT_MOD_SHOW;
  } else if (length > 1 && token[0] == '#') {
    applyPattern(f, plus, token + 1, length - 1);
  } else if (length > 0) {
    applyAttribute(p, f, plus, token, length);
  }
}

// The record of the first list; null after the message.
MqtFilter* modifierRecord(MqtPrepare* p) {
  if (MqtFilter* f = mqtFindFilter(p->request, MQT_FILTER_MODIFIERS)) return f;
  const MqscCommand* c = mqtPrepareCommand(p);
  if (!c) {
    mqtPrepareError(p, "Unrecognised command to use with MQSC modifiers");
    return nullptr;
  }
  bool resetQstats = c->level.verbClass == MQSC_VERB_RESET && c->objType && stricmp(c->objType, "QSTATS") == 0;
  if (c->level.verbClass != MQSC_VERB_DISPLAY && !resetQstats) {
    mqtPrepareError(p, "MQSC modifiers are only supported on DISPLAY commands");
    return nullptr;
  }
  MqtFilter* f = mqtAllocateFilter(p->request, MQT_FILTER_MODIFIERS);
  if (f) f->command = c;
  return f;
}

// A character that can start a list item: a name or a "#" pattern.
bool isNameStart(char c) { return isalpha(static_cast<unsigned char>(c)) || c == '#'; }

// The end of the list starting at from: the first blank that does not follow
// or precede a comma ("+CURDEPTH, MAXDEPTH" is one list); a clause after a
// trailing comma ("+CURDEPTH, =WHERE(...)") is not part of it.
char* listEnd(char* from) {
  char* end = from;
  for (;;) {
    while (*end && !isBlank(*end)) end++;
    char* next = end;
    while (isBlank(*next)) next++;
    if (end == from) return end;
    bool joined = end[-1] == ',' ? isNameStart(*next) : *next == ',';
    if (!joined) return end;
    end = next;
  }
}

// The list after the sign at `at`: its comma-separated tokens; the list is cut.
bool applyList(MqtPrepare* p, char* at) {
  MqtFilter* f = modifierRecord(p);
  if (!f) return false;
  bool plus = *at == '+';
  char* listStart = at + 1;
  char* listStop = listEnd(listStart);
  // The list leaves the text before its names are applied, so that a name
  // asked for is not taken to be in the command already.
  std::string list(listStart, static_cast<size_t>(listStop - listStart));
  mqtCutClause(&p->text, at, static_cast<int>(listStop - at));
  const char* end = list.data() + list.size();
  for (const char* token = list.data(); token < end;) {
    const char* comma = token;
    while (comma < end && *comma != ',') comma++;
    const char* last = comma;
    while (token < last && isBlank(*token)) token++;
    while (last > token && isBlank(last[-1])) last--;
    applyToken(p, f, plus, token, static_cast<int>(last - token));
    token = comma + 1;
  }
  return true;
}

// The next sign at bracket depth 0, outside quotes, after a blank; null at the end.
char* nextSign(char* from) {
  const char* end = from + std::strlen(from);
  MqtTextScan scan;
  for (const char* p = from; p < end;) {
    if (scan.outside() && isSign(*p) && p > from && isBlank(p[-1])) return from + (p - from);
    p = scan.step(p, end);
  }
  return nullptr;
}

}  // namespace

int mqtCheckModifiers(MqtPrepare* p) {
  char* text = p->text.text;
  for (char* at = nextSign(text); at; at = nextSign(text)) {
    if (!applyList(p, at)) return 0;
  }
  MqtFilter* f = mqtFindFilter(p->request, MQT_FILTER_MODIFIERS);
  if (f && (f->mode == MQT_MOD_SHOW || f->names)) p->request->flags |= MQT_RF_MODIFIERS;
  return 1;
}
