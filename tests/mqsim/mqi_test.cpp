// MQI behaviour of the simulated queue manager: connections, opens, puts and
// gets with their options and the reason codes IBM MQ gives for misuse.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "helpers.h"

using namespace simtest;

namespace {

// Unlike simtest::Connect, this version returns the handle. It uses MQCONN when no MQCNO is given
// and MQCONNX otherwise. An empty name becomes 48 blanks.
MQHCONN Connect(const std::string& name, MQLONG* rc, MQCNO* cno = nullptr) {
  char n[48];
  memset(n, ' ', 48);
  memcpy(n, name.data(), name.size());
  MQHCONN h = MQHC_UNUSABLE_HCONN;
  MQLONG cc;
  if (cno) MQCONNX(n, cno, &h, &cc, rc);
  else MQCONN(n, &h, &cc, rc);
  return h;
}

// The handle is taken by value, so the caller's variable keeps the old value. ConnectNames relies
// on this to issue a second MQDISC on a handle that is already gone.
void Disconnect(MQHCONN h) {
  MQLONG cc, rc;
  MQDISC(&h, &cc, &rc);
}

// Members are initialised in declaration order, so qm names a fresh queue manager before c
// connects to it.
class Mqi : public ::testing::Test {
 protected:
  std::string qm = NewQueueManager();
  Conn c{qm};
  void SetUp() override { ASSERT_EQ(c.reason, MQRC_NONE); }
};

TEST_F(Mqi, ConnectNames) {
  MQLONG rc;
  // NewQueueManager left only qm in MQSIM_QMGRS, so the blank name must resolve to qm.
  MQHCONN h = Connect("", &rc);  // the first of MQSIM_QMGRS
  EXPECT_EQ(rc, MQRC_NONE);
  MQHOBJ o;
  MQOD od = MQOD_DEFAULT;
  od.ObjectType = MQOT_Q_MGR;
  MQLONG cc, sel = MQCA_Q_MGR_NAME;
  MQOPEN(h, &od, MQOO_INQUIRE, &o, &cc, &rc);
  ASSERT_EQ(rc, MQRC_NONE);
  char name[48];
  MQINQ(h, o, 1, &sel, 0, nullptr, 48, name, &cc, &rc);
  EXPECT_EQ(std::string(name, 48).substr(0, qm.size()), qm);
  // The returned name is blank-padded: the byte right after qm must be a blank.
  EXPECT_EQ(name[qm.size()], ' ');
  Disconnect(h);
  Connect("NO.SUCH.QMGR", &rc);
  EXPECT_EQ(rc, MQRC_Q_MGR_NAME_ERROR);
  MQCNO bad = MQCNO_DEFAULT;
  // BLOCK and NO_BLOCK together contradict each other, giving MQRC_OPTIONS_ERROR. An unknown
  // Version gives MQRC_CNO_ERROR instead.
  bad.Options = MQCNO_HANDLE_SHARE_BLOCK | MQCNO_HANDLE_SHARE_NO_BLOCK;
  Connect(qm, &rc, &bad);
  EXPECT_EQ(rc, MQRC_OPTIONS_ERROR);
  bad = MQCNO_DEFAULT;
  bad.Version = 42;
  Connect(qm, &rc, &bad);
  EXPECT_EQ(rc, MQRC_CNO_ERROR);
  MQCNO full = MQCNO_DEFAULT;
  full.Version = MQCNO_VERSION_7;
  full.Options = MQCNO_HANDLE_SHARE_BLOCK | MQCNO_LOCAL_BINDING | MQCNO_ACCOUNTING_MQI_DISABLED |
                 MQCNO_ACCOUNTING_Q_DISABLED;
  memcpy(full.ApplName, "Kesta Software TAMLO        ", 28);
  h = Connect(qm, &rc, &full);
  EXPECT_EQ(rc, MQRC_NONE);
  // Filtering on the application tag finds the connection, which shows that the ApplName of the
  // version-7 MQCNO was recorded.
  EXPECT_NE(c.One("DIS CONN(*) WHERE(APPLTAG EQ 'Kesta Software TAMLO')").find("AMQ8276I"), std::string::npos);
  Disconnect(h);
  MQLONG cc2;
  MQDISC(&h, &cc2, &rc);
  EXPECT_EQ(rc, MQRC_HCONN_ERROR);
}

TEST_F(Mqi, PutAndGetByIdentifiers) {
  c.One("DEFINE QLOCAL(MQI.Q)");
  MQHOBJ o = c.Open("MQI.Q", MQOO_OUTPUT | MQOO_INPUT_SHARED | MQOO_BROWSE);
  MQMD a = MQMD_DEFAULT, b = MQMD_DEFAULT;
  memcpy(a.CorrelId, "CORREL-A", 8);
  memcpy(b.CorrelId, "CORREL-B", 8);
  memcpy(b.ReplyToQ, "REPLY.Q", 7);
  ASSERT_EQ(c.Put(o, "first", &a), MQRC_NONE);
  ASSERT_EQ(c.Put(o, "second", &b), MQRC_NONE);
  EXPECT_NE(memcmp(a.MsgId, b.MsgId, 24), 0);
  EXPECT_EQ(memcmp(a.MsgId, "AMQ ", 4), 0);
  EXPECT_EQ(std::string(b.ReplyToQMgr, qm.size()), qm);  // filled in by the put
  std::string data;
  MQMD want = MQMD_DEFAULT;
  memcpy(want.CorrelId, "CORREL-B", 8);
  // Matching on CorrelId returns "second" even though "first" was put earlier.
  ASSERT_EQ(c.Get(o, &data, &want), MQRC_NONE);
  EXPECT_EQ(data, "second");
  EXPECT_EQ(std::string(want.ReplyToQ, 7), "REPLY.Q");
  want = MQMD_DEFAULT;
  memcpy(want.MsgId, b.MsgId, 24);
  // The message with that MsgId was consumed by the previous get, so nothing matches.
  EXPECT_EQ(c.Get(o, &data, &want), MQRC_NO_MSG_AVAILABLE);
  want = MQMD_DEFAULT;
  EXPECT_EQ(c.Get(o, &data, &want, MQGMO_BROWSE_FIRST), MQRC_NONE);
  EXPECT_EQ(data, "first");
  EXPECT_EQ(c.Get(o, &data, &want, MQGMO_BROWSE_NEXT), MQRC_NO_MSG_AVAILABLE);
  want = MQMD_DEFAULT;
  EXPECT_EQ(c.Get(o, &data, &want), MQRC_NONE);
  EXPECT_EQ(data, "first");
  EXPECT_EQ(c.Get(o, &data), MQRC_NO_MSG_AVAILABLE);
}

// Messages come out highest priority first: 7, then 4, then 1. "priority 7" is 10 bytes. A 4-byte
// get without MQGMO_ACCEPT_TRUNCATED_MSG fails, reports 10 and leaves all three messages. With the
// option, the message is removed and "prio" is returned.
TEST_F(Mqi, PriorityOrderAndTruncation) {
  c.One("DEFINE QLOCAL(MQI.P)");
  MQHOBJ o = c.Open("MQI.P", MQOO_OUTPUT | MQOO_INPUT_AS_Q_DEF);
  for (int p : {1, 7, 4}) {
    MQMD md = MQMD_DEFAULT;
    md.Priority = p;
    c.Put(o, "priority " + std::to_string(p), &md);
  }
  std::string data;
  MQLONG len = 0;
  EXPECT_EQ(c.Get(o, &data, nullptr, MQGMO_NO_SYNCPOINT, 0, 4, &len), MQRC_TRUNCATED_MSG_FAILED);
  EXPECT_EQ(len, 10);
  EXPECT_EQ(c.Depth("MQI.P"), 3);  // still there
  EXPECT_EQ(c.Get(o, &data, nullptr, MQGMO_ACCEPT_TRUNCATED_MSG, 0, 4, &len), MQRC_TRUNCATED_MSG_ACCEPTED);
  EXPECT_EQ(data, "prio");
  EXPECT_EQ(c.Get(o, &data), MQRC_NONE);
  EXPECT_EQ(data, "priority 4");
  EXPECT_EQ(c.Get(o, &data), MQRC_NONE);
  EXPECT_EQ(data, "priority 1");
}

TEST_F(Mqi, WaitsEndWithAMessageTheIntervalOrTheConnection) {
  c.One("DEFINE QLOCAL(MQI.W)");
  MQHOBJ o = c.Open("MQI.W", MQOO_INPUT_SHARED);
  auto t0 = std::chrono::steady_clock::now();
  EXPECT_EQ(c.Get(o, nullptr, nullptr, MQGMO_NO_SYNCPOINT, 200), MQRC_NO_MSG_AVAILABLE);
  auto waited = std::chrono::steady_clock::now() - t0;
  // The bounds allow for timer slack around the 200 ms wait.
  EXPECT_GE(waited, std::chrono::milliseconds(190));
  EXPECT_LT(waited, std::chrono::milliseconds(2000));
  // Unlimited wait, satisfied by a put from another connection.
  std::thread putter([&] {
    // The sleep lets the main thread enter its unlimited MQGET before the put arrives.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Conn other(qm);
    MQHOBJ p = other.Open("MQI.W", MQOO_OUTPUT);
    other.Put(p, "wake");
  });
  std::string data;
  EXPECT_EQ(c.Get(o, &data, nullptr, MQGMO_NO_SYNCPOINT, MQWI_UNLIMITED), MQRC_NONE);
  EXPECT_EQ(data, "wake");
  putter.join();
  // Unlimited wait on a shared handle, ended by MQDISC from another thread.
  MQLONG rc;
  MQCNO cno = MQCNO_DEFAULT;
  cno.Options = MQCNO_HANDLE_SHARE_BLOCK;
  MQHCONN h = Connect(qm, &rc, &cno);
  MQOD od = MQOD_DEFAULT;
  memcpy(od.ObjectName, "MQI.W", 5);
  MQHOBJ w;
  MQLONG cc;
  MQOPEN(h, &od, MQOO_INPUT_SHARED, &w, &cc, &rc);
  MQLONG getRc = 0;
  std::thread getter([&] {
    MQMD md = MQMD_DEFAULT;
    MQGMO gmo = MQGMO_DEFAULT;
    gmo.Options = MQGMO_WAIT;
    gmo.WaitInterval = MQWI_UNLIMITED;
    char buf[16];
    MQLONG len, gcc;
    MQGET(h, w, &md, &gmo, 16, buf, &len, &gcc, &getRc);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // MQDISC writes to its handle argument. The main thread disconnects through a copy, so h, which
  // the getter thread still reads, is left unchanged. The blocked get then ends with
  // MQRC_HCONN_ERROR.
  MQHCONN copy = h;
  MQDISC(&copy, &cc, &rc);
  getter.join();
  EXPECT_EQ(rc, MQRC_NONE);
  EXPECT_EQ(getRc, MQRC_HCONN_ERROR);
}

TEST_F(Mqi, HandleSharingRules) {
  MQLONG rc;
  // A default MQCNO has no share option, so the handle belongs to the connecting thread. Another
  // thread using it gets MQRC_HCONN_ERROR.
  MQCNO none = MQCNO_DEFAULT;  // thread-bound handle
  MQHCONN h = Connect(qm, &rc, &none);
  MQLONG threadRc = 0;
  std::thread([&] {
    MQOD od = MQOD_DEFAULT;
    od.ObjectType = MQOT_Q_MGR;
    MQHOBJ o;
    MQLONG cc;
    MQOPEN(h, &od, MQOO_INQUIRE, &o, &cc, &threadRc);
  }).join();
  EXPECT_EQ(threadRc, MQRC_HCONN_ERROR);
  Disconnect(h);
  MQCNO noBlock = MQCNO_DEFAULT;
  noBlock.Options = MQCNO_HANDLE_SHARE_NO_BLOCK;
  h = Connect(qm, &rc, &noBlock);
  c.One("DEFINE QLOCAL(MQI.NB)");
  MQOD od = MQOD_DEFAULT;
  memcpy(od.ObjectName, "MQI.NB", 6);
  MQHOBJ o;
  MQLONG cc;
  MQOPEN(h, &od, MQOO_INPUT_SHARED, &o, &cc, &rc);
  std::thread waiter([&] {
    MQMD md = MQMD_DEFAULT;
    MQGMO gmo = MQGMO_DEFAULT;
    gmo.Options = MQGMO_WAIT;
    // The 400 ms wait keeps the waiter inside MQGET when the main thread calls at 100 ms. The join
    // then lasts until the wait runs out.
    gmo.WaitInterval = 400;
    MQLONG len, wcc, wrc;
    MQGET(h, o, &md, &gmo, 0, nullptr, &len, &wcc, &wrc);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  MQOD qmod = MQOD_DEFAULT;
  qmod.ObjectType = MQOT_Q_MGR;
  MQHOBJ q2;
  // With NO_BLOCK, a second call on the busy handle returns MQRC_CALL_IN_PROGRESS at once instead
  // of waiting.
  MQOPEN(h, &qmod, MQOO_INQUIRE, &q2, &cc, &rc);
  EXPECT_EQ(rc, MQRC_CALL_IN_PROGRESS);
  waiter.join();
  Disconnect(h);
}

TEST_F(Mqi, OpenRulesAndMisuse) {
  c.One("DEFINE QLOCAL(MQI.X) NOSHARE");
  c.One("DEFINE QALIAS(MQI.ALIAS) TARGET(MQI.X)");
  c.One("DEFINE QALIAS(MQI.BROKEN) TARGET(NO.SUCH.Q)");
  c.One("DEFINE QLOCAL(MQI.OFF) PUT(DISABLED) GET(DISABLED)");
  c.One("DEFINE QLOCAL(MQI.SMALL) MAXDEPTH(1) MAXMSGL(5)");
  MQLONG rc;
  MQHOBJ x = c.Open("MQI.X", MQOO_INPUT_SHARED);
  // The alias resolves to the same NOSHARE queue, which already has an input handle open, so the
  // open is refused.
  c.Open("MQI.ALIAS", MQOO_INPUT_SHARED, &rc);
  EXPECT_EQ(rc, MQRC_OBJECT_IN_USE);  // NOSHARE
  c.Close(&x);
  // MQCLOSE resets the handle, so a second close sees an invalid handle.
  EXPECT_EQ(x, MQHO_UNUSABLE_HOBJ);
  EXPECT_EQ(c.Close(&x), MQRC_HOBJ_ERROR);
  struct Row { const char* queue; MQLONG options; MQLONG reason; };
  const Row rows[] = {
      {"NO.SUCH.Q", MQOO_OUTPUT, MQRC_UNKNOWN_OBJECT_NAME},
      {"MQI.BROKEN", MQOO_OUTPUT, MQRC_UNKNOWN_ALIAS_BASE_Q},
      {"MQI.X", MQOO_INPUT_SHARED | MQOO_INPUT_EXCLUSIVE, MQRC_OPTIONS_ERROR},
      {"MQI.X", 0, MQRC_OPTIONS_ERROR},
      {"SYSTEM.DEFAULT.REMOTE.QUEUE", MQOO_INPUT_SHARED, MQRC_OPTION_NOT_VALID_FOR_TYPE},
  };
  for (const Row& row : rows) {
    c.Open(row.queue, row.options, &rc);
    EXPECT_EQ(rc, row.reason) << row.queue;
  }
  MQHOBJ off = c.Open("MQI.OFF", MQOO_OUTPUT | MQOO_INPUT_SHARED);
  EXPECT_EQ(c.Put(off, "x"), MQRC_PUT_INHIBITED);
  EXPECT_EQ(c.Get(off, nullptr), MQRC_GET_INHIBITED);
  MQHOBJ small = c.Open("MQI.SMALL", MQOO_OUTPUT);
  // MAXMSGL(5): "too long" is 8 bytes, while "ok" fits. MAXDEPTH(1): with "ok" queued, "full"
  // finds the queue full.
  EXPECT_EQ(c.Put(small, "too long"), MQRC_MSG_TOO_BIG_FOR_Q);
  EXPECT_EQ(c.Put(small, "ok"), MQRC_NONE);
  EXPECT_EQ(c.Put(small, "full"), MQRC_Q_FULL);
  EXPECT_EQ(c.Get(small, nullptr), MQRC_NOT_OPEN_FOR_INPUT);
  MQMD bad = MQMD_DEFAULT;
  bad.Persistence = 7;
  EXPECT_EQ(c.Put(small, "x", &bad), MQRC_PERSISTENCE_ERROR);
  MQMD badStruc = MQMD_DEFAULT;
  memcpy(badStruc.StrucId, "XX  ", 4);
  EXPECT_EQ(c.Put(small, "x", &badStruc), MQRC_MD_ERROR);
  MQLONG cc;
  // These handle values were never obtained in this test, so each invalid handle is rejected.
  MQPUT(c.h, 987654, &bad, nullptr, 0, nullptr, &cc, &rc);
  EXPECT_EQ(rc, MQRC_HOBJ_ERROR);
  MQPUT(424242, small, &bad, nullptr, 0, nullptr, &cc, &rc);
  EXPECT_EQ(rc, MQRC_HCONN_ERROR);
}

TEST_F(Mqi, ModelQueueMakesDynamicQueues) {
  MQOD od;
  MQLONG rc;
  MQHOBJ o = MQHO_UNUSABLE_HOBJ;
  od = MQOD_DEFAULT;
  memcpy(od.ObjectName, "SYSTEM.DEFAULT.MODEL.QUEUE", 26);
  // The '*' asks the queue manager to generate the rest of the name. The 26-character result
  // starting "TAMLO.BOB." means 16 characters replaced it.
  memcpy(od.DynamicQName, "TAMLO.BOB.*", 11);
  MQLONG cc;
  MQOPEN(c.h, &od, MQOO_INPUT_EXCLUSIVE, &o, &cc, &rc);
  ASSERT_EQ(rc, MQRC_NONE);
  std::string name(od.ObjectName, 48);
  name = name.substr(0, name.find(' '));
  EXPECT_EQ(name.substr(0, 10), "TAMLO.BOB.");
  EXPECT_EQ(name.size(), 26u);
  EXPECT_NE(c.One("DIS QL(" + name + ") DEFTYPE").find("DEFTYPE(TEMPDYN)"), std::string::npos);
  MQOD again = MQOD_DEFAULT;
  memcpy(again.ObjectName, "SYSTEM.DEFAULT.MODEL.QUEUE", 26);
  // Asking the model for the exact name just generated collides with the existing queue.
  memcpy(again.DynamicQName, name.data(), name.size());
  MQHOBJ o2;
  MQOPEN(c.h, &again, MQOO_INPUT_SHARED, &o2, &cc, &rc);
  EXPECT_EQ(rc, MQRC_OBJECT_ALREADY_EXISTS);
  c.Close(&o);
  EXPECT_EQ(c.Mqsc("DIS QL(" + name + ")")[0].reason, MQRC_UNKNOWN_OBJECT_NAME);  // deleted at close
}

TEST_F(Mqi, SyncpointCommitAndBackout) {
  c.One("DEFINE QLOCAL(MQI.UOW)");
  MQHOBJ o = c.Open("MQI.UOW", MQOO_OUTPUT | MQOO_INPUT_SHARED);
  // Under syncpoint, the message counts toward depth but cannot be got until MQCMIT.
  ASSERT_EQ(c.Put(o, "a", nullptr, MQPMO_SYNCPOINT), MQRC_NONE);
  EXPECT_EQ(c.Depth("MQI.UOW"), 1);  // counted, but not yet gettable
  EXPECT_EQ(c.Get(o, nullptr), MQRC_NO_MSG_AVAILABLE);
  MQLONG cc, rc;
  MQCMIT(c.h, &cc, &rc);
  EXPECT_EQ(rc, MQRC_NONE);
  std::string data;
  MQMD md = MQMD_DEFAULT;
  EXPECT_EQ(c.Get(o, &data, &md, MQGMO_SYNCPOINT), MQRC_NONE);
  EXPECT_EQ(c.Depth("MQI.UOW"), 0);
  // MQBACK undoes the syncpoint get, restores the message and raises its BackoutCount to 1.
  MQBACK(c.h, &cc, &rc);
  md = MQMD_DEFAULT;
  EXPECT_EQ(c.Get(o, &data, &md), MQRC_NONE);
  EXPECT_EQ(data, "a");
  EXPECT_EQ(md.BackoutCount, 1);
}

TEST_F(Mqi, Put1AndAliasAndInquireSet) {
  c.One("DEFINE QLOCAL(MQI.BASE)");
  c.One("DEFINE QALIAS(MQI.AL) TARGET(MQI.BASE)");
  MQOD od = MQOD_DEFAULT;
  memcpy(od.ObjectName, "MQI.AL", 6);
  MQMD md = MQMD_DEFAULT;
  MQPMO pmo = MQPMO_DEFAULT;
  MQLONG cc, rc;
  char text[] = "via alias";
  MQPUT1(c.h, &od, &md, &pmo, 9, text, &cc, &rc);
  EXPECT_EQ(rc, MQRC_NONE);
  // MQPUT1 through the alias reports the base queue it resolved to.
  EXPECT_EQ(std::string(pmo.ResolvedQName, 8), "MQI.BASE");
  EXPECT_EQ(c.Depth("MQI.BASE"), 1);
  MQHOBJ o = c.Open("MQI.BASE", MQOO_INQUIRE | MQOO_SET);
  MQLONG sels[3] = {MQIA_Q_TYPE, MQIA_MAX_Q_DEPTH, MQCA_Q_NAME};
  MQLONG ints[2];
  char name[48];
  // Three selectors: two integer attributes and the 48-character queue name. An integer count of 1
  // for two integer selectors gives a warning rather than a failure.
  MQINQ(c.h, o, 3, sels, 2, ints, 48, name, &cc, &rc);
  EXPECT_EQ(rc, MQRC_NONE);
  EXPECT_EQ(ints[0], MQQT_LOCAL);
  EXPECT_EQ(ints[1], 5000);
  MQINQ(c.h, o, 3, sels, 1, ints, 48, name, &cc, &rc);
  EXPECT_EQ(rc, MQRC_INT_ATTR_COUNT_TOO_SMALL);
  EXPECT_EQ(cc, MQCC_WARNING);
  MQLONG unknown = 1999;
  MQINQ(c.h, o, 1, &unknown, 1, ints, 0, nullptr, &cc, &rc);
  EXPECT_EQ(rc, MQRC_SELECTOR_ERROR);
  MQLONG inhibit = MQIA_INHIBIT_PUT, yes = MQQA_PUT_INHIBITED;
  // Setting MQIA_INHIBIT_PUT through MQSET shows up as PUT(DISABLED) in MQSC.
  MQSET(c.h, o, 1, &inhibit, 1, &yes, 0, nullptr, &cc, &rc);
  EXPECT_EQ(rc, MQRC_NONE);
  EXPECT_NE(c.One("DIS QL(MQI.BASE) PUT").find("PUT(DISABLED)"), std::string::npos);
}

}  // namespace

namespace {

// The command server lists the handles of the requester's connection (and puts
// each reply) while the requester waits on its reply queue: neither waits for
// the other.
TEST(MqiLocks, HandlesOfTheReplyQueueAreListedWhileTheRequesterWaits) {
  std::string qm = NewQueueManager();
  Conn c(qm);
  // Opening the reply queue first means each listing includes it among the connection's handles.
  // Mqsc then waits up to 10 s in MQGET for each reply. If the listing had to wait for that MQGET,
  // no reply would arrive and the test would fail.
  c.Mqsc("PING QMGR");  // opens the reply queue
  std::vector<MQHOBJ> extra;
  for (int i = 0; i < 20; ++i) extra.push_back(c.Open("SYSTEM.DEFAULT.LOCAL.QUEUE", MQOO_OUTPUT));
  for (int round = 0; round < 30; ++round) {
    std::vector<Response> r = c.Mqsc("DIS QSTATUS(*) TYPE(HANDLE) ALL");
    // More than 20 responses are needed, because the 20 extra output handles are listed along with
    // the reply queue.
    ASSERT_GT(r.size(), 20u);
  }
  for (MQHOBJ& o : extra) c.Close(&o);
}

}  // namespace
