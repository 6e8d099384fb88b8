// Definitions saved as MQSC commands after every change and read back when a
// queue manager is loaded; messages routed to another queue manager through a
// transmission queue.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "helpers.h"

using namespace simtest;

namespace {

std::string ReadText(const std::string& path) {
  std::ifstream f(path);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// The attribute part of a display, without the stamps that differ between copies.
std::string Attributes(const std::string& display) { return display.substr(display.find('\n')); }

// Each of the eight displays is captured from the first queue manager and compared with the same
// display from a copy of its folder. The copy can only have learned the definitions from the saved
// commands file.
TEST(Persist, DefinitionsSurviveAReload) {
  std::string qm = NewQueueManager();
  std::string dir = Home() + "/" + qm;
  const char* displays[] = {"DIS QL(KEEP.Q) ALL", "DIS QA(KEEP.ALIAS)", "DIS CHL(KEEP.CHL)",
                            "DIS NL(KEEP.NL)", "DIS TOPIC(KEEP.TOPIC)", "DIS QMGR DESCR",
                            "DIS AUTHINFO(KEEP.AI)", "DIS SUB(KEEP.SUB)"};
  std::vector<std::string> before;
  {
    // The inner scope ends this connection before the saved file is read and the folder is copied.
    Conn c(qm);
    // The commands cover a doubled quote inside a value, a lower-case name in a list, a space in a
    // topic string and a channel password.
    for (const char* cmd :
         {"DEFINE QLOCAL(KEEP.Q) DESCR('It''s kept') MAXDEPTH(123) NOSHARE TRIGGER INITQ(SYSTEM.DEFAULT.INITIATION.QUEUE)",
          "DEFINE QALIAS(KEEP.ALIAS) TARGET(KEEP.Q) GET(DISABLED)",
          "DEFINE CHANNEL(KEEP.CHL) CHLTYPE(SDR) CONNAME('host(1415)') XMITQ(KEEP.Q) PASSWORD('pw')",
          "DEFINE NAMELIST(KEEP.NL) NAMES('lower.case',UPPER)",
          "DEFINE TOPIC(KEEP.TOPIC) TOPICSTR('a/b c')",
          "DEFINE AUTHINFO(KEEP.AI) AUTHTYPE(IDPWLDAP) CONNAME('ldap(389)') SHORTUSR(uid)",
          "DEFINE SUB(KEEP.SUB) TOPICSTR('a/b c') DEST(KEEP.Q)",
          "ALTER QMGR DESCR('survives')"}) {
      // Only the first response of each command is checked.
      ASSERT_EQ(c.Mqsc(cmd)[0].compCode, MQCC_OK) << cmd;
    }
    for (const char* d : displays) before.push_back(c.One(d));
  }
  std::string saved = ReadText(dir + "/objects.mqsc");
  // The saved form quotes the object name, keeps the doubled quote, writes attributes in its own
  // order rather than the order typed, and ends with REPLACE so that a reload redefines the queue.
  EXPECT_NE(saved.find("DEFINE QLOCAL('KEEP.Q') DESCR('It''s kept') INITQ('SYSTEM.DEFAULT.INITIATION.QUEUE') "
                       "MAXDEPTH(123) TRIGGER NOSHARE REPLACE"),
            std::string::npos)
      << saved;
  size_t alter = saved.find("ALTER QMGR ");
  ASSERT_NE(alter, std::string::npos);
  // The search is limited to the ALTER QMGR line, from its start up to the next newline, so a
  // DESCR belonging to another object cannot satisfy it. With no newline after it, npos makes
  // substr take the rest of the file.
  EXPECT_NE(saved.substr(alter, saved.find('\n', alter) - alter).find(" DESCR('survives')"), std::string::npos);
  EXPECT_EQ(ReadText(dir + "/objects.mqsc.new"), "");  // written through a new file and a rename
  // A copy of the folder under another name is loaded from the saved commands.
  std::string copy = qm + "C";
  // This needs a shell with cp. The copy is a second queue manager with its own name.
  ASSERT_EQ(system(("cp -r " + dir + " " + Home() + "/" + copy).c_str()), 0);
  Conn c2(copy);
  ASSERT_EQ(c2.reason, MQRC_NONE);
  for (size_t i = 0; i < before.size(); ++i) {
    std::string after = c2.One(displays[i]);
    // The copy is a different queue manager, so only its description is checked here. It is shown
    // unquoted.
    if (i == 5) {
      EXPECT_NE(after.find("DESCR(survives)"), std::string::npos);
      continue;
    }
    // `Attributes` drops everything up to the first newline, which is where the copy's display
    // differs.
    EXPECT_EQ(Attributes(after), Attributes(before[i])) << displays[i];
  }
}

TEST(Persist, PermanentDynamicQueuesAreSavedTemporaryOnesAreNot) {
  std::string qm = NewQueueManager();
  Conn c(qm);
  // The names are copied with memcpy and no terminator, so the rest of each fixed-length field
  // keeps whatever MQOD_DEFAULT put there. Each name must be shorter than its field.
  auto open = [&](const char* model, const char* name) {
    MQOD od = MQOD_DEFAULT;
    memcpy(od.ObjectName, model, strlen(model));
    memcpy(od.DynamicQName, name, strlen(name));
    MQHOBJ o;
    MQLONG cc, rc;
    MQOPEN(c.h, &od, MQOO_INPUT_SHARED, &o, &cc, &rc);
    EXPECT_EQ(rc, MQRC_NONE);
    return o;
  };
  // Opening the durable model with a dynamic name creates a permanent dynamic queue. Its handle is
  // not kept.
  open("SYSTEM.DURABLE.MODEL.QUEUE", "KEPT.DYNAMIC");
  // The temporary queue stays open while the file is read. Its absence therefore shows that it is
  // never saved, not that it was already removed.
  MQHOBJ temp = open("SYSTEM.DEFAULT.MODEL.QUEUE", "GONE.DYNAMIC");
  std::string saved = ReadText(Home() + "/" + qm + "/objects.mqsc");
  EXPECT_NE(saved.find("DEFINE QLOCAL('KEPT.DYNAMIC')"), std::string::npos);
  // This looks for PERMDYN anywhere in the file, not only on the KEPT.DYNAMIC line.
  EXPECT_NE(saved.find("DEFTYPE(PERMDYN)"), std::string::npos);
  EXPECT_EQ(saved.find("GONE.DYNAMIC"), std::string::npos);
  c.Close(&temp);
}

TEST(Persist, ABrokenLineIsReportedAndTheRestLoads) {
  std::string qm = NewQueueManager();
  std::string dir = Home() + "/" + qm;
  { Conn c(qm); }
  {
    // Appending after the first connection has written the file adds three commands. The first
    // ends with '+' and continues on the next line. The second has a non-numeric MAXDEPTH. The
    // third is valid.
    std::ofstream f(dir + "/objects.mqsc", std::ios::app);
    f << "DEFINE QLOCAL(GOOD.ONE) +\n   MAXDEPTH(7)\nDEFINE QLOCAL(BAD.ONE) MAXDEPTH(many)\nDEFINE QLOCAL(GOOD.TWO)\n";
  }
  std::string copy = qm + "B";
  ASSERT_EQ(system(("cp -r " + dir + " " + Home() + "/" + copy).c_str()), 0);
  // Capture starts before the copy is connected, so the messages printed while it loads are
  // caught.
  testing::internal::CaptureStderr();
  Conn c(copy);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("objects.mqsc line"), std::string::npos) << err;
  EXPECT_NE(err.find("AMQ8405I"), std::string::npos) << err;
  // MAXDEPTH(7) shows that the continuation line was joined to the DEFINE above it.
  EXPECT_NE(c.One("DIS QL(GOOD.ONE) MAXDEPTH").find("MAXDEPTH(7)"), std::string::npos);
  EXPECT_EQ(c.Mqsc("DIS QL(GOOD.TWO)")[0].compCode, MQCC_OK);
  // The broken command defines nothing, but loading goes on to GOOD.TWO after it.
  EXPECT_EQ(c.Mqsc("DIS QL(BAD.ONE)")[0].reason, MQRC_UNKNOWN_OBJECT_NAME);
}

TEST(Routing, AQueueOfAnotherQueueManagerThroughATransmissionQueue) {
  std::string qm2 = NewQueueManager();
  { Conn c2(qm2); c2.One("DEFINE QLOCAL(TARGET.Q)"); }
  std::string qm1 = NewQueueManager();
  Conn c1(qm1);
  MQOD od = MQOD_DEFAULT;
  // 8 is the length of "TARGET.Q".
  memcpy(od.ObjectName, "TARGET.Q", 8);
  memcpy(od.ObjectQMgrName, qm2.data(), qm2.size());
  MQHOBJ o;
  MQLONG cc, rc;
  MQOPEN(c1.h, &od, MQOO_OUTPUT, &o, &cc, &rc);
  EXPECT_EQ(rc, MQRC_UNKNOWN_OBJECT_Q_MGR);  // no way there yet
  // A transmission queue named exactly after the target queue manager gives the open a route. It
  // is the only change between the two opens.
  c1.One("DEFINE QLOCAL(" + qm2 + ") USAGE(XMITQ)");
  MQOPEN(c1.h, &od, MQOO_OUTPUT, &o, &cc, &rc);
  ASSERT_EQ(rc, MQRC_NONE);
  EXPECT_EQ(c1.Put(o, "over there"), MQRC_NONE);
  // The second queue manager is connected only after the put. A depth of 1 shows the message was
  // moved to its queue.
  Conn c2(qm2);
  EXPECT_EQ(c2.Depth("TARGET.Q"), 1);
}

}  // namespace
