// Plain PCF commands of the command server and its answers to malformed messages.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "helpers.h"

using namespace simtest;

namespace {

// Each test gets its own fresh queue manager. qm is declared before c so that it is set when c is
// constructed with it; swapping the two fields would connect with an empty name.
class PcfCommands : public ::testing::Test {
 protected:
  std::string qm = NewQueueManager();
  Conn c{qm};
};

TEST_F(PcfCommands, InquireQueueManagerAnswersCommandLevelAndPlatform) {
  // The same inquiry is sent with header versions 3 and 1, and both must get the same single
  // reply.
  for (MQLONG version : {MQCFH_VERSION_3, MQCFH_VERSION_1}) {
    std::vector<Response> r = c.Send(Pcf(MQCMD_INQUIRE_Q_MGR, MQCFT_COMMAND_XR, version)
                                         .IntList(MQIACF_Q_MGR_ATTRS, {MQIA_COMMAND_LEVEL, MQIA_PLATFORM})
                                         .data);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].command, MQCMD_INQUIRE_Q_MGR);
    EXPECT_EQ(r[0].control, MQCFC_LAST);
    EXPECT_EQ(r[0].compCode, MQCC_OK);
    EXPECT_EQ(r[0].Str(MQCA_Q_MGR_NAME), qm);
    EXPECT_EQ(r[0].Int(MQIA_COMMAND_LEVEL), 942);
    EXPECT_EQ(r[0].Int(MQIA_PLATFORM), MQPL_UNIX);
    EXPECT_FALSE(r[0].Has(MQIA_CODED_CHAR_SET_ID));  // only what was asked for
  }
}

// A generic queue inquiry returns one response per matching queue, in name order. Asking for depth
// leaves it out for the alias, because the alias has no depth.
TEST_F(PcfCommands, InquireQueueGenericWithDepth) {
  c.One("DEFINE QLOCAL(PCF.A)");
  c.One("DEFINE QLOCAL(PCF.B)");
  c.One("DEFINE QALIAS(PCF.C) TARGET(PCF.A)");
  MQHOBJ o = c.Open("PCF.B", MQOO_OUTPUT);
  c.Put(o, "x");
  c.Put(o, "y");
  // PCF.B holds the two messages just put, so the second response shows depth 2.
  std::vector<Response> r = c.Send(
      Pcf(MQCMD_INQUIRE_Q).Str(MQCA_Q_NAME, "PCF.*").IntList(MQIACF_Q_ATTRS, {MQIA_CURRENT_Q_DEPTH}).data);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].Str(MQCA_Q_NAME), "PCF.A");
  EXPECT_EQ(r[0].Int(MQIA_Q_TYPE), MQQT_LOCAL);
  EXPECT_EQ(r[1].Int(MQIA_CURRENT_Q_DEPTH), 2);
  EXPECT_EQ(r[2].Int(MQIA_Q_TYPE), MQQT_ALIAS);
  EXPECT_FALSE(r[2].Has(MQIA_CURRENT_Q_DEPTH));
  EXPECT_EQ(r[1].control, MQCFC_NOT_LAST);
  EXPECT_EQ(r[2].control, MQCFC_LAST);
  // A generic name that matches no queue still gets exactly one reply: a failure with
  // MQRC_UNKNOWN_OBJECT_NAME.
  std::vector<Response> none = c.Send(Pcf(MQCMD_INQUIRE_Q).Str(MQCA_Q_NAME, "NOPE.*").data);
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0].compCode, MQCC_FAILED);
  EXPECT_EQ(none[0].reason, MQRC_UNKNOWN_OBJECT_NAME);
}

// MQIACF_ALL returns every attribute of the object. Values come back as MQI constants rather than
// MQSC keywords, and MAXDEPTH keeps its default of 5000 because the DEFINE did not set it.
TEST_F(PcfCommands, InquireEverythingCodesValuesAsTheMqi) {
  c.One("DEFINE QLOCAL(PCF.ALL) GET(DISABLED) DEFPSIST(YES) NOSHARE DESCR('all of it')");
  std::vector<Response> r =
      c.Send(Pcf(MQCMD_INQUIRE_Q).Str(MQCA_Q_NAME, "PCF.ALL").IntList(MQIACF_Q_ATTRS, {MQIACF_ALL}).data);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].Int(MQIA_INHIBIT_GET), MQQA_GET_INHIBITED);
  EXPECT_EQ(r[0].Int(MQIA_INHIBIT_PUT), MQQA_PUT_ALLOWED);
  EXPECT_EQ(r[0].Int(MQIA_DEF_PERSISTENCE), MQPER_PERSISTENT);
  EXPECT_EQ(r[0].Int(MQIA_SHAREABILITY), MQQA_NOT_SHAREABLE);
  EXPECT_EQ(r[0].Int(MQIA_DEFINITION_TYPE), MQQDT_PREDEFINED);
  EXPECT_EQ(r[0].Int(MQIA_MAX_Q_DEPTH), 5000);
  EXPECT_EQ(r[0].Str(MQCA_Q_DESC), "all of it");
  EXPECT_FALSE(r[0].Has(MQCA_BASE_OBJECT_NAME));  // an alias queue's attribute
  std::vector<Response> m =
      c.Send(Pcf(MQCMD_INQUIRE_Q_MGR).IntList(MQIACF_Q_MGR_ATTRS, {MQIACF_ALL}).data);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].Str(MQCA_COMMAND_INPUT_Q_NAME), "SYSTEM.ADMIN.COMMAND.QUEUE");
  EXPECT_EQ(m[0].Int(MQIA_CODED_CHAR_SET_ID), 1208);
  // The queue manager identifier starts with its name followed by an underscore.
  EXPECT_EQ(m[0].Str(MQCA_Q_MGR_IDENTIFIER).substr(0, qm.size() + 1), qm + "_");
}

// Three puts through an open handle set up both the in-use check and the statistics values.
TEST_F(PcfCommands, ClearAndResetStatistics) {
  c.One("DEFINE QLOCAL(PCF.CLR)");
  MQHOBJ o = c.Open("PCF.CLR", MQOO_OUTPUT);
  for (int i = 0; i < 3; ++i) c.Put(o, "m");
  // Returns -1 when no reply arrives, so that case differs from every reason code.
  auto clear = [&](const std::string& q) {
    std::vector<Response> r = c.Send(Pcf(MQCMD_CLEAR_Q).Str(MQCA_Q_NAME, q).data);
    EXPECT_EQ(r.size(), 1u);
    return r.empty() ? -1 : r[0].reason;
  };
  EXPECT_EQ(clear("PCF.CLR"), MQRC_OBJECT_IN_USE);
  // Reset Queue Statistics reports the counts since the last reset and then zeroes them. The first
  // call shows 3 enqueued and a high depth of 3, and the second shows 0 enqueued.
  std::vector<Response> stats = c.Send(Pcf(MQCMD_RESET_Q_STATS).Str(MQCA_Q_NAME, "PCF.CLR").data);
  ASSERT_EQ(stats.size(), 1u);
  EXPECT_EQ(stats[0].Int(MQIA_MSG_ENQ_COUNT), 3);
  EXPECT_EQ(stats[0].Int(MQIA_HIGH_Q_DEPTH), 3);
  stats = c.Send(Pcf(MQCMD_RESET_Q_STATS).Str(MQCA_Q_NAME, "PCF.CLR").data);
  EXPECT_EQ(stats[0].Int(MQIA_MSG_ENQ_COUNT), 0);
  c.Close(&o);
  EXPECT_EQ(clear("PCF.CLR"), MQRC_NONE);
  EXPECT_EQ(c.Depth("PCF.CLR"), 0);
  EXPECT_EQ(clear("NO.SUCH.Q"), MQRC_UNKNOWN_OBJECT_NAME);
  // CLEAR applies only to local queues, so an alias gets MQRCCF_Q_WRONG_TYPE, not a not-found
  // reason.
  EXPECT_EQ(clear("SYSTEM.DEFAULT.ALIAS.QUEUE"), MQRCCF_Q_WRONG_TYPE);
}

// Each row sends a generic name inquiry for one object class. It expects the first reply to carry
// the given default object's name, and the last reply to be marked MQCFC_LAST.
TEST_F(PcfCommands, NameInquiriesOfOtherObjectTypes) {
  struct Row { MQLONG command, nameId; const char* pattern; const char* first; };
  const Row rows[] = {
      {MQCMD_INQUIRE_CHANNEL, MQCACH_CHANNEL_NAME, "SYSTEM.DEF.S*", "SYSTEM.DEF.SENDER"},
      {MQCMD_INQUIRE_NAMELIST, MQCA_NAMELIST_NAME, "*", "SYSTEM.DEFAULT.NAMELIST"},
      {MQCMD_INQUIRE_PROCESS, MQCA_PROCESS_NAME, "*", "SYSTEM.DEFAULT.PROCESS"},
      {MQCMD_INQUIRE_AUTH_INFO, MQCA_AUTH_INFO_NAME, "*", "SYSTEM.DEFAULT.AUTHINFO.CRLLDAP"},
      {MQCMD_INQUIRE_TOPIC, MQCA_TOPIC_NAME, "*", "SYSTEM.BASE.TOPIC"},
  };
  for (const Row& row : rows) {
    std::vector<Response> r = c.Send(Pcf(row.command).Str(row.nameId, row.pattern).data);
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r[0].Str(row.nameId), row.first) << row.command;
    EXPECT_EQ(r.back().control, MQCFC_LAST);
  }
}

// A names inquiry returns all matches in one response as a string list, not one response per
// object. Adding MQIA_Q_TYPE narrows the list to that queue type.
TEST_F(PcfCommands, NameListInquiries) {
  c.One("DEFINE QLOCAL(NAMES.A)");
  c.One("DEFINE QALIAS(NAMES.B) TARGET(NAMES.A)");
  std::vector<Response> r = c.Send(Pcf(MQCMD_INQUIRE_Q_NAMES).Str(MQCA_Q_NAME, "NAMES.*").data);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].control, MQCFC_LAST);
  EXPECT_EQ(r[0].strList, (std::vector<std::string>{"NAMES.A", "NAMES.B"}));
  r = c.Send(Pcf(MQCMD_INQUIRE_Q_NAMES).Str(MQCA_Q_NAME, "NAMES.*").Int(MQIA_Q_TYPE, MQQT_ALIAS).data);
  EXPECT_EQ(r[0].strList, (std::vector<std::string>{"NAMES.B"}));
  r = c.Send(Pcf(MQCMD_INQUIRE_CHANNEL_NAMES).Str(MQCACH_CHANNEL_NAME, "SYSTEM.DEF.C*").data);
  EXPECT_EQ(r[0].strList, (std::vector<std::string>{"SYSTEM.DEF.CLNTCONN", "SYSTEM.DEF.CLUSRCVR",
                                                    "SYSTEM.DEF.CLUSSDR"}));
}

// Each row breaks one field of a valid escape command. The offsets follow the PCF layouts. The
// 36-byte header holds Type at 0, StrucLength at 4, Version at 8, Command at 12 and ParameterCount
// at 32. The integer parameter at 36 has its length at +4 and value at +12. The string parameter
// at 52 has its type at 52, length at +4 and string length at +16.
TEST_F(PcfCommands, MalformedMessagesGetIbmReasonCodes) {
  std::string good = Pcf(MQCMD_ESCAPE).Int(MQIACF_ESCAPE_TYPE, 1).Str(MQCACF_ESCAPE_TEXT, "PING QMGR").data;
  // Returns a copy of the valid message with the 4 bytes at offset replaced by value.
  auto with = [&](size_t offset, MQLONG value) {
    std::string d = good;
    memcpy(&d[offset], &value, 4);
    return d;
  };
  struct Row { const char* what; std::string data; MQLONG reason; };
  const Row rows[] = {
      {"short header", good.substr(0, 20), MQRCCF_MSG_LENGTH_ERROR},
      {"header type", with(0, 99), MQRCCF_CFH_TYPE_ERROR},
      {"header length", with(4, 40), MQRCCF_CFH_LENGTH_ERROR},
      {"header version", with(8, 7), MQRCCF_CFH_VERSION_ERROR},
      {"count past the end", with(32, 5), MQRCCF_CFH_PARM_COUNT_ERROR},
      {"integer length", with(36 + 4, 12), MQRCCF_CFIN_LENGTH_ERROR},
      {"string length past the end", with(52 + 4, 4000), MQRCCF_CFST_LENGTH_ERROR},
      {"string's own length", with(52 + 16, 999), MQRCCF_CFST_STRING_LENGTH_ERR},
      {"structure type", with(52, 77), MQRCCF_STRUCTURE_TYPE_ERROR},
      {"escape type", with(36 + 12, 2), MQRCCF_ESCAPE_TYPE_ERROR},
      {"unknown command", with(12, 9999), MQRCCF_CFH_COMMAND_ERROR},
      {"no parameters", Pcf(MQCMD_ESCAPE).data, MQRCCF_PARM_COUNT_TOO_SMALL},
      {"over-long queue name", Pcf(MQCMD_INQUIRE_Q).Str(MQCA_Q_NAME, std::string(49, 'Q')).data,
       MQRCCF_CFST_STRING_LENGTH_ERR},
      {"over-long channel name", Pcf(MQCMD_INQUIRE_CHANNEL).Str(MQCACH_CHANNEL_NAME, std::string(21, 'C')).data,
       MQRCCF_CFST_STRING_LENGTH_ERR},
      {"no queue name", Pcf(MQCMD_CLEAR_Q).data, MQRCCF_PARM_COUNT_TOO_SMALL},
  };
  // Every malformed message gets exactly one failed reply, marked last, with the specific reason
  // code.
  for (const Row& row : rows) {
    std::vector<Response> r = c.Send(row.data);
    ASSERT_EQ(r.size(), 1u) << row.what;
    EXPECT_EQ(r[0].compCode, MQCC_FAILED) << row.what;
    EXPECT_EQ(r[0].reason, row.reason) << row.what;
    EXPECT_EQ(r[0].control, MQCFC_LAST) << row.what;
  }
  // A message in string format rather than admin format is refused with MQRC_FORMAT_ERROR.
  std::vector<Response> text = c.Send("PING QMGR", MQFMT_STRING);
  ASSERT_EQ(text.size(), 1u);
  EXPECT_EQ(text[0].reason, MQRC_FORMAT_ERROR);
  // The command server still works afterwards.
  EXPECT_EQ(c.One("PING QMGR"), "AMQ8415I: Ping Queue Manager command complete.");
}

TEST_F(PcfCommands, DamagedMessagesAlwaysGetAnAnswer) {
  // Deterministic damage to valid commands: every message gets a complete reply
  // set (the last one marked MQCFC_LAST) and the server keeps running.
  std::vector<std::string> bases = {
      Pcf(MQCMD_ESCAPE).Int(MQIACF_ESCAPE_TYPE, 1).Str(MQCACF_ESCAPE_TEXT, "DIS QL(SYSTEM.ADMIN.C*) ALL").data,
      Pcf(MQCMD_INQUIRE_Q).Str(MQCA_Q_NAME, "*").IntList(MQIACF_Q_ATTRS, {MQIA_CURRENT_Q_DEPTH}).data,
      Pcf(MQCMD_INQUIRE_Q_MGR).IntList(MQIACF_Q_MGR_ATTRS, {MQIACF_ALL}).data};
  // A fixed seed gives the same 300 damaged messages on every run, and the bases are used in turn.
  uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
  for (int i = 0; i < 300; ++i) {
    std::string d = bases[i % bases.size()];
    // Each message gets one to four edits: overwrite a byte, cut the message short, or write a
    // 4-byte value. The value is either fully random or below 64, so counts and lengths sometimes
    // land near valid sizes.
    int edits = 1 + next() % 4;
    for (int e = 0; e < edits; ++e) {
      size_t at = next() % d.size();
      switch (next() % 3) {
        case 0: d[at] = static_cast<char>(next()); break;
        case 1: d.resize(at); break;
        default: {
          MQLONG v = static_cast<MQLONG>(next() % 2 ? next() : next() % 64);
          // The write is aligned down to a multiple of 4, so it lands on a whole PCF field. For
          // example, at = 13 writes bytes 12 to 15. Because the aligned start is never past at,
          // the at + 4 check keeps the write in bounds.
          if (at + 4 <= d.size()) memcpy(&d[at & ~size_t(3)], &v, 4);
        }
      }
      // Cutting at offset 0 empties the message, and the next edit would then take next() % 0.
      // Putting back one byte prevents that.
      if (d.empty()) d = "x";
    }
    std::vector<Response> r = c.Send(d);
    ASSERT_FALSE(r.empty()) << "message " << i;
    EXPECT_EQ(r.back().control, MQCFC_LAST) << "message " << i;
  }
  EXPECT_EQ(c.One("PING QMGR"), "AMQ8415I: Ping Queue Manager command complete.");
}

// A temporary reply queue from a model with MAXDEPTH 3 fills after three of the twenty DISPLAY
// replies. Closing it unread must not leave the command server blocked.
TEST_F(PcfCommands, ARequesterThatStopsReadingDoesNotStallTheServer) {
  c.One("DEFINE QMODEL(TINY.MODEL) DEFTYPE(TEMPDYN) MAXDEPTH(3)");
  for (int i = 0; i < 20; ++i) c.One("DEFINE QLOCAL(MANY.Q" + std::to_string(i) + ")");
  Conn quitter(qm);
  MQOD od = MQOD_DEFAULT;
  memcpy(od.ObjectName, "TINY.MODEL", 10);
  memcpy(od.DynamicQName, "QUITTER.*", 9);
  MQHOBJ reply, cmd = quitter.Open("SYSTEM.ADMIN.COMMAND.QUEUE", MQOO_OUTPUT);
  MQLONG cc, rc;
  // MQOPEN on the model queue creates the dynamic queue and writes its generated name into
  // od.ObjectName. That name is then used as the ReplyToQ.
  MQOPEN(quitter.h, &od, MQOO_INPUT_EXCLUSIVE, &reply, &cc, &rc);
  ASSERT_EQ(rc, MQRC_NONE);
  MQMD md = MQMD_DEFAULT;
  md.MsgType = MQMT_REQUEST;
  memcpy(md.Format, MQFMT_ADMIN, 8);
  memcpy(md.ReplyToQ, od.ObjectName, 48);
  ASSERT_EQ(quitter.Put(cmd, Pcf(MQCMD_ESCAPE).Int(MQIACF_ESCAPE_TYPE, 1).Str(MQCACF_ESCAPE_TEXT, "DIS QL(MANY.*)").data, &md),
            MQRC_NONE);
  // Gives the server time to put replies until the reply queue is full.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // The generated name is padded with blanks to 48 characters. It is cut at the first space before
  // the depth is asked for, which must be exactly the MAXDEPTH of 3.
  EXPECT_EQ(quitter.Depth(std::string(od.ObjectName, 48).substr(0, std::string(od.ObjectName, 48).find(' '))), 3);
  quitter.Close(&reply);  // the temporary reply queue goes away unread
  // The timing shows the server moved past the undeliverable replies instead of waiting on them.
  auto t0 = std::chrono::steady_clock::now();
  EXPECT_EQ(c.One("PING QMGR"), "AMQ8415I: Ping Queue Manager command complete.");
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
}

// A 70000-character name and unbalanced parentheses must each give a single AMQ8405I reply with
// MQRCCF_COMMAND_FAILED.
TEST_F(PcfCommands, OverLongEscapeTextIsASyntaxErrorNotACrash) {
  std::string huge = "DEFINE QLOCAL(" + std::string(70000, 'A') + ")";
  std::vector<Response> r = c.Mqsc(huge);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].reason, MQRCCF_COMMAND_FAILED);
  EXPECT_EQ(r[0].text.substr(0, 8), "AMQ8405I");
  std::vector<Response> parens = c.Mqsc("DISPLAY QLOCAL(((((");
  ASSERT_EQ(parens.size(), 1u);
  EXPECT_EQ(parens[0].text.substr(0, 8), "AMQ8405I");
}

}  // namespace
