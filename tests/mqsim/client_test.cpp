// Client connections (libmqic_r.so) finding their queue manager through an MQCD,
// MQSERVER or a JSON channel table, and user and password checks.
#include <arpa/inet.h>
#include <dlfcn.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "helpers.h"

using namespace simtest;

namespace {

// Member initialisers run in declaration order, so lib is opened before connx and disc are looked
// up; if dlopen fails, both pointers stay nullptr. RTLD_LOCAL keeps this library's MQCONNX and
// MQDISC out of the global namespace, so the bindings MQCONNX that UsersAndPasswords calls
// directly still resolves to the linked library.
struct ClientLib {
  void* lib = dlopen(MQSIM_LIB_DIR "/libmqic_r.so", RTLD_NOW | RTLD_LOCAL);
  PFN_MQCONNX connx = lib ? reinterpret_cast<PFN_MQCONNX>(dlsym(lib, "MQCONNX")) : nullptr;
  PFN_MQDISC disc = lib ? reinterpret_cast<PFN_MQDISC>(dlsym(lib, "MQDISC")) : nullptr;

  // Blank-pads the name into a 48-byte field, copying qm.size() bytes. With h given, the caller
  // gets the handle and must disconnect it; without h, a successful connection is disconnected at
  // once. Either way, the connect reason is returned.
  MQLONG Connect(const std::string& qm, MQCNO* cno, MQHCONN* h = nullptr) {
    char name[48];
    memset(name, ' ', 48);
    memcpy(name, qm.data(), qm.size());
    MQHCONN hc = MQHC_UNUSABLE_HCONN;
    MQLONG cc, rc;
    connx(name, cno, &hc, &cc, &rc);
    if (h) *h = hc;
    else if (rc == MQRC_NONE) disc(&hc, &cc, &rc);
    return rc;
  }
};

// Fills the caller's MQCD and returns a version 2 MQCNO whose ClientConnPtr points at it, so cd
// must outlive the connect call. This is why each caller declares MQCD next to the MQCNO.
MQCNO WithMqcd(MQCD* cd, const char* channel, const char* conname) {
  *cd = MQCD_DEFAULT;
  cd->ChannelType = MQCHT_CLNTCONN;
  memset(cd->ChannelName, ' ', sizeof cd->ChannelName);
  memcpy(cd->ChannelName, channel, strlen(channel));
  memset(cd->ConnectionName, ' ', sizeof cd->ConnectionName);
  memcpy(cd->ConnectionName, conname, strlen(conname));
  MQCNO cno = MQCNO_DEFAULT;
  cno.Version = MQCNO_VERSION_2;
  cno.ClientConnPtr = cd;
  return cno;
}

// Members are built in order: a fresh queue manager, an admin connection to it, then the client
// library. SetUp clears MQSERVER, MQCHLLIB and MQCHLTAB so a value left by the shell or by
// MqserverAndChannelTables cannot choose the channel.
class Client : public ::testing::Test {
 protected:
  std::string qm = NewQueueManager();
  Conn admin{qm};
  ClientLib client;
  void SetUp() override {
    ASSERT_NE(client.connx, nullptr) << dlerror();
    unsetenv("MQSERVER");
    unsetenv("MQCHLLIB");
    unsetenv("MQCHLTAB");
  }
};

// Each row gives the expected connect reason. A connection list falls through to its reachable
// second entry, a bare host gets port 1414, an unknown or non-SVRCONN channel gives
// MQRC_Q_MGR_NOT_AVAILABLE, and a wrong queue manager name gives MQRC_Q_MGR_NAME_ERROR.
TEST_F(Client, ChannelDefinitionGivenWithTheConnect) {
  struct Row { const char* qm; const char* channel; const char* conname; MQLONG reason; };
  const Row rows[] = {
      {"", "SYSTEM.ADMIN.SVRCONN", "localhost(1414)", MQRC_NONE},
      {"", "SYSTEM.ADMIN.SVRCONN", "127.0.0.1(1414)", MQRC_NONE},
      {"", "SYSTEM.ADMIN.SVRCONN", "far.away.example(1414),localhost(1414)", MQRC_NONE},
      {"", "SYSTEM.ADMIN.SVRCONN", "localhost", MQRC_NONE},  // port 1414 by default
      {"", "SYSTEM.ADMIN.SVRCONN", "far.away.example(1414)", MQRC_HOST_NOT_AVAILABLE},
      {"", "SYSTEM.ADMIN.SVRCONN", "localhost(1999)", MQRC_HOST_NOT_AVAILABLE},
      {"", "NO.SUCH.SVRCONN", "localhost(1414)", MQRC_Q_MGR_NOT_AVAILABLE},
      {"", "SYSTEM.DEF.SENDER", "localhost(1414)", MQRC_Q_MGR_NOT_AVAILABLE},
      {"OTHER.QM", "SYSTEM.ADMIN.SVRCONN", "localhost(1414)", MQRC_Q_MGR_NAME_ERROR},
  };
  for (const Row& row : rows) {
    MQCD cd;
    MQCNO cno = WithMqcd(&cd, row.channel, row.conname);
    EXPECT_EQ(client.Connect(row.qm, &cno), row.reason) << row.channel << " " << row.conname;
  }
  // Keeps one connection open so the channel status can be checked while it is running.
  MQCD cd;
  MQCNO cno = WithMqcd(&cd, "SYSTEM.ADMIN.SVRCONN", "localhost(1414)");
  MQHCONN h;
  ASSERT_EQ(client.Connect(qm, &cno, &h), MQRC_NONE);
  std::string st = admin.One("DIS CHSTATUS(SYSTEM.ADMIN.SVRCONN)");
  EXPECT_NE(st.find("CHLTYPE(SVRCONN)"), std::string::npos);
  EXPECT_NE(st.find("STATUS(RUNNING)"), std::string::npos);
  MQLONG cc, rc;
  client.disc(&h, &cc, &rc);
  // After the disconnect, no channel status may remain, so DIS CHSTATUS(*) must report
  // MQRCCF_CHL_STATUS_NOT_FOUND.
  EXPECT_EQ(admin.Mqsc("DIS CHSTATUS(*)")[0].reason, MQRCCF_CHL_STATUS_NOT_FOUND);
}

// Builds the host name plus every IPv4 interface address, each with port 1414, and expects each
// one to reach the queue manager.
TEST_F(Client, ThisMachineByNameOrAddress) {
  char host[256] = "";
  gethostname(host, sizeof host - 1);
  std::vector<std::string> local = {std::string(host) + "(1414)"};
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) == 0) {
    for (ifaddrs* i = list; i; i = i->ifa_next) {
      // Skips interfaces without an address, and every family other than IPv4, because sockaddr_in
      // is only valid for AF_INET.
      if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
      char text[INET_ADDRSTRLEN];
      inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(i->ifa_addr)->sin_addr, text, sizeof text);
      local.push_back(std::string(text) + "(1414)");
    }
    freeifaddrs(list);
  }
  for (const std::string& conname : local) {
    MQCD cd;
    MQCNO cno = WithMqcd(&cd, "SYSTEM.ADMIN.SVRCONN", conname.c_str());
    EXPECT_EQ(client.Connect(qm, &cno), MQRC_NONE) << conname;
  }
  MQCD cd;
  MQCNO cno = WithMqcd(&cd, "SYSTEM.ADMIN.SVRCONN", "198.51.100.254(1414)");  // TEST-NET-2: not this machine
  EXPECT_EQ(client.Connect(qm, &cno), MQRC_HOST_NOT_AVAILABLE);
}

// MQSERVER takes the form channel/transport/connection name. The LU62 transport is rejected with
// MQRC_CHANNEL_CONFIG_ERROR, and with no MQSERVER set nothing names a channel.
TEST_F(Client, MqserverAndChannelTables) {
  setenv("MQSERVER", "SYSTEM.ADMIN.SVRCONN/TCP/localhost(1414)", 1);
  EXPECT_EQ(client.Connect(qm, nullptr), MQRC_NONE);
  setenv("MQSERVER", "SYSTEM.ADMIN.SVRCONN/LU62/localhost(1414)", 1);
  EXPECT_EQ(client.Connect(qm, nullptr), MQRC_CHANNEL_CONFIG_ERROR);
  unsetenv("MQSERVER");
  EXPECT_EQ(client.Connect(qm, nullptr), MQRC_Q_MGR_NAME_ERROR);  // nothing names a channel
  std::string dir = Home() + "/ccdt-" + qm;
  system(("mkdir -p " + dir).c_str());
  // The JSON table has two channels: WRONG.CHL names queue manager ELSEWHERE, and
  // SYSTEM.ADMIN.SVRCONN names this queue manager. broken.json is cut off mid-object.
  std::ofstream(dir + "/ccdt.json") << R"({"channel":[
    {"name":"WRONG.CHL","type":"clientConnection",
     "clientConnection":{"connection":[{"host":"localhost","port":1414}],"queueManager":"ELSEWHERE"}},
    {"name":"SYSTEM.ADMIN.SVRCONN","type":"clientConnection",
     "clientConnection":{"connection":[{"host":"localhost","port":1414}],"queueManager":")"
                                    << qm << R"("}}]})";
  std::ofstream(dir + "/broken.json") << R"({"channel":[{"name": )";
  setenv("MQCHLLIB", dir.c_str(), 1);
  setenv("MQCHLTAB", "ccdt.json", 1);
  EXPECT_EQ(client.Connect(qm, nullptr), MQRC_NONE);
  EXPECT_EQ(client.Connect("ELSEWHERE", nullptr), MQRC_Q_MGR_NAME_ERROR);  // port 1414 is not ELSEWHERE
  setenv("MQCHLTAB", "broken.json", 1);
  EXPECT_EQ(client.Connect(qm, nullptr), MQRC_CHANNEL_CONFIG_ERROR);
  unsetenv("MQCHLLIB");
  unsetenv("MQCHLTAB");
  // Both environment variables are gone by this point, so only the file URL in the version 6 MQCNO
  // can supply the table.
  std::string url = "file://" + dir + "/ccdt.json";
  MQCNO cno = MQCNO_DEFAULT;
  cno.Version = MQCNO_VERSION_6;
  cno.CCDTUrlPtr = url.data();
  cno.CCDTUrlLength = static_cast<MQLONG>(url.size());
  EXPECT_EQ(client.Connect(qm, &cno), MQRC_NONE);
}

// Skips when the binary fixture is absent; otherwise it copies the fixture unchanged into a fresh
// directory named by MQCHLLIB.
TEST_F(Client, BinaryChannelTableWrittenByIbmMq) {
  std::string fixture = TAMLO_SOURCE_DIR "/../shared/fixtures/ccdt/ewiger_ibm-mq-mtls_AMQCLCHL.TAB";
  std::ifstream in(fixture, std::ios::binary);
  if (!in) GTEST_SKIP() << "fixture not found: " << fixture;
  std::string table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string dir = Home() + "/tab-" + qm;
  system(("mkdir -p " + dir).c_str());
  std::ofstream(dir + "/AMQCLCHL.TAB", std::ios::binary) << table;
  setenv("MQCHLLIB", dir.c_str(), 1);
  EXPECT_EQ(client.Connect("QM1", nullptr), MQRC_HOST_NOT_AVAILABLE);  // its host is ibmmq(1414)
  EXPECT_EQ(client.Connect("QM9", nullptr), MQRC_Q_MGR_NAME_ERROR);    // no entry for it
  // The same table pointing at this machine and this queue manager.
  std::string patched = table;
  // Each match of the 11-character "ibmmq(1414)" is overwritten by replacing 15 bytes from that
  // point with "localhost(1414)". The 4 bytes after the host are consumed, so the table keeps its
  // size, which the ASSERT below checks.
  for (size_t at = 0; (at = patched.find("ibmmq(1414)", at)) != std::string::npos;)
    patched.replace(at, 15, std::string("localhost(1414)"));
  // "QM1" plus 45 blanks is a 48-byte name field. It is replaced by qm padded with blanks to 48
  // bytes, which requires qm to be at most 48 characters.
  for (size_t at = 0; (at = patched.find(std::string("QM1") + std::string(45, ' '), at)) != std::string::npos;)
    patched.replace(at, 48, qm + std::string(48 - qm.size(), ' '));
  ASSERT_EQ(patched.size(), table.size());
  // Defines CERT.SVRCONN on this queue manager before the patched table is written and used.
  admin.One("DEFINE CHANNEL(CERT.SVRCONN) CHLTYPE(SVRCONN)");
  std::ofstream(dir + "/AMQCLCHL.TAB", std::ios::binary | std::ios::trunc) << patched;
  EXPECT_EQ(client.Connect(qm, nullptr), MQRC_NONE);
  // Truncating the table to its first 100 bytes must give MQRC_CHANNEL_CONFIG_ERROR rather than a
  // crash or a connection.
  std::ofstream(dir + "/AMQCLCHL.TAB", std::ios::binary | std::ios::trunc) << table.substr(0, 100);
  EXPECT_EQ(client.Connect(qm, nullptr), MQRC_CHANNEL_CONFIG_ERROR);  // cut short
}

// Writes a users file into the queue manager's directory and makes local credential checks
// REQUIRED. The lambda connects through the linked bindings MQCONNX, not ClientLib, using a
// version 5 MQCNO so SecurityParmsPtr is read.
TEST_F(Client, UsersAndPasswords) {
  std::ofstream(Home() + "/" + qm + "/users") << "# user password\nalice s3cret\n";
  admin.One("ALTER AUTHINFO(SYSTEM.DEFAULT.AUTHINFO.IDPWOS) AUTHTYPE(IDPWOS) CHCKLOCL(REQUIRED)");
  auto bindings = [&](const char* user, const char* password) {
    MQCSP csp = MQCSP_DEFAULT;
    MQCNO cno = MQCNO_DEFAULT;
    cno.Version = MQCNO_VERSION_5;
    if (user) {
      csp.AuthenticationType = MQCSP_AUTH_USER_ID_AND_PWD;
      csp.CSPUserIdPtr = const_cast<char*>(user);
      csp.CSPUserIdLength = static_cast<MQLONG>(strlen(user));
      csp.CSPPasswordPtr = const_cast<char*>(password);
      csp.CSPPasswordLength = static_cast<MQLONG>(strlen(password));
      cno.SecurityParmsPtr = &csp;
    }
    Conn c(qm, MQCNO_HANDLE_SHARE_BLOCK);  // holds the command server's rules steady
    MQHCONN h;
    MQLONG cc, rc;
    char name[48];
    memset(name, ' ', 48);
    memcpy(name, qm.data(), qm.size());
    MQCONNX(name, &cno, &h, &cc, &rc);
    // MQDISC writes its own reason into rc, so the comma expression sets rc back to MQRC_NONE; the
    // lambda therefore returns the connect result.
    if (rc == MQRC_NONE) MQDISC(&h, &cc, &rc), rc = MQRC_NONE;
    return rc;
  };
  EXPECT_EQ(bindings("alice", "s3cret"), MQRC_NONE);
  EXPECT_EQ(bindings("alice", "wrong"), MQRC_NOT_AUTHORIZED);
  EXPECT_EQ(bindings("mallory", "s3cret"), MQRC_NOT_AUTHORIZED);
  EXPECT_EQ(bindings(nullptr, nullptr), MQRC_NOT_AUTHORIZED);  // REQUIRED
  // With OPTIONAL, a connection without credentials succeeds, but a wrong password is still
  // refused.
  admin.One("ALTER AUTHINFO(SYSTEM.DEFAULT.AUTHINFO.IDPWOS) AUTHTYPE(IDPWOS) CHCKLOCL(OPTIONAL)");
  EXPECT_EQ(bindings(nullptr, nullptr), MQRC_NONE);
  EXPECT_EQ(bindings("alice", "wrong"), MQRC_NOT_AUTHORIZED);
}

}  // namespace
