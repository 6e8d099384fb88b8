// Command history: move-to-front, ignored commands and the cmdhist limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/history.h"
#include "console/testconsole.h"

namespace {

// Lists the entries from newest to oldest by following the older links.
std::vector<std::string> entries(CslConsole* ctx) {
  std::vector<std::string> out;
  for (CslHistEntry* e = ctx->history.newest; e; e = e->older) out.push_back(e->text);
  return out;
}

// Text equal to a saved entry, ignoring case, removes the old entry and puts the new text at the
// front, so the count stays 2; oldest->newer equal to newest shows both directions of the
// two-entry list agree.
TEST(CommandHistory, AnEqualCommandMovesToTheFrontWithItsNewCase) {
  TestConsole t;
  CslConsole* ctx = t.ctx;
  cslSaveCommandHistory(ctx, "DISPLAY QMGR", -1);
  cslSaveCommandHistory(ctx, "dis ql(*)", -1);
  cslSaveCommandHistory(ctx, "display qmgr", -1);
  EXPECT_EQ(entries(ctx), (std::vector<std::string>{"display qmgr", "dis ql(*)"}));
  EXPECT_EQ(ctx->history.count, 2);
  EXPECT_EQ(ctx->history.oldest->newer, ctx->history.newest);
}

// "end" and "quit" in any case, and empty text, are skipped, but only as whole words, so "endx" is
// kept; a length of 4 turns "quit now" into "quit", which is skipped too.
TEST(CommandHistory, EndQuitAndEmptyTextAreNotKept) {
  TestConsole t;
  CslConsole* ctx = t.ctx;
  for (const char* text : {"end", "QUIT", "", "End"}) cslSaveCommandHistory(ctx, text, -1);
  cslSaveCommandHistory(ctx, "endx", -1);
  cslSaveCommandHistory(ctx, "quit now", 4);  // counted text "quit"
  EXPECT_EQ(entries(ctx), (std::vector<std::string>{"endx"}));
}

// With a limit of 3, a fourth entry drops the oldest, "a". browse pointed at that entry and is
// reset to null rather than left pointing at it. "B" then matches "b" without case and moves to
// the front, so nothing more is dropped.
TEST(CommandHistory, TheLeastRecentEntriesGoBeyondTheLimit) {
  TestConsole t;
  CslConsole* ctx = t.ctx;
  ctx->set.cmdhist = 3;
  for (const char* text : {"a", "b", "c"}) cslSaveCommandHistory(ctx, text, -1);
  ctx->history.browse = ctx->history.oldest;
  cslSaveCommandHistory(ctx, "d", -1);
  EXPECT_EQ(entries(ctx), (std::vector<std::string>{"d", "c", "b"}));
  EXPECT_EQ(ctx->history.browse, nullptr);
  cslSaveCommandHistory(ctx, "B", -1);
  EXPECT_EQ(entries(ctx), (std::vector<std::string>{"B", "d", "c"}));
}

}  // namespace
