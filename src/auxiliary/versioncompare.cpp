// Version comparison: versions field by field, builds by year, month and day.
#include "auxiliary/versioncompare.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kLaterVersion = "A later version of TAMLO is available.";
constexpr const char* kOlderVersion =
    "You are using a more recent version than is available for download.";
constexpr const char* kLaterBuild = "A later build of this TAMLO version is available.";
constexpr const char* kUpToDate = "Your version of TAMLO is up to date.";
constexpr const char* kOlderBuild =
    "You are using a more recent build than is available for download.";

// Ordinal suffixes indexed by day (0 unused).
constexpr const char* kOrdinals[32] = {
    "",   "st", "nd", "rd", "th", "th", "th", "th", "th", "th", "th",
    "th", "th", "th", "th", "th", "th", "th", "th", "th", "th", "st",
    "nd", "rd", "th", "th", "th", "th", "th", "th", "th", "st"};

// Returns the sign of the first pair that differs, so {9,4,2} against {9,5,0} gives -1 at the
// second field and later fields are never looked at.
int compareNumbers(const int32_t* a, const int32_t* b, int count) {
  for (int i = 0; i < count; i++) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

int compareVersions(const VersionTriple& a, const VersionTriple& b) {
  const int32_t x[] = {a.version, a.release, a.modification};
  const int32_t y[] = {b.version, b.release, b.modification};
  return compareNumbers(x, y, 3);
}

// A build that either side does not know compares as equal.
int compareBuilds(const BuildDate& a, const BuildDate& b) {
  if (!a.parsed || !b.parsed) return 0;
  const int32_t x[] = {a.year, a.month, a.day};
  const int32_t y[] = {b.year, b.month, b.day};
  return compareNumbers(x, y, 3);
}

}  // namespace

void SetProgramIdentity(VersionCompare* c, const char* version, const char* buildDate) {
  ParseVersionText(version, &c->ours);
  ParseDateText(buildDate, &c->ourBuild);
}

void SetCompareText(VersionCompare* c, int* report) {
  // The latest version is the left side, so a positive result means the page offers something
  // newer than the running program.
  int versions = compareVersions(c->latest, c->ours);
  int builds = compareBuilds(c->latestBuild, c->ourBuild);
  c->versionsEqual = versions == 0;
  c->buildsEqual = builds == 0;
  // A version difference decides first; builds only count when all three version fields match.
  // With 9.4.2 on both sides, a latest build of 1 September and ours of 30 August give versions 0
  // and builds 1, so the text is kLaterBuild. *report then compares the chosen pointer with
  // kUpToDate, so only the up-to-date text is not reported.
  const char* text = versions > 0   ? kLaterVersion
                     : versions < 0 ? kOlderVersion
                     : builds > 0   ? kLaterBuild
                     : builds < 0   ? kOlderBuild
                                    : kUpToDate;
  *report = text != kUpToDate;
  std::snprintf(c->message, sizeof c->message, "%s", text);
}

void FormatVersionText(const VersionTriple& v, char* text, size_t size) {
  std::snprintf(text, size, "%d.%d.%d", v.version, v.release, v.modification);
}

void FormatBuildDateText(const BuildDate& d, char* text, size_t size) {
  // The day check keeps the kOrdinals index within its 32 entries; the month is not checked here
  // because MonthName gives "" for an index out of range.
  if (!d.parsed || d.day < 1 || d.day > 31) {
    // With size 0 the buffer is left untouched.
    if (size) text[0] = '\0';
    return;
  }
  // Month index 7, day 30, year 2025 gives "August 30th 2025".
  std::snprintf(text, size, "%s %d%s %d", MonthName(d.month), d.day, kOrdinals[d.day], d.year);
}
