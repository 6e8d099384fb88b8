// Connection definitions: what "=conn" puts in the template, which live
// connection can serve a template, finding, switching and freeing live ones,
// and the password cache.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/memory.h"
#include "console/testconsole.h"
#include "mqi/values.h"
#include "startup/conndef.h"
#include "startup/dispatch.h"
#include "startup/conntemplate.h"
#include "startup/password.h"

namespace {

// Tests connection definitions. The templateOf helper runs a "=conn" command and returns the
// template it fills, which lets the tests check defaults, keyword mapping, how the MQCD version is
// raised, and that a rejected command leaves the template as it was. cslSuitableConnection decides
// whether a live definition can serve a template; the tests change one field at a time on two
// otherwise equal definitions. Other tests connect through cslFindConnectionDef to create, reuse,
// switch, and delete live definitions, and check that the password cache, filled by
// cslStorePasswordCache, supplies the user and password for a queue manager.
TEST(ConnectCommand, DefaultsAndKeywordsOfTheTemplate) {
  TestConsole t;
  // File mode changes the default wait, which ends up as CSL_WAIT_FILEMODE (checked at the end).
  t.ctx->run.fileMode = 1;
  const ConnectionParms& d = templateOf(t, "=conn");
  EXPECT_STREQ(d.cmdQ, "SYSTEM.ADMIN.COMMAND.QUEUE");
  EXPECT_STREQ(d.replyQ, "SYSTEM.DEFAULT.MODEL.QUEUE");
  EXPECT_EQ(field(d.cd.ChannelName, 20), "SYSTEM.ADMIN.SVRCONN");
  EXPECT_EQ(d.cd.ChannelType, MQCHT_CLNTCONN);
  EXPECT_EQ(d.cd.TransportType, MQXPT_TCP);
  EXPECT_EQ(d.cd.Version, MQCD_VERSION_6);
  EXPECT_EQ(d.client, 0);
  // "=conn" only marks a connect as pending in the startup flags.
  EXPECT_TRUE(t.ctx->run.startupFlags & CSL_SU_CONNECT_PENDING);

  const ConnectionParms& p = templateOf(
      t, "=conn qm(QM1) via(GW) cmdq(C.Q) replyq(R.Q) replypfx(P.*) wait(0) user(bob) pwd(pw) "
         "conname(somehost.example.com(1415)) compmsg(zlibhigh)");
  EXPECT_STREQ(p.target, "QM1");
  EXPECT_STREQ(p.via, "GW");
  EXPECT_STREQ(p.cmdQ, "C.Q");
  EXPECT_STREQ(p.replyQ, "R.Q");
  EXPECT_STREQ(p.replyPrefix, "P.*");
  EXPECT_EQ(p.waitTime, 1);  // wait(0) becomes 1
  EXPECT_STREQ(p.user, "bob");
  EXPECT_STREQ(p.typedPassword, "pw");
  EXPECT_EQ(field(p.cd.ConnectionName, 264), "somehost.example.com(1415)");
  // The short name is the first 20 characters of the connection name, so "somehost.example.com",
  // exactly 20 characters, loses the "(1415)".
  EXPECT_EQ(field(p.cd.ShortConnectionName, 20), "somehost.example.com");
  EXPECT_EQ(p.cd.MsgCompList[0], MQCOMPRESS_ZLIBHIGH);
  EXPECT_EQ(p.client, 1);  // a channel keyword makes it a client connection
  EXPECT_EQ(p.channelDefined, 1);

  // Nothing carries over from one =conn to the next.
  const ConnectionParms& again = templateOf(t, "=conn comphdr(system)");
  EXPECT_STREQ(again.target, "");
  EXPECT_EQ(again.user, nullptr);
  EXPECT_EQ(again.client, 0);  // compression alone does not make a client
  EXPECT_EQ(again.channelDefined, 1);
  EXPECT_EQ(again.cd.HdrCompList[0], MQCOMPRESS_SYSTEM);
  EXPECT_EQ(again.waitTime, CSL_WAIT_FILEMODE);
}

TEST(ConnectCommand, ChannelFieldsRaiseTheMQCDVersionToTheirs) {
  TestConsole t;
  struct Case {
    const char* command;
    MQLONG version;
  } cases[] = {
      {"=conn channel(MY.SVRCONN)", MQCD_VERSION_6},  // version 1 field: never lowered
      {"=conn conname(h)", MQCD_VERSION_6},           // version 2 field
      {"=conn sslciph(TLS_AES_128_GCM_SHA256)", MQCD_VERSION_7},
      {"=conn sharecnv(5)", MQCD_VERSION_9},
      {"=conn certlabl(ibmwebspheremqbob)", MQCD_VERSION_11},
      {"=conn certlabl(x) sslciph(y)", MQCD_VERSION_11},
  };
  // Each "=conn" starts from a fresh template, so a case sees only its own keyword.
  for (const Case& c : cases) EXPECT_EQ(templateOf(t, c.command).cd.Version, c.version) << c.command;
  EXPECT_EQ(templateOf(t, "=conn sharecnv(5)").cd.SharingConversations, 5);
}

TEST(ConnectCommand, BadValuesChangeNothing) {
  TestConsole t;
  // The good values set here must survive every bad command below. One bad value rejects the whole
  // command.
  templateOf(t, "=conn qm(KEEP) wait(7)");
  for (const char* bad : {"=conn qm(X) wait(soon)", "=conn qm(X) sharecnv(-1)",
                          "=conn qm(X) compmsg(zip)", "=conn qm(X) comphdr(rle)",
                          "=conn qm(X) channel(123456789012345678901)"}) {
    const ConnectionParms& p = templateOf(t, bad);
    EXPECT_STREQ(p.target, "KEEP") << bad;
    EXPECT_EQ(p.waitTime, 7) << bad;
  }
}

void live(ConnectionDef& d, const char* target) {
  // Both sides start from MQCD_DEFAULT with the same target and command queue, so each case
  // changes exactly one thing.
  d.parms.cd = MQCD_DEFAULT;
  std::strcpy(d.parms.target, target);
  std::strcpy(d.parms.cmdQ, "SYSTEM.ADMIN.COMMAND.QUEUE");
}

TEST(SuitableConnection, EveryFieldThatReachesAnotherServerCounts) {
  char bob[] = "bob";
  char other[] = "alice";
  struct Case {
    const char* what;
    void (*change)(ConnectionDef& templ, ConnectionDef& l);
    int suitable;
  } cases[] = {
      {"identical", [](ConnectionDef&, ConnectionDef&) {}, 1},
      {"reply prefix", [](ConnectionDef& t, ConnectionDef&) { std::strcpy(t.parms.replyPrefix, "X"); }, 1},
      {"wait", [](ConnectionDef& t, ConnectionDef&) { t.parms.waitTime = 99; }, 1},
      {"target", [](ConnectionDef& t, ConnectionDef&) { std::strcpy(t.parms.target, "QM2"); }, 0},
      {"administered name",
       [](ConnectionDef& t, ConnectionDef& l) {
         std::strcpy(t.parms.target, "QMREAL");
         std::strcpy(l.administered, "QMREAL");
       }, 1},
      {"via as connected",
       [](ConnectionDef& t, ConnectionDef& l) {
         std::strcpy(t.parms.via, "GW");
         std::strcpy(l.connected, "GW");
       }, 1},
      {"via", [](ConnectionDef& t, ConnectionDef&) { std::strcpy(t.parms.via, "GW"); }, 0},
      {"client", [](ConnectionDef& t, ConnectionDef&) { t.parms.client = 1; }, 0},
      {"command queue", [](ConnectionDef& t, ConnectionDef&) { std::strcpy(t.parms.cmdQ, "Q"); }, 0},
      {"reply queue", [](ConnectionDef& t, ConnectionDef&) { std::strcpy(t.parms.replyQ, "Q"); }, 0},
      {"ccdt url", [](ConnectionDef& t, ConnectionDef&) { std::strcpy(t.parms.ccdtUrl, "u"); }, 0},
      // Connection names that agree in their first 20 characters still differ.
      {"connection name port",
       [](ConnectionDef& t, ConnectionDef& l) {
         std::memcpy(t.parms.cd.ConnectionName, "host.example.com(1414)", 22);
         std::memcpy(l.parms.cd.ConnectionName, "host.example.com(1415)", 22);
       }, 0},
      {"cipher", [](ConnectionDef& t, ConnectionDef&) { t.parms.cd.SSLCipherSpec[0] = 'T'; }, 0},
      {"disconnecting", [](ConnectionDef&, ConnectionDef& l) { l.disconnecting = 1; }, 0},
  };
  for (const Case& c : cases) {
    ConnectionDef t{};
    ConnectionDef l{};
    live(t, "QM1");
    live(l, "QM1");
    c.change(t, l);
    EXPECT_EQ(cslSuitableConnection(&t, &l), c.suitable) << c.what;
  }
  ConnectionDef t{};
  ConnectionDef l{};
  live(t, "QM1");
  live(l, "QM1");
  t.parms.user = bob;
  // A user on one side only makes the definitions differ. The same user matches; a different one
  // does not.
  EXPECT_EQ(cslSuitableConnection(&t, &l), 0) << "user against none";
  l.parms.user = bob;
  EXPECT_EQ(cslSuitableConnection(&t, &l), 1) << "same user";
  l.parms.user = other;
  EXPECT_EQ(cslSuitableConnection(&t, &l), 0) << "other user";
}

TEST(ConnectionDefinitions, FoundReusedSwitchedAndFreed) {
  TestConsole t;
  CslConsole* ctx = t.ctx;
  ctx->run.startupFlags = 0;
  // Each connect clears the startup flags, asks cslFindConnectionDef for a definition, expecting
  // 0, and returns the one that is now current.
  auto connect = [&](const char* qm) {
    templateOf(t, (std::string("=conn qm(") + qm + ")").c_str());
    ctx->run.startupFlags = 0;
    EXPECT_EQ(cslFindConnectionDef(ctx, 1), 0);
    return cslCurrentConnection(ctx);
  };
  ConnectionDef* a = connect("QMA");
  ASSERT_NE(a, &ctx->conns.templ);
  // A new live definition has a request thread of its own.
  EXPECT_NE(a->requestThreadId.load(), 0);
  // Connecting to the same queue manager again reuses the same definition.
  EXPECT_EQ(connect("QMA"), a);
  ConnectionDef* b = connect("QMB");
  EXPECT_NE(b, a);
  // New definitions go to the front of the live list, so b comes before a.
  EXPECT_EQ(ctx->conns.live, b);
  EXPECT_EQ(b->next, a);

  // Switching announces only a connection that has a name.
  std::strcpy(a->connected, "QMA");
  // The first connect switches from b to a; the second finds a already current.
  connect("QMA");
  connect("QMA");
  std::vector<std::string> lines = t.texts();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "Switching to 'QMA'");
  EXPECT_EQ(lines.back(), "Already using connection to 'QMA'");
  // The name is cleared again so later checks do not see it.
  a->connected[0] = '\0';

  EXPECT_EQ(cslSetConnectionDef(ctx, b), 1);
  EXPECT_EQ(cslCurrentConnection(ctx), b);
  // The template cannot be made current, and neither can a definition that is disconnecting.
  EXPECT_EQ(cslSetConnectionDef(ctx, &ctx->conns.templ), 0);
  b->disconnecting = 1;
  EXPECT_EQ(cslSetConnectionDef(ctx, b), 0);

  // A record with a running thread is kept; at exit every thread ends and
  // everything is freed.
  EXPECT_EQ(cslDeleteConnectionDef(ctx, a, b), 0);
  cslDeleteAllConnectionDef(ctx);
  EXPECT_EQ(ctx->conns.live, nullptr);
  EXPECT_EQ(cslCurrentConnection(ctx), &ctx->conns.templ);
}

TEST(PasswordCache, UserAndPasswordComeBackForTheSameQueueManager) {
  TestConsole t;
  CslConsole* ctx = t.ctx;
  cslStorePasswordCache("QM1", "bob", "secret");
  cslStorePasswordCache("QM2", "eve", "other");
  ctx->run.startupFlags = 0;
  // Connect attempts fail in this build; the template keeps what the cache gave
  // until the connect takes it, so look at it through a pending connect.
  auto apply = [&](const char* command) {
    ctx->run.startupFlags = 0;
    cslIssueLocalCommand(ctx, nullptr, command, CSL_KIND_LOCAL);
    return cslCurrentConnection(ctx);
  };
  // The cache gives QM1's user and password to a template that names neither.
  ConnectionDef* def = apply("=conn qm(QM1)");
  ASSERT_NE(def, &ctx->conns.templ);
  EXPECT_STREQ(def->parms.user, "bob");
  EXPECT_STREQ(def->parms.password, "secret");

  def = apply("=conn qm(QM1) user(carol) pwd(mine)");
  // A user and password typed in the command win over the cached ones.
  EXPECT_STREQ(def->parms.user, "carol");
  EXPECT_STREQ(def->parms.password, "mine");

  def = apply("=conn qm(QM1) user(bob) pwd(*)");
  EXPECT_STREQ(def->parms.password, "secret");  // "*" takes the cached password

  apply("=conn qm(QM1) user()");  // an empty user() forgets QM1
  char* user = nullptr;
  char* password = nullptr;
  EXPECT_EQ(cslFindPasswordCache("QM1", &user, &password), 0);
  ASSERT_EQ(cslFindPasswordCache("QM2", &user, &password), 1);
  EXPECT_STREQ(user, "eve");
  // The found user and password are separate allocations that the caller frees.
  CSFreeMem(user);
  CSFreeMem(password);
  // The cache is not tied to the console, so it is freed here, otherwise its entries would remain
  // for later tests.
  cslFreePasswordCache();
}

}  // namespace
