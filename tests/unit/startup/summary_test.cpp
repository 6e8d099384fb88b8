// Exit status from the outcome flags, and the summary line.
#include <gtest/gtest.h>

#include <string>

#include "console/testconsole.h"
#include "startup/summary.h"

namespace {

// A single console is reused, and each case overwrites only run.status. In the cases, a connect
// failure wins over the internal and MQ flags (128), an internal error wins over an MQ failure
// (130), and an output failure gives 255 even when commands succeeded.
TEST(ExitStatus, FollowsTheOutcomeFlagsInOrder) {
  TestConsole t;
  struct Case {
    uint32_t status;
    int exit;
  } cases[] = {
      {0, 64},
      {CSL_ST_CMD_FAILED, 131},
      {CSL_ST_CMD_OK, 0},
      {CSL_ST_CMD_OK | CSL_ST_CMD_FAILED, 65},
      {CSL_ST_CONNECT_FAILED | CSL_ST_INTERNAL | CSL_ST_MQ_FAILED, 128},
      {CSL_ST_INTERNAL | CSL_ST_MQ_FAILED | CSL_ST_CMD_OK, 130},
      {CSL_ST_MQ_FAILED | CSL_ST_CMD_OK, 129},
      {CSL_ST_OUTPUT_FAILED, 255},
      {CSL_ST_OUTPUT_FAILED | CSL_ST_CMD_OK, 255},
  };
  for (const Case& c : cases) {
    t.ctx->run.status = c.status;
    // The status value is streamed so a failure names the flag combination that produced the wrong
    // exit code.
    EXPECT_EQ(cslExitStatus(t.ctx), c.exit) << c.status;
  }
}

// The counts stay at Issued 5, Success 3, Fail 0 for all cases, so only the selection bits and the
// explicit argument vary.
TEST(Summary, SelectionDecidesWhatTheLineShows) {
  TestConsole t;
  CslRunState& r = t.ctx->run;
  r.issuedCount = 5;
  r.okCount = 3;
  r.failCount = 0;
  struct Case {
    uint32_t selection;
    int explicit_;
    int shown;
    const char* text;
  } cases[] = {
      {CSL_SUM_DEFAULT, 0, 1, "MQSC Command summary - Issued: 5 Success: 3 Fail: 0 "},
      {0, 0, 1, "MQSC Command summary - Issued: 5 Success: 3 Fail: 0 "},
      {CSL_SUM_NONE, 0, 0, ""},
      {CSL_SUM_NONE, 1, 1, "MQSC Command summary - Issued: 5 Success: 3 Fail: 0 "},
      {CSL_SUM_FAILNZ, 0, 0, "MQSC Command summary - "},
      {CSL_SUM_FAILNZ, 1, 1, "MQSC Command summary - Fail: 0 "},
      {CSL_SUM_OKNZ | CSL_SUM_FAILNZ, 0, 1, "MQSC Command summary - Success: 3 "},
      {CSL_SUM_TOTAL, 0, 1, "MQSC Command summary - Issued: 5 "},
      {CSL_SUM_OK | CSL_SUM_FAIL, 0, 1, "MQSC Command summary - Success: 3 Fail: 0 "},
  };
  for (const Case& c : cases) {
    r.summary = c.selection;
    char text[200];
    // The return value counts only as zero or nonzero: it says whether the line is worth showing,
    // which is a separate question from what text was written.
    EXPECT_EQ(cslSetSummaryText(t.ctx, text, sizeof text, c.explicit_) != 0, c.shown != 0)
        << c.selection << "/" << c.explicit_;
    // A hidden FAILNZ line still leaves its prefix in the buffer, while NONE without explicit
    // leaves it empty.
    EXPECT_STREQ(text, c.text) << c.selection << "/" << c.explicit_;
  }
  // With Fail at 2 the FAILNZ field is nonzero, so the line is shown without the explicit
  // argument.
  r.failCount = 2;
  r.summary = CSL_SUM_FAILNZ;
  char text[200];
  EXPECT_NE(cslSetSummaryText(t.ctx, text, sizeof text, 0), 0);
  EXPECT_STREQ(text, "MQSC Command summary - Fail: 2 ");
  // Ten bytes hold nine characters and the terminator, so the default line is cut to "MQSC Comm".
  char small[10];
  r.summary = CSL_SUM_DEFAULT;
  cslSetSummaryText(t.ctx, small, sizeof small, 0);
  EXPECT_STREQ(small, "MQSC Comm");
}

// Every counted command is issued once and ends as one success or one failure,
// however its outcome came: sent then answered, refused before it was sent, or
// never answered by the end of the run.  "=count" leaves commands out of the
// summary, never out of the status.
TEST(Outcome, EveryCommandEndsAsOneSuccessOrOneFailure) {
  // The counts are what a case feeds in; issued, ok, fail and status are the expected results once
  // unanswered commands are settled.
  struct Case {
    const char* name;
    bool countCmds, countDisplay, display;
    int sent, answeredOk, answeredFail, refused;
    uint32_t issued, ok, fail, status;
  } cases[] = {
      {"answered", true, true, false, 2, 1, 1, 0, 2, 1, 1, CSL_ST_CMD_OK | CSL_ST_CMD_FAILED},
      {"refused", true, true, false, 0, 0, 0, 2, 2, 0, 2, CSL_ST_CMD_FAILED},
      {"unanswered", true, true, false, 3, 1, 0, 0, 3, 1, 2, CSL_ST_CMD_OK | CSL_ST_CMD_FAILED},
      {"displays not counted", true, false, true, 2, 0, 0, 1, 0, 0, 0, CSL_ST_CMD_FAILED},
      {"nothing counted", false, true, false, 1, 1, 0, 1, 0, 0, 0, CSL_ST_CMD_OK | CSL_ST_CMD_FAILED},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh console because counts and status flags only accumulate.
    TestConsole t;
    CslConsole* ctx = t.ctx;
    ctx->local.countCmds = c.countCmds;
    ctx->local.countDisplay = c.countDisplay;
    for (int i = 0; i < c.sent; i++) cslCountSent(ctx, c.display);
    for (int i = 0; i < c.answeredOk; i++) cslCountOutcome(ctx, true, c.display, false);
    for (int i = 0; i < c.answeredFail; i++) cslCountOutcome(ctx, false, c.display, false);
    for (int i = 0; i < c.refused; i++) cslCountOutcome(ctx, false, c.display, true);
    // Whatever was sent but never answered is turned into failures here. For "unanswered", 3 sent
    // minus 1 answered leaves 2 failures.
    cslSettleUnanswered(ctx);
    const CslRunState& r = ctx->run;
    EXPECT_EQ(r.issuedCount, c.issued) << c.name;
    EXPECT_EQ(r.okCount, c.ok) << c.name;
    EXPECT_EQ(r.failCount, c.fail) << c.name;
    EXPECT_EQ(r.status.load(), c.status) << c.name;
    EXPECT_EQ(cslUnanswered(ctx), 0u) << c.name;
    // A failure is expected from any failed answer or refusal, or from a send without an answer.
    // For "nothing counted", the one refusal makes this true even though every count stays zero.
    bool failed = c.answeredFail + c.refused > 0 || c.sent > c.answeredOk + c.answeredFail;
    EXPECT_EQ(r.failures.load() != 0, failed) << c.name;
  }
}

}  // namespace
