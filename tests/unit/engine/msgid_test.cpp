// Message identifiers and the reply-function table: the layout a reply's
// correlation identifier is read back with, and the identifiers of functions.
#include <gtest/gtest.h>

#include <cstring>

#include "console/testconsole.h"
#include "engine/msgid.h"
#include "engine/replyfns.h"

namespace {

TEST(MsgId, LayoutCarriesInstanceRequestContextAndFunction) {
  TestConsole t;
  // Every byte of the start time differs, so the test can tell which half ends up in the first
  // word.
  t.ctx->run.startTime = static_cast<time_t>(0x1122334455667788LL);
  MQBYTE id[MQ_MSG_ID_LENGTH];
  // Prefilling the id with 0xEE means the check that bytes 18 onward are zero shows mqtSetMsgId
  // clears them.
  std::memset(id, 0xEE, sizeof id);
  int context = 0;
  EXPECT_EQ(mqtSetMsgId(t.ctx, 0xA1B2C3D4u, id, mqtReplyClearQlocal, &context), 6);
  uint32_t word;
  // memcpy avoids an unaligned read, and gives the word in host byte order.
  std::memcpy(&word, id, 4);
  EXPECT_EQ(word, 0x55667788u);  // the low 32 bits of the start time
  std::memcpy(&word, id + 4, 4);
  EXPECT_EQ(word, 0xA1B2C3D4u);
  for (int i = 18; i < MQ_MSG_ID_LENGTH; i++) EXPECT_EQ(id[i], 0) << "byte " << i;

  // Reading the id back as a correlation identifier recovers the instance, the request number, the
  // context pointer and the reply function.
  MqtCorrel c = mqtReadCorrelId(id);
  EXPECT_EQ(c.instance, mqtInstance(t.ctx));
  EXPECT_EQ(c.request, 0xA1B2C3D4u);
  EXPECT_EQ(reinterpret_cast<void*>(c.context), static_cast<void*>(&context));
  EXPECT_EQ(mqtGetReplyFn(c.function), mqtReplyClearQlocal);
}

TEST(ReplyFns, IdentifiersAreFirstIndexesAndUnknownOnesSelectTheDummy) {
  const MqtReplyFn order[] = {mqtReplyDummy,        mqtReplyMQSC,          mqtReplyNames,
                              mqtCommandLevelReply, mqtPYLOCommandLevelReply,
                              mqtNamelistDefinition, mqtReplyClearQlocal,
                              mqtReplyInquireDepthQlocal};
  // Identifiers 0 to 7 map both ways onto this order, so each function's identifier is its first
  // index in the table.
  for (int id = 0; id < 8; id++) {
    EXPECT_EQ(mqtGetReplyFnId(order[id]), id);
    EXPECT_EQ(mqtGetReplyFn(id), order[id]);
  }
  // Any identifier outside 0 to 7, negative ones included, selects mqtReplyDummy.
  for (int id : {8, 9, 255, 65535, -1}) EXPECT_EQ(mqtGetReplyFn(id), mqtReplyDummy) << id;
  // The dummy reply returns 0 and tolerates null arguments.
  EXPECT_EQ(mqtReplyDummy(nullptr, nullptr, nullptr, 1, nullptr, nullptr, 0), 0);
}

}  // namespace
