// The companion configuration file: its tokens, its QM: entries with their
// client channel definitions, the MQCD version they need, and damaged files.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "auxiliary/companion.h"
#include "auxiliary/companiontokens.h"

namespace {

// Runs the tokenizer to its end and collects each token's text, putting double quotes back around
// quoted tokens so the tables can tell a quoted token from a bare one; an empty quoted token
// therefore shows as two quote marks rather than an empty string.
std::vector<std::string> tokensOf(const std::string& text) {
  std::vector<std::string> out;
  CompanionTokens tokens(text);
  CompanionToken t;
  while (tokens.next(&t)) out.push_back(t.quoted ? "\"" + t.text + "\"" : t.text);
  return out;
}

// The cases show the tokenizer's rules: each of = ( ) [ ] { } and comma is a token of its own, a
// colon stays on the word before it, ; and # drop the rest of the line, inside quotes ~" gives a
// quote and ~~ a tilde, an unclosed quote still yields its token, and a quote right after a word
// starts a new token.
TEST(CompanionTokens, TableOfTexts) {
  struct Case {
    std::string text;
    std::vector<std::string> tokens;
  } cases[] = {
      {"QM: QM1 client", {"QM:", "QM1", "client"}},
      {"a=b(c)[d]{e},f", {"a", "=", "b", "(", "c", ")", "[", "d", "]", "{", "e", "}", ",", "f"}},
      {"CLN:3501=\"SYSTEM.DEF.SVRCONN\"", {"CLN:", "3501", "=", "\"SYSTEM.DEF.SVRCONN\""}},
      {"\"a ~\"quoted~~ text\" next", {"\"a \"quoted~ text\"", "next"}},
      {"one ; comment = ( \n two # more\nthree", {"one", "two", "three"}},
      {"x;y#z", {"x"}},
      {"key:value", {"key:", "value"}},
      {"\t\r\n  ", {}},
      {"\"unterminated", {"\"unterminated\""}},
      {"\"\"", {"\"\""}},
      {"a\"b\"", {"a", "\"b\""}},
      {":", {":"}},
  };
  for (const Case& c : cases) EXPECT_EQ(tokensOf(c.text), c.tokens) << c.text;
}

// A 30000-character word is cut to COMPANION_TOKEN_LIMIT and its remainder is dropped rather than
// read as further tokens, so exactly three come back; the quoted one is two longer only because
// tokensOf adds its quote marks.
TEST(CompanionTokens, LongTokensAreCut) {
  std::string longWord(30000, 'w');
  std::vector<std::string> t = tokensOf(longWord + " \"" + longWord + "\" end");
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].size(), COMPANION_TOKEN_LIMIT);
  EXPECT_EQ(t[1].size(), COMPANION_TOKEN_LIMIT + 2);
  EXPECT_EQ(t[2], "end");
}

// Channel definition text fields are fixed-width and blank-padded, so trailing blanks are dropped;
// for an all-blank field find_last_not_of gives npos, npos + 1 wraps to 0, and the result is
// empty.
std::string field(const char* bytes, size_t size) {
  std::string s(bytes, size);
  return s.substr(0, s.find_last_not_of(' ') + 1);
}

CompanionList parse(const std::string& text) {
  CompanionList list;
  ParseCompanionConfig(text, &list);
  return list;
}

// Every QM: line makes its own entry in file order, so the repeated QMC gives two entries; an
// unknown key or a value that is not a number is passed over without stopping the reading of the
// keys after it.
TEST(Companion, EntriesFlagsAndChannelFields) {
  CompanionList list = parse(
      "; Vask configuration\n"
      "GLOBAL: 1 2 client mvs\n"
      "QM: QMC client\n"
      "  CLN: 3501 = \"APP.SVRCONN\" 3506 = \"localhost(1415)\" 1615 = 3 2121 = \"mylabel\"\n"
      "       3547 = \"CN=peer\" 2049 = \"/var/keys/key\" 2053 = \"ldap(389)\" 2047 = \"cn=admin\"\n"
      "       2048 = \"secret\" 1576 = 2 2 1 99999 = \"ignored\" 1502 = notanumber\n"
      "  UI: client mvs\n"
      "QM: QMZ MVS\n"
      "QM: QML\n"
      "QM: QMC\n");
  ASSERT_EQ(list.size(), 4u);
  const CompanionQm* c = FindCompanionQm(list, "QMC");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c, list[3].get()) << "the entry read last wins";
  c = list[0].get();
  EXPECT_EQ(c->name, "QMC");
  EXPECT_EQ(c->client, 1);
  EXPECT_EQ(c->zos, 0) << "mvs after another section does not count";
  EXPECT_EQ(field(c->cd.ChannelName, 20), "APP.SVRCONN");
  EXPECT_EQ(field(c->cd.ConnectionName, 264), "localhost(1415)");
  // One connection-name key fills both ConnectionName and ShortConnectionName.
  EXPECT_EQ(field(c->cd.ShortConnectionName, 20), "localhost(1415)");
  EXPECT_EQ(field(c->cd.CertificateLabel, 64), "mylabel");
  EXPECT_EQ(c->cd.SharingConversations, 3);
  // This list key takes a count first: "2 2 1" means two values, 2 then 1.
  EXPECT_EQ(c->cd.MsgCompList[0], 2);
  EXPECT_EQ(c->cd.MsgCompList[1], 1);
  EXPECT_EQ(c->cd.BatchSize, 50) << "a value that is not a number leaves the default";
  EXPECT_EQ(c->cd.ChannelType, MQCHT_CLNTCONN);
  EXPECT_EQ(c->cd.TransportType, MQXPT_TCP);
  EXPECT_EQ(c->peerName, "CN=peer");
  EXPECT_EQ(c->cd.SSLPeerNameLength, 7);
  EXPECT_STREQ(static_cast<const char*>(c->cd.SSLPeerNamePtr), "CN=peer");
  EXPECT_EQ(c->keyRepository, "/var/keys/key");
  EXPECT_EQ(c->authInfoConname, "ldap(389)");
  EXPECT_EQ(c->ldapUser, "cn=admin");
  EXPECT_EQ(c->ldapPassword, "secret");
  // Version 11 is the lowest that holds every field set here; by the next test the certificate
  // label alone needs 11, above the 7 and 9 that the peer name and sharing conversations need.
  EXPECT_EQ(c->cd.Version, MQCD_VERSION_11);
  EXPECT_EQ(c->cd.StrucLength, MQCD_LENGTH_11);
  // QMZ's own "MVS" sets the flag, so that word is read in any case while names are not; GLOBAL:'s
  // client word did not reach this entry.
  EXPECT_EQ(list[1]->zos, 1);
  EXPECT_EQ(list[1]->client, 0);
  EXPECT_EQ(FindCompanionQm(list, "qmz"), nullptr) << "names are case-sensitive";
  EXPECT_EQ(FindCompanionQm(list, "NONE"), nullptr);
}

// Each setting is tried alone in a client entry; the version becomes the lowest that holds every
// field given a value other than its default, with 4 as the floor even for an empty CLN: section.
TEST(Companion, VersionFollowsTheFieldsSet) {
  struct Case {
    const char* settings;
    MQLONG version;
  } cases[] = {
      {"", MQCD_VERSION_4},
      {"3501 = \"CH\" 3506 = \"host(1)\" 1563 = 60", MQCD_VERSION_4},
      {"1565 = 4", MQCD_VERSION_5},
      {"3544 = \"TLS_RSA\"", MQCD_VERSION_7},
      {"3547 = \"CN=x\"", MQCD_VERSION_7},
      {"1575 = 1 8", MQCD_VERSION_8},
      {"1615 = 1", MQCD_VERSION_9},
      {"1640 = 1", MQCD_VERSION_10},
      {"2121 = \"label\"", MQCD_VERSION_11},
      {"1646 = 1", MQCD_VERSION_12},
      {"1615 = 10", MQCD_VERSION_4},  // the default value changes nothing
  };
  for (const Case& c : cases) {
    CompanionList list = parse(std::string("QM: Q client CLN: ") + c.settings + " END:");
    ASSERT_EQ(list.size(), 1u) << c.settings;
    EXPECT_EQ(list[0]->cd.Version, c.version) << c.settings;
  }
}

// Each exit count is the smaller of its name list and its data list: 6 names with 3 data give 3,
// and 2 with 7 give 2.
TEST(Companion, ExitCountIsTheShorterListAtMostFive) {
  CompanionList list = parse(
      "QM: Q client CLN: 3510 = 6 e1 e2 e3 e4 e5 e6 3515 = 3 d1 d2 d3 "
      "3511 = 2 r1 r2 3516 = 7 a b c d e f g 3501 = \"CH\"");
  ASSERT_EQ(list.size(), 1u);
  const CompanionQm& e = *list[0];
  EXPECT_EQ(e.cd.SendExitsDefined, 3);
  EXPECT_EQ(e.cd.ReceiveExitsDefined, 2);
  // The fifth send exit name is stored although only three are counted.
  EXPECT_EQ(field(e.sendExits[4], 128), "e5");
  EXPECT_EQ(field(e.sendData[2], 32), "d3");
  // The exit pointer refers to the entry's own name array, so the entry must outlive any use of
  // its cd.
  EXPECT_EQ(e.cd.SendExitPtr, static_cast<const void*>(e.sendExits));
  EXPECT_EQ(field(e.cd.ChannelName, 20), "CH") << "reading goes on after the lists";
}

// Huge counts, unterminated strings, keys without values, a 20000-character name and raw bytes
// must each parse without failing, leaving every entry named and at version 4 or above.
TEST(Companion, DamagedFilesNeverFail) {
  std::string garbage;
  // Because 7919 is odd, each run of 256 values of i gives every byte value once, so the text
  // holds quotes, separators, line ends and zero bytes.
  for (int i = 0; i < 4096; i++) garbage += static_cast<char>((i * 7919) % 256);
  const std::string texts[] = {
      "QM:",
      "QM: Q client CLN: 3510 = 2000000000 a",
      "QM: Q client CLN: 3501 = \"unterminated",
      "QM: \"\" client QM: R",
      "QM: Q client CLN: 3501",
      "QM: Q client CLN: 3501 =",
      "QM: Q CLN: 1576 = 99 1 2 3",
      "QM: " + std::string(20000, 'Q') + " client",
      garbage,
      "QM: Q client " + garbage,
  };
  for (const std::string& text : texts) {
    CompanionList list = parse(text);
    for (const auto& e : list) {
      EXPECT_FALSE(e->name.empty());
      EXPECT_GE(e->cd.Version, MQCD_VERSION_4);
    }
  }
  EXPECT_EQ(parse("QM: \"\" client QM: R").size(), 1u) << "an entry without a name is skipped";
  // A second CLN: section after UI: reopens the same entry, and an empty peer name there removes
  // both the pointer and the length set earlier.
  CompanionList cleared = parse("QM: Q CLN: 3547 = \"CN=a\" UI: x CLN: 3547 = \"\"");
  ASSERT_EQ(cleared.size(), 1u);
  EXPECT_EQ(cleared[0]->cd.SSLPeerNamePtr, nullptr) << "a peer name cleared later is gone";
  EXPECT_EQ(cleared[0]->cd.SSLPeerNameLength, 0);
}

// AccessVaskConfig loads a file into state that FindVaskQms then reads; a name ending in a slash
// is a directory holding brune.cfg, "$" takes the path from BRUNECFG, and failure returns 0 with
// the message written to error.
TEST(Companion, FileIsFoundAndReportedWhenMissing) {
  char pattern[] = "/tmp/tamlo-brune-XXXXXX";
  std::string dir = mkdtemp(pattern);
  std::ofstream(dir + "/brune.cfg") << "QM: QMF client CLN: 3506 = \"h(1)\"\n";
  char error[600] = "";
  EXPECT_EQ(AccessVaskConfig((dir + "/").c_str(), error, sizeof error), 1) << error;
  ASSERT_NE(FindVaskQms("QMF"), nullptr);
  EXPECT_EQ(FindVaskQms(nullptr), nullptr);
  setenv("BRUNECFG", (dir + "/brune.cfg").c_str(), 1);
  EXPECT_EQ(AccessVaskConfig("$", error, sizeof error), 1) << error;
  EXPECT_EQ(AccessVaskConfig((dir + "/other.cfg").c_str(), error, sizeof error), 0);
  EXPECT_EQ(std::string(error), "Vask Configuration file '" + dir + "/other.cfg' can not be opened.");
  std::string cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  EXPECT_EQ(AccessVaskConfig("brune.cfg", error, sizeof error), 1) << "found in the working directory";
  EXPECT_EQ(AccessVaskConfig("nothere.cfg", error, sizeof error), 0);
  EXPECT_EQ(std::string(error), "Vask Configuration file 'nothere.cfg' can not be opened.");
  std::filesystem::current_path(cwd);
  unsetenv("BRUNECFG");
  std::filesystem::remove_all(dir);
}

}  // namespace
