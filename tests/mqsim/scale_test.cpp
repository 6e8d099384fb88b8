// Queue managers created with many generated objects, for benchmarks and for
// sorting and filtering tests.
#include <gtest/gtest.h>

#include <set>

#include "helpers.h"

using namespace simtest;

namespace {

// How fast they are created is measured by bench/mqsim_create.py: the suite
// never fails on speed.
TEST(Scale, FiftyThousandQueuesAreCreated) {
  std::string qm = NewQueueManager();
  EnvVar objects("MQSIM_OBJECTS", qm + "=50000");
  Conn c(qm);  // the first connect creates the queue manager
  ASSERT_EQ(c.reason, MQRC_NONE);
  std::vector<Response> names = c.Send(Pcf(MQCMD_INQUIRE_Q_NAMES).Str(MQCA_Q_NAME, "*").data);
  ASSERT_EQ(names.size(), 1u);
  size_t generated = 0;
  for (const std::string& n : names[0].strList)
    generated += n.compare(0, 7, "SYSTEM.") != 0 && n.compare(0, 11, "TEST.REPLY.") != 0;
  EXPECT_EQ(generated, 50000u);
  std::vector<Response> channels = c.Send(Pcf(MQCMD_INQUIRE_CHANNEL_NAMES).Str(MQCACH_CHANNEL_NAME, "*").data);
  ASSERT_EQ(channels.size(), 1u);
  size_t generatedChannels = 0;
  for (const std::string& n : channels[0].strList) generatedChannels += n.find(".CHL.") != std::string::npos;
  EXPECT_EQ(generatedChannels, 5000u);
}

TEST(Scale, GeneratedObjectsVaryForSortingAndFiltering) {
  std::string qm = NewQueueManager();
  EnvVar objects("MQSIM_OBJECTS", qm + "=400");
  Conn c(qm);
  std::vector<Response> deep = c.Mqsc("DIS QL(FIN.*) WHERE(CURDEPTH GT 8)");
  ASSERT_GT(deep.size(), 1u);
  EXPECT_LT(deep.size(), 80u);
  std::set<std::string> types, depths;
  for (const Response& r : c.Mqsc("DIS Q(*)")) {
    size_t t = r.text.find("TYPE(");
    types.insert(r.text.substr(t, r.text.find(')', t) - t));
  }
  EXPECT_EQ(types.size(), 4u);  // local, alias, remote and model queues
  for (const Response& r : c.Mqsc("DIS QL(SALES.*) CURDEPTH")) {
    size_t t = r.text.find("CURDEPTH(");
    depths.insert(r.text.substr(t, r.text.find(')', t) - t));
  }
  EXPECT_GT(depths.size(), 5u);
  EXPECT_EQ(c.Mqsc("DIS CHANNEL(OPS.CHL.*) CHLTYPE").size(), 8u);
  EXPECT_EQ(c.Mqsc("DIS NAMELIST(*)").size(), 6u);  // the two default ones and four more
  // An alias queue names the local queue generated before it.
  EXPECT_NE(c.One("DIS QALIAS(FIN.ALERTS.000335) TARGET").find("TARGET(SALES.REPLY.000333)"), std::string::npos);
}

}  // namespace
