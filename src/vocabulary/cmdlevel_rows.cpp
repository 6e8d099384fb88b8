// Capability identifiers by platform and command level.  z/OS and IBM i have rows
// of their own; the distributed platforms share one table and differ by a few
// extra rows and identifiers they leave out.
#include "mqi/values.h"
#include "vocabulary/cmdlevel_tables.h"

namespace {

// The element count of a true array; on a pointer it would give a wrong number.
#define COUNT(rows) static_cast<int>(sizeof(rows) / sizeof(rows[0]))

// At level 114 and above, identifier 9 (its row stops below 114) gives way to 10 and 11.
const CmdLevelRow kZos[] = {
    {0, 0, {3, 7, 19}},
    {0, 114, {9}},
    {114, 0, {10, 11}},
    {120, 0, {6}},
    {210, 0, {4, 8, 29}},
    {220, 0, {12, 13, 14}},
    {520, 0, {20}},
    {530, 0, {1, 21, 22, 34}},
    {600, 0, {2, 26, 33, 50}},
    {700, 0, {30}},
    {701, 0, {31}},
    {710, 0, {36, 48}},
    {750, 0, {38}},
    {800, 0, {42, 43}},
    {900, 0, {49}},
    {902, 0, {51}},
    {904, 0, {53}},
    {911, 0, {55}},
    {913, 0, {56}},
    {914, 0, {59}},
    {915, 0, {60}},
    {921, 0, {66}},
    {923, 0, {63}},
    {924, 0, {67}},
    {930, 0, {18, 23, 35}},
    {932, 0, {70}},
    {940, 0, {16, 73}},
    {942, 0, {76}},
    {943, 0, {79}},
};

// Used by every platform entry except z/OS; each entry adds its own rows and a list of identifiers
// these rows must not set.
const CmdLevelRow kDistributed[] = {
    {0, 0, {10, 11, 12, 13, 29}},
    {201, 0, {2, 3}},
    {230, 0, {1, 4, 5, 6}},
    {510, 0, {7, 8}},
    {530, 0, {20, 21, 22}},
    {600, 0, {26, 35, 43, 48}},
    {700, 0, {30, 39, 50}},
    {701, 0, {31, 32, 33, 34, 41}},
    {710, 0, {36}},
    {711, 0, {37}},
    {750, 0, {38}},
    {800, 0, {42, 65}},
    {801, 0, {44, 45, 52}},
    {802, 0, {47}},
    {900, 0, {49}},
    {902, 0, {51}},
    {905, 0, {53}},
    {911, 0, {55}},
    {913, 0, {56}},
    {914, 0, {59}},
    {915, 0, {60}},
    {921, 0, {66}},
    {923, 0, {18, 63}},
    {924, 0, {67}},
    {930, 0, {23}},
    {931, 0, {16}},
    {932, 0, {70}},
    {940, 0, {73, 74}},
    {942, 0, {76}},
    {943, 0, {79}},
};

const CmdLevelRow kUnix[] = {{932, 0, {77}}};
// Identifier 52 is in kWindowsNotSet, so the distributed row at 801 never sets it on Windows; this
// row sets it only from 900 on.
const CmdLevelRow kWindows[] = {{0, 0, {25}}, {900, 0, {52}}};
const CmdLevelRow kAppliance[] = {{0, 0, {71}}};
// Trace at level 600: the own rows set 11, 12, 13, 27, 29 and 1..8, 10. With sharedFrom 530 the
// shared rows at 530 and 600 add 20, 21, 22, 26, 35, 43 and 48.
const CmdLevelRow kIbmi[] = {
    {0, 0, {11, 12, 13, 27, 29}},
    {510, 0, {1, 2, 3, 4, 5, 6, 7, 8, 10}},
};

const unsigned char kNone[] = {0};
const unsigned char kWindowsNotSet[] = {52, 0};
const unsigned char kNskNotSet[] = {37, 47, 0};
// The shared rows set none of these on IBM i, whatever the level.
const unsigned char kIbmiNotSet[] = {41, 37, 44, 47, 0};

// Platform values without a name of their own that use the distributed table;
// 12 leaves out what NSK leaves out.
constexpr int32_t kPlatform2 = 2;
constexpr int32_t kPlatform12 = 12;

}  // namespace

// PCFSetCmdLevel stops at the first matching platform, so each platform value must appear only
// once.
const CmdLevelPlatform CmdLevelPlatforms[] = {
    {MQPL_ZOS, kZos, COUNT(kZos), nullptr, 0, 0, kNone},
    {MQPL_UNIX, kUnix, COUNT(kUnix), kDistributed, COUNT(kDistributed), 0, kNone},
    {MQPL_WINDOWS_NT, kWindows, COUNT(kWindows), kDistributed, COUNT(kDistributed), 0,
     kWindowsNotSet},
    {MQPL_NSK, nullptr, 0, kDistributed, COUNT(kDistributed), 0, kNskNotSet},
    {kPlatform2, nullptr, 0, kDistributed, COUNT(kDistributed), 0, kNone},
    {kPlatform12, nullptr, 0, kDistributed, COUNT(kDistributed), 0, kNskNotSet},
    {MQPL_APPLIANCE, kAppliance, COUNT(kAppliance), kDistributed, COUNT(kDistributed), 0, kNone},
    {MQPL_OS400, kIbmi, COUNT(kIbmi), kDistributed, COUNT(kDistributed), 530, kIbmiNotSet},
};
const int CmdLevelPlatformCount = COUNT(CmdLevelPlatforms);
