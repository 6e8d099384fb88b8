// DATE with every format code, MQTIME, the constant functions, VALUEOF (with the
// @_Parm search) and ATTRSTR, called through the evaluator.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "exphelpers.h"
#include "fn_test_hooks.h"
#include "script/operators.h"

using namespace exptest;

namespace {

using fntest::Case;

// Calls exptest::eval through the using-directive rather than fntest::eval, and gives checkCases a
// plain function to call.
std::string evaluate(const std::string& text) { return eval(text); }

// Runs with a fixed time zone and restores the previous one.
class TimeZone {
 public:
  // had_ separates an unset TZ from a set one, so the destructor can restore either state. tzset
  // makes the time conversions read the new zone.
  explicit TimeZone(const char* zone) {
    const char* old = std::getenv("TZ");
    had_ = old != nullptr;
    if (had_) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  // Restores the saved zone or unsets TZ, then calls tzset so later tests see the previous zone
  // again.
  ~TimeZone() {
    if (had_) setenv("TZ", old_.c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  bool had_ = false;
  std::string old_;
};

class TextFunctions : public ::testing::Test {
 protected:
  void SetUp() override { resetStore(); }
  void TearDown() override { expClearCache(); }
};

// 1709294400 is Friday 1 March 2024, 12:00:00 UTC; 1703981109 is Sunday
// 31 December 2023, 00:05:09 UTC.
TEST_F(TextFunctions, DateFormatCodes) {
  TimeZone utc("UTC");
  // Worked example: 1709294400 + 3600 * 3 is 15:00 UTC. So h gives padded "03", hh unpadded "3"
  // and HH "15"; at 00:05, h and hh show 12. Codes match longest first, so 'yyyy' reads as two
  // 'yy' codes, giving "2424". A backslash makes the next character literal, and a trailing one is
  // dropped. The fraction .9 does not round the seconds up.
  const Case cases[] = {
      {"DATE(1709294400, 'dd mmm y')", "'1st March 2024'"},
      {"DATE(1709294400)", "'12:00 01/03/2024'"},
      {"DATE(1703981109, 'H|HH|h|hh|M|S|t')", "'00|0|12|12|05|09|00:05:09'"},
      {"DATE(1709294400, 'h hh p P')", "'12 12 pm PM'"},
      {"DATE(1709294400 + 3600 * 3, 'h hh p P HH')", "'03 3 pm PM 15'"},
      {"DATE(1703981109, 'd dd m mm mmm y yy')", "'31 31st Dec 12 December 2023 23'"},
      {"DATE(1703981109, 'D DD j J')", "'Sun Sunday 364 365'"},
      {"DATE(1709294400, 'D DD j J')", "'Fri Friday 60 61'"},
      {"DATE(1709294400, 'yyyy mmmm HHH')", "'2424 MarchMar 1212'"},  // longest code first
      {"DATE(1709294400, '\\d\\a\\y: d.x\\')", "'day: 01.x'"},
      {"DATE(1709294400, '')", "''"},
      {"DATE('1709294400', 'y')", "'2024'"},  // a string holding the seconds
      {"DATE(1709294400.9, 'S')", "'00'"},
  };
  fntest::checkCases(cases, evaluate);
}

// 1704067200 + 86400 * (day - 1) lands on each chosen day of January 2024. Days 11 to 13 take
// "th", while 1 to 3 and 21 to 23 take "st", "nd" and "rd".
TEST_F(TextFunctions, DayOrdinals) {
  TimeZone utc("UTC");
  const struct {
    int day;
    const char* text;
  } days[] = {{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {11, "11th"}, {12, "12th"},
              {13, "13th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {30, "30th"}, {31, "31st"}};
  for (const auto& d : days) {
    std::string text = "DATE(1704067200 + 86400 * " + std::to_string(d.day - 1) + ", 'dd')";  // January 2024
    EXPECT_EQ(eval(text), "'" + std::string(d.text) + "'") << text;
  }
}

TEST_F(TextFunctions, DateErrors) {
  TimeZone utc("UTC");
  // POWER(10, 18) seconds is rejected with either sign, as is a string that holds no number. A
  // third parameter is refused outright.
  const Case cases[] = {
      {"DATE(1, 'y', 3)", "error: Unrecognised parameters to date() function"},
      {"DATE(POWER(10, 18))", "error: Invalid date in date() function"},
      {"DATE(-POWER(10, 18), 'y')", "error: Invalid date in date() function"},
      {"DATE('soon')", "error: Invalid date in date() function"},
  };
  fntest::checkCases(cases, evaluate);
  // A format longer than 99 characters is cut there.
  std::string longFormat(120, 'x');
  // A 120-character format returns only its first 99 characters.
  EXPECT_EQ(eval("DATE(0, '" + longFormat + "')"), "'" + std::string(99, 'x') + "'");
  // Without parameters: now.
  std::string now = eval("DATE()");
  time_t t = ::time(nullptr);
  char year[8];
  // The default format ends with the four-digit year, so the last five characters of the shown
  // result are the year and its closing quote. The zone is UTC here, so gmtime gives the same
  // year.
  std::strftime(year, sizeof year, "%Y'", gmtime(&t));
  EXPECT_EQ(now.substr(now.size() - 5), year) << now;
}

TEST_F(TextFunctions, MQTimes) {
  // Worked example: the compact forms are read as UTC, giving 1709294400. The dashed and dotted
  // forms are local 12:00 EST, which is 17:00 UTC, so they give 1709294400 + 18000 = 1709312400.
  // Empty, malformed and numeric arguments all give 0.
  TimeZone eastern("EST5");  // five hours behind UTC all year
  const Case cases[] = {
      {"MQTIME('20240301', '12000000')", "1709294400"},   // MQMD put date and time are UTC
      {"MQTIME('2024-03-01', '12.00.00')", "1709312400"},  // displayed forms are local time
      {"MQTIME('2024-03-01', '12:00:00')", "1709312400"},
      {"MQTIME('', '12000000')", "0"},
      {"MQTIME('20240301', '')", "0"},
      {"MQTIME('yesterday', 'noon')", "0"},
      {"MQTIME('2024030x', '12000000')", "0"},
      {"MQTIME(20240301, 12000000)", "0"},
  };
  fntest::checkCases(cases, evaluate);
}

TEST_F(TextFunctions, Constants) {
  // Prefix names match regardless of case ('mqrc'). Unknown values, non-numeric values and unknown
  // prefixes give NOTSET rather than an error.
  const Case cases[] = {
      {"CONSTNAME('MQQT', 1)", "'MQQT_LOCAL'"},
      {"CONSTNAME('mqrc', 2035)", "'MQRC_NOT_AUTHORIZED'"},
      {"CONSTDESC('MQRC', 2035)", "'Not authorized'"},
      {"CONSTNAME('MQQT', 999)", "<notset>"},
      {"CONSTNAME('MQQT', 'x')", "<notset>"},
      {"CONSTDESC('NOSUCH', 1)", "<notset>"},
      {"CONSTVALUE('MQRC_NOT_AUTHORIZED')", "2035"},
      {"CONSTVALUE('mqqt_alias')", "3"},
      {"CONSTVALUE('MQRC_NO_SUCH_THING')", "<notset>"},
      {"CONSTNAME(1, 1)", "error: The parameter to constName function must be a string"},
      {"CONSTDESC(1, 1)", "error: The parameter to constDesc function must be a string"},
      {"CONSTVALUE(1)", "error: The parameter to constValue function must be a string"},
  };
  fntest::checkCases(cases, evaluate);
  // A 300-character name yields NOTSET, not an error.
  EXPECT_EQ(eval("CONSTVALUE('" + std::string(300, 'M') + "')"), "<notset>");
}

TEST_F(TextFunctions, ValueOfAndAttrStr) {
  // VALUEOF returns a group's contents with outer blanks trimmed ('CURDEPTH( 5 )' gives '5').
  // Brackets inside quotes do not end the group. ATTRSTR rebuilds the attribute with its value
  // quoted, doubling any inner quotes, as Y(a'b'c) shows.
  store().values["@r"] = strValue("QUEUE(MY.Q)  TYPE(QLOCAL) DESCR('a (b) c') CURDEPTH( 5 ) X Y(a'b'c) E()");
  const Case cases[] = {
      {"VALUEOF('queue', @r)", "'MY.Q'"},
      {"VALUEOF('DESCR', @r)", "'a (b) c'"},
      {"VALUEOF('CURDEPTH', @r)", "'5'"},
      {"VALUEOF('X', @r)", "''"},  // not followed by a group
      {"VALUEOF('E', @r)", "''"},
      {"VALUEOF('NOSUCH', @r)", "''"},
      {"VALUEOF('b', @r)", "''"},  // inside a group is no word
      {"VALUEOF('Q', 'A(1) Q (2)')", "'2'"},
      {"VALUEOF('Q', 'A(Q(1)) Q(\"x y\")')", "'x y'"},
      {"VALUEOF('A', 'A(1 2')", "'1 2'"},  // unclosed group: to the end
      {"ATTRSTR('TYPE', @r)", "'TYPE(QLOCAL) '"},
      {"ATTRSTR('DESCR', @r)", "'DESCR('a (b) c') '"},
      {"ATTRSTR('queue', @r)", "'QUEUE('MY.Q')'"},
      {"ATTRSTR('CURDEPTH', @r)", "'CURDEPTH( 5 ) '"},
      {"ATTRSTR('Y', @r)", "'Y('a''b''c')'"},
      {"ATTRSTR('NOSUCH', @r)", "''"},
      {"VALUEOF(1, @r)", "error: Function VALUEOF() only accepts strings as arguments"},
      {"ATTRSTR('A', 2)", "error: Function ATTRSTR() only accepts strings as arguments"},
      {"VALUEOF('A', 'A(1)', 'x')", "error: Function VALUEOF takes 1 or 2 parameters"},
      {"VALUEOF()", "error: Function VALUEOF takes 1 or 2 parameters"},
  };
  fntest::checkCases(cases, evaluate);
}

// With only the name, the parameters of =import (@_Parm[1], @_Parm[2] ...) are
// searched in turn.
TEST_F(TextFunctions, ValueOfSearchesTheImportParameters) {
  char name[64];
  for (int32_t i = 1; i <= 3; i++) {
    // expBuildVariableName writes the element name of @_Parm for index i into name and returns its
    // length. Searches take the first parameter that holds the word, so QMGR gives QM1 from
    // @_Parm[1], not QM2.
    int n = expBuildVariableName("@_Parm", 6, &i, 1, name, sizeof name);
    const char* values[] = {"QMGR(QM1)", "CHANNEL(C1) CONNAME('host(1414)')", "QMGR(QM2) PORT(1)"};
    store().values[std::string(name, n)] = strValue(values[i - 1]);
  }
  EXPECT_EQ(eval("VALUEOF('QMGR')"), "'QM1'");
  EXPECT_EQ(eval("VALUEOF('CONNAME')"), "'host(1414)'");
  EXPECT_EQ(eval("VALUEOF('PORT')"), "'1'");
  EXPECT_EQ(eval("VALUEOF('NONE')"), "''");
}

}  // namespace
