// The expression engine: postfix order, precedence, parse errors with positions,
// evaluation, the absent rule, enumeration, arrays, the cache and bad input.
#include <gtest/gtest.h>

#include <string>

#include "common/memory.h"
#include "exphelpers.h"
#include "script/convert.h"
#include "script/operators.h"
#include "vocabulary/mqsc.h"

using namespace exptest;

namespace {

// Each case gives the input text, the postfix stream expected from postfix(), and the value
// expected from eval().
struct Case {
  const char* text;
  const char* postfix;
  const char* value;
};

// SetUp gives every test @a = 5, a string @b and a two-item list @l. TearDown clears the
// expression cache, so contexts cached by one test do not reach the next.
class Expressions : public ::testing::Test {
 protected:
  void SetUp() override {
    resetStore();
    store().values["@a"] = intValue(5);
    store().values["@b"] = strValue("SYSTEM.DEF.LOCAL");
    store().values["@l"] = listValue({"a", "b"});
  }
  void TearDown() override { expClearCache(); }

  // Parses the text once to compare the postfix stream. eval then parses it again and evaluates
  // it, so both paths use the same flags (6 unless given).
  void check(const Case& c, uint32_t flags = 6) {
    Parsed p;
    parse(p, c.text, flags, StatementOperators);
    ASSERT_NE(p.ctx, nullptr) << c.text << ": " << p.error;
    EXPECT_EQ(postfix(p.ctx), c.postfix) << c.text;
    EXPECT_EQ(eval(c.text, flags), c.value) << c.text;
  }
};

TEST_F(Expressions, PrecedenceAndAssociativity) {
  const Case cases[] = {
      {"1 + 2 * 3", "1 2 3 * +", "7"},
      {"-2 * 3", "2 u- 3 *", "-6"},
      {"NOT 0 OR 0", "0 NOT 0 OR", "1"},
      {"1 >= 2 > 3", "1 2 3 > >=", "1"},  // ">" binds tighter than ">="
      {"10 - 4 - 3", "10 4 - 3 -", "3"},  // binary: left to right
      {"- - 3", "3 u- u-", "3"},          // unary: right to left
      {"!0 + 1", "0 ! 1 +", "2"},
      {"1 | 0 & 0", "1 0 0 & |", "1"},
      {"0 & 1 | 1", "0 1 & 1 |", "1"},
      {"(1 + 2) * 3", "1 2 + 3 *", "9"},
      {"((((7))))", "7", "7"},
      {"8 / 2 / 2", "8 2 / 2 /", "2d"},
      {"7 %2", "7 2 %", "1"},
      {"1 + 2 = 3 AND 4 > 3", "1 2 + 3 = 4 3 > AND", "1"},
      {"1 = 1 = 1", "1 1 = 1 =", "1"},
      {"2 * 3 <> 6 || 8", "2 3 * 6 <> 8 ||", "8"},
      {"'Ab' LK 'A*' = 1", "'Ab' 'A*' LK 1 =", "1"},
      {"@a * 2 + 1 > 10 AND @b LK 'SYS*'", "@a 2 * 1 + 10 > @b 'SYS*' LK AND", "1"},
      {"-@a", "@a u-", "-5"},
      {"+'abc'", "'abc' u+", "3"},
      {"1 - -1", "1 1 u- -", "2"},
      {"2 EQ 2 and 3 lt 4", "2 2 EQ 3 4 LT AND", "1"},
      {"0x1F + 0x'41'", "31 'A' +", "32"},
      {"1,234 + 1", "1234 1 +", "1235"},
      {"1.5 * 2", "1.5d 2 *", "3d"},
  };
  // Worked example: in "1 >= 2 > 3", the ">" goes first (2 > 3 gives 0), then 1 >= 0 gives 1. "8 /
  // 2 / 2" gives "2d" because division yields a double.
  for (const Case& c : cases) check(c);
}

TEST_F(Expressions, FunctionsAndSubscriptsInPostfix) {
  struct Shape {
    const char* text;
    const char* postfix;
  } cases[] = {
      {"SQRT(4) + MAX(1, 2, 3)", "4 SQRT/1 1 2 3 MAX/3 +"},
      {"max()", "MAX/0"},
      {"MAX(1,2) + MAX(1, 2)", "1 2 MAX/2 1 2 MAX/2 +"},  // not a thousands separator
      {"MAX(1,234)", "1234 MAX/1"},
      {"SUBSTR(@b, 1 + 1, MAX(2, 3))", "@b 1 1 + 2 3 MAX/2 SUBSTR/3"},
      {"@a[1, @a[2]] * 2", "1 2 @a[1] @a[2] 2 *"},
      {"@a[(1 + 2)]", "1 2 + @a[1]"},
      {"CTX CT 'x'", "CTX 'x' CT"},    // CT does not swallow CTX
      {"ORDER OR NEXT", "ORDER NEXT OR"},
      {"NOT(1)", "1 NOT"},
      {"QTIME.long > QTIME", "QTIME QTIME >"},
  };
  // Only the postfix shape is compared here; none of these texts is evaluated by the test. The
  // bare names such as CTX, ORDER and QTIME have no store entry, and EXP_NO_CHECK is added to the
  // flags.
  for (const Shape& c : cases) {
    Parsed p;
    parse(p, c.text, 6 | EXP_NO_CHECK, StatementOperators);
    ASSERT_NE(p.ctx, nullptr) << c.text << ": " << p.error;
    EXPECT_EQ(postfix(p.ctx), c.postfix) << c.text;
  }
  Parsed p;
  parse(p, "QTIME.long > QTIME + XQTIME.short", 6 | EXP_NO_CHECK, StatementOperators);
  ASSERT_NE(p.ctx, nullptr);
  // The postfix puts the three names first: QTIME from "QTIME.long", then the bare QTIME, then
  // XQTIME. The qualifier records the suffix that was dropped from the name.
  EXPECT_EQ(p.ctx->outputHead->qualifier, LEX_QUAL_LONG);
  EXPECT_EQ(p.ctx->outputHead->next->qualifier, LEX_QUAL_SHORT);  // indicator without suffix
  EXPECT_EQ(p.ctx->outputHead->next->next->qualifier, LEX_QUAL_SHORT);
}

TEST_F(Expressions, ParseErrorsWithPositions) {
  struct Error {
    const char* text;
    const char* message;
  } cases[] = {
      {"", "No expression given"},
      {"  \t ", "No expression given"},
      {"'abc", "Quote missing from string"},
      {"\"abc'", "Quote missing from string"},
      {"CONST.", "No constant name provided"},
      {"CONST.NO_SUCH_THING", "Unrecognised constant 'NO_SUCH_THING'."},
      {"1 + _nosuch", "Unrecognised system variable '_nosuch' at position 4"},
      {"@x.long", "'@x' is not an indicator at position 0"},
      {"0x1G", "An operator was expected after operand at position 3"},
      {"0xZZ", "Invalid hex number '0x' at position 0"},
      {"0x'123'", "Invalid hex number '0x'123'' at position 0"},
      {"0x12345678901234567", "Invalid hex number '0x12345678901234567' at position 0"},
      // A comma joined to numbers where no list is open is a misplaced
      // thousands separator; with a blank it is an unexpected comma.
      {"1 + 1,23", "Thousands separator(',') seems misplaced"},
      {"1,23,456", "Thousands separator(',') seems misplaced"},
      {"12,34 * 2", "Thousands separator(',') seems misplaced"},
      {"1,2345", "Thousands separator(',') seems misplaced"},
      {"@a,2", "Unexpected character ',' found at position 2"},
      {"2 + $", "Unrecognised token '$' at position 4"},
      {"10MB", "Unrecognised token '10MB' at position 0"},
      {"1 2", "An operator was expected after operand at position 2"},
      {"@a[1,2,3,4,5]", "Maximum number of array subscripts on any array is 4"},
      {"@a[1", "Missing ']' for array '@a' at position 0"},
      {"SQRT 4", "Expected '(' to follow function SQRT at position 0"},
      {"1 + SQRT(4", "Missing ')' for function SQRT at position 4"},
      {"SQRT(1, 2)", "Function SQRT at position 0 takes 1 parameter"},
      {"SUBSTR('a')", "Function SUBSTR at position 0 takes 3 parameters"},
      {"MAX(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21)",
       "Maximum number of parameters to any function is 20"},
      {"1, 2", "Unexpected character ',' found at position 1"},
      {"@a (1)", "Unknown function name '@a' at position 0"},
      {"1 (2)", "An operator was expected after operand at position 2"},
      {"* 2", "Unexpected operator '*' found at position 0"},
      {"1 + * 2", "Unexpected operator '*' found at position 4"},
      {"1 NOT 2", "An operator was expected after operand at position 2"},
      {"()", "An operand was expected before ')' at position 1"},
      {"1 + )", "An operand was expected before ')' at position 4"},
      {"@a[]", "An operand was expected before ']' at position 3"},
      {"MAX(1,)", "An operand was expected before ')' at position 6"},
      {"MAX(,1)", "An operand was expected before ',' at position 4"},
      {"@a[,1]", "An operand was expected before ',' at position 3"},
      {"@a[1,]", "An operand was expected before ']' at position 5"},
      {"@a[1,,2]", "An operand was expected before ',' at position 5"},
      {"MAX(1+,2)", "An operand was expected before ',' at position 6"},
      {"1)", "Unmatched parenthesis"},
      {"1]", "Unexpected character ']' found at position 1"},
      {"[1]", "Unexpected character '[' found at position 0"},
      {"@a[(1]", "The ')' to match the '(' at position 3 was not found"},
      {"1 +", "An operand was expected after '+' at position 2"},
      {"(", "An operand was expected after '(' at position 0"},
      {"(1 + 2", "The ')' to match the '(' at position 0 was not found"},
      {"MAX((1, 2))", "The ')' to match the '(' at position 4 was not found"},
      {"7 / 0 + 1 / 0", ""},  // parses: the trial evaluation divides by zero as 1.0
  };
  // p.error is only filled when parsing fails, so an expected empty message means the text parsed.
  for (const Error& c : cases) {
    Parsed p;
    parse(p, c.text, 6, StatementOperators);
    EXPECT_EQ(p.error, c.message) << "'" << c.text << "'";
  }
}

TEST_F(Expressions, ConstantNames) {
  const Case cases[] = {
      {"CONST.SYNC + CONST.ASYNC", "1 2 +", "3"},
      {"CONST.KEY_ESC", "27", "27"},
      {"CONST.MQQT_LOCAL", "1", "1"},
      {"const.mqqt_alias", "3", "3"},
  };
  // Constant names are replaced by their numbers while parsing, as the postfix shows, and the last
  // case shows that lower case is accepted.
  for (const Case& c : cases) check(c);
}

TEST_F(Expressions, NumbersInTheUnitsOfTheAttributeBefore) {
  static MqscField seconds{};  // an attribute counted in seconds
  seconds.flags = 0x8;
  // Installs a process-wide finder that knows only INTERVAL. It is removed at the end of the test
  // so later parses see no unit attributes.
  expSetFieldFinder([](ExpContext*, const char* name, int length) -> const MqscField* {
    return std::string(name, length) == "INTERVAL" ? &seconds : nullptr;
  });
  store().values["INTERVAL"] = intValue(5400);
  store().values["DEPTH"] = intValue(1);
  const Case cases[] = {
      {"INTERVAL = 90mins", "INTERVAL 5400 =", "1"},
      {"INTERVAL > 1.5hours", "INTERVAL 5400 >", "0"},
      {"INTERVAL < 2h + 10", "INTERVAL 7200 10 + <", "1"},
  };
  // Worked numbers: 90mins = 5400 and 1.5hours = 5400 seconds, so INTERVAL (5400) equals the first
  // but is not greater than the second. 2h becomes 7200, plus 10.
  for (const Case& c : cases) check(c, 4);
  Parsed p;
  parse(p, "INTERVAL > 90m", 4, Operators);
  // Position 11 is where "90m" starts in "INTERVAL > 90m". A unit the code cannot pin down is
  // rejected rather than guessed.
  EXPECT_EQ(p.error, "Unit 'm' is ambiguous. at position 11");
  Parsed q;
  parse(q, "DEPTH > 10MB", 4, Operators);
  // DEPTH is unknown to the finder, so no unit applies and "10MB" is an unknown token at its
  // offset, 8.
  EXPECT_EQ(q.error, "Unrecognised token '10MB' at position 8");
  expSetFieldFinder(nullptr);
}

TEST_F(Expressions, PositionsCountFromTheBase) {
  Parsed p;
  parse(p, "1 + $", 6, StatementOperators, 100);
  // The "$" sits at offset 4 of the text; with a base of 100 it is reported at 104.
  EXPECT_EQ(p.error, "Unrecognised token '$' at position 104");
}

TEST_F(Expressions, FilterTableHasNoScriptFunctionsOrSubscripts) {
  Parsed p;
  parse(p, "POWER(2, 3)", 4, Operators);
  EXPECT_EQ(p.error, "Unknown function name 'POWER' at position 0");
  Parsed q;
  parse(q, "A[1]", 4, Operators);
  EXPECT_EQ(q.error, "Unrecognised token '[' at position 1");
  Parsed r;
  // With flags 0, even a plain "@" name is not a token of the Operators table.
  parse(r, "@a = 1", 0, Operators);  // "@" names only with flag 4
  EXPECT_EQ(r.error, "Unrecognised token '@a' at position 0");
}

// Long flat chains evaluate in order, right operands first as always, and
// stop at the first failure.
TEST_F(Expressions, FlatChainsOfAnyLength) {
  struct Flat {
    std::string text;
    const char* value;
  };
  std::string five;
  // The 500 terms repeat 0 to 6: 71 full rounds give 71 * 21 = 1491, and the last three terms add
  // 0 + 1 + 2, so the sum is 1494.
  for (int i = 0; i < 500; i++) five += (i ? " + " : "") + std::to_string(i % 7);
  std::string minus = "10000";
  // 10000 minus 999 tens is 10000 - 9990 = 10. Only left-to-right subtraction gives that.
  for (int i = 0; i < 999; i++) minus += " - 10";
  std::string strings = "'a'";
  for (int i = 0; i < 700; i++) strings += " + 'b'";
  const Flat cases[] = {
      {five, "1494"},
      {minus, "10"},
      {"2 * 3 + 4 * 5 - 6 / 2 + @a", "28d"},
      {"1 + 2 + 3 / 0 + 4", "error: Runtime error:Divide by zero"},
      {"1 + 2 = 3", "1"},
  };
  for (const Flat& c : cases) EXPECT_EQ(eval(c.text), c.value) << c.text.substr(0, 40);
  // One 'a' and 700 'b's make 701 characters, and show adds two quotes.
  EXPECT_EQ(eval(strings).size(), 2u + 701u);
}

TEST_F(Expressions, DivideByZero) {
  EXPECT_EQ(eval("7 / 0"), "error: Runtime error:Divide by zero");
  EXPECT_EQ(eval("7.5 / 0"), "error: Runtime error:Divide by zero");
  EXPECT_EQ(eval("7 % 0"), "error: Runtime error:Divide by zero");
  // The trial evaluation after parsing takes the quotient as 1.0.
  Parsed p;
  parse(p, "7 / 0 = 1.0", 6, StatementOperators);
  ASSERT_NE(p.ctx, nullptr) << p.error;
  // With check set, the quotient of a division by zero is taken as 1.0, so "7 / 0 = 1.0" gives 1.
  // The same context fails once check is cleared.
  p.ctx->check = 1;
  Lexeme result;
  ASSERT_EQ(expEvaluateExpression(p.ctx, &result), 1);
  EXPECT_EQ(show(&result), "1");
  p.ctx->check = 0;
  EXPECT_EQ(expEvaluateExpression(p.ctx, &result), 0);
  EXPECT_STREQ(p.ctx->error, "Runtime error:Divide by zero");
  // The edges of int64: INT64_MIN % -1 gives 0 rather than failing, INT64_MIN - 1 wraps to the
  // maximum, and negating INT64_MIN leaves it unchanged.
  store().values["@min"] = intValue(INT64_MIN);
  EXPECT_EQ(eval("@min % -1"), "0");
  EXPECT_EQ(eval("@min - 1"), "9223372036854775807");  // wraps round
  EXPECT_EQ(eval("-@min"), "-9223372036854775808");
}

TEST_F(Expressions, RuntimeErrorsOfOperatorsAndFunctions) {
  EXPECT_EQ(eval("SUBSTR(1, 1, 1)"), "error: Function SUBSTR() only accepts strings as arguments");
  EXPECT_EQ(eval("1.5 || 1"), "error: Operator '||' is not supported for real numbers");
  EXPECT_EQ(eval("'a' - 'b'"), "error: Operator '-' is not supported for strings");
  EXPECT_EQ(eval("1 LK 'a'"), "error: Operator 'LK' is only applicable to strings");
  EXPECT_EQ(eval("@l CT 1"), "error: Second operand to operator 'CT' should be a string");
  EXPECT_EQ(eval("1 CTG 'a'"), "error: First operand to operator 'CTG' should be a list or string");
  EXPECT_EQ(eval("@l LK 'a'"), "error: Operator 'LK' is only applicable to strings");
  EXPECT_EQ(eval("'a' CTG 'a'"), "error: Operator 'CTG' is not supported for strings");
  EXPECT_EQ(eval("@nosuch + 1"), "error: Variable '@nosuch' is not defined in the current scope.");
  // Script variables read as INT 1 while checking, so type errors wait for the run.
  Parsed p;
  parse(p, "@a LK 'x*' | @a CT 'x'", 6, StatementOperators);
  EXPECT_NE(p.ctx, nullptr) << p.error;
}

// Internal names pad the array name to 8 bytes and add 4 bytes per subscript, so two subscripts
// give 16 bytes. The store key must be this exact byte string for a lookup to hit.
TEST_F(Expressions, ArraysUseInternalNames) {
  int32_t subs[2] = {2, 3};
  char name[64];
  int n = expBuildVariableName("@arr", 4, subs, 2, name, sizeof name);
  ASSERT_EQ(n, 8 + 8);
  EXPECT_EQ(std::string(name, 8), std::string("@arr%\x02\xDD\xDD", 8));
  store().values[std::string(name, n)] = intValue(42);
  EXPECT_EQ(eval("@arr[1 + 1, 3]"), "42");
  char shown[64];
  expGetFullVariableName(name, n, shown, sizeof shown);
  EXPECT_STREQ(shown, "@arr[2,3]");
  expGetFullVariableName("@plain", 6, shown, sizeof shown);
  EXPECT_STREQ(shown, "@plain");
  EXPECT_EQ(eval("@arr[2, 4]"), "error: Variable '@arr[2,4]' is not defined in the current scope.");
  // A subscript of 0, or one beyond the 32-bit range such as 3000000000, is out of bounds. Both
  // report the name in its shown form.
  EXPECT_EQ(eval("@arr[0, 1]"), "error: Out of bounds array error on variable '@arr[0,1]'");
  EXPECT_EQ(eval("@arr[1, 3000000000]"), "error: Out of bounds array error on variable '@arr[1,3000000000]'");
  // Padding: a three-character name fills to 8 bytes before the subscripts.
  n = expBuildVariableName("@ab", 3, subs, 1, name, sizeof name);
  EXPECT_EQ(n, 8 + 4);
  std::string longArray = "@" + std::string(EXP_MAX_NAME, 'x');
  // An array name longer than EXP_MAX_NAME fails at evaluation. The message shows only its first
  // 40 characters, followed by "...".
  EXPECT_EQ(eval(longArray + "[1]"), "error: Array name '" + longArray.substr(0, 40) + "...' is longer than 100 characters");
  std::string longName(EXP_MAX_NAME + 1, 'x');
  // expBuildVariableName returns -1 for a name over the limit instead of building it.
  EXPECT_EQ(expBuildVariableName(longName.c_str(), EXP_MAX_NAME + 1, subs, 1, name, sizeof name), -1);
}

TEST_F(Expressions, AbsentAttributes) {
  store().values["DEPTH"] = intValue(3);
  store().missing = {"GONE", "ALSO"};
  struct Absent {
    const char* text;
    const char* value;
  } cases[] = {
      {"GONE > 1", "<notset>"},
      {"GONE > 1 | DEPTH = 3", "1"},
      {"DEPTH = 4 | GONE > 1", "0"},
      {"DEPTH = 3 OR GONE", "1"},
      {"GONE | ALSO", "<notset>"},
      {"GONE LK 'x'", "0"},  // the failure of a missing attribute is not an error
      {"GONE LK 'x' | DEPTH", "3"},
  };
  // The cases show how absent attributes combine. An absent comparison alone gives not set. An OR
  // whose other side holds gives 1, and one whose other side fails gives 0. LK on an absent value
  // gives 0 rather than an error.
  for (const Absent& c : cases) EXPECT_EQ(eval(c.text, 4 | EXP_NO_CHECK), c.value) << c.text;
  // Once missing names fail, an absent comparison gives 0. The OR can still be rescued by DEPTH =
  // 3, while the AND is 0.
  store().missingFails = true;
  EXPECT_EQ(eval("GONE > 1 | DEPTH = 3", 4 | EXP_NO_CHECK), "1");
  EXPECT_EQ(eval("GONE > 1", 4 | EXP_NO_CHECK), "0");
  EXPECT_EQ(eval("GONE > 1 & DEPTH = 3", 4 | EXP_NO_CHECK), "0");
}

TEST_F(Expressions, BareNamePairsLookUpLeftFirst) {
  store().values["TYPE"] = intValue(1);
  store().values["QLOCAL"] = intValue(1);
  store().values["@x"] = intValue(2);
  EXPECT_EQ(eval("TYPE EQ QLOCAL", 4 | EXP_NO_CHECK), "1");
  // A pair of bare names is looked up left first, and the right name is passed the left one as its
  // context item.
  EXPECT_EQ(store().seen, (std::vector<std::string>{"TYPE", "QLOCAL<-TYPE"}));
  store().seen.clear();
  EXPECT_EQ(eval("@x + 1 > TYPE", 4 | EXP_NO_CHECK), "1");
  // In any other expression the right operand is looked up first, which is why TYPE comes before
  // @x.
  EXPECT_EQ(store().seen, (std::vector<std::string>{"TYPE", "@x"}));  // right first otherwise
}

TEST_F(Expressions, ByReferenceParameters) {
  Parsed p;
  parse(p, "DELVAR(1)", 6, StatementOperators);
  // Parameters taken by reference must be variables when parsed, and an array element counts as
  // one (case r).
  EXPECT_EQ(p.error, "The first parameter to function 'DELVAR' must be a variable");
  Parsed q;
  parse(q, "FGETS(1, 'x')", 6, StatementOperators);
  EXPECT_EQ(q.error, "The second parameter to function 'FGETS' must be a variable");
  Parsed r;
  parse(r, "FGETS(1, @line[2])", 6, StatementOperators);
  EXPECT_NE(r.ctx, nullptr) << r.error;
}

TEST_F(Expressions, UserFunctionsThroughTheFinder) {
  static ExpOperator twice{"twice", 20, 8, EXP_OP_USER, nullptr, -1, 0, 0, EXP_NONE};
  // expInitOperator fills in derived flags; a name made of letters gets EXP_OP_WORD.
  expInitOperator(&twice);
  EXPECT_TRUE(twice.flags & EXP_OP_WORD);
  // The finder is global and is consulted for names that are not in the table. Once it is removed,
  // "twice" is an unknown function again.
  expSetFunctionFinder([](const ExpUserContext*, const char* name, int length) -> ExpOperator* {
    return length == 5 && std::string(name, 5) == "twice" ? &twice : nullptr;
  });
  EXPECT_EQ(eval("twice(1, 2) + 1"), "303");  // sum 3 times 100, two parameters
  EXPECT_EQ(store().userCalls, 1);             // not called by the trial evaluation
  // With no parameters the sum and count are both 0, so the result is 0.
  EXPECT_EQ(eval("twice()"), "0");
  expSetFunctionFinder(nullptr);
  EXPECT_EQ(eval("twice(1)"), "error: Unknown function name 'twice' at position 0");
}

TEST_F(Expressions, StringsPointIntoTheTextOrAreCopied) {
  std::string text = "'abc' + 'def'";
  Parsed p;
  parse(p, text, 6, StatementOperators);
  ASSERT_NE(p.ctx, nullptr);
  EXPECT_EQ(p.ctx->outputHead->type, LEX_STR);
  // With flags 6 a string lexeme points into the parsed text, one past the opening quote.
  EXPECT_EQ(p.ctx->outputHead->pointer, p.text.data() + 1);
  Parsed q;
  parse(q, text, 7, StatementOperators);
  ASSERT_NE(q.ctx, nullptr);
  // With flags 7 the string is held as a copy (LEX_EPSTR). Overwriting q.text afterwards does not
  // change the result, which comes back as LEX_PSTR and must be released.
  EXPECT_EQ(q.ctx->outputHead->type, LEX_EPSTR);
  q.text.assign(q.text.size(), 'x');  // the copy outlives the text
  Lexeme result;
  ASSERT_EQ(expEvaluateExpression(q.ctx, &result), 1);
  EXPECT_EQ(show(&result), "'abcdef'");
  EXPECT_EQ(result.type, LEX_PSTR);
  expReleaseLex(&result, 0);
}

// Parses text with the cache flag; the context stays with the cache.
ExpContext* cached(const std::string& text, uint32_t flags = 6 | EXP_CACHED) {
  Parsed p;
  parse(p, text, flags, StatementOperators);
  ExpContext* ctx = p.ctx;
  // For a cached context, expDeleteExpression only clears the caller's pointer. The returned
  // pointer stays owned by the cache until expClearCache.
  expDeleteExpression(&p.ctx);  // leaves a cached context alone
  EXPECT_EQ(p.ctx, nullptr);
  return ctx;
}

int allocationsFor(const std::string& text) {
  // Counts the allocations made by one parse; 0 means the text was found in the cache.
  int before = CSGetMemCounters().allocs;
  EXPECT_NE(cached(text), nullptr) << text;
  return CSGetMemCounters().allocs - before;
}

TEST_F(Expressions, CacheReusesParsedTexts) {
  expClearCache();
  int blocks = CSGetMemCounters().blocks;
  ExpContext* first = cached("1 + 2");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(cached("1 + 2"), first);
  EXPECT_EQ(allocationsFor("1 + 2"), 0);
  EXPECT_GT(allocationsFor("1 + 2 "), 0);                   // another text
  // The same text parsed with other flags gets its own entry.
  EXPECT_NE(cached("1 + 2", 4 | EXP_CACHED), first);          // parsed another way
  Lexeme result;
  ASSERT_EQ(expEvaluateExpression(first, &result), 1);
  EXPECT_EQ(show(&result), "3");
  // The slots fill up; each new text then pushes out the least recently used.
  for (int i = 0; i < 27; i++) cached(std::to_string(i) + " + 0");
  EXPECT_EQ(allocationsFor("1 + 2"), 0);  // 30 texts: still there, and now the newest
  // "1 + 2" was just used, so the least recently used entry is now "1 + 2 ". The 31st text
  // therefore pushes that one out.
  cached("99 + 0");                       // pushes out "1 + 2 " (the oldest)
  EXPECT_EQ(allocationsFor("1 + 2"), 0);
  EXPECT_GT(allocationsFor("1 + 2 "), 0);
  // Cached strings are copies: the text they came from may go away.
  std::string text = "'abc' + 'd'";
  ExpContext* copied = cached(text);
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->outputHead->type, LEX_EPSTR);
  text.assign(text.size(), '?');
  ASSERT_EQ(expEvaluateExpression(copied, &result), 1);
  EXPECT_EQ(show(&result), "'abcd'");
  expReleaseLex(&result, 0);
  // A failed parse is not cached and reports every time.
  EXPECT_EQ(cached("1 +"), nullptr);
  EXPECT_EQ(cached("1 +"), nullptr);
  expClearCache();
  // Clearing the cache frees every context it held, so the block count returns to its starting
  // value.
  EXPECT_EQ(CSGetMemCounters().blocks, blocks);
}

TEST_F(Expressions, BadInputEndsInMessages) {
  const std::string deep(20000, '(');
  Parsed p1;
  parse(p1, deep + "1", 6, StatementOperators);
  // The error names the innermost unmatched "(", at offset 19999.
  EXPECT_EQ(p1.error, "The ')' to match the '(' at position 19999 was not found");
  std::string calls;
  for (int i = 0; i < 1000; i++) calls += "MAX(";
  Parsed p2;
  parse(p2, calls + "1", 6, StatementOperators);
  EXPECT_EQ(p2.error, "Expression is nested too deeply (more than 500 levels)");
  // A flat chain is no nesting, however long; a deep right-hand chain is.
  std::string sum = "1";
  // The terms alternate "*1" and "+1": 2500 plus signs join 2501 products of 1, giving 2501. A
  // flat chain this long is not refused as nesting.
  for (int i = 0; i < 5000; i++) sum += i % 2 ? "+1" : "*1";
  EXPECT_EQ(eval(sum), "2501");
  std::string nested = "1";
  for (int i = 0; i < 600; i++) nested = "1 + (" + nested + ")";
  Parsed p3;
  parse(p3, nested, 6 | EXP_NO_CHECK, StatementOperators);
  // 600 levels of parentheses exceed the limit of 500, even though the trial evaluation is
  // skipped.
  EXPECT_EQ(p3.error, "Expression is nested too deeply (more than 500 levels)");
  std::string negations(1000, '-');
  Parsed p4;
  parse(p4, negations + "1", 6, StatementOperators);
  EXPECT_EQ(p4.error, "Expression is nested too deeply (more than 500 levels)");
  Parsed p5;
  parse(p5, std::string(EXP_MAX_TEXT + 1, '1'), 6, StatementOperators);
  // EXP_MAX_TEXT + 1 characters, 65536 in all, is one more than the limit, so it is refused before
  // parsing.
  EXPECT_EQ(p5.error, "Expression is too long (65536 characters; the limit is 65535)");
  Parsed p6;
  parse(p6, std::string(400, '9') + ".5", 6, StatementOperators);
  EXPECT_EQ(p6.error, "Number too large. at position 0");
  Parsed p7;
  parse(p7, "99999999999999999", 6, StatementOperators);
  // 17 nines fit in int64, while 20 nines are not recognised as a number at all.
  EXPECT_EQ(p7.error, "");
  Parsed p8;
  parse(p8, "99999999999999999999", 6, StatementOperators);
  EXPECT_EQ(p8.error, "Unrecognised token '99999999999999999999' at position 0");
  Parsed p9;
  parse(p9, std::string("1 + 2\0 + $", 10), 6, StatementOperators);  // a NUL ends the text
  // Parsing stops at the NUL, so "+ $" is never seen; a NUL inside a quote leaves the quote
  // unclosed.
  EXPECT_EQ(p9.error, "");
  EXPECT_EQ(eval(std::string("'a\0b' + 'c'", 11)), "error: Quote missing from string");
}

TEST_F(Expressions, IntegerEvaluationAllocatesNothing) {
  Parsed p;
  parse(p, "@a * 2 + 1 > 10 AND @a % 3 = 2 | -@a < 0", 6, StatementOperators);
  ASSERT_NE(p.ctx, nullptr) << p.error;
  int before = CSGetMemCounters().allocs;
  Lexeme result;
  for (int i = 0; i < 100; i++) {
    // Each pass evaluates only ints and releases the result, so the allocation count must not move
    // over 100 passes.
    ASSERT_EQ(expEvaluateExpression(p.ctx, &result), 1);
    expReleaseLex(&result, 0);
  }
  EXPECT_EQ(CSGetMemCounters().allocs, before);
  // After expReleaseLex the result lexeme is left as not set.
  EXPECT_EQ(show(&result), "<notset>");  // released
}

TEST_F(Expressions, ParsingLeaksNothing) {
  int blocks = CSGetMemCounters().blocks;
  const char* texts[] = {"1 + ", "@a[1,2] + SUBSTR(@b, 1, 2)", "'x' + 0x'4142'", "(((1", "MAX(1,"};
  for (const char* t : texts) {
    Parsed p;
    // Flags 7 copies strings, so failed and successful parses alike must free those copies with
    // the context.
    parse(p, t, 7, StatementOperators);
  }
  EXPECT_EQ(CSGetMemCounters().blocks, blocks);
}

}  // namespace
