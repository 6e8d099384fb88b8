// The words and values of client-table commands: quoted and plain values,
// lists, brackets inside values, and the errors of each.
#include <gtest/gtest.h>

#include "channeltables/clientparse.h"

namespace {

// Unquoted values are upper-cased, while quoted ones keep their case. A doubled quote gives one
// quote, and a comma inside quotes belongs to the value. An empty want marks a case that must fail
// with the given message.
TEST(ClientParse, ValuesAndLists) {
  struct Case {
    std::string raw;
    std::vector<std::string> want;  // empty: an error
    std::string error;
  } cases[] = {
      {"abc", {"ABC"}, ""},
      {" 'Mixed Case' ", {"Mixed Case"}, ""},
      {"'it''s'", {"it's"}, ""},
      {"'a','b' , c", {"a", "b", "C"}, ""},
      {"'a,b'", {"a,b"}, ""},
      {"'a' 'b'", {}, "AMQ8427: Expected ',' list separator.\n"},
      {"'open", {}, "AMQ8413: String Length Error.\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> got;
    std::string error;
    // ok must be true exactly when the case expects no error.
    bool ok = chlReadList(c.raw, &got, &error);
    EXPECT_EQ(ok, c.error.empty()) << c.raw;
    if (ok) {
      EXPECT_EQ(got, c.want) << c.raw;
    } else {
      EXPECT_EQ(error, c.error) << c.raw;
    }
  }
}

TEST(ClientParse, CommandWordsKeepBracketsInsideValues) {
  ClientCommandText t;
  std::string error;
  // Items are only the attributes after the object. host(1414) keeps its nested brackets, the
  // bracket inside the quoted descr does not end the value, and "replace" is an item with no
  // value.
  ASSERT_TRUE(chlSplitCommand("def chl(app.one) conname(host(1414)) descr('a (b)') replace", &t, &error));
  EXPECT_EQ(t.verb, "DEF");
  EXPECT_EQ(t.object, "CHL");
  EXPECT_EQ(t.objectRaw, "app.one");
  ASSERT_EQ(t.items.size(), 3u);
  EXPECT_EQ(t.items[0].raw, "host(1414)");
  EXPECT_EQ(t.items[1].raw, "'a (b)'");
  EXPECT_FALSE(t.items[2].hasValue);
  // The unbalanced bracket after DESCR makes the split fail, with the message below.
  EXPECT_FALSE(chlSplitCommand("DEFINE CHANNEL(X) DESCR(a", &t, &error));
  EXPECT_EQ(error, "AMQ8427: Closing bracket missing.");
}

}  // namespace
