// The reply functions of this engine on PCF responses built here: the command
// level of the queue manager and of the event processor, the "=clear" steps,
// and the name refresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/memory.h"
#include "common/tree.h"
#include "console/testconsole.h"
#include "engine/names.h"
#include "engine/pcf.h"
#include "engine/replyfns.h"
#include "startup/conndef.h"
#include "startup/localcmd.h"
#include "vocabulary/cmdlevel.h"
#include "vocabulary/companion.h"

namespace {

// A PCF response in a growable area.
class Response {
 public:
  Response(MQLONG command, MQLONG compCode, MQLONG reason, MQLONG control) {
    MQLONG cc, rc;
    // The header is written through the cursor c_, then its type, codes and control are set in
    // place, so area_ must begin with the MQCFH.
    MQPCFSetHeader(&c_, &area_, 1, 0, 0, command, &cc, &rc);
    auto* h = header();
    h->Type = MQCFT_RESPONSE;
    h->CompCode = compCode;
    h->Reason = reason;
    h->Control = control;
  }
  // The response owns area_, which the cursor calls fill, and frees it on destruction.
  ~Response() { CSFreeMem(area_); }
  Response& integer(MQLONG parameter, MQLONG value) { return add(MQCFT_INTEGER, parameter, &value, 0, 0); }
  Response& text(MQLONG parameter, const char* value) {
    return add(MQCFT_STRING, parameter, value, -1, 0);
  }
  Response& texts(MQLONG parameter, const char* values, MQLONG each, MQLONG count) {
    // The total length is each times count; for example 8 names of 8 characters take 64 bytes, and
    // 3 take 24.
    return add(MQCFT_STRING_LIST, parameter, values, each * count, count);
  }
  // Calls fn on the response; its result.
  int deliver(MqtReplyFn fn, CslConsole* ctx, ConnectionDef* def, void* context = nullptr,
              uint32_t request = 5) {
    MQMD md = MQMD_DEFAULT;
    // The cursor's length is the whole message, and request 5 is the default number the reply
    // functions see.
    return fn(ctx, def, context, request, &md, area_, c_.Length);
  }
  MQBYTE* data() { return area_; }

 private:
  MQCFH* header() { return reinterpret_cast<MQCFH*>(area_); }
  Response& add(MQLONG type, MQLONG parameter, const void* value, MQLONG length, MQLONG count) {
    MQLONG cc, rc;
    MQPCFSetParm(&c_, type, parameter, value, length, count, &cc, &rc);
    // Every parameter must be added with MQCC_OK, otherwise the test records a failure.
    EXPECT_EQ(cc, MQCC_OK);
    return *this;
  }
  MQBYTE* area_ = nullptr;
  MQPCFCursor c_{};
};

TEST(CommandLevelReply, ReadsLevelPlatformAndMonitoringComponent) {
  TestConsole t;
  ConnectionDef def{};
  def.tervinLevel = 7;
  Response r(MQCMD_INQUIRE_Q_MGR, MQCC_OK, 0, MQCFC_NOT_LAST);
  r.integer(MQIA_COMMAND_LEVEL, 942).integer(MQIA_PLATFORM, MQPL_UNIX);
  r.text(MQCA_Q_MGR_NAME, "QM1").integer(KST_ATTR_TERVIN_FEATURES, 3);
  // A not-last answer returns 0 but is already fully read.
  EXPECT_EQ(r.deliver(mqtCommandLevelReply, t.ctx, &def), 0);  // not the last message
  EXPECT_EQ(def.commandLevel, 942);
  EXPECT_EQ(def.platform, MQPL_UNIX);
  // A level missing from the answer resets the field, here from 7 to 0.
  EXPECT_EQ(def.tervinLevel, 0);  // absent from this answer
  EXPECT_EQ(def.tervinFeatures, 3);

  Response last(MQCMD_INQUIRE_Q_MGR, MQCC_OK, 0, MQCFC_LAST);
  last.integer(KST_ATTR_TERVIN_CMDLEVEL, 940);
  // The last answer ends the query and sets the level that was missing before.
  EXPECT_EQ(last.deliver(mqtCommandLevelReply, t.ctx, &def), 1);
  EXPECT_EQ(def.tervinLevel, 940);
}

TEST(CommandLevelReply, FailedAndDamagedAnswersEndTheQuery) {
  TestConsole t;
  ConnectionDef def{};
  Response failed(MQCMD_INQUIRE_Q_MGR, MQCC_FAILED, MQRCCF_CFH_VERSION_ERROR, MQCFC_NOT_LAST);
  failed.integer(MQIA_COMMAND_LEVEL, 800);
  // A failed answer ends the query at once, even though its control says not last, and its level
  // of 800 is ignored.
  EXPECT_EQ(failed.deliver(mqtCommandLevelReply, t.ctx, &def), 1);
  EXPECT_EQ(def.commandLevel, 0);

  MQBYTE shortMessage[20] = {};
  MQMD md = MQMD_DEFAULT;
  // Twenty zero bytes, fewer than a PCF header, end the query and produce a "Command processing
  // RC(" line.
  EXPECT_EQ(mqtCommandLevelReply(t.ctx, &def, nullptr, 5, &md, shortMessage, sizeof shortMessage), 1);
  std::vector<std::string> lines = t.texts();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().rfind("Command processing RC(", 0), 0u) << lines.back();
}

TEST(PyloCommandLevelReply, LevelsSetTheEventProcessorCapabilities) {
  TestConsole t;
  struct Case {
    MQLONG level;
    int f61, f62, f75;
  } cases[] = {{900, 0, 0, 0}, {921, 1, 0, 0}, {930, 1, 1, 0}, {941, 1, 1, 1}};
  for (const Case& c : cases) {
    ConnectionDef def{};
    // Levels 61 and 62 are set in advance, so the case for 900 shows that a low level clears them.
    PCFAddCmdLevel(def.cmdLevelFlags, 61);
    PCFAddCmdLevel(def.cmdLevelFlags, 62);
    Response r(KST_CMD_DISPLAY_EV, MQCC_OK, 0, MQCFC_LAST);
    r.integer(KST_ATTR_COMMAND_LEVEL, c.level);
    EXPECT_EQ(r.deliver(mqtPYLOCommandLevelReply, t.ctx, &def), 1);
    // Traced through the table: 921 enables 61 only, 930 enables 61 and 62, and 941 enables all
    // three.
    EXPECT_EQ(def.pyloLevel, c.level);
    EXPECT_EQ(PCFCmdLevelIsSet(def.cmdLevelFlags, 61), c.f61) << c.level;
    EXPECT_EQ(PCFCmdLevelIsSet(def.cmdLevelFlags, 62), c.f62) << c.level;
    EXPECT_EQ(PCFCmdLevelIsSet(def.cmdLevelFlags, 75), c.f75) << c.level;
  }
}

TEST(ClearReplies, ReasonsOfClearQueue) {
  TestConsole t;
  ConnectionDef def{};
  struct Case {
    MQLONG reason;
    MQLONG stored;
  } cases[] = {{0, 0},
               {MQRC_UNKNOWN_OBJECT_NAME, MQRC_UNKNOWN_OBJECT_NAME},
               {MQRCCF_OBJECT_OPEN, MQRCCF_OBJECT_OPEN},
               {MQRC_OBJECT_IN_USE, MQRCCF_OBJECT_OPEN}};  // open, as distributed MQ says it
  for (const Case& c : cases) {
    // Starting from -1, a successful reply must actively store 0.
    CslClearResult result{-1, 0, 0};
    Response r(MQCMD_CLEAR_Q, c.reason ? MQCC_FAILED : MQCC_OK, c.reason, MQCFC_LAST);
    EXPECT_EQ(r.deliver(mqtReplyClearQlocal, t.ctx, &def, &result), 1);
    EXPECT_EQ(result.reason, c.stored) << c.reason;
  }
  // A closing "command failed" summary keeps the reason that came before it.
  CslClearResult result{-1, 0, 0};
  Response first(MQCMD_CLEAR_Q, MQCC_FAILED, MQRC_NOT_AUTHORIZED, MQCFC_NOT_LAST);
  Response summary(MQCMD_CLEAR_Q, MQCC_FAILED, MQRCCF_COMMAND_FAILED, MQCFC_LAST);
  EXPECT_EQ(first.deliver(mqtReplyClearQlocal, t.ctx, &def, &result), 0);
  EXPECT_EQ(summary.deliver(mqtReplyClearQlocal, t.ctx, &def, &result), 1);
  EXPECT_EQ(result.reason, MQRC_NOT_AUTHORIZED);
}

TEST(ClearReplies, CurrentDepthOfTheQueue) {
  TestConsole t;
  ConnectionDef def{};
  CslClearResult result{-1, 0, 0};
  Response r(MQCMD_INQUIRE_Q, MQCC_OK, 0, MQCFC_LAST);
  r.text(MQCA_Q_NAME, "Q1").integer(MQIA_Q_TYPE, MQQT_LOCAL).integer(MQIA_CURRENT_Q_DEPTH, 5);
  // The depth is read from the inquire reply; a success stores reason 0.
  EXPECT_EQ(r.deliver(mqtReplyInquireDepthQlocal, t.ctx, &def, &result), 1);
  EXPECT_EQ(result.reason, 0);
  EXPECT_EQ(result.depth, 5);

  CslClearResult missing{-1, 0, 0};
  Response unknown(MQCMD_INQUIRE_Q, MQCC_FAILED, MQRC_UNKNOWN_OBJECT_NAME, MQCFC_LAST);
  EXPECT_EQ(unknown.deliver(mqtReplyInquireDepthQlocal, t.ctx, &def, &missing), 1);
  // An unknown queue gives its reason, with a depth of 0.
  EXPECT_EQ(missing.reason, MQRC_UNKNOWN_OBJECT_NAME);
  EXPECT_EQ(missing.depth, 0);
}

std::vector<std::string> namesOf(const MqtNamesRequest& names) {
  std::vector<std::string> out;
  // Walks the tree in its order, which the tests expect sorted.
  for (void* n = CSTreeFirst(names.names); n; n = CSTreeNext(n)) out.push_back(CSTreeData(n));
  return out;
}

TEST(NamesReply, NewerRequestsReplaceTheNamesAndOlderOnesAreIgnored) {
  TestConsole t;
  ConnectionDef def{};
  MqtNamesRequest names{nullptr, MQCMD_INQUIRE_Q_NAMES, MQCA_Q_NAME, MQCACF_Q_NAMES, 0, 0, nullptr};
  const char list[] = "Q.B     Q.A     Q.C     ";
  Response r(MQCMD_INQUIRE_Q_NAMES, MQCC_OK, 0, MQCFC_LAST);
  r.texts(MQCACF_Q_NAMES, list, 8, 3);
  // Three blank-padded 8-character names come back sorted and trimmed; the request number 7 is
  // kept for later comparisons.
  EXPECT_EQ(r.deliver(mqtReplyNames, t.ctx, &def, &names, 7), 1);
  EXPECT_EQ(namesOf(names), (std::vector<std::string>{"Q.A", "Q.B", "Q.C"}));
  EXPECT_EQ(names.request, 7u);

  Response older(MQCMD_INQUIRE_Q_NAMES, MQCC_OK, 0, MQCFC_LAST);
  older.texts(MQCACF_Q_NAMES, "OLD     ", 8, 1);
  // Request 6 is older than 7, so it returns 0 and leaves the names untouched.
  EXPECT_EQ(older.deliver(mqtReplyNames, t.ctx, &def, &names, 6), 0);
  EXPECT_EQ(namesOf(names).size(), 3u);

  Response newer(MQCMD_INQUIRE_Q_NAMES, MQCC_OK, 0, MQCFC_NOT_LAST);
  newer.text(MQCACF_Q_NAMES, "NEW.Q   ");
  // Request 8 is newer, so even a not-last reply replaces all three names with its own.
  EXPECT_EQ(newer.deliver(mqtReplyNames, t.ctx, &def, &names, 8), 0);
  EXPECT_EQ(namesOf(names), (std::vector<std::string>{"NEW.Q"}));
  // Releases the tree that the reply functions built.
  mqtFreeNames(&names);
}

}  // namespace
