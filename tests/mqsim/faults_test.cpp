// Faults a queue manager can be told to show: refused connects, connections
// that break after a number of calls, slow, silent and oversized replies.  Each
// gives the reason code IBM MQ gives.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "helpers.h"

using namespace simtest;

namespace {

using Clock = std::chrono::steady_clock;

long long MsSince(Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
}

MQLONG Disconnect(MQHCONN* h) {
  MQLONG cc, rc;
  MQDISC(h, &cc, &rc);
  return rc;
}

TEST(Faults, ConnectFailsWithTheReasonGiven) {
  for (MQLONG reason : {MQRC_NOT_AUTHORIZED, MQRC_CONNECTION_NOT_AVAILABLE, MQRC_Q_MGR_NOT_AVAILABLE}) {
    std::string qm = NewQueueManager();
    EnvVar fail("MQSIM_CONNECT_FAIL", qm + "=" + std::to_string(reason));
    Conn c(qm);
    EXPECT_EQ(c.reason, reason);
    EXPECT_EQ(c.h, MQHC_UNUSABLE_HCONN);
  }
}

// The console's connect retries: without the application name after
// MQRC_CNO_ERROR, then without accounting options, then without the binding
// option after MQRC_OPTIONS_ERROR.
TEST(Faults, RefusedConnectOptionsGoAwayOneByOne) {
  std::string qm = NewQueueManager();
  EnvVar refuse("MQSIM_REFUSE", qm + "=APPLNAME,ACCOUNTING,BINDING");
  struct Attempt {
    MQLONG version, options, reason;
  };
  const MQLONG acct = MQCNO_ACCOUNTING_MQI_DISABLED | MQCNO_ACCOUNTING_Q_DISABLED;
  const Attempt attempts[] = {
      {MQCNO_VERSION_7, MQCNO_HANDLE_SHARE_BLOCK | MQCNO_LOCAL_BINDING | acct, MQRC_CNO_ERROR},
      {MQCNO_VERSION_1, MQCNO_HANDLE_SHARE_BLOCK | MQCNO_LOCAL_BINDING | acct, MQRC_OPTIONS_ERROR},
      {MQCNO_VERSION_1, MQCNO_HANDLE_SHARE_BLOCK | MQCNO_LOCAL_BINDING, MQRC_OPTIONS_ERROR},
      {MQCNO_VERSION_1, MQCNO_HANDLE_SHARE_BLOCK, MQRC_NONE},
  };
  for (const Attempt& a : attempts) {
    MQCNO cno = MQCNO_DEFAULT;
    cno.Version = a.version;
    cno.Options = a.options;
    MQHCONN h;
    EXPECT_EQ(Connect(qm, &cno, &h), a.reason) << a.version << " " << a.options;
    if (h != MQHC_UNUSABLE_HCONN) Disconnect(&h);
  }
}

// After N MQI calls every connection of the queue manager breaks: the call that
// crosses the limit, later calls, a call waiting in MQGET on another connection
// and MQDISC all get the reason; a new connection works.
TEST(Faults, ConnectionsBreakAfterSoManyCalls) {
  for (MQLONG reason : {MQRC_CONNECTION_BROKEN, MQRC_Q_MGR_QUIESCING, MQRC_Q_MGR_STOPPING}) {
    std::string qm = NewQueueManager();
    EnvVar after("MQSIM_BREAK_AFTER", qm + "=5");
    EnvVar why("MQSIM_BREAK_REASON", qm + "=" + std::to_string(reason));
    Conn waiter(qm), worker(qm);
    ASSERT_EQ(waiter.reason, MQRC_NONE);
    MQHOBJ in = waiter.Open("SYSTEM.DEFAULT.LOCAL.QUEUE", MQOO_INPUT_SHARED);  // call 1
    std::atomic<MQLONG> waitResult{-1};
    std::thread t([&] { waitResult = waiter.Get(in, nullptr, nullptr, MQGMO_NO_SYNCPOINT, MQWI_UNLIMITED); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // call 2 is waiting
    MQHOBJ out = worker.Open("SYSTEM.DEFAULT.LOCAL.QUEUE", MQOO_INQUIRE);  // call 3
    MQLONG sel = MQIA_CURRENT_Q_DEPTH, depth = 0, cc, rc;
    for (int i = 4; i <= 5; ++i) {
      MQINQ(worker.h, out, 1, &sel, 1, &depth, 0, nullptr, &cc, &rc);
      EXPECT_EQ(rc, MQRC_NONE) << "call " << i;
    }
    MQINQ(worker.h, out, 1, &sel, 1, &depth, 0, nullptr, &cc, &rc);  // call 6
    EXPECT_EQ(cc, MQCC_FAILED);
    EXPECT_EQ(rc, reason);
    t.join();
    EXPECT_EQ(waitResult, reason);
    MQINQ(worker.h, out, 1, &sel, 1, &depth, 0, nullptr, &cc, &rc);
    EXPECT_EQ(rc, reason);
    EXPECT_EQ(Disconnect(&worker.h), reason);
    EXPECT_EQ(worker.h, MQHC_UNUSABLE_HCONN);  // released all the same
    Conn fresh(qm);
    EXPECT_EQ(fresh.reason, MQRC_NONE);
    EXPECT_EQ(fresh.Depth("SYSTEM.DEFAULT.LOCAL.QUEUE"), 0);
  }
}

TEST(Faults, EveryReplyMessageWaitsForTheDelay) {
  std::string qm = NewQueueManager();
  EnvVar delay("MQSIM_REPLY_DELAY", qm + "=150");
  Conn c(qm);
  c.One("DEFINE QLOCAL(SLOW.A)");
  c.One("DEFINE QLOCAL(SLOW.B)");
  MQBYTE id[24];
  auto start = Clock::now();
  c.Request(Pcf(MQCMD_ESCAPE).Int(MQIACF_ESCAPE_TYPE, MQET_MQSC).Str(MQCACF_ESCAPE_TEXT, "DIS QL(SLOW.*)").data,
            MQFMT_ADMIN, id);
  std::string data;
  MQMD md;
  ASSERT_EQ(c.Reply(id, &data, &md), MQRC_NONE);
  long long first = MsSince(start);
  ASSERT_EQ(c.Reply(id, &data, &md), MQRC_NONE);
  long long second = MsSince(start);
  // Measured from the request, not between the two arrivals: a late wake-up
  // of this thread for the first reply would shorten the gap between them.
  EXPECT_GE(first, 150);
  EXPECT_GE(second, 300);
  EXPECT_EQ(ParseResponse(data).control, MQCFC_LAST);
}

TEST(Faults, ASilentCommandServerLeavesRequestsQueued) {
  std::string qm = NewQueueManager();
  EnvVar silent("MQSIM_SILENT", qm);
  Conn c(qm);
  MQBYTE id[24];
  c.Request(Pcf(MQCMD_PING_Q_MGR).data, MQFMT_ADMIN, id);
  std::string data;
  MQMD md;
  EXPECT_EQ(c.Reply(id, &data, &md, 300), MQRC_NO_MSG_AVAILABLE);
  EXPECT_EQ(c.Depth("SYSTEM.ADMIN.COMMAND.QUEUE"), 1);
}

// Padded replies are larger than a small buffer (MQRC_TRUNCATED_MSG_FAILED with
// the whole length) and read the same as unpadded ones.
TEST(Faults, PaddedRepliesTruncateSmallBuffers) {
  std::string plainQm = NewQueueManager();
  Conn plain(plainQm);
  std::vector<Response> expected = plain.Mqsc("DIS QMGR QMNAME");
  std::string qm = NewQueueManager();
  EnvVar pad("MQSIM_REPLY_PAD", qm + "=20000");
  Conn c(qm);
  MQBYTE id[24];
  c.Request(Pcf(MQCMD_ESCAPE).Int(MQIACF_ESCAPE_TYPE, MQET_MQSC).Str(MQCACF_ESCAPE_TEXT, "DIS QMGR QMNAME").data,
            MQFMT_ADMIN, id);
  std::string data;
  MQMD md;
  MQLONG length = 0;
  EXPECT_EQ(c.Reply(id, &data, &md, 10000, 1024, &length), MQRC_TRUNCATED_MSG_FAILED);
  EXPECT_EQ(length, 20000);
  ASSERT_EQ(c.Reply(id, &data, &md), MQRC_NONE);
  EXPECT_EQ(data.size(), 20000u);
  Response r = ParseResponse(data);
  ASSERT_EQ(expected.size(), 1u);
  EXPECT_EQ(r.text, expected[0].text.replace(expected[0].text.find(plainQm), plainQm.size(), qm));
  EXPECT_EQ(r.control, MQCFC_LAST);
}

TEST(Faults, UnreadableSettingsAreReportedAndIgnored) {
  std::string qm = NewQueueManager();
  EnvVar delay("MQSIM_REPLY_DELAY", qm + "=soon");
  EnvVar refuse("MQSIM_REFUSE", qm + "=APPLNAME,NOTHING");
  testing::internal::CaptureStderr();
  MQCNO cno = MQCNO_DEFAULT;
  cno.Version = MQCNO_VERSION_7;
  MQHCONN h;
  EXPECT_EQ(Connect(qm, &cno, &h), MQRC_CNO_ERROR);  // the word it knows still counts
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("mqsim: MQSIM_REPLY_DELAY: 'soon' is not a number; 0 is used"), std::string::npos) << err;
  EXPECT_NE(err.find("mqsim: MQSIM_REFUSE: 'NOTHING' is not understood and is ignored"), std::string::npos) << err;
  Conn c(qm);
  auto start = Clock::now();
  c.One("PING QMGR");
  EXPECT_LT(MsSince(start), 1000);  // no delay
}

// The libraries of an older MQ (folder noconnx) offer every entry point but
// MQCONNX; MQCONN through them reaches the same queue managers.
TEST(Faults, AnOlderMqHasNoMqconnx) {
  std::string qm = NewQueueManager();
  for (const char* lib : {"libmqm_r.so", "libmqic_r.so"}) {
    void* h = dlopen((std::string(MQSIM_LIB_DIR) + "/noconnx/" + lib).c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    EXPECT_EQ(dlsym(h, "MQCONNX"), nullptr) << lib;
    for (const char* fn : {"MQCONN", "MQDISC", "MQOPEN", "MQCLOSE", "MQGET", "MQPUT", "MQPUT1", "MQINQ", "MQSET",
                           "MQCMIT", "MQBACK"})
      EXPECT_NE(dlsym(h, fn), nullptr) << lib << " " << fn;
  }
  void* server = dlopen((std::string(MQSIM_LIB_DIR) + "/noconnx/libmqm_r.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  auto conn = reinterpret_cast<PFN_MQCONN>(dlsym(server, "MQCONN"));
  auto disc = reinterpret_cast<PFN_MQDISC>(dlsym(server, "MQDISC"));
  char name[48];
  memset(name, ' ', 48);
  memcpy(name, qm.data(), qm.size());
  MQHCONN hc;
  MQLONG cc, rc;
  conn(name, &hc, &cc, &rc);
  EXPECT_EQ(rc, MQRC_NONE);
  disc(&hc, &cc, &rc);
  EXPECT_EQ(rc, MQRC_NONE);
}

}  // namespace
