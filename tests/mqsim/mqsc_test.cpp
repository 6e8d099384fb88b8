// MQSC commands through the command server: each command's reply text, message
// identifier and PCF completion and reason codes.
#include <gtest/gtest.h>

#include <cstring>

#include "helpers.h"

using namespace simtest;

namespace {

class Mqsc : public ::testing::Test {
 protected:
  std::string qm = NewQueueManager();
  Conn c{qm};
};

// Rows run in order against one queue manager, so each row sees the objects left by earlier rows.
// The second DEFINE of APP.Q1 fails, but the REPLACE row succeeds with the "created" message. Both
// DELETE rows act on the same queue, so the second one reports not found.
TEST_F(Mqsc, DefineAlterDeleteOutcomes) {
  // Each row holds the command, the whole expected reply text, and the expected PCF completion and
  // reason codes. Several rows test type and length rules. ALTER QALIAS on a local queue, and
  // ALTER CHANNEL with a different CHLTYPE, both report the object as not found. A 50-character
  // queue name exceeds the 48 limit. A 25-character channel name exceeds the 20 limit. An
  // attribute that does not belong to the object type, such as XMITQ on a SVRCONN channel, is a
  // syntax error.
  RunTable(c, {
      {"DEFINE QLOCAL(APP.Q1)", "AMQ8006I: IBM MQ queue created.", MQCC_OK, MQRC_NONE},
      {"DEFINE QLOCAL(APP.Q1)", "AMQ8150E: IBM MQ object already exists.", MQCC_FAILED,
       MQRCCF_OBJECT_ALREADY_EXISTS},
      {"DEFINE QALIAS(APP.Q1) TARGET(X)", "AMQ8150E: IBM MQ object already exists.", MQCC_FAILED,
       MQRCCF_OBJECT_ALREADY_EXISTS},
      {"def ql(APP.Q1) replace descr('Payments in')", "AMQ8006I: IBM MQ queue created.", MQCC_OK, MQRC_NONE},
      {"ALTER QLOCAL(APP.Q1) MAXDEPTH(10) NOSHARE", "AMQ8008I: IBM MQ queue changed.", MQCC_OK, MQRC_NONE},
      {"ALTER QLOCAL(APP.Q1) LIKE(SYSTEM.DEFAULT.LOCAL.QUEUE)", kSyntax, MQCC_FAILED, MQRCCF_COMMAND_FAILED},
      {"ALTER QLOCAL(NO.SUCH.Q) MAXDEPTH(10)", "AMQ8147E: IBM MQ object NO.SUCH.Q not found.", MQCC_FAILED,
       MQRC_UNKNOWN_OBJECT_NAME},
      {"ALTER QALIAS(APP.Q1) TARGET(X)", "AMQ8147E: IBM MQ object APP.Q1 not found.", MQCC_FAILED,
       MQRC_UNKNOWN_OBJECT_NAME},
      {"DEFINE QLOCAL(APP.Q2) MAXDEPTH(-1)", kSyntax, MQCC_FAILED, MQRCCF_COMMAND_FAILED},
      {"DEFINE QLOCAL(APP.Q2) MAXDEPTH(ten)", kSyntax, MQCC_FAILED, MQRCCF_COMMAND_FAILED},
      {"DEFINE QLOCAL(APP.Q2) NOSUCHKW(1)", kSyntax, MQCC_FAILED, MQRCCF_COMMAND_FAILED},
      {"DEFINE QLOCAL(APP.Q2) TARGET(X)", kSyntax, MQCC_FAILED, MQRCCF_COMMAND_FAILED},
      {"DEFINE QLOCAL(APP.Q2) GET(MAYBE)", kSyntax, MQCC_FAILED, MQRCCF_COMMAND_FAILED},
      {"DEFINE QLOCAL(APP.Q2) MAXDEPTH(1) MAXDEPTH(2)", kSyntax, MQCC_FAILED, MQRCCF_COMMAND_FAILED},
      {"DEFINE QLOCAL(ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJ)", kSyntax, MQCC_FAILED,
       MQRCCF_COMMAND_FAILED},
      {"DEFINE QLOCAL(BAD-NAME)", kSyntax, MQCC_FAILED, MQRCCF_COMMAND_FAILED},
      {"DEFINE QLOCAL('unclosed)", kSyntax, MQCC_FAILED, MQRCCF_COMMAND_FAILED},
      {"DEFINE QLOCAL", kSyntax, MQCC_FAILED, MQRCCF_COMMAND_FAILED},
      {"DEFINE QLOCAL(APP.Q3) LIKE(NO.SUCH.Q)", "AMQ8147E: IBM MQ object NO.SUCH.Q not found.", MQCC_FAILED,
       MQRC_UNKNOWN_OBJECT_NAME},
      {"DELETE QLOCAL(APP.Q1)", "AMQ8007I: IBM MQ queue deleted.", MQCC_OK, MQRC_NONE},
      {"DELETE QLOCAL(APP.Q1)", "AMQ8147E: IBM MQ object APP.Q1 not found.", MQCC_FAILED,
       MQRC_UNKNOWN_OBJECT_NAME},
      {"DEFINE QREMOTE(APP.R1) RNAME(X) RQMNAME(QMX) XMITQ(QMX)", "AMQ8006I: IBM MQ queue created.", MQCC_OK,
       MQRC_NONE},
      {"DEFINE QMODEL(APP.M1) DEFTYPE(PERMDYN)", "AMQ8006I: IBM MQ queue created.", MQCC_OK, MQRC_NONE},
      {"DEFINE CHANNEL(APP.SVRCONN) CHLTYPE(SVRCONN)", "AMQ8014I: IBM MQ channel created.", MQCC_OK, MQRC_NONE},
      {"DEFINE CHANNEL(APP.NOTYPE)", kSyntax, MQCC_FAILED, MQRCCF_COMMAND_FAILED},
      {"DEFINE CHANNEL(APP.TOO.LONG.CHANNEL.NAME) CHLTYPE(SDR)", kSyntax, MQCC_FAILED, MQRCCF_COMMAND_FAILED},
      {"ALTER CHANNEL(APP.SVRCONN) CHLTYPE(SVRCONN) MAXINST(5)", "AMQ8016I: IBM MQ channel changed.", MQCC_OK,
       MQRC_NONE},
      {"ALTER CHANNEL(APP.SVRCONN) CHLTYPE(SDR) XMITQ(X)", "AMQ8147E: IBM MQ object APP.SVRCONN not found.",
       MQCC_FAILED, MQRC_UNKNOWN_OBJECT_NAME},
      {"ALTER CHANNEL(APP.SVRCONN) CHLTYPE(SVRCONN) XMITQ(X)", kSyntax, MQCC_FAILED, MQRCCF_COMMAND_FAILED},
      {"DELETE CHANNEL(APP.SVRCONN)", "AMQ8015I: IBM MQ channel deleted.", MQCC_OK, MQRC_NONE},
      {"DEFINE NAMELIST(APP.NL) NAMES(A,'b')", "AMQ8552I: IBM MQ namelist created.", MQCC_OK, MQRC_NONE},
      {"DEFINE PROCESS(APP.PRC) APPLICID('/bin/true')", "AMQ8010I: IBM MQ process created.", MQCC_OK, MQRC_NONE},
      {"DEFINE TOPIC(APP.TOPIC) TOPICSTR('app/prices')", "AMQ8690I: IBM MQ topic created.", MQCC_OK, MQRC_NONE},
      {"DEFINE TOPIC(APP.NOSTR)", kSyntax, MQCC_FAILED, MQRCCF_COMMAND_FAILED},
      {"DEFINE LSTR(APP.LSTR) TRPTYPE(TCP) PORT(1599) CONTROL(QMGR)", "AMQ8626I: IBM MQ listener created.",
       MQCC_OK, MQRC_NONE},
      {"DEFINE SERVICE(APP.SVC) STARTCMD('/bin/true')", "AMQ8623I: IBM MQ service created.", MQCC_OK, MQRC_NONE},
      {"DEFINE AUTHINFO(APP.AI) AUTHTYPE(IDPWOS) CHCKCLNT(OPTIONAL)",
       "AMQ8563I: IBM MQ authentication information created.", MQCC_OK, MQRC_NONE},
      {"DEFINE AUTHINFO(APP.AI2) AUTHTYPE(IDPWOS) OCSPURL('http://x')", kSyntax, MQCC_FAILED,
       MQRCCF_COMMAND_FAILED},
      {"DEFINE SUB(APP.SUB) TOPICSTR('app/prices') DEST(APP.R1)", "AMQ8094I: IBM MQ subscription created.",
       MQCC_OK, MQRC_NONE},
      {"ALTER QMGR DESCR('Test queue manager')", "AMQ8005I: IBM MQ queue manager changed.", MQCC_OK, MQRC_NONE},
      {"ALTER QMGR CMDLEVEL(900)", kSyntax, MQCC_FAILED, MQRCCF_COMMAND_FAILED},
      {"PING QMGR", "AMQ8415I: Ping Queue Manager command complete.", MQCC_OK, MQRC_NONE},
      {"CLEAR QLOCAL(NO.SUCH.Q)", "AMQ8147E: IBM MQ object NO.SUCH.Q not found.", MQCC_FAILED,
       MQRC_UNKNOWN_OBJECT_NAME},
      {"FROB QLOCAL(X)", "AMQ8426I: Valid MQSC commands are:", MQCC_FAILED, MQRCCF_COMMAND_FAILED},
      {"DISPLAY FROB(X)", kSyntax, MQCC_FAILED, MQRCCF_COMMAND_FAILED},
      {"RESET QSTATS(X)", kSyntax, MQCC_FAILED, MQRCCF_COMMAND_FAILED},
  });
}

// Builds 400 commands from random pieces and checks that the command server never leaves a request
// without a final answer.
TEST_F(Mqsc, RandomCommandTextAlwaysGetsACompleteAnswer) {
  // The pieces join with no separator except the " " and "\n" entries, so most commands are
  // run-together nonsense. Quotes and parentheses are often left unbalanced.
  const char* pieces[] = {"DIS", "DEFINE", "ALTER", "DELETE", "CLEAR", "QL", "QLOCAL", "Q", "CHL", "NL", "QMGR",
                          "QSTATUS", "CONN", "SUB", "(", ")", "'", "''", ",", " ", "*", "RND.Q", "X*Y",
                          "WHERE", "EQ", "LK", "CT", "ALL", "MAXDEPTH", "NAMES", "TYPE", "CHLTYPE", "SVRCONN",
                          "LIKE", "REPLACE", "10", "-1", "99999999999", "DESCR", "NOSHARE", "+", "\n"};
  // A fixed seed makes the same 400 commands on every run, so a failure can be reproduced from the
  // printed command.
  uint32_t seed = 777;
  auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  for (int i = 0; i < 400; ++i) {
    std::string cmd;
    // Each command takes from one to nine pieces, because next() % 9 ranges over 0 to 8.
    int n = 1 + next() % 9;
    for (int k = 0; k < n; ++k) cmd += pieces[next() % (sizeof pieces / sizeof pieces[0])];
    std::vector<Response> r = c.Mqsc(cmd);
    // Every command must produce at least one response, and the last one must carry MQCFC_LAST.
    // Otherwise a console waiting for the end of the reply set would hang.
    ASSERT_FALSE(r.empty()) << cmd;
    EXPECT_EQ(r.back().control, MQCFC_LAST) << cmd;
    // Each response text, including error replies, must begin with an AMQ message identifier.
    for (const Response& x : r) EXPECT_EQ(x.text.compare(0, 3, "AMQ"), 0) << cmd << "\n" << x.text;
  }
  // After all the garbage, the server must still answer a normal command.
  EXPECT_EQ(c.One("PING QMGR"), "AMQ8415I: Ping Queue Manager command complete.");
}

// Covers how a syntax-error reply is laid out, and the verb list given for an unknown verb.
TEST_F(Mqsc, SyntaxErrorShowsTheSegmentAndTheValidSyntax) {
  std::string t = c.One("DEFINE QLOCAL(X.Y) MAXDEPTH(5) BOGUS(1) DESCR('z')");
  // The first paragraph, up to the blank line, is kSyntax followed by the command echoed only up
  // to and including the first bad keyword. BOGUS(1) ends the echo, and DESCR('z') after it is
  // dropped.
  EXPECT_EQ(t.substr(0, t.find("\n\n")), std::string(kSyntax) + "\nDEFINE QLOCAL(X.Y) MAXDEPTH(5) BOGUS(1)");
  // After the echo comes the valid-syntax block for the verb and object. Each optional attribute
  // is shown on its own line, indented four spaces and in brackets.
  EXPECT_NE(t.find("AMQ8427I: Valid syntax for the MQSC command:\n\n  DEFINE QLOCAL( q_name )\n"), std::string::npos);
  EXPECT_NE(t.find("    [ GET( ENABLED | DISABLED ) ]"), std::string::npos);
  EXPECT_NE(t.find("    [ SHARE | NOSHARE ]"), std::string::npos);
  // An unknown verb gets the list of valid verbs instead, each on its own line indented four
  // spaces.
  std::string v = c.One("FOO");
  EXPECT_NE(v.find("\n    DEFINE\n"), std::string::npos);
}

// Checks the full display of one named queue: every local-queue attribute is shown, two per line
// in fixed columns.
TEST_F(Mqsc, DisplaySpecificNameShowsEveryAttributeInTwoColumns) {
  c.One("DEFINE QLOCAL(APP.ORDERS) DESCR('Orders in') MAXDEPTH(20000) NOSHARE");
  std::string t = c.One("DISPLAY QLOCAL(APP.ORDERS)");
  std::vector<std::string> lines;
  // Splits the reply at each newline. The loop runs while s <= size, and a missing newline is
  // treated as the end of the text, so the last line is kept. A reply ending in '\n' would add an
  // empty line, which would fail the three-space check below.
  for (size_t s = 0, e; s <= t.size(); s = e + 1) {
    e = t.find('\n', s);
    if (e == std::string::npos) e = t.size();
    lines.push_back(t.substr(s, e - s));
  }
  // Over 30 lines shows the full attribute set was shown, not just the requested name.
  ASSERT_GT(lines.size(), 30u);
  EXPECT_EQ(lines[0], "AMQ8409I: Display Queue details.");
  // Items start at column 3, and the second item on a line starts at column 43. For example, "
  // QUEUE(APP.ORDERS)" is 20 characters, and 23 spaces of padding bring TYPE to index 43.
  EXPECT_EQ(lines[1], "   QUEUE(APP.ORDERS)                       TYPE(QLOCAL)");
  EXPECT_NE(t.find("   DESCR(Orders in)"), std::string::npos);
  EXPECT_NE(t.find("MAXDEPTH(20000)"), std::string::npos);
  EXPECT_NE(t.find("   NOSHARE"), std::string::npos);
  EXPECT_NE(t.find("CURDEPTH(0)"), std::string::npos);
  // An attribute with an empty string value is still shown, as a single blank between the
  // parentheses.
  EXPECT_NE(t.find("BOQNAME( )"), std::string::npos);
  EXPECT_EQ(t.find("TARGET("), std::string::npos);  // an alias queue's attribute
  // Every line after the message line must start with three spaces.
  for (size_t i = 1; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].compare(0, 3, "   "), 0) << lines[i];
    // The search starts at index 4 so the leading indent is skipped. A line with one item ends in
    // padding only, so find_first_not_of finds nothing after the gap and the line is skipped.
    size_t gap = lines[i].find("   ", 4);  // a second item starts at column 43
    if (gap != std::string::npos && lines[i].find_first_not_of(' ', gap) != std::string::npos) {
      EXPECT_EQ(lines[i].find_first_not_of(' ', gap), 43u) << lines[i];
    }
  }
}

// Covers generic names, attribute selection, TYPE filtering and WHERE filters, using three queues:
// two local with different MAXDEPTH and one alias.
TEST_F(Mqsc, DisplaySelections) {
  c.One("DEFINE QLOCAL(SEL.A) MAXDEPTH(10)");
  c.One("DEFINE QLOCAL(SEL.B) MAXDEPTH(20)");
  c.One("DEFINE QALIAS(SEL.C) TARGET(SEL.A)");
  struct Row {
    const char* command;
    std::vector<std::string> texts;
  };
  // Each expected text is one whole response. A single requested attribute sits on its own line,
  // padded to 40 characters. For example, "   MAXDEPTH(10)" is 15 characters plus 25 spaces. The
  // TARGQ keyword is shown as TARGET(...).
  const Row rows[] = {
      {"DISPLAY Q(SEL.*)",
       {"AMQ8409I: Display Queue details.\n   QUEUE(SEL.A)                            TYPE(QLOCAL)",
        "AMQ8409I: Display Queue details.\n   QUEUE(SEL.B)                            TYPE(QLOCAL)",
        "AMQ8409I: Display Queue details.\n   QUEUE(SEL.C)                            TYPE(QALIAS)"}},
      {"DIS QL(SEL.*) MAXDEPTH",
       {"AMQ8409I: Display Queue details.\n   QUEUE(SEL.A)                            TYPE(QLOCAL)\n"
        "   MAXDEPTH(10)                         ",
        "AMQ8409I: Display Queue details.\n   QUEUE(SEL.B)                            TYPE(QLOCAL)\n"
        "   MAXDEPTH(20)                         "}},
      {"DIS QUEUE(SEL.*) TYPE(QALIAS) TARGQ",
       {"AMQ8409I: Display Queue details.\n   QUEUE(SEL.C)                            TYPE(QALIAS)\n"
        "   TARGET(SEL.A)                        "}},
      {"DIS QL(SEL.*) WHERE(MAXDEPTH GT 15)",
       {"AMQ8409I: Display Queue details.\n   QUEUE(SEL.B)                            TYPE(QLOCAL)\n"
        "   MAXDEPTH(20)                         "}},
      {"DIS QL(*) WHERE(QUEUE LK SEL.A*)",
       {"AMQ8409I: Display Queue details.\n   QUEUE(SEL.A)                            TYPE(QLOCAL)"}},
  };
  // Each matching object comes back as its own response, in name order, with sequence numbers
  // starting at 1. Only the last response is MQCFC_LAST. The command code is MQCMD_INQUIRE_Q even
  // though the request was MQSC text.
  for (const Row& row : rows) {
    std::vector<Response> r = c.Mqsc(row.command);
    ASSERT_EQ(r.size(), row.texts.size()) << row.command;
    for (size_t i = 0; i < r.size(); ++i) {
      EXPECT_EQ(r[i].text, row.texts[i]) << row.command;
      EXPECT_EQ(r[i].seq, static_cast<MQLONG>(i + 1));
      EXPECT_EQ(r[i].control, i + 1 == r.size() ? MQCFC_LAST : MQCFC_NOT_LAST);
      EXPECT_EQ(r[i].command, MQCMD_INQUIRE_Q);
    }
  }
  // A WHERE filter that matches nothing reports the generic name as not found. An unknown
  // attribute or operator inside WHERE gives kFilterError. The same unknown attribute outside
  // WHERE gives kSyntax.
  RunTable(c, {
      {"DIS QL(SEL.*) WHERE(MAXDEPTH GT 1000)", "AMQ8147E: IBM MQ object SEL.* not found.", MQCC_FAILED,
       MQRC_UNKNOWN_OBJECT_NAME},
      {"DIS QL(SEL.*) WHERE(NOSUCH EQ 1)", kFilterError, MQCC_FAILED, MQRCCF_COMMAND_FAILED},
      {"DIS QL(SEL.*) WHERE(MAXDEPTH ABOUT 1)", kFilterError, MQCC_FAILED, MQRCCF_COMMAND_FAILED},
      {"DIS QL(SEL.*) NOSUCHATTR", kSyntax, MQCC_FAILED, MQRCCF_COMMAND_FAILED},
      {"DIS QL(NO.SUCH.*)", "AMQ8147E: IBM MQ object NO.SUCH.* not found.", MQCC_FAILED,
       MQRC_UNKNOWN_OBJECT_NAME},
      {"DIS Q(SEL.*) TYPE(QCLUSTER) CLUSINFO", "AMQ8147E: IBM MQ object SEL.* not found.", MQCC_FAILED,
       MQRC_UNKNOWN_OBJECT_NAME},
      {"DIS Q(SEL.*) TYPE(QPRIVATE)", kSyntax, MQCC_FAILED, MQRCCF_COMMAND_FAILED},
  });
}

// Checks that display replies for every object class start with the right message and contain a
// known default value.
TEST_F(Mqsc, ObjectDisplaysOfEachClass) {
  c.One("DEFINE NAMELIST(APP.NL) NAMES(FIRST.QUEUE,SECOND.QUEUE) DESCR('two')");
  std::string nl = c.One("DIS NL(APP.NL)");
  // A namelist's NAMES wrap one name per line. Continuation lines are indented eight spaces with a
  // leading comma, and each line is padded to 40 characters. The comparison stops at ALTDATE,
  // which varies.
  EXPECT_EQ(nl.substr(0, nl.find("   ALTDATE")),
            "AMQ8550I: Display namelist details.\n"
            "   NAMELIST(APP.NL)                        NAMCOUNT(2)\n"
            "   NAMES(FIRST.QUEUE                    \n"
            "        ,SECOND.QUEUE)                  \n"
            "   DESCR(two)" + std::string(27, ' '));
  struct Row { const char* command; const char* starts; const char* contains; };
  const Row rows[] = {
      {"DIS CHL(SYSTEM.DEF.SVRCONN)", "AMQ8414I: Display Channel details.\n   CHANNEL(SYSTEM.DEF.SVRCONN)",
       "CHLTYPE(SVRCONN)"},
      {"DIS CHL(SYSTEM.DEF.SVRCONN)", "AMQ8414I", "SHARECNV(10)"},
      {"DIS CHL(SYSTEM.DEF.SENDER)", "AMQ8414I", "DISCINT(6000)"},
      {"DIS CHL(SYSTEM.DEF.CLNTCONN)", "AMQ8414I", "AFFINITY(PREFERRED)"},
      {"DIS PROCESS(SYSTEM.DEFAULT.PROCESS)", "AMQ8407I: Display Process details.", "APPLTYPE(UNIX)"},
      {"DIS TOPIC(SYSTEM.BASE.TOPIC)", "AMQ8633I: Display topic details.", "MDURMDL(SYSTEM.DURABLE.MODEL.QUEUE)"},
      {"DIS LISTENER(SYSTEM.DEFAULT.LISTENER.TCP)", "AMQ8630I: Display listener information details.",
       "TRPTYPE(TCP)"},
      {"DIS SERVICE(SYSTEM.DEFAULT.SERVICE)", "AMQ8629I: Display service information details.",
       "SERVTYPE(COMMAND)"},
      {"DIS AUTHINFO(SYSTEM.DEFAULT.AUTHINFO.IDPWOS)", "AMQ8566I: Display authentication information details.",
       "CHCKCLNT(REQDADM)"},
      {"DIS SUB(SYSTEM.DEFAULT.SUB)", "AMQ8096I: IBM MQ subscription inquired.", "SUBID("},
      {"DIS QMGR CMDLEVEL PLATFORM", "AMQ8408I: Display Queue Manager details.", "CMDLEVEL(942)"},
      {"DIS QMGR", "AMQ8408I", "COMMANDQ(SYSTEM.ADMIN.COMMAND.QUEUE)"},
      {"DIS QMSTATUS", "AMQ8705I: Display Queue Manager Status Details.", "STATUS(RUNNING)"},
      {"DIS QMSTATUS ALL", "AMQ8705I", "CMDSERV(RUNNING)"},
  };
  // Each row checks only a prefix and one contained item, so unrelated attributes can change
  // without breaking this test.
  for (const Row& row : rows) {
    std::string t = c.One(row.command);
    EXPECT_EQ(t.compare(0, strlen(row.starts), row.starts), 0) << row.command << "\n" << t;
    EXPECT_NE(t.find(row.contains), std::string::npos) << row.command << "\n" << t;
  }
  // The description is set only to show that a display asking for specific attributes leaves it
  // out.
  c.One("ALTER QMGR DESCR('hidden')");
  std::string some = c.One("DIS QMGR CMDLEVEL");
  // QMNAME is always shown first after the message line, even when not requested. The 14
  // characters are "   QMNAME(", which is 10, plus the first 4 characters of the queue manager
  // name.
  EXPECT_EQ(some.substr(some.find('\n') + 1, 14), "   QMNAME(" + qm.substr(0, 4));
  EXPECT_NE(some.find("CMDLEVEL(942)"), std::string::npos);
  EXPECT_EQ(some.find("DESCR("), std::string::npos);
}

// Status displays must reflect live handles and messages. A queue with an open handle and messages
// on it cannot be cleared or deleted, and it changes state as those are released.
TEST_F(Mqsc, StatusDisplaysFollowTheRuntime) {
  c.One("DEFINE QLOCAL(ST.Q)");
  // Opening for both output and shared input makes IPPROCS and OPPROCS each 1, and gives the
  // handle INPUT(SHARED) and OUTPUT(YES).
  MQHOBJ o = c.Open("ST.Q", MQOO_OUTPUT | MQOO_INPUT_SHARED);
  ASSERT_EQ(c.Put(o, "one"), MQRC_NONE);
  ASSERT_EQ(c.Put(o, "two"), MQRC_NONE);
  // Without ALL, QSTATUS shows only the name, the type and CURDEPTH.
  EXPECT_EQ(c.One("DIS QSTATUS(ST.Q)"),
            "AMQ8450I: Display queue status details.\n"
            "   QUEUE(ST.Q)                             TYPE(QUEUE)\n"
            "   CURDEPTH(2)                          ");
  std::string all = c.One("DIS QS(ST.Q) ALL");
  EXPECT_NE(all.find("IPPROCS(1)"), std::string::npos);
  EXPECT_NE(all.find("OPPROCS(1)"), std::string::npos);
  std::string handle = c.One("DIS QSTATUS(ST.Q) TYPE(HANDLE) ALL");
  EXPECT_NE(handle.find("TYPE(HANDLE)"), std::string::npos);
  EXPECT_NE(handle.find("INPUT(SHARED)"), std::string::npos);
  EXPECT_NE(handle.find("OUTPUT(YES)"), std::string::npos);
  // While the handle is open, CLEAR and DELETE both report the queue in use. No channel has run,
  // so channel status is not found.
  RunTable(c, {
      {"CLEAR QLOCAL(ST.Q)", "AMQ8148E: IBM MQ object in use.", MQCC_FAILED, MQRC_OBJECT_IN_USE},
      {"DELETE QLOCAL(ST.Q)", "AMQ8148E: IBM MQ object in use.", MQCC_FAILED, MQRC_OBJECT_IN_USE},
      {"DIS CHSTATUS(*)", "AMQ8420I: Channel Status not found.", MQCC_FAILED, MQRCCF_CHL_STATUS_NOT_FOUND},
      {"DIS QSTATUS(NO.SUCH.Q)", "AMQ8147E: IBM MQ object NO.SUCH.Q not found.", MQCC_FAILED,
       MQRC_UNKNOWN_OBJECT_NAME},
      {"DIS QSTATUS(ST.Q) TYPE(WRONG)", kSyntax, MQCC_FAILED, MQRCCF_COMMAND_FAILED},
  });
  c.Close(&o);
  // After the close, DELETE still fails because the two messages remain. CLEAR empties the queue,
  // handle status then finds nothing, and only then does DELETE succeed.
  RunTable(c, {
      {"DELETE QLOCAL(ST.Q)", "AMQ8143E: IBM MQ queue not empty.", MQCC_FAILED, MQRC_Q_NOT_EMPTY},
      {"CLEAR QLOCAL(ST.Q)", "AMQ8022I: IBM MQ queue cleared.", MQCC_OK, MQRC_NONE},
      {"DIS QSTATUS(ST.Q) TYPE(HANDLE)", "AMQ8459I: Not found.", MQCC_FAILED, MQRCCF_NONE_FOUND},
      {"DELETE QLOCAL(ST.Q)", "AMQ8007I: IBM MQ queue deleted.", MQCC_OK, MQRC_NONE},
  });
  std::vector<Response> conns = c.Mqsc("DIS CONN(*) ALL");
  ASSERT_GE(conns.size(), 2u);  // the command server's and ours
  bool ours = false;
  for (const Response& r : conns) ours = ours || r.text.find("APPLTAG(test_mqsim)") != std::string::npos;
  EXPECT_TRUE(ours);
  // 63 characters covers the 38-character message line with its newline and the 25-character CONN
  // line. The first connection listed has identifier 0000000000000001.
  EXPECT_EQ(conns[0].text.substr(0, 63), "AMQ8276I: Display Connection details.\n   CONN(0000000000000001)");
  // CONTROL(QMGR) starts the listener with the queue manager, so its status reads RUNNING right
  // after it is defined.
  c.One("DEFINE LISTENER(ST.LSTR) PORT(1600) CONTROL(QMGR)");
  std::string ls = c.One("DIS LSSTATUS(ST.*)");
  EXPECT_NE(ls.find("LISTENER(ST.LSTR)"), std::string::npos);
  EXPECT_NE(ls.find("STATUS(RUNNING)"), std::string::npos);
}

}  // namespace
