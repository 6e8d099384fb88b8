// Binary channel tables written by IBM MQ (read from the shared fixtures when
// they are there): every channel in name order with the attributes the
// fixtures' notes record.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "channeltables/channelfile.h"

namespace {

// TAMLO_SOURCE_DIR comes from the build, so the fixtures are found whatever directory the tests
// run in.
const std::string kFixtures = TAMLO_SOURCE_DIR "/../shared/fixtures/ccdt/";

struct Expected {
  std::string name, qmgr, conname, cipher;
  int32_t version;
};

// Opens the table for reading and collects each entry that first/next yields, stopping at the
// first nonzero return. The open is checked with EXPECT, not ASSERT, because gtest's ASSERT macros
// only work in functions that return void.
std::vector<ChannelEntry> readAll(const std::string& path) {
  ChannelFile h;
  std::string error;
  std::vector<ChannelEntry> out;
  EXPECT_EQ(chlOpenChannelDef(false, CHL_OPEN_READ, path, &h, &error), 0) << error;
  ChannelEntry e;
  for (int rc = chlGetFirstChannelDef(&h, &e, &error); rc == 0; rc = chlGetNextChannelDef(&h, &e, &error)) {
    out.push_back(e);
  }
  chlCloseChannelDef(&h);
  return out;
}

// Skips the test when the fixture can't be read. Otherwise it compares each channel, in the order
// read, with its expected row.
void check(const std::string& file, const std::vector<Expected>& expected) {
  std::string path = kFixtures + file;
  if (access(path.c_str(), R_OK) != 0) GTEST_SKIP() << "shared fixtures absent";
  std::vector<ChannelEntry> got = readAll(path);
  // The sizes are asserted first so that indexing expected[i] stays in range.
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); i++) {
    const MQCD& cd = got[i].def.cd;
    EXPECT_EQ(chlEntryName(got[i]), expected[i].name);
    EXPECT_EQ(chlFieldText(cd.QMgrName, sizeof cd.QMgrName), expected[i].qmgr);
    EXPECT_EQ(chlFieldText(cd.ConnectionName, sizeof cd.ConnectionName), expected[i].conname);
    EXPECT_EQ(chlFieldText(cd.SSLCipherSpec, sizeof cd.SSLCipherSpec), expected[i].cipher);
    EXPECT_EQ(cd.Version, expected[i].version);
    // The checks from here on hold for every channel in both fixtures, so they are not part of
    // Expected.
    EXPECT_EQ(cd.ChannelType, MQCHT_CLNTCONN);
    EXPECT_EQ(cd.TransportType, MQXPT_TCP);
    EXPECT_EQ(cd.MaxMsgLength, 4194304);
    EXPECT_EQ(cd.HeartbeatInterval, 300);
    EXPECT_EQ(cd.KeepAliveInterval, -1);
    EXPECT_EQ(cd.SharingConversations, 10);
    EXPECT_EQ(cd.ConnectionAffinity, 1);
    EXPECT_EQ(got[i].exitLists, std::string("\1\1\1\1\1\1"));
    EXPECT_TRUE(got[i].peerName.empty());
  }
}

// The rows are in name order, and the reader must return the channels in that order.
TEST(IbmTables, EwigerTableListsThreeChannelsInNameOrder) {
  const std::string cipher = "TLS_RSA_WITH_AES_256_CBC_SHA256";
  check("ewiger_ibm-mq-mtls_AMQCLCHL.TAB", {{"CERT.SVRCONN", "QM1", "ibmmq(1414)", cipher, 11},
                                            {"CERT.SVRCONN_CLNT", "QM1", "ibmmq(1414)", cipher, 11},
                                            {"SYSTEM.DEF.CLNTCONN", "", "", "", 11}});
}

TEST(IbmTables, BdsaenTableListsTwoChannels) {
  check("bdsaen_mqtoolbox_AMQCLCHL_ONE_QMGR.TAB",
        {{"SYSTEM.DEF.CLNTCONN", "", "", "", 11}, {"TEST.SVRCONN", "QMGR1", "localhost(1414)", "", 11}});
}

// Each record is decoded and then encoded again at its own Version, and the result must match the
// stored bytes exactly.
TEST(IbmTables, RecordsWrittenBackAreByteForByteTheSame) {
  std::string path = kFixtures + "ewiger_ibm-mq-mtls_AMQCLCHL.TAB";
  if (access(path.c_str(), R_OK) != 0) GTEST_SKIP() << "shared fixtures absent";
  RecordFile f;
  std::string error, record, again;
  ASSERT_EQ(rflOpen(path.c_str(), CHL_NAME_LENGTH, false, false, &f, &error), 0) << error;
  // With an empty key, RFL_GREATER gives the first record. rflReadn then steps on until it returns
  // RFL_NOT_FOUND, which the check after the loop expects.
  int rc = rflReadK(&f, "", RFL_GREATER, &record, &error);
  for (; rc == 0; rc = rflReadn(&f, &record, &error)) {
    ChannelEntry e;
    ASSERT_TRUE(chlEntryFromRecord(record, &e, &error)) << error;
    ASSERT_TRUE(chlRecordFromEntry(e, e.def.cd.Version, &again, &error)) << error;
    EXPECT_EQ(again, record) << chlEntryName(e);
  }
  EXPECT_EQ(rc, RFL_NOT_FOUND);
  rflClose(&f);
}

}  // namespace
