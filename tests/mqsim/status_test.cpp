// Status displays of publish/subscribe, services and the authorization service,
// and what a queue manager knows of the clusters it is a member of.
#include <gtest/gtest.h>

#include "helpers.h"

using namespace simtest;

namespace {

// This is a substring test, used for each expected fragment below.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class Status : public ::testing::Test {
 protected:
  std::string qm = NewQueueManager();
  Conn c{qm};
};

TEST_F(Status, PublishSubscribeServicesAndAuthorization) {
  // These definitions give the pub/sub and service status displays something of their own to
  // report.
  for (const char* cmd : {"DEFINE TOPIC(APP.TOPIC) TOPICSTR('app/orders')",
                          "DEFINE SUB(APP.SUB) TOPICSTR('app/orders') DEST(SYSTEM.DEFAULT.LOCAL.QUEUE)",
                          "DEFINE SERVICE(APP.SVC) CONTROL(QMGR) STARTCMD('/bin/true') SERVTYPE(SERVER)"})
    ASSERT_EQ(c.Mqsc(cmd)[0].compCode, MQCC_OK) << cmd;
  struct Case {
    const char* command;
    size_t replies;
    std::vector<std::string> contains;  // in the first reply
  };
  // Each case gives the number of replies and fragments that must all appear in the first reply.
  const Case cases[] = {
      {"DIS PUBSUB ALL", 1, {"AMQ8723I", "TYPE(LOCAL)", "STATUS(ACTIVE)", "SUBCOUNT(2)", "TPCOUNT(3)"}},
      {"DIS SBSTATUS(APP.SUB) ALL", 1, {"AMQ8099I", "SUB(APP.SUB)", "DURABLE(YES)", "TOPICSTR(app/orders)"}},
      {"DIS TPSTATUS('') ALL", 1, {"AMQ8754I", "TOPICSTR( )", "ADMIN(SYSTEM.BASE.TOPIC)", "DURSUB(YES)"}},
      {"DIS TPSTATUS('app/#')", 2, {"TOPICSTR(app)", "ADMIN( )"}},
      {"DIS TPSTATUS('app/orders')", 1, {"ADMIN(APP.TOPIC)", "SUBCOUNT(1)", "PUB(ENABLED)"}},
      {"DIS TPSTATUS('app/+') TYPE(SUB)", 1, {"TOPICSTR(app/orders)", "SUBID("}},
      {"DIS SVSTATUS(*) ALL", 1, {"AMQ8632I", "SERVICE(APP.SVC)", "STATUS(RUNNING)", "SERVTYPE(SERVER)"}},
      {"DIS AUTHSERV ALL", 1, {"AMQ8865I", "SERVCOMP(MQSeries.UNIX.auth.service)", "IFVER(6)"}},
  };
  for (const Case& k : cases) {
    std::vector<Response> r = c.Mqsc(k.command);
    ASSERT_EQ(r.size(), k.replies) << k.command;
    EXPECT_EQ(r[0].compCode, MQCC_OK) << k.command;
    for (const std::string& part : k.contains) EXPECT_TRUE(Has(r[0].text, part)) << k.command << "\n" << r[0].text;
  }
  struct Missing {
    const char* command;
    MQLONG reason;
  };
  // Each command here must answer with one failed reply that carries the listed reason.
  const Missing missing[] = {{"DIS PUBSUB TYPE(CHILD)", MQRCCF_NONE_FOUND},
                             {"DIS SBSTATUS(NONE)", MQRC_UNKNOWN_OBJECT_NAME},
                             {"DIS TPSTATUS('app/orders') TYPE(PUB)", MQRCCF_NONE_FOUND},
                             {"DIS SVSTATUS(SYSTEM.DEFAULT.SERVICE)", MQRC_UNKNOWN_OBJECT_NAME},
                             {"DIS TPSTATUS('none')", MQRC_UNKNOWN_OBJECT_NAME}};
  for (const Missing& m : missing) {
    std::vector<Response> r = c.Mqsc(m.command);
    ASSERT_EQ(r.size(), 1u) << m.command;
    EXPECT_EQ(r[0].compCode, MQCC_FAILED) << m.command;
    EXPECT_EQ(r[0].reason, m.reason) << m.command;
  }
}

// Two queue managers that MQSIM_CLUSTER puts in one cluster, and one outside it.
TEST(Cluster, MembersKnowEachOthersQueuesAndTopics) {
  // The cluster name comes from five characters of the first queue manager's name, so it differs
  // whenever the names differ.
  std::string a = NewQueueManager(), b = NewQueueManager(), outside = NewQueueManager();
  std::string cluster = "CL" + a.substr(1, 5);
  // All three queue managers are listed, but MQSIM_CLUSTER only places a and b in the cluster.
  EnvVar names("MQSIM_QMGRS", a + " " + b + " " + outside);
  EnvVar join("MQSIM_CLUSTER", a + "=" + cluster + " " + b + "=" + cluster);
  Conn c(a);  // the partner comes up with it
  std::vector<Response> qmgrs = c.Mqsc("DIS CLUSQMGR(*) ALL");
  // The connected queue manager is listed first, as a repository with a cluster-receiver. The
  // partner follows, with an automatic sender.
  ASSERT_EQ(qmgrs.size(), 2u);
  EXPECT_TRUE(Has(qmgrs[0].text, "AMQ8441I: Display Cluster Queue Manager details.\n   CLUSQMGR(" + a + ")"));
  EXPECT_TRUE(Has(qmgrs[0].text, "DEFTYPE(CLUSRCVR)"));
  EXPECT_TRUE(Has(qmgrs[0].text, "QMTYPE(REPOS)"));
  EXPECT_TRUE(Has(qmgrs[1].text, "CLUSQMGR(" + b + ")"));
  EXPECT_TRUE(Has(qmgrs[1].text, "DEFTYPE(CLUSSDRB)"));
  EXPECT_TRUE(Has(qmgrs[1].text, "STATUS(RUNNING)"));
  EXPECT_TRUE(Has(qmgrs[1].text, "CLUSTER(" + cluster + ")"));
  std::vector<Response> queues = c.Mqsc("DIS QCLUSTER(*) ALL");
  ASSERT_EQ(queues.size(), 2u);
  // The partner's shared queue follows the pattern cluster.member.QUEUE.
  EXPECT_TRUE(Has(queues[1].text, "QUEUE(" + cluster + "." + b + ".QUEUE)"));
  EXPECT_TRUE(Has(queues[1].text, "CLUSQT(QLOCAL)"));
  std::vector<Response> topics = c.Mqsc("DIS TCLUSTER(*) CLUSQMGR(" + b + ")");
  ASSERT_EQ(topics.size(), 1u);
  EXPECT_TRUE(Has(topics[0].text, "TOPIC(" + cluster + "." + b + ".TOPIC)"));
  // A queue shared later is known at once; a queue manager outside knows nothing.
  ASSERT_EQ(c.Mqsc("DEFINE QLOCAL(LATE.Q) CLUSTER(" + cluster + ")")[0].compCode, MQCC_OK);
  // The partner sees LATE.Q at once after it is defined on the first queue manager.
  Conn partner(b);
  EXPECT_EQ(partner.Mqsc("DIS QCLUSTER(LATE.Q)").size(), 1u);
  Conn other(outside);
  // The outside queue manager answers with one reply that reports no object.
  std::vector<Response> none = other.Mqsc("DIS CLUSQMGR(*)");
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0].reason, MQRC_UNKNOWN_OBJECT_NAME);
}

}  // namespace
