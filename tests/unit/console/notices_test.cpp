// Error and status notices, and the status set from other threads.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "console/notices.h"
#include "console/testconsole.h"

namespace {

// With line mode cleared, a 300-character error is expected to be kept as its first 199
// characters, with errorLength 199, and to set both the display's error flag and the console's
// error-shown flag.
TEST(Notices, ErrorTextIsCutTo199CharactersAndMarksTheErrorShown) {
  TestConsole t(0);
  CslConsole* ctx = t.ctx;
  ctx->display.flags &= ~CSL_DF_LINEMODE;
  cslError(ctx, std::string(300, 'e').c_str());
  EXPECT_EQ(ctx->notices.errorLength, 199);
  EXPECT_EQ(std::string(ctx->notices.errorText), std::string(199, 'e'));
  EXPECT_TRUE(ctx->display.flags & CSL_DF_ERROR);
  EXPECT_TRUE(ctx->run.consoleFlags & CSL_CF_ERROR_SHOWN);
}

// A status set from the thread that made the console is shown at once, expiring at the time given
// plus CSL_STATUS_DURATION; the two checks expect cslExpireStatus to return 0 at 1119 and 1 at
// 1120, and the 1 comes with the status flag cleared.
TEST(Notices, StatusFromTheMainThreadShowsAtOnceAndExpires) {
  TestConsole t(0);
  CslConsole* ctx = t.ctx;
  cslStatus(ctx, "working", 1000, 0, 0);
  EXPECT_STREQ(ctx->notices.statusText, "working");
  EXPECT_TRUE(ctx->display.flags & CSL_DF_STATUS);
  EXPECT_EQ(ctx->notices.statusExpiry, 1000 + CSL_STATUS_DURATION);
  EXPECT_EQ(cslExpireStatus(ctx, 1119), 0);
  EXPECT_EQ(cslExpireStatus(ctx, 1120), 1);
  EXPECT_FALSE(ctx->display.flags & CSL_DF_STATUS);
}

// A status set from another thread stays pending: nothing shows until cslPromotePendingStatus is
// called at or after its time (499 returns 0, 500 returns 1), and the last argument, 10, sets the
// expiry to 500 + 10 = 510.
TEST(Notices, StatusFromAnotherThreadWaitsForTheMainThread) {
  TestConsole t(0);
  CslConsole* ctx = t.ctx;
  std::thread([&] { cslStatus(ctx, "reply arrived", 500, 0, 10); }).join();
  EXPECT_FALSE(ctx->display.flags & CSL_DF_STATUS);
  EXPECT_EQ(cslPromotePendingStatus(ctx, 499), 0);
  EXPECT_EQ(cslPromotePendingStatus(ctx, 500), 1);
  EXPECT_STREQ(ctx->notices.statusText, "reply arrived");
  EXPECT_EQ(ctx->notices.statusExpiry, 510);
  // A pending empty text clears what is shown, but not while a continuation
  // is being collected.
  ctx->notices.collectingContinuation = 1;
  // The pending empty text is not promoted while a continuation is being collected, so the earlier
  // status stays shown; once the flag is cleared, the next one clears it.
  std::thread([&] { cslStatus(ctx, "", 600, 0, 0); }).join();
  EXPECT_EQ(cslPromotePendingStatus(ctx, 600), 0);
  EXPECT_TRUE(ctx->display.flags & CSL_DF_STATUS);
  ctx->notices.collectingContinuation = 0;
  std::thread([&] { cslStatus(ctx, "", 700, 0, 0); }).join();
  EXPECT_EQ(cslPromotePendingStatus(ctx, 700), 1);
  EXPECT_FALSE(ctx->display.flags & CSL_DF_STATUS);
}

}  // namespace
