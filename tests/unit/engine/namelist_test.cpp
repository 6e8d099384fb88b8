// Namelist changes: the names of a definition as a list, the removal of names
// that match patterns and the addition of names not there yet.
#include "engine/namelist.h"

#include <gtest/gtest.h>

#include "console/testconsole.h"

namespace {

using Names = std::vector<std::string>;

// Expects ParseList to return 1 (success). quote decides whether bare names are wrapped in single
// quotes.
Names parse(const std::string& text, bool quote) {
  Names names;
  EXPECT_EQ(ParseList(nullptr, 1, text.data(), static_cast<int>(text.size()), quote, &names), 1);
  return names;
}

TEST(NamelistTest, DefinitionsAreSplitAndQuoted) {
  // Newlines and blanks around names separate like commas do. Empty items between commas are
  // dropped, and a comma inside quotes does not split a name.
  EXPECT_EQ(parse("A1\n     ,'b 2'\n     ,C3", true), (Names{"'A1'", "'b 2'", "'C3'"}));
  EXPECT_EQ(parse(" A , B,,C ", false), (Names{"A", "B", "C"}));
  EXPECT_EQ(parse("'x,y',Z", false), (Names{"'x,y'", "Z"}));
  EXPECT_EQ(parse(" ", true), Names{});
}

TEST(NamelistTest, RemovalMatchesPatterns) {
  Names names = {"'APP.1'", "'APP.2'", "'app.3'", "'OTHER'"};
  // An unquoted pattern matches regardless of case, so APP.1, APP.2 and app.3 all go. The quoted
  // 'app.*' below removes only 'app.3'.
  mqtRmvNamelist(&names, {"app.*"});
  EXPECT_EQ(names, (Names{"'OTHER'"}));
  names = {"'APP.1'", "'app.3'", "'OTHER'"};
  mqtRmvNamelist(&names, {"'app.*'"});
  EXPECT_EQ(names, (Names{"'APP.1'", "'OTHER'"}));
  names = {"'A'", "'B'"};
  mqtRmvNamelist(&names, {"*"});
  EXPECT_TRUE(names.empty());
  // An empty list is rendered as NAMES(' ') rather than NAMES().
  EXPECT_EQ(mqtNamesClause(names), " NAMES(' ')");
}

TEST(NamelistTest, AdditionsSkipNamesAlreadyThere) {
  Names names = {"'A1'", "'b2'"};
  // a1 counts as already present because of 'A1', and 'b2' is skipped, but B2 does not match 'b2'
  // and is added. Added names keep the form they were given, unquoted here.
  ASSERT_EQ(mqtAddNamelist(nullptr, 1, &names, {"a1", "B2", "'b2'", "C3"}), 1);
  EXPECT_EQ(names, (Names{"'A1'", "'b2'", "B2", "C3"}));
  EXPECT_EQ(mqtNamesClause(names), " NAMES('A1','b2',B2,C3)");
}

TEST(NamelistTest, NoMoreThan256Names) {
  TestConsole tc;
  std::string many;
  // 257 names, one more than the limit, so ParseList fails and reports the limit through the
  // console.
  for (int i = 0; i < 257; i++) many += (i ? "," : "") + std::to_string(i);
  Names names;
  EXPECT_EQ(ParseList(tc.ctx, 1, many.data(), static_cast<int>(many.size()), false, &names), 0);
  EXPECT_EQ(tc.texts().back(), "A namelist can only contain 256 names");
  Names full(256, "'X'");
  for (int i = 0; i < 256; i++) full[i] = "'N" + std::to_string(i) + "'";
  // Adding to a list that already holds 256 names fails even though N1 is among them, and the list
  // keeps its 256 entries.
  EXPECT_EQ(mqtAddNamelist(tc.ctx, 1, &full, {"N1", "NEW"}), 0);
  EXPECT_EQ(full.size(), 256u);
}

}  // namespace
