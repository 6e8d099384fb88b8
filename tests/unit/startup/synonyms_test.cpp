// Synonym store: validation, name order, replacement, deletion and recursion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/testconsole.h"
#include "startup/synonyms.h"

namespace {

// Walking with first/next lists the synonyms in store order, so the tests can compare that order
// directly.
std::vector<std::string> names(CslConsole* ctx) {
  std::vector<std::string> out;
  for (const Synonym* s = cslFirstSynonym(ctx); s; s = cslNextSynonym(s)) out.push_back(s->name);
  return out;
}

TEST(Synonyms, NamesAreValidatedWithTheirMessages) {
  TestConsole t;
  struct Case {
    const char* name;
    const char* message;
  } cases[] = {
      {"1abc", "Name '1abc' can not start with a number"},
      {"ab(c", "Name 'ab(c' contains invalid character '('."},
      {"a b", "Name 'a b' contains invalid character ' '."},
      {"abcdefghijk", "Please keep the synonym to 10 chaarcters or less"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cslAddSynonym(t.ctx, c.name, "dis qmgr"), 0) << c.name;
    // Each rejected name returns 0 and writes its message as the last console text.
    EXPECT_EQ(t.texts().back(), c.message);
  }
  // Ten characters are accepted, including this punctuation, while eleven are rejected above.
  EXPECT_EQ(cslAddSynonym(t.ctx, "a-_.<>[]9Z", "dis qmgr"), 1);
  EXPECT_EQ(cslAddSynonym(t.ctx, "", "dis qmgr"), 0);
  EXPECT_EQ(names(t.ctx), (std::vector<std::string>{"a-_.<>[]9Z"}));
  // A successful add marks the configuration as changed.
  EXPECT_TRUE(t.ctx->config.changed);
}

TEST(Synonyms, KeptInNameOrderIgnoringCaseAndReplacedOrDeleted) {
  TestConsole t;
  CslConsole* ctx = t.ctx;
  for (const char* n : {"dq", "Abc", "b_x", "ABD", "zz"}) ASSERT_EQ(cslAddSynonym(ctx, n, "dis qmgr"), 1);
  // Names sort without regard to case, so "Abc" and "ABD" precede "b_x".
  EXPECT_EQ(names(ctx), (std::vector<std::string>{"Abc", "ABD", "b_x", "dq", "zz"}));
  // Adding "DQ" replaces "dq" rather than adding a second entry, and the stored name takes the new
  // casing.
  ASSERT_EQ(cslAddSynonym(ctx, "DQ", "dis ql(*)"), 1);
  const Synonym* s = cslFindSynonym(ctx, "dQ", 2);
  ASSERT_NE(s, nullptr);
  EXPECT_STREQ(s->name, "DQ");
  EXPECT_STREQ(s->command, "dis ql(*)");
  // The search compares only the given length, case-insensitively, so "dqx" with length 2 finds
  // DQ, while "d" matches no name.
  EXPECT_EQ(cslFindSynonym(ctx, "dqx", 2), s);  // counted length
  EXPECT_EQ(cslFindSynonym(ctx, "d", 1), nullptr);
  // An empty or null command deletes the synonym, leaving three entries.
  EXPECT_EQ(cslAddSynonym(ctx, "abc", ""), 1);
  EXPECT_EQ(cslAddSynonym(ctx, "zz", nullptr), 1);
  EXPECT_EQ(names(ctx), (std::vector<std::string>{"ABD", "b_x", "DQ"}));
  EXPECT_EQ(ctx->synonyms.count, 3);
}

TEST(Synonyms, RecursionIsReportedWithItsChainAndChangesNothing) {
  TestConsole t;
  CslConsole* ctx = t.ctx;
  ASSERT_EQ(cslAddSynonym(ctx, "b", "dis qmgr; c(x)"), 1);
  ASSERT_EQ(cslAddSynonym(ctx, "c", "dis ql(*)"), 1);
  size_t before = t.texts().size();
  // The new value of c reaches b, and b's value reaches c again through "c(x)". The quoted 'a;b'
  // is not taken as a reference.
  EXPECT_EQ(cslAddSynonym(ctx, "c", "'a;b' ; dis q ; b"), 0);
  auto texts = t.texts();
  ASSERT_EQ(texts.size(), before + 3);
  EXPECT_EQ(texts[before], "Synonym recursion detected");
  EXPECT_EQ(texts[before + 1], "Synonym 'b' has value 'dis qmgr; c(x)'");
  EXPECT_EQ(texts[before + 2], "Synonym 'c' has value ''a;b' ; dis q ; b'");
  EXPECT_STREQ(cslFindSynonym(ctx, "c", 1)->command, "dis ql(*)");
  // A value whose first word is the synonym's own name, in any case, is rejected and nothing is
  // stored.
  EXPECT_EQ(cslAddSynonym(ctx, "d", "D x"), 0);
  EXPECT_EQ(cslFindSynonym(ctx, "d", 1), nullptr);
  // e reaches b and then c, but c ends at a plain command, so there is no loop.
  EXPECT_EQ(cslAddSynonym(ctx, "e", "dis qmgr ; b"), 1);
}

}  // namespace
