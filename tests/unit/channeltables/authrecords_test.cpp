// The CRL and OCSP records: definitions by position, the limits, the layout of
// the fixed head, encrypted LDAP credentials, and damaged records refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "channeltables/authrecords.h"
#include "channeltables/channelfile.h"

namespace {

// Each test gets a fresh table file in its own temporary directory, keyed by CHL_NAME_LENGTH.
// TearDown closes the file before it removes the directory.
class AuthRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tamlo-auth-XXXXXX";
    // mkdtemp fills in the XXXXXX in place, so the pattern has to be a writable array and not a
    // string literal.
    dir_ = mkdtemp(pattern);
    std::string error;
    ASSERT_EQ(rflOpen((dir_ + "/t.tab").c_str(), CHL_NAME_LENGTH, true, true, &file_, &error), 0) << error;
  }
  void TearDown() override {
    rflClose(&file_);
    std::system(("rm -rf " + dir_).c_str());
  }
  // Builds a definition where only conname is set and everything else keeps its default, so the
  // tests can tell records apart by conname alone.
  CrlDefinition crl(const std::string& conname) {
    CrlDefinition d;
    d.conname = conname;
    return d;
  }
  // Reads the one CRL record and lists its connames in stored order, which is how the position
  // tests see where each write landed.
  std::vector<std::string> connames() {
    CrlRecord r;
    std::string error;
    EXPECT_EQ(rflReadCRLL(&file_, &r, &error), 0) << error;
    std::vector<std::string> out;
    for (const CrlDefinition& d : r.definitions) out.push_back(d.conname);
    return out;
  }
  std::string dir_;
  RecordFile file_;
};

TEST_F(AuthRecords, PositionsInsertReplaceAppendAndDelete) {
  std::string error;
  // A position past the end, such as 9999, appends the definition.
  ASSERT_EQ(chlWriteCRL(&file_, 9999, crl("a"), false, "", &error), 0);
  ASSERT_EQ(chlWriteCRL(&file_, 9999, crl("c"), false, "", &error), 0);
  ASSERT_EQ(chlWriteCRL(&file_, 2, crl("b"), false, "", &error), 0);   // inserted before c
  ASSERT_EQ(chlWriteCRL(&file_, 0, crl("z"), false, "", &error), 0);   // below 1 counts as 1
  EXPECT_EQ(connames(), (std::vector<std::string>{"z", "a", "b", "c"}));
  ASSERT_EQ(chlWriteCRL(&file_, 1, crl("y"), true, "", &error), 0);    // replaced
  EXPECT_EQ(connames(), (std::vector<std::string>{"y", "a", "b", "c"}));
  ASSERT_EQ(chlDeleteCRL(&file_, 2, &error), 0);
  EXPECT_EQ(connames(), (std::vector<std::string>{"y", "b", "c"}));
  // Only three definitions remain, so position 4 is past the end and returns CHL_END rather than
  // 0.
  EXPECT_EQ(chlDeleteCRL(&file_, 4, &error), CHL_END);
  // Three deletes at position 1 empty the list, one definition at a time.
  for (int i = 0; i < 3; i++) ASSERT_EQ(chlDeleteCRL(&file_, 1, &error), 0);
  // No definition left: the record itself is gone.
  std::string data;
  EXPECT_EQ(rflReadK(&file_, "", RFL_CRL, &data, &error), RFL_NOT_FOUND);
}

TEST_F(AuthRecords, TenCrlDefinitionsAndOneOcsp) {
  std::string error;
  // Fills the record to CHL_MAX_CRL definitions, so the next write is refused with the limit of 10
  // named in the message.
  for (int i = 0; i < CHL_MAX_CRL; i++) ASSERT_EQ(chlWriteCRL(&file_, 9999, crl("l"), false, "", &error), 0);
  EXPECT_EQ(chlWriteCRL(&file_, 9999, crl("x"), false, "", &error), CHL_BAD_REQUEST);
  EXPECT_EQ(error, "AMQ8326: Maximum number (10) of CRLLDAP AUTHINFO definitions reached.");
  EXPECT_EQ(connames().size(), 10u);
  ASSERT_EQ(chlWriteOCSP(&file_, 1, "http://o1 trailing", false, "ocsp", &error), 0);
  // Only one OCSP definition fits: a second one is refused, whatever its position.
  EXPECT_EQ(chlWriteOCSP(&file_, 2, "http://o2", false, "", &error), CHL_BAD_REQUEST);
  EXPECT_EQ(error, "AMQ8326: Maximum number (1) of OCSP AUTHINFO definitions reached.");
  OcspRecord o;
  ASSERT_EQ(rflReadOCSP(&file_, &o, &error), 0);
  EXPECT_EQ(o.urls, std::vector<std::string>{"http://o1"});  // cut at the first blank
  EXPECT_EQ(o.description, "ocsp");
}

TEST_F(AuthRecords, CrlLayoutAndEncryptedCredentials) {
  std::string error;
  CrlDefinition d = crl("ldap(389)");
  d.ldapUser = "cn=admin";
  d.ldapPassword = "secret";
  ASSERT_EQ(chlWriteCRL(&file_, 1, d, false, "servers", &error), 0);
  std::string data;
  ASSERT_EQ(rflReadK(&file_, "", RFL_CRL, &data, &error), 0);
  // The record has a fixed head of 1640 bytes, and the definitions follow it.
  ASSERT_GE(data.size(), 1640u);
  EXPECT_EQ(data.substr(0, 20), "{000SSL_CRL_DATA000}");
  // Reads 4 bytes at a byte offset in host order. memcpy is used because the offset need not be
  // aligned.
  auto word = [&](size_t at) { uint32_t v; std::memcpy(&v, data.data() + at, 4); return v; };
  EXPECT_EQ(word(20), 3u);
  EXPECT_EQ(word(1492), 1496u);
  // The word at 1636 holds the number of bytes after the 1640-byte head.
  EXPECT_EQ(word(1636), data.size() - 1640);
  EXPECT_EQ(data.substr(32, 7), "servers");
  // conname, type 1, the user (8 rounded up to 8) and password (6 up to 8), encrypted.
  EXPECT_EQ(word(1640), 9u);
  EXPECT_EQ(word(1640 + 13), 4u);
  EXPECT_EQ(word(1640 + 17), 1u);
  EXPECT_EQ(word(1640 + 21), 8u);
  // Neither credential appears anywhere in the stored bytes as plain text. Reading the record back
  // below still gives them both.
  EXPECT_EQ(data.find("cn=admin"), std::string::npos);
  EXPECT_EQ(data.find("secret"), std::string::npos);
  CrlRecord r;
  ASSERT_EQ(rflReadCRLL(&file_, &r, &error), 0);
  ASSERT_EQ(r.definitions.size(), 1u);
  EXPECT_EQ(r.definitions[0].ldapUser, "cn=admin");
  EXPECT_EQ(r.definitions[0].ldapPassword, "secret");
  EXPECT_EQ(r.description, "servers");
}

TEST_F(AuthRecords, DamagedRecordsAreRefused) {
  std::string error;
  ASSERT_EQ(chlWriteOCSP(&file_, 1, "http://o", false, "", &error), 0);
  ASSERT_EQ(chlWriteCRL(&file_, 1, crl("l"), false, "", &error), 0);
  // Each harm overwrites one 4-byte word of the stored record (OCSP or CRL) with a value that
  // reading must reject.
  struct Harm {
    int mode;
    size_t at;
    uint32_t value;
  } harms[] = {{RFL_OCSP, 20, 5},          {RFL_OCSP, 1492, 10},      {RFL_OCSP, 1636, 100000},
               {RFL_OCSP, 1640, 0},        {RFL_OCSP, 1644, 5000},    {RFL_OCSP, 1652, 3},
               {RFL_OCSP, 1656, 1000},     {RFL_CRL, 1636, 100000},   {RFL_CRL, 1640, 5000}};
  for (const Harm& h : harms) {
    std::string data;
    // Keeps an intact copy before patching, so the record can be restored after each harm.
    ASSERT_EQ(rflReadK(&file_, "", h.mode, &data, &error), 0);
    std::string good = data;
    std::memcpy(data.data() + h.at, &h.value, 4);
    ASSERT_EQ(rflUpdate(&file_, data, &error), 0);
    CrlRecord c;
    OcspRecord o;
    int rc = h.mode == RFL_CRL ? rflReadCRLL(&file_, &c, &error) : rflReadOCSP(&file_, &o, &error);
    // Damage is reported as RFL_SHORT_READ, with "damaged" in the message.
    EXPECT_EQ(rc, RFL_SHORT_READ) << h.at;
    EXPECT_NE(error.find("damaged"), std::string::npos) << error;
    // The record is read again before the intact copy is written back with rflUpdate, as it was
    // before the damaged write. This lets the next harm start from a whole record.
    ASSERT_EQ(rflReadK(&file_, "", h.mode, &data, &error), 0);
    ASSERT_EQ(rflUpdate(&file_, good, &error), 0);
  }
}

}  // namespace
