// Command-level flags: the platform tables at their boundary levels, the platform
// differences, and the condition checks used by the MQSC tables.
#include <gtest/gtest.h>

#include <set>

#include "mqi/values.h"
#include "vocabulary/cmdlevel.h"

namespace {

// The array starts zeroed, so the set shows exactly the flags PCFSetCmdLevel turned on.
std::set<int> flagsFor(int32_t platform, int32_t level) {
  unsigned char flags[PCF_CMDLEVEL_COUNT] = {};
  PCFSetCmdLevel(flags, platform, level);
  std::set<int> set;
  for (int i = 0; i < PCF_CMDLEVEL_COUNT; i++)
    if (flags[i]) set.insert(i);
  return set;
}

// Each case lists ids expected set and ids expected clear at one level. For example, 9 is set at
// 113 but not at 114 or 220, and 31 first appears at 701 while 36 is still absent there.
TEST(CmdLevel, ZosBoundaries) {
  struct Case { int32_t level; std::set<int> in, out; } cases[] = {
      {113, {3, 7, 19, 9}, {10, 11, 6}},
      {220, {10, 11, 6, 4, 8, 29, 12, 13, 14}, {9, 20}},
      {114, {3, 7, 19, 10, 11}, {9}},
      {700, {30, 2, 26, 33, 50}, {31, 36}},
      {701, {30, 31}, {36, 48}},
      {943, {79, 76, 16, 73, 70, 18, 23, 35}, {9, 74, 77}},
  };
  for (const auto& c : cases) {
    std::set<int> got = flagsFor(MQPL_ZOS, c.level);
    for (int id : c.in) EXPECT_TRUE(got.count(id)) << "level " << c.level << " id " << id;
    for (int id : c.out) EXPECT_FALSE(got.count(id)) << "level " << c.level << " id " << id;
  }
  // Level 0 still yields the base z/OS flags.
  std::set<int> zero = flagsFor(MQPL_ZOS, 0);
  EXPECT_EQ(zero, (std::set<int>{3, 7, 9, 19}));
}

TEST(CmdLevel, DistributedPlatformDifferences) {
  std::set<int> unix932 = flagsFor(MQPL_UNIX, 932);
  for (int id : {10, 11, 12, 13, 29, 1, 2, 37, 47, 44, 45, 52, 18, 63, 23, 16, 70, 77})
    EXPECT_TRUE(unix932.count(id)) << id;
  for (int id : {25, 71, 73, 74, 76, 79}) EXPECT_FALSE(unix932.count(id)) << id;
  // Id 77 is set at 932 but not at 931, which marks that boundary.
  EXPECT_FALSE(flagsFor(MQPL_UNIX, 931).count(77));

  EXPECT_TRUE(flagsFor(MQPL_WINDOWS_NT, 0).count(25));
  // Id 52 appears on Windows NT between 801 and 900, while 44 is already set at 801.
  EXPECT_FALSE(flagsFor(MQPL_WINDOWS_NT, 801).count(52));
  EXPECT_TRUE(flagsFor(MQPL_WINDOWS_NT, 801).count(44));
  EXPECT_TRUE(flagsFor(MQPL_WINDOWS_NT, 900).count(52));

  // These platforms lack 37 and 47 at 943 but keep 44. Platform 2 does have 37.
  for (int32_t platform : {MQPL_NSK, 12}) {
    std::set<int> got = flagsFor(platform, 943);
    EXPECT_FALSE(got.count(37)) << platform;
    EXPECT_FALSE(got.count(47)) << platform;
    EXPECT_TRUE(got.count(44)) << platform;
  }
  EXPECT_TRUE(flagsFor(2, 943).count(37));
  EXPECT_TRUE(flagsFor(MQPL_APPLIANCE, 0).count(71));
  EXPECT_FALSE(flagsFor(MQPL_UNIX, 943).count(71));
}

TEST(CmdLevel, IbmI) {
  // IBM i at level 0 yields exactly this set.
  EXPECT_EQ(flagsFor(MQPL_OS400, 0), (std::set<int>{11, 12, 13, 27, 29}));
  std::set<int> at510 = flagsFor(MQPL_OS400, 510);
  for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 10}) EXPECT_TRUE(at510.count(id)) << id;
  EXPECT_FALSE(at510.count(20));
  std::set<int> at943 = flagsFor(MQPL_OS400, 943);
  for (int id : {20, 21, 22, 31, 45, 52, 79}) EXPECT_TRUE(at943.count(id)) << id;
  for (int id : {41, 37, 44, 47}) EXPECT_FALSE(at943.count(id)) << id;
}

TEST(CmdLevel, UnlistedPlatformAndOnlySets) {
  // An unlisted platform yields no flags at any level.
  EXPECT_TRUE(flagsFor(MQPL_WINDOWS, 943).empty());
  EXPECT_TRUE(flagsFor(99, 943).empty());
  unsigned char flags[PCF_CMDLEVEL_COUNT] = {};
  flags[64] = 1;
  // A flag set beforehand survives PCFSetCmdLevel, so the function only adds flags.
  PCFSetCmdLevel(flags, MQPL_ZOS, 600);
  EXPECT_EQ(flags[64], 1);
  // The pair requires flag 64. It passes when 64 is set and fails on an empty array, while the
  // all-zero pair has no condition and passes.
  unsigned char pair[2] = {64, 0};
  EXPECT_EQ(PCFCheckKnownFn(flags, pair), 1);
  unsigned char none[PCF_CMDLEVEL_COUNT] = {};
  PCFSetCmdLevel(none, 99, 943);
  EXPECT_EQ(PCFCheckKnownFn(none, pair), 0);
  unsigned char unconditioned[2] = {0, 0};
  EXPECT_EQ(PCFCheckKnownFn(none, unconditioned), 1);
}

TEST(CmdLevel, NullArrayAcceptsEverything) {
  unsigned char triple[3] = {30, 31, 9};
  // A null array stands for every capability: checks return 1 and changes do nothing.
  EXPECT_EQ(PCFCmdLevelIsSet(nullptr, 42), 1);
  EXPECT_EQ(PCFCheckKnownFn(nullptr, triple), 1);
  EXPECT_EQ(PCFCheckCmdLevelFn(nullptr, nullptr, triple), 1);
  PCFAddCmdLevel(nullptr, 3);  // no effect, no crash
  PCFRmvCmdLevel(nullptr, 3);
  PCFSetCmdLevel(nullptr, MQPL_ZOS, 943);
}

TEST(CmdLevel, OperationsAndConditions) {
  unsigned char flags[PCF_CMDLEVEL_COUNT] = {};
  // The third argument chooses between setting and clearing.
  PCFAdjustCmdLevel(flags, 46, 1);
  EXPECT_EQ(PCFCmdLevelIsSet(flags, 46), 1);
  PCFAdjustCmdLevel(flags, 46, 0);
  EXPECT_EQ(PCFCmdLevelIsSet(flags, 46), 0);
  PCFAddCmdLevel(flags, 80);  // out of range: ignored
  PCFAddCmdLevel(flags, -1);
  EXPECT_EQ(PCFCmdLevelIsSet(flags, 80), 0);

  PCFSetCmdLevel(flags, MQPL_ZOS, 701);
  // A triple holds need, second need and exclusion. At z/OS 701, 30 and 31 are set and 36 is not,
  // so "both" passes, "excluded" fails on 31 and "missing" fails on 36.
  unsigned char both[3] = {30, 31, 0}, excluded[3] = {30, 0, 31}, missing[3] = {30, 36, 0};
  EXPECT_EQ(PCFCheckCmdLevelFn(nullptr, flags, both), 1);
  EXPECT_EQ(PCFCheckCmdLevelFn(nullptr, flags, excluded), 0);
  EXPECT_EQ(PCFCheckCmdLevelFn(nullptr, flags, missing), 0);
  EXPECT_EQ(PCFCmdReqSet(both, 31), 1);
  EXPECT_EQ(PCFCmdReqSet(both, 36), 0);
  EXPECT_EQ(PCFCmdReqSet(excluded, 0), 0);

  unsigned char all[PCF_CMDLEVEL_COUNT] = {};
  PCFSetAllCmdLevels(all);
  for (int i = 0; i < PCF_CMDLEVEL_COUNT; i++) ASSERT_EQ(all[i], 1) << i;

  unsigned char target[PCF_CMDLEVEL_COUNT] = {};
  target[5] = 1;
  // Combining ORs the source flags into the target and keeps target[5]; a null source sets every
  // flag, as 36 shows.
  PCFCombineCmdLevels(target, flags);
  EXPECT_EQ(target[5], 1);
  EXPECT_EQ(target[31], 1);
  EXPECT_EQ(target[36], 0);
  PCFCombineCmdLevels(target, nullptr);
  EXPECT_EQ(target[36], 1);
}

TEST(CmdLevel, Tervin) {
  // Any level from 1 sets 24, and 78 follows from 940.
  struct Case { int32_t level; bool f24, f78; } cases[] = {
      {0, false, false}, {1, true, false}, {939, true, false}, {940, true, true}};
  for (const auto& c : cases) {
    unsigned char flags[PCF_CMDLEVEL_COUNT] = {};
    PCFSetTERVINCmdLevel(flags, c.level);
    EXPECT_EQ(flags[24], c.f24) << c.level;
    EXPECT_EQ(flags[78], c.f78) << c.level;
  }
}

}  // namespace
