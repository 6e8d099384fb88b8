// MQSC look-ups: typed commands by mode and command level, attribute keywords with
// abbreviations and ambiguity, prefix matching, message cutting, the reply
// self-check, cache invalidation and the start-up preparation of the tables.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "mqi/values.h"
#include "vocabulary/cmdlevel.h"
#include "vocabulary/mqsc_local.h"
#include "vocabulary/mqsc_lookup.h"
#include "vocabulary/mqsc_pylo.h"
#include "vocabulary/mqsc_tables.h"
#include "vocabulary/values_mqsc_common.h"

namespace {

// Each scope pairs a mode with a command-level table; with a null table, as here, the lookups
// below have no level data to choose between forms by.
const MqscScope kNormal = {0, nullptr};
const MqscScope kClient = {MQSC_MODE_CLIENT, nullptr};
const MqscScope kPylo = {MQSC_MODE_PYLO, nullptr};

// Both lengths are -1, so each word is read up to its terminator.
const MqscCommand* byName(const MqscScope& scope, const char* first, const char* second) {
  return mqscGetCommandByName(&scope, first, -1, second, -1);
}

// The verb must match exactly and case-sensitively, so the lower-case "=set" below is the table's
// own spelling; a null objType asks for a command that has no object type at all.
bool is(const MqscCommand* c, const char* verb, const char* objType) {
  if (!c || strcmp(c->verb, verb) != 0) return false;
  return objType ? c->objType && strcmp(c->objType, objType) == 0 : !c->objType;
}

// Only the two spellings the table holds are accepted for each word, the full one and its
// abbreviation, in any case: DIS and QL match, DISP and QLO do not.
TEST(MqscCommandLookup, AbbreviationsAreWholeWords) {
  const MqscCommand* full = byName(kNormal, "DISPLAY", "QLOCAL");
  ASSERT_TRUE(is(full, "DISPLAY", "QLOCAL"));
  EXPECT_EQ(full, byName(kNormal, "DIS", "QL"));
  EXPECT_EQ(full, byName(kNormal, "dis", "ql"));
  EXPECT_EQ(full, mqscGetCommand("DISPLAY", "QLOCAL"));
  EXPECT_EQ(nullptr, byName(kNormal, "DIS", "QLO"));
  EXPECT_EQ(nullptr, byName(kNormal, "DISP", "QLOCAL"));
  EXPECT_EQ(nullptr, byName(kNormal, "", "QLOCAL"));
  // mqscGetCommand, unlike mqscGetCommandByName, takes no abbreviations and no other case.
  EXPECT_EQ(nullptr, mqscGetCommand("display", "QLOCAL"));  // exact case only
  // Counted words need not be terminated.
  EXPECT_EQ(full, mqscGetCommandByName(&kNormal, "DISX", 3, "QLX", 2));
}

// In Pylo mode the Pylo objects such as EVQ are found and the queue-manager objects (QLOCAL,
// CHANNEL) are not; normal mode is the reverse, and the local "=" commands are found in both.
TEST(MqscCommandLookup, PyloModeSwapsTheCommandSets) {
  EXPECT_TRUE(is(byName(kPylo, "DISPLAY", "EVQ"), "DISPLAY", "EVQ"));
  EXPECT_EQ(nullptr, byName(kPylo, "DISPLAY", "QLOCAL"));
  EXPECT_EQ(nullptr, byName(kPylo, "DIS", "CHL"));
  EXPECT_EQ(nullptr, byName(kNormal, "DISPLAY", "EVQ"));
  EXPECT_TRUE(is(byName(kNormal, "DIS", "CHL"), "DISPLAY", "CHANNEL"));
  EXPECT_TRUE(is(byName(kPylo, "=set", nullptr), "=set", nullptr));
}

// Every row of the table is asked for by its full spelling. In client mode a row is found exactly
// when its target is the client table or a local command; a local command's null object type is
// passed as "".
TEST(MqscCommandLookup, ClientTableModeOffersOnlyChannelTableAndLocalCommands) {
  for (const MqscCommand* c = Commands; c->verb; c++) {
    const char* second = c->objType ? c->objType : "";
    const MqscCommand* found = byName(kClient, c->verb, second);
    bool wanted = c->level.target == MQSC_TARGET_CLIENT || c->level.target == MQSC_TARGET_LOCAL;
    EXPECT_EQ(wanted, found != nullptr) << c->verb << " " << second;
    if (found) {
      EXPECT_TRUE(is(found, c->verb, c->objType));
    }
  }
  // Abbreviations still work in client mode.
  EXPECT_TRUE(is(byName(kClient, "DEF", "CHL"), "DEFINE", "CHANNEL"));
  EXPECT_TRUE(is(byName(kClient, "DISPLAY", "AUTHINFO"), "DISPLAY", "AUTHINFO"));
}

// For a local command only the verb is compared, so the second word ("units", "(F5)") may be any
// argument text. The verb match ignores case, and "=se" fails because it is not the table's
// abbreviation.
TEST(MqscCommandLookup, LocalCommandsMatchOnTheVerbAlone) {
  EXPECT_TRUE(is(byName(kNormal, "=SET", "units"), "=set", nullptr));
  EXPECT_TRUE(is(byName(kNormal, "=key", "(F5)"), "=key", nullptr));
  EXPECT_EQ(1, byName(kNormal, "=syn", "")->positional);
  EXPECT_EQ(0, byName(kNormal, "=set", "")->positional);
  EXPECT_EQ(nullptr, byName(kNormal, "=se", ""));
}

// The table holds two REFRESH SECURITY rows, and the platform recorded at level 940 picks the one
// returned: the z/OS row has nameInd "x", the Unix row "".
TEST(MqscCommandLookup, CommandLevelChoosesBetweenTheTwoRefreshSecurityForms) {
  // Both level tables start zeroed and are filled only by PCFSetCmdLevel.
  unsigned char zos[PCF_CMDLEVEL_COUNT] = {}, unix[PCF_CMDLEVEL_COUNT] = {};
  PCFSetCmdLevel(zos, MQPL_ZOS, 940);
  PCFSetCmdLevel(unix, MQPL_UNIX, 940);
  MqscScope onZos = {0, zos}, onUnix = {0, unix};
  const MqscCommand* z = byName(onZos, "REF", "SEC");
  const MqscCommand* u = byName(onUnix, "REFRESH", "SECURITY");
  ASSERT_NE(nullptr, z);
  ASSERT_NE(nullptr, u);
  EXPECT_NE(z, u);
  EXPECT_STREQ("x", z->nameInd);  // REFRESH SECURITY(MQQUEUE) on z/OS
  EXPECT_STREQ("", u->nameInd);
  // A command the level does not allow is still found, so its values are rewritten.
  EXPECT_TRUE(is(byName(onUnix, "DISPLAY", "ARCHIVE"), "DISPLAY", "ARCHIVE"));
}

// A small attribute table that shows the abbreviation rules.
MqscField gFields[] = {
    mqscField(mqscLevel(), "d ", "", "a", "ALL"),
    mqscField(mqscLevel(), "d ", "", "s", "ALTDATE"),
    mqscField(mqscLevel(), "d ", "", "s", "CLUSDATE"),
    mqscField(mqscLevel(), "d*", "", "s", "CLUSNL"),
    MqscField{{}, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1, 0, 0, {0, 0, 0}},
    mqscField(mqscLevel(), "d*", "", "s", "CLUSTER"),
    mqscField(mqscLevel(), "d ", "", "i", "CURDEPTH"),
    mqscField(mqscLevel(), "d*", "", "q", "CMDSCOPE"),
    mqscField(mqscLevel(), "d*", "", "i", "~TZ"),
    MQSC_FIELDS_END,
};

// A null result prints as "(none)", which the cases below compare against.
const char* nameOf(const MqscField* f) { return f ? f->name : "(none)"; }

// Without MQSC_FIND_EXACT a unique prefix is enough. CLUS matches CLUSDATE, CLUSNL and CLUSTER, so
// it is ambiguous (1) when asked and otherwise gives the last match. MQSC_FIND_EXACT wants the
// whole name in any case, and it matches "~TZ" from "TZ". MQSC_FIND_NO_CLAUSES drops ALL and
// CMDSCOPE, which leaves AL meaning ALTDATE. The continuation row after CLUSNL does not end the
// table, since CLUSTER beyond it is found.
TEST(MqscFieldLookup, AbbreviationsAndAmbiguity) {
  struct Case { const char* name; int flags; bool askAmbiguous; const char* want; int ambiguous; };
  const Case cases[] = {
      {"CURD", 0, true, "CURDEPTH", 0},
      {"curdepth", MQSC_FIND_EXACT, true, "CURDEPTH", 0},
      {"CURD", MQSC_FIND_EXACT, true, "(none)", 0},
      {"CLUS", 0, true, "(none)", 1},
      {"CLUS", 0, false, "CLUSTER", 0},     // the last abbreviation match
      {"CLUSN", 0, true, "CLUSNL", 0},
      {"CLUSTERX", 0, true, "(none)", 0},
      {"ALL", 0, true, "ALL", 0},           // a full name wins over longer names
      {"AL", 0, true, "(none)", 1},
      {"AL", MQSC_FIND_NO_CLAUSES, true, "ALTDATE", 0},
      {"CMDSCOPE", MQSC_FIND_NO_CLAUSES, true, "(none)", 0},
      {"TZ", MQSC_FIND_EXACT, true, "~TZ", 0},  // hidden only from completion
      {"", 0, true, "(none)", 0},
  };
  for (const Case& c : cases) {
    // Starting at -1 proves each lookup writes 0 or 1 when asked.
    int ambiguous = -1;
    MqscField* f = mqscFindFieldDirect(gFields, c.name, -1, c.flags,
                                       c.askAmbiguous ? &ambiguous : nullptr);
    EXPECT_STREQ(c.want, nameOf(f)) << c.name << " flags " << c.flags;
    if (c.askAmbiguous) {
      EXPECT_EQ(c.ambiguous, ambiguous) << c.name;
    }
  }
}

// The same rules hold through the command's own table: CLUS is ambiguous on DISPLAY QLOCAL when
// asked, yet without the out-parameter some row still comes back.
TEST(MqscFieldLookup, QueueAttributesOfTheRealTable) {
  ASSERT_NE(mqscFindFieldDirect(QueueFields, "CURDEPTH", -1, MQSC_FIND_EXACT, nullptr), nullptr)
      << "QueueFields does not hold the queue attributes";
  const MqscCommand* dq = mqscGetCommand("DISPLAY", "QLOCAL");
  int ambiguous = -1;
  EXPECT_STREQ("CURDEPTH", nameOf(mqscFindField(dq, "CURD", 4, 0, &ambiguous)));
  EXPECT_EQ(0, ambiguous);
  EXPECT_EQ(nullptr, mqscFindField(dq, "CLUS", 4, 0, &ambiguous));
  EXPECT_EQ(1, ambiguous);
  EXPECT_NE(nullptr, mqscFindField(dq, "CLUS", 4, 0, nullptr));
}

// A plain pattern must be a case-insensitive prefix of the name. A pattern starting with "#"
// matches anywhere in the name, so "#dep" matches CURDEPTH, and an empty pattern or a bare "#"
// matches every name.
TEST(MqscPrefix, MatchPrefixRules) {
  struct Case { const char* pattern; const char* name; int want; };
  const Case cases[] = {
      {"", "CURDEPTH", 1},        {"cur", "CURDEPTH", 1},   {"CURDEPTHX", "CURDEPTH", 0},
      {"DEP", "CURDEPTH", 0},     {"#dep", "CURDEPTH", 1},  {"#", "CURDEPTH", 1},
      {"#XYZ", "CURDEPTH", 0},    {"#CURDEPTH", "CURDEPTH", 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.want, MatchPrefix(c.pattern, -1, c.name)) << c.pattern << " " << c.name;
  // The count of 3 reads only "CUR" from "CURX".
  EXPECT_EQ(1, MatchPrefix("CURX", 3, "CURDEPTH"));  // counted pattern
}

// An argument of 57 characters goes in whole. At 58 it is cut to 57 and followed by "...", so the
// rest of the message still ends the text.
TEST(MqscPrefix, MakeErrorTextCutsLongTexts) {
  const char* message = "Value '%s' not found";  // 20 characters: room for 57
  std::string fits(57, 'a'), tooLong(58, 'b');
  char buffer[MQSC_ERROR_SIZE];
  MakeErrorText(buffer, sizeof buffer, message, fits.c_str(), -1);
  EXPECT_EQ("Value '" + fits + "' not found", std::string(buffer));
  MakeErrorText(buffer, sizeof buffer, message, tooLong.c_str(), -1);
  EXPECT_EQ("Value '" + std::string(57, 'b') + "...' not found", std::string(buffer));
  // The count of 6 takes "QLOCAL" from "QLOCALX".
  MakeErrorText(buffer, sizeof buffer, message, "QLOCALX", 6);
  EXPECT_STREQ("Value 'QLOCAL' not found", buffer);
  // A small buffer is never overrun; "%" in the text is not interpreted.
  char small[10];
  // With 10 bytes the result is 9 characters plus the terminator, and the argument's "%d%n" is
  // copied literally.
  MakeErrorText(small, sizeof small, message, "%d%n", -1);
  EXPECT_STREQ("Value '%d", small);
}

// A reply attribute missing from the command's table makes mqscCheckUnhandled return 1 and write
// its bare name, without the value or trailing blanks. Names must be given in full, and the four
// names in the loop pass even though DISPLAY EV lacks them.
TEST(MqscSelfCheck, UnknownReplyAttributesAreReported) {
  const MqscCommand* ev = mqscGetCommand("DISPLAY", "EV");
  const MqscCommand* authserv = mqscGetCommand("DISPLAY", "AUTHSERV");
  char message[100] = "";
  EXPECT_EQ(0, mqscCheckUnhandled(ev, "STATUS(RUNNING)", -1, message, sizeof message));
  EXPECT_EQ(1, mqscCheckUnhandled(ev, "BOGUS(1)  ", -1, message, sizeof message));
  EXPECT_STREQ("  Unhandled attribute BOGUS", message);
  EXPECT_EQ(1, mqscCheckUnhandled(ev, "STAT", -1, message, sizeof message));  // no abbreviations
  for (const char* never : {"CHSTATUS", "QSTATUS(X)", "TPSTATUS", "NOHARDENBO"})
    EXPECT_EQ(0, mqscCheckUnhandled(ev, never, -1, message, sizeof message)) << never;
  // The check is per command: SERVCOMP is known to DISPLAY AUTHSERV but not to DISPLAY EV.
  EXPECT_EQ(0, mqscCheckUnhandled(authserv, "SERVCOMP(X)", -1, message, sizeof message));
  EXPECT_EQ(1, mqscCheckUnhandled(ev, "SERVCOMP(X)", -1, message, sizeof message));
}

// The caches form a list through their first member. A kind marks stale only the caches whose
// descriptor is of that kind, so the channel cache stays fresh; a null kind marks every cache, and
// a null list is accepted.
TEST(MqscNameCache, InvalidateByKind) {
  MqscObjectCache third = {nullptr, &ObjDescQueue, 5, 0};
  MqscObjectCache second = {&third, &ObjDescChannel, 5, 0};
  MqscObjectCache first = {&second, &ObjDescQueue, 5, 0};
  mqscInvalidateObjectCache(&first, "QUEUE");
  EXPECT_EQ(1, first.stale);
  EXPECT_EQ(0, second.stale);
  EXPECT_EQ(1, third.stale);
  mqscInvalidateObjectCache(&first, nullptr);
  EXPECT_EQ(1, second.stale);
  mqscInvalidateObjectCache(nullptr, "queue");  // no caches: nothing to do
}

// With 1, preparation traces to stderr: a first line, one "Command - verb object" line per command
// (a local command has an empty object, hence the trailing blank), and a closing "(Return)" line.
TEST(MqscInitialise, LengthsUnitsAndTrace) {
  testing::internal::CaptureStderr();
  InitialiseCommandFields(1);
  std::string trace = testing::internal::GetCapturedStderr();
  EXPECT_EQ(0u, trace.find("InitialiseCommandFields\n"));
  EXPECT_NE(std::string::npos, trace.find("Command - DISPLAY QLOCAL\n"));
  EXPECT_NE(std::string::npos, trace.find("Command - =set \n"));
  EXPECT_NE(std::string::npos, trace.find("InitialiseCommandFields (Return)\n"));

  // The lengths are of DISPLAY, DIS, QLOCAL and QL in that order.
  const MqscCommand* dq = mqscGetCommand("DISPLAY", "QLOCAL");
  EXPECT_EQ(7, dq->lengths[0]);
  EXPECT_EQ(3, dq->lengths[1]);
  EXPECT_EQ(6, dq->lengths[2]);
  EXPECT_EQ(2, dq->lengths[3]);
  // Preparation sets the units flag only on commands whose fields carry units.
  EXPECT_TRUE(mqscGetCommand("DISPLAY", "EV")->flags & MQSC_CMD_HAS_UNITS);  // RETAIN in hours
  EXPECT_FALSE(mqscGetCommand("=set", nullptr)->flags & MQSC_CMD_HAS_UNITS);
  // nameLength leaves out the "~", so "~TZ" gets 2.
  EXPECT_EQ(2, mqscFindFieldDirect(EventsFields, "TZ", 2, MQSC_FIND_EXACT, nullptr)->nameLength);
  EXPECT_EQ(6, mqscFindFieldDirect(MQMDFields, "EXPIRY", -1, 0, nullptr)->nameLength);

  testing::internal::CaptureStderr();
  // Preparing again with 0 writes no trace.
  InitialiseCommandFields(0);
  EXPECT_EQ("", testing::internal::GetCapturedStderr());
}

// The timed Pylo displays carry MQSC_CMD_TZ, and any command carrying it must be a Pylo command of
// verb class 'd'.
TEST(MqscCommandTable, TimeZoneIsAppendedToTheTimedPyloDisplays) {
  for (const char* obj : {"ACCTMQI", "ACCTQ", "EVENTS", "STATCHL", "STATMQI", "STATQ"}) {
    const MqscCommand* c = mqscGetCommand("DISPLAY", obj);
    ASSERT_NE(nullptr, c) << obj;
    EXPECT_TRUE(c->flags & MQSC_CMD_TZ) << obj;
  }
  for (const MqscCommand* c = Commands; c->verb; c++) {
    if (c->flags & MQSC_CMD_TZ) {
      EXPECT_TRUE(c->level.target == MQSC_TARGET_PYLO && c->level.verbClass == 'd') << c->objType;
    }
  }
}

}  // namespace
