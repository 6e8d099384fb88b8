// Consistency of the command table and of the Pylo, local-command and MQMD
// attribute tables: known letters, table order, one spelling per verb and object
// type, well-formed rows whose verbs are those of the commands that use them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "vocabulary/mqsc_local.h"
#include "vocabulary/mqsc_pylo.h"
#include "vocabulary/mqsc_tables.h"

namespace {

// These are the only letters allowed for a command's verb class and object class.
const std::string kVerbClasses = "ADXdCMPFrsStvBcpRmnoVuUa=";
const std::string kObjectClasses = "lmrqcnpa";
// 1000 rows is far more than any table here holds.
constexpr int kMaxRows = 1000;  // a longer table has lost its terminator

// Null is mapped to "" so local commands with no object type and rows with no abbreviation can be
// compared and used as map keys.
std::string text(const char* s) { return s ? s : ""; }
// A leading "~" is dropped so a hidden name sorts under its visible spelling.
std::string bare(const char* name) { return name[0] == '~' ? name + 1 : name; }

// A command is local exactly when it has no object type and has the local verb class, and only
// local commands may be positional.
TEST(MqscCommandTable, EntriesAreWellFormed) {
  for (const MqscCommand* c = Commands; c->verb; c++) {
    SCOPED_TRACE(text(c->verb) + " " + text(c->objType));
    EXPECT_NE(text(c->verb), "");
    EXPECT_TRUE(c->level.target >= MQSC_TARGET_QMGR && c->level.target <= MQSC_TARGET_PYLO);
    EXPECT_NE(kVerbClasses.find(static_cast<char>(c->level.verbClass)), std::string::npos);
    EXPECT_NE(kObjectClasses.find(static_cast<char>(c->objectClass)), std::string::npos);
    EXPECT_TRUE(text(c->nameInd) == "*" || text(c->nameInd) == "" || text(c->nameInd) == "x");
    bool local = c->level.target == MQSC_TARGET_LOCAL;
    EXPECT_EQ(local, c->objType == nullptr);
    EXPECT_EQ(local, c->level.verbClass == MQSC_VERB_LOCAL);
    // A missing abbreviation counts as length 0, so it always passes; one as long as the full word
    // fails.
    EXPECT_LT(text(c->verbAbbrev).size(), text(c->verb).size());
    // A local command has no object type, so the +1 still lets its empty abbreviation pass (0 <
    // 1).
    EXPECT_LT(text(c->objAbbrev).size(), text(c->objType).size() + (local ? 1 : 0));
    if (c->object) {
      // A command that has an object descriptor must have the descriptor's Pylo flag match its
      // Pylo target.
      EXPECT_EQ(c->object->pylo, c->level.target == MQSC_TARGET_PYLO ? 1 : 0);
    }
    EXPECT_TRUE(!c->positional || local);
  }
}

// Verbs in alphabetical order, object types in alphabetical order within a verb
// (REFRESH SECURITY twice, its forms told apart by the command level), local
// commands last.
TEST(MqscCommandTable, OrderAndOneSpellingPerWord) {
  // Each map keeps the first spelling seen, because emplace never overwrites; every later row is
  // compared with that first spelling.
  std::map<std::string, std::string> verbAbbrev, objAbbrev;
  std::map<std::string, unsigned char> verbClass;
  const MqscCommand* previous = nullptr;
  bool inLocal = false;
  // The increment also runs after continue, so previous always holds the row just checked, local
  // rows included.
  for (const MqscCommand* c = Commands; c->verb; previous = c, c++) {
    std::string verb = c->verb, obj = text(c->objType);
    SCOPED_TRACE(verb + " " + obj);
    if (c->level.target == MQSC_TARGET_LOCAL) {
      inLocal = true;
      continue;
    }
    EXPECT_FALSE(inLocal) << "after the local commands";
    // Within a verb each object type must be greater than the last; the only repeat allowed is
    // SECURITY.
    if (previous && text(previous->verb) == verb) {
      std::string before = text(previous->objType);
      EXPECT_TRUE(before < obj || (before == obj && obj == "SECURITY")) << "after " << before;
    } else if (previous) {
      EXPECT_LT(text(previous->verb), verb);
    }
    auto v = verbAbbrev.emplace(verb, text(c->verbAbbrev));
    EXPECT_EQ(v.first->second, text(c->verbAbbrev)) << "verb abbreviation";
    auto o = objAbbrev.emplace(obj, text(c->objAbbrev));
    // CHINIT is exempt because one of its rows uses a different abbreviation.
    if (obj != "CHINIT") {  // DQM is a synonym of DISPLAY CHINIT only
      EXPECT_EQ(o.first->second, text(c->objAbbrev)) << "object type abbreviation";
    }
    auto k = verbClass.emplace(verb, c->level.verbClass);
    EXPECT_EQ(k.first->second, c->level.verbClass) << "verb class";
  }
  // The table must end with at least one local command.
  EXPECT_TRUE(inLocal);
}

// A row that has no name but is a continuation does not end a table, so the walk stops only at a
// row with neither; commands with no table are skipped.
TEST(MqscCommandTable, EveryAttributeTableEnds) {
  for (const MqscCommand* c = Commands; c->verb; c++) {
    int rows = 0;
    for (const MqscField* f = c->fields; f && (f->name || f->continuation); f++)
      ASSERT_LT(++rows, kMaxRows) << c->verb << " " << text(c->objType);
  }
}

// The verb class letters of the commands that use each table.
std::map<const MqscField*, std::string> verbsByTable() {
  // Each table gets the verb class letters of the commands that point to it, one letter per
  // command.
  std::map<const MqscField*, std::string> out;
  for (const MqscCommand* c = Commands; c->verb; c++)
    if (c->fields) out[c->fields] += static_cast<char>(c->level.verbClass);
  // MQMDFields is added by hand with the display letter.
  out[MQMDFields] += MQSC_VERB_DISPLAY;
  return out;
}

// A value list ends at the first row with empty text, and it must have at least one row and
// unique, non-empty keywords.
void expectValues(const std::string& field, const MqscValue* values) {
  std::set<std::string> keywords;
  int rows = 0;
  for (const MqscValue* v = values; v->text[0]; v++) {
    ASSERT_LT(++rows, kMaxRows) << field;
    EXPECT_TRUE(keywords.insert(text(v->keyword)).second) << field << " " << text(v->keyword);
    EXPECT_NE(text(v->keyword), "") << field;
  }
  EXPECT_GT(rows, 0) << field;
}

// Rows must be strictly ordered by bare name, so "X" and "~X" together fail as duplicates; since
// previous starts empty, an empty name would fail too.
void expectWellFormed(const char* table, const MqscField* fields, const std::string& verbs) {
  std::string previous;
  int rows = 0;
  for (const MqscField* f = fields; f->name || f->continuation; f++) {
    ASSERT_LT(++rows, kMaxRows) << table;
    ASSERT_TRUE(f->name && f->verbs && f->objects && f->type) << table << " row " << rows;
    std::string name = bare(f->name), where = std::string(table) + " " + name;
    EXPECT_LT(previous, name) << where << " (order, duplicates)";
    previous = name;
    EXPECT_NE(std::string("istlRqwaI").find(f->type[0]), std::string::npos) << where;
    // The verbs string is read as letters, each followed by an optional mark from "*+ ": for "d* "
    // the loop checks 'd' with '*' and then moves on two places.
    for (const char* p = f->verbs; *p; p += p[1] ? 2 : 1) {
      // A letter must belong to a command that uses the table, unless it is MQSC_VERB_WHERE.
      EXPECT_TRUE(verbs.find(*p) != std::string::npos || *p == MQSC_VERB_WHERE)
          << where << " verb " << *p;
      EXPECT_TRUE(!p[1] || std::string("*+ ").find(p[1]) != std::string::npos) << where;
    }
    EXPECT_STREQ("", f->objects) << where;
    if (f->values) expectValues(where, f->values);
  }
  EXPECT_GT(rows, 0) << table;
}

TEST(MqscCommandTable, PyloLocalAndMessageTablesAreWellFormed) {
  const std::map<const MqscField*, std::string> verbs = verbsByTable();
  const std::pair<const char*, const MqscField*> tables[] = {
      {"EV", EvFields}, {"EVQMGR", EvQmgrFields}, {"EVQ", EvQFields},
      {"EVSTREAM", EvStreamFields}, {"EVSTRMST", EvStrmStFields}, {"EVEMIT", EvEmitFields},
      {"EVALERT", EvAlertFields}, {"EVENTS", EventsFields}, {"ACCTMQI", AcctMqiFields},
      {"ACCTQ", AcctQFields}, {"STATCHL", StatChlFields}, {"STATMQI", StatMqiFields},
      {"STATQ", StatQFields}, {"=cache", LocalCacheFields}, {"=ccdt", LocalCcdtFields},
      {"=clear", LocalClearFields}, {"=colour", LocalColourFields}, {"=conn", LocalConnFields},
      {"=count", LocalCountFields}, {"=echo", LocalEchoFields}, {"=import", LocalImportFields},
      {"=key", LocalKeyFields}, {"=keyname", LocalKeynameFields}, {"=merge", LocalMergeFields},
      {"=pylo", LocalPyloFields}, {"=output", LocalOutputFields}, {"=repeat", LocalRepeatFields},
      {"=set", LocalSetFields}, {"=show", LocalShowFields}, {"=syn", LocalSynFields},
      {"MQMD", MQMDFields},
  };
  // Every table listed must be used by some command, MQMD counted, or there would be no verb
  // letters to check it against.
  for (const auto& t : tables) {
    auto used = verbs.find(t.second);
    ASSERT_NE(used, verbs.end()) << t.first << " is used by no command";
    expectWellFormed(t.first, t.second, used->second);
  }
}

}  // namespace
