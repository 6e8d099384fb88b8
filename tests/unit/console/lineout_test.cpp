// Line-mode output and the copy file.
#include <gtest/gtest.h>

#include <string>

#include "console/lineout.h"
#include "console/linestore.h"
#include "console/testconsole.h"

namespace {

// Output goes to a captured stream, and time stamps and automatic separators are cleared, so the
// written text is exactly the text of the lines.
class LineOut : public ::testing::Test {
 protected:
  void SetUp() override {
    ctx = t.ctx;
    ctx->out.stream = out.file;
    ctx->set.options &= ~(OPT_TIMESTAMP | OPT_AUTOSEP);
  }
  // Appends at the end of the current group; a length of -1 means the text runs to its NUL.
  CslLine* add(const char* text, uint32_t type) {
    return cslAddLine(ctx, nullptr, nullptr, text, -1, type, CSL_CURRENT_GROUP);
  }
  TestConsole t;
  CslConsole* ctx = nullptr;
  CapturedStream out;
};

// A response separator follows the style: MSG writes its text, NONE nothing, BLANK an empty line,
// and SOLID or DOTTED a rule as wide as the display (10). A separator line is always a rule,
// dotted only with the DOTTED style; with unlimited width the rule is 80 characters.
TEST_F(LineOut, SeparatorsFollowTheirStyleInPlainFiles) {
  ctx->display.width = 10;
  struct Case {
    int style;
    uint32_t type;
    const char* written;
  } cases[] = {
      {SEP_MSG, CSL_LT_RESPSEP, "text\n"},
      {SEP_NONE, CSL_LT_RESPSEP, ""},
      {SEP_BLANK, CSL_LT_RESPSEP, "\n"},
      {SEP_SOLID, CSL_LT_RESPSEP, "__________\n"},
      {SEP_DOTTED, CSL_LT_RESPSEP, "----------\n"},
      {SEP_MSG, CSL_LT_SEPLINE, "__________\n"},
      {SEP_NONE, CSL_LT_SEPLINE, "__________\n"},
      {SEP_DOTTED, CSL_LT_SEPLINE, "----------\n"},
  };
  for (const Case& c : cases) {
    ctx->set.separator = c.style;
    std::string before = out.text();
    cslWriteFileMode(ctx, add("text", c.type));
    // Only the text written by this call is compared.
    EXPECT_EQ(out.text().substr(before.size()), c.written) << c.style << " " << c.type;
  }
  ctx->display.width = CSL_WIDTH_UNLIMITED;
  ctx->set.separator = SEP_SOLID;
  std::string before = out.text();
  cslWriteFileMode(ctx, add("", CSL_LT_RESPSEP));
  EXPECT_EQ(out.text().substr(before.size()), std::string(80, '_') + "\n");
}

// A line wider than the display is written in width-sized pieces (10 characters at width 4 give 4,
// 4 and 2), and an empty line is a bare newline. Each flush writes only lines added since the last
// one, and hidden replies are not written.
TEST_F(LineOut, LongLinesAreCutAtTheWidthAndFlushesResumeWhereTheyStopped) {
  ctx->display.width = 4;
  add("abcdefghij", CSL_LT_INFO);
  add("", CSL_LT_INFO);
  cslFlushFileMode(ctx, CSL_SCN_OUTPUT, 0);
  EXPECT_EQ(out.text(), "abcd\nefgh\nij\n\n");
  add("next", CSL_LT_INFO);
  cslFlushFileMode(ctx, CSL_SCN_OUTPUT, 0);
  EXPECT_EQ(out.text(), "abcd\nefgh\nij\n\nnext\n");
  add("hidden", CSL_LT_INFO | CSL_LT_HIDDENREPLY);
  cslFlushFileMode(ctx, CSL_SCN_OUTPUT, 0);
  EXPECT_EQ(out.text(), "abcd\nefgh\nij\n\nnext\n");
}

// A command flagged as replied holds back a flush that ends with 0: the first flush stops after
// the command, the next writes its reply, and the second command with its reply waits. A flush
// ending with 1 writes everything that remains.
TEST_F(LineOut, ACommandCollectingRepliesHoldsBackTheFlush) {
  add("before", CSL_LT_INFO);
  CslLine* command = add("dis ql(*)", CSL_LT_SCRIPT);
  command->flags |= CSL_LF_REPLIED;
  add("reply", CSL_LT_REPLY);
  cslFlushFileMode(ctx, CSL_SCN_OUTPUT, 0);
  EXPECT_EQ(out.text(), "before\ndis ql(*)\n");
  cslFlushFileMode(ctx, CSL_SCN_OUTPUT, 0);
  EXPECT_EQ(out.text(), "before\ndis ql(*)\nreply\n");
  CslLine* next = add("dis qmgr", CSL_LT_SCRIPT);
  next->flags |= CSL_LF_REPLIED;
  add("later", CSL_LT_REPLY);
  cslFlushFileMode(ctx, CSL_SCN_OUTPUT, 0);
  EXPECT_EQ(out.text(), "before\ndis ql(*)\nreply\n");
  cslFlushFileMode(ctx, CSL_SCN_OUTPUT, 1);
  EXPECT_EQ(out.text(), "before\ndis ql(*)\nreply\ndis qmgr\nlater\n");
}

// The copy file gets typed commands (after a time stamp ending in "] "), errors and screen-only
// lines, but not "=output" commands in either case, body lines or script echoes. Screen-only lines
// do not reach the output stream.
TEST_F(LineOut, TheCopyFileTakesOutputTypesButNotItsOwnCloseCommand) {
  CapturedStream copy;
  ctx->out.copyFile = copy.file;
  ctx->set.options |= OPT_TIMESTAMP;
  add("=output", CSL_LT_TYPED);  // the command that closes the file
  add("=OUTPUT file(a)", CSL_LT_TYPED);
  add("dis qmgr", CSL_LT_TYPED);
  add("script echo", CSL_LT_SCRIPT);
  add("error", CSL_LT_ERROR);
  add("page", CSL_LT_BODY);
  add("shown only", CSL_LT_INFO | CSL_LT_SCREENONLY);
  cslFlushFileMode(ctx, CSL_SCN_OUTPUT, 1);
  ctx->out.copyFile = nullptr;
  std::string copied = copy.text();
  EXPECT_EQ(copied.find("=output\n"), std::string::npos);
  EXPECT_EQ(copied.find("=OUTPUT"), std::string::npos);
  EXPECT_NE(copied.find("] dis qmgr\n"), std::string::npos);
  EXPECT_NE(copied.find("error\n"), std::string::npos);
  EXPECT_EQ(copied.find("page"), std::string::npos);
  EXPECT_EQ(copied.find("script echo"), std::string::npos);
  EXPECT_NE(copied.find("shown only\n"), std::string::npos);
  EXPECT_EQ(out.text().find("shown only"), std::string::npos);
}

// Every write to /dev/full fails, and the flush records this in the atomic run status.
TEST_F(LineOut, AFailedWriteSetsTheOutputStatusBit) {
  FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  ctx->out.stream = full;
  add("text", CSL_LT_INFO);
  cslFlushFileMode(ctx, CSL_SCN_OUTPUT, 1);
  std::fclose(full);
  ctx->out.stream = out.file;
  EXPECT_TRUE(ctx->run.status.load() & CSL_ST_OUTPUT_FAILED);
}

// Without line mode nothing is written to the stream, but each flush still moves the flush
// position, so "old" is not copied once a copy file is attached.
TEST_F(LineOut, WithoutLineModeOrCopyFileFlushesOnlyMoveTheFlushPosition) {
  ctx->display.flags &= ~CSL_DF_LINEMODE;
  add("old", CSL_LT_INFO);
  cslFlushFileMode(ctx, CSL_SCN_OUTPUT, 0);
  CapturedStream copy;
  ctx->out.copyFile = copy.file;
  add("new", CSL_LT_INFO);
  cslFlushFileMode(ctx, CSL_SCN_OUTPUT, 0);
  ctx->out.copyFile = nullptr;
  EXPECT_EQ(copy.text(), "new\n");
  EXPECT_EQ(out.text(), "");
}

}  // namespace
