// Wildcard matching, value shapes and list items.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "script/match.h"

namespace {

// Measures both strings with strlen and hands the counts to Match, so the cases below can be
// written as plain C strings; counted text with embedded bytes is checked separately in
// CountedTextIsNotReadBeyondItsLength.
int match(const char* text, const char* pattern) {
  return Match(text, static_cast<int>(std::strlen(text)), pattern, static_cast<int>(std::strlen(pattern)));
}
// Same wrapper for Matchi, the case-folding variant: "system.*" fails Match on "SYSTEM.DEF.LOCAL"
// but passes here.
int matchi(const char* text, const char* pattern) {
  return Matchi(text, static_cast<int>(std::strlen(text)), pattern, static_cast<int>(std::strlen(pattern)));
}

TEST(Wildcards, Cases) {
  struct Case {
    const char* text;
    const char* pattern;
    // exact is the expected result of Match and folded that of Matchi, 1 for a match and 0 for
    // none; the two differ only in the rows where letter case differs.
    int exact, folded;
  } cases[] = {
      {"SYSTEM.DEF.LOCAL", "SYSTEM.*", 1, 1},
      {"SYSTEM.DEF.LOCAL", "S?STEM*", 1, 1},
      {"SYSTEM.DEF.LOCAL", "system.*", 0, 1},
      {"", "*", 1, 1},
      {"", "**", 1, 1},
      {"", "?", 0, 0},
      {"", "", 1, 1},
      {"A", "", 0, 0},
      {"ABZ", "A*Z*D", 0, 0},
      {"AXBXZ", "A*Z", 1, 1},
      {"ABC", "ABC", 1, 1},
      {"ABC", "AB", 0, 0},
      {"AB", "ABC", 0, 0},
      {"ABC", "A?C", 1, 1},
      {"AC", "A?C", 0, 0},
      {"abcabd", "*abd", 1, 1},      // the star must give back what it took
      {"mississippi", "m*iss*ppi", 1, 1},
      {"mississippi", "m*iss*pp", 0, 0},
      {"a*b", "a*b", 1, 1},          // no escape: "*" in the text is just a character
      {"Q1", "q?", 0, 1},
  };
  // Every row goes through both matchers, so a row such as {"", "?", 0, 0} also checks that a '?'
  // needs one character in either mode and that an empty pattern matches only empty text.
  for (const Case& c : cases) {
    EXPECT_EQ(match(c.text, c.pattern), c.exact) << c.text << " ~ " << c.pattern;
    EXPECT_EQ(matchi(c.text, c.pattern), c.folded) << c.text << " ~ " << c.pattern;
  }
}

// The counts, not the NULs, bound both strings. "ABCDEF" with a count of 3 is read as "ABC", so
// the pattern "ABC" matches it, and "ABCDEF" given as a three-byte pattern also matches "ABC". In
// the last call the NUL inside "A\0C" is an ordinary character that the '?' consumes.
TEST(Wildcards, CountedTextIsNotReadBeyondItsLength) {
  EXPECT_EQ(Match("ABCDEF", 3, "ABC", 3), 1);
  EXPECT_EQ(Match("ABCDEF", 3, "ABC*", 3), 1);
  EXPECT_EQ(Match("ABC", 3, "ABCDEF", 3), 1);
  EXPECT_EQ(Match("A\0C", 3, "A?C", 3), 1);
}

// The text has no 'b', so the answer must be 0; with forty stars before "*b", a matcher that
// retried every split of the 5000 characters between the stars would not finish. The test checks
// only the result and relies on the run ending.
TEST(Wildcards, ManyStarsStayFast) {
  std::string text(5000, 'a');
  std::string pattern;
  for (int i = 0; i < 40; i++) pattern += "*a";
  pattern += "*b";
  EXPECT_EQ(Match(text.data(), static_cast<int>(text.size()), pattern.data(),
                  static_cast<int>(pattern.size())), 0);
}

// In these cases 'n' takes exactly one digit and 'N' one or more, so "N:nn" accepts "12:34" but
// not "12:3", and "N.N" rejects ".5". With a final argument of 1 the whole text must be used
// ("12:345" fails), while 0 lets the text run on. 'x' is a literal unless it is named in the third
// argument, where it took the 'A' of "A12"; it still needs a character, since "" fails.
TEST(Formats, Shapes) {
  EXPECT_EQ(patMatchFormat("N:nn", "12:34", "", 1), 1);
  EXPECT_EQ(patMatchFormat("N:nn", "12:3", "", 1), 0);
  EXPECT_EQ(patMatchFormat("N:nn", "12:345", "", 1), 0);
  EXPECT_EQ(patMatchFormat("N:nn", "12:345", "", 0), 1);
  EXPECT_EQ(patMatchFormat("nnnn-nn-nn", "2024-03-01", "", 1), 1);
  EXPECT_EQ(patMatchFormat("nnnn-nn-nn", "2024/03/01", "", 1), 0);
  EXPECT_EQ(patMatchFormat("N.N", ".5", "", 1), 0);
  EXPECT_EQ(patMatchFormat("xN", "A12", "x", 1), 1);
  EXPECT_EQ(patMatchFormat("xN", "A12", "", 1), 0);
  EXPECT_EQ(patMatchFormat("x", "", "x", 1), 0);
  // The list ends with nullptr, and the format string itself is returned. "10:15:00" matches
  // neither entry even though "nn:nn" fits its start, so whole text is required here, as with a
  // final argument of 1.
  const char* formats[] = {"nn:nn", "N.N", nullptr};
  EXPECT_STREQ(patMatchFormats(formats, "3.25"), "N.N");
  EXPECT_STREQ(patMatchFormats(formats, "10:15"), "nn:nn");
  EXPECT_EQ(patMatchFormats(formats, "10:15:00"), nullptr);
}

// patNextListItem returns each item's start and writes its length, skipping the empty items
// between adjacent commas and trimming blanks, CR and LF. " ,a b , ,\r\n c\n,, " therefore gives
// just "a b" and "c". It returns null once nothing is left, with the cursor at end.
TEST(ListItems, SkipSeparatorsAndTrim) {
  std::string text = " ,a b , ,\r\n c\n,, ";
  const char* cursor = text.data();
  const char* end = text.data() + text.size();
  std::vector<std::string> items;
  int length;
  while (const char* item = patNextListItem(&cursor, end, &length)) {
    items.emplace_back(item, length);
    EXPECT_TRUE(cursor == end || *cursor == ',');
  }
  EXPECT_EQ(items, (std::vector<std::string>{"a b", "c"}));
  EXPECT_EQ(cursor, end);
}

}  // namespace
