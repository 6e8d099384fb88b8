// Reply-time filters: =WHERE expressions over the attributes of a reply object
// (named values, indicator pairs, lists, strings, missing attributes, the
// source queue manager), client-side wildcards and =FIND.
#include <gtest/gtest.h>

#include "engine/prepare.h"
#include "engine/requestfixture.h"

namespace {

// 1 when the object passes the filters of the command.
int passes(const std::string& command, const std::string& object, const char* source = nullptr) {
  RequestFixture f;
  f.issue(command);
  int handled;
  if (!mqtCheckMQSCFilters(f.tc.ctx, &f.def, &handled)) return -1;
  MqtRequest* r = f.request();
  mqtSetReplyObject(r, object.data(), static_cast<int>(object.size()), source,
                    source ? static_cast<int>(std::strlen(source)) : 0);
  return mqtCheckFilters(f.tc.ctx, r);
}

const std::string kQueue =
    "AMQ8409I: Display Queue details.\n   QUEUE(APP.IN)   TYPE(QLOCAL)\n   CURDEPTH(12)   "
    "DESCR(It's (here))\n   QTIME(15, 250)   CLUSNL( )   USAGE(XMITQ)";
const std::string kNamelist =
    "AMQ8550I: Display namelist details.\n   NAMELIST(NL1)\n   NAMES(A1\n     ,'b 2'\n     ,C3)";

TEST(FilterTest, WhereReadsEachKindOfAttribute) {
  struct Case {
    const char* where;
    int expected;
  } cases[] = {
      {"CURDEPTH > 10", 1},
      {"CURDEPTH > 12", 0},
      {"curd = 12", 1},
      {"TYPE EQ QLOCAL", 1},
      {"TYPE = QALIAS", 0},
      {"USAGE = XMITQ", 1},
      {"DESCR LK 'It*'", 1},
      {"QUEUE = 'APP.IN'", 1},
      {"QUEUE = 'app.in'", 1},
      {"MAXDEPTH > 0", 0},
      {"MAXDEPTH > 0 | CURDEPTH = 12", 1},
      {"MAXDEPTH > 0 OR CURDEPTH = 13", 0},
      {"CURDEPTH * 2 = 24 & QUEUE LK 'APP*'", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(passes(std::string("dis ql(*) =WHERE(") + c.where + ")", kQueue), c.expected) << c.where;
  }
}

TEST(FilterTest, IndicatorsHoldAShortAndALongValue) {
  const std::string status = "AMQ8450I: Display queue status details.\n   QUEUE(Q1)   QTIME(15, 250)";
  EXPECT_EQ(passes("dis qs(*) =WHERE(QTIME > 10)", status), 1);
  EXPECT_EQ(passes("dis qs(*) =WHERE(QTIME.short > 20)", status), 0);
  EXPECT_EQ(passes("dis qs(*) =WHERE(QTIME.long = 250)", status), 1);
  EXPECT_EQ(passes("dis qs(*) =WHERE(QTIME.long = 250)", "AMQ8450I: x\n   QTIME( , )"), 0);
}

TEST(FilterTest, WhereComparisonsRespectCswhere) {
  RequestFixture f;
  f.tc.ctx->set.options |= OPT_CSWHERE;
  f.issue("dis ql(*) =WHERE(QUEUE = 'app.in')");
  int handled;
  ASSERT_EQ(mqtCheckMQSCFilters(f.tc.ctx, &f.def, &handled), 1);
  mqtSetReplyObject(f.request(), kQueue.data(), static_cast<int>(kQueue.size()), nullptr, 0);
  EXPECT_EQ(mqtCheckFilters(f.tc.ctx, f.request()), 0);
}

TEST(FilterTest, ListsAreSplitIntoNames) {
  EXPECT_EQ(passes("dis nl(*) =WHERE(NAMES CT 'C3')", kNamelist), 1);
  EXPECT_EQ(passes("dis nl(*) =WHERE(NAMES CT 'b 2')", kNamelist), 0);  // quotes stay in list items
  EXPECT_EQ(passes("dis nl(*) =WHERE(NAMES CT \"'b 2'\")", kNamelist), 1);
  EXPECT_EQ(passes("dis nl(*) =WHERE(NAMES CT 'X')", kNamelist), 0);
}

TEST(FilterTest, SeveralClausesMustAllHold) {
  EXPECT_EQ(passes("dis ql(*) =WHERE(CURDEPTH > 1) =WHERE(QUEUE LK 'APP*')", kQueue), 1);
  EXPECT_EQ(passes("dis ql(*) =WHERE(CURDEPTH > 1) =WHERE(QUEUE LK 'X*')", kQueue), 0);
  EXPECT_EQ(passes("dis ql(*) =WHERE(CURDEPTH > 1) =FIND(here)", kQueue), 1);
  EXPECT_EQ(passes("dis ql(*) =FIND('HERE')", kQueue), 0);
  EXPECT_EQ(passes("dis ql(*) =FIND(HERE)", kQueue), 1);
}

TEST(FilterTest, WildcardsMatchTheObjectName) {
  EXPECT_EQ(passes("dis ql(A*N)", kQueue), 1);
  EXPECT_EQ(passes("dis ql(A*X)", kQueue), 0);
  EXPECT_EQ(passes("dis ql(APP.I?)", kQueue), 1);
  EXPECT_EQ(passes("dis ql('app*n')", kQueue), 0);
  EXPECT_EQ(passes("dis nl(A*N)", kQueue), 1);  // an object without the keyword passes
}

TEST(FilterTest, SourceQueueManagerIsThePseudoAttributeQsgqm) {
  const std::string object = "CSQM401I +QZ1 QUEUE(Q1) TYPE(QLOCAL) QSGDISP(QMGR)";
  EXPECT_EQ(passes("DIS QL(*) CMDSCOPE(*) =WHERE(QSGQM = 'QZ2')", object, "QZ2"), 1);
  EXPECT_EQ(passes("DIS QL(*) CMDSCOPE(*) =WHERE(QSGQM = 'QZ2')", object, "QZ1"), 0);
  EXPECT_EQ(passes("DIS QL(*) CMDSCOPE(*) =WHERE(QSGQM = 'QZ2')", object), 0);
}

// runmqsc quotes a text whose brackets do not pair up: what stands inside the
// quotes is part of the value, never another attribute.
TEST(FilterTest, QuotedValuesHideWhatTheyHold) {
  const std::string object =
      "AMQ8409I: Display Queue details.\n   QUEUE(APP.Q1)   TYPE(QLOCAL)\n"
      "   DESCR('x) MAXDEPTH(99')   MAXDEPTH(7)\n   TRIGDATA('it''s (')   CURDEPTH(3)";
  struct Case {
    const char* where;
    int expected;
  } cases[] = {
      {"MAXDEPTH = 7", 1},
      {"MAXDEPTH = 99", 0},
      {"DESCR = 'x) MAXDEPTH(99'", 1},
      {"TRIGDATA = \"it's (\"", 1},
      {"CURDEPTH = 3", 1},
      {"TYPE = QLOCAL", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(passes(std::string("dis ql(*) =WHERE(") + c.where + ")", object), c.expected) << c.where;
  }
  // An attribute name inside a quoted value is not the attribute.
  EXPECT_EQ(passes("dis ql(*) =WHERE(MAXDEPTH = 99)", "AMQ8409I: x\n   DESCR(' MAXDEPTH(99')"), 0);
  EXPECT_EQ(passes("DIS QL(A*1) =WHERE(QUEUE = 'A1')", "AMQ8409I: x\n   DESCR('x QUEUE(A1)') QUEUE(B)"), 0);
}

TEST(FilterTest, DamagedValuesAreReadAsWellAsPossible) {
  // Each damaged reply has one right answer: what can still be read is used;
  // what cannot (no value, or no integer for an integer attribute) is missing,
  // and a missing attribute does not pass.
  struct Case {
    const char* object;
    int expected;
  } cases[] = {
      {"AMQ8409I: x\n   QUEUE(A   CURDEPTH(5", 1},              // unclosed value, then the attribute
      {"AMQ8409I: x\n   CURDEPTH(abc) QUEUE(A)", 0},           // not a number
      {"AMQ8409I: x\n   CURDEPTH(abc)", 0},
      {"AMQ8409I: x\n   CURDEPTH(99999999999999999999999)", 0},  // no integer holds it
      {"AMQ8409I: x\n   CURDEPTH(0)", 0},
      {"AMQ8409I: x\n   CURDEPTH(7", 1},                        // unclosed at the end
      {"AMQ8409I: x\n   CURDEPTH()", 0},
      {"CURDEPTH(", 0},                                          // no value at all
      {"", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(passes("dis ql(*) =WHERE(CURDEPTH > 1)", c.object), c.expected) << c.object;
  }
}

}  // namespace
