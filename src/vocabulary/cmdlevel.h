// Command-level capability flags: what a queue manager of a given platform and
// command level supports, reduced to 80 flags (index = capability identifier,
// 1 = available).  Table entries name the identifiers they need; identifier 0 is
// no condition.  A null flag array stands for "everything is available".
#pragma once
#include <cstdint>

constexpr int PCF_CMDLEVEL_COUNT = 80;

void PCFAddCmdLevel(unsigned char* flags, int id);
void PCFRmvCmdLevel(unsigned char* flags, int id);
void PCFAdjustCmdLevel(unsigned char* flags, int id, int on);
// The flag of id; 1 for a null array, 0 for an identifier out of range.
int PCFCmdLevelIsSet(const unsigned char* flags, int id);
void PCFSetAllCmdLevels(unsigned char* flags);
// Sets in target every flag set in source (all of them when source is null).
void PCFCombineCmdLevels(unsigned char* target, const unsigned char* source);
// 1 when each non-zero identifier of pair[0..1] is set.
int PCFCheckKnownFn(const unsigned char* flags, const unsigned char* pair);
// 1 when the non-zero identifiers triple[0] and triple[1] are set and the non-zero
// triple[2] is not; 1 for a null array.  context is the caller's and unused here.
int PCFCheckCmdLevelFn(const void* context, const unsigned char* flags,
                       const unsigned char* triple);
// 1 when the non-zero id is one of pair[0..1].
int PCFCmdReqSet(const unsigned char* pair, int id);
// Sets (never clears) the flags of a platform (MQIA_PLATFORM) at a command level;
// unlisted platforms get none.
void PCFSetCmdLevel(unsigned char* flags, int32_t platform, int32_t commandLevel);
// Sets the flags of the monitoring agent's level: 24 from 1, 78 from 940.
void PCFSetTERVINCmdLevel(unsigned char* flags, int32_t tervinLevel);
