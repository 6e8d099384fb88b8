// The connect options of each attempt: versions raised by the fields used, the
// options left out by each retry flag, and the structures pointed to.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/memory.h"
#include "engine/connopts.h"
#include "startup/conndef.h"
#include "startup/password.h"

namespace {

// A character field without its blank or NUL padding.
std::string field(const char* f, size_t n) {
  // strnlen stops at the field size when no NUL is present. The substr then drops trailing blanks;
  // for an all-blank field, find_last_not_of gives npos, npos + 1 wraps to 0, and the result is
  // empty.
  std::string s(f, strnlen(f, n));
  return s.substr(0, s.find_last_not_of(' ') + 1);
}

// Parameters as "=conn" leaves them for a server connection.
struct Parms {
  ConnectionParms p{};
  // The default channel definition's certificate label is set to blanks, so only a label a test
  // copies in is seen; the destructor frees the strings copied in by cslCopyParm.
  Parms() {
    p.cd = MQCD_DEFAULT;
    std::memset(p.cd.CertificateLabel, ' ', sizeof p.cd.CertificateLabel);
  }
  ~Parms() { cslFreeConnectionParms(&p); }
};

// With no channel, TLS or credentials, each retry flag removes what the cases show: no accounting
// drops the 0xA000 bits, no binding drops the local or client binding, and no application name
// lowers the version to 1 and leaves ApplName blank.
TEST(ConnectOptions, OptionsOfEachRetry) {
  struct Case {
    int client;
    int retry;
    MQLONG options;
    MQLONG version;
  } cases[] = {
      {0, 0, MQCNO_HANDLE_SHARE_BLOCK | MQCNO_LOCAL_BINDING | 0xA000, MQCNO_VERSION_7},
      {1, 0, MQCNO_HANDLE_SHARE_BLOCK | MQCNO_CLIENT_BINDING | 0xA000, MQCNO_VERSION_7},
      {0, MQT_RETRY_NO_ACCOUNTING, MQCNO_HANDLE_SHARE_BLOCK | MQCNO_LOCAL_BINDING, MQCNO_VERSION_7},
      {1, MQT_RETRY_NO_ACCOUNTING | MQT_RETRY_NO_BINDING, MQCNO_HANDLE_SHARE_BLOCK,
       MQCNO_VERSION_7},
      {0, MQT_RETRY_NO_APPLNAME, MQCNO_HANDLE_SHARE_BLOCK | MQCNO_LOCAL_BINDING | 0xA000,
       MQCNO_VERSION_1},
  };
  for (const Case& c : cases) {
    // A fresh Parms for each case, so settings and strings never carry over from one case to the
    // next.
    Parms parms;
    parms.p.client = c.client;
    MqtConnectOptions o;
    mqtBuildConnectOptions(&parms.p, c.retry, &o);
    EXPECT_EQ(std::string(o.cno.StrucId, 4), "CNO ");
    EXPECT_EQ(o.cno.Options, c.options) << "client " << c.client << " retry " << c.retry;
    EXPECT_EQ(o.cno.Version, c.version) << "client " << c.client << " retry " << c.retry;
    // ApplName is a 28-character field; field() strips its blank padding, so it compares as empty
    // when the retry leaves it out.
    bool named = !(c.retry & MQT_RETRY_NO_APPLNAME);
    EXPECT_EQ(field(o.cno.ApplName, 28), named ? "Kesta Software TAMLO" : "");
    EXPECT_EQ(o.cno.ClientConnPtr, nullptr);
    EXPECT_EQ(o.cno.SSLConfigPtr, nullptr);
    EXPECT_EQ(o.cno.SecurityParmsPtr, nullptr);
  }
}

// A defined channel needs version 2 and points ClientConnPtr at the caller's own definition, so a
// change made there, such as the version raised to 8 for a compression entry, is what the connect
// sees.
TEST(ConnectOptions, ChannelDefinitionAndCcdtUrl) {
  Parms parms;
  parms.p.channelDefined = 1;
  parms.p.cd.MsgCompList[0] = MQCOMPRESS_ZLIBFAST;
  MqtConnectOptions o;
  mqtBuildConnectOptions(&parms.p, MQT_RETRY_NO_APPLNAME, &o);
  EXPECT_EQ(o.cno.Version, MQCNO_VERSION_2);
  EXPECT_EQ(o.cno.ClientConnPtr, &parms.p.cd);
  EXPECT_EQ(parms.p.cd.Version, MQCD_VERSION_8);  // compression needs version 8

  // A CCDT URL raises the version to 6 and is passed by pointer and length: 25 is the count of its
  // characters, without the terminator.
  std::snprintf(parms.p.ccdtUrl, sizeof parms.p.ccdtUrl, "file:///var/mqm/ccdt.json");
  mqtBuildConnectOptions(&parms.p, MQT_RETRY_NO_APPLNAME, &o);
  EXPECT_EQ(o.cno.Version, MQCNO_VERSION_6);
  EXPECT_EQ(o.cno.CCDTUrlPtr, parms.p.ccdtUrl);
  EXPECT_EQ(o.cno.CCDTUrlLength, 25);
}

// TLS, authentication information and credentials together need version 5. The SSL options, the
// authentication record and the security parameters are members of o itself, so the pointers the
// test checks stay valid only while o does.
TEST(ConnectOptions, TlsAuthenticationInformationAndCredentials) {
  Parms parms;
  parms.p.keyRepository = cslCopyParm("/var/mqm/ssl/key");
  parms.p.authInfoConname = cslCopyParm("ldap.example.com(389)");
  parms.p.ldapUser = cslCopyParm("cn=reader");
  parms.p.ldapPassword = cslCopyParm("secret");
  std::memcpy(parms.p.cd.CertificateLabel, "ibmwebspheremqadmin", 19);
  parms.p.user = cslCopyParm("bob");
  parms.p.password = cslCopyParm("pw1");
  MqtConnectOptions o;
  mqtBuildConnectOptions(&parms.p, MQT_RETRY_NO_APPLNAME, &o);
  EXPECT_EQ(o.cno.Version, MQCNO_VERSION_5);
  ASSERT_EQ(o.cno.SSLConfigPtr, &o.sco);
  EXPECT_EQ(o.sco.Version, MQSCO_VERSION_5);
  EXPECT_EQ(field(o.sco.KeyRepository, 256), "/var/mqm/ssl/key");
  EXPECT_EQ(field(o.sco.CertificateLabel, 64), "ibmwebspheremqadmin");
  ASSERT_EQ(o.sco.AuthInfoRecCount, 1);
  ASSERT_EQ(o.sco.AuthInfoRecPtr, &o.air);
  EXPECT_EQ(field(o.air.AuthInfoConnName, 264), "ldap.example.com(389)");
  // The LDAP user name is passed by pointer and length, while the LDAP password is copied into a
  // fixed 32-character field.
  EXPECT_EQ(std::string(static_cast<char*>(o.air.LDAPUserNamePtr), o.air.LDAPUserNameLength),
            "cn=reader");
  EXPECT_EQ(field(o.air.LDAPPassword, 32), "secret");
  ASSERT_EQ(o.cno.SecurityParmsPtr, &o.csp);
  EXPECT_EQ(o.csp.AuthenticationType, MQCSP_AUTH_USER_ID_AND_PWD);
  EXPECT_EQ(std::string(static_cast<char*>(o.csp.CSPUserIdPtr), o.csp.CSPUserIdLength), "bob");
  EXPECT_EQ(std::string(static_cast<char*>(o.csp.CSPPasswordPtr), o.csp.CSPPasswordLength), "pw1");
}

// A key repository alone keeps the TLS options at their first version with no authentication
// record, and with retry 0 the connect options stay at version 7.
TEST(ConnectOptions, KeyRepositoryAloneKeepsTheFirstTlsVersion) {
  Parms parms;
  parms.p.keyRepository = cslCopyParm("/keys");
  MqtConnectOptions o;
  mqtBuildConnectOptions(&parms.p, 0, &o);
  EXPECT_EQ(o.cno.Version, MQCNO_VERSION_7);
  ASSERT_EQ(o.cno.SSLConfigPtr, &o.sco);
  EXPECT_EQ(o.sco.Version, MQSCO_VERSION_1);
  EXPECT_EQ(o.sco.AuthInfoRecCount, 0);
}

}  // namespace
