// Keywords of command texts and their bracketed values: where an occurrence
// counts, how values end, and every value error.
#include "engine/keyword.h"

#include <gtest/gtest.h>

#include <string>

#include "console/testconsole.h"

namespace {

// Copies the pointer and length pairs of MqtClause into strings, empty when the pointer is null,
// so cases compare by value.
struct Found {
  int rc;
  std::string clause;
  std::string value;
  int quoted;
};

// A null clause pointer means the keyword was not found, so "" in the cases stands for absent.
Found find(const char* text, const char* keyword, int flags = 0, CslConsole* ctx = nullptr) {
  MqtClause c;
  int rc = mqtFindKeyword(ctx, 1, flags, text, -1, keyword, &c);
  Found f{rc, "", "", c.quoted};
  if (c.clause) f.clause.assign(c.clause, static_cast<size_t>(c.clauseLength));
  if (c.value) f.value.assign(c.value, static_cast<size_t>(c.valueLength));
  return f;
}

TEST(KeywordTest, OccurrencesCountOnlyAtWordStartsOutsideBracketsAndQuotes) {
  struct Case {
    const char* text;
    const char* clause;  // "" when absent
    const char* value;
  } cases[] = {
      {"DIS Q(*) =WHERE(CURDEPTH > 5)", "=WHERE(CURDEPTH > 5)", "CURDEPTH > 5"},
      {"dis q(*) =where (A=1) x", "=where (A=1)", "A=1"},
      {"DIS Q(*) X=WHERE(A)", "", ""},
      {"DIS Q(*) WHERE(DESCR EQ '=WHERE(x)')", "", ""},
      {"DIS Q(*) DESCR('a =WHERE(b)') =WHERE(c)", "=WHERE(c)", "c"},
      {"DIS Q(*) =WHEREX(A) =WHERE(B)", "=WHERE(B)", "B"},
      {"DIS Q(*)\n=WHERE((A > 1) | (B < 2))", "=WHERE((A > 1) | (B < 2))", "(A > 1) | (B < 2)"},
      {"DIS Q(*) DESCR('It''s (') =WHERE(D)", "=WHERE(D)", "D"},
  };
  for (const Case& c : cases) {
    Found f = find(c.text, "=WHERE", MQT_KW_EXPRESSION);
    // A keyword that is absent still returns 1; 0 comes only from value errors.
    EXPECT_EQ(f.rc, 1) << c.text;
    EXPECT_EQ(f.clause, c.clause) << c.text;
    EXPECT_EQ(f.value, c.value) << c.text;
  }
}

TEST(KeywordTest, PlainValuesLoseOneLevelOfQuotesAndKeepDoubledQuotes) {
  // One level of quotes is removed and quoted is set; doubled quotes stay doubled; with
  // MQT_KW_EXPRESSION the quotes stay and quoted is 0.
  Found f = find("DIS QL('app.*')", "QL");
  EXPECT_EQ(f.value, "app.*");
  EXPECT_EQ(f.quoted, 1);
  f = find("X DESCR( 'It''s' )", "DESCR");
  EXPECT_EQ(f.value, "It''s");
  f = find("X =WHERE(DESCR EQ 'a')", "=WHERE", MQT_KW_EXPRESSION);
  EXPECT_EQ(f.value, "DESCR EQ 'a'");
  EXPECT_EQ(f.quoted, 0);
  f = find("X NAMES(' ')", "NAMES");
  EXPECT_EQ(f.value, " ");
  EXPECT_EQ(f.quoted, 1);
}

TEST(KeywordTest, ValueErrorsAreLinesUnderTheRequestOnlyWhenReported) {
  struct Case {
    const char* text;
    int flags;
    const char* message;
  } cases[] = {
      {"X =ADD('a' 'b')", MQT_KW_REPORT, "Unexpected quote in keyword '=ADD'"},
      {"X =ADD('a'b)", MQT_KW_REPORT, "Unexpected character 'b' in keyword '=ADD'"},
      {"X =ADD(a", MQT_KW_REPORT, "No closing bracket found for '=ADD' keyword"},
      {"X =ADD('a)", MQT_KW_REPORT | MQT_KW_OPEN_END, "End of string missing in keyword '=ADD'"},
      {"X =ADD(  )", MQT_KW_REPORT, "No value found for '=ADD' keyword"},
  };
  // A fresh console per case keeps each message apart; every error returns 0, and with
  // MQT_KW_REPORT its message is the last line written.
  for (const Case& c : cases) {
    TestConsole tc;
    EXPECT_EQ(find(c.text, "=ADD", c.flags, tc.ctx).rc, 0) << c.text;
    std::vector<std::string> lines = tc.texts();
    ASSERT_FALSE(lines.empty()) << c.text;
    EXPECT_EQ(lines.back(), c.message);
  }
  // Without MQT_KW_REPORT the same error returns 0 and writes nothing.
  TestConsole quiet;
  EXPECT_EQ(find("X =ADD(a", "=ADD", 0, quiet.ctx).rc, 0);
  EXPECT_TRUE(quiet.texts().empty());
}

TEST(KeywordTest, OpenEndedValuesRunToTheEndOfTheText) {
  // With MQT_KW_OPEN_END the value and the clause run to the end of the text, with no closing
  // bracket.
  Found f = find("X =WHERE(A > 1", "=WHERE", MQT_KW_EXPRESSION | MQT_KW_OPEN_END);
  EXPECT_EQ(f.rc, 1);
  EXPECT_EQ(f.value, "A > 1");
  EXPECT_EQ(f.clause, "=WHERE(A > 1");
}

TEST(KeywordTest, FlagKeywordsStandAloneAndTheirOppositesAreFound) {
  MqtClause c;
  int opposite = -1;
  // Searching for SHARE finds NOSHARE and sets opposite to 1; the name is matched without regard
  // to case, SHAREABLE does not match, and TOLERATE is the opposite of ENFORCE without any NO
  // prefix.
  ASSERT_EQ(mqtFindKeywordEx(nullptr, 1, 0, "ALTER QL(X) NOSHARE", -1, "SHARE", &c, &opposite), 1);
  ASSERT_NE(c.clause, nullptr);
  EXPECT_EQ(std::string(c.clause, c.clauseLength), "NOSHARE");
  EXPECT_EQ(opposite, 1);
  ASSERT_EQ(mqtFindKeywordEx(nullptr, 1, 0, "ALTER QL(X) SHARE DESCR(y)", -1, "share", &c, &opposite), 1);
  EXPECT_EQ(std::string(c.clause, c.clauseLength), "SHARE");
  EXPECT_EQ(opposite, 0);
  mqtFindKeywordEx(nullptr, 1, 0, "ALTER QL(X) SHAREABLE", -1, "SHARE", &c, &opposite);
  EXPECT_EQ(c.clause, nullptr);
  mqtFindKeywordEx(nullptr, 1, 0, "ALTER QL(X) TOLERATE", -1, "ENFORCE", &c, &opposite);
  EXPECT_EQ(opposite, 1);
}

TEST(KeywordTest, ValueKeywordsAreWalkedAtTheTopLevelOnly) {
  const char* text = "DIS QL(A*B) WHERE(DESCR LK 'x(y)') CMDSCOPE(*)";
  const char* cursor = text;
  const char* end = text + std::strlen(text);
  std::vector<std::string> words;
  int length;
  const char* open;
  // Only keywords followed by a bracket are returned, so DIS is skipped; GetAttrValue finds each
  // closing bracket.
  while (const char* k = mqtNextValueKeyword(&cursor, end, &length, &open)) {
    words.emplace_back(k, static_cast<size_t>(length));
    const char* value;
    const char* close;
    int n, quoted;
    ASSERT_EQ(GetAttrValue(nullptr, 1, MQT_KW_EXPRESSION, k, length, open, end, &value, &n, &close, &quoted), 1);
    // Resuming after the closing bracket keeps A*B and the quoted x(y) from being walked as
    // keywords.
    cursor = close + 1;
  }
  EXPECT_EQ(words, (std::vector<std::string>{"QL", "WHERE", "CMDSCOPE"}));
}

}  // namespace
