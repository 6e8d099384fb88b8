// Reading the download page: the latest version and build date of the program,
// from the text after the marker "<product> Program version" and from the row
// for this platform of the download table.
#pragma once
#include <cstdint>
#include <string_view>

// Version, release and modification; parsed is 1 when they were read.
struct VersionTriple {
  int32_t version;
  int32_t release;
  int32_t modification;
  int32_t parsed;
};

// Year, month index (0 to 11) and day; parsed is 1 when they were read.
struct BuildDate {
  int32_t year;
  int32_t month;
  int32_t day;
  int32_t parsed;
};

// What the page says about the latest version.
struct PageVersion {
  VersionTriple version;
  BuildDate build;
};

// The page parse results.
constexpr int PAGE_OK = 0;
constexpr int PAGE_NO_MARKER = 1;   // the marker text is not on the page
constexpr int PAGE_NO_VERSION = 2;  // the marker is there but no version follows

// Reads the latest version and build date for this platform from a page.
int ParseVersionPage(std::string_view page, const char* product, PageVersion* out);

// Reads "9.4.2" (missing parts are 0); 1 when at least the version was read.
int ParseVersionText(std::string_view text, VersionTriple* out);
// Reads a date such as "Aug 30 2025", "August 30th, 2025" or "2025-08-30"; 1 when read.
int ParseDateText(std::string_view text, BuildDate* out);
// Full English month name of a month index, or "" when out of range.
const char* MonthName(int32_t month);
