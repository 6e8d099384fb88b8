// Reading the download page: the marker, the version words, the date and the
// download table's row for this platform.
#include <gtest/gtest.h>

#include <string>

#include "auxiliary/versioncompare.h"
#include "auxiliary/versionpage.h"

namespace {

// The Linux LE 64bit row, found despite the bold tags in its cell, overrides the heading: its
// 9.5.1 and Sep 2, 2026 win over 9.4.0 and Jan 5 2026, while rows for other platforms with higher
// versions are passed over.
const char* const kTable =
    "<table class=\"downloads\">\n"
    "<tr><th>Platform</th><th class=x>Version</th><th>Size</th><th>Date</th></tr>\n"
    "<tr><td>Windows 64bit</td><td>9.9.9</td><td>1 MB</td><td>Jan 1 2031</td></tr>\n"
    "<tr><td><b>Linux LE 64bit</b></td><td>9.5.1</td><td>2 MB</td><td>Sep 2, 2026</td></tr>\n"
    "<tr><td>Linux BE 64bit</td><td>9.9.8</td><td>3 MB</td><td>Feb 3 2032</td></tr>\n"
    "</table>\n";

// Months count from 0, so August is 7.
struct PageCase {
  std::string page;
  int result;
  int v, r, m;         // version read
  int year, month, day;  // build date read (year 0: none)
};

// The marker matches in any case, tags inside the version number are skipped, dates may read "Aug
// 30 2025", "August 1st, 2026", "30 Aug 2025" or "2025-12-24", and an unknown month or a date
// without a year leaves the build unparsed without failing the page; a table inside an HTML
// comment is ignored, a row matches with unclosed cells or as "LE 64bit", an overlong number stops
// at 999999999, and a cut-off table keeps the heading's version.
TEST(VersionPage, TableOfPages) {
  const PageCase cases[] = {
      {"<h1>TAMLO Program version 9.4.3</h1><p>Date: Aug 30 2025</p>", PAGE_OK, 9, 4, 3, 2025, 7, 30},
      {"tamlo program VERSION <b>10</b>.<i>0</i>.12 released date August 1st, 2026", PAGE_OK, 10, 0, 12, 2026, 7, 1},
      {"TAMLO Program version v9 beta 9.4.2 Date 30 Aug 2025", PAGE_OK, 9, 4, 2, 2025, 7, 30},
      {"TAMLO Program version 9.4.2 Build date: 2025-12-24", PAGE_OK, 9, 4, 2, 2025, 11, 24},
      {"TAMLO Program version 9.4.2 dates below are approximate", PAGE_OK, 9, 4, 2, 0, 0, 0},
      {"TAMLO Program version 9.4.2 Date: Smarch 3 2025", PAGE_OK, 9, 4, 2, 0, 0, 0},
      {"TAMLO Program version 9.4.2 Date: Feb 31", PAGE_OK, 9, 4, 2, 0, 0, 0},
      {std::string("TAMLO Program version 9.4.0 Date: Jan 5 2026") + kTable, PAGE_OK, 9, 5, 1, 2026, 8, 2},
      {std::string("TAMLO Program version 9.4.0 Date: Jan 5 2026 <!-- <table> -->"), PAGE_OK, 9, 4, 0, 2026, 0, 5},
      {"TAMLO Program version 9.4.0 <table><tr><th>Platform</th><th>Version</th></tr>"
       "<tr><td>Linux LE 64BIT</td><td>9.4.7</td></tr></table>", PAGE_OK, 9, 4, 7, 0, 0, 0},
      {"TAMLO Program version 9.4.0 <table><thead><tr><th>Platform<th>Version</thead>"
       "<tr><td>LE 64bit<td>9.6.0</table>", PAGE_OK, 9, 6, 0, 0, 0, 0},
      {"TAMLO Program version 99999999999999.1.1", PAGE_OK, 999999999, 1, 1, 0, 0, 0},
      {"<html>Some other program version 9.4.3</html>", PAGE_NO_MARKER, 0, 0, 0, 0, 0, 0},
      {"", PAGE_NO_MARKER, 0, 0, 0, 0, 0, 0},
      {"TAMLO Program version has moved", PAGE_NO_VERSION, 0, 0, 0, 0, 0, 0},
      {"TAMLO Program version", PAGE_NO_VERSION, 0, 0, 0, 0, 0, 0},
      {"TAMLO Program version 9 <table><tr><th", PAGE_OK, 9, 0, 0, 0, 0, 0},
  };
  // Without the marker the result is PAGE_NO_MARKER, a marker with no number after it gives
  // PAGE_NO_VERSION, and only PAGE_OK pages have their fields checked.
  for (const PageCase& c : cases) {
    PageVersion p;
    EXPECT_EQ(ParseVersionPage(c.page, "TAMLO", &p), c.result) << c.page;
    if (c.result != PAGE_OK) continue;
    EXPECT_EQ(p.version.parsed, 1) << c.page;
    EXPECT_EQ(p.version.version, c.v) << c.page;
    EXPECT_EQ(p.version.release, c.r) << c.page;
    EXPECT_EQ(p.version.modification, c.m) << c.page;
    EXPECT_EQ(p.build.parsed, c.year ? 1 : 0) << c.page;
    if (!c.year) continue;
    EXPECT_EQ(p.build.year, c.year) << c.page;
    EXPECT_EQ(p.build.month, c.month) << c.page;
    EXPECT_EQ(p.build.day, c.day) << c.page;
  }
}

// The ISO and the month-name forms of the build date give the same date, with December as month
// 11.
TEST(VersionPage, ProgramIdentityInEitherDateForm) {
  VersionCompare a{}, b{};
  SetProgramIdentity(&a, "1.0.0", "2026-12-13");
  SetProgramIdentity(&b, "1.0.0", "Dec 13 2026");
  for (const VersionCompare* c : {&a, &b}) {
    EXPECT_EQ(c->ours.parsed, 1);
    EXPECT_EQ(c->ourBuild.parsed, 1);
    EXPECT_EQ(c->ourBuild.year, 2026);
    EXPECT_EQ(c->ourBuild.month, 11);
    EXPECT_EQ(c->ourBuild.day, 13);
  }
}

// Both helpers set the last member, the parsed flag, to 1.
VersionTriple version(int v, int r, int m) { return {v, r, m, 1}; }
BuildDate date(int y, int mo, int d) { return {y, mo, d, 1}; }

// Against 9.4.2 built Aug 30 2025 the version decides first, whatever the dates: higher is a later
// version and lower a more recent one; only equal versions compare dates, where even one day later
// reports a later build, an earlier date a more recent build, and an equal or missing date is up
// to date, the one case that does not report.
TEST(VersionCompare, MessagesAndWhetherTheyReport) {
  struct Case {
    VersionTriple latest;
    BuildDate latestBuild;
    const char* message;
    int report, versionsEqual;
  } cases[] = {
      {version(9, 4, 3), date(2020, 0, 1), "A later version of TAMLO is available.", 1, 0},
      {version(9, 5, 0), date(2020, 0, 1), "A later version of TAMLO is available.", 1, 0},
      {version(10, 0, 0), date(2020, 0, 1), "A later version of TAMLO is available.", 1, 0},
      {version(9, 4, 1), date(2030, 0, 1),
       "You are using a more recent version than is available for download.", 1, 0},
      {version(8, 9, 9), date(2030, 0, 1),
       "You are using a more recent version than is available for download.", 1, 0},
      {version(9, 4, 2), date(2025, 7, 31), "A later build of this TAMLO version is available.", 1, 1},
      {version(9, 4, 2), date(2025, 8, 1), "A later build of this TAMLO version is available.", 1, 1},
      {version(9, 4, 2), date(2025, 7, 30), "Your version of TAMLO is up to date.", 0, 1},
      {version(9, 4, 2), BuildDate{}, "Your version of TAMLO is up to date.", 0, 1},
      {version(9, 4, 2), date(2024, 11, 31),
       "You are using a more recent build than is available for download.", 1, 1},
  };
  for (const Case& c : cases) {
    VersionCompare cmp{};
    SetProgramIdentity(&cmp, "9.4.2", "Aug 30 2025");
    cmp.latest = c.latest;
    cmp.latestBuild = c.latestBuild;
    // report starts at -1 so each case proves that SetCompareText writes it.
    int report = -1;
    SetCompareText(&cmp, &report);
    EXPECT_STREQ(cmp.message, c.message);
    EXPECT_EQ(report, c.report) << c.message;
    EXPECT_EQ(cmp.versionsEqual, c.versionsEqual) << c.message;
  }
}

// Days 1, 2, 3, 21, 22, 23 and 31 take st, nd and rd while 11, 12 and 13 take th, and an unparsed
// date writes an empty string over the old text; the longest text, "September 22nd 2025", is 19
// characters and fits the 21 bytes.
TEST(VersionCompare, RememberedTexts) {
  struct Case {
    BuildDate d;
    const char* text;
  } cases[] = {
      {date(2025, 0, 1), "January 1st 2025"},   {date(2025, 1, 2), "February 2nd 2025"},
      {date(2025, 2, 3), "March 3rd 2025"},     {date(2025, 3, 4), "April 4th 2025"},
      {date(2025, 4, 11), "May 11th 2025"},     {date(2025, 5, 12), "June 12th 2025"},
      {date(2025, 6, 13), "July 13th 2025"},    {date(2025, 7, 21), "August 21st 2025"},
      {date(2025, 8, 22), "September 22nd 2025"}, {date(2025, 9, 23), "October 23rd 2025"},
      {date(2025, 10, 30), "November 30th 2025"}, {date(2025, 11, 31), "December 31st 2025"},
      {BuildDate{}, ""},
  };
  for (const Case& c : cases) {
    char text[21] = "junk";
    FormatBuildDateText(c.d, text, sizeof text);
    EXPECT_STREQ(text, c.text);
  }
  char text[21];
  // The parts are joined with dots and no padding.
  FormatVersionText(version(9, 4, 12), text, sizeof text);
  EXPECT_STREQ(text, "9.4.12");
}

}  // namespace
