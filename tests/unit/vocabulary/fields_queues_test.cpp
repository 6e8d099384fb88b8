// Consistency of the attribute tables of queues, the queue manager, names,
// publish/subscribe and the z/OS objects: well-formed rows, ordered unique names,
// value tables that end, IBM MQ's keywords all present, and the rows other parts
// of the program rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "vocabulary/mqsc_tables.h"
#include "vocabulary/values_mqsc_common.h"

namespace {

struct Table {
  const char* objType;  // MQSC object type the table serves
  MqscField* fields;
  char objClass;        // object class letter of its commands
};

// Every object type of this group and its table; the queue types share QueueFields.
const Table kTables[] = {
    {"QLOCAL", QueueFields, 'l'},     {"QMODEL", QueueFields, 'm'},
    {"QREMOTE", QueueFields, 'r'},    {"QALIAS", QueueFields, 'a'},
    {"QUEUE", QueueFields, 'q'},      {"QCLUSTER", QClusterFields, 'a'},
    {"QSTATUS", QStatusFields, 'a'},  {"QSTATS", QStatsFields, 'a'},
    {"QMGR", QmgrFields, 'a'},        {"QMSTATUS", QmStatusFields, 'a'},
    {"NAMELIST", NamelistFields, 'n'}, {"PROCESS", ProcessFields, 'p'},
    {"TOPIC", TopicFields, 'a'},      {"TOPICSTR", TopicStrFields, 'a'},
    {"TPSTATUS", TpStatusFields, 'a'}, {"SUB", SubFields, 'a'},
    {"SBSTATUS", SbStatusFields, 'a'}, {"PUBSUB", PubSubFields, 'a'},
    {"TCLUSTER", TClusterFields, 'a'}, {"STGCLASS", StgClassFields, 'a'},
    {"CFSTRUCT", CfStructFields, 'a'}, {"CFSTATUS", CfStatusFields, 'a'},
    {"BUFFPOOL", BuffPoolFields, 'a'}, {"PSID", PsidFields, 'a'},
    {"SMDS", SmdsFields, 'a'},        {"SMDSCONN", SmdsConnFields, 'a'},
    {"LOG", LogFields, 'a'},          {"ARCHIVE", ArchiveFields, 'a'},
    {"MAXSMSGS", MaxSmsgsFields, 'a'}, {"USAGE", UsageFields, 'a'},
    {"GROUP", GroupFields, 'a'},      {"THREAD", ThreadFields, 'a'},
    {"SYSTEM", SystemFields, 'a'},
};

const std::map<std::string, char> kVerbLetters = {
    {"ALTER", 'A'},   {"DEFINE", 'D'}, {"DELETE", 'X'},  {"DISPLAY", 'd'}, {"CLEAR", 'C'},
    {"MOVE", 'M'},    {"PING", 'P'},   {"REFRESH", 'F'}, {"RESET", 'r'},   {"START", 's'},
    {"STOP", 'S'},    {"SET", 't'},    {"ARCHIVE", 'v'}, {"BACKUP", 'B'},  {"RECOVER", 'R'},
    {"RESUME", 'u'},  {"SUSPEND", 'U'},
};

// Reference rows ("VERB OBJTYPE" or "VERB OBJTYPE KEYWORD") left out on purpose,
// with the reason.
const std::set<std::string> kLeftOut = {
    // START QMGR runs from the z/OS console: the queue manager, and so its command
    // server, is not running yet.
    "START QMGR",
    // PURGE and NOPURGE belong to DELETE QLOCAL only (the other queue types hold no
    // messages).
    "DELETE QALIAS PURGE", "DELETE QALIAS NOPURGE", "DELETE QMODEL PURGE",
    "DELETE QMODEL NOPURGE", "DELETE QREMOTE PURGE", "DELETE QREMOTE NOPURGE",
    // FIXED4KB is a value of PAGECLAS, not a keyword of its own.
    "DEFINE BUFFPOOL FIXED4KB",
};

// Attributes whose listed values are not offered: IBM's numeric values of these
// keywords could not be confirmed, so they are shown and typed as plain text.
const std::set<std::string> kValuesLeftOut = {"AUTHEVSC", "OTELPCTL", "OTELTRAC"};

const size_t kMaxRows = 1000;  // a table longer than this has lost its terminator

std::string bare(const char* name) { return name[0] == '~' ? name + 1 : name; }

std::vector<const MqscField*> rows(const MqscField* table) {
  std::vector<const MqscField*> out;
  for (size_t i = 0; i < kMaxRows; i++) {
    const MqscField& f = table[i];
    if (!f.name && f.continuation == 0) return out;
    if (f.name) out.push_back(&f);
  }
  ADD_FAILURE() << "table without terminator";
  return out;
}

const MqscField* find(const MqscField* table, const std::string& name) {
  for (const MqscField* f : rows(table))
    if (bare(f->name) == name) return f;
  return nullptr;
}

// Distinct tables, each once.
std::vector<const Table*> distinctTables() {
  std::vector<const Table*> out;
  std::set<const MqscField*> seen;
  for (const Table& t : kTables)
    if (seen.insert(t.fields).second) out.push_back(&t);
  return out;
}

std::vector<const MqscValue*> values(const MqscValue* table) {
  std::vector<const MqscValue*> out;
  for (size_t i = 0; i < kMaxRows; i++) {
    if (!table[i].text) break;
    if (table[i].text[0] == '\0') return out;
    out.push_back(&table[i]);
  }
  ADD_FAILURE() << "value table without terminator";
  return out;
}

bool hasKeyword(const MqscValue* table, const std::string& keyword) {
  for (const MqscValue* v : values(table)) {
    const char* k = v->keyword[0] == '!' ? v->keyword + 1 : v->keyword;
    if (keyword == k) return true;
  }
  return false;
}

bool takesVerb(const MqscField& f, char verb) {
  for (const char* p = f.verbs; *p; p += p[1] ? 2 : 1)
    if (*p == verb) return true;
  return false;
}

bool appliesTo(const MqscField& f, char objClass) {
  return f.objects[0] == '\0' || std::strchr(f.objects, objClass) != nullptr;
}

TEST(FieldsQueues, RowsAreWellFormed) {
  const std::string verbLetters = "ADXdCMPFrsStvBRuUW";
  const std::string markers = "*+ ";
  const std::string typeLetters = "istlRqwaI";
  const std::string classLetters = "lmrqcnpa";
  for (const Table* t : distinctTables()) {
    for (const MqscField* f : rows(t->fields)) {
      SCOPED_TRACE(std::string(t->objType) + " " + f->name);
      ASSERT_TRUE(f->verbs && f->objects && f->type);
      EXPECT_NE(bare(f->name), "");
      EXPECT_NE(typeLetters.find(f->type[0]), std::string::npos) << "type " << f->type;
      size_t n = std::strlen(f->verbs);
      EXPECT_GT(n, 0u);
      EXPECT_LE(n, 15u);
      for (size_t i = 0; i < n; i += 2) {
        EXPECT_NE(verbLetters.find(f->verbs[i]), std::string::npos) << "verbs " << f->verbs;
        if (i + 1 < n) {
          EXPECT_NE(markers.find(f->verbs[i + 1]), std::string::npos) << "verbs " << f->verbs;
        }
      }
      for (size_t i = 0; f->objects[i]; i++) {
        char c = f->objects[i];
        EXPECT_TRUE(i % 2 ? c == ' ' : classLetters.find(c) != std::string::npos) << "objects " << f->objects;
      }
      if ((f->flags & MQSC_FLD_BY_OBJECT) != 0) {
        EXPECT_NE(f->values, nullptr);
      }
      if (f->values) {
        std::set<std::string> keywords;
        for (const MqscValue* v : values(f->values)) {
          EXPECT_NE(v->keyword[0], '\0');
          EXPECT_TRUE(keywords.insert(v->keyword).second) << "value " << v->keyword << " twice";
        }
        EXPECT_FALSE(keywords.empty());
      }
      EXPECT_EQ(f->continuation, 0);
      EXPECT_EQ(f->nameLength, 0);  // computed at start-up, never in the data
    }
  }
}

// Abbreviation look-ups return the last prefix match, so the order is IBM's
// alphabetical one, and a name appears once per table.
TEST(FieldsQueues, NamesAreUniqueAndAlphabetical) {
  for (const Table* t : distinctTables()) {
    std::string previous;
    for (const MqscField* f : rows(t->fields)) {
      std::string name = bare(f->name);
      EXPECT_LT(previous, name) << t->objType << ": " << name << " after " << previous;
      previous = name;
    }
  }
}

TEST(FieldsQueues, EveryTableEndsAndEveryNamedTableExists) {
  for (const Table& t : kTables) {
    ASSERT_NE(t.fields, nullptr) << t.objType;
    EXPECT_FALSE(rows(t.fields).empty()) << t.objType << " has no attributes";
  }
}

struct TsvRow {
  std::string verb, objType, keyword, platforms, values;
};

std::vector<TsvRow> readReference() {
  const std::string paths[] = {
      std::string(TAMLO_SOURCE_DIR) + "/tests/unit/vocabulary/data/mqsc-keywords.tsv",
      std::string(TAMLO_SOURCE_DIR) + "/../shared/reference/mqsc-keywords.tsv",
  };
  std::vector<TsvRow> out;
  for (const std::string& path : paths) {
    std::ifstream in(path);
    if (!in) continue;
    std::string line;
    while (std::getline(in, line)) {
      std::vector<std::string> cols;
      std::stringstream s(line);
      std::string col;
      while (std::getline(s, col, '\t')) cols.push_back(col);
      cols.resize(5);
      out.push_back({cols[0], cols[1], cols[2], cols[3], cols[4]});
    }
    break;
  }
  return out;
}

std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream s(text);
  std::string item;
  while (std::getline(s, item, ','))
    if (!item.empty()) out.push_back(item);
  return out;
}

// IBM MQ 9.4's keywords of every verb and object type of this group: each one is in
// the object's table, for that verb and object class, with the listed values.
TEST(FieldsQueues, ReferenceKeywordsArePresent) {
  std::vector<TsvRow> reference = readReference();
  ASSERT_FALSE(reference.empty()) << "mqsc-keywords.tsv not found";
  int checked = 0;
  for (const TsvRow& r : reference) {
    const Table* table = nullptr;
    for (const Table& t : kTables)
      if (r.objType == t.objType) table = &t;
    if (!table || kLeftOut.count(r.verb + " " + r.objType) ||
        kLeftOut.count(r.verb + " " + r.objType + " " + r.keyword))
      continue;
    SCOPED_TRACE(r.verb + " " + r.objType + " " + r.keyword);
    auto verb = kVerbLetters.find(r.verb);
    ASSERT_NE(verb, kVerbLetters.end());
    const MqscField* f = find(table->fields, r.keyword);
    if (!f) {
      ADD_FAILURE() << "missing";
      continue;
    }
    checked++;
    EXPECT_TRUE(takesVerb(*f, verb->second)) << "verbs " << f->verbs;
    EXPECT_TRUE(appliesTo(*f, table->objClass)) << "objects " << f->objects;
    if (kValuesLeftOut.count(r.keyword)) continue;
    for (const std::string& value : split(r.values)) {
      if (!f->values) {
        ADD_FAILURE() << "no value table for " << value;
        break;
      }
      EXPECT_TRUE(hasKeyword(f->values, value)) << "value " << value;
    }
  }
  EXPECT_GT(checked, 0);
}

// Rows the rest of the program depends on.
TEST(FieldsQueues, TellingRows) {
  const MqscField* curdepth = find(QueueFields, "CURDEPTH");
  ASSERT_NE(curdepth, nullptr);
  EXPECT_STREQ(curdepth->verbs, "d");
  EXPECT_STREQ(curdepth->objects, "q l");
  EXPECT_STREQ(curdepth->type, "i");

  const MqscField* maxmsgl = find(QueueFields, "MAXMSGL");
  ASSERT_NE(maxmsgl, nullptr);
  EXPECT_STREQ(maxmsgl->verbs, "d D*A*");
  EXPECT_EQ(maxmsgl->flags & MQSC_FLD_UNITS, MQSC_UNIT_BYTES);

  const MqscField* acctq = find(QueueFields, "ACCTQ");
  ASSERT_NE(acctq, nullptr);
  EXPECT_EQ(acctq->level.need, 26);
  EXPECT_NE(acctq->flags & MQSC_FLD_BY_OBJECT, 0u);
  std::map<std::string, int32_t> applies;
  for (const MqscValue* v : values(acctq->values)) applies[v->keyword] = v->objects;
  EXPECT_EQ(applies, (std::map<std::string, int32_t>{
                         {"QMGR", MQSC_VALUE_QUEUE | MQSC_VALUE_CHANNEL},
                         {"ON", MQSC_VALUE_ALL},
                         {"OFF", MQSC_VALUE_ALL},
                         {"NONE", MQSC_VALUE_QMGR}}));
}

// CURD abbreviates one queue attribute; CLUS abbreviates several.
TEST(FieldsQueues, QueueAbbreviations) {
  auto matches = [](const char* prefix) {
    std::vector<std::string> out;
    for (const MqscField* f : rows(QueueFields))
      if (bare(f->name).rfind(prefix, 0) == 0) out.push_back(bare(f->name));
    return out;
  };
  EXPECT_EQ(matches("CURD"), std::vector<std::string>{"CURDEPTH"});
  std::vector<std::string> clus = matches("CLUS");
  for (const char* name : {"CLUSTER", "CLUSNL", "CLUSDATE", "CLUSTIME", "CLUSQMGR", "CLUSQT"})
    EXPECT_NE(std::find(clus.begin(), clus.end(), name), clus.end()) << name;
}

// Attributes that name other objects let completion offer cached names.
TEST(FieldsQueues, NamedObjects) {
  struct Case { MqscField* table; const char* name; const MqscObjectDesc* object; } cases[] = {
      {QueueFields, "INITQ", &ObjDescQueue},    {QueueFields, "BOQNAME", &ObjDescQueue},
      {QueueFields, "XMITQ", &ObjDescQueue},    {QueueFields, "PROCESS", &ObjDescProcess},
      {QueueFields, "CLUSNL", &ObjDescNamelist},
  };
  for (const Case& c : cases) {
    const MqscField* f = find(c.table, c.name);
    ASSERT_NE(f, nullptr) << c.name;
    EXPECT_EQ(f->object, c.object) << c.name;
  }
}

}  // namespace
