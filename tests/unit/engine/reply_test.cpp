// Reply processing of MQSC commands: raw reply lines under the request, the
// detail lines and failures they mark, the end of the reply set for both kinds
// of queue manager, and damaged replies.
#include <gtest/gtest.h>

#include "engine/prepare.h"
#include "engine/replybuild.h"
#include "engine/replyfns.h"
#include "engine/requestfixture.h"
#include "mqi/mqi.h"

namespace {

// A request in hand and the replies handed to it.
class Session {
 public:
  // Sets the platform on the definition before issuing, so the replies are read as z/OS or
  // distributed ones; the request is issued as number 1, the default number that reply() sends
  // with. A failed ASSERT returns only from start, and the test goes on with the failure recorded.
  void start(const std::string& text, int platform = 0, int kind = CSL_KIND_MQSC) {
    f.def.platform = platform;
    f.issue(text, 1, kind);
    int handled;
    ASSERT_EQ(mqtCheckMQSCFilters(f.tc.ctx, &f.def, &handled), 1);
  }
  // Copies the 8-character format name into the descriptor and returns what the reply function
  // returns: the tests treat 1 as "request finished" and 0 as "more replies expected".
  int reply(std::vector<MQBYTE> message, const char* format = MQFMT_ADMIN, uint32_t number = 1) {
    MQMD md = MQMD_DEFAULT;
    std::memcpy(md.Format, format, 8);
    // The length leaves out the NUL that message() and textMessage() append, so the reply function
    // never sees it as data.
    return mqtReplyMQSC(f.tc.ctx, &f.def, nullptr, number, &md, message.data(),
                        static_cast<MQLONG>(message.size() - 1));
  }
  // One response whose control defaults to last, so a single call normally finishes the request;
  // the escape type is always 1.
  int escape(const std::string& text, MQLONG control = MQCFC_LAST, MQLONG cc = 0, MQLONG reason = 0) {
    return reply(PcfReply(MQCMD_ESCAPE, cc, reason, control).integer(MQIACF_ESCAPE_TYPE, 1).escape(text).message());
  }
  // MQFMT_COMMAND_2 is the usual z/OS text format; tests pass MQFMT_COMMAND_1 for the leading
  // CSQN205I count line.
  int zos(const std::string& text, const char* format = MQFMT_COMMAND_2) {
    return reply(textMessage(text), format);
  }
  // The raw lines of the request: text and flags.
  std::vector<std::pair<std::string, uint32_t>> raw() const {
    // Only lines after the echo line are walked, so the request text itself is never part of the
    // result.
    std::vector<std::pair<std::string, uint32_t>> out;
    for (CslLine* l = f.echo->next; l; l = l->next) {
      // Every bit of MQT_LT_RAW must be present, not just any of them.
      if ((l->type & MQT_LT_RAW) == MQT_LT_RAW) {
        // Flags are masked to the three bits the tests compare, so other line flags cannot upset
        // the equality checks.
        out.emplace_back(l->text, l->flags & (MQT_LF_DETAIL | MQT_LF_DISTRIBUTED | MQT_LF_GROUP));
      }
    }
    return out;
  }
  uint32_t flags() const { return f.request()->flags; }

  // Holds the console context, the connection definition and the echo line that the replies are
  // hung under.
  RequestFixture f;
};

// Each TEST_F gets a fresh Session, so no request or line survives from one test to the next.
class ReplyTest : public ::testing::Test, public Session {};

const std::string kQ1 = "AMQ8409I: Display Queue details.\n   QUEUE(Q1)   TYPE(QLOCAL)\n   CURDEPTH(0)";
const std::string kQ2 = "AMQ8409I: Display Queue details.\n   QUEUE(Q2)   TYPE(QLOCAL)\n   CURDEPTH(5)";
// The flag pair every distributed detail line is expected to carry.
constexpr uint32_t kDistDetail = MQT_LF_DETAIL | MQT_LF_DISTRIBUTED;

TEST_F(ReplyTest, ResponsesAreRawLinesAndTheLastOneCompletes) {
  start("dis ql(*) curdepth");
  // A not-last response returns 0 and the last one returns 1; both texts become lines and received
  // counts 2.
  EXPECT_EQ(escape(kQ1, MQCFC_NOT_LAST), 0);
  EXPECT_EQ(escape(kQ2, MQCFC_LAST), 1);
  EXPECT_EQ(raw(), (std::vector<std::pair<std::string, uint32_t>>{{kQ1, kDistDetail}, {kQ2, kDistDetail}}));
  EXPECT_EQ(f.request()->received, 2u);
  EXPECT_TRUE(flags() & MQT_RF_COMPLETE);
  EXPECT_FALSE(f.echo->flags & CSL_LF_REPLIED);  // the formatter let line-mode output go on
  // After completion a stray reply is refused with 1 and adds no line, as the unchanged count of 2
  // shows.
  EXPECT_EQ(reply(textMessage("late")), 1);       // a complete request takes nothing more
  EXPECT_EQ(raw().size(), 2u);
}

TEST_F(ReplyTest, PackedResponsesGiveTheSameLinesAsSeparateOnes) {
  start("dis ql(*) curdepth");
  PcfReply first(MQCMD_ESCAPE, 0, 0, 0x10000 | MQCFC_LAST);
  first.integer(MQIACF_ESCAPE_TYPE, 1).escape(kQ1);
  PcfReply second(MQCMD_ESCAPE, 0, 0, MQCFC_LAST);
  second.integer(MQIACF_ESCAPE_TYPE, 1).escape(kQ2);
  PcfReply third(MQCMD_ESCAPE, 0, 0, MQCFC_LAST);
  third.escape("AMQ8409I: Display Queue details.\n   QUEUE(Q3)");
  // Builds one message from three responses. Each pack adds an integer delimiter carrying the next
  // response's type, then that response's parameters. The count goes 2, then 3+2=5, then 6+1=7.
  // The third response has no escape-type integer, yet it still gives a distributed detail line.
  first.pack(second).pack(third, 301162);
  EXPECT_EQ(reply(first.message()), 1);
  auto lines = raw();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].first, kQ1);
  EXPECT_EQ(lines[1].first, kQ2);
  EXPECT_EQ(lines[2].second, kDistDetail);
}

TEST_F(ReplyTest, PackedResponsesCompleteOnlyWithTheLastMessage) {
  start("dis ql(*)");
  // Neither control value here includes MQCFC_LAST, so the packed message returns 0 even though
  // both texts become lines.
  PcfReply first(MQCMD_ESCAPE, 0, 0, 0x10000);
  first.escape(kQ1).pack(PcfReply(MQCMD_ESCAPE, 0, 0, 0).escape(kQ2));
  EXPECT_EQ(reply(first.message()), 0);
  EXPECT_EQ(raw().size(), 2u);
}

TEST(ReplyClassTest, MessageIdentifiersClassifyTheRequest) {
  struct Case {
    const char* text;
    uint32_t flags;
  } cases[] = {
      {"AMQ8405I: Syntax error detected at or near end of command segment below:-", MQT_RF_FAILED},
      {"AMQ8147E: IBM MQ object X not found.", MQT_RF_FAILED | MQT_RF_NOT_FOUND},
      {"KSTA502I: No matching event queue manager found", MQT_RF_FAILED | MQT_RF_NOT_FOUND},
      {"AMQ8408I: Display Queue Manager details.\n   QMNAME(QM1)", MQT_RF_NO_TOTALS},
      {"AMQ8006I: IBM MQ queue created.", 0},
  };
  for (const Case& c : cases) {
    // A fresh Session per case keeps the flags set by one message from leaking into the next;
    // escape() sends it as the last response.
    Session s;
    s.start("dis qmgr");
    s.escape(c.text);
    // Only the three classification bits are compared, so other request flags do not matter.
    EXPECT_EQ(s.flags() & (MQT_RF_FAILED | MQT_RF_NOT_FOUND | MQT_RF_NO_TOTALS), c.flags) << c.text;
  }
}

TEST_F(ReplyTest, FailedResponsesWithoutTextAreStillShown) {
  start("dis ql(*)");
  // A failed response with no parameters at all.
  reply(PcfReply(MQCMD_ESCAPE, MQCC_FAILED, MQRC_NOT_AUTHORIZED, MQCFC_LAST).message());
  EXPECT_TRUE(flags() & MQT_RF_FAILED);
  std::vector<std::string> lines = f.after();
  ASSERT_FALSE(lines.empty());
  // The reason is shown as its number, MQRC_NOT_AUTHORIZED being 2035.
  EXPECT_EQ(lines[0].rfind("Command processing RC(2035)", 0), 0u) << lines[0];
}

TEST_F(ReplyTest, DamagedPcfIsReportedAndEndsTheRequest) {
  start("dis ql(*)");
  // Seven bytes, of which reply() passes six, far fewer than the 36-byte PCF header.
  std::vector<MQBYTE> shortMessage = {1, 0, 0, 0, 36, 0, 0};
  // The damaged reply still ends the request (1) and marks both the request and the run status as
  // failed.
  EXPECT_EQ(reply(shortMessage), 1);
  EXPECT_TRUE(flags() & MQT_RF_FAILED);
  EXPECT_TRUE(f.tc.ctx->run.status & CSL_ST_MQ_FAILED);
  ASSERT_FALSE(f.after().empty());
  EXPECT_EQ(f.after()[0].rfind("Command processing RC(", 0), 0u);
}

TEST_F(ReplyTest, ABadParameterKeepsTheTextsBeforeIt) {
  start("dis ql(*)");
  PcfReply r(MQCMD_ESCAPE, 0, 0, MQCFC_LAST);
  r.escape(kQ1);
  // The offset where the second string parameter will start.
  size_t second = r.bytes.size();
  r.escape("AMQ8409I: Display Queue details.\n   QUEUE(Q9)");
  MQLONG huge = 100000;
  // An MQCFST holds Type, StrucLength, Parameter and CodedCharSetId before StringLength, so +16
  // reaches it. 100000 runs past the end of the message, so parsing stops there; the first text is
  // kept, and the reply still returns 1.
  std::memcpy(r.bytes.data() + second + 16, &huge, 4);  // the second string's length
  EXPECT_EQ(reply(r.message()), 1);
  ASSERT_EQ(raw().size(), 1u);
  EXPECT_EQ(raw()[0].first, kQ1);
}

TEST_F(ReplyTest, ResetQstatsResponsesBecomeQueueDetails) {
  start("reset qstats(Q1)");
  PcfReply ok(MQCMD_RESET_Q_STATS, 0, 0, MQCFC_LAST);
  // The name is padded with blanks to 48 characters, and the blanks are trimmed in QSTATS(Q1).
  ok.string(MQCA_Q_NAME, "Q1" + std::string(46, ' '))
      .integer(MQIA_HIGH_Q_DEPTH, 3)
      .integer(MQIA_MSG_ENQ_COUNT, 5)
      .integer(MQIA_MSG_DEQ_COUNT, 2)
      .integer(MQIA_TIME_SINCE_RESET, 60);
  EXPECT_EQ(reply(ok.message()), 1);
  auto lines = raw();
  ASSERT_EQ(lines.size(), 1u);
  // Each integer is turned into a keyword: 3 becomes HIQDEPTH, 5 MSGSIN, 2 MSGSOUT and 60
  // RESETINT, all under one heading line.
  EXPECT_EQ(lines[0].first,
            "AMQ8409: RESET QSTATS details.\nQSTATS(Q1) HIQDEPTH(3) MSGSIN(5) MSGSOUT(2) RESETINT(60)");
  EXPECT_EQ(lines[0].second, kDistDetail);
  // The converted reply counts as a display, not as a failure.
  EXPECT_TRUE(flags() & MQT_RF_DISPLAY);
  EXPECT_FALSE(flags() & MQT_RF_FAILED);
}

TEST_F(ReplyTest, ResetQstatsFailuresNameTheReasonAndParameter) {
  start("reset qstats(NOPE)");
  PcfReply bad(MQCMD_RESET_Q_STATS, MQCC_FAILED, MQRC_UNKNOWN_OBJECT_NAME, MQCFC_NOT_LAST);
  // The parameter id names the attribute that failed, and it shows up as " Parameter:
  // MQCA_Q_NAME".
  bad.integer(MQIACF_PARAMETER_ID, MQCA_Q_NAME);
  EXPECT_EQ(reply(bad.message()), 0);
  // The closing COMMAND_FAILED summary adds no line of its own; only one line exists afterwards.
  EXPECT_EQ(reply(PcfReply(MQCMD_RESET_Q_STATS, MQCC_FAILED, MQRCCF_COMMAND_FAILED, MQCFC_LAST).message()), 1);
  auto lines = raw();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].first.rfind("AMQ8147: ", 0), 0u);
  EXPECT_NE(lines[0].first.find(" Parameter: MQCA_Q_NAME"), std::string::npos) << lines[0].first;
  EXPECT_EQ(flags() & (MQT_RF_FAILED | MQT_RF_NOT_FOUND), MQT_RF_FAILED | MQT_RF_NOT_FOUND);
}

TEST_F(ReplyTest, CompanionReasonsAreFlagsNotFailures) {
  start("dis ql(*)");
  // Warning responses with companion reasons: between them, the two reasons set the
  // data-incomplete and collate-unsuitable flags, and MQCC_WARNING does not mark the request
  // failed.
  escape(kQ1, MQCFC_NOT_LAST, MQCC_WARNING, 10001);
  escape(kQ2, MQCFC_LAST, MQCC_WARNING, 10003);
  EXPECT_EQ(flags() & (MQT_RF_DATA_INCOMPLETE | MQT_RF_COLLATE_UNSUITABLE | MQT_RF_FAILED),
            MQT_RF_DATA_INCOMPLETE | MQT_RF_COLLATE_UNSUITABLE);
}

TEST_F(ReplyTest, ZosCommandsEndWithTheirCompletionMessage) {
  start("DIS QL(*)", MQPL_ZOS);
  // The count line does not end the request; only the CSQ9022I completion does (1).
  EXPECT_EQ(zos("CSQN205I   COUNT=       3, RETURN=00000000, REASON=00000000", MQFMT_COMMAND_1), 0);
  EXPECT_EQ(zos("CSQM401I +QZ1 QUEUE(Q1) TYPE(QLOCAL)"), 0);
  EXPECT_EQ(zos("CSQ9022I +QZ1 CSQMDRTS ' DISPLAY QLOCAL' NORMAL COMPLETION"), 1);
  auto lines = raw();
  ASSERT_EQ(lines.size(), 3u);
  // z/OS detail lines carry MQT_LF_DETAIL without MQT_LF_DISTRIBUTED.
  EXPECT_EQ(lines[1].second, MQT_LF_DETAIL);
  EXPECT_FALSE(flags() & MQT_RF_FAILED);
}

TEST_F(ReplyTest, ZosCommandScopeCompletesOnlyAtTheEndOfAllQueueManagers) {
  start("DIS QL(*) CMDSCOPE(*)", MQPL_ZOS);
  const char* texts[] = {
      "CSQN137I +QZ1 'DISPLAY QLOCAL' command accepted for CMDSCOPE(*), sent to 2",
      "CSQN121I +QZ1 'DISPLAY QLOCAL' command responses from QZ1",
      "CSQM401I +QZ1 QUEUE(Q1) TYPE(QLOCAL)",
      "CSQ9022I +QZ1 CSQMDRTS ' DISPLAY QLOCAL' NORMAL COMPLETION",
      "CSQN121I +QZ1 'DISPLAY QLOCAL' command responses from QZ2",
      "CSQM297I +QZ2 CSQMDRTS NO QLOCAL FOUND MATCHING REQUEST CRITERIA",
      "CSQ9022I +QZ2 CSQMDRTS ' DISPLAY QLOCAL' NORMAL COMPLETION",
  };
  // None of these ends the request, not even the two per-queue-manager CSQ9022I completions.
  for (const char* t : texts) EXPECT_EQ(zos(t), 0) << t;
  EXPECT_TRUE(flags() & MQT_RF_MULTI_SCOPE);
  // Only the CSQN122I summary for the whole command scope ends the request.
  EXPECT_EQ(zos("CSQN122I +QZ1 'DISPLAY QLOCAL' command for CMDSCOPE(*) normal completion"), 1);
  std::vector<std::string> tags;
  for (CslLine* l = f.echo->next; l; l = l->next) {
    if ((l->type & MQT_LT_RAW) != MQT_LT_RAW) continue;
    MqtGroup* g = mqtLineGroup(l);
    // Gives the group tag of each raw line, with "*" where the line starts its group and "-" where
    // it has no group. The accepted line has none, each CSQN121I opens one, and the closing
    // summary stays in the last group.
    tags.push_back(g ? std::string(g->tag) + ((l->flags & MQT_LF_GROUP) ? "*" : "") : "-");
  }
  EXPECT_EQ(tags, (std::vector<std::string>{"-", "QZ1*", "QZ1", "QZ1", "QZ2*", "QZ2", "QZ2", "QZ2"}));
  // The not-found of one queue manager is its share's, not the request's.
  EXPECT_FALSE(flags() & MQT_RF_NOT_FOUND);
}

TEST_F(ReplyTest, PackedZosTextsAreSeparateLines) {
  start("DIS QL(*)", MQPL_ZOS);
  // The '*' after the message id is stored as a blank, as the expected first line shows.
  std::string packed = "CSQN205I*  COUNT=       3, RETURN=00000000, REASON=00000000";
  packed += '\0';
  packed += "CSQM401I +QZ1 QUEUE(Q1) TYPE(QLOCAL)";
  packed += '\0';
  packed += "CSQ9022I +QZ1 CSQMDRTS ' DISPLAY QLOCAL' NORMAL COMPLETION";
  // The NULs inside the text split it into three lines; the last text is the completion, so this
  // single message ends the request.
  EXPECT_EQ(zos(packed, MQFMT_COMMAND_1), 1);
  auto lines = raw();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].first, "CSQN205I   COUNT=       3, RETURN=00000000, REASON=00000000");
  EXPECT_EQ(lines[1].second, MQT_LF_DETAIL);
}

TEST_F(ReplyTest, ZosFailuresAndNotFound) {
  start("ALTER QL(X) DESCR(A)", MQPL_ZOS);
  zos("CSQM125I +QZ1 CSQMMSGP QLOCAL(X) QSGDISP(QMGR) WAS NOT FOUND");
  // CSQ9023E ends the request and marks both the request and the run status as failed.
  EXPECT_EQ(zos("CSQ9023E +QZ1 CSQMMSGP ' ALTER QLOCAL' ABNORMAL COMPLETION"), 1);
  EXPECT_TRUE(flags() & MQT_RF_FAILED);
  EXPECT_TRUE(f.tc.ctx->run.status & CSL_ST_CMD_FAILED);
}

TEST_F(ReplyTest, ScriptRequestsDropObjectsThatFailTheFilterOnArrival) {
  // With a script request, the =where filter is applied as each object arrives.
  start("dis ql(*) =where(curdepth > 1)", 0, CSL_KIND_SCRIPT_MQSC);
  escape(kQ1, MQCFC_NOT_LAST);
  escape(kQ2, MQCFC_LAST);
  auto lines = raw();
  ASSERT_EQ(lines.size(), 1u);
  // Q1 has CURDEPTH(0) and is dropped; Q2 has CURDEPTH(5) and is kept. A dropped object is not
  // counted in received.
  EXPECT_EQ(lines[0].first, kQ2);
  EXPECT_EQ(f.request()->received, 1u);
}

TEST_F(ReplyTest, FullScreenRequestsShowAMarkerUntilComplete) {
  // Clearing line mode puts the console in full-screen mode, where the incomplete marker is used.
  f.tc.ctx->display.flags &= ~CSL_DF_LINEMODE;
  start("dis ql(*)");
  escape(kQ1, MQCFC_NOT_LAST);
  ASSERT_NE(f.request()->marker, nullptr);
  EXPECT_EQ(std::string(f.request()->marker->text), "<Responses incomplete (received:1)>");
  EXPECT_EQ(f.tc.texts().back(), "<Responses incomplete (received:1)>");  // replies go above it
  escape(kQ2, MQCFC_LAST);
  // The last response removes the marker line itself, not just the pointer to it.
  EXPECT_EQ(f.request()->marker, nullptr);
  for (const std::string& t : f.tc.texts()) EXPECT_EQ(t.find("<Responses"), std::string::npos);
}

TEST_F(ReplyTest, ProgressMessagesReplaceEachOtherAndKeepTheMarkerAway) {
  f.tc.ctx->display.flags &= ~CSL_DF_LINEMODE;
  // Event-processor mode is on only while the request is issued; the replies arrive with it off.
  f.tc.ctx->local.pyloMode = 1;
  start("DIS EVQMGR(*)");
  f.tc.ctx->local.pyloMode = 0;
  // Reason 10004 on a not-last escape response is treated as a progress message.
  reply(PcfReply(MQCMD_ESCAPE, 0, 10004, MQCFC_NOT_LAST).escape("AMQ8326I: 10 records read").message());
  reply(PcfReply(MQCMD_ESCAPE, 0, 10004, MQCFC_NOT_LAST).escape("AMQ8326I: 20 records read").message());
  std::vector<std::string> shown;
  for (CslLine* l = f.echo->next; l; l = l->next) {
    if (l->flags & MQT_LF_PROGRESS) shown.push_back(l->text);
  }
  // Only the latest progress text remains, with its "AMQ8326I: " prefix removed.
  EXPECT_EQ(shown, (std::vector<std::string>{"20 records read"}));
  EXPECT_EQ(f.request()->marker, nullptr);
  EXPECT_EQ(escape("KSTA700I: Display event queue manager details.\n   EVQMGR(QM1)"), 1);
  // Progress lines are not raw lines: after three replies, only the KSTA700I detail counts.
  EXPECT_EQ(raw().size(), 1u);
}

TEST_F(ReplyTest, LongTextsAndTextsWithoutLineEndsAreKeptWhole) {
  start("dis ql(*)");
  // Over a megabyte with no line end and no closing parenthesis.
  std::string huge = "AMQ8409I: Display Queue details.\n   QUEUE(BIG)   DESCR(" + std::string(1 << 20, 'x');
  EXPECT_EQ(escape(huge), 1);
  ASSERT_EQ(raw().size(), 1u);
  EXPECT_EQ(raw()[0].first.size(), huge.size());
  EXPECT_EQ(raw()[0].second, kDistDetail);
  // A second Session gives the z/OS request a fixture of its own.
  Session zos;
  zos.start("DIS QL(*)", MQPL_ZOS);
  // An unclosed quote over 70000 characters does not end the request or get split.
  EXPECT_EQ(zos.zos(std::string("CSQM401I +QZ1 QUEUE(Q1) DESCR('unclosed ") + std::string(70000, 'y')), 0);
  EXPECT_EQ(zos.zos("CSQ9022I +QZ1 CSQMDRTS ' DISPLAY QLOCAL' NORMAL COMPLETION"), 1);
  EXPECT_EQ(zos.raw().size(), 2u);
}

TEST_F(ReplyTest, RepliesOfAVanishedRequestEndIt) {
  start("dis ql(*)");
  EXPECT_EQ(escape(kQ1, MQCFC_NOT_LAST), 0);
  // Number 99 matches no issued request (start used 1), and the reply is answered with 1, as for a
  // finished one.
  EXPECT_EQ(reply(PcfReply(MQCMD_ESCAPE, 0, 0, MQCFC_NOT_LAST).escape(kQ2).message(), MQFMT_ADMIN, 99), 1);
}

}  // namespace
