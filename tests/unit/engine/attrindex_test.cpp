// The attribute index of a reply text: each attribute read once, looked up by
// name; quoted values that hold what looks like attributes stay one value;
// damaged texts read as a search of the text reads them; and the reply-time
// filters reading a reply through it, also when an earlier object named its
// attributes in another order.
#include <gtest/gtest.h>

#include <string>

#include "engine/attrtext.h"
#include "engine/prepare.h"
#include "engine/requestfixture.h"

namespace {

// name → the value the index gives ("-" when absent) and what a search gives.
struct Lookup {
  const char* name;
  const char* value;
};

// The value the index gives, whatever entry the hint names first (none, each
// entry in turn, one past the end): "-" when absent.
std::string found(const MqtAttrIndex& index, const char* name) {
  int n = static_cast<int>(std::strlen(name));
  std::string first;
  for (int start = -1; start <= index.count; start++) {
    const char* value;
    int length;
    int hint = start;
    std::string got = "-";
    if (mqtIndexFind(&index, name, n, mqtAttrHash(name, n), &hint, &value, &length)) {
      got.assign(value, static_cast<size_t>(length));
      // The hint now names the entry found: tried first, it gives the same.
      int again = hint;
      EXPECT_EQ(mqtIndexFind(&index, name, n, mqtAttrHash(name, n), &again, &value, &length), 1);
      EXPECT_EQ(again, hint);
    }
    if (start == -1) first = got;
    EXPECT_EQ(got, first) << name << " with hint " << start;
  }
  return first;
}

std::string searched(const std::string& text, const char* name) {
  const char* value;
  int length;
  if (!mqtFindAttrText(text.data(), static_cast<int>(text.size()), name, static_cast<int>(std::strlen(name)),
                       &value, &length)) {
    return "-";
  }
  return std::string(value, static_cast<size_t>(length));
}

TEST(AttrIndex, ReadsEachAttributeOnce) {
  const std::string text =
      "AMQ8409I: Display Queue details.\n   QUEUE(APP.IN)   TYPE(QLOCAL)\n   CURDEPTH(12)   "
      "DESCR(It's (here))\n   CONNAME(host(1414),other(1415))   HARDENBO   CLUSNL( )   X(1)Y(2)\n"
      "   NAMES(A1\n     ,'b 2')   CURDEPTH(99)";
  const Lookup cases[] = {
      {"QUEUE", "APP.IN"},     {"TYPE", "QLOCAL"},   {"CURDEPTH", "12"},  // the first of two
      {"DESCR", "It's (here)"}, {"CONNAME", "host(1414),other(1415)"},
      {"CLUSNL", ""},           {"X", "1"},           {"Y", "-"},          // glued to a value
      {"HARDENBO", "-"},        {"NAMES", "A1\n     ,'b 2'"},
      {"Display", "-"},         {"curdepth", "-"},    {"QUEUE(", "-"},
  };
  MqtAttrIndex index{};
  ASSERT_EQ(mqtIndexAttributes(&index, text.data(), static_cast<int>(text.size())), 1);
  for (const Lookup& c : cases) {
    EXPECT_EQ(found(index, c.name), c.value) << c.name;
    EXPECT_EQ(searched(text, c.name), c.value) << c.name;  // the same as a search gives
  }
  // The index is reused for the next text.
  const std::string next = "AMQ8409I: x\n   QUEUE(B)   MAXDEPTH(5000)";
  ASSERT_EQ(mqtIndexAttributes(&index, next.data(), static_cast<int>(next.size())), 1);
  EXPECT_EQ(found(index, "MAXDEPTH"), "5000");
  EXPECT_EQ(found(index, "QUEUE"), "B");
  EXPECT_EQ(found(index, "CURDEPTH"), "-");
  mqtFreeAttrIndex(&index);
}

// A quoted value runs to its closing quote: a keyword inside it is part of
// the value, not an attribute, wherever the quote closes.
TEST(AttrIndex, QuotedValuesHoldTheirText) {
  const std::string text = "AMQ8409I: x\n   QUEUE(Q1)   DESCR('x) MAXDEPTH(99')   CURDEPTH(3)\n"
                           "   ALTDATE(2026-01-01)   TRIGDATA('a'' CURDEPTH(7)')";
  MqtAttrIndex index{};
  ASSERT_EQ(mqtIndexAttributes(&index, text.data(), static_cast<int>(text.size())), 1);
  EXPECT_EQ(found(index, "DESCR"), "'x) MAXDEPTH(99'");
  EXPECT_EQ(found(index, "MAXDEPTH"), "-");
  EXPECT_EQ(found(index, "CURDEPTH"), "3");
  EXPECT_EQ(found(index, "ALTDATE"), "2026-01-01");
  EXPECT_EQ(found(index, "TRIGDATA"), "'a'' CURDEPTH(7)'");
  mqtFreeAttrIndex(&index);
}

// A value without its closing bracket runs to the end; what follows its "(" is
// still searched, as damaged replies always were read.
TEST(AttrIndex, DamagedTextsReadAsBefore) {
  const char* texts[] = {
      "AMQ8409I: x\n   QUEUE(A   CURDEPTH(5",
      "AMQ8409I: x\n   QUEUE('A) CURDEPTH(5)",
      "AMQ8409I: x\n   CURDEPTH(abc) QUEUE(A)",
      "CURDEPTH(",
      "QUEUE(CURDEPTH(4",
      "",
  };
  for (const char* t : texts) {
    std::string text = t;
    MqtAttrIndex index{};
    ASSERT_EQ(mqtIndexAttributes(&index, text.data(), static_cast<int>(text.size())), 1);
    for (const char* name : {"QUEUE", "CURDEPTH"}) EXPECT_EQ(found(index, name), searched(text, name)) << t;
    mqtFreeAttrIndex(&index);
  }
}

// Through the reply-time filters: each object is read afresh, whatever the
// order of the attributes of the object before.
TEST(AttrIndex, FiltersReadEachObjectAfresh) {
  RequestFixture f;
  f.issue("dis ql(*) =WHERE(CURDEPTH > 10 AND MAXDEPTH < 50000 AND DESCR LK 'APP*' OR DEFPSIST = YES)");
  int handled = 0;
  ASSERT_EQ(mqtCheckMQSCFilters(f.tc.ctx, &f.def, &handled), 1);
  MqtRequest* r = f.request();
  struct Case {
    const char* object;
    int passes;
  } cases[] = {
      {"AMQ8409I: x\n   QUEUE(A)   CURDEPTH(12)   MAXDEPTH(5000)   DESCR(APP one)   DEFPSIST(NO)", 1},
      {"AMQ8409I: x\n   DEFPSIST(NO)   DESCR(APP two)   MAXDEPTH(5000)   CURDEPTH(3)   QUEUE(B)", 0},
      {"AMQ8409I: x\n   QUEUE(C)   DEFPSIST(YES)", 1},
      {"AMQ8409I: x\n   QUEUE(D)   DESCR('APP x) CURDEPTH(50) MAXDEPTH(1')   DEFPSIST(NO)", 0},
      {"AMQ8409I: x\n   QUEUE(E)   CURDEPTH(12)   MAXDEPTH(60000)   DESCR(APP)   DEFPSIST(NO)", 0},
  };
  for (const Case& c : cases) {
    mqtSetReplyObject(r, c.object, static_cast<int>(std::strlen(c.object)), nullptr, 0);
    EXPECT_EQ(mqtCheckFilters(f.tc.ctx, r), c.passes) << c.object;
  }
}

}  // namespace
