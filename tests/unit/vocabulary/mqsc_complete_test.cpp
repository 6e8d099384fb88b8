// Completion look-ups of value cycling: walking verbs, object types, attributes and
// values forwards and backwards with wrapping, what mode, command level, verb,
// object class and filters exclude, and the message of every empty choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mqi/values.h"
#include "vocabulary/cmdlevel.h"
#include "vocabulary/mqsc_lookup.h"
#include "vocabulary/mqsc_tables.h"
#include "vocabulary/values_mqsc_common.h"

namespace {

// A scope holds the mode and an optional command-level array. With a null array nothing is hidden
// by level: ARCHIVE, QSGDISP and NEWER are all offered under kNormal.
const MqscScope kNormal = {0, nullptr};
const MqscScope kPylo = {MQSC_MODE_PYLO, nullptr};

// Follows value cycling: every press starts from the word the previous one chose.
std::vector<std::string> walkVerbs(const MqscScope& scope, const char* prefix, int direction,
                                   int presses) {
  // Each press passes the previous choice as current but keeps the original prefix, so
  // mqscFindCommand moves one step from current among the verbs that match prefix.
  std::vector<std::string> seen;
  std::string current = prefix;
  char error[MQSC_ERROR_SIZE];
  for (int i = 0; i < presses; i++) {
    const MqscCommand* c =
        mqscFindCommand(&scope, current.c_str(), -1, prefix, -1, direction, error);
    // The walk stops early once no candidate is left, so the result can be shorter than presses.
    if (!c) break;
    current = c->verb;
    seen.push_back(current);
  }
  return seen;
}

using Words = std::vector<std::string>;

// Six presses over the five RE verbs show the wrap: the sixth returns to the first. Matching
// ignores case ("re").
TEST(MqscCompleteCommand, WalksVerbsBothWaysWithWrapping) {
  EXPECT_EQ((Words{"RECOVER", "REFRESH", "RESET", "RESOLVE", "RESUME", "RECOVER"}),
            walkVerbs(kNormal, "RE", MQSC_DIR_NEXT, 6));
  EXPECT_EQ((Words{"RESUME", "RESOLVE", "RESET", "REFRESH", "RECOVER", "RESUME"}),
            walkVerbs(kNormal, "re", MQSC_DIR_PREVIOUS, 6));
  // Pylo mode adds its own verbs and drops the queue manager's.
  EXPECT_EQ((Words{"REMOVE", "RENAME", "RESET", "RESUME"}),
            walkVerbs(kPylo, "RE", MQSC_DIR_NEXT, 4));
  // "#" looks anywhere in the name; local commands take part, internal ones do not.
  EXPECT_EQ((Words{"RESET", "SET", "=set", "RESET"}),
            walkVerbs(kNormal, "#SET", MQSC_DIR_NEXT, 4));
  // A prefix starting "=" walks the local commands in alphabetical order.
  EXPECT_EQ((Words{"=cache", "=ccdt", "=ccdtj", "=checkver", "=clear", "=cls"}),
            walkVerbs(kNormal, "=c", MQSC_DIR_NEXT, 6));
}

// PCFSetCmdLevel records a platform and level in the array. At level 940, ARCHIVE is offered on
// z/OS and nothing matches AR on Unix.
TEST(MqscCompleteCommand, CommandLevelHidesVerbs) {
  unsigned char zos[PCF_CMDLEVEL_COUNT] = {}, unix[PCF_CMDLEVEL_COUNT] = {};
  PCFSetCmdLevel(zos, MQPL_ZOS, 940);
  PCFSetCmdLevel(unix, MQPL_UNIX, 940);
  MqscScope onZos = {0, zos}, onUnix = {0, unix};
  EXPECT_EQ((Words{"ARCHIVE"}), walkVerbs(onZos, "AR", MQSC_DIR_NEXT, 1));
  EXPECT_EQ((Words{}), walkVerbs(onUnix, "AR", MQSC_DIR_NEXT, 1));
}

// Each failure writes its own message into error, and a success leaves it empty. An exact look-up
// accepts the abbreviation "dis". Stepping back from DISPLAY under prefix DIS fails with "No
// alternative", while stepping forward from it still returns a command.
TEST(MqscCompleteCommand, Messages) {
  char error[MQSC_ERROR_SIZE];
  EXPECT_EQ(nullptr, mqscFindCommand(&kNormal, "ZZ", -1, "ZZ", -1, MQSC_DIR_NEXT, error));
  EXPECT_STREQ("No command starting with prefix 'ZZ' found", error);
  EXPECT_EQ(nullptr,
            mqscFindCommand(&kNormal, "DISPLAY", -1, "DIS", -1, MQSC_DIR_PREVIOUS, error));
  EXPECT_STREQ("No alternative command with prefix 'DIS' found", error);
  EXPECT_EQ(nullptr, mqscFindCommand(&kNormal, "DISP", -1, "", 0, MQSC_DIR_EXACT, error));
  EXPECT_STREQ("Command 'DISP' not found", error);
  const MqscCommand* c = mqscFindCommand(&kNormal, "dis", -1, "", 0, MQSC_DIR_EXACT, error);
  ASSERT_NE(nullptr, c);
  EXPECT_STREQ("DISPLAY", c->verb);
  EXPECT_STREQ("", error);
  EXPECT_NE(nullptr, mqscFindCommand(&kNormal, "DIS", -1, "DIS", -1, MQSC_DIR_NEXT, error));
}

// walkObjtypes follows the same press-by-press scheme as walkVerbs, but it walks the object types
// of verb, which may be abbreviated or in lower case.
std::vector<std::string> walkObjtypes(const char* verb, const char* prefix, int direction,
                                      int presses) {
  std::vector<std::string> seen;
  std::string current = prefix;
  char error[MQSC_ERROR_SIZE];
  for (int i = 0; i < presses; i++) {
    const MqscCommand* c = mqscFindObjtype(&kNormal, verb, -1, current.c_str(), -1, prefix, -1,
                                           direction, error);
    if (!c) break;
    current = c->objType;
    seen.push_back(current);
  }
  return seen;
}

TEST(MqscCompleteObjtype, WalksTheObjectTypesOfTheVerb) {
  EXPECT_EQ((Words{"QMGR", "QMODEL", "QMSTATUS", "QMGR"}),
            walkObjtypes("DIS", "QM", MQSC_DIR_NEXT, 4));
  EXPECT_EQ((Words{"QMSTATUS", "QMODEL"}), walkObjtypes("display", "QM", MQSC_DIR_PREVIOUS, 2));
  // REFRESH SECURITY has two entries but is one candidate.
  EXPECT_EQ((Words{"SECURITY"}), walkObjtypes("REF", "SEC", MQSC_DIR_NEXT, 1));
  // SECURITY is the only candidate for SEC, so asking for the next one after SECURITY itself fails
  // with the "No alternative" message.
  char error[MQSC_ERROR_SIZE];
  EXPECT_EQ(nullptr, mqscFindObjtype(&kNormal, "REF", -1, "SECURITY", -1, "SEC", -1,
                                     MQSC_DIR_NEXT, error));
  EXPECT_STREQ("No alternative object type with prefix 'SEC' found", error);
}

// An exact look-up accepts "ql" for QLOCAL. An unknown verb gives "Command not recognised". In
// Pylo mode, DIS has no object type starting QL.
TEST(MqscCompleteObjtype, ExactLookupAndMessages) {
  char error[MQSC_ERROR_SIZE];
  const MqscCommand* c =
      mqscFindObjtype(&kNormal, "DIS", -1, "ql", -1, "", 0, MQSC_DIR_EXACT, error);
  ASSERT_NE(nullptr, c);
  EXPECT_STREQ("QLOCAL", c->objType);
  EXPECT_EQ(nullptr, mqscFindObjtype(&kNormal, "DIS", -1, "XYZ", -1, "", 0, MQSC_DIR_EXACT, error));
  EXPECT_STREQ("Object type 'XYZ' not recognised", error);
  EXPECT_EQ(nullptr, mqscFindObjtype(&kNormal, "DIS", -1, "ZZ", -1, "ZZ", -1, MQSC_DIR_NEXT, error));
  EXPECT_STREQ("No object type starting with prefix 'ZZ' found", error);
  EXPECT_EQ(nullptr, mqscFindObjtype(&kNormal, "FROB", -1, "Q", -1, "Q", -1, MQSC_DIR_NEXT, error));
  EXPECT_STREQ("Command not recognised", error);
  EXPECT_EQ(nullptr, mqscFindObjtype(&kPylo, "DIS", -1, "QL", -1, "QL", -1, MQSC_DIR_NEXT, error));
  EXPECT_STREQ("No object type starting with prefix 'QL' found", error);
}

// A command of our own over a small table, to show what each attribute row allows.
MqscField gFields[] = {
    mqscField(mqscLevel(), "d ", "", "a", "ALL"),
    mqscField(mqscLevel(), "A*d ", "q l", "i", "CURDEPTH"),
    mqscField(mqscLevel(), "d*", "", "q", "CMDSCOPE"),
    mqscField(mqscLevel(), "A*D*", "", "s", "DESCR"),
    mqscField(mqscLevel(), "W ", "", "i", "DEPTHLOW"),
    mqscField(mqscLevel(MQSC_CAP_ZOS), "d ", "", "s", "QSGDISP"),
    mqscField(mqscLevel(), "d+", "r", "s", "RNAME"),
    mqscField(mqscLevel(), "d ", "", "s", "~SECRET"),
    mqscField(mqscLevel(), "d*", "", "w", "WHERE"),
    MQSC_FIELDS_END,
};

// The command targets the queue manager, and its verb class and object class decide which rows of
// gFields allAttrs sees, for example CURDEPTH ("A*d ", objects "q l") for display or alter of a
// local queue only.
MqscCommand makeCommand(char verbClass, char objectClass) {
  MqscCommand c{};
  c.level.target = MQSC_TARGET_QMGR;
  c.level.verbClass = static_cast<unsigned char>(verbClass);
  c.verb = "VERB";
  c.objectClass = objectClass;
  c.objType = "OBJ";
  c.fields = gFields;
  return c;
}

// allAttrs walks with an empty prefix and stops when the walk wraps back to its first name, or
// after 20 presses.
Words allAttrs(const MqscScope& scope, const MqscCommand& c, int flags,
               MqscAttrFilter filter = nullptr, void* context = nullptr) {
  Words seen;
  std::string current;
  char error[MQSC_ERROR_SIZE];
  for (int i = 0; i < 20; i++) {
    MqscField* f = mqscFindAttr(&scope, &c, flags, current.c_str(), -1, "", 0, MQSC_DIR_NEXT,
                                filter, context, nullptr, error);
    if (!f || (!seen.empty() && seen.front() == f->name)) break;
    current = f->name;
    seen.push_back(current);
  }
  return seen;
}

// On Unix at 940, QSGDISP is missing because it needs the z/OS capability, and CURDEPTH is missing
// because a remote queue is not in its objects; RNAME appears only for the remote queue. ~SECRET
// never appears. Alter shows only the rows with an "A" letter.
TEST(MqscCompleteAttr, VerbObjectClassLevelHiddenAndWhere) {
  MqscCommand displayLocal = makeCommand('d', MQSC_OBJ_QLOCAL);
  MqscCommand displayRemote = makeCommand('d', MQSC_OBJ_QREMOTE);
  MqscCommand alterLocal = makeCommand('A', MQSC_OBJ_QLOCAL);
  unsigned char unix[PCF_CMDLEVEL_COUNT] = {};
  PCFSetCmdLevel(unix, MQPL_UNIX, 940);
  MqscScope onUnix = {0, unix};
  EXPECT_EQ((Words{"ALL", "CURDEPTH", "CMDSCOPE", "QSGDISP", "WHERE"}),
            allAttrs(kNormal, displayLocal, 0));
  EXPECT_EQ((Words{"ALL", "CMDSCOPE", "RNAME", "WHERE"}), allAttrs(onUnix, displayRemote, 0));
  EXPECT_EQ((Words{"CURDEPTH", "DESCR"}), allAttrs(kNormal, alterLocal, 0));
  // In a WHERE clause: reply attributes and those marked "W", no clause keywords.
  EXPECT_EQ((Words{"CURDEPTH", "DEPTHLOW", "QSGDISP"}),
            allAttrs(kNormal, displayLocal, MQSC_ATTR_WHERE));
  // The filter keeps a field when it returns nonzero, so here only CURDEPTH is removed.
  auto noDepth = [](void*, const MqscField* f) -> int {
    return std::string(f->name) != "CURDEPTH";
  };
  EXPECT_EQ((Words{"DEPTHLOW", "QSGDISP"}),
            allAttrs(kNormal, displayLocal, MQSC_ATTR_WHERE, noDepth));
}

// Walking backwards from the bare prefix "col" starts at the last match, colwidth, then wraps
// after colstyle. takesValue is set to 1 for each =set field and to 0 for =import's q.
TEST(MqscCompleteAttr, WalksBackwardsAndTellsWhetherAValueFollows) {
  const MqscCommand* set = mqscGetCommand("=set", nullptr);
  char error[MQSC_ERROR_SIZE];
  int takesValue = -1;
  Words seen;
  std::string current = "col";
  for (int i = 0; i < 5; i++) {
    MqscField* f = mqscFindAttr(&kNormal, set, 0, current.c_str(), -1, "col", -1,
                                MQSC_DIR_PREVIOUS, nullptr, nullptr, &takesValue, error);
    ASSERT_NE(nullptr, f);
    EXPECT_EQ(1, takesValue);
    current = f->name;
    seen.push_back(current);
  }
  EXPECT_EQ((Words{"colwidth", "columns", "coltitles", "colstyle", "colwidth"}), seen);
  const MqscCommand* import = mqscGetCommand("=import", nullptr);
  ASSERT_NE(nullptr, mqscFindAttr(&kNormal, import, 0, "q", -1, "q", -1, MQSC_DIR_NEXT, nullptr,
                                  nullptr, &takesValue, error));
  EXPECT_EQ(0, takesValue);
}

// "No additional fields found" covers both =pylo after cmdq and =cls, which has no fields at all.
// An exact look-up of an empty name gives the message without quotes.
TEST(MqscCompleteAttr, Messages) {
  const MqscCommand* set = mqscGetCommand("=set", nullptr);
  const MqscCommand* pylo = mqscGetCommand("=pylo", nullptr);
  char error[MQSC_ERROR_SIZE];
  struct Case { const MqscCommand* c; const char* current; const char* prefix; int dir;
                const char* message; };
  const Case cases[] = {
      {set, "zz", "zz", MQSC_DIR_NEXT, "No field starting with prefix 'zz' found"},
      {set, "prompt", "prom", MQSC_DIR_NEXT, "No alternative field with prefix 'prom' found"},
      {pylo, "cmdq", "", MQSC_DIR_NEXT, "No additional fields found"},
      {mqscGetCommand("=cls", nullptr), "", "", MQSC_DIR_NEXT, "No additional fields found"},
      {set, "xyz", "", MQSC_DIR_EXACT, "Field 'xyz' not found"},
      {set, "", "", MQSC_DIR_EXACT, "Field not found"},
      {nullptr, "", "", MQSC_DIR_NEXT, "Command not recognised"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(nullptr, mqscFindAttr(&kNormal, c.c, 0, c.current, -1, c.prefix, -1, c.dir,
                                    nullptr, nullptr, nullptr, error));
    EXPECT_STREQ(c.message, error) << c.current;
  }
  // An exact field look-up ignores case: "UNITS" finds units.
  EXPECT_NE(nullptr, mqscFindAttr(&kNormal, set, 0, "UNITS", -1, "", 0, MQSC_DIR_EXACT, nullptr,
                                  nullptr, nullptr, error));
}

Words allValues(const MqscScope& scope, const MqscCommand* c, const MqscField* f,
                const char* prefix, int direction) {
  Words seen;
  std::string current = prefix;
  char error[MQSC_ERROR_SIZE];
  for (int i = 0; i < 20; i++) {
    const MqscValue* v =
        mqscFindAttrValue(&scope, c, f, current.c_str(), -1, prefix, -1, direction, error);
    if (!v || (!seen.empty() && seen.front() == v->keyword)) break;
    current = v->keyword;
    seen.push_back(current);
  }
  return seen;
}

// Values come in table order, not alphabetical order, since none comes first. "#dec" matches
// anywhere in the keyword, so onedec and decimal are found, here walking backwards.
TEST(MqscCompleteValue, WalksValuesBothWays) {
  const MqscCommand* set = mqscGetCommand("=set", nullptr);
  const MqscField* units = mqscFindField(set, "units", -1, MQSC_FIND_EXACT, nullptr);
  EXPECT_EQ((Words{"none", "auto", "base", "decimal", "lowest", "onedec", "parts"}),
            allValues(kNormal, set, units, "", MQSC_DIR_NEXT));
  EXPECT_EQ((Words{"parts", "onedec", "lowest", "decimal", "base", "auto", "none"}),
            allValues(kNormal, set, units, "", MQSC_DIR_PREVIOUS));
  EXPECT_EQ((Words{"onedec", "decimal"}), allValues(kNormal, set, units, "#dec", MQSC_DIR_PREVIOUS));
}

// Values that depend on the object, on the command level, and values never offered.
const MqscValue gValues[] = {
    mqscValue(1, "Shown", "SHOWN"),
    mqscValue(2, "Hidden", "!HIDDEN"),
    mqscValue(3, "Never", "NEVER", MQSC_VALUE_NEVER),
    mqscValue(4, "Newer", "NEWER", MQSC_VALUE_ALL, mqscLevel(MQSC_CAP_V943)),
    MQSC_VALUES_END,
};
MqscField gValueField = mqscField(mqscLevel(), "d*", "", "i", "FIELD", gValues);
// MQSC_FLD_BY_OBJECT makes the values of ValsQmgrOnOff depend on the command's object type.
MqscField gMonField =
    mqscField(mqscLevel(), "A*d ", "", "i", "MONQ", ValsQmgrOnOff, nullptr, MQSC_FLD_BY_OBJECT);

// For a queue, QMGR is offered and NONE is not; for the queue manager it is the reverse. "!HIDDEN"
// and NEVER are never offered. NEWER needs MQSC_CAP_V943, so it appears with no level array and
// disappears at 942.
TEST(MqscCompleteValue, ObjectLevelAndHiddenValues) {
  const MqscCommand* alterLocal = mqscGetCommand("ALTER", "QLOCAL");
  const MqscCommand* alterQmgr = mqscGetCommand("ALTER", "QMGR");
  EXPECT_EQ((Words{"QMGR", "ON", "OFF"}), allValues(kNormal, alterLocal, &gMonField, "", 1));
  EXPECT_EQ((Words{"ON", "OFF", "NONE"}), allValues(kNormal, alterQmgr, &gMonField, "", 1));
  EXPECT_EQ((Words{"SHOWN", "NEWER"}), allValues(kNormal, alterLocal, &gValueField, "", 1));
  unsigned char v942[PCF_CMDLEVEL_COUNT] = {};
  PCFSetCmdLevel(v942, MQPL_UNIX, 942);
  MqscScope old = {0, v942};
  EXPECT_EQ((Words{"SHOWN"}), allValues(old, alterLocal, &gValueField, "", 1));
}

// A field without a value table and a null field each get their own message. An exact value
// look-up ignores case: "BASE" finds base, whose value is 5.
TEST(MqscCompleteValue, Messages) {
  const MqscCommand* set = mqscGetCommand("=set", nullptr);
  const MqscField* units = mqscFindField(set, "units", -1, MQSC_FIND_EXACT, nullptr);
  const MqscField* prompt = mqscFindField(set, "prompt", -1, MQSC_FIND_EXACT, nullptr);
  char error[MQSC_ERROR_SIZE];
  struct Case { const MqscField* f; const char* current; const char* prefix; int dir;
                const char* message; };
  const Case cases[] = {
      {units, "zz", "zz", MQSC_DIR_NEXT, "No value with prefix 'zz' found"},
      {units, "decimal", "dec", MQSC_DIR_NEXT, "No alternative value with prefix 'dec' found"},
      {units, "xyz", "", MQSC_DIR_EXACT, "Value 'xyz' not found"},
      {prompt, "", "", MQSC_DIR_NEXT, "Field 'prompt' does not have any predefined values"},
      {nullptr, "", "", MQSC_DIR_NEXT, "Field not found"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(nullptr,
              mqscFindAttrValue(&kNormal, set, c.f, c.current, -1, c.prefix, -1, c.dir, error));
    EXPECT_STREQ(c.message, error) << c.current;
  }
  const MqscValue* v = mqscFindAttrValue(&kNormal, set, units, "BASE", -1, "", 0,
                                         MQSC_DIR_EXACT, error);
  ASSERT_NE(nullptr, v);
  EXPECT_EQ(5, v->value);
}

}  // namespace
