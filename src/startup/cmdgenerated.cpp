// Keyword tables of the local commands that follow other tables: the settings of
// the "set", "colour" and "cache" groups, and the MQ releases of =ccdt version().
// They are built once, so that the settings table stays the one list of settings.
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "channeltables/releases.h"
#include "startup/cmdtable.h"
#include "startup/settings.h"

// Room for every setting of a group and the end entry.
CslCommand SetParams[64];
CslCommand ColourParams[48];
CslCommand CacheParams[8];
CslCommand CcdtParams[4];

namespace {

constexpr CslCommand kEnd{nullptr, nullptr, nullptr, nullptr, 0, nullptr};

// Storage of the built value tables and notes; never freed, as the tables live
// as long as the program.
std::deque<std::vector<CslCommand>>& valueTables() {
  static std::deque<std::vector<CslCommand>> tables;
  return tables;
}
const char* keepText(std::string text) {
  static std::deque<std::string> texts;
  texts.push_back(std::move(text));
  return texts.back().c_str();
}

const CslCommand* finish(std::vector<CslCommand> table) {
  table.push_back(kEnd);
  valueTables().push_back(std::move(table));
  return valueTables().back().data();
}

CslCommand value(const char* name, const char* description = "") {
  return CslCommand{name, description, nullptr, nullptr, 0, nullptr};
}

const CslCommand* numberValues(const Setting& s) {
  char note[100];
  std::snprintf(note, sizeof note, "  Valid values between %d and %d", s.minimum, s.limit);
  std::vector<CslCommand> table{value(CSL_VALUE_NUMBER, keepText(note))};
  if (s.type == SET_INTWORD) table.push_back(value(s.values[0].name));
  return finish(std::move(table));
}

const CslCommand* namedValues(const Setting& s) {
  std::vector<CslCommand> table;
  if (s.values == ColourValues) table.push_back(value(CSL_VALUE_TITLE, "<Colour>"));
  for (const SettingValue* v = s.values; v->name; v++) table.push_back(value(v->name));
  return finish(std::move(table));
}

const CslCommand* settingValues(const Setting& s) {
  switch (s.type) {
    case SET_TEXT: {
      char note[100];
      std::snprintf(note, sizeof note, "  Text of up to %d characters", s.limit - 1);
      return finish({value(CSL_VALUE_TEXT, keepText(note))});
    }
    case SET_INT:
    case SET_INTWORD:
      return numberValues(s);
    case SET_NAMED:
      return namedValues(s);
    default:
      return finish({value("on"), value("off")});
  }
}

// Fills table (capacity entries) with the settings of a group, then extra.
void buildGroup(CslCommand* table, int capacity, const char* group,
                const CslCommand* extra = nullptr) {
  int n = 0;
  for (const Setting* s = Settings; s->group && n < capacity - 2; s++) {
    if (s->type == SET_TITLE || std::strcmp(s->group, group) != 0) continue;
    table[n++] = CslCommand{s->name, s->help, nullptr, settingValues(*s), 0, nullptr};
  }
  if (extra) table[n++] = *extra;
  table[n] = kEnd;
}

const CslCommand* releaseValues() {
  std::vector<CslCommand> table{value(CSL_VALUE_TITLE, "<MQ release>")};
  for (const MQCDRelease* r = MQCDVersions; r->release; r++) {
    if (chlReleaseReportable(r)) table.push_back(value(r->release));
  }
  table.push_back(value(CSL_VALUE_TEXT, "  An MQ release, or s<n> for MQCD version n"));
  return finish(std::move(table));
}

}  // namespace

void cslInitialiseCommandTables() {
  if (SetParams[0].name) return;
  static const CslCommand purge = value("purge", "Mark every object cache as out of date");
  buildGroup(SetParams, sizeof SetParams / sizeof SetParams[0], "set");
  buildGroup(ColourParams, sizeof ColourParams / sizeof ColourParams[0], "colour");
  buildGroup(CacheParams, sizeof CacheParams / sizeof CacheParams[0], "cache", &purge);
  CcdtParams[0] = CslCommand{"file", "The channel table file; '*' is the default table", nullptr,
                             finish({value(CSL_VALUE_TEXT, "  A file name")}), 0, nullptr};
  CcdtParams[1] = CslCommand{"version", "The MQ release whose MQCD version is written", nullptr,
                             releaseValues(), 0, nullptr};
  CcdtParams[2] = kEnd;
}
