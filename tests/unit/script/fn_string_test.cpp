// String, item-list, version and number functions called through the evaluator:
// results, edge cases and the messages of wrong types and counts.
#include <gtest/gtest.h>

#include "common/memory.h"
#include "exphelpers.h"
#include "fn_test_hooks.h"
#include "script/operators.h"
#include "script/separators.h"

using namespace exptest;

namespace {

using fntest::Case;

// Gives checkCases a plain function that takes one string, wrapping eval.
std::string evaluate(const std::string& text) { return eval(text); }

// Every test starts from a reset store with three variables. @items holds four items, the third of
// them empty, and @l is a two-element list.
class Functions : public ::testing::Test {
 protected:
  void SetUp() override {
    resetStore();
    store().values["@s"] = strValue("Hello World");
    store().values["@items"] = strValue("a, b,,c");
    store().values["@l"] = listValue({"Ab", "cD"});
  }
  void TearDown() override { expClearCache(); }
};

// Start positions count from 1, and the span covers start to start+length-1, clipped to the
// string. For example, start 0 with length 2 covers positions 0..1 and gives 'a', and start -2
// with length 4 covers -2..1 and also gives 'a'. Starts and lengths of plus or minus 2^63 give ''
// without wrapping around.
TEST_F(Functions, Substrings) {
  const Case cases[] = {
      {"SUBSTR('abcdef', 3, 2)", "'cd'"},
      {"SUBSTR('abcdef', 7, 2)", "''"},
      {"SUBSTR('abcdef', 0, 2)", "'a'"},  // start 0: one character fewer
      {"SUBSTR('abcdef', 1, 99)", "'abcdef'"},
      {"SUBSTR('abcdef', 5, 99)", "'ef'"},
      {"SUBSTR('abcdef', 2, 0)", "''"},
      {"SUBSTR('abcdef', 2, -3)", "''"},
      {"SUBSTR('abcdef', -2, 4)", "'a'"},
      {"SUBSTR('', 1, 1)", "''"},
      {"SUBSTR(@s, 7, 5)", "'World'"},
      {"SUBSTR('abc', -POWER(2, 63), POWER(2, 63))", "''"},
      {"SUBSTR('abc', POWER(2, 63), POWER(2, 63))", "''"},
      {"SUBSTR(42, 1, 1)", "error: Function SUBSTR() only accepts strings as arguments"},
  };
  fntest::checkCases(cases, evaluate);
}

// FINDSTR gives the 1-based position of the first match, or 0, and is case-sensitive. FINDSTRI
// ignores case. An empty search string matches at 1. UPPER and LOWER change each element of a
// list, a number has STRLEN 0, and STR prints 1/3 with two decimals.
TEST_F(Functions, SearchingAndCase) {
  const Case cases[] = {
      {"FINDSTR('abcabc', 'c')", "3"},
      {"FINDSTR('abcabc', 'x')", "0"},
      {"FINDSTR('abcabc', 'C')", "0"},
      {"FINDSTRI('abcabc', 'C')", "3"},
      {"FINDSTR('abc', '')", "1"},
      {"FINDSTR('ab', 'abc')", "0"},
      {"FINDSTR(1, 'a')", "error: Function FINDSTR() only accepts strings as arguments"},
      {"FINDSTRI('a', 1)", "error: Function FINDSTR() only accepts strings as arguments"},
      {"UPPER('MiXed 1')", "'MIXED 1'"},
      {"LOWER(@s)", "'hello world'"},
      {"UPPER(@l)", "[AB,CD]"},
      {"LOWER(@l)", "[ab,cd]"},
      {"UPPER(7)", "error: Function UPPER() accepts only strings or list arguments"},
      {"LOWER(1.5)", "error: Function LOWER() accepts only strings or list arguments"},
      {"STRLEN(@s)", "11"},
      {"STRLEN(12345)", "0"},
      {"STR(1/3)", "'0.33'"},
      {"STR(-42)", "'-42'"},
      {"STR('x') + STR(2)", "'x2'"},
  };
  fntest::checkCases(cases, evaluate);
}

// STRREPLACE scans left to right without overlap, so 'aaaa' gives 'bb'. It never rescans inserted
// text, so '.' to '..' doubles each dot once, and an empty search string leaves the text
// unchanged. TRIMSTR's second argument trims the left and its third trims the right. For example,
// 'xyabyx' with 'xy' and 'x' loses "xy" on the left and one 'x' on the right, giving 'aby'. With
// only a second argument, both sides are trimmed with that set.
TEST_F(Functions, ReplaceAndTrim) {
  const Case cases[] = {
      {"STRREPLACE('aaaa', 'aa', 'b')", "'bb'"},  // non-overlapping, left to right
      {"STRREPLACE('abcabc', 'b', '')", "'acac'"},
      {"STRREPLACE('abc', '', 'x')", "'abc'"},
      {"STRREPLACE('abc', 'abc', 'xyz!')", "'xyz!'"},
      {"STRREPLACE('a.b.c', '.', '..')", "'a..b..c'"},
      {"STRREPLACE(1, 'a', 'b')", "error: The first parameter to function strreplace() must be a string."},
      {"STRREPLACE('a', 2, 'b')", "error: The second parameter to function strreplace() must be a string."},
      {"STRREPLACE('a', 'a', 3)", "error: The third parameter to function strreplace() must be a string."},
      {"TRIMSTR('  ab c  ')", "'ab c'"},
      {"TRIMSTR('xxabxx', 'x')", "'ab'"},
      {"TRIMSTR('xyabyx', 'xy', 'x')", "'aby'"},
      {"TRIMSTR('xyabyx', '', 'xy')", "'xyab'"},
      {"TRIMSTR('xxxx', 'x')", "''"},
      {"TRIMSTR('a', 'b', 'c', 'd')", "error: Function trimstr() has a maxiumum of three parameters."},
      {"TRIMSTR(5)", "error: The first parameter to function trimstr() must be a string."},
      {"TRIMSTR('a', 5)", "error: The second parameter to function trimstr() must be a string."},
      {"TRIMSTR('a', 'b', 5)", "error: The third parameter to function trimstr() must be a string."},
      {"TRIMSTR()", "error: The first parameter to function trimstr() must be a string."},
  };
  fntest::checkCases(cases, evaluate);
}

// 4000 matches each replaced by 5000 bytes (20,000,000 bytes in total) is refused, while 4000
// bytes each (16,000,000) succeeds. The size limit lies between the two.
TEST_F(Functions, ReplacementsHaveALimit) {
  std::string text(4000, 'a'), replacement(5000, 'b');
  EXPECT_EQ(eval("STRLEN(STRREPLACE('" + text + "', 'a', '" + replacement + "'))"),
            "error: Can not allocate storage for strreplace() function.");  // 20,000,000 bytes
  EXPECT_EQ(eval("STRLEN(STRREPLACE('" + text + "', 'a', '" + replacement.substr(0, 4000) + "'))"), "16000000");
}

// Items are separated by commas and trimmed of spaces, and empty items still count. An index of 0
// or past the end gives not-set. Commas inside brackets and quotes do not split items. Items that
// read as whole numbers become integers and decimals become doubles (shown with "d"). Malformed
// numbers, and digits too long for 64 bits, stay strings.
TEST_F(Functions, ItemLists) {
  const Case cases[] = {
      {"NUMITEMS(@items)", "4"},
      {"ITEMVAL(@items, 2)", "'b'"},
      {"ITEMVAL(@items, 3)", "''"},
      {"ITEMVAL(@items, 4)", "'c'"},
      {"ITEMVAL(@items, 5)", "<notset>"},
      {"ITEMVAL(@items, 0)", "<notset>"},
      {"NUMITEMS('   ')", "0"},
      {"NUMITEMS('')", "0"},
      {"NUMITEMS('x')", "1"},
      {"NUMITEMS('a,')", "2"},
      {"NUMITEMS(5)", "<notset>"},
      {"NUMITEMS('A(1,2), \"x,y\", [3,4]')", "3"},  // commas inside brackets and quotes
      {"ITEMVAL('A(1,2), b', 1)", "'A(1,2)'"},
      {"ITEMVAL(' 12 , -7, +3, 1.5, -0.25, 1.2.3, 12a', 1)", "12"},
      {"ITEMVAL(' 12 , -7, +3, 1.5, -0.25, 1.2.3, 12a', 2)", "-7"},
      {"ITEMVAL(' 12 , -7, +3, 1.5, -0.25, 1.2.3, 12a', 3)", "3"},
      {"ITEMVAL(' 12 , -7, +3, 1.5, -0.25, 1.2.3, 12a', 4)", "1.5d"},
      {"ITEMVAL(' 12 , -7, +3, 1.5, -0.25, 1.2.3, 12a', 5)", "-0.25d"},
      {"ITEMVAL(' 12 , -7, +3, 1.5, -0.25, 1.2.3, 12a', 6)", "'1.2.3'"},
      {"ITEMVAL(' 12 , -7, +3, 1.5, -0.25, 1.2.3, 12a', 7)", "'12a'"},
      {"ITEMVAL('99999999999999999999', 1)", "'99999999999999999999'"},  // beyond 64 bits
      {"ITEMVAL(5, 1)", "<notset>"},
  };
  fntest::checkCases(cases, evaluate);
}

// prsDecimalSep is global. It is set back to '.' before the last check, so the check and later
// tests run with the point separator.
TEST_F(Functions, ItemValuesFollowTheDecimalSeparator) {
  prsDecimalSep = ',';
  EXPECT_EQ(eval("ITEMVAL('1.5', 1)"), "'1.5'");  // not a number with a decimal comma
  prsDecimalSep = '.';
  EXPECT_EQ(eval("ITEMVAL('1.5', 1)"), "1.5d");
}

// Versions compare as groups of digits, numerically. Any non-digit separates groups, leading zeros
// and trailing zero groups do not matter, and an empty string equals "0". Digit runs longer than
// 64 bits still compare correctly, giving -1 for the pair that differs in its last digit.
TEST_F(Functions, Versions) {
  const Case cases[] = {
      {"CMPVER('9.2.0.1', '9.10')", "-1"},
      {"CMPVER('9.10', '9.2.0.1')", "1"},
      {"CMPVER('9.1', '9.1.0')", "0"},
      {"CMPVER('9.1.0.0', '9.1')", "0"},
      {"CMPVER('V9R1M0', '9.1.0')", "0"},  // everything but digits is ignored
      {"CMPVER('9.01', '9.1')", "0"},
      {"CMPVER('123456789012345678901234567890', '123456789012345678901234567891')", "-1"},
      {"CMPVER('', '0')", "0"},
      {"CMPVER('', '0.0.1')", "-1"},
      {"CMPVER(9, '9')", "error: Function CMPVER() only accepts strings as arguments"},
  };
  fntest::checkCases(cases, evaluate);
}

// ROUND takes halves away from zero, so -2.5 gives -3 and 2.5 gives 3. For 0.49999999999999994,
// adding 0.5 would round up to 1.0 in double arithmetic, yet the expected result is 0. Results
// beyond the int64 range clamp to its limits. SQRT, POWER, MAX and MIN return doubles, and MAX()
// with no arguments gives 0d.
TEST_F(Functions, Numbers) {
  const Case cases[] = {
      {"ROUND(-2.5)", "-3"},
      {"FLOOR(-2.5)", "-3"},
      {"CEIL(-2.5)", "-2"},
      {"ROUND(2.5)", "3"},
      {"ROUND(2.49)", "2"},
      // Exact for every double: the largest double below a half, and halves
      // of large odd numbers.
      {"ROUND(0.49999999999999994)", "0"},
      {"ROUND(-0.49999999999999994)", "0"},
      {"ROUND(0.5)", "1"},
      {"ROUND(-0.5)", "-1"},
      {"ROUND(4503599627370495.5)", "4503599627370496"},
      {"ROUND(-4503599627370495.5)", "-4503599627370496"},
      {"ROUND(1.4999999999999998)", "1"},
      {"FLOOR(7)", "7"},
      {"CEIL(7 / 2)", "4"},
      {"FLOOR(POWER(10, 30))", "9223372036854775807"},  // clamped as conversions are
      {"CEIL(-POWER(10, 30))", "-9223372036854775808"},
      {"SQRT(16)", "4d"},
      {"POWER(2, 10)", "1024d"},
      {"POWER(2, -1)", "0.5d"},
      {"MAX(1, 7.5, 3)", "7.5d"},
      {"MIN(4, -2, 9)", "-2d"},
      {"MAX()", "0d"},
      {"MIN(5)", "5d"},
      {"SQRT(@nosuch)", "error: Variable '@nosuch' is not defined in the current scope."},
  };
  fntest::checkCases(cases, evaluate);
}

// A not-set argument makes each of these functions return not-set rather than an error.
TEST_F(Functions, NotSetParametersGiveNotSet) {
  store().values["@u"] = Value{};
  store().values["@u"].kind = Value::NotSet;
  const Case cases[] = {
      {"SQRT(@u)", "<notset>"}, {"FLOOR(@u)", "<notset>"}, {"POWER(2, @u)", "<notset>"},
      {"LOWER(@u)", "<notset>"}, {"NUMITEMS(@u)", "<notset>"}, {"RANDOM(@u, 3)", "<notset>"},
  };
  fntest::checkCases(cases, evaluate);
}

// Reseeding with 42 must repeat the same 20 results, each within -3..3 inclusive. Equal bounds
// give that bound, and a reversed range returns its first argument, 9.
TEST_F(Functions, RandomNumbersStayInRangeAndRepeatWithTheSeed) {
  std::string first[20];
  EXPECT_EQ(eval("SEEDRAND(42)"), "1");
  for (std::string& value : first) {
    value = eval("RANDOM(-3, 3)");
    int64_t v = std::stoll(value);
    EXPECT_GE(v, -3);
    EXPECT_LE(v, 3);
  }
  eval("SEEDRAND(42)");
  for (const std::string& value : first) EXPECT_EQ(eval("RANDOM(-3, 3)"), value);
  EXPECT_EQ(eval("RANDOM(5, 5)"), "5");
  // A reversed range gives the minimum (and shows a message line).
  EXPECT_EQ(eval("RANDOM(9, 1)"), "9");
}

// Wrong argument counts fail while parsing, and the message gives the offset of the function's
// name in the text: 0, or 4 after "1 + ".
TEST_F(Functions, ParameterCountsAreCheckedWhenParsing) {
  const Case cases[] = {
      {"SUBSTR('a', 1)", "error: Function SUBSTR at position 0 takes 3 parameters"},
      {"STRLEN()", "error: Function STRLEN at position 0 takes 1 parameter"},
      {"1 + RANDOM(1)", "error: Function RANDOM at position 4 takes 2 parameters"},
  };
  fntest::checkCases(cases, evaluate);
}

// Variables read as INT 1 in the trial evaluation after parsing: string functions
// must not refuse them there.
TEST_F(Functions, TrialEvaluationAcceptsVariables) {
  // Each text passes variables where strings, numbers and positions are expected. In the trial
  // evaluation every one of them reads as INT 1, and parsing must still succeed.
  const char* texts[] = {"SUBSTR(@s, @s, @s)", "FINDSTR(@s, @s)", "CMPVER(@s, @s)",
                         "STRREPLACE(@s, @s, @s)", "TRIMSTR(@s, @s, @s)", "UPPER(@s)",
                         "ITEMVAL(@s, @s)", "NUMITEMS(@s)", "STR(@s)", "RANDOM(@s, @s)"};
  for (const char* text : texts) {
    Parsed p;
    parse(p, text, 6, StatementOperators);
    EXPECT_NE(p.ctx, nullptr) << text << ": " << p.error;
  }
}

// After 100 evaluations of functions that build strings and lists, the count of allocated blocks
// must be back where it started, so each result's storage is released with it.
TEST_F(Functions, ResultsOwnTheirStorage) {
  CSMemCounters before = CSGetMemCounters();
  for (int i = 0; i < 50; i++) {
    eval("STRREPLACE(@s, 'o', '0') + SUBSTR(@s, 2, 3) + TRIMSTR(@s, 'H', 'd') + UPPER(@l)");
    eval("ITEMVAL(@items, 4) + STR(1.25) + LOWER(@s)");
  }
  EXPECT_EQ(CSGetMemCounters().blocks, before.blocks);
}

}  // namespace
