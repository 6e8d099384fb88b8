// Constant tables: look-ups in both directions, shared values, case-insensitive
// names, the reason texts of MQError, and the consistency of the table data.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "mqi/mqi.h"
#include "vocabulary/companion.h"
#include "vocabulary/enum_tables.h"
#include "vocabulary/mqconst.h"

namespace {

// MQReason also finds feedback codes such as MQFB_COA, and it returns an empty string rather than
// null for any code in no table, negative ones included, so a caller can print the result without
// a check.
TEST(MQConst, ReasonTexts) {
  EXPECT_STREQ(MQReason(MQRC_NOT_AUTHORIZED), "Not authorized");
  EXPECT_STREQ(MQReason(MQRC_CONNECTION_BROKEN), "Connection broken");
  EXPECT_STREQ(MQReason(MQRC_Q_MGR_NOT_AVAILABLE), "Queue manager not available");
  EXPECT_STREQ(MQReason(KSTRCCF_DATA_INCOMPLETE), "Data Incomplete");
  EXPECT_STREQ(MQReason(KSTFB_NOT_AN_EVENT_MSG), "PYLO:Not an event message");
  EXPECT_STREQ(MQReason(MQFB_COA), "COA");  // from the feedback table
  EXPECT_STREQ(MQReason(123456), "");
  EXPECT_STREQ(MQReason(-5), "");
}

// The cases show the shape "<call> [on qmgr 'Q' | on object 'Q/O'] returned <code>[ <text>]." with
// trailing blanks trimmed from padded names, an empty qmgr or object treated like null, and the
// text left out when the reason is unknown (99999).
TEST(MQConst, ErrorLineForms) {
  struct Case { const char* qmgr; const char* object; int32_t reason; const char* line; } cases[] = {
      {nullptr, nullptr, MQRC_NOT_AUTHORIZED, "MQOPEN returned 2035 Not authorized."},
      {"QM1", nullptr, MQRC_Q_MGR_NOT_AVAILABLE,
       "MQOPEN on qmgr 'QM1' returned 2059 Queue manager not available."},
      {nullptr, "SYSTEM.ADMIN.COMMAND.QUEUE      ", MQRC_UNKNOWN_OBJECT_NAME,
       "MQOPEN on object 'SYSTEM.ADMIN.COMMAND.QUEUE' returned 2085 Unknown object name."},
      {"QM1  ", "Q1", 99999, "MQOPEN on object 'QM1/Q1' returned 99999."},
      {"", "", 99999, "MQOPEN returned 99999."},
  };
  for (const auto& c : cases) {
    char line[256];
    // The return value must equal strlen of the expected line, so it counts the characters written
    // without the terminator.
    int n = MQErrorText(line, sizeof line, "MQOPEN", c.qmgr, c.object, c.reason);
    EXPECT_STREQ(line, c.line);
    EXPECT_EQ(n, static_cast<int>(std::strlen(c.line)));
  }
  // A 60-character object name appears cut to its first 48 characters in the message.
  std::string longName(60, 'Q');
  char line[256];
  MQErrorText(line, sizeof line, "MQOPEN", nullptr, longName.c_str(), 99999);
  EXPECT_EQ(std::string(line), "MQOPEN on object '" + std::string(48, 'Q') + "' returned 99999.");
  // With a 10-byte buffer the line is cut to 9 characters plus the terminator, and the call
  // returns 9, the length actually written, not the length the full line would need.
  char tiny[10];
  EXPECT_EQ(MQErrorText(tiny, sizeof tiny, "MQOPEN", "QM1", nullptr, 2035), 9);
  EXPECT_STREQ(tiny, "MQOPEN on");

  // MQError prints the same line MQErrorText builds, followed by a newline, to stderr;
  // CaptureStderr is part of gtest's internal API.
  testing::internal::CaptureStderr();
  MQError("MQCONNX", "QM1", nullptr, MQRC_NOT_AUTHORIZED);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "MQCONNX on qmgr 'QM1' returned 2035 Not authorized.\n");
}

// Name-to-value look-ups ignore case. When two names share a value, as the two protection-policy
// commands share 208, the value-to-name direction returns the first row. An unknown name yields -1
// and an unknown value yields "".
TEST(MQConst, CommandsBothWays) {
  EXPECT_STREQ(MQCommandConst(MQCMD_INQUIRE_Q), "MQCMD_INQUIRE_Q");
  EXPECT_STREQ(MQCommand(MQCMD_INQUIRE_Q), "Inquire queue");
  EXPECT_STREQ(MQCommand(KST_CMD_DISPLAY_EV), "Display MQ Event Processor");
  EXPECT_EQ(MQCommandStr("mqcmd_inquire_q_mgr"), MQCMD_INQUIRE_Q_MGR);
  EXPECT_EQ(MQCommandStr("MQCMD_SET_PROT_POLICY"), 208);
  EXPECT_STREQ(MQCommandConst(208), "MQCMD_CHANGE_PROT_POLICY");  // first row wins
  EXPECT_EQ(MQCommandStr("MQCMD_NO_SUCH"), -1);
  EXPECT_STREQ(MQCommandConst(9999), "");
}

// MQParameterStr also accepts a second spelling (BYTES_RECEIVED gives MQIACH_BYTES_RCVD) and the
// program's own KST_ IDs. MQParameterMQSC gives the value table of an enumerated parameter and
// null for a string parameter.
TEST(MQConst, ParametersBothWays) {
  EXPECT_STREQ(MQParameterConst(MQCA_Q_NAME), "MQCA_Q_NAME");
  EXPECT_STREQ(MQParameter(MQIA_CURRENT_Q_DEPTH), "Current queue depth");
  EXPECT_STREQ(MQParameterConst(2002), "MQCA_BASE_OBJECT_NAME");
  EXPECT_EQ(MQParameterStr("mqca_base_q_name"), 2002);
  EXPECT_EQ(MQParameterStr("MQIACH_BYTES_RECEIVED"), MQIACH_BYTES_RCVD);
  EXPECT_EQ(MQParameterStr("KST_ATTR_COMMAND_LEVEL"), 39304);
  EXPECT_EQ(MQParameterStr("MQIA_NOTHING"), -1);
  EXPECT_EQ(MQParameterPtr(55555), nullptr);
  EXPECT_STREQ(MQParameterConst(55555), "");
  ASSERT_NE(MQParameterPtr(MQIA_Q_TYPE), nullptr);
  EXPECT_EQ(MQParameterMQSC(MQIA_Q_TYPE), &ValMQQT);
  EXPECT_EQ(MQParameterMQSC(MQCA_Q_NAME), nullptr);
}

TEST(MQConst, ParameterValues) {
  struct Case { int32_t id; int64_t value; const char* name; } cases[] = {
      {MQIA_Q_TYPE, MQQT_REMOTE, "MQQT_REMOTE"},
      {MQIA_INHIBIT_PUT, MQQA_PUT_INHIBITED, "MQQA_PUT_INHIBITED"},
      {MQIA_INHIBIT_GET, MQQA_GET_INHIBITED, "MQQA_GET_INHIBITED"},
      {MQIACH_CHANNEL_STATUS, MQCHS_RUNNING, "MQCHS_RUNNING"},
      {MQIACH_CHANNEL_TYPE, MQCHT_SVRCONN, "MQCHT_SVRCONN"},
      {MQIA_PLATFORM, MQPL_UNIX, "MQPL_UNIX"},
      {MQIA_COMMAND_LEVEL, 943, "MQCMDL_LEVEL_943"},
      {MQIA_MONITORING_Q, MQMON_Q_MGR, "MQMON_Q_MGR"},
      {MQIACF_REASON_CODE, MQRC_NOT_AUTHORIZED, "MQRC_NOT_AUTHORIZED"},
      {MQIACF_COMMAND, MQCMD_INQUIRE_Q, "MQCMD_INQUIRE_Q"},
      {MQIA_Q_TYPE, 99, ""},
      {MQCA_Q_NAME, 1, ""},
  };
  // The third argument 0 asks for the constant name; 1 asks for the description, as on the next
  // line.
  for (const auto& c : cases) EXPECT_STREQ(MQParameterValue(c.id, c.value, 0), c.name) << c.id;
  EXPECT_STREQ(MQParameterValue(MQIACH_CHANNEL_STATUS, MQCHS_RUNNING, 1), "Running");
}

TEST(MQConst, ConstantsAndSharedValues) {
  // Value 6 belongs to several families, so MQConst returns a single name for it, and FindValue
  // chooses among them by taking one family's table.
  EXPECT_STREQ(MQConst(6), "MQAT_AIX");  // MQAT_UNIX, MQAT_DEFAULT and MQQT_REMOTE too
  EXPECT_EQ(MQConstStr("MQAT_DEFAULT"), 6);
  EXPECT_EQ(MQConstStr("mqat_unix"), 6);
  EXPECT_EQ(MQConstStr("MQQT_ALIAS"), 3);
  EXPECT_EQ(MQConstStr("MQCHS_RUNNING"), -1);  // not a script constant family
  EXPECT_STREQ(FindValue(6, &ValMQAT, 0), "MQAT_AIX");
  EXPECT_STREQ(FindValue(6, &ValMQQT, 0), "MQQT_REMOTE");
  EXPECT_STREQ(FindValue(6, &ValMQQT, 1), "Remote");
  EXPECT_STREQ(FindValue(4, &ValMQQT, 0), "");

  // MQIntValue resolves a name from any family, returning 1 on success and 0 otherwise, so
  // MQCHS_RUNNING works here though MQConstStr refuses it; a 200-character name also yields 0.
  int64_t value = 0;
  EXPECT_EQ(MQIntValue("mqchs_running", &value), 1);
  EXPECT_EQ(value, MQCHS_RUNNING);
  EXPECT_EQ(MQIntValue("MQRC_NOT_AUTHORIZED", &value), 1);
  EXPECT_EQ(value, 2035);
  EXPECT_EQ(MQIntValue("MQCHT_CLNTCONN", &value), 1);
  EXPECT_EQ(value, MQCHT_CLNTCONN);
  EXPECT_EQ(MQIntValue("NOT_A_CONSTANT", &value), 0);
  EXPECT_EQ(MQIntValue(std::string(200, 'A').c_str(), &value), 0);
  // TAMLOIntValue resolves the program's own lower-case keywords and key names, and it rejects MQ
  // constants.
  EXPECT_EQ(TAMLOIntValue("async", &value), 1);
  EXPECT_EQ(value, 2);
  EXPECT_EQ(TAMLOIntValue("KEY_ESC", &value), 1);
  EXPECT_EQ(value, 27);
  EXPECT_EQ(TAMLOIntValue("MQAT_AIX", &value), 0);

  // GetMQValue looks for the row with that value whose name begins with the first length
  // characters of the prefix, ignoring case. So 6 with "MQQT" gives MQQT_REMOTE rather than
  // MQAT_AIX, and 5 gives null.
  const MQValueName* row = GetMQValue("mqchs_", 6, MQCHS_RUNNING);
  ASSERT_NE(row, nullptr);
  EXPECT_STREQ(row->name, "MQCHS_RUNNING");
  row = GetMQValue("MQQT", 4, 6);
  ASSERT_NE(row, nullptr);
  EXPECT_STREQ(row->name, "MQQT_REMOTE");
  EXPECT_EQ(GetMQValue("MQQT", 4, 5), nullptr);
}

// The cases mark the edges: 1–4000 and 6001–8000 are known, while 0, 4001–6000, 8001 and the
// program's own 39304 are not.
TEST(MQConst, KnownParameterRanges) {
  struct Case { int64_t id; int known; } cases[] = {
      {0, 0}, {1, 1}, {4000, 1}, {4001, 0}, {6000, 0}, {6001, 1}, {8000, 1}, {8001, 0}, {39304, 0}};
  for (const auto& c : cases) EXPECT_EQ(MQKnownParameter(c.id), c.known) << c.id;
}

// Every name means one value wherever it appears, so no table disagrees with
// another about a constant, and every family table holds only its own names.
TEST(MQConst, TablesAreConsistent) {
  // seen keeps the first value met for each name. When emplace reports an existing entry, the
  // value found now must equal the one stored.
  std::map<std::string, int64_t> seen;
  // AllValues ends with a null pointer, which stops the walk.
  for (const MQValueTable* const* t = AllValues; *t; t++) {
    ASSERT_GT((*t)->count, 0) << (*t)->family;
    for (int i = 0; i < (*t)->count; i++) {
      const MQValueName& r = (*t)->rows[i];
      ASSERT_NE(r.name, nullptr);
      ASSERT_NE(r.description, nullptr);
      auto [it, fresh] = seen.emplace(r.name, r.value);
      EXPECT_TRUE(fresh || it->second == r.value) << r.name;
    }
  }
  // Each parameter row's extra points to its value table. The tables that hold several families
  // (reasons, feedback, commands, parameters) are skipped. Every other table's names must begin
  // with its family plus "_", e.g. MQQT_REMOTE in MQQT.
  for (int i = 0; i < ValMQPARM.count; i++) {
    const MQValueTable* values = static_cast<const MQValueTable*>(ValMQPARM.rows[i].extra);
    if (!values || values == &ValMQRC || values == &ValMQFB || values == &ValMQCMD ||
        values == &ValMQPARM)
      continue;
    std::string prefix = std::string(values->family) + "_";
    for (int j = 0; j < values->count; j++)
      EXPECT_EQ(std::string(values->rows[j].name).rfind(prefix, 0), 0u)
          << values->rows[j].name << " in " << values->family;
  }
}

}  // namespace
