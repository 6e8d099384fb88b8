// Comparing the running program with the latest version read from the download
// page, and the texts the configuration file remembers.
#pragma once
#include <cstddef>

#include "auxiliary/versionpage.h"

constexpr int VERSION_MESSAGE_SIZE = 200;

// The running program and the latest version, how they compare, and the message.
struct VersionCompare {
  VersionTriple ours;
  BuildDate ourBuild;
  VersionTriple latest;
  BuildDate latestBuild;
  int versionsEqual;
  int buildsEqual;
  char message[VERSION_MESSAGE_SIZE];
};

// Fills in the running program's version and build date from their texts.
void SetProgramIdentity(VersionCompare* c, const char* version, const char* buildDate);
// Compares and writes the message; *report is 1 when the message tells of a
// difference worth showing (everything but "up to date").
void SetCompareText(VersionCompare* c, int* report);

// "%d.%d.%d" of a version.
void FormatVersionText(const VersionTriple& v, char* text, size_t size);
// "%s %d%s %d": full month name, day with its ordinal suffix, year ("August 30th
// 2025"); "" when the date is not known.
void FormatBuildDateText(const BuildDate& d, char* text, size_t size);
