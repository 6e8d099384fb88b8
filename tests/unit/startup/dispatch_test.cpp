// Classification of commands by the dispatcher: synonyms with parameters and
// the rest of the line, the synonym bracket check, the nest limit of wait, and
// the refusal of MQSC commands without a connection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/testconsole.h"
#include "script/reader.h"
#include "startup/dispatch.h"
#include "startup/synonyms.h"

namespace {

// Fixture for the dispatch tests. Each test gets a fresh TestConsole whose start-up flags are
// cleared, so CSL_SU_STARTING is not set when commands are issued. A reader is attached as the
// script context and reads through cmdDummyRead.
class DispatchTest : public ::testing::Test {
 protected:
  // The reader is set up by cmdInitialiseContext first. Only then is its read function replaced
  // and the reader attached to ctx->script.context, so those two assignments are not overwritten
  // by the initialisation.
  void SetUp() override {
    ctx = t.ctx;
    ctx->run.startupFlags = 0;
    cmdInitialiseContext(ctx, &reader, nullptr);
    reader.read = cmdDummyRead;
    ctx->script.context = &reader;
  }
  // Closes the reader that SetUp initialised.
  void TearDown() override { cmdCloseContext(&reader); }
  // Newest line of the console's output; the tests compare the message a command produced with it.
  std::string last() { return t.texts().back(); }
  TestConsole t;
  CslConsole* ctx = nullptr;
  ReadContext reader{};
};

TEST_F(DispatchTest, SynonymParametersAndTheRestOfTheLine) {
  // The synonym's text holds <@_Parm[1]>, which takes the first bracketed value written after the
  // synonym's name; 1 means the synonym was added.
  ASSERT_EQ(cslAddSynonym(ctx, "hist", "=set cmdhist(<@_Parm[1]>)"), 1);
  cslIssueCommand(ctx, "hist(15)");
  EXPECT_EQ(ctx->set.cmdhist, 15);
  // Upper case, blanks inside the brackets and a second value are all accepted. Only Parm[1] is
  // substituted, so cmdhist becomes 16, not 17.
  cslIssueCommand(ctx, "HIST ( 16 , 17 ) ");
  EXPECT_EQ(ctx->set.cmdhist, 16);

  // With no parameter placeholder, the words after the synonym's name follow its text. "setit
  // cmdhist(18) history(200)" becomes an =set of both keywords.
  ASSERT_EQ(cslAddSynonym(ctx, "setit", "=set"), 1);
  cslIssueCommand(ctx, "setit cmdhist(18) history(200)");
  EXPECT_EQ(ctx->set.cmdhist, 18);
  EXPECT_EQ(ctx->set.history, 200);

  // The bracket opened after "hist" is never closed. The message is shown and cmdhist keeps 18, so
  // nothing of the line is run.
  cslIssueCommand(ctx, "hist(19 cmdhist(20)");
  EXPECT_EQ(last(), "Closing bracket not found on synonym command");
  EXPECT_EQ(ctx->set.cmdhist, 18);
  // A word that only starts with a synonym's name is not that synonym.
  cslIssueCommand(ctx, "setitx cmdhist(21)");
  // The word went on as an MQSC command, and with no connection that is refused.
  EXPECT_EQ(last(), "Not currently connected.");
}

// The nest depth starts at CSL_MAX_NEST. A wait at that depth must add exactly one message and
// leave the depth as it was.
TEST_F(DispatchTest, WaitStatementsNestOnlySoDeep) {
  ctx->dispatch.nestDepth = CSL_MAX_NEST;
  size_t lines = t.texts().size();
  cslIssueCommand(ctx, "wait(0)");
  std::vector<std::string> after = t.texts();
  ASSERT_EQ(after.size(), lines + 1);
  EXPECT_EQ(after.back(), "Maximum command nest level reached");
  EXPECT_EQ(ctx->dispatch.nestDepth, CSL_MAX_NEST);
  EXPECT_EQ(ctx->dispatch.nestReported, 0);  // cleared for the next command
}

// Each command, internal (=set) or MQSC (DIS QMGR), raises dispatch.issued by one. Starting from
// N, two commands give N+2. The display's current request and the group of the newest output line
// both carry that number.
TEST_F(DispatchTest, EveryCommandGetsItsOwnRequestNumber) {
  uint32_t first = ctx->dispatch.issued.load();
  cslIssueCommand(ctx, "=set cmdhist(10)");
  cslIssueCommand(ctx, "DIS QMGR");
  EXPECT_EQ(ctx->dispatch.issued.load(), first + 2);
  EXPECT_EQ(ctx->display.currentRequest.load(), static_cast<int32_t>(first + 2));
  EXPECT_EQ(last(), "Not currently connected.");
  EXPECT_EQ(t.ctx->display.sections[CSL_SCN_OUTPUT].newest->group,
            static_cast<int32_t>(first + 2));
}

}  // namespace

namespace {

// Each case has keywords that fail a check, or names a facility that is not built. The keyword
// message must come before the "not available" one. delay(100000) is the upper bound itself, so it
// passes the range check and reaches the build message, while 0 and 100001 are refused.
TEST_F(DispatchTest, CommandsOfLaterFacilitiesCheckTheirKeywordsFirst) {
  ctx->run.fileMode = 0;
  struct Case {
    const char* command;
    const char* message;
  } cases[] = {
      {"=repeat cmd(dis qmgr) delay(0)", "The value for delay() should be between 1 and 100,000"},
      {"=repeat cmd(dis qmgr) delay(100001)", "The value for delay() should be between 1 and 100,000"},
      {"=repeat delay(5)", "Please enter a command to invoke"},
      {"=repeat cmd()", "Please enter a command to invoke"},
      {"=repeat cmd(dis qmgr) delay(100000)", "Repeating commands is not available in this build"},
      {"=key(F5) noenter", "Please specify either a cmd() or action() parameter"},
      {"=key(F5) action(none)", "Key binding is not available in this build"},
      {"=merge ccdt(x.tab) channel(*)", "The merge command should be issued while in CCDT mode"},
  };
  // The command text is streamed with each failure so that a failing case can be identified.
  for (const Case& c : cases) {
    cslIssueCommand(ctx, c.command);
    EXPECT_EQ(last(), c.message) << c.command;
  }
  // While a repeat is marked as running, another =repeat is refused as nesting before its keywords
  // are looked at.
  ctx->local.repeating = 1;
  cslIssueCommand(ctx, "=repeat cmd(dis qmgr)");
  EXPECT_EQ(last(), "You can not nest =REPEAT commands");
  ctx->local.repeating = 0;
  // In CCDT mode =merge no longer refuses outright; it checks that ccdt() and a non-empty
  // channel() are present.
  ctx->local.ccdtMode = 1;
  for (const Case& c : {Case{"=merge channel(A*)", "Please enter a CCDT parameter"},
                        Case{"=merge ccdt(x.tab)", "Please enter a CHANNEL parameter"},
                        Case{"=merge ccdt(x.tab) channel()", "The CHANNEL parameter should not be empty"}}) {
    cslIssueCommand(ctx, c.command);
    EXPECT_EQ(last(), c.message) << c.command;
  }
  // Cleared again so the mode does not carry into later commands of the fixture's console.
  ctx->local.ccdtMode = 0;
}

}  // namespace
