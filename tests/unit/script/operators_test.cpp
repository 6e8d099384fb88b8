// Operator semantics and value conversions: arithmetic, comparisons and logic on
// every pair of types, coercion, the pattern and list operators, the ordering of
// values and the conversions to integer, real and text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/memory.h"
#include "exphelpers.h"
#include "script/convert.h"
#include "script/operators.h"
#include "script/separators.h"

using namespace exptest;

namespace {

// value is eval's rendering of the result: a trailing "d" marks a real, quotes mark a string,
// "<notset>" an unset value, and an "error: " prefix carries the message.
struct Result {
  const char* text;
  const char* value;
};

class Operations : public ::testing::Test {
 protected:
  // resetStore empties the shared exptest store before each test. The item lengths of @q (12, 6
  // and 7) give the 25 expected for "+@q".
  void SetUp() override {
    resetStore();
    store().values["@l"] = listValue({"a", "b"});
    store().values["@q"] = listValue({"SYSTEM.ADMIN", "APP.IN", "app.out"});
    store().values["@e"] = listValue({});
    store().values["@n"].kind = Value::NotSet;
  }
  // Every case uses the same flags; the expression text is printed when a case fails.
  void run(const Result* cases, size_t n, uint32_t flags) {
    for (size_t i = 0; i < n; i++) EXPECT_EQ(eval(cases[i].text, flags), cases[i].value) << cases[i].text;
  }
};

// "/" always gives a real (7 / 2 = 3.5d), and "%" keeps the sign of the left operand (-7 % 2 =
// -1). On integers "||" and "&&" are bitwise (6 || 1 = 7, 6 && 3 = 2), while "&", "|", AND and OR
// are logical and give 0 or 1 (6 & 3 = 1).
TEST_F(Operations, Integers) {
  const Result cases[] = {
      {"7 / 2", "3.5d"},   {"7 % 2", "1"},   {"-7 % 2", "-1"},  {"6 || 1", "7"},
      {"6 && 3", "2"},     {"6 & 3", "1"},   {"6 & 0", "0"},    {"0 | 0", "0"},
      {"0 OR 5", "1"},     {"2 AND 3", "1"}, {"3 = 3", "1"},    {"3 EQ 4", "0"},
      {"3 != 4", "1"},     {"3 <> 3", "0"},  {"3 NE 4", "1"},   {"-1 < 0", "1"},
      {"4 >= 4", "1"},     {"4 GE 5", "0"},  {"4 <= 3", "0"},   {"4 LE 4", "1"},
      {"5 > 4", "1"},      {"5 GT 5", "0"},  {"4 LT 5", "1"},   {"2 * 3 - 10", "-4"},
      {"!0", "1"},         {"!7", "0"},      {"NOT 7", "0"},    {"+7", "7"},
  };
  // Flag value 6 includes flag 2, the case-sensitive comparison that the Strings test switches on
  // and off.
  run(cases, std::size(cases), 6);
}

// A real on either side makes the arithmetic real, but comparisons and logical operators still
// give an integer 0 or 1. The bitwise integer operators and "%" are refused.
TEST_F(Operations, Reals) {
  const Result cases[] = {
      {"1.5 + 1", "2.5d"},   {"1 + 1.5", "2.5d"},  {"2.5 * 2", "5d"},      {"5.0 / 2", "2.5d"},
      {"1.5 - 2", "-0.5d"},  {"1.5 > 1", "1"},     {"1.0 = 1", "1"},       {"0.5 & 1", "1"},
      {"0.0 | 0.0", "0"},    {"0.0 OR 1.5", "1"},  {"!0.0", "1"},          {"!0.1", "0"},
      {"-1.5", "-1.5d"},     {"+1.5", "1.5d"},
      {"1.5 % 2", "error: Operator '%' is not supported for real numbers"},
      {"1.5 && 2", "error: Operator '&&' is not supported for real numbers"},
  };
  run(cases, std::size(cases), 6);
}

// Two strings are concatenated by "+", but a string paired with a number stands for its length:
// 'abc' + 1 = 4, and 'ab' * 1.5 becomes 2 * 1.5 = 3d.
TEST_F(Operations, Strings) {
  const Result cases[] = {
      {"'abc' + 'def'", "'abcdef'"},
      {"'' + ''", "''"},
      {"'abc' = 3", "1"},          // the string's length
      {"3 = 'abc'", "1"},
      {"'abc' + 1", "4"},
      {"'ab' * 1.5", "3d"},
      {"'ABC' = 'abc'", "1"},      // case-insensitive without flag 2
      {"'ABC' < 'ABD'", "1"},
      {"'AB' < 'ABC'", "1"},       // the longer is greater on an equal prefix
      {"'b' > 'A'", "1"},
      {"'x' & ''", "0"},
      {"'x' | ''", "1"},
      {"'' OR ''", "0"},
      {"!''", "1"},
      {"!'a'", "0"},
      {"+'abcd'", "4"},
      {"-'abcd'", "-4"},
      {"'a' / 'b'", "error: Operator '/' is not supported for strings"},
      {"'a' || 'b'", "error: Operator '||' is not supported for strings"},
  };
  run(cases, std::size(cases), 4);
  // With flag 2 the comparison uses bytes, so 'ABC' differs from 'abc' and sorts before it.
  EXPECT_EQ(eval("'ABC' = 'abc'", 6), "0");  // flag 2: case-sensitive
  EXPECT_EQ(eval("'ABC' < 'abc'", 6), "1");
}

// A list stands for the total length of its items, not their count: @l = 2 from 'a' and 'b', and
// +@q = 12 + 6 + 7 = 25. Paired with a real, a list still yields an integer, so @l * 1.5 is 2 * 1
// = 2, and @l || 4 is bitwise 2 | 4 = 6.
TEST_F(Operations, ListsCountAsTheirLength) {
  const Result cases[] = {
      {"@l = 2", "1"},       {"@l + 1", "3"},     {"@l * 1.5", "2"},  {"@l = 'xy'", "1"},
      {"@l = @q", "0"},      {"@e = 0", "1"},     {"-@l", "-2"},      {"!@e", "1"},
      {"+@q", "25"},         {"@l || 4", "6"},
  };
  run(cases, std::size(cases), 6 | EXP_NO_CHECK);
}

// An unset operand makes the result of arithmetic, comparison and the unary operators unset rather
// than an error. LK still checks its operand types and reports the unset value as not a string.
TEST_F(Operations, NotSetPropagates) {
  const Result cases[] = {
      {"@n + 1", "<notset>"}, {"1 = @n", "<notset>"}, {"-@n", "<notset>"}, {"!@n", "<notset>"},
      {"@n LK 'x'", "error: Operator 'LK' is only applicable to strings"},
  };
  run(cases, std::size(cases), 6 | EXP_NO_CHECK);
}

// LK and "==" on a string do a wildcard match, case-folded without flag 2, and NL is the negation.
// CT and EX on two strings compare whole strings ('abc' CT 'ab' is 0). On a list, CT and EX test
// whether an item equals the string; "==" and CTG test whether any item matches the pattern, and
// EXG whether none does. An empty list contains nothing, so @e EXG '*' is 1.
TEST_F(Operations, PatternsAndMembership) {
  const Result cases[] = {
      {"'SYSTEM.DEF' LK 'SYSTEM.*'", "1"},
      {"'SYSTEM.DEF' LK 's?stem*'", "1"},
      {"'SYSTEM.DEF' NL 'SYSTEM.*'", "0"},
      {"'APP' NL 'SYS*'", "1"},
      {"'abc' == 'a*'", "1"},
      {"'abc' == 'b*'", "0"},
      {"'abc' CT 'ABC'", "1"},
      {"'abc' CT 'ab'", "0"},
      {"'abc' EX 'ab'", "1"},
      {"@l CT 'b'", "1"},
      {"@l CT 'B'", "1"},
      {"@l CT 'c'", "0"},
      {"@l EX 'c'", "1"},
      {"@l EX 'a'", "0"},
      {"@l == 'b*'", "1"},
      {"@q CTG 'app.*'", "1"},
      {"@q CTG 'SYS*X'", "0"},
      {"@q EXG 'SYS*X'", "1"},
      {"@q EXG '*.*'", "0"},
      {"@e CT ''", "0"},
      {"@e EXG '*'", "1"},
      {"@l LK 'a'", "error: Operator 'LK' is only applicable to strings"},
      {"@l NL @l", "error: Operator 'NL' is only applicable to strings"},
      {"'a' LK 1", "error: Operator 'LK' is only applicable to strings"},
      {"@l CT 1", "error: Second operand to operator 'CT' should be a string"},
      {"@l EXG @l", "error: Second operand to operator 'EXG' should be a string"},
      {"1.5 CT 'a'", "error: First operand to operator 'CT' should be a list or string"},
      {"'a' EXG 'a'", "error: Operator 'EXG' is not supported for strings"},
  };
  // Each error row pins down one operand rule and its exact message: which side must be a string,
  // and which operators refuse a list or a real.
  run(cases, std::size(cases), 4 | EXP_NO_CHECK);
  // With case-sensitive comparison (flag 2).
  const Result exact[] = {
      {"'SYSTEM.DEF' LK 's?stem*'", "0"},
      {"'abc' CT 'ABC'", "0"},
      {"@l CT 'B'", "0"},
      {"@q CTG 'app.*'", "1"},
      {"@q CTG 'APP.O*'", "0"},
  };
  // Case-sensitive matching: 'app.*' still fits 'app.out' exactly, but no item of @q starts with
  // 'APP.O'.
  run(exact, std::size(exact), 6 | EXP_NO_CHECK);
}

TEST_F(Operations, TypeErrorsWaitForTheRunWhenChecking) {
  // Script variables read as INT 1 while checking: list and pattern operators
  // accept that placeholder, so such expressions still parse.
  const char* texts[] = {"@l CT 'a'", "@l LK 'x*'", "'x' EXG @q", "@v NL @w"};
  for (const char* t : texts) {
    // Parsing alone is checked here: a non-null p.ctx means the expression was accepted, even with
    // @v and @w undefined.
    Parsed p;
    parse(p, t, 6, StatementOperators);
    EXPECT_NE(p.ctx, nullptr) << t << ": " << p.error;
  }
}

// Each helper starts from a zeroed Lexeme; a zeroed Lexeme is what the tests below use as the
// unset value.
Lexeme intLex(int64_t v) {
  Lexeme l{};
  lexSetInt(&l, v);
  return l;
}
Lexeme dblLex(double v) {
  Lexeme l{};
  lexSetDbl(&l, v);
  return l;
}
Lexeme strLex(const char* s) {
  Lexeme l{};
  lexSetString(&l, s, static_cast<int64_t>(std::strlen(s)));
  return l;
}

// Reals convert to integers by truncation toward zero (2.9 gives 2, -2.9 gives -2) and saturate
// outside the int64 range. NaN gives INT32_MIN, which is non-zero and so true. A string converts
// to its length and a list to its summed item lengths (2 + 3 = 5).
TEST(Conversions, ToIntegerAndReal) {
  Lexeme list{};
  const char* items[] = {"ab", "cde"};
  int lengths[] = {2, 3};
  // expSetList returns 1 on success; the list counts 2 items although its integer value is 5.
  ASSERT_EQ(expSetList(&list, items, lengths, 2), 1);
  EXPECT_EQ(expListCount(&list), 2);
  Lexeme notSet{};
  struct Case {
    Lexeme value;
    int64_t asInt;
    double asDouble;
  } cases[] = {
      {intLex(-5), -5, -5.0},
      {dblLex(2.9), 2, 2.9},
      {dblLex(-2.9), -2, -2.9},
      {dblLex(NAN), INT32_MIN, NAN},
      {dblLex(1e300), INT64_MAX, 1e300},
      {dblLex(-1e300), INT64_MIN, -1e300},
      {strLex("abcd"), 4, 4.0},
      {list, 5, 5.0},
      {notSet, 0, 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(expGetLexAsInt(&c.value), c.asInt) << show(&c.value);
    if (std::isnan(c.asDouble)) EXPECT_TRUE(std::isnan(expGetLexAsDouble(&c.value)));
    else EXPECT_EQ(expGetLexAsDouble(&c.value), c.asDouble) << show(&c.value);
    EXPECT_EQ(expGetLexAsBool(&c.value), c.asInt != 0);
  }
  // A release resets the type to LEX_NOTSET, which is why a second release finds nothing left to
  // free.
  expReleaseLex(&list, 0);
  EXPECT_EQ(list.type, LEX_NOTSET);
  expReleaseLex(&list, 0);  // releasing twice is harmless
}

TEST(Conversions, ToText) {
  Lexeme list{};
  const char* items[] = {"A", "B"};
  int lengths[] = {1, 1};
  ASSERT_EQ(expSetList(&list, items, lengths, 2), 1);
  Lexeme notSet{};
  Lexeme var{};
  var.type = LEX_VAR;
  struct Case {
    Lexeme value;
    int decimals;
    const char* text;
  } cases[] = {
      {intLex(-1234567), 2, "-1234567"},
      {dblLex(1234.5), 2, "1,234.50"},
      {dblLex(2.5), -1, "2.5"},
      {dblLex(1.0 / 3), 3, "0.333"},
      {strLex("text"), 2, "text"},
      {list, 2, "A,B"},
      {notSet, 2, "<Not Set>"},
      {var, 2, "Unknown lexeme type 0x4"},
  };
  for (const Case& c : cases) {
    // The returned text is allocated and must be freed with CSFreeMem. Integers ignore decimals
    // and get no thousands separators, reals get both, and list items are joined by commas. An
    // unhandled type yields a message naming the type in hex rather than null.
    char* text = expGetLexAsString(nullptr, &c.value, c.decimals);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, c.text);
    CSFreeMem(text);
  }
  // This file has no Separators guard, so the globals are set by hand and restored before the test
  // ends.
  prsDecimalSep = ',';
  prsThousandsSep = '.';
  Lexeme d = dblLex(1234.5);
  char* text = expGetLexAsString(nullptr, &d, 1);
  EXPECT_STREQ(text, "1.234,5");
  CSFreeMem(text);
  prsDecimalSep = '.';
  prsThousandsSep = ',';
  expReleaseLex(&list, 0);
}

TEST(Conversions, CoercionOfMixedOperands) {
  Lexeme list{};
  const char* items[] = {"abc"};
  int lengths[] = {3};
  ASSERT_EQ(expSetList(&list, items, lengths, 1), 1);
  struct Case {
    Lexeme left, right;
    uint16_t type;
    double leftValue, rightValue;
  } cases[] = {
      {intLex(2), dblLex(1.5), LEX_DBL, 2.0, 1.5},
      {dblLex(1.5), intLex(2), LEX_DBL, 1.5, 2.0},
      {strLex("abcd"), intLex(2), LEX_INT, 4, 2},
      {dblLex(0.5), strLex("ab"), LEX_DBL, 0.5, 2},
      {list, dblLex(2.5), LEX_INT, 3, 2},
      {strLex("x"), list, LEX_INT, 1, 3},
  };
  for (Case& c : cases) {
    Lexeme a, b;
    Lexeme* left = &c.left;
    Lexeme* right = &c.right;
    // When the types differ, both values are converted into the scratch lexemes a and b and the
    // pointers are redirected to them. An integer with a real gives reals, and a string with an
    // integer gives integers, taking the string's length. A string with a real gives reals, but a
    // list with a real gives integers: the list of 'abc' becomes 3 and 2.5 becomes 2.
    expCoerceParms(nullptr, &a, &b, &left, &right);
    EXPECT_EQ(left, &a);
    EXPECT_EQ(right, &b);
    EXPECT_EQ(left->type, c.type);
    EXPECT_EQ(right->type, c.type);
    EXPECT_EQ(expGetLexAsDouble(left), c.leftValue);
    EXPECT_EQ(expGetLexAsDouble(right), c.rightValue);
  }
  Lexeme x = intLex(1), y = intLex(2);
  Lexeme* left = &x;
  Lexeme* right = &y;
  Lexeme a, b;
  // Equal types leave both pointers on the originals, so a and b are never filled.
  expCoerceParms(nullptr, &a, &b, &left, &right);
  EXPECT_EQ(left, &x);  // same types: untouched
  expReleaseLex(&list, 0);
}

// Each pair is compared in both orders, so every case also checks that swapping the operands flips
// the sign. Mixed number types compare as integers (1 against 1.5 is 1 against 1), and a string
// against a number uses its length. An unset value sorts below any value, even -100. Without
// exact, strings sort A, a, B, b; with exact they use bytes, so 'a' > 'B'.
TEST(Conversions, OrderingInBothDirections) {
  Lexeme notSet{};
  struct Case {
    Lexeme a, b;
    int exact, sign;
  } cases[] = {
      {intLex(1), intLex(2), 0, -1},
      {intLex(3), intLex(3), 0, 0},
      {dblLex(1.5), dblLex(1.25), 0, 1},
      {intLex(1), dblLex(1.5), 0, 0},  // different types compare as integers
      {strLex("abc"), intLex(3), 0, 0},
      {notSet, intLex(-100), 0, -1},
      {notSet, notSet, 0, 0},
      {strLex("A"), strLex("a"), 0, -1},  // dictionary order: A, a, B, b
      {strLex("a"), strLex("B"), 0, -1},
      {strLex("B"), strLex("b"), 0, -1},
      {strLex("ab"), strLex("abc"), 0, -1},
      {strLex("a"), strLex("B"), 1, 1},  // exact: bytes
      {strLex("ab"), strLex("abc"), 1, -1},
      {strLex(""), strLex(""), 1, 0},
  };
  auto sign = [](int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); };
  for (const Case& c : cases) {
    EXPECT_EQ(sign(expCompareLex(nullptr, &c.a, &c.b, c.exact)), c.sign) << show(&c.a) << " " << show(&c.b);
    EXPECT_EQ(sign(expCompareLex(nullptr, &c.b, &c.a, c.exact)), -c.sign) << show(&c.b) << " " << show(&c.a);
  }
  // A null lexeme pointer sorts below a value on either side.
  EXPECT_LT(expCompareLex(nullptr, nullptr, &cases[0].a, 0), 0);
  EXPECT_GT(expCompareLex(nullptr, &cases[0].a, nullptr, 0), 0);
}

TEST(Conversions, CopiesOwnTheirStorage) {
  // The block count taken here must match the count after the copies are released, so each copy
  // owns exactly the blocks that its release frees.
  int blocks = CSGetMemCounters().blocks;
  std::string text = "hello";
  Lexeme view = strLex(text.c_str());
  Lexeme copy;
  ASSERT_EQ(expCopyLex(&view, &copy), 1);
  EXPECT_EQ(copy.type, LEX_PSTR);
  EXPECT_NE(copy.pointer, view.pointer);
  // Changing the source text after the copy must not reach the copy, which holds its own LEX_PSTR
  // storage.
  text[0] = 'j';
  EXPECT_EQ(show(&copy), "'hello'");
  Lexeme list{};
  const char* items[] = {"x", "yz"};
  int lengths[] = {1, 2};
  ASSERT_EQ(expSetList(&list, items, lengths, 2), 1);
  Lexeme listCopy;
  ASSERT_EQ(expCopyLex(&list, &listCopy), 1);
  // The original list is released before the copy is shown, so the copy must not depend on it.
  expReleaseLex(&list, 0);
  EXPECT_EQ(show(&listCopy), "[x,yz]");
  Lexeme number = dblLex(2.5), numberCopy;
  ASSERT_EQ(expCopyLex(&number, &numberCopy), 1);
  EXPECT_EQ(show(&numberCopy), "2.5d");
  expReleaseLex(&copy, 0);
  expReleaseLex(&listCopy, 0);
  EXPECT_EQ(CSGetMemCounters().blocks, blocks);
  // An item length of 70000 makes expSetList return 0 instead of building the list.
  const char* longItem[] = {""};
  int tooLong[] = {70000};
  EXPECT_EQ(expSetList(&list, longItem, tooLong, 1), 0);
}

TEST(OperatorTables, ShapeOfTheTables) {
  // Each table ends with an entry whose name is null; find walks up to it and returns null when
  // the name is absent.
  auto find = [](const ExpOperator* table, const char* name) -> const ExpOperator* {
    for (const ExpOperator* op = table; op->name; op++)
      if (std::string(op->name) == name) return op;
    return nullptr;
  };
  const char* filterFunctions[] = {"SQRT", "MAX", "MIN", "LOWER", "UPPER", "SUBSTR", "FINDSTR",
                                   "FINDSTRI", "CMPVER", "DATE"};
  for (const char* f : filterFunctions) {
    EXPECT_NE(find(Operators, f), nullptr) << f;
    EXPECT_NE(find(StatementOperators, f), nullptr) << f;
  }
  EXPECT_EQ(find(Operators, "EVAL"), nullptr);
  EXPECT_EQ(find(Operators, "["), nullptr);
  const ExpOperator* fgets = find(StatementOperators, "FGETS");
  ASSERT_NE(fgets, nullptr);
  EXPECT_EQ(fgets->parameterCount, 2);
  EXPECT_EQ(fgets->byReference, 2u);
  EXPECT_EQ(find(StatementOperators, "SORT")->parameterCount, -1);
  EXPECT_EQ(find(StatementOperators, "SORT")->byReference, 1u);
  EXPECT_EQ(find(StatementOperators, "CTG")->nameLength, 3);
  EXPECT_TRUE(find(StatementOperators, "AND")->flags & EXP_OP_WORD);
  EXPECT_FALSE(find(StatementOperators, "&&")->flags & EXP_OP_WORD);
  const char* simple[] = {"EQ", "NE", "GE", "LE", "GT", "LT", "LK", "NL", "CT", "EX", "CTG", "EXG"};
  int n = 0;
  // n counts the entries up to the terminator, so SimpleOperators must hold exactly these twelve
  // word operators, in this order.
  for (const ExpOperator* op = SimpleOperators; op->name; op++, n++) EXPECT_EQ(std::string(op->name), simple[n]);
  EXPECT_EQ(n, 12);
  EXPECT_EQ(find(SimpleOperators, "GT")->inPrecedence, 13);
}

}  // namespace
