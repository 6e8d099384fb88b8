// Text, time and file utilities.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "common/files.h"
#include "common/text.h"
#include "common/timeutil.h"

namespace {

// memicmp compares exactly n bytes without case: with 3, 'c' is below 'D'; with 2, only "ab" and
// "AB" are compared. The two-length forms order by the first differing byte ("b" above "abc"), and
// when one text is a prefix of the other, the shorter sorts first.
TEST(Text, CaseInsensitiveComparisons) {
  EXPECT_LT(memicmp("abc", "ABD", 3), 0);
  EXPECT_EQ(memicmp("abc", "ABD", 2), 0);
  EXPECT_EQ(stricmp("Queue", "QUEUE"), 0);
  EXPECT_LT(stricmp("ab", "abc"), 0);
  EXPECT_LT(memcompare("ab", 2, "abc", 3), 0);
  EXPECT_GT(memcompare("b", 1, "abc", 3), 0);
  EXPECT_EQ(memicompare("ABC", 3, "abc", 3), 0);
  EXPECT_LT(memicompare("ABC", 3, "abcd", 4), 0);
}

// memcompare_sort returns exactly -1, 0 or 1 and puts each uppercase letter just before its
// lowercase form (A < a < B < b), where byte order would give A < B < a < b.
TEST(Text, ScriptSortOrder) {
  const char* order[] = {"A", "a", "B", "b"};
  for (int i = 0; i < 3; i++) EXPECT_EQ(memcompare_sort(order[i], 1, order[i + 1], 1), -1) << order[i];
  EXPECT_EQ(memcompare_sort("ab", 2, "abc", 3), -1);
  EXPECT_EQ(memcompare_sort("abc", 3, "abc", 3), 0);
  EXPECT_EQ(memcompare_sort("b", 1, "A", 1), 1);
}

// Searches return pointers into the haystack; a length of -1 uses the whole NUL-terminated text. A
// window of 9 covers "Display Q", and "QL" starts at 8 and needs 10 bytes, so it is not found. An
// empty needle matches at the start, and memichr finds 'l' at 4 without case.
TEST(Text, Searches) {
  const char* hay = "Display QLocal";
  EXPECT_EQ(stristr(hay, "qlo"), hay + 8);
  EXPECT_EQ(stristr(hay, "xyz"), nullptr);
  EXPECT_EQ(memfind(hay, -1, "QL", -1), hay + 8);
  EXPECT_EQ(memfind(hay, 9, "QL", 2), nullptr);  // outside the window
  EXPECT_EQ(memfind(hay, -1, "", 0), hay);
  EXPECT_EQ(memifind(hay, -1, "DISP", 4), hay);
  EXPECT_EQ(memichr(hay, -1, 'L'), hay + 4);
  // ContainsOnly returns a pointer to the first character outside the set, or null when every
  // character is in it.
  EXPECT_STREQ(ContainsOnly("12a3", "0123456789"), "a3");
  EXPECT_EQ(ContainsOnly("123", "0123456789"), nullptr);
  EXPECT_TRUE(cmpnchr("    ", 4, ' '));
  EXPECT_FALSE(cmpnchr("  x ", 4, ' '));
  // cmpnstr is true when the 4 bytes are the pattern repeated: "01" twice.
  EXPECT_TRUE(cmpnstr("0101", 4, "01"));
  EXPECT_FALSE(cmpnstr("0121", 4, "01"));
  char up[] = "qm1.abc";
  EXPECT_STREQ(strupr(up), "QM1.ABC");
}

// blcpy copies a blank-padded field of the given length, drops trailing blanks, NUL-terminates and
// returns the length it kept; a nonzero last argument caps the copy (12 bytes cut to 5). blcpya
// keeps the inner blank of "MY QM".
TEST(Text, FieldsAndTrimming) {
  char out[64];
  EXPECT_EQ(blcpy(out, "QM1     ", 8, 0), 3);
  EXPECT_STREQ(out, "QM1");
  EXPECT_EQ(blcpy(out, "QUEUEMANAGER", 12, 5), 5);
  EXPECT_STREQ(out, "QUEUE");
  EXPECT_EQ(blcpya(out, "MY QM   ", 8, 0), 5);
  EXPECT_STREQ(out, "MY QM");
  char s[] = "abc \t\n";
  // StripLen only reports the length without trailing space, tab and newline (6 becomes 3); Strip
  // also ends the buffer there.
  EXPECT_EQ(StripLen(s, 6), 3);
  EXPECT_EQ(Strip(s, 6), 3);
  EXPECT_STREQ(s, "abc");
  char t[] = "--name--";
  EXPECT_STREQ(TrimString(t, "-"), "name");
}

// HexStr writes two uppercase digits per byte. HEX_GROUP4 adds a blank after every 4 bytes, a
// width of 5 bytes pads 6 digits with blanks to 10 characters, and HEX_NOTERM writes no NUL, so
// out[2] keeps its 'x'.
TEST(Text, Hexadecimal) {
  const unsigned char bytes[] = {0x1B, 0x5B, 0x41};
  char out[64];
  EXPECT_STREQ(HexStr(bytes, 3, 0, out, 0, 0), "1B5B41");
  const unsigned char eight[] = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_STREQ(HexStr(eight, 8, 0, out, 0, HEX_GROUP4), "01020304 05060708");
  EXPECT_STREQ(HexStr(bytes, 3, 5, out, 0, 0), "1B5B41    ");
  std::memset(out, 'x', sizeof out);
  HexStr(bytes, 1, 0, out, 0, HEX_NOTERM);
  EXPECT_EQ(out[2], 'x');
  unsigned char back[4] = {9, 9, 9, 9};
  // StrHex accepts lowercase digits and returns 0. An output length of 8 digits is 4 bytes, so the
  // missing fourth pair is written as zero. A non-hex digit or an odd number of digits returns 1.
  EXPECT_EQ(StrHex("1b5b41", 8, back), 0);
  EXPECT_EQ(back[0], 0x1B);
  EXPECT_EQ(back[2], 0x41);
  EXPECT_EQ(back[3], 0);  // unread pair zero-filled
  EXPECT_EQ(StrHex("1G", 2, back), 1);
  EXPECT_EQ(StrHex("123", 4, back), 1);  // odd digit count
}

// Each test saves TZ and then restores it, or unsets it if it was absent, and calls tzset, so a
// zone set by one test does not reach later tests.
class TimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    saved_ = tz ? tz : "";
    hadTz_ = tz != nullptr;
  }
  void TearDown() override {
    if (hadTz_) setenv("TZ", saved_.c_str(), 1); else unsetenv("TZ");
    tzset();
  }
  // The C library rereads TZ only on tzset, so setenv alone would leave local-time conversions on
  // the old zone.
  void useZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }
  std::string saved_;
  bool hadTz_ = false;
};

TEST_F(TimeTest, MqDateAndTimeTexts) {
  useZone("Europe/London");
  // Date "YYYY-MM-DD" and time "HH.MM.SS", each with its length, are read as local time;
  // Get108Time formats the result back into the same two texts, so this is a round trip.
  time_t t = ConvertToTime("2025-02-03", 10, "09.05.07", 8);
  char date[11] = {}, time[9] = {};
  Get108Time(&t, date, time);
  EXPECT_STREQ(date, "2025-02-03");
  EXPECT_STREQ(time, "09.05.07");
  // In February, London is on standard time, so the compact YYYYMMDD/HHMMSS form gives the same
  // instant; a null date gives -1.
  EXPECT_EQ(ConvertToTime88("20250203", "090507"), t);  // winter: standard time
  EXPECT_EQ(ConvertToTime88(nullptr, "090507"), -1);
  // Summer: ConvertToTime follows daylight saving, ConvertToTime88 does not.
  time_t summer = ConvertToTime("2025-07-01", 10, "12.00.00", 8);
  // In July, London local time is one hour ahead of standard time; ConvertToTime88 ignores
  // daylight saving, so its instant is 3600 s later.
  EXPECT_EQ(ConvertToTime88("20250701", "120000") - summer, 3600);
  // A null date with length 0 is taken as 1970-01-01.
  EXPECT_EQ(ConvertToTime(nullptr, 0, "01.00.00", 8), ConvertToTime("1970-01-01", 10, "01.00.00", 8));
}

// CSGetTimeZone refreshes the values CSTimeZone returns, in minutes east of UTC: EST is -300.
// Whether daylight saving applies depends on the current date, so both 0 and 60 are accepted.
TEST_F(TimeTest, ZoneOffsets) {
  useZone("UTC");
  CSGetTimeZone();
  EXPECT_EQ(CSTimeZone().zoneWithDst, 0);
  useZone("EST5EDT");  // daylight saving depends on today's date
  CSGetTimeZone();
  const CSTimeZoneInfo& z = CSTimeZone();
  EXPECT_EQ(z.standard, -300);
  EXPECT_EQ(z.zoneWithDst, -300 + z.dstCorrection);
  EXPECT_TRUE(z.dstCorrection == 0 || z.dstCorrection == 60);
}

// Leading blanks and a trailing separator are dropped, and a backslash also separates parts. A
// name starting with '/' is not relative. "/etc/conf" stays whole as the directory, while force
// splits "a/b" into directory a and file b.
TEST(Files, ParseFileName) {
  struct Case {
    const char* name;
    bool force;
    const char* dir;
    const char* file;
    bool relative;
  } cases[] = {
      {"dir/sub/file.json", false, "dir/sub", "file.json", true},
      {"/etc/conf", false, "/etc/conf", "", false},
      {"  /etc/conf/", false, "/etc/conf", "", false},
      {"file.tab", false, "", "file.tab", true},
      {"/file.tab", false, "/", "file.tab", false},
      {"dir\\x.cfg", false, "dir", "x.cfg", true},
      {"a/b", true, "a", "b", true},
      {"", false, "", "", true},
  };
  for (const auto& c : cases) {
    std::string dir, file;
    bool relative = false;
    CSParseFileName(c.name, c.force, dir, file, relative);
    EXPECT_EQ(dir, c.dir) << c.name;
    EXPECT_EQ(file, c.file) << c.name;
    EXPECT_EQ(relative, c.relative) << c.name;
  }
}

// The handle is preset to a non-null value so the test shows that a failed load writes null; the
// error text holds the directory and library name joined. A null directory leaves the search to
// the loader, and an unknown symbol gives null.
TEST(Files, ProgramNameAndLibraries) {
  std::string self;
  ASSERT_TRUE(CSGetProgramName(self));
  EXPECT_NE(self.find("test_common"), std::string::npos);
  char error[200] = "";
  void* handle = reinterpret_cast<void*>(1);
  int rc = CSAccessLibrary("libnothere.so", "/nonexistent/dir/", error, sizeof error, &handle);
  EXPECT_NE(rc, 0);
  EXPECT_EQ(handle, nullptr);
  EXPECT_NE(std::string(error).find("/nonexistent/dir/libnothere.so"), std::string::npos) << error;
  ASSERT_EQ(CSAccessLibrary("libc.so.6", nullptr, error, sizeof error, &handle), 0);
  EXPECT_NE(CSAccessProc(handle, "strlen"), nullptr);
  EXPECT_EQ(CSAccessProc(handle, "no_such_symbol_here"), nullptr);
}

}  // namespace
