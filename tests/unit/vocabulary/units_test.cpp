// Value units: formatting in every style and name style, the special values, and
// reading typed values with their error messages.
#include <gtest/gtest.h>

#include <string>

#include "script/separators.h"
#include "vocabulary/units.h"

namespace {

// A missing family is recorded as a failure, but the null is still returned to the caller.
const UnitFamily* family(uint32_t flag) {
  const UnitFamily* f = GetFieldUnits(flag);
  EXPECT_NE(f, nullptr) << flag;
  return f;
}

using Formatter = int (*)(CslConsole*, int, const UnitFamily*, int64_t, char*, int);

// The formatter's return must equal the length of the text it wrote.
std::string format(Formatter fn, int style, uint32_t flag, int64_t value) {
  char out[128];
  int n = fn(nullptr, style, family(flag), value, out, sizeof out);
  EXPECT_EQ(n, static_cast<int>(std::string(out).size()));
  return out;
}

// These bits choose the unit family. Other bits, such as 0x1000000, are ignored, and when two
// family bits are set the family that comes first in the table wins (Bytes over Seconds).
constexpr uint32_t kBytes = 0x1, kKilobytes = 0x100, kMegabytes = 0x200, kSeconds = 0x8,
                   kMillis = 0x10, kMicros = 0x20, kTenths = 0x40, kHours = 0x2, kMinutes = 0x4,
                   kDays = 0x400, kPercent = 0x80, kBlocks = 0x800;

TEST(Units, FamilyOfField) {
  EXPECT_EQ(GetFieldUnits(0), nullptr);
  EXPECT_STREQ(family(kSeconds)->name, "Seconds");
  EXPECT_STREQ(family(kSeconds | 0x1000000)->name, "Seconds");
  EXPECT_STREQ(family(kBytes | kSeconds)->name, "Bytes");  // first family in table order
  EXPECT_STREQ(family(kPercent)->name, "Percent");
}

// Parts style splits the value from the largest unit down and prints each part that is not zero.
// For example 5400 = 3600 + 1800 gives 1Hr 30Mins, and 40000000 = 66 weeks (39916800) + 23 hours +
// 6 minutes + 40 seconds, since weeks are the largest unit used. A negative value gets one sign in
// front.
TEST(Units, PartsStyle) {
  struct Case { uint32_t flag; int style; int64_t value; const char* text; } cases[] = {
      {kSeconds, UNIT_STYLE_SHORT, 5400, "1Hr 30Mins"},
      {kSeconds, UNIT_STYLE_SHORT, 3600, "1Hr"},
      {kSeconds, UNIT_STYLE_SHORT, 90061, "1Day 1Hr 1Min 1Sec"},
      {kSeconds, UNIT_STYLE_FULL, 5400, "1Hour 30Minutes"},
      {kSeconds, UNIT_STYLE_SYMBOLS, 5400, "1h 30m"},
      {kSeconds, UNIT_STYLE_SHORT, 40000000, "66Wks 23Hrs 6Mins 40Secs"},  // no years
      {kSeconds, UNIT_STYLE_SHORT, -5400, "-1Hr 30Mins"},
      {kBytes, UNIT_STYLE_SHORT, 102400, "100KB"},
      {kBytes, UNIT_STYLE_SHORT, 2097152, "2MB"},
      {kBytes, UNIT_STYLE_SHORT, 1536000, "1500KB"},  // a multiple of 100: one unit
      {kBytes, UNIT_STYLE_SHORT, 1049600, "1025KB"},
      {kBytes, UNIT_STYLE_SHORT, 1048577, "1MB 1B"},
      {kBytes, UNIT_STYLE_FULL, 1025, "1Kilobyte 1Byte"},
      {kKilobytes, UNIT_STYLE_SHORT, 2048, "2MB"},
      {kMegabytes, UNIT_STYLE_SHORT, 1048576, "1TB"},
      {kMillis, UNIT_STYLE_SYMBOLS, 1500, "1s 500ms"},
      {kMicros, UNIT_STYLE_SYMBOLS, 1001, "1ms 1us"},
      {kTenths, UNIT_STYLE_SHORT, 15, "1Sec 5ds"},  // no short name: the symbol
      {kHours, UNIT_STYLE_SHORT, 25, "1Day 1Hr"},
      {kMinutes, UNIT_STYLE_SHORT, 61, "1Hr 1Min"},
      {kDays, UNIT_STYLE_FULL, 8, "1Week 1Day"},
      {kPercent, UNIT_STYLE_SHORT, 50, "50%"},
      {kBlocks, UNIT_STYLE_FULL, 10, "10 4K Blocks"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(format(UnitValueLongParts, c.style, c.flag, c.value), c.text) << c.value;
}

// Zero and the all-nines values from 999 to 999999999 are special, while 1999999999 and -999 are
// not. Every formatter prints a special value in the base unit, so 999999999 seconds is not shown
// as weeks.
TEST(Units, SpecialValuesStayPlain) {
  for (int64_t v : {0LL, 999LL, 9999LL, 99999LL, 999999LL, 9999999LL, 99999999LL, 999999999LL})
    EXPECT_EQ(UnitSpecialValue(v), 1) << v;
  for (int64_t v : {1LL, 99LL, 998LL, 1000LL, 1999999999LL, -999LL}) EXPECT_EQ(UnitSpecialValue(v), 0) << v;
  Formatter all[] = {UnitValueLongBase, UnitValueLongParts, UnitValueLongAuto,
                     UnitValueLongOneDecimal, UnitValueLongDecimal};
  for (Formatter fn : all) {
    EXPECT_EQ(format(fn, UNIT_STYLE_SHORT, kSeconds, 999999999), "999999999Secs");
    EXPECT_EQ(format(fn, UNIT_STYLE_SHORT, kSeconds, 0), "0Secs");
    EXPECT_EQ(format(fn, UNIT_STYLE_SHORT, kBytes, 9999), "9999B");
  }
}

// Base style keeps the base unit and picks singular or plural by the value (1Second, -2Bytes).
TEST(Units, BaseStyle) {
  EXPECT_EQ(format(UnitValueLongBase, UNIT_STYLE_SHORT, kSeconds, 5400), "5400Secs");
  EXPECT_EQ(format(UnitValueLongBase, UNIT_STYLE_FULL, kSeconds, 1), "1Second");
  EXPECT_EQ(format(UnitValueLongBase, UNIT_STYLE_FULL, kBytes, -2), "-2Bytes");
  char out[32];
  // With no family the plain number is written, and the return value, 3, is its length.
  EXPECT_EQ(UnitValueLongParts(nullptr, UNIT_STYLE_FULL, nullptr, -42, out, sizeof out), 3);
  EXPECT_STREQ(out, "-42");  // no family: the plain number
}

// Auto style uses a single unit when the value is a whole number of it (1209600 = 2Wks). Otherwise
// it falls back to parts, as with 5400 and 90.
TEST(Units, AutoStyle) {
  struct Case { uint32_t flag; int64_t value; const char* text; } cases[] = {
      {kSeconds, 5400, "1Hr 30Mins"},
      {kSeconds, 90, "1Min 30Secs"},
      {kSeconds, 1209600, "2Wks"},
      {kSeconds, 40000000, "66Wks 23Hrs 6Mins 40Secs"},  // too big for every unit: parts
      {kBytes, 102400, "100KB"},
      {kBytes, 1048577, "1MB 1B"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(format(UnitValueLongAuto, UNIT_STYLE_SHORT, c.flag, c.value), c.text) << c.value;
}

// 5400/3600 = 1.5 hours. At one decimal, 3600 shows as 1.0Hr and 5580 (1.55) rounds to 1.6.
// 1576960/1048576 = 1.50390625 MB exactly, while 1573888 and 1000000 fall back to KB. Formatting
// reads the separator from the global prsDecimalSep, which is restored at the end.
TEST(Units, DecimalStyles) {
  char savedSep = prsDecimalSep;
  struct Case { Formatter fn; uint32_t flag; int64_t value; const char* text; } cases[] = {
      {UnitValueLongOneDecimal, kSeconds, 5400, "1.5Hrs"},
      {UnitValueLongOneDecimal, kSeconds, 3600, "1.0Hr"},
      {UnitValueLongOneDecimal, kSeconds, 45, "45Secs"},
      {UnitValueLongOneDecimal, kBytes, 1572864, "1.5MB"},
      {UnitValueLongDecimal, kSeconds, 5400, "1.5Hrs"},
      {UnitValueLongDecimal, kSeconds, 3600, "1Hr"},
      {UnitValueLongDecimal, kSeconds, 5401, "1.500Hrs"},
      {UnitValueLongDecimal, kBytes, 1576960, "1.50390625MB"},
      {UnitValueLongDecimal, kBytes, 1573888, "1537KB"},  // not whole 1/256 MB
      {UnitValueLongOneDecimal, kSeconds, 5580, "1.6Hrs"},  // 1.55 rounds up
      {UnitValueLongDecimal, kBytes, 1000000, "976.5625KB"},  // not whole 1/256 MB: KB
  };
  for (const auto& c : cases)
    EXPECT_EQ(format(c.fn, UNIT_STYLE_SHORT, c.flag, c.value), c.text) << c.value;
  prsDecimalSep = ',';
  EXPECT_EQ(format(UnitValueLongOneDecimal, UNIT_STYLE_SHORT, kSeconds, 5400), "1,5Hrs");
  prsDecimalSep = savedSep;
}

// Six bytes hold 5 characters plus the terminator, and the return counts only what was written; a
// size of 0 writes nothing and returns 0.
TEST(Units, OutputIsCutToTheBuffer) {
  char out[6];
  int n = UnitValueLongParts(nullptr, UNIT_STYLE_SHORT, family(kSeconds), 5400, out, sizeof out);
  EXPECT_EQ(n, 5);
  EXPECT_STREQ(out, "1Hr 3");
  EXPECT_EQ(UnitValueLongParts(nullptr, UNIT_STYLE_SHORT, family(kSeconds), 5400, out, 0), 0);
}

// units[4] is checked to be Hour first. It is acceptable from 3600 up to 48 hours (172800), both
// inclusive, while units[0] is never acceptable, even at 31536000.
TEST(Units, Acceptable) {
  const UnitFamily* f = family(kSeconds);
  const UnitDef* hour = &f->units[4];
  ASSERT_STREQ(hour->names[UNIT_SINGULAR], "Hour");
  EXPECT_EQ(UnitAcceptable(hour, 3599), 0);
  EXPECT_EQ(UnitAcceptable(hour, 3600), 1);
  EXPECT_EQ(UnitAcceptable(hour, 48 * 3600), 1);
  EXPECT_EQ(UnitAcceptable(hour, 48 * 3600 + 1), 0);
  EXPECT_EQ(UnitAcceptable(&f->units[0], 31536000), 0);  // years are never automatic
}

// Unit names match in any case and may be shortened to a unique prefix ("mi"). Parts are summed,
// so 2 weeks 1 d = 1209600 + 86400. Decimals and thousands separators are read ("1.5h", "1,440"),
// and "2 GB" in kilobytes is 2 × 1048576.
TEST(Units, Parsing) {
  struct Case { uint32_t flag; const char* text; int64_t value; } cases[] = {
      {kSeconds, "90 mins", 5400},
      {kSeconds, "90 mi", 5400},
      {kSeconds, "1Hr 30Mins", 5400},
      {kSeconds, "1.5h", 5400},
      {kSeconds, "2 weeks 1 d", 1296000},
      {kSeconds, "  45  ", 45},
      {kSeconds, "1 MO", 2592000},
      {kBytes, "1 GB", 1073741824},
      {kKilobytes, "2 GB", 2097152},
      {kBytes, "100KB", 102400},
      {kBytes, "1.5 m", 1572864},
      {kMillis, "1s 500ms", 1500},
      {kPercent, "50%", 50},
      {kMinutes, "1,440", 1440},
  };
  for (const auto& c : cases) {
    char error[UNIT_ERROR_SIZE] = "x";
    int64_t value = -7;
    int rc = UnitGetFieldValue(nullptr, error, c.text, -1, family(c.flag), &value);
    EXPECT_EQ(rc, 0) << c.text << ": " << error;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

// On failure the return is 1, the message is written, and the value keeps its seed of -7. "2 GB"
// is 2147483648 bytes, which is one more than a signed 32-bit field holds.
TEST(Units, ParsingErrors) {
  struct Case { uint32_t flag; const char* text; const char* error; } cases[] = {
      {kSeconds, "90 m", "Unit 'm' is ambiguous."},
      {kSeconds, "1h30m", "Unit 'm' is ambiguous."},
      {kMillis, "5 mi", "Unit 'mi' is ambiguous."},
      {kSeconds, "90 parsecs", "Unrecognised unit 'parsecs'."},
      {kBytes, "10 hours", "Unrecognised unit 'hours'."},
      {kSeconds, "10 #", "Unit type missing"},
      {kSeconds, "10-5", "Unit type missing"},
      {kSeconds, "", "Number expected."},
      {kSeconds, "mins", "Number expected."},
      {kSeconds, "1.2.3 s", "More than one decimal separator(.) found"},
      {kSeconds, "1,23,456", "Thousands separator(',') seems misplaced"},
      {kBytes, "2 GB", "Value '2 GB' is too large."},  // more than a 32-bit field holds
  };
  for (const auto& c : cases) {
    char error[UNIT_ERROR_SIZE] = "";
    int64_t value = -7;
    EXPECT_EQ(UnitGetFieldValue(nullptr, error, c.text, -1, family(c.flag), &value), 1) << c.text;
    EXPECT_STREQ(error, c.error) << c.text;
    EXPECT_EQ(value, -7) << c.text;
  }
  char error[UNIT_ERROR_SIZE];
  int64_t value = 0;
  // The count of 7 leaves out the closing parenthesis.
  EXPECT_EQ(UnitGetFieldValue(nullptr, error, "90 mins)", 7, family(kSeconds), &value), 0);
  EXPECT_EQ(value, 5400);
}

// For each family and value, the full-style text from Parts, Auto and Base must parse back to
// exactly the value it came from.
TEST(Units, RoundTrip) {
  for (uint32_t flag : {kBytes, kKilobytes, kSeconds, kMillis, kTenths, kHours, kMinutes, kDays}) {
    for (int64_t v : {1LL, 59LL, 61LL, 1023LL, 5400LL, 86399LL, 1000000LL, 123456789LL}) {
      for (Formatter fn : {UnitValueLongParts, UnitValueLongAuto, UnitValueLongBase}) {
        std::string text = format(fn, UNIT_STYLE_FULL, flag, v);
        char error[UNIT_ERROR_SIZE];
        int64_t back = -1;
        ASSERT_EQ(UnitGetFieldValue(nullptr, error, text.c_str(), -1, family(flag), &back), 0)
            << text << ": " << error;
        EXPECT_EQ(back, v) << text;
      }
    }
  }
}

}  // namespace
