// MQ releases and the MQCD versions they use, and the MQCD version chosen for
// writing client channel tables.
#pragma once
#include <cstdint>

struct CslConsole;

constexpr int MQCD_LATEST_VERSION = 12;
constexpr uint32_t REL_LISTED = 8;  // shown in messages and help lists

struct MQCDRelease {
  const char* release;
  int32_t version;
  uint32_t flags;
};

// Ends with a null release.
extern const MQCDRelease MQCDVersions[];
// MQCD version written to channel tables; 0 means each definition's own.
extern int32_t OutputMQCDVersion;

// The MQCD version of a release ("9.1.3"; a fix level such as "9.2.0.4" counts
// as its release), or -1.
int chlGetMQCDVersion(const char* release);
// The first release that uses a version, or "".
const char* chlGetMQCDRelease(int32_t version);
// 1 when the release is listed in messages.
int chlReleaseReportable(const MQCDRelease* release);
// Sets OutputMQCDVersion from "s<n>" or "0<n>" (a version number) or a release
// text; 1 on success, 0 after writing the message (to the output area when a
// console record is given, else to standard error).
int SetMQCDVersion(CslConsole* ctx, const char* text);
