// The program itself in client-table mode on the tables IBM MQ wrote (when the
// shared fixtures are there): DIS CHANNEL(*) ALL shows every channel with the
// attributes the fixtures' notes record, and the file is not changed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kFixtures = TAMLO_SOURCE_DIR "/../shared/fixtures/ccdt/";

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs tamlo in file mode on a table with one command; its standard output.
std::string run(const std::string& table, const std::string& command) {
  char dir[] = "/tmp/tamlo-ibm-XXXXXX";
  std::string cfg = mkdtemp(dir);
  std::string line = "cd " + cfg + " && echo '" + command + "' | TZ=UTC TAMLOCFG=" + cfg + " " TAMLO_BINARY_DIR
                     "/tamlo -n -w 0 -t '" + table + "' 2>&1";
  std::string out;
  if (FILE* p = popen(line.c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    pclose(p);
  }
  std::system(("rm -rf " + cfg).c_str());
  return out;
}

void expectAll(const std::string& out, const std::vector<std::string>& wanted) {
  for (const std::string& w : wanted) EXPECT_NE(out.find(w), std::string::npos) << w << "\n" << out;
}

TEST(IbmTablesInTheConsole, EwigerTableShowsEveryChannel) {
  std::string table = kFixtures + "ewiger_ibm-mq-mtls_AMQCLCHL.TAB";
  if (access(table.c_str(), R_OK) != 0) GTEST_SKIP() << "shared fixtures absent";
  std::string before = readFile(table);
  std::string out = run(table, "DIS CHANNEL(*) ALL");
  expectAll(out, {"CHANNEL(CERT.SVRCONN)", "CHANNEL(CERT.SVRCONN_CLNT)", "CHANNEL(SYSTEM.DEF.CLNTCONN)",
                  "QMNAME(QM1)", "CONNAME(ibmmq(1414))", "SSLCIPH(TLS_RSA_WITH_AES_256_CBC_SHA256)",
                  "ALTDATE(2025-06-11)", "VERSION(11)", "MQSC Command summary - Issued: 1 Success: 1 Fail: 0"});
  EXPECT_LT(out.find("CHANNEL(CERT.SVRCONN)"), out.find("CHANNEL(CERT.SVRCONN_CLNT)"));
  EXPECT_LT(out.find("CHANNEL(CERT.SVRCONN_CLNT)"), out.find("CHANNEL(SYSTEM.DEF.CLNTCONN)"));
  EXPECT_EQ(readFile(table), before);
}

TEST(IbmTablesInTheConsole, BdsaenTableShowsEveryChannel) {
  std::string table = kFixtures + "bdsaen_mqtoolbox_AMQCLCHL_ONE_QMGR.TAB";
  if (access(table.c_str(), R_OK) != 0) GTEST_SKIP() << "shared fixtures absent";
  std::string out = run(table, "DIS CHANNEL(*) ALL");
  expectAll(out, {"CHANNEL(SYSTEM.DEF.CLNTCONN)", "CHANNEL(TEST.SVRCONN)", "QMNAME(QMGR1)",
                  "CONNAME(localhost(1414))", "ALTDATE(2023-09-04)", "TRPTYPE(TCP)"});
  EXPECT_EQ(run(table, "DIS CHANNEL(TEST.*) SSLCIPH").find("SSLCIPH( )") != std::string::npos, true);
}

}  // namespace
