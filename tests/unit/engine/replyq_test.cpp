// The reply-queue name template, and the message areas that replies and
// commands are built in.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <string>

#include "common/memory.h"
#include "console/testconsole.h"
#include "engine/replyq.h"
#include "engine/session.h"
#include "startup/conndef.h"

namespace {

std::string expand(const char* pattern, const char* user) {
  MQCHAR48 out;
  // Filling with 'x' exposes any byte the expansion leaves unwritten.
  std::memset(out, 'x', sizeof out);
  mqtExpandReplyPrefix(pattern, user, out);
  // strnlen caps the result at 48, since a name that fills all 48 characters has no NUL.
  return std::string(out, strnlen(out, sizeof out));
}

TEST(ReplyPrefix, Expansion) {
  struct Case {
    const char* pattern;
    const char* user;
    const char* name;
  } cases[] = {
      {"ADM.%U.*", "bob", "ADM.BOB.*"},
      {"ADM.%u.*", "Bob", "ADM.Bob.*"},
      {"A%%B.*", "bob", "A%B.*"},
      {"%x%.Q", "bob", "x.Q"},
      {"TAIL%", "bob", "TAIL%"},
      {"TAMLO.%U.*", "", "TAMLO..*"},
      // Copying stops when the 48 characters are filled.
      {"P.%U.*", "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz",
       "P.ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRST"},
  };
  // %U upper-cases the user and %u keeps its case. %% gives one %, an unknown letter after % is
  // kept without the %, and a trailing % stays. An empty user leaves nothing, and "P." plus 46
  // letters fills 48.
  for (const Case& c : cases) EXPECT_EQ(expand(c.pattern, c.user), c.name) << c.pattern;
}

TEST(ReplyPrefix, ReplypfxThenEnvironmentThenDefault) {
  ConnectionDef def{};
  unsetenv("TAMLO_REPLY_PREFIX");
  // With neither set, the built-in default is returned.
  EXPECT_STREQ(mqtReplyPrefix(&def), "TAMLO.%U.*");
  setenv("TAMLO_REPLY_PREFIX", "ENV.%U.*", 1);
  EXPECT_STREQ(mqtReplyPrefix(&def), "ENV.%U.*");
  std::snprintf(def.parms.replyPrefix, sizeof def.parms.replyPrefix, "   ");
  // A definition prefix of blanks does not override the environment value.
  EXPECT_STREQ(mqtReplyPrefix(&def), "ENV.%U.*");  // a blank prefix is none
  std::snprintf(def.parms.replyPrefix, sizeof def.parms.replyPrefix, "MINE.*");
  EXPECT_STREQ(mqtReplyPrefix(&def), "MINE.*");
  // Removes the variable so other tests see the default.
  unsetenv("TAMLO_REPLY_PREFIX");
}

TEST(MessageArea, GrowsInStepsOnlyWhenTooSmall) {
  TestConsole t;
  struct Case {
    MQLONG needed;
    MQLONG capacity;
  } cases[] = {{1, 4096}, {1024, 4096}, {4095, 4096}, {4096, 8192}, {70001, 73728}};
  for (const Case& c : cases) {
    MQBYTE* area = nullptr;
    MQLONG capacity = 0;
    ASSERT_EQ(cslAllocateMsgEx(t.ctx, c.needed, &area, &capacity), 1);
    EXPECT_EQ(capacity, c.capacity) << c.needed;
    MQBYTE* kept = area;
    EXPECT_EQ(cslAllocateMsgEx(t.ctx, c.needed, &area, &capacity), 1);
    EXPECT_EQ(area, kept);  // big enough already: untouched
    CSFreeMem(area);
  }
  MQBYTE* area = nullptr;
  MQLONG capacity = 0;
  // An impossible size fails with 0, leaves the area and capacity empty, and marks an internal
  // error in the run status.
  EXPECT_EQ(cslAllocateMsgEx(t.ctx, INT32_MAX, &area, &capacity), 0);
  EXPECT_EQ(area, nullptr);
  EXPECT_EQ(capacity, 0);
  EXPECT_TRUE(t.ctx->run.status.load() & CSL_ST_INTERNAL);
}

TEST(Session, OneSessionPerDefinitionFreedWithItsLastReference) {
  ConnectionDef a{}, b{};
  MqtSession* s = mqtSession(&a);
  ASSERT_NE(s, nullptr);
  // The same definition gets the same session back, and another definition gets its own.
  EXPECT_EQ(mqtSession(&a), s);
  EXPECT_NE(mqtSession(&b), s);
  EXPECT_EQ(s->hCmdQ, MQHO_UNUSABLE_HOBJ);
  mqtHoldSession(s);  // a reply thread
  mqtEndSession(&a);  // the request thread lets go
  // The reply thread's hold keeps the session alive after the request thread ends it.
  EXPECT_EQ(mqtSession(&a), s);
  mqtReleaseSession(s);
  mqtEndSession(&b);
  MqtSession* fresh = mqtSession(&a);
  ASSERT_NE(fresh, nullptr);
  // Once the last reference is released, asking again builds a new session with one reference.
  EXPECT_EQ(fresh->refs.load(), 1);
  mqtEndSession(&a);
}

}  // namespace
