// "=conn" with a queue manager of the companion configuration file: its client
// channel definition and security values go into the template, an "mvs" entry
// gets z/OS's own command queue, and the command's own keywords still apply.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "auxiliary/companion.h"
#include "startup/conntemplate.h"

namespace {

// The file holds a client entry with channel and security values, a client z/OS entry and a z/OS
// entry with no channel; once loaded, each =conn below takes the entry of the last qm() name
// given, so qm(OTHER) yields to qm(QMC).
TEST(CompanionConnect, EntriesOfTheFileShapeTheTemplate) {
  TestConsole t;
  std::string file = t.path("brune.cfg");
  std::ofstream(file) << "QM: QMC client CLN: 3501 = \"APP.SVRCONN\" 3506 = \"host(1415)\"\n"
                         "  2049 = \"/keys/key\" 2053 = \"ldap(389)\" 2047 = \"cn=u\" 2048 = \"pw\"\n"
                         "QM: QMZ client mvs CLN: 3506 = \"zhost(1416)\"\n"
                         "QM: QML mvs\n";
  char error[600];
  ASSERT_EQ(AccessVaskConfig(file.c_str(), error, sizeof error), 1) << error;

  const ConnectionParms& c = templateOf(t, "=conn qm(OTHER) qm(QMC)");
  EXPECT_EQ(c.client, 1);
  EXPECT_EQ(c.channelDefined, 1);
  EXPECT_EQ(c.zos, 0);
  EXPECT_EQ(field(c.cd.ChannelName, 20), "APP.SVRCONN");
  EXPECT_EQ(field(c.cd.ConnectionName, 264), "host(1415)");
  // Version 4 is enough because only the channel and connection names are set.
  EXPECT_EQ(c.cd.Version, MQCD_VERSION_4);
  EXPECT_STREQ(c.cmdQ, "SYSTEM.ADMIN.COMMAND.QUEUE");
  EXPECT_STREQ(c.keyRepository, "/keys/key");
  EXPECT_STREQ(c.authInfoConname, "ldap(389)");
  EXPECT_STREQ(c.ldapUser, "cn=u");
  EXPECT_STREQ(c.ldapPassword, "pw");

  const ConnectionParms& z = templateOf(t, "=conn qm(QMZ)");
  EXPECT_EQ(z.zos, 1);
  EXPECT_EQ(z.client, 1);
  EXPECT_STREQ(z.cmdQ, "SYSTEM.COMMAND.INPUT");
  EXPECT_EQ(field(z.cd.ConnectionName, 264), "zhost(1416)");
  EXPECT_EQ(z.keyRepository, nullptr) << "nothing carries over from the entry before";

  // QML names neither client nor a channel, and cmdq replaces the command queue its mvs flag would
  // otherwise choose.
  const ConnectionParms& l = templateOf(t, "=conn qm(QML) cmdq(MY.CMDQ) sharecnv(2)");
  EXPECT_EQ(l.zos, 1);
  EXPECT_EQ(l.client, 1) << "a channel keyword still makes it a client connection";
  EXPECT_STREQ(l.cmdQ, "MY.CMDQ");

  const ConnectionParms& n = templateOf(t, "=conn qm(qmc)");
  EXPECT_EQ(n.client, 0) << "names are case-sensitive";
  EXPECT_EQ(n.zos, 0);
}

}  // namespace
