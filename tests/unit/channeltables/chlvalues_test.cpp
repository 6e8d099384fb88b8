// The definition check before a channel is written, and the version raise of
// attributes that later MQCD versions brought.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "channeltables/channelfile.h"
#include "channeltables/chlvalues.h"

namespace {

// A default entry with the name "C1", so that the fault each case adds is the only one validation
// can find.
ChannelEntry named() {
  ChannelEntry e = chlDefaultEntry();
  chlSetField(e.def.cd.ChannelName, CHL_NAME_LENGTH, "C1");
  return e;
}

// Each case breaks one field. Validation must return CHL_INVALID and name that field and its bad
// value, even when the value is a zeroed name, shown as '0'.
TEST(ValidateChannel, FirstFieldOutOfRangeIsReported) {
  struct Case {
    std::function<void(MQCD&)> harm;
    const char* message;
  } cases[] = {
      {[](MQCD& cd) { cd.SSLClientAuth = 2; }, "Invalid MQCD, field 'SSLClientAuth' have value '2'"},
      {[](MQCD& cd) { cd.TransportType = 7; }, "Invalid MQCD, field 'TransportType' have value '7'"},
      {[](MQCD& cd) { std::memset(cd.ChannelName, 0, sizeof cd.ChannelName); }, "Invalid MQCD, field 'ChannelName' have value '0'"},
      {[](MQCD& cd) { cd.MaxMsgLength = 104857601; }, "Invalid MQCD, field 'MaxMsgLength' have value '104857601'"},
      {[](MQCD& cd) { cd.HeartbeatInterval = 1000000; }, "Invalid MQCD, field 'HeartbeatInterval' have value '1000000'"},
      {[](MQCD& cd) { cd.CLWLChannelWeight = 0; }, "Invalid MQCD, field 'CLWLChannelWeight' have value '0'"},
      {[](MQCD& cd) { cd.ChannelMonitoring = 5; }, "Invalid MQCD, field 'ChannelMonitoring' have value '5'"},
      {[](MQCD& cd) { cd.HdrCompList[0] = 2; }, "Invalid MQCD, field 'HdrCompList' have value '2'"},
      {[](MQCD& cd) { cd.MsgCompList[3] = 3; }, "Invalid MQCD, field 'MsgCompList' have value '3'"},
      // Sender-only ranges apply to cluster senders, not to client connections.
      {[](MQCD& cd) { cd.ChannelType = MQCHT_CLUSSDR; cd.BatchSize = 0; }, "Invalid MQCD, field 'BatchSize' have value '0'"},
  };
  for (const Case& c : cases) {
    ChannelEntry e = named();
    c.harm(e.def.cd);
    std::string error;
    EXPECT_EQ(chlValidateChannel(&e, &error), CHL_INVALID) << c.message;
    EXPECT_EQ(error, c.message);
  }
  ChannelEntry ok = named();
  ok.def.cd.BatchSize = 0;  // not checked for a client connection
  std::string error;
  EXPECT_EQ(chlValidateChannel(&ok, &error), 0) << error;
}

// Desc is zeroed and then given "abc". Validation blanks everything from the first NUL to the full
// width: 3 characters plus 61 blanks makes 64.
TEST(ValidateChannel, TextFieldsArePaddedFromTheirFirstNul) {
  ChannelEntry e = named();
  std::memset(e.def.cd.Desc, 0, sizeof e.def.cd.Desc);
  std::memcpy(e.def.cd.Desc, "abc", 3);
  std::string error;
  ASSERT_EQ(chlValidateChannel(&e, &error), 0);
  EXPECT_EQ(std::string(e.def.cd.Desc, sizeof e.def.cd.Desc), "abc" + std::string(61, ' '));
}

// Setting SHARECNV on a version 6 definition raises it to 9. Setting DESCR afterwards leaves 9 as
// it is. VERSION "9.0" sets 11 and reports through versionSet that the version was given
// explicitly.
TEST(SetAttr, LaterAttributesRaiseTheVersion) {
  ChannelEntry e = named();
  e.def.cd.Version = 6;
  bool versionSet = false;
  std::string error;
  ASSERT_TRUE(chlSetAttr(&e, chlFindAttr(FldMQSCChl, "SHARECNV"), "5", &versionSet, &error));
  EXPECT_EQ(e.def.cd.Version, 9);
  ASSERT_TRUE(chlSetAttr(&e, chlFindAttr(FldMQSCChl, "DESCR"), "'x'", &versionSet, &error));
  EXPECT_EQ(e.def.cd.Version, 9);  // never lowered
  ASSERT_TRUE(chlSetAttr(&e, chlFindAttr(FldMQSCChl, "VERSION"), "9.0", &versionSet, &error));
  EXPECT_EQ(e.def.cd.Version, 11);
  EXPECT_TRUE(versionSet);
  // The exit list is kept as text, "a,b", until chlConvertExitLists fills SendExitsDefined (2
  // here) and puts the first name in SendExit.
  ASSERT_TRUE(chlSetAttr(&e, chlFindAttr(FldMQSCChl, "SENDEXIT"), "'a','b'", &versionSet, &error));
  EXPECT_EQ(chlAttrText(e, chlFindAttr(FldMQSCChl, "SENDEXIT")), "a,b");
  chlConvertExitLists(&e);
  EXPECT_EQ(e.def.cd.SendExitsDefined, 2);
  EXPECT_EQ(chlFieldText(e.def.cd.SendExit, sizeof e.def.cd.SendExit), "a");
}

}  // namespace
