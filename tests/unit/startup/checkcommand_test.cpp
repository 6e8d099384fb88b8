// Value rewriting before a command is sent: thousands separators, unit values
// and the time zone of the event processor's time-ranged displays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/timeutil.h"
#include "console/testconsole.h"
#include "script/numbers.h"
#include "startup/dispatch.h"
#include "startup/settings.h"
#include "vocabulary/mqsc_lookup.h"

namespace {

// The outcome of one cslCheckCommand call. dropped is nonzero when the command was refused. text
// is the buffer after the in-place rewrite. message is empty when the call added no output line.
struct Rewrite {
  int dropped;
  std::string text;
  std::string message;  // the last output line
};

// size bounds the buffer the rewrite works in. Output lines are counted before the call, so only a
// line the call added becomes the message.
Rewrite rewrite(TestConsole& t, const std::string& command, size_t size = 400) {
  std::vector<char> buffer(size);
  std::snprintf(buffer.data(), buffer.size(), "%s", command.c_str());
  size_t lines = t.texts().size();
  int dropped = cslCheckCommand(t.ctx, nullptr, buffer.data(), buffer.size());
  std::vector<std::string> after = t.texts();
  return {dropped, buffer.data(), after.size() > lines ? after.back() : ""};
}

class CheckCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiseCommandFields(0);
    CSGetTimeZone();
    t.ctx->set.thousep = ',';
    t.ctx->set.decsep = '.';
    t.ctx->set.units = 1;  // auto
    // The separator and unit settings take effect through cslApplySeparators, as each test does
    // again after changing them.
    cslApplySeparators(&t.ctx->set);
  }
  void TearDown() override {
    // Restores comma and dot after tests that switched separators.
    t.ctx->set.thousep = ',';
    t.ctx->set.decsep = '.';
    cslApplySeparators(&t.ctx->set);
  }
  TestConsole t;
};

TEST_F(CheckCommandTest, ThousandsSeparatorsInIntegerValues) {
  struct Case {
    const char* command;
    const char* sent;     // null: dropped
    const char* message;  // when dropped
  } cases[] = {
      {"ALTER QLOCAL(Q) MAXDEPTH(1,000,000)", "ALTER QLOCAL(Q) MAXDEPTH(1000000)", nullptr},
      {"alt ql(Q) maxdepth( 12,345 ) descr('1,0')", "alt ql(Q) maxdepth( 12345 ) descr('1,0')",
       nullptr},
      {"ALTER QLOCAL(Q) MAXDEPTH(5000)", "ALTER QLOCAL(Q) MAXDEPTH(5000)", nullptr},
      {"ALTER QLOCAL(Q) DESCR(1,2)", "ALTER QLOCAL(Q) DESCR(1,2)", nullptr},
      {"ALTER QLOCAL(Q) MAXDEPTH(10,00)", nullptr, "Thousands separator(',') seems misplaced"},
      {"ALTER QLOCAL(Q) MAXDEPTH(1,0000)", nullptr, "Thousands separator(',') seems misplaced"},
      {"ALTER QLOCAL(Q) MAXDEPTH(1,00,000)", nullptr, "Thousands separator(',') seems misplaced"},
      {"ALTER QLOCAL(Q) MAXDEPTH(1.5)", nullptr, "Real numbers are not supported in MQ commands"},
      {"ALTER QLOCAL(Q) MAXDEPTH(12x)", nullptr, "Unrecognised number format for field 'MAXDEPTH'"},
      {"NOSUCH VERB(1,000)", "NOSUCH VERB(1,000)", nullptr},
  };
  for (const Case& c : cases) {
    Rewrite r = rewrite(t, c.command);
    // A null sent means a drop is expected. These cases show that each group after a separator
    // must hold exactly three digits: "10,00", "1,0000" and "1,00,000" are all refused.
    EXPECT_EQ(r.dropped != 0, c.sent == nullptr) << c.command;
    if (c.sent) {
      EXPECT_EQ(r.text, c.sent) << c.command;
    }
    if (c.message) {
      EXPECT_EQ(r.message, c.message) << c.command;
    }
  }
  // With no thousands separator the commas are left as typed.
  t.ctx->set.thousep = 0;
  cslApplySeparators(&t.ctx->set);
  EXPECT_EQ(rewrite(t, "ALTER QLOCAL(Q) MAXDEPTH(1,000)").text, "ALTER QLOCAL(Q) MAXDEPTH(1,000)");
}

// Whatever separator style the formatter writes is read back when typed.
TEST_F(CheckCommandTest, EveryDisplayedSeparatorStyleReadsBack) {
  for (char sep : {',', '.', ' ', '\''}) {
    t.ctx->set.thousep = sep;
    // The decimal separator must differ from the thousands one, so '.' grouping gets ',' decimals.
    t.ctx->set.decsep = sep == '.' ? ',' : '.';
    cslApplySeparators(&t.ctx->set);
    for (const char* plain : {"13000", "1234567", "999"}) {
      char shown[64];
      std::snprintf(shown, sizeof shown, "%s", plain);
      prsAddSeparators(shown);
      // The formatter's output must read back to the plain digits. The quoted DESCR shows that
      // doubled quotes inside a string survive.
      std::string command = std::string("ALTER QLOCAL(Q) MAXDEPTH(") + shown + ") DESCR('it''s')";
      Rewrite r = rewrite(t, command);
      EXPECT_EQ(r.dropped, 0) << command << ": " << r.message;
      EXPECT_EQ(r.text, std::string("ALTER QLOCAL(Q) MAXDEPTH(") + plain + ") DESCR('it''s')")
          << command;
    }
  }
  // With the apostrophe as separator, a quote counts as a separator only between digits.
  t.ctx->set.thousep = '\'';
  cslApplySeparators(&t.ctx->set);
  struct Case {
    const char* command;
    const char* sent;
  } cases[] = {
      // A quote that is not between digits still opens a string.
      {"ALTER QLOCAL(Q) DESCR('1''2') MAXDEPTH(2'000)", "ALTER QLOCAL(Q) DESCR('1''2') MAXDEPTH(2000)"},
      {"ALTER QLOCAL(Q) DESCR('12') MAXDEPTH(7)", "ALTER QLOCAL(Q) DESCR('12') MAXDEPTH(7)"},
      {"ALTER QLOCAL(Q) MAXDEPTH(2'000) RETINTVL(1'000'000)",
       "ALTER QLOCAL(Q) MAXDEPTH(2000) RETINTVL(1000000)"},
  };
  for (const Case& c : cases) EXPECT_EQ(rewrite(t, c.command).text, c.sent) << c.command;
  EXPECT_EQ(rewrite(t, "ALTER QLOCAL(Q) MAXDEPTH(20'00)").message,
            "Thousands separator(''') seems misplaced");
}

TEST_F(CheckCommandTest, UnitValuesBecomeBaseUnits) {
  Rewrite hours = rewrite(t, "ALTER QLOCAL(Q) RETINTVL(2 days) MAXDEPTH(2,000)");
  EXPECT_EQ(hours.dropped, 0);
  // RETINTVL takes hours, so 2 days becomes 48. MAXDEPTH's comma is removed in the same pass.
  EXPECT_EQ(hours.text, "ALTER QLOCAL(Q) RETINTVL(48) MAXDEPTH(2000)");
  EXPECT_EQ(rewrite(t, "ALTER QLOCAL(Q) RETINTVL(36)").text, "ALTER QLOCAL(Q) RETINTVL(36)");
  Rewrite bad = rewrite(t, "ALTER QLOCAL(Q) RETINTVL(2 parsecs)");
  EXPECT_NE(bad.dropped, 0);
  EXPECT_FALSE(bad.message.empty());
  // Without units the unit text is sent as typed.
  t.ctx->set.units = UNITS_NONE;
  EXPECT_EQ(rewrite(t, "ALTER QLOCAL(Q) RETINTVL(2 days)").text,
            "ALTER QLOCAL(Q) RETINTVL(2 days)");
}

TEST_F(CheckCommandTest, TimeZoneOfTimeRangedDisplaysAndTheBufferLimit) {
  t.ctx->local.pyloMode = 1;
  std::string zone = " TZ(" + std::to_string(CSTimeZone().zoneWithDst) + ")";
  // In pylo mode a time-ranged display gets the local zone appended, unless it already names tz.
  EXPECT_EQ(rewrite(t, "DIS EVENTS").text, "DIS EVENTS" + zone);
  EXPECT_EQ(rewrite(t, "DIS EVENTS tz(60)").text, "DIS EVENTS tz(60)");
  // 12 bytes hold "DIS EVENTS" and its NUL (11) but not the added zone, so the command is dropped.
  Rewrite full = rewrite(t, "DIS EVENTS", 12);
  EXPECT_NE(full.dropped, 0);
  EXPECT_EQ(full.message, "Command too long");
  t.ctx->local.pyloMode = 0;
  EXPECT_EQ(rewrite(t, "DIS EVENTS").text, "DIS EVENTS");
}

}  // namespace
