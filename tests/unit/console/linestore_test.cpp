// Line store: row arithmetic, purging, separator merging, fillers and lookups.
#include <gtest/gtest.h>

#include <string>

#include "console/linestore.h"
#include "console/testconsole.h"

namespace {

// Passes the length explicitly; a null after appends at the end, otherwise the line is inserted
// after it.
CslLine* add(CslConsole* ctx, const std::string& text, uint32_t type = CSL_LT_INFO,
             CslLine* after = nullptr) {
  return cslAddLine(ctx, nullptr, after, text.c_str(), static_cast<int>(text.size()), type,
                    CSL_CURRENT_GROUP);
}

// Rows of a text line are length divided by width, rounded up, with at least 1: 80 gives 1, 160
// gives 2, 161 gives 3. Hidden lines take none. A response separator takes none with NONE; with
// automatic separators it takes a row only when visible; with MSG its 200 characters take 3 rows.
// A separator line always takes 1.
TEST(LineRows, TextAndSeparatorRowsFollowWidthAndSettings) {
  TestConsole t;
  CslConsole* ctx = t.ctx;
  ctx->display.width = 80;
  ctx->display.flags &= ~CSL_DF_LINEMODE;
  struct Case {
    uint32_t type;
    int length;
    int separator;
    bool autosep;
    bool visible;
    int rows;
  } cases[] = {
      {CSL_LT_INFO, 0, SEP_SOLID, false, false, 1},
      {CSL_LT_INFO, 80, SEP_SOLID, false, false, 1},
      {CSL_LT_INFO, 160, SEP_SOLID, false, false, 2},
      {CSL_LT_INFO, 161, SEP_SOLID, false, false, 3},
      {CSL_LT_INFO | CSL_LT_HIDDEN, 10, SEP_SOLID, false, false, 0},
      {CSL_LT_INFO | CSL_LT_HIDDENREPLY, 10, SEP_SOLID, false, false, 0},
      {CSL_LT_RESPSEP, 200, SEP_NONE, false, true, 0},
      {CSL_LT_RESPSEP, 200, SEP_SOLID, true, false, 0},
      {CSL_LT_RESPSEP, 200, SEP_SOLID, true, true, 1},
      {CSL_LT_RESPSEP, 200, SEP_MSG, false, false, 3},
      {CSL_LT_RESPSEP, 200, SEP_DOTTED, false, false, 1},
      {CSL_LT_SEPLINE, 0, SEP_NONE, false, false, 1},
  };
  for (const Case& c : cases) {
    ctx->set.separator = c.separator;
    // Only the automatic separator bit is changed; the other options stay as they are.
    ctx->set.options = c.autosep ? (ctx->set.options | OPT_AUTOSEP) : (ctx->set.options & ~OPT_AUTOSEP);
    CslLine* line = add(ctx, std::string(c.length, 'x'), c.type);
    ASSERT_NE(line, nullptr);
    if (c.visible) line->flags |= CSL_LF_VISIBLE;
    EXPECT_EQ(cslLines(ctx, line), c.rows) << "type " << std::hex << c.type << std::dec
                                           << " length " << c.length;
  }
  // Screen-only lines take no rows in line mode.
  CslLine* screenOnly = add(ctx, "x", CSL_LT_INFO | CSL_LT_SCREENONLY);
  // A screen-only line takes a row on the full screen but none in line mode; with showHidden,
  // hidden replies take a row again.
  EXPECT_EQ(cslLines(ctx, screenOnly), 1);
  ctx->display.flags |= CSL_DF_LINEMODE;
  EXPECT_EQ(cslLines(ctx, screenOnly), 0);
  ctx->display.showHidden = 1;
  CslLine* hidden = add(ctx, "x", CSL_LT_INFO | CSL_LT_HIDDENREPLY);
  EXPECT_EQ(cslLines(ctx, hidden), 1);
}

// Each line starts at the row where the line before it ended, so a line without rows shares its
// firstRow with the next line. cslNextLineNum gives the row after a line, or after the last line
// for null.
TEST(LineRows, RowsAreChainedAndFoundByRow) {
  TestConsole t;
  CslConsole* ctx = t.ctx;
  ctx->display.width = 10;
  CslLine* a = add(ctx, std::string(25, 'a'));  // rows 0-2
  CslLine* b = add(ctx, "b");                    // row 3
  CslLine* h = add(ctx, "h", CSL_LT_INFO | CSL_LT_HIDDEN);  // no rows, at 4
  CslLine* c = add(ctx, std::string(11, 'c'));   // rows 4-5
  EXPECT_EQ(a->firstRow, 0);
  EXPECT_EQ(b->firstRow, 3);
  EXPECT_EQ(h->firstRow, 4);
  EXPECT_EQ(c->firstRow, 4);
  EXPECT_EQ(cslNumLines(ctx, CSL_SCN_OUTPUT), 6);
  EXPECT_EQ(cslNextLineNum(ctx, CSL_SCN_OUTPUT, nullptr), 6);
  EXPECT_EQ(cslNextLineNum(ctx, CSL_SCN_OUTPUT, a), 3);
  // Maps each row to an index in lines: rows 0 to 2 are a, 3 is b, 4 and 5 are c, and h is never
  // found because it has no rows. Rows are looked up in mixed order, and rows outside 0 to 5 give
  // null.
  int expected[] = {0, 0, 0, 1, 3, 3};
  CslLine* lines[] = {a, b, h, c};
  for (int row : {5, 0, 2, 3, 4, 1, 5}) {
    EXPECT_EQ(cslFindLine(ctx, CSL_SCN_OUTPUT, row), lines[expected[row]]) << "row " << row;
  }
  EXPECT_EQ(cslFindLine(ctx, CSL_SCN_OUTPUT, 6), nullptr);
  EXPECT_EQ(cslFindLine(ctx, CSL_SCN_OUTPUT, -1), nullptr);

  // A line inserted in the middle leaves later rows stale until renumbered.
  CslLine* mid = add(ctx, std::string(15, 'm'), CSL_LT_INFO, a);
  // The inserted line starts where a ends, while b keeps row 3 until the renumber. mid's 15
  // characters take 2 rows, so b moves to 5, c to 6, the total becomes 8, and row 4 is mid's
  // second row.
  EXPECT_EQ(mid->firstRow, 3);
  EXPECT_EQ(mid->next, b);
  cslRenumberLines(ctx, CSL_SCN_OUTPUT, nullptr, 1);
  EXPECT_EQ(b->firstRow, 5);
  EXPECT_EQ(c->firstRow, 6);
  EXPECT_EQ(cslNumLines(ctx, CSL_SCN_OUTPUT), 8);
  EXPECT_EQ(cslFindLine(ctx, CSL_SCN_OUTPUT, 4), mid);
  EXPECT_EQ(cslFindLine(ctx, CSL_SCN_OUTPUT, 7), c);

  // Deleting a middle line renumbers the rest at the next renumber.
  cslDeleteLine(ctx, CSL_SCN_OUTPUT, mid, 1);
  // Without mid's 2 rows, b returns to row 3 and the total to 6.
  cslRenumberLines(ctx, CSL_SCN_OUTPUT, nullptr, 1);
  EXPECT_EQ(b->firstRow, 3);
  EXPECT_EQ(cslNumLines(ctx, CSL_SCN_OUTPUT), 6);
  EXPECT_EQ(cslFindLine(ctx, CSL_SCN_OUTPUT, 3), b);
}

TEST(LinePurge, HistoryLimitPurgesOldestUntilAProtectedLine) {
  TestConsole t(0);
  CslConsole* ctx = t.ctx;
  ctx->display.flags &= ~CSL_DF_LINEMODE;
  ctx->set.history = 100;
  for (int i = 0; i < 150; i++) add(ctx, "line " + std::to_string(i));
  EXPECT_EQ(cslNumLines(ctx, CSL_SCN_OUTPUT), 100);
  EXPECT_EQ(std::string(ctx->display.sections[0].oldest->text), "line 50");
  EXPECT_EQ(ctx->display.sections[0].oldest->firstRow, 50);

  ctx->display.sections[0].oldest->flags |= CSL_LF_PROTECTED;
  for (int i = 150; i < 160; i++) add(ctx, "line " + std::to_string(i));
  EXPECT_EQ(cslNumLines(ctx, CSL_SCN_OUTPUT), 110);
  EXPECT_EQ(std::string(ctx->display.sections[0].oldest->text), "line 50");

  // The echo line of the running statement is kept too, except with keepRows 0.
  ctx->display.sections[0].oldest->flags &= ~CSL_LF_PROTECTED;
  // Removing down to 10 rows stops at the echo line; removing down to 0 clears everything,
  // including execEcho and newest.
  ctx->display.execEcho = ctx->display.sections[0].oldest;
  cslRemoveLines(ctx, CSL_SCN_OUTPUT, 10, 0);
  EXPECT_EQ(cslNumLines(ctx, CSL_SCN_OUTPUT), 110);
  cslRemoveLines(ctx, CSL_SCN_OUTPUT, 0, 0);
  EXPECT_EQ(cslNumLines(ctx, CSL_SCN_OUTPUT), 0);
  EXPECT_EQ(ctx->display.execEcho, nullptr);
  EXPECT_EQ(ctx->display.sections[0].newest, nullptr);
}

TEST(LinePurge, LineModeKeepsLinesNotYetWritten) {
  TestConsole t;
  CslConsole* ctx = t.ctx;
  CapturedStream out;
  ctx->out.stream = out.file;
  ctx->set.history = 100;
  for (int i = 0; i < 150; i++) add(ctx, "line " + std::to_string(i));
  EXPECT_EQ(cslNumLines(ctx, CSL_SCN_OUTPUT), 150);
  cslFlushFileMode(ctx, CSL_SCN_OUTPUT, 0);
  add(ctx, "after");
  EXPECT_EQ(cslNumLines(ctx, CSL_SCN_OUTPUT), 100);
  std::string text = out.text();
  EXPECT_EQ(text.find("line 0\n"), 0u);
  EXPECT_NE(text.find("line 149\n"), std::string::npos);
}

// Hidden lines (raw replies) have no rows; in line mode, where nothing scrolls
// back, they are bounded too (two lines per row of the history limit, as an
// object has a raw and a formatted line), written lines first; the full-screen
// console keeps them as long as the rows of their requests.
TEST(LinePurge, LineModeBoundsHiddenLinesToo) {
  // Each of the 20 rounds adds 1 shown and 50 hidden lines. The full screen keeps all 20 × 51 + 1
  // = 1021 lines; line mode keeps 200, twice the limit of 100, of which 4 take rows.
  struct Case {
    bool lineMode;
    int kept;
  } cases[] = {{true, 200}, {false, 1021}};
  for (const Case& c : cases) {
    TestConsole t;
    CslConsole* ctx = t.ctx;
    CapturedStream out;
    ctx->out.stream = out.file;
    if (!c.lineMode) ctx->display.flags &= ~CSL_DF_LINEMODE;
    ctx->set.history = 100;
    for (int i = 0; i < 20; i++) {
      add(ctx, "shown " + std::to_string(i));
      for (int j = 0; j < 50; j++) add(ctx, "raw", CSL_LT_REPLY | CSL_LT_HIDDEN);
      cslFlushFileMode(ctx, CSL_SCN_OUTPUT, 0);
    }
    add(ctx, "last");
    EXPECT_EQ(ctx->display.sections[0].lines, c.kept) << c.lineMode;
    EXPECT_EQ(cslNumLines(ctx, CSL_SCN_OUTPUT), c.lineMode ? 4 : 21) << c.lineMode;
  }
}

// A separator added right after a separator returns the existing one and adds no rows; a separator
// line merged into a response separator changes its type and gives it 1 row even with style NONE.
TEST(LineSeparators, ASeparatorAfterASeparatorMergesIntoIt) {
  TestConsole t;
  CslConsole* ctx = t.ctx;
  ctx->set.separator = SEP_SOLID;
  ctx->set.options &= ~OPT_AUTOSEP;
  CslLine* echo = add(ctx, "dis ql(*)", CSL_LT_SCRIPT);
  echo->flags |= CSL_LF_VISIBLE;
  CslLine* sep = add(ctx, "", CSL_LT_RESPSEP, echo);
  EXPECT_TRUE(sep->flags & CSL_LF_VISIBLE);  // inherited from the insertion point
  int rows = cslNumLines(ctx, CSL_SCN_OUTPUT);
  EXPECT_EQ(add(ctx, "", CSL_LT_RESPSEP, sep), sep);
  EXPECT_EQ(cslNumLines(ctx, CSL_SCN_OUTPUT), rows);
  EXPECT_EQ(sep->type, CSL_LT_RESPSEP);
  ctx->set.separator = SEP_NONE;
  EXPECT_EQ(add(ctx, "", CSL_LT_SEPLINE, sep), sep);
  EXPECT_EQ(sep->type, CSL_LT_SEPLINE);
  EXPECT_EQ(sep->rows, 1);
  EXPECT_EQ(t.texts().size(), 2u);
}

// Display-style commands ("DIS" and "reset" here, not "define") get CSL_LF_DISPLAY. With time
// stamps the text starts with a 10-character bracketed prefix, then a space and the command. A new
// line takes currentRequest as its group, and without the option the text is unchanged.
TEST(LineFlags, EchoesOwnersGroupsAndTimeStamps) {
  TestConsole t;
  CslConsole* ctx = t.ctx;
  ctx->display.currentRequest = 7;
  CslLine* display = add(ctx, "DIS QL(*)", CSL_LT_SCRIPT);
  CslLine* reset = add(ctx, "reset qlocal(x) type(qstats)", CSL_LT_TYPED);
  CslLine* other = add(ctx, "define ql(x)", CSL_LT_SCRIPT);
  EXPECT_TRUE(display->flags & CSL_LF_DISPLAY);
  EXPECT_TRUE(reset->flags & CSL_LF_DISPLAY);
  EXPECT_FALSE(other->flags & CSL_LF_DISPLAY);
  EXPECT_EQ(std::string(display->text).substr(0, 1), "[");
  EXPECT_EQ(std::string(display->text).substr(10), " DIS QL(*)");
  EXPECT_EQ(display->group, 7);
  ctx->set.options &= ~OPT_TIMESTAMP;
  EXPECT_STREQ(add(ctx, "dis x", CSL_LT_SCRIPT)->text, "dis x");

  // A reply to a command awaiting formatting marks the command.
  reset->flags |= CSL_LF_FORMAT;
  // A reply whose owner awaits formatting sets CSL_LF_REPLIED on that owner.
  cslAddLine(ctx, reset, nullptr, "r", 1, CSL_LT_REPLYTEXT, 3);
  EXPECT_TRUE(reset->flags & CSL_LF_REPLIED);
  ctx->display.currentRequest = 9;
  // A line inserted after another takes that line's group, 7, not the current request, 9.
  CslLine* inserted = add(ctx, "x", CSL_LT_INFO, display);
  EXPECT_EQ(inserted->group, 7);

  // Hidden replies for owners that hide them and during the self-check.
  other->flags |= CSL_LF_HIDE_REPLIES;
  // cslAddReply marks a reply hidden when its owner hides replies or while the self-check is on.
  EXPECT_TRUE(cslAddReply(ctx, other, nullptr, "r", 1, CSL_LT_REPLY, 1)->type & CSL_LT_HIDDENREPLY);
  EXPECT_FALSE(cslAddReply(ctx, display, nullptr, "r", 1, CSL_LT_REPLY, 1)->type &
               CSL_LT_HIDDENREPLY);
  ctx->display.selfCheck = 1;
  EXPECT_TRUE(cslAddReply(ctx, display, nullptr, "r", 1, CSL_LT_REPLY, 1)->type &
              CSL_LT_HIDDENREPLY);
}

// cslFindInputLine returns, for group 5, the reply with last argument 0 or the incomplete marker
// with 1, and sets the owner; a group with no lines gives null. Deleting the command clears the
// owner links of its replies.
TEST(LineLookup, InputLineOfAGroupAndOwnersOfDeletedCommands) {
  TestConsole t;
  CslConsole* ctx = t.ctx;
  CslLine* typed = cslAddLine(ctx, nullptr, nullptr, "dis qmgr", -1, CSL_LT_TYPED, 5);
  CslLine* reply = cslAddLine(ctx, typed, nullptr, "reply", -1, CSL_LT_REPLY, 5);
  CslLine* marker = cslAddLine(ctx, typed, nullptr, "incomplete", -1, CSL_LT_INCOMPLETE, 5);
  cslAddLine(ctx, nullptr, nullptr, "other", -1, CSL_LT_INFO, 6);
  CslLine* owner = nullptr;
  EXPECT_EQ(cslFindInputLine(ctx, 5, 0, &owner), reply);
  EXPECT_EQ(owner, typed);
  EXPECT_EQ(cslFindInputLine(ctx, 5, 1, &owner), marker);
  EXPECT_EQ(cslFindInputLine(ctx, 9, 0, &owner), nullptr);
  cslDeleteLine(ctx, CSL_SCN_OUTPUT, typed, 1);
  EXPECT_EQ(reply->owner, nullptr);
  EXPECT_EQ(marker->owner, nullptr);
}

// Clearing the screen at height 25 adds 24 fillers, one less than the height. Each new line uses
// up fillers as output scrolls, so between 24 and 26 lines remove them all; afterwards the fillers
// take no rows, and the count is the first line plus those added.
TEST(LineFillers, ClearScreenFillersLeaveAsOutputScrollsPast) {
  TestConsole t(0);
  CslConsole* ctx = t.ctx;
  ctx->display.flags &= ~CSL_DF_LINEMODE;
  ctx->display.height = 25;
  add(ctx, "before");
  cslClearScreen(ctx);
  EXPECT_EQ(ctx->display.fillers, 24);
  int added = 0;
  while (ctx->display.fillers > 0 && added < 100) {
    add(ctx, "out " + std::to_string(added++));
  }
  EXPECT_EQ(ctx->display.fillers, 0);
  EXPECT_GE(added, 24);
  EXPECT_LE(added, 26);
  // Rows stay chained after the fillers went.
  int row = ctx->display.sections[0].oldest->firstRow;
  // Each line's firstRow must equal the previous line's firstRow plus its rows.
  for (CslLine* l = ctx->display.sections[0].oldest; l; l = l->next) {
    EXPECT_EQ(l->firstRow, row);
    row += l->rows;
  }
  EXPECT_EQ(cslNumLines(ctx, CSL_SCN_OUTPUT), 1 + added);
}

}  // namespace
