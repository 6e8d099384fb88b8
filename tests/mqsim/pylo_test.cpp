// The companion event processor: its command-level answer, name inquiries, the
// DISPLAY commands of its objects and STOP EV, on KESTA.PYLO.COMMAND.QUEUE.
#include <gtest/gtest.h>

#include "helpers.h"

using namespace simtest;

namespace {

// This queue exists only when MQSIM_PYLO names the queue manager, as the last test shows.
const char kPyloQueue[] = "KESTA.PYLO.COMMAND.QUEUE";
constexpr MQLONG kDisplayEv = 9000, kEvAttrs = 39100, kCommandLevel = 39304, kListEvq = 9002, kEvqName = 39202;

class Pylo : public ::testing::Test {
 protected:
  // Members are built in declaration order, so MQSIM_PYLO is set to level 921 for this queue
  // manager before the connection starts it.
  std::string qm = NewQueueManager();
  EnvVar level{"MQSIM_PYLO", qm + "=921"};
  Conn c{qm};
  // MQSC text is sent wrapped in an escape PCF, addressed to the event processor's queue rather
  // than the command queue.
  std::vector<Response> Mqsc(const std::string& text) {
    return c.Send(Pcf(MQCMD_ESCAPE).Int(MQIACF_ESCAPE_TYPE, MQET_MQSC).Str(MQCACF_ESCAPE_TEXT, text).data,
                  MQFMT_ADMIN, kPyloQueue);
  }
};

TEST_F(Pylo, AnswersTheCommandLevelQuery) {
  // An extended-response command still gets a single reply here, marked last.
  std::vector<Response> r =
      c.Send(Pcf(kDisplayEv, MQCFT_COMMAND_XR).IntList(kEvAttrs, {kCommandLevel}).data, MQFMT_ADMIN, kPyloQueue);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].compCode, MQCC_OK);
  EXPECT_EQ(r[0].control, MQCFC_LAST);
  EXPECT_EQ(r[0].Int(kCommandLevel), 921);
}

TEST_F(Pylo, DisplaysItsObjects) {
  struct Case {
    const char* command;
    size_t replies;
    MQLONG compCode;
    const char* expected;  // in the first reply
  };
  const Case cases[] = {
      {"DISPLAY EV", 1, MQCC_OK, "KSTA700I: Display event processor details.\n   ALERTS(1)"},
      {"DIS EVQ(*)", 3, MQCC_OK, "KSTA700I: Display event queue details.\n   EVQ(SYSTEM.ADMIN.CHANNEL.EVENT)"},
      {"DIS EVQ(SYSTEM.ADMIN.PERFM.EVENT) QMGR(*)", 1, MQCC_OK, "EVTYPE(PERFM)"},
      {"DIS EVQ(*) WHERE(EVENTS GT 20)", 1, MQCC_OK, "EVQ(SYSTEM.ADMIN.CHANNEL.EVENT)"},
      {"DIS EVSTREAM(*) RETAIN", 2, MQCC_OK, "EVSTREAM(AUDIT)                         RETAIN(720)"},
      {"DIS EVQMGR(*) ALL", 1, MQCC_OK, "STATUS(CONNECTED)"},
      {"DIS EVSTREAM(NONE)", 1, MQCC_FAILED, "KSTA502I: EVSTREAM(NONE) not found."},
      {"DIS EVALERT(*)", 1, MQCC_FAILED, "KSTA601E: Syntax error"},  // above level 921 only
      {"DIS EVQ(*) NOSUCH", 1, MQCC_FAILED, "KSTA601E: Syntax error"},
      {"ALTER EV TRACE(ON)", 1, MQCC_FAILED, "KSTA620E: Command 'ALTER EV' is not available here."},
  };
  // Each case checks the reply count, and the code and text of the first reply. Every set must end
  // with a reply marked last.
  for (const Case& k : cases) {
    std::vector<Response> r = Mqsc(k.command);
    ASSERT_EQ(r.size(), k.replies) << k.command;
    EXPECT_EQ(r[0].compCode, k.compCode) << k.command;
    EXPECT_NE(r[0].text.find(k.expected), std::string::npos) << k.command << "\n" << r[0].text;
    EXPECT_EQ(r.back().control, MQCFC_LAST);
  }
  // A name inquiry with "*" answers with one reply per event queue, three in all, in the order the
  // last name shows.
  std::vector<Response> names = c.Send(Pcf(kListEvq).Str(kEvqName, "*").data, MQFMT_ADMIN, kPyloQueue);
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[2].Str(kEvqName), "SYSTEM.ADMIN.QMGR.EVENT");
}

TEST_F(Pylo, StopEndsTheProcessorWithoutAnAnswer) {
  MQBYTE id[24];
  // `id` receives the request's identifier, which the following Reply call uses to look for an
  // answer.
  c.Request(Pcf(MQCMD_ESCAPE).Int(MQIACF_ESCAPE_TYPE, MQET_MQSC).Str(MQCACF_ESCAPE_TEXT, "STOP EV").data,
            MQFMT_ADMIN, id, kPyloQueue);
  std::string data;
  MQMD md;
  EXPECT_EQ(c.Reply(id, &data, &md, 300), MQRC_NO_MSG_AVAILABLE);
  // This query goes to the queue after STOP EV. It is never read: the depth of 1 counts only this
  // message, and IPPROCS(0) shows nothing has the queue open for input any more.
  c.Request(Pcf(kDisplayEv).IntList(kEvAttrs, {kCommandLevel}).data, MQFMT_ADMIN, id, kPyloQueue);
  EXPECT_EQ(c.Reply(id, &data, &md, 300), MQRC_NO_MSG_AVAILABLE);
  EXPECT_EQ(c.Depth(kPyloQueue), 1);
  EXPECT_NE(c.One(std::string("DIS QL(") + kPyloQueue + ") IPPROCS").find("IPPROCS(0)"), std::string::npos);
}

TEST(PyloAbsent, NoEventProcessorWithoutTheSetting) {
  std::string qm = NewQueueManager();
  Conn c(qm);
  MQLONG rc = 0;
  c.Open(kPyloQueue, MQOO_OUTPUT, &rc);
  EXPECT_EQ(rc, MQRC_UNKNOWN_OBJECT_NAME);
}

}  // namespace
