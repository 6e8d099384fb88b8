// The tables behind PCFSetCmdLevel: for each platform, rows of (command level,
// identifiers) that apply from that level on.
#pragma once
#include <cstdint>

struct CmdLevelRow {
  int32_t level;          // applies from this command level on
  int32_t belowLevel;     // and, when not 0, only below this level
  unsigned char ids[12];  // identifiers set, ended by 0
};

struct CmdLevelPlatform {
  int32_t platform;
  const CmdLevelRow* rows;      // the platform's own rows
  int rowCount;
  const CmdLevelRow* shared;    // the distributed rows, when the platform uses them
  int sharedCount;
  int32_t sharedFrom;           // shared rows below this level are not used
  const unsigned char* notSet;  // identifiers the shared rows must not set, ended by 0
};

extern const CmdLevelPlatform CmdLevelPlatforms[];
extern const int CmdLevelPlatformCount;
