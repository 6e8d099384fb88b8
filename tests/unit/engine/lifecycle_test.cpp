// A connection's life against the simulated queue manager: the connect starts
// the reply thread, a disconnect ends both threads, and the exit sequence ends
// every connection promptly.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "common/tree.h"
#include "console/testconsole.h"
#include "engine/names.h"
#include "startup/conndef.h"
#include "startup/dispatch.h"

namespace {

using Clock = std::chrono::steady_clock;

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    // The MQ library path points at the simulated queue manager, whose data lives under the test
    // directory.
    setenv("MQM_DLL_PATH", TAMLO_BINARY_DIR "/mqsim", 1);
    setenv("MQSIM_HOME", (t.dir + "/qmgrs").c_str(), 1);
    t.ctx->run.startupFlags = 0;
    t.ctx->set.respwait = 10;
  }
  void run(const char* command) { cslIssueLocalCommand(t.ctx, nullptr, command, CSL_KIND_LOCAL); }
  // Polls every 5 ms for up to 5 seconds and returns false on timeout, so a thread that never ends
  // fails the test instead of hanging it.
  static bool waitFor(const std::function<bool()>& done) {
    auto end = Clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (Clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
  TestConsole t;
};

TEST_F(Lifecycle, DisconnectEndsBothThreads) {
  // The connect must learn the command level and start both the request and reply threads.
  run("=conn qm(QM1)");
  ConnectionDef* def = cslCurrentConnection(t.ctx);
  ASSERT_TRUE(cslConnected(def));
  EXPECT_EQ(def->cmdLevelKnown, 1);
  EXPECT_GT(def->commandLevel, 0);
  EXPECT_NE(def->requestThreadId.load(), 0);
  EXPECT_NE(def->replyThreadId.load(), 0);
  run("=disc");
  // The connection is marked ended at once, but the thread numbers are cleared by the threads
  // themselves, so they are waited for.
  EXPECT_FALSE(cslConnected(def));
  // The reply thread clears its number last, after the request thread may have.
  EXPECT_TRUE(waitFor([def] { return def->requestThreadId.load() == 0 && def->replyThreadId.load() == 0; }));
  EXPECT_EQ(def->hconnReply.load(), CSL_NO_HCONN);
  cslDeleteAllConnectionDef(t.ctx);
  EXPECT_EQ(t.ctx->conns.live, nullptr);
}

TEST_F(Lifecycle, ExitEndsEveryConnectionWithoutWaiting) {
  run("=conn qm(QM1)");
  run("=conn qm(QM2)");
  ASSERT_TRUE(cslConnected(cslCurrentConnection(t.ctx)));
  // Both connections are ended by the exit sequence; the 2000 ms limit is well below the 10 second
  // respwait set in SetUp.
  auto start = Clock::now();
  cslDeleteAllConnectionDef(t.ctx);
  auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  EXPECT_EQ(t.ctx->conns.live, nullptr);
  EXPECT_LT(took.count(), 2000);  // the reply threads end on their wake-up message
}

TEST_F(Lifecycle, NameRefreshFillsTheNamesFromTheQueueManager) {
  run("=conn qm(QM1)");
  ASSERT_TRUE(cslConnected(cslCurrentConnection(t.ctx)));
  // The request asks for queue names; the dispatcher's completed counter reaching names.request
  // and a filled names tree mark the reply as handled.
  MqtNamesRequest names{nullptr, MQCMD_INQUIRE_Q_NAMES, MQCA_Q_NAME, MQCACF_Q_NAMES, 0, 0, nullptr};
  EXPECT_EQ(cslIssueMQCommand(t.ctx, "refreshnames", 0, CSL_KIND_INTERNAL, 0, 0, 0, &names, nullptr),
            1);
  EXPECT_TRUE(waitFor([&] { return t.ctx->dispatch.completed.load() >= names.request && names.names; }));
  bool found = false;
  // The tree is walked in order and must hold the command queue of the simulated queue manager.
  for (void* n = CSTreeFirst(names.names); n; n = CSTreeNext(n)) {
    found |= std::string(CSTreeData(n)) == "SYSTEM.ADMIN.COMMAND.QUEUE";
  }
  EXPECT_TRUE(found);
  // The connections are ended before the names tree is freed.
  cslDeleteAllConnectionDef(t.ctx);
  mqtFreeNames(&names);
}

}  // namespace
