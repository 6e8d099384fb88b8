// Channel authentication records, authority records, message protection
// policies and multicast communication information objects: their SET and
// DEFINE outcomes, their displays and their survival of a reload.
#include <gtest/gtest.h>

#include <cstdlib>

#include "helpers.h"

using namespace simtest;

namespace {

// Names of the objects in a multi-object display, by a keyword of theirs.
std::vector<std::string> Values(const std::vector<Response>& rs, const std::string& kw) {
  std::vector<std::string> out;
  for (const Response& r : rs) {
    // The value runs from just after "kw(" to the first ')' after it. For "CHLAUTH(SYSTEM.*)",
    // with kw "CHLAUTH", that gives "SYSTEM.*". Responses without the keyword are skipped, so the
    // result can have fewer entries than rs.
    size_t at = r.text.find(kw + "(");
    if (at != std::string::npos) out.push_back(r.text.substr(at + kw.size() + 1, r.text.find(')', at) - at - kw.size() - 1));
  }
  return out;
}

// This is the text every successful SET CHLAUTH row expects.
const char kSet[] = "AMQ8877I: IBM MQ channel authentication record set.";

// Each test gets its own fresh queue manager and connection.
class Records : public ::testing::Test {
 protected:
  std::string qm = NewQueueManager();
  Conn c{qm};
};

TEST_F(Records, ChannelAuthenticationRecords) {
  RunTable(c, {
      {"SET CHLAUTH(APP.SVRCONN) TYPE(ADDRESSMAP) ADDRESS('10.1.*') USERSRC(MAP) MCAUSER('app')", kSet, MQCC_OK, 0},
      {"SET CHLAUTH(APP.SVRCONN) TYPE(ADDRESSMAP) ADDRESS('10.1.*') USERSRC(NOACCESS)",
       "AMQ8883E: Channel authentication record already exists.", MQCC_FAILED, MQRCCF_OBJECT_ALREADY_EXISTS},
      {"SET CHLAUTH(APP.SVRCONN) TYPE(ADDRESSMAP) ADDRESS('10.1.*') USERSRC(NOACCESS) ACTION(REPLACE)", kSet,
       MQCC_OK, 0},
      {"SET CHLAUTH(APP.SVRCONN) TYPE(ADDRESSMAP) ADDRESS('10.2.*') USERSRC(CHANNEL)", kSet, MQCC_OK, 0},
      {"SET CHLAUTH(APP.SVRCONN) TYPE(USERMAP) CLNTUSER('bob') USERSRC(MAP) MCAUSER('app')", kSet, MQCC_OK, 0},
      {"SET CHLAUTH(APP.SVRCONN) TYPE(USERMAP) USERSRC(MAP)", kSyntax, MQCC_FAILED, MQRCCF_COMMAND_FAILED},
      {"SET CHLAUTH(APP.SVRCONN) TYPE(BLOCKUSER) ADDRESS('*') USERLIST(x)", kSyntax, MQCC_FAILED,
       MQRCCF_COMMAND_FAILED},
      {"SET CHLAUTH(APP.*) TYPE(BLOCKADDR) ADDRLIST('1.2.3.4')", kSyntax, MQCC_FAILED, MQRCCF_COMMAND_FAILED},
      {"SET CHLAUTH(APP.SVRCONN) TYPE(NOSUCH)", kSyntax, MQCC_FAILED, MQRCCF_COMMAND_FAILED},
      {"SET CHLAUTH(APP.SVRCONN) TYPE(USERMAP) CLNTUSER('eve') ACTION(REMOVE)",
       "AMQ8884E: Channel authentication record not found.", MQCC_FAILED, MQRC_UNKNOWN_OBJECT_NAME},
      {"DIS CHLAUTH(NONE.*)", "AMQ8884E: Channel authentication record not found.", MQCC_FAILED,
       MQRC_UNKNOWN_OBJECT_NAME},
  });
  std::vector<Response> all = c.Mqsc("DIS CHLAUTH(APP.SVRCONN) ALL");
  ASSERT_EQ(all.size(), 3u);  // two addresses and one user
  EXPECT_EQ(Values(all, "ADDRESS"), (std::vector<std::string>{"10.1.*", "10.2.*", " "}));
  EXPECT_NE(all[0].text.find("USERSRC(NOACCESS)"), std::string::npos);
  EXPECT_NE(all[2].text.find("CLNTUSER(bob)"), std::string::npos);
  EXPECT_EQ(c.Mqsc("DIS CHLAUTH(APP.SVRCONN) TYPE(USERMAP)").size(), 1u);
  // The default records: the name is a pattern for profiles, unless MATCH(RUNCHECK)
  // asks which profiles apply to a channel.
  EXPECT_EQ(Values(c.Mqsc("DIS CHLAUTH(SYSTEM.*)"), "CHLAUTH"),
            (std::vector<std::string>{"SYSTEM.*", "SYSTEM.ADMIN.SVRCONN"}));
  // With RUNCHECK the generic "*" record is also listed, ahead of the more specific ones.
  EXPECT_EQ(Values(c.Mqsc("DIS CHLAUTH(SYSTEM.ADMIN.SVRCONN) MATCH(RUNCHECK)"), "CHLAUTH"),
            (std::vector<std::string>{"*", "SYSTEM.*", "SYSTEM.ADMIN.SVRCONN"}));
  // REMOVEALL of type ADDRESSMAP deletes both address records but not the user map, which is why
  // one record remains.
  RunTable(c, {{"SET CHLAUTH(APP.SVRCONN) TYPE(ADDRESSMAP) ACTION(REMOVEALL)", kSet, MQCC_OK, 0}});
  EXPECT_EQ(c.Mqsc("DIS CHLAUTH(APP.SVRCONN)").size(), 1u);
}

TEST_F(Records, AuthorityRecordsAndPolicies) {
  RunTable(c, {
      {"SET AUTHREC PROFILE('APP.**') OBJTYPE(QUEUE) PRINCIPAL('bob') AUTHADD(GET,PUT,BROWSE)",
       "AMQ8862I: IBM MQ authority record set.", MQCC_OK, 0},
      {"SET AUTHREC PROFILE('APP.**') OBJTYPE(QUEUE) PRINCIPAL('bob') AUTHRMV(PUT) AUTHADD(INQ)",
       "AMQ8862I: IBM MQ authority record set.", MQCC_OK, 0},
      {"SET AUTHREC PROFILE('APP.**') OBJTYPE(QUEUE) PRINCIPAL('bob') AUTHADD(FLY)", kSyntax, MQCC_FAILED,
       MQRCCF_COMMAND_FAILED},
      {"SET AUTHREC PROFILE('APP.**') OBJTYPE(QUEUE) AUTHADD(GET)", kSyntax, MQCC_FAILED, MQRCCF_COMMAND_FAILED},
      {"DELETE AUTHREC PROFILE('NONE') OBJTYPE(QUEUE)", "AMQ8147E: IBM MQ object NONE not found.", MQCC_FAILED,
       MQRC_UNKNOWN_OBJECT_NAME},
      {"SET POLICY(PAY.POLICY) SIGNALG(SHA256) ENCALG(AES256) RECIP('CN=alice,O=IBM') RECIP('CN=bob') TOLERATE",
       "AMQ9088I: IBM MQ policy set.", MQCC_OK, 0},
      {"SET POLICY(PAY.POLICY) ACTION(REMOVE) RECIP('CN=bob')", "AMQ9088I: IBM MQ policy set.", MQCC_OK, 0},
      {"SET POLICY(PAY.POLICY) SIGNALG(SHA999)", kSyntax, MQCC_FAILED, MQRCCF_COMMAND_FAILED},
  });
  std::string rec = c.One("DIS AUTHREC PROFILE('APP.**') PRINCIPAL('bob')");
  EXPECT_NE(rec.find("AUTHLIST(BROWSE,GET,INQ)"), std::string::npos) << rec;
  EXPECT_NE(rec.find("ENTTYPE(PRINCIPAL)"), std::string::npos);
  // The queue manager's own authority records name only the one entity shown.
  EXPECT_EQ(Values(c.Mqsc("DIS AUTHREC OBJTYPE(QMGR)"), "ENTITY"), std::vector<std::string>{"mqm"});
  std::string policy = c.One("DIS POLICY(PAY.POLICY)");
  EXPECT_NE(policy.find("RECIP(CN=alice,O=IBM)"), std::string::npos) << policy;
  EXPECT_EQ(policy.find("RECIP(CN=bob)"), std::string::npos);
  EXPECT_NE(policy.find("TOLERATE"), std::string::npos);
  // Both rows delete what this test created and check the deletion messages.
  RunTable(c, {{"DELETE AUTHREC PROFILE('APP.**') OBJTYPE(QUEUE) PRINCIPAL('bob')",
                "AMQ8863I: IBM MQ authority record deleted.", MQCC_OK, 0},
               {"DELETE POLICY(PAY.POLICY)", "AMQ9089I: IBM MQ policy deleted.", MQCC_OK, 0}});
}

TEST(RecordsPersist, RecordsSurviveAReload) {
  std::string qm = NewQueueManager();
  // Each of these displays can answer with several records, so their texts are joined before
  // comparing.
  const char* displays[] = {"DIS CHLAUTH(KEEP.*) ALL", "DIS AUTHREC PROFILE('KEEP.**')", "DIS POLICY(KEEP.P) ALL",
                            "DIS COMMINFO(KEEP.CI) ALL"};
  std::vector<std::string> before;
  {
    Conn c(qm);
    // The quoted client user contains a doubled quote, and the policy has two recipients. Both
    // have to be written to disk and read back unchanged.
    for (const char* cmd : {"SET CHLAUTH(KEEP.CHL) TYPE(USERMAP) CLNTUSER('It''s') USERSRC(MAP) MCAUSER('app')",
                            "SET CHLAUTH(KEEP.*) TYPE(BLOCKUSER) USERLIST(alice,bob) WARN(YES)",
                            "SET AUTHREC PROFILE('KEEP.**') OBJTYPE(TOPIC) GROUP('apps') AUTHADD(PUB,SUB)",
                            "SET POLICY(KEEP.P) SIGNALG(SHA1) RECIP('CN=a,O=b') RECIP('CN=c') KEYREUSE(10)",
                            "DEFINE COMMINFO(KEEP.CI) GRPADDR('239.1.2.3') PORT(2000)"})
      ASSERT_EQ(c.Mqsc(cmd)[0].compCode, MQCC_OK) << cmd;
    for (const char* d : displays) {
      std::string all;
      for (const Response& r : c.Mqsc(d)) all += r.text;
      before.push_back(all);
    }
  }
  std::string copy = qm + "C";
  ASSERT_EQ(system(("cp -r " + Home() + "/" + qm + " " + Home() + "/" + copy).c_str()), 0);
  Conn c2(copy);
  for (size_t i = 0; i < before.size(); ++i) {
    std::string after;
    for (const Response& r : c2.Mqsc(displays[i])) after += r.text;
    // Unlike the test of queue definitions, the joined text is compared whole, first lines
    // included.
    EXPECT_EQ(after, before[i]) << displays[i];
  }
}

}  // namespace
