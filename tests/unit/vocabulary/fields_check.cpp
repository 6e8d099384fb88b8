// Helpers of the attribute-table consistency tests.
#include "fields_check.h"

#include <gtest/gtest.h>

#include <bitset>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "vocabulary/units.h"

namespace fieldcheck {

namespace {

const size_t kMaxRows = 1000;  // a table longer than this has lost its terminator

// Empty items are dropped, so "A,,B," gives A and B.
std::vector<std::string> splitValues(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream s(text);
  std::string item;
  while (std::getline(s, item, ','))
    if (!item.empty()) out.push_back(item);
  return out;
}

KeywordRow parseRow(const std::string& line) {
  std::vector<std::string> cols;
  std::stringstream s(line);
  std::string col;
  while (std::getline(s, col, '\t')) cols.push_back(col);
  // Short lines get empty trailing columns and extra columns are discarded, so every row has five
  // fields.
  cols.resize(5);
  return {cols[0], cols[1], cols[2], cols[3], cols[4]};
}

// The letters sit at even positions, each followed by a marker from "*+ ". The last letter may
// have no marker, so "D*A" passes.
void expectVerbs(const char* verbs) {
  const std::string letters = "ADXdCMPFrsStvBcpRmnoVuUaW";
  const std::string markers = "*+ ";
  size_t n = std::strlen(verbs);
  EXPECT_GT(n, 0u);
  for (size_t i = 0; i < n; i += 2) {
    EXPECT_NE(letters.find(verbs[i]), std::string::npos) << "verbs " << verbs;
    if (i + 1 < n) {
      EXPECT_NE(markers.find(verbs[i + 1]), std::string::npos) << "verbs " << verbs;
    }
  }
}

// Class letters alternate with spaces, and an empty string passes.
void expectObjects(const char* objects) {
  const std::string letters = "lmrqcnpa";
  for (size_t i = 0; objects[i]; i++) {
    char c = objects[i];
    EXPECT_TRUE(i % 2 ? c == ' ' : letters.find(c) != std::string::npos) << "objects " << objects;
  }
}

void expectLevel(const MqscLevel& level) {
  // Ids must lie inside the flag array, and target and verbClass must be zero in the table data.
  for (unsigned char id : {level.need, level.need2, level.exclude}) EXPECT_LT(id, 80);
  EXPECT_EQ(level.target, 0);
  EXPECT_EQ(level.verbClass, 0);
}

void expectValues(const MqscValue* table) {
  std::set<std::string> keywords;
  for (const MqscValue* v : Values(table)) {
    ASSERT_NE(v->keyword, nullptr);
    EXPECT_NE(v->keyword[0], '\0');
    EXPECT_TRUE(keywords.insert(v->keyword).second) << "value " << v->keyword << " twice";
    expectLevel(v->level);
    // A value's objects are ALL, NEVER, or a combination of queue, channel and queue manager bits.
    EXPECT_TRUE(v->objects == MQSC_VALUE_ALL || v->objects == MQSC_VALUE_NEVER ||
                (v->objects & ~(MQSC_VALUE_QUEUE | MQSC_VALUE_CHANNEL | MQSC_VALUE_QMGR)) == 0)
        << v->keyword << " objects " << v->objects;
  }
  // A value table must hold at least one keyword.
  EXPECT_FALSE(keywords.empty());
}

// The low bits select one unit family; the rest are the known hint bits.
void expectFlags(uint32_t flags) {
  uint32_t units = flags & MQSC_FLD_UNITS;
  if (units) {
    // Exactly one unit bit may be set, and GetFieldUnits must know it.
    EXPECT_EQ(std::bitset<32>(units).count(), 1u) << "unit flags " << units;
    EXPECT_NE(GetFieldUnits(units), nullptr) << "unit flags " << units;
  }
  const uint32_t known = MQSC_FLD_UNITS | MQSC_FLD_HINT1 | MQSC_FLD_TIME | MQSC_FLD_HINT3 |
                         MQSC_FLD_PORT | MQSC_FLD_BY_OBJECT;
  EXPECT_EQ(flags & ~known, 0u) << "flags " << flags;
}

}  // namespace

std::vector<const MqscField*> Rows(const MqscField* table) {
  std::vector<const MqscField*> out;
  for (size_t i = 0; i < kMaxRows; i++) {
    const MqscField& f = table[i];
    // A null name with nonzero continuation is skipped, not taken as the end. After kMaxRows rows
    // without a terminator, the rows collected so far are returned along with a failure.
    if (!f.name && f.continuation == 0) return out;
    if (f.name) out.push_back(&f);
  }
  ADD_FAILURE() << "table without terminator";
  return out;
}

std::vector<const MqscValue*> Values(const MqscValue* table) {
  std::vector<const MqscValue*> out;
  // Only an empty text ends the table cleanly; a null text stops the walk and is reported as a
  // missing terminator.
  for (size_t i = 0; i < kMaxRows && table[i].text; i++) {
    if (table[i].text[0] == '\0') return out;
    out.push_back(&table[i]);
  }
  ADD_FAILURE() << "value table without terminator";
  return out;
}

// One leading '~' is ignored so marked rows compare and sort by their plain name.
std::string Bare(const char* name) { return name[0] == '~' ? name + 1 : name; }

// The match is exact and case-sensitive on the bare name, and the first such row wins.
const MqscField* Find(const MqscField* table, const std::string& name) {
  for (const MqscField* f : Rows(table))
    if (Bare(f->name) == name) return f;
  return nullptr;
}

bool TakesVerb(const MqscField& field, char verb) {
  // The pointer steps over the marker after each letter, so a marker character is never matched as
  // a verb.
  for (const char* p = field.verbs; *p; p += p[1] ? 2 : 1)
    if (*p == verb) return true;
  return false;
}

bool AppliesTo(const MqscField& field, char objClass) {
  // An empty objects string means the row applies to every object class.
  return field.objects[0] == '\0' || std::strchr(field.objects, objClass) != nullptr;
}

bool HasKeyword(const MqscValue* table, const std::string& keyword) {
  for (const MqscValue* v : Values(table)) {
    // A leading '!' on a value keyword is ignored when matching.
    const char* k = v->keyword[0] == '!' ? v->keyword + 1 : v->keyword;
    if (keyword == k) return true;
  }
  return false;
}

char VerbLetter(const std::string& verb) {
  static const std::map<std::string, char> letters = {
      {"ALTER", 'A'},   {"DEFINE", 'D'},  {"DELETE", 'X'},  {"DISPLAY", 'd'}, {"CLEAR", 'C'},
      {"MOVE", 'M'},    {"PING", 'P'},    {"REFRESH", 'F'}, {"RESET", 'r'},   {"START", 's'},
      {"STOP", 'S'},    {"SET", 't'},     {"ARCHIVE", 'v'}, {"BACKUP", 'B'},  {"RECOVER", 'R'},
      {"RESUME", 'u'},  {"SUSPEND", 'U'}, {"PURGE", 'p'},   {"RESOLVE", 'o'}, {"RVERIFY", 'V'},
  };
  auto it = letters.find(verb);
  // An unknown verb maps to 0, which ExpectReferenceKeywords reports.
  return it == letters.end() ? 0 : it->second;
}

std::vector<KeywordRow> ReadKeywordReference() {
  const std::string paths[] = {
      std::string(TAMLO_SOURCE_DIR) + "/tests/unit/vocabulary/data/mqsc-keywords.tsv",
      std::string(TAMLO_SOURCE_DIR) + "/../shared/reference/mqsc-keywords.tsv",
  };
  std::vector<KeywordRow> out;
  // The first path that opens is read and the rest are skipped. If none opens, the result is
  // empty.
  for (const std::string& path : paths) {
    std::ifstream in(path);
    if (!in) continue;
    std::string line;
    while (std::getline(in, line)) out.push_back(parseRow(line));
    break;
  }
  return out;
}

std::vector<const TableRef*> Distinct(const std::vector<TableRef>& tables) {
  std::vector<const TableRef*> out;
  std::set<const MqscField*> seen;
  // Tables sharing one field array are checked once, under the first TableRef that names it.
  for (const TableRef& t : tables)
    if (seen.insert(t.fields).second) out.push_back(&t);
  return out;
}

void ExpectWellFormed(const TableRef& table) {
  const std::string typeLetters = "istlRqwaI";
  for (const MqscField* f : Rows(table.fields)) {
    SCOPED_TRACE(std::string(table.objType) + " " + f->name);
    ASSERT_TRUE(f->verbs && f->objects && f->type);
    EXPECT_NE(Bare(f->name), "");
    // Only the first character of the type is checked.
    EXPECT_NE(typeLetters.find(f->type[0]), std::string::npos) << "type " << f->type;
    expectVerbs(f->verbs);
    expectObjects(f->objects);
    expectLevel(f->level);
    expectFlags(f->flags);
    if ((f->flags & MQSC_FLD_BY_OBJECT) != 0) {
      EXPECT_NE(f->values, nullptr);
    }
    if (f->values) expectValues(f->values);
    EXPECT_EQ(f->continuation, 0);
    EXPECT_EQ(f->nameLength, 0);  // computed at start-up, never in the data
  }
}

void ExpectUniqueAlphabetical(const TableRef& table) {
  std::string previous;
  for (const MqscField* f : Rows(table.fields)) {
    std::string name = Bare(f->name);
    // A strict less-than on bare names enforces both order and uniqueness. It also fails an empty
    // first name, because nothing is less than the empty starting value.
    EXPECT_LT(previous, name) << table.objType << ": " << name << " after " << previous;
    previous = name;
  }
}

int ExpectReferenceKeywords(const std::vector<TableRef>& tables,
                            const std::set<std::string>& leftOut,
                            const std::set<std::string>& valuesLeftOut) {
  int checked = 0;
  for (const KeywordRow& r : ReadKeywordReference()) {
    const TableRef* table = nullptr;
    // Without a break, the last TableRef with a matching object type is used.
    for (const TableRef& t : tables)
      if (r.objType == t.objType) table = &t;
    // An entry in leftOut skips either the whole verb and object type, or one keyword of it.
    if (!table || leftOut.count(r.verb + " " + r.objType) ||
        leftOut.count(r.verb + " " + r.objType + " " + r.keyword))
      continue;
    SCOPED_TRACE(r.verb + " " + r.objType + " " + r.keyword);
    char verb = VerbLetter(r.verb);
    EXPECT_NE(verb, 0) << "unknown verb";
    const MqscField* f = Find(table->fields, r.keyword);
    if (!f) {
      ADD_FAILURE() << "missing";
      continue;
    }
    checked++;
    EXPECT_TRUE(TakesVerb(*f, verb)) << "verbs " << f->verbs;
    EXPECT_TRUE(AppliesTo(*f, table->objClass)) << "objects " << f->objects;
    // valuesLeftOut skips only the value check; the keyword's verb and object class were checked
    // above.
    if (valuesLeftOut.count(r.keyword)) continue;
    for (const std::string& value : splitValues(r.values)) {
      if (!f->values) {
        // Without a value table, only the first listed value is reported for the row.
        ADD_FAILURE() << "no value table for " << value;
        break;
      }
      EXPECT_TRUE(HasKeyword(f->values, value)) << "value " << value;
    }
  }
  // The count covers keywords that were found, so a zero result means nothing was compared.
  return checked;
}

}  // namespace fieldcheck
