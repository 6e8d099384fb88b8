// Number parsing with separators, validity tests and formatting.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "script/numbers.h"
#include "script/separators.h"

namespace {

// Sets the separators for one test and restores the defaults afterwards.
struct Separators {
  // prsDecimalSep and prsThousandsSep are globals read by the parsing and formatting functions, so
  // one test's setting would reach the next without this guard.
  Separators(char decimal, char thousands) {
    prsDecimalSep = decimal;
    prsThousandsSep = thousands;
  }
  // Restores '.' and ',' whatever was assigned in between, so the direct assignments later in the
  // Format tests cannot leak into other tests.
  ~Separators() {
    prsDecimalSep = '.';
    prsThousandsSep = ',';
  }
};

// status is 0 on success and 1 on error, message is the text expected in the message buffer, and
// consumed is how far the cursor must have moved. It moves on failure too.
struct IntCase {
  const char* text;
  int status;
  int64_t value;
  const char* message;
  int consumed;
};

// After a thousands separator each group needs exactly three digits; only the first group may be
// longer ("12345,678"). On an error the cursor stays where the bad group was found: "1,23,456"
// stops after "1,23" (4), "1,,234" after "1," (2) and ",123" at 0. INT64_MIN parses although its
// magnitude is one more than INT64_MAX, while 9223372036854775808 without a sign is too large
// after all 19 digits are read.
TEST(ParseInt, SeparatorSpacingAndErrors) {
  Separators s('.', ',');
  const IntCase cases[] = {
      {"1,234,567", 0, 1234567, "", 9},
      {"12345,678", 0, 12345678, "", 9},  // the first group may be longer
      {"-1,234", 0, -1234, "", 6},
      {"1234", 0, 1234, "", 4},
      {"1,23,456", 1, 0, "Thousands separator(',') seems misplaced", 4},
      {"1,2345", 1, 0, "Thousands separator(',') seems misplaced", 6},
      {"1,23", 1, 0, "Thousands separator(',') seems misplaced", 4},
      {"1,,234", 1, 0, "Thousands separator(',') seems misplaced", 2},
      {",123", 1, 0, "Thousands separator(',') seems misplaced", 0},
      {"1,234.5", 0, 1234, "", 5},  // stops at the decimal separator
      {"42abc", 0, 42, "", 2},
      {"-", 1, 0, "Number expected.", 1},
      {"", 1, 0, "Number expected.", 0},
      {"x1", 1, 0, "Number expected.", 0},
      {"9223372036854775807", 0, INT64_MAX, "", 19},
      {"-9223372036854775808", 0, INT64_MIN, "", 20},
      {"9223372036854775808", 1, 0, "Number too large.", 19},
      {"99999999999999999999999999", 1, 0, "Number too large.", 26},
  };
  for (const IntCase& c : cases) {
    // The buffer starts empty and must still be empty after a successful parse.
    char message[PRS_MESSAGE_SIZE] = "";
    const char* cursor = c.text;
    int64_t value = 0;
    EXPECT_EQ(prsParseNumberAsInt(message, &cursor, c.text + std::strlen(c.text), &value), c.status)
        << c.text;
    EXPECT_STREQ(message, c.message) << c.text;
    // value is compared only on success; after an error its content is not part of the contract
    // checked here.
    if (c.status == 0) {
      EXPECT_EQ(value, c.value) << c.text;
    }
    EXPECT_EQ(cursor - c.text, c.consumed) << c.text;
  }
}

// EXPECT_EQ on doubles demands the correctly rounded double, not an approximation.
// 9007199254740993 lies halfway between the doubles 2^53 and 2^53+2 and must round to the even
// 2^53. The 400 nines exceed the double range and are rejected, while the 1 after 400 zeros lies
// below the smallest subnormal and becomes 0.0 without an error.
TEST(ParseReal, DecimalSeparatorsAndExactness) {
  Separators s('.', ',');
  static const std::string nines(400, '9');
  static const std::string tiny = "0." + std::string(400, '0') + "1";
  struct Case {
    const char* text;
    int status;
    double value;
    const char* message;
  } cases[] = {
      {"1.5", 0, 1.5, ""},
      {"-1,234.25", 0, -1234.25, ""},
      {"0.1", 0, 0.1, ""},  // exactly the double nearest to 0.1
      {"123.456", 0, 123.456, ""},
      {".5", 0, 0.5, ""},
      {"7", 0, 7.0, ""},
      {"1.2.3", 1, 0, "More than one decimal separator(.) found"},
      {"1.2,3", 1, 0, "Thousands separator(',') seems misplaced"},
      {"1,23.5", 1, 0, "Thousands separator(',') seems misplaced"},
      {".", 1, 0, "Number expected."},
      {nines.c_str(), 1, 0, "Number too large."},
      // Longer than a 64-bit mantissa holds: still the nearest double.
      {"0.49999999999999994", 0, 0.49999999999999994, ""},
      {"0.50000000000000011", 0, 0.50000000000000011, ""},
      {"9007199254740993.0", 0, 9007199254740992.0, ""},
      {"3.14159265358979323846264338327950288", 0, 3.14159265358979323846, ""},
      {"123456789012345678901234567890.5", 0, 123456789012345678901234567890.5, ""},
      {tiny.c_str(), 0, 0.0, ""},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    char message[PRS_MESSAGE_SIZE] = "";
    const char* cursor = text.c_str();
    // Preset to -99 so a success that never stores a value cannot pass by accident.
    double value = -99;
    EXPECT_EQ(prsParseNumberAsReal(message, &cursor, text.c_str() + text.size(), &value), c.status)
        << text;
    EXPECT_STREQ(message, c.message) << text;
    if (c.status == 0) {
      EXPECT_EQ(value, c.value) << text;
    }
  }
}

TEST(ParseReal, OtherSeparators) {
  // With ',' as the decimal separator and '.' for thousands, the same rules apply with the roles
  // swapped, and the message names ',' as the repeated separator.
  Separators s(',', '.');
  char message[PRS_MESSAGE_SIZE] = "";
  const char* text = "1.234,5,6";
  const char* cursor = text;
  double value = 0;
  // The end pointer covers all 9 characters, so the second ',' is reached and reported.
  EXPECT_EQ(prsParseNumberAsReal(message, &cursor, text + 9, &value), 1);
  EXPECT_STREQ(message, "More than one decimal separator(,) found");
  text = "1.234,5";
  cursor = text;
  EXPECT_EQ(prsParseNumberAsReal(message, &cursor, text + 7, &value), 0);
  EXPECT_EQ(value, 1234.5);
}

// prsIsValidInt accepts thousands separators ("1,234") but prsIsValidDouble does not ("1,234.5" is
// neither). The integer check counts digits, not the int64 range: 18 digits pass, with or without
// a sign, and 19 digits fail even though 1234567890123456789 fits in 64 bits.
TEST(Validity, Shapes) {
  Separators s('.', ',');
  struct Case {
    const char* text;
    int isInt, isDouble;
  } cases[] = {
      {"123", 1, 0},          {"-123", 1, 0},         {"1,234", 1, 0},
      {"-", 0, 0},            {"", 0, 0},             {",", 0, 0},
      {"1.5", 0, 1},          {"-1.5", 0, 1},         {".5", 0, 1},
      {"1.2.3", 0, 0},        {"1,234.5", 0, 0},      {"12a", 0, 0},
      {"123456789012345678", 1, 0}, {"1234567890123456789", 0, 0},
      {"-123456789012345678", 1, 0}, {"0x10", 0, 0},
  };
  for (const Case& c : cases) {
    int n = static_cast<int>(std::strlen(c.text));
    EXPECT_EQ(prsIsValidInt(c.text, n), c.isInt) << c.text;
    EXPECT_EQ(prsIsValidDouble(c.text, n), c.isDouble) << c.text;
    // No row is both an integer and a double, so the bitwise or of the two columns is what
    // prsIsValidNumber must return.
    EXPECT_EQ(prsIsValidNumber(c.text, n), c.isInt | c.isDouble) << c.text;
  }
}

// Digits are grouped by three from the right. INT64_MIN must come out whole, although its
// magnitude cannot be held in an int64.
TEST(Format, IntegersAndSeparators) {
  Separators s('.', ',');
  struct Case {
    int64_t value;
    const char* text;
  } cases[] = {
      {0, "0"}, {999, "999"}, {1000, "1,000"}, {-1234567, "-1,234,567"},
      {INT64_MIN, "-9,223,372,036,854,775,808"},
  };
  char out[PRS_NUMBER_TEXT_SIZE];
  for (const Case& c : cases) {
    prsInt64AsString(c.value, out);
    EXPECT_STREQ(out, c.text);
  }
  // A thousands separator of 0 turns the grouping off; the Separators destructor puts ',' back.
  prsThousandsSep = 0;
  prsInt64AsString(1234567, out);
  EXPECT_STREQ(out, "1234567");
}

// decimals of -1 drops trailing zeros (3.0 prints "3", 2.25 keeps both digits), and -0.001 comes
// out as "0" with no sign. Other counts round: 1234567.891 with 0 gives "1,234,568". A count of 99
// is cut down to a fixed maximum.
TEST(Format, Reals) {
  Separators s('.', ',');
  struct Case {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {2.5, -1, "2.5"},        {3.0, -1, "3"},      {2.25, -1, "2.25"},
      {-0.001, -1, "0"},       {1234.5, 2, "1,234.50"}, {1234567.891, 0, "1,234,568"},
      {-1234.5, 1, "-1,234.5"}, {1.0 / 3, 3, "0.333"}, {1.5, 99, "1.500000000000000000000000000000"},
  };
  char out[PRS_NUMBER_TEXT_SIZE];
  for (const Case& c : cases) {
    prsGetRealAsString(c.value, out, c.decimals);
    EXPECT_STREQ(out, c.text) << c.value;
  }
  prsDecimalSep = ',';
  prsThousandsSep = '.';
  prsGetRealAsString(1234.5, out, 2);
  EXPECT_STREQ(out, "1.234,50");
  // The most negative finite double has 309 integer digits; with its separators and the maximum
  // decimals its text must still fit PRS_NUMBER_TEXT_SIZE.
  prsGetRealAsString(-1.7976931348623157e308, out, PRS_MAX_DECIMALS);
  EXPECT_LT(std::strlen(out), static_cast<size_t>(PRS_NUMBER_TEXT_SIZE));
}

// prsAddSeparators works in place, so the buffer is larger than the text to leave room. It groups
// only the integer digits after the sign, leaves the fraction alone and leaves text without digits
// such as "inf" unchanged.
TEST(Format, AddSeparatorsLeavesSignAndFraction) {
  Separators s('.', ',');
  char text[32];
  std::strcpy(text, "-12345.6789");
  prsAddSeparators(text);
  EXPECT_STREQ(text, "-12,345.6789");
  std::strcpy(text, "inf");
  prsAddSeparators(text);
  EXPECT_STREQ(text, "inf");
}

// On failure the function writes the misplaced-separator message, the same one the integer and
// real parsers report. Here -1 with 5 and 1 with 5 pass, while 1 with 4 and -1 with 0 fail.
TEST(SeparatorSpacing, Rules) {
  char message[PRS_MESSAGE_SIZE] = "";
  EXPECT_EQ(prsCheckSeparatorSpacing(message, -1, 5), 0);
  EXPECT_EQ(prsCheckSeparatorSpacing(message, 1, 5), 0);
  EXPECT_EQ(prsCheckSeparatorSpacing(message, 1, 4), 1);
  EXPECT_STREQ(message, "Thousands separator(',') seems misplaced");
  EXPECT_EQ(prsCheckSeparatorSpacing(message, -1, 0), 1);
}

}  // namespace
