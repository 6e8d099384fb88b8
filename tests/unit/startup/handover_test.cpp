// The hand-over of a command to a connection and the wait for its reply, with
// the test playing the request thread: refusal while the previous request has
// not been taken up, time-out, extension while replies keep coming, and the
// request text as it is handed over.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "console/testconsole.h"
#include "startup/conndef.h"
#include "startup/dispatch.h"
#include "vocabulary/mqsc_lookup.h"

namespace {

using Clock = std::chrono::steady_clock;

class HandOverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiseCommandFields(0);
    ctx = t.ctx;
    ctx->run.startupFlags = 0;
    ctx->set.respwait = 1;
    ASSERT_EQ(cslFindConnectionDef(ctx, 0), 0);
    def = cslCurrentConnection(ctx);
    // Retire the real request thread: the test answers the requests itself.
    def->stop = 1;
    CSSetEvent(&def->requestEvent);
    while (def->requestThreadId.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    def->hconn = 7;
    def->replyQueueOpen = 1;
    def->cmdLevelKnown = 1;
    CslDispatch& d = ctx->dispatch;
    d.started = d.submitted.load();
    d.firstReply = d.submitted.load();
  }
  void TearDown() override {
    def->hconn = CSL_NO_HCONN;
    cslDeleteAllConnectionDef(ctx);
  }
  int issue(const char* text) {
    return cslIssueMQCommand(ctx, text, 0, CSL_KIND_MQSC, 0, 0, 0, nullptr, nullptr);
  }
  // Takes up the next request and answers it after delay, raising the reply
  // activity every step meanwhile.
  std::thread answer(std::chrono::milliseconds delay, std::chrono::milliseconds step) {
    uint32_t before = ctx->dispatch.submitted.load();
    return std::thread([this, before, delay, step] {
      CslDispatch& d = ctx->dispatch;
      while (d.submitted.load() == before) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      d.started = d.submitted.load();
      for (auto waited = std::chrono::milliseconds(0); waited < delay; waited += step) {
        std::this_thread::sleep_for(step);
        d.replyActivity++;
      }
      d.firstReply = d.submitted.load();
      CSSetEvent(&def->responseEvent);
    });
  }
  TestConsole t;
  CslConsole* ctx = nullptr;
  ConnectionDef* def = nullptr;
};

TEST_F(HandOverTest, AnsweredRequestCarriesTheRewrittenText) {
  std::thread reply = answer(std::chrono::milliseconds(0), std::chrono::milliseconds(1));
  EXPECT_EQ(issue("ALTER QLOCAL(Q) MAXDEPTH(1,000)"), 1);
  reply.join();
  EXPECT_STREQ(def->requestBuffer, "ALTER QLOCAL(Q) MAXDEPTH(1000)");
  EXPECT_EQ(def->requestKind, CSL_KIND_MQSC);
  EXPECT_EQ(ctx->dispatch.submitted.load(), ctx->dispatch.issued.load());
  EXPECT_EQ(ctx->dispatch.waiting, 0);
}

// A connection whose reply queue could not be opened can get no reply, so the
// command is refused at once rather than sent.
TEST_F(HandOverTest, WithoutAReplyQueueNothingIsSent) {
  def->replyQueueOpen = 0;
  uint32_t submitted = ctx->dispatch.submitted.load();
  auto start = Clock::now();
  EXPECT_EQ(issue("DISPLAY QMGR"), 0);
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
  EXPECT_EQ(t.texts().back(), "No reply queue is open on '" + std::string(def->administered) +
                                  "'; command not sent");
  EXPECT_EQ(ctx->dispatch.submitted.load(), submitted);
}

TEST_F(HandOverTest, TimeOutThenRefusalUntilTheRequestIsTakenUp) {
  auto start = Clock::now();
  EXPECT_EQ(issue("DISPLAY QMGR"), 0);
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(900));
  EXPECT_EQ(t.texts().back(), "Timed out waiting for response");
  EXPECT_STREQ(ctx->dispatch.failedResponse, "Timed out waiting for response");

  start = Clock::now();
  EXPECT_EQ(issue("DISPLAY QMGR"), 0);
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
  EXPECT_EQ(t.texts().back(), "Previous command has not completed yet");
  def->cmdLevelKnown = 0;
  issue("DISPLAY QMGR");
  EXPECT_EQ(t.texts().back(), "Still waiting for response to command level query");
  def->cmdLevelKnown = 1;

  // Once taken up, a new command goes, even though no reply has come.
  ctx->dispatch.started = ctx->dispatch.submitted.load();
  std::thread reply = answer(std::chrono::milliseconds(0), std::chrono::milliseconds(1));
  EXPECT_EQ(issue("DISPLAY QMGR"), 1);
  reply.join();
}

TEST_F(HandOverTest, RepliesStillArrivingExtendTheWait) {
  auto start = Clock::now();
  std::thread reply = answer(std::chrono::milliseconds(2400), std::chrono::milliseconds(200));
  EXPECT_EQ(issue("DISPLAY QMGR"), 1);
  reply.join();
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(2400));
}

TEST_F(HandOverTest, EndQuitAndNoConnection) {
  EXPECT_EQ(issue("QUIT"), 1);
  EXPECT_EQ(ctx->run.exitRequested, 1);
  ctx->run.exitRequested = 0;
  def->hconn = CSL_NO_HCONN;
  uint32_t submitted = ctx->dispatch.submitted.load();
  EXPECT_EQ(issue("DISPLAY QMGR"), 0);
  EXPECT_EQ(t.texts().back(), "Not currently connected.");
  // An internal disconnect of a connection that is not there is silent.
  size_t lines = t.texts().size();
  EXPECT_EQ(cslIssueMQCommand(ctx, "=disc", 0, CSL_KIND_INTERNAL, 0, 1, 0, nullptr, nullptr), 0);
  EXPECT_EQ(t.texts().size(), lines);
  EXPECT_EQ(ctx->dispatch.submitted.load(), submitted);
}

}  // namespace
