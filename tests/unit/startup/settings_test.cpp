// Settings: defaults, changes with their messages, and the settings page.
#include <gtest/gtest.h>

#include <string>

#include "console/testconsole.h"
#include "script/separators.h"
#include "startup/settings.h"

namespace {

// Fresh settings take the table's defaults; fg and bg are indexed by colour slot.
TEST(Settings, DefaultsComeFromTheTable) {
  CslSettings s;
  cslSetDefaultSettings(&s);
  EXPECT_EQ(s.options, OPT_AUTOSEP | OPT_FORMATTING | OPT_SCROLL | OPT_SOUND | OPT_TIMESTAMP |
                           OPT_BRIGHT | OPT_COLOURS);
  EXPECT_EQ(s.cmdhist, 50);
  EXPECT_EQ(s.history, 20000);
  EXPECT_EQ(s.defmaxresp, 999999999);
  EXPECT_EQ(s.decsep, '.');
  EXPECT_EQ(s.thousep, ',');
  EXPECT_EQ(s.separator, SEP_SOLID);
  EXPECT_EQ(s.jsonfields, 2);
  EXPECT_EQ(s.units, 1);
  EXPECT_EQ(s.vercheck, 2);
  EXPECT_EQ(s.respwait, 30);
  EXPECT_EQ(s.respwaiti, 2);
  EXPECT_EQ(s.maxagel, 60);
  EXPECT_EQ(s.maxager, 1800);
  EXPECT_STREQ(s.prompt, "%ePYLO:%e%m>");
  EXPECT_EQ(s.fg[1], 7);   // error: white on red
  EXPECT_EQ(s.bg[1], 1);
  EXPECT_EQ(s.fg[3], -1);  // output: default
  EXPECT_EQ(s.bg[5], 7);   // unnamed slot 5: blue on white
  EXPECT_EQ(s.fg[13], 6);  // title: cyan
}

// cslSetSetting returns 1 only when a value changes, and each case adds either exactly one message
// line or none. Names match in any case, and "AUTO" leaves columns at 0. A value that cannot be
// read, such as "", or one that is out of range, such as "99999999999999", gets the range message.
TEST(Settings, ChangesCheckTheirValues) {
  TestConsole t;
  CslConsole* ctx = t.ctx;
  struct Case {
    const char* group;
    const char* name;
    const char* value;
    int changed;
    const char* message;
  } cases[] = {
      {"set", "cmdhist", "2", 0, "Please enter a value for 'cmdhist' between 3 and 1000"},
      {"set", "cmdhist", "", 0, "Please enter a value for 'cmdhist' between 3 and 1000"},
      {"set", "cmdhist", "99999999999999", 0, "Please enter a value for 'cmdhist' between 3 and 1000"},
      {"set", "CMDHIST", "1000", 1, "cmdhist setting changed"},
      {"set", "history", "50", 0, "Please enter a value for 'history' between 100 and 1000000"},
      {"set", "columns", "51", 0, "Please enter a value for 'columns' between 1 and 50 or 'auto'"},
      {"set", "columns", "0", 1, "columns setting changed"},
      {"set", "columns", "AUTO", 1, "columns setting changed"},
      {"set", "defmaxresp", "unlimited", 1, "defmaxresp setting changed"},
      {"set", "defmaxresp", "-1", 0,
       "Please enter a value for 'defmaxresp' between 1 and 999999999 or 'unlimited'"},
      {"colour", "fgerror", "purple", 0, "Unknown setting 'fgerror(purple)'"},
      {"colour", "fgerror", "Green", 1, "fgerror setting changed"},
      {"set", "units", "decimal", 1, "units setting changed"},
      {"set", "wrap", "on", 1, "wrap setting changed"},
      {"show", "scroll", "off", 1, "scroll setting changed"},
      {"set", "prompt", nullptr, 0, nullptr},
      {"set", "scroll", "on", 0, nullptr},
      {"set", "nosuch", "1", 0, nullptr},
  };
  for (const Case& c : cases) {
    size_t before = t.texts().size();
    EXPECT_EQ(cslSetSetting(ctx, c.group, c.name, c.value), c.changed) << c.name;
    auto texts = t.texts();
    // A case with no message must leave the output untouched.
    if (c.message) {
      ASSERT_EQ(texts.size(), before + 1) << c.name;
      EXPECT_EQ(texts.back(), c.message);
    } else {
      EXPECT_EQ(texts.size(), before) << c.name;
    }
  }
  // The accepted cases remain: Green is colour 2 and "decimal" sets units to 3.
  EXPECT_EQ(ctx->set.cmdhist, 1000);
  EXPECT_EQ(ctx->set.columns, 0);
  EXPECT_EQ(ctx->set.fg[1], 2);
  EXPECT_EQ(ctx->set.units, 3);
  EXPECT_TRUE(ctx->set.options & OPT_WRAP);
  EXPECT_FALSE(ctx->set.options & OPT_SCROLL);
  // Text settings are cut to their field.
  EXPECT_EQ(cslSetSetting(ctx, "set", "prompt", std::string(150, 'p').c_str()), 1);
  EXPECT_EQ(std::string(ctx->set.prompt), std::string(100, 'p'));
}

// The separator settings also set the global parse separators prsDecimalSep and prsThousandsSep;
// "none" gives 0.
TEST(Settings, SeparatorSettingsSetTheNumberSeparators) {
  TestConsole t;
  cslSetSetting(t.ctx, "set", "decsep", "comma");
  cslSetSetting(t.ctx, "set", "thousep", "apost");
  EXPECT_EQ(prsDecimalSep, ',');
  EXPECT_EQ(prsThousandsSep, '\'');
  cslSetSetting(t.ctx, "set", "thousep", "none");
  EXPECT_EQ(prsThousandsSep, 0);
  // The defaults are restored, because the globals outlive this test's console.
  cslSetSetting(t.ctx, "set", "decsep", "dot");
  cslSetSetting(t.ctx, "set", "thousep", "comma");
}

// The page starts with a blank line, then a title underlined by dashes of the same length. Each
// entry pads its name to ten characters before ": ".
TEST(Settings, ThePageListsEveryEntryAlignedWithTitles) {
  TestConsole t;
  cslSetSetting(t.ctx, "set", "columns", "auto");
  cslWriteSettings(t.ctx, CSL_SCN_SETTINGS);
  auto lines = t.texts(CSL_SCN_SETTINGS);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "General Settings");
  EXPECT_EQ(lines[2], "----------------");
  EXPECT_EQ(lines[3], "authmsgs  : off");
  auto has = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_TRUE(has("columns   : auto"));
  EXPECT_TRUE(has("defmaxresp: unlimited"));
  EXPECT_TRUE(has("separator : msg"));
  EXPECT_TRUE(has("prompt    : %ePYLO:%e%m>"));
  EXPECT_TRUE(has("colours   : on (Terminal does not support colours)"));
  EXPECT_TRUE(has("fgerror   : white"));
  EXPECT_TRUE(has("Object Cache Settings"));
  EXPECT_TRUE(has("maxager   : 1800"));
  // Writing again replaces the page.
  size_t count = lines.size();
  cslWriteSettings(t.ctx, CSL_SCN_SETTINGS);
  EXPECT_EQ(t.texts(CSL_SCN_SETTINGS).size(), count);
}

// cslCheckSettings raises or lowers each loaded value to its range. respwait 0 and respwaiti -4
// become 1, history 5 becomes 100, cmdhist 100000 becomes 1000 and columns -3 becomes 1. An
// unknown separator becomes SEP_SOLID and colour 99 becomes 7, while defmaxresp 0 is kept.
TEST(Settings, LoadedValuesAreBroughtIntoRange) {
  CslSettings s;
  cslSetDefaultSettings(&s);
  s.respwait = 0;
  s.respwaiti = -4;
  s.history = 5;
  s.cmdhist = 100000;
  s.columns = -3;
  s.defmaxresp = 0;
  s.separator = 17;
  s.fg[4] = 99;
  cslCheckSettings(&s);
  EXPECT_EQ(s.respwait, 1);
  EXPECT_EQ(s.respwaiti, 1);
  EXPECT_EQ(s.history, 100);
  EXPECT_EQ(s.cmdhist, 1000);
  EXPECT_EQ(s.columns, 1);
  EXPECT_EQ(s.defmaxresp, 0);
  EXPECT_EQ(s.separator, SEP_SOLID);
  EXPECT_EQ(s.fg[4], 7);
}

// GetValue maps a number to its name, and gives nullptr when there is none. GetValueName maps a
// name in any case back to its number, or -1. IsValidInt accepts digits only, leading zeros
// included, and refuses empty, signed or null input.
TEST(Settings, ValueTablesTranslateBothWays) {
  EXPECT_STREQ(GetValue(ColourValues, 4), "blue");
  EXPECT_EQ(GetValue(ColourValues, 42), nullptr);
  EXPECT_EQ(GetValueName(ColourValues, "MAGENTA"), 5);
  EXPECT_EQ(GetValueName(ColourValues, "purple"), -1);
  EXPECT_EQ(IsValidInt("0123"), 1);
  EXPECT_EQ(IsValidInt(""), 0);
  EXPECT_EQ(IsValidInt("-1"), 0);
  EXPECT_EQ(IsValidInt(nullptr), 0);
}

}  // namespace
