// z/OS queue managers: MQSC text in string messages answered by CSQ lines in
// counted sets, CMDSCOPE across a queue-sharing group, packed lines, and PCF
// answered with extended responses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "helpers.h"

using namespace simtest;

namespace {

// `lines` and `countLine` have the same length and the same order. `messages` counts reply
// messages, not lines. `packed` is set once any message is packed.
struct ZosReply {
  std::vector<std::string> lines;    // every text, the "*" of packed messages undone
  std::vector<bool> countLine;       // the text is a CSQN205I line
  int messages = 0;
  bool packed = false;
};

// strtoul stops at the first non-hex character and gives 0 when there is none.
unsigned Hex(const std::string& s) { return static_cast<unsigned>(strtoul(s.c_str(), nullptr, 16)); }

// Sends MQSC text and reads the sets of replies: each CSQN205I line counts its
// set; the reply ends with a set whose REASON is not 4 (more follows), or, for
// a command sent to several queue managers, with CSQN122I or CSQN123E.
ZosReply ZosCommand(Conn& c, const std::string& text) {
  MQBYTE id[24];
  c.Request(text, MQFMT_STRING, id);
  ZosReply out;
  // `left` counts the lines still due in the current set. `reason` is the REASON of the latest
  // CSQN205I line.
  size_t left = 0;
  unsigned reason = 0;
  bool scoped = false, ended = false;
  while (!ended) {
    std::string data;
    MQMD md;
    // Without a reply the loop ends with a failure, and the lines read so far are still returned.
    if (c.Reply(id, &data, &md) != MQRC_NONE) {
      ADD_FAILURE() << "no reply to " << text;
      break;
    }
    ++out.messages;
    EXPECT_EQ(md.MsgType, MQMT_REPLY);
    std::vector<std::string> texts;
    // A '*' at byte 8 marks a packed message. It is blanked so the first text matches its unpacked
    // form. The texts are then split at NUL bytes: "AB\0CD" gives "AB" and "CD", and a trailing
    // NUL would give an extra empty text.
    if (data.size() > 8 && data[8] == '*') {
      out.packed = true;
      data[8] = ' ';
      for (size_t a = 0, b; a <= data.size(); a = b + 1) {
        b = data.find('\0', a);
        if (b == std::string::npos) b = data.size();
        texts.push_back(data.substr(a, b - a));
      }
    } else {
      texts.push_back(data);
    }
    std::string format(md.Format, 8);
    // Only the first text of each message decides its expected format: MQCMD1 when it is a count
    // line, MQCMD2 otherwise.
    EXPECT_EQ(format, texts[0].compare(0, 8, "CSQN205I") == 0 ? "MQCMD1  " : "MQCMD2  ") << texts[0];
    for (const std::string& t : texts) {
      bool count = t.compare(0, 8, "CSQN205I") == 0;
      out.lines.push_back(t);
      out.countLine.push_back(count);
      if (count) {
        EXPECT_EQ(left, 0u) << "a set began before the last one ended";
        // The count line has fixed columns. COUNT= starts at 11 and its value fills 17 to 24.
        // RETURN fills 34 to 41. REASON fills 51 to 58, in hex.
        EXPECT_EQ(t.substr(11, 6), "COUNT=");
        EXPECT_EQ(t.substr(25, 9), ", RETURN=");
        EXPECT_EQ(t.substr(42, 9), ", REASON=");
        // The count includes the CSQN205I line itself, which the decrement below consumes. A count
        // of 3 thus means the count line and two body lines.
        left = static_cast<size_t>(atoi(t.substr(17, 8).c_str()));
        reason = Hex(t.substr(51, 8));
      }
      // Once a CSQN137I has been seen, the reply belongs to a multi-member command. The reason is
      // then ignored, and only CSQN122I or CSQN123E at the end of a set can finish the reply.
      scoped = scoped || t.compare(0, 8, "CSQN137I") == 0;
      EXPECT_GT(left, 0u) << "a line outside any set: " << t;
      // Without a scope, REASON 4 in a set means another set follows. Any other reason ends the
      // reply after that set's last line.
      if (--left == 0) ended = scoped ? t.compare(0, 8, "CSQN122I") == 0 || t.compare(0, 8, "CSQN123E") == 0
                                      : reason != 4;
    }
  }
  return out;
}

// The lines that are not CSQN205I lines.
std::vector<std::string> Body(const ZosReply& r) {
  // The count lines are left out, so the body can be compared line by line with the expected
  // messages.
  std::vector<std::string> out;
  for (size_t i = 0; i < r.lines.size(); ++i)
    if (!r.countLine[i]) out.push_back(r.lines[i]);
  return out;
}

// The first line is the count line of the first set; it is empty only if no reply was read.
std::string Csqn205Of(const ZosReply& r) { return r.lines.empty() ? "" : r.lines[0]; }

class Zos : public ::testing::Test {
 protected:
  std::string qm = NewQueueManager();
  // Declared before the connection, so MQSIM_ZOS is already set when the queue manager starts.
  // `cpf`, a "+" and the first seven characters of the name, is the prefix that replaced the '@'
  // placeholder.
  EnvVar zos{"MQSIM_ZOS", qm};
  Conn c{qm};
  std::string cpf = "+" + qm.substr(0, 7);
};

TEST_F(Zos, CommandsAnswerWithCountedSetsOfCsqLines) {
  struct Case {
    const char* command;
    std::vector<std::string> body;  // "@" stands for the command prefix
    const char* returnReason;
  };
  const Case cases[] = {
      {"DEFINE QLOCAL(Z.Q) DESCR('on z/OS')", {"CSQ9022I @ CSQMMSGP ' DEFINE QLOCAL' NORMAL COMPLETION"}, "00000000/00000000"},
      {"DEFINE QLOCAL(Z.Q)",
       {"CSQM095I @ CSQMMSGP QLOCAL(Z.Q) QSGDISP(QMGR) ALREADY EXISTS",
        "CSQM090E @ CSQMMSGP FAILURE REASON CODE X'00D44003'",
        "CSQ9023E @ CSQMMSGP ' DEFINE QLOCAL' ABNORMAL COMPLETION"},
       "0000000C/00000008"},
      {"DIS QL(NONE.*)",
       {"CSQM297I @ CSQMDRTS NO QLOCAL FOUND MATCHING REQUEST CRITERIA",
        "CSQ9022I @ CSQMDRTS ' DISPLAY QLOCAL' NORMAL COMPLETION"},
       "00000000/00000000"},
      {"DELETE QLOCAL(NONE)",
       {"CSQM125I @ CSQMUQLC QLOCAL(NONE) QSGDISP(QMGR) WAS NOT FOUND",
        "CSQM090E @ CSQMUQLC FAILURE REASON CODE X'00D44002'",
        "CSQ9023E @ CSQMUQLC ' DELETE QLOCAL' ABNORMAL COMPLETION"},
       "0000000C/00000008"},
      {"DEF QL(Z.R) BADWORD",
       {"CSQ9001E @ 'BADWORD' is not valid", "CSQ9023E @ CSQ9SCND 'DEF QL' ABNORMAL COMPLETION"},
       "0000000C/FFFFFFFF"},
      {"DISPLAY LISTENER(*)",
       {"CSQ9001E @ 'LISTENER' is not valid", "CSQ9023E @ CSQ9SCND 'DISPLAY LISTENER' ABNORMAL COMPLETION"},
       "0000000C/FFFFFFFF"},
  };
  for (const Case& k : cases) {
    ZosReply r = ZosCommand(c, k.command);
    std::vector<std::string> expected;
    // `s` is a copy, and only its single '@' is replaced by the prefix.
    for (std::string s : k.body) expected.push_back(s.replace(s.find('@'), 1, cpf));
    EXPECT_EQ(Body(r), expected) << k.command;
    std::string counts = Csqn205Of(r);
    // The count is the body plus the count line, right-justified in eight columns. Three body
    // lines give "       4".
    EXPECT_EQ(counts.substr(17, 8), "       " + std::to_string(expected.size() + 1)) << counts;
    EXPECT_EQ(counts.substr(34, 8) + "/" + counts.substr(51, 8), k.returnReason) << k.command;
    // Each unpacked line is its own message, so one set of n body lines arrives as n+1 messages.
    EXPECT_EQ(r.messages, static_cast<int>(expected.size()) + 1);
  }
}

TEST_F(Zos, ObjectsAreOneLineWithFixedWidthValues) {
  ZosCommand(c, "DEFINE QLOCAL(Z.FIXED) MAXDEPTH(42) DESCR('fixed widths')");
  std::vector<std::string> q = Body(ZosCommand(c, "DIS QLOCAL(Z.FIXED) MAXDEPTH DESCR SHARE"));
  ASSERT_EQ(q.size(), 2u);
  // Values are padded to fixed widths. "Z.FIXED" (7 characters) plus 41 blanks fills 48. The
  // description (12 characters) plus 52 blanks fills 64. MAXDEPTH is right-justified in ten
  // columns.
  EXPECT_EQ(q[0], "CSQM401I " + cpf + " QUEUE(Z.FIXED" + std::string(41, ' ') + ") TYPE(QLOCAL  ) QSGDISP(QMGR      )" +
                      " DESCR(fixed widths" + std::string(52, ' ') + ") MAXDEPTH(        42) SHARE  ");
  struct Case { const char* command; const char* start; const char* contains; };
  const Case cases[] = {
      {"DIS QMGR PLATFORM CMDLEVEL", "CSQM409I", "CMDLEVEL(       940) PLATFORM(MVS       )"},
      {"DIS CHANNEL(SYSTEM.DEF.SVRCONN)", "CSQM415I", "CHLTYPE(SVRCONN   ) QSGDISP(QMGR      )"},
      {"DIS CHANNEL(SYSTEM.DEF.CLNTCONN)", "CSQM416I", "CHLTYPE(CLNTCONN  )"},
      {"DIS QALIAS(SYSTEM.ADMIN.COMMAND.QUEUE) TARGET", "CSQM403I", "TARGET(SYSTEM.COMMAND.INPUT "},
      {"DIS NAMELIST(SYSTEM.QPUBSUB.QUEUE.NAMELIST) NAMES", "CSQM407I", "NAMES(SYSTEM.BROKER.DEFAULT.STREAM"},
  };
  for (const Case& k : cases) {
    std::vector<std::string> b = Body(ZosCommand(c, k.command));
    // Each display is one object line followed by one completion line.
    ASSERT_EQ(b.size(), 2u) << k.command;
    EXPECT_EQ(b[0].substr(0, 8), k.start) << b[0];
    EXPECT_NE(b[0].find(k.contains), std::string::npos) << b[0];
  }
  EXPECT_NE(Body(ZosCommand(c, "DIS QMGR COMMANDQ"))[0].find("COMMANDQ(SYSTEM.COMMAND.INPUT "), std::string::npos);
}

// Status displays name their object after the command, as z/OS does, where
// runmqsc says QUEUE, CHANNEL and SUB.
TEST_F(Zos, StatusDisplaysNameTheirObjectAfterTheCommand) {
  ZosCommand(c, "DEFINE QLOCAL(Z.STATUS)");
  struct Case { const char* command; const char* start; const char* key; const char* absent; };
  // Both the full and the abbreviated command, with or without TYPE, name the object QSTATUS.
  // SBSTATUS replaces SUB.
  const Case cases[] = {
      {"DIS QSTATUS(Z.STATUS)", "CSQM421I", " QSTATUS(Z.STATUS", " QUEUE("},
      {"DIS QS(Z.STATUS) TYPE(QUEUE)", "CSQM421I", " QSTATUS(Z.STATUS", " QUEUE("},
      {"DIS SBSTATUS(SYSTEM.DEFAULT.SUB)", "CSQM453I", " SBSTATUS(SYSTEM.DEFAULT.SUB", " SUB("},
  };
  for (const Case& k : cases) {
    std::vector<std::string> b = Body(ZosCommand(c, k.command));
    ASSERT_EQ(b.size(), 2u) << k.command;
    EXPECT_EQ(b[0].substr(0, 8), k.start) << b[0];
    EXPECT_NE(b[0].find(k.key), std::string::npos) << b[0];
    EXPECT_EQ(b[0].find(k.absent), std::string::npos) << b[0];
  }
}

TEST_F(Zos, PackedLinesAreTheSameLines) {
  std::string packedQm = NewQueueManager();
  // Redefining MQSIM_ZOS to list both names lets the second queue manager start as z/OS too. `c`
  // is already connected.
  EnvVar both("MQSIM_ZOS", qm + " " + packedQm);
  EnvVar pack("MQSIM_PACK", packedQm + "=3");
  Conn p(packedQm);
  for (const char* cmd : {"DIS Q(SYSTEM.*)", "DELETE QLOCAL(NONE)"}) {
    ZosReply plain = ZosCommand(c, cmd), packed = ZosCommand(p, cmd);
    std::vector<std::string> a = plain.lines, b = packed.lines;
    for (std::string& s : a)
      if (s.find(cpf) != std::string::npos) s.replace(s.find(cpf), cpf.size(), "+X");
    std::string pcpf = "+" + packedQm.substr(0, 7);
    for (std::string& s : b)
      if (s.find(pcpf) != std::string::npos) s.replace(s.find(pcpf), pcpf.size(), "+X");
    EXPECT_EQ(b, a) << cmd;
    EXPECT_TRUE(packed.packed);
    // With three lines per packed message the count is rounded up: seven plain messages become
    // (7+2)/3 = 3 packed ones.
    EXPECT_EQ(packed.messages, (plain.messages + 2) / 3) << cmd;
  }
}

TEST_F(Zos, PcfIsAnsweredWithExtendedResponses) {
  // On z/OS the command level and platform come back in an item reply marked not last. A summary
  // marked last follows it.
  std::vector<Response> r = c.Send(Pcf(MQCMD_INQUIRE_Q_MGR, MQCFT_COMMAND_XR, MQCFH_VERSION_3)
                                       .IntList(MQIACF_Q_MGR_ATTRS, {MQIA_COMMAND_LEVEL, MQIA_PLATFORM})
                                       .data);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].type, MQCFT_XR_ITEM);
  EXPECT_EQ(r[0].Int(MQIA_PLATFORM), MQPL_ZOS);
  EXPECT_EQ(r[0].Int(MQIA_COMMAND_LEVEL), 940);
  EXPECT_EQ(r[0].Str(MQCACF_RESPONSE_Q_MGR_NAME), qm);
  EXPECT_EQ(r[0].control, MQCFC_NOT_LAST);
  EXPECT_EQ(r[1].type, MQCFT_XR_SUMMARY);
  EXPECT_EQ(r[1].control, MQCFC_LAST);
  EXPECT_EQ(r[1].compCode, MQCC_OK);
  std::vector<Response> none =
      c.Send(Pcf(MQCMD_INQUIRE_Q, MQCFT_COMMAND_XR, MQCFH_VERSION_3).Str(MQCA_Q_NAME, "NONE.*").data);
  ASSERT_EQ(none.size(), 2u);
  EXPECT_EQ(none[0].type, MQCFT_XR_MSG);
  EXPECT_EQ(none[0].reason, MQRC_UNKNOWN_OBJECT_NAME);
  EXPECT_EQ(none[1].type, MQCFT_XR_SUMMARY);
  EXPECT_EQ(none[1].compCode, MQCC_FAILED);
  EXPECT_EQ(none[1].reason, MQRCCF_COMMAND_FAILED);
}

// Three queue managers of one queue-sharing group.
class QueueSharingGroup : public ::testing::Test {
 protected:
  // All three are named in MQSIM_QMGRS and share group QSGA. `cpf` is the first member's prefix,
  // where the group commands are sent.
  std::vector<std::string> qms{NewQueueManager(), NewQueueManager(), NewQueueManager()};
  EnvVar names{"MQSIM_QMGRS", qms[0] + " " + qms[1] + " " + qms[2]};
  EnvVar group{"MQSIM_QSG", qms[0] + "=QSGA " + qms[1] + "=QSGA " + qms[2] + "=QSGA"};
  std::string cpf = "+" + qms[0].substr(0, 7);
};

TEST_F(QueueSharingGroup, CommandScopeAllRunsOnEveryMember) {
  for (const std::string& q : qms) {
    Conn m(q);
    // Each member defines its own queue through its own connection, so every queue is found on
    // exactly one member.
    ZosCommand(m, "DEFINE QLOCAL(GRP." + q + ")");
  }
  Conn c(qms[0]);
  ZosReply r = ZosCommand(c, "DIS QLOCAL(GRP.*) CMDSCOPE(*)");
  // Group-level lines carry the receiving member's prefix. Each object and completion line carries
  // the prefix of the member that ran it.
  std::vector<std::string> expected{"CSQN137I " + cpf + " 'DISPLAY QLOCAL' command accepted for CMDSCOPE(*), sent to 3"};
  for (const std::string& q : qms) {
    std::string own = "+" + q.substr(0, 7);
    expected.push_back("CSQN121I " + cpf + " 'DISPLAY QLOCAL' command responses from " + q);
    expected.push_back("CSQM401I " + own + " QUEUE(GRP." + q);  // compared as a prefix below
    expected.push_back("CSQ9022I " + own + " CSQMDRTS ' DISPLAY QLOCAL' NORMAL COMPLETION");
  }
  expected.push_back("CSQN122I " + cpf + " 'DISPLAY QLOCAL' command for CMDSCOPE(*) normal completion");
  std::vector<std::string> body = Body(r);
  ASSERT_EQ(body.size(), expected.size());
  // Lines are compared only for the length of each expected entry, so object lines can go on past
  // the queue name.
  for (size_t i = 0; i < body.size(); ++i) EXPECT_EQ(body[i].substr(0, expected[i].size()), expected[i]) << i;
  size_t sets = 0;
  for (bool b : r.countLine) sets += b;
  // Five sets: the acceptance, three member responses and the completion.
  EXPECT_EQ(sets, 5u);  // accepted, one per member, completion
  // The first set's REASON of 4 announces that more sets follow.
  EXPECT_NE(r.lines[0].find("REASON=00000004"), std::string::npos);
  EXPECT_NE(r.lines.back().find("CSQN122I"), std::string::npos);

  // One member, by name; a failure on some members ends with CSQN123E.
  std::vector<std::string> one = Body(ZosCommand(c, "DIS QLOCAL(GRP.*) CMDSCOPE(" + qms[2] + ")"));
  // With a single member the body is acceptance, responses header, object, completion and group
  // completion, so the object is at index 2.
  ASSERT_EQ(one.size(), 5u);
  EXPECT_NE(one[2].find("QUEUE(GRP." + qms[2]), std::string::npos);
  // The queue exists only on qms[1], so the delete fails on the other two and the reply ends with
  // CSQN123E.
  ZosReply del = ZosCommand(c, "DELETE QLOCAL(GRP." + qms[1] + ") CMDSCOPE(*)");
  std::vector<std::string> d = Body(del);
  EXPECT_EQ(d.back(), "CSQN123E " + cpf + " 'DELETE QLOCAL' command for CMDSCOPE(*) abnormal completion");
  // The second-to-last line is the count line of that final set, and it carries the failing return
  // and reason.
  EXPECT_NE(del.lines[del.lines.size() - 2].find("RETURN=0000000C, REASON=00000008"), std::string::npos);
}

}  // namespace
