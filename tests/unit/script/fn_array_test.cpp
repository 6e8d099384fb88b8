// The by-reference functions over variables and arrays: DELVAR, EXISTS,
// NUMSUBS, MINSUB, MAXSUB, SORT and SORTD, with a store of internal names
// behind the console hooks.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "fn_test_hooks.h"

namespace {

// Builds the store key of one array element by passing the name and subscripts to
// expBuildVariableName. The result is kept at the returned length n rather than read up to a
// terminator. For example, element("@f", {3}) is the key that SORT(@f) reads for @f[3]. The key
// must fit in 128 bytes.
std::string element(const char* name, std::initializer_list<int32_t> subscripts) {
  std::vector<int32_t> s(subscripts);
  char out[128];
  int n = expBuildVariableName(name, static_cast<int>(std::strlen(name)), s.data(), static_cast<int>(s.size()), out,
                               sizeof out);
  return std::string(out, static_cast<size_t>(n));
}

// Writes straight into the store under the element's key, so each test lays out its arrays before
// any script function runs.
void set(const char* name, std::initializer_list<int32_t> subscripts, const exptest::Value& v) {
  exptest::store().values[element(name, subscripts)] = v;
}

exptest::Value str(const char* s) { return exptest::strValue(s); }
exptest::Value num(int64_t i) { return exptest::intValue(i); }

// The elements of an array as "[s1,s2]=value" in subscript order.
std::string dump(const char* name) {
  // Each row pairs the numeric subscripts with its display text, so std::sort orders elements by
  // subscript value and not by the bytes of their keys.
  std::vector<std::pair<std::vector<int32_t>, std::string>> rows;
  for (const auto& [key, v] : exptest::store().values) {
    if (key.compare(0, std::strlen(name) + 1, std::string(name) + "%") != 0) continue;
    char shown[128];
    // Turns the key back into the readable form, for example "@t[1,2]". The text from '[' onward
    // becomes both the row's label and the source of its subscripts.
    expGetFullVariableName(key.data(), static_cast<int>(key.size()), shown, sizeof shown);
    std::string subs = std::strchr(shown, '[');
    std::vector<int32_t> order;
    // Reads one number after each '[' or ','. For example, "[4,-1]" gives {4, -1}, so negative
    // subscripts also sort numerically.
    for (const char* p = subs.c_str() + 1; *p; p++)
      if (p[-1] == '[' || p[-1] == ',') order.push_back(std::atoi(p));
    // Integers print in decimal, not-set values print as "-", and anything else prints its string.
    std::string value = v.kind == exptest::Value::Int   ? std::to_string(v.i)
                        : v.kind == exptest::Value::NotSet ? "-"
                                                           : v.s;
    rows.push_back({order, subs + "=" + value});
  }
  // Subscript vectors are unique because store keys are unique, so the order of the rows is fully
  // determined.
  std::sort(rows.begin(), rows.end());
  std::string out;
  // Joins the rows with single spaces and puts no space before the first.
  for (const auto& r : rows) out += (out.empty() ? "" : " ") + r.second;
  return out;
}

// Each test starts by calling fntest::install. Afterwards it clears the console hooks and the
// expression cache, so no hooks or cached parses reach the next test.
class ArrayFunctions : public ::testing::Test {
 protected:
  void SetUp() override { fntest::install(); }
  void TearDown() override {
    fnSetConsoleHooks(nullptr);
    expClearCache();
  }
};

// Values move while the sparse subscripts 1, 2, 3, 5, 8 and 13 keep their places. The expected
// order compares strings, not numbers: "10" comes before "9", and "Apple" comes before "apple".
// SORTD gives exactly the reverse order.
TEST_F(ArrayFunctions, SortOneSubscriptByValue) {
  const char* values[] = {"pear", "Apple", "apple", "banana", "10", "9"};
  int32_t subscripts[] = {1, 2, 3, 5, 8, 13};  // sparse: the subscripts stay where they are
  for (int i = 0; i < 6; i++) set("@f", {subscripts[i]}, str(values[i]));
  EXPECT_EQ(fntest::eval("SORT(@f)"), "1");
  EXPECT_EQ(dump("@f"), "[1]=10 [2]=9 [3]=Apple [5]=apple [8]=banana [13]=pear");
  EXPECT_EQ(fntest::eval("SORTD(@f)"), "1");
  EXPECT_EQ(dump("@f"), "[1]=pear [2]=banana [3]=apple [5]=Apple [8]=9 [13]=10");
}

// Integers sort numerically, so -4 comes before 7 and 7 before 30. The not-set element moves to
// the lowest subscript.
TEST_F(ArrayFunctions, SortNumbersAndNotSet) {
  set("@n", {1}, num(30));
  set("@n", {2}, num(-4));
  exptest::Value unset;
  unset.kind = exptest::Value::NotSet;
  set("@n", {3}, unset);
  set("@n", {4}, num(7));
  EXPECT_EQ(fntest::eval("SORT(@n)"), "1");
  EXPECT_EQ(dump("@n"), "[1]=- [2]=-4 [3]=7 [4]=30");  // not set sorts first
}

// A two-subscript array sorts whole rows by one column. With SORT(@t, 2), QA and QC both have key
// 5 and stay in their earlier order, QA then QC. SORTD keeps that tie order, and SORTD(@t) falls
// back to column 1.
TEST_F(ArrayFunctions, SortRowsByAColumnStably) {
  const char* rows[][2] = {{"QA", "5"}, {"QB", "1"}, {"QC", "5"}, {"QD", "3"}};
  for (int32_t r = 1; r <= 4; r++) {
    set("@t", {r, 1}, str(rows[r - 1][0]));
    set("@t", {r, 2}, num(std::atoi(rows[r - 1][1])));
  }
  EXPECT_EQ(fntest::eval("SORT(@t, 2)"), "1");
  EXPECT_EQ(dump("@t"), "[1,1]=QB [1,2]=1 [2,1]=QD [2,2]=3 [3,1]=QA [3,2]=5 [4,1]=QC [4,2]=5");
  EXPECT_EQ(fntest::eval("SORTD(@t, 2)"), "1");  // equal keys keep their order
  EXPECT_EQ(dump("@t"), "[1,1]=QA [1,2]=5 [2,1]=QC [2,2]=5 [3,1]=QD [3,2]=3 [4,1]=QB [4,2]=1");
  EXPECT_EQ(fntest::eval("SORTD(@t)"), "1");  // the first column by default
  EXPECT_EQ(dump("@t"), "[1,1]=QD [1,2]=3 [2,1]=QC [2,2]=5 [3,1]=QB [3,2]=1 [4,1]=QA [4,2]=5");
}

// Rows that lack a column move as they are: the column is cleared where they land.
TEST_F(ArrayFunctions, SortRaggedRows) {
  set("@r", {1, 1}, str("b"));
  set("@r", {1, 2}, str("x"));
  set("@r", {2, 1}, str("a"));
  // Row "a" has no column 2. After it moves to row 1, [1,2] shows as "-", while "b" takes its "x"
  // with it to row 2.
  EXPECT_EQ(fntest::eval("SORT(@r)"), "1");
  EXPECT_EQ(dump("@r"), "[1,1]=a [1,2]=- [2,1]=b [2,2]=x");
}

// One array per kind of failure: mixed subscript counts, three subscripts, no subscripts, an
// element instead of an array, and a sort index outside the columns of @t. An absent array is not
// an error and sorts to "1".
TEST_F(ArrayFunctions, SortErrors) {
  set("@mixed", {1}, str("a"));
  set("@mixed", {1, 2}, str("b"));
  set("@deep", {1, 1, 1}, str("a"));
  set("@t", {1, 1}, str("a"));
  set("@t", {1, 3}, str("b"));
  exptest::store().values["@plain"] = str("x");
  const fntest::Case cases[] = {
      {"SORT(@mixed)", "error: Array @mixed has elements with different number of subscripts."},
      {"SORT(@deep)", "error: Array @deep has greater than 2 subscripts."},
      {"SORT(@plain)", "error: Array @plain passed to sort() function has 0 subscripts."},
      {"SORT(@t[1,1])", "error: Array @t passed to sort() function has 2 subscripts."},
      {"SORT(@t, 4)", "error: Sort index 4 passed to sort function() beyond bounds of array @t."},
      {"SORTD(@t, 0)", "error: Sort index 0 passed to sort function() beyond bounds of array @t."},
      {"SORT(Q)", "error: The first parameter to function sort() must be a user variable."},
      {"SORT(1)", "error: The first parameter to function 'SORT' must be a variable"},
      {"SORT(@t, 1, 2)", "error: Function SORT takes 1 or 2 parameters"},
      {"SORT(@empty)", "1"},
  };
  fntest::checkCases(cases, fntest::eval);
  // None of the failing calls changed @t, including the out-of-range index calls on @t.
  EXPECT_EQ(dump("@t"), "[1,1]=a [1,3]=b");
}

// NUMSUBS gives the largest subscript count of any element, so @a, with both one and two
// subscripts, gives 2. MINSUB and MAXSUB look at subscript 1 by default: 2 to 7 among {2, 7, 3,
// 4}. With a position of 2 they look only at elements that have that subscript, giving -1 to 9. A
// position no element has, and an absent array, both give 0.
TEST_F(ArrayFunctions, SubscriptQueries) {
  set("@a", {2}, num(1));
  set("@a", {7}, num(1));
  set("@a", {3, 9}, num(1));
  set("@a", {4, -1}, num(1));
  set("@b", {1}, num(1));
  const fntest::Case cases[] = {
      {"NUMSUBS(@a)", "2"},
      {"NUMSUBS(@b)", "1"},
      {"NUMSUBS(@none)", "0"},
      {"MINSUB(@a)", "2"},
      {"MAXSUB(@a)", "7"},
      {"MINSUB(@a, 2)", "-1"},
      {"MAXSUB(@a, 2)", "9"},
      {"MAXSUB(@a, 3)", "0"},
      {"MAXSUB(@a, 0)", "0"},
      {"MAXSUB(@none)", "0"},
      {"NUMSUBS(@a[1])", "error: Parameter to numsubs() should be array name not an element."},
      {"MINSUB(@a[1])", "error: Parameter to numsubs() should be array name not an element."},
      {"MAXSUB(@a[1])", "error: Parameter to maxsub() should be array name not an element."},
      {"NUMSUBS(X)", "error: The first parameter to function numsubs() must be a user variable."},
      {"MINSUB(X)", "error: The first parameter to function numsubs() must be a user variable."},
      {"MAXSUB(X)", "error: The first parameter to function maxsub() must be a user variable."},
      {"MAXSUB(@a, 1, 1)", "error: Function MAXSUB takes 1 or 2 parameters"},
  };
  fntest::checkCases(cases, fntest::eval);
}

// The cases run in order and build on each other: DELVAR(@arr[1]) decides the next EXISTS. An
// array exists while any element does, and a not-set variable counts as absent. A second DELVAR of
// the same name returns 0.
TEST_F(ArrayFunctions, ExistsAndDelVar) {
  exptest::store().values["@x"] = num(1);
  exptest::Value unset;
  unset.kind = exptest::Value::NotSet;
  exptest::store().values["@declared"] = unset;
  set("@arr", {1}, num(1));
  set("@arr", {2, 2}, num(1));
  // "@arr" is a prefix of "@arrow", so deleting @arr must not remove this scalar, as the later
  // EXISTS(@arrow) case checks.
  exptest::store().values["@arrow"] = num(1);  // shares a prefix, not an element
  const fntest::Case cases[] = {
      {"EXISTS(@x)", "1"},
      {"EXISTS(@declared)", "0"},
      {"EXISTS(@nosuch)", "0"},
      {"EXISTS(@arr)", "1"},
      {"EXISTS(@arr[1])", "1"},
      {"EXISTS(@arr[3])", "0"},
      {"DELVAR(@arr[1])", "1"},
      {"EXISTS(@arr[1])", "0"},
      {"DELVAR(@arr)", "1"},
      {"EXISTS(@arr)", "0"},
      {"EXISTS(@arrow)", "1"},
      {"DELVAR(@x)", "1"},
      {"DELVAR(@x)", "0"},
      {"DELVAR(_item)", "error: The first parameter to function delvar() must be a user variable."},
      {"EXISTS(NAME)", "error: The first parameter to function exists() must be a user variable."},
  };
  fntest::checkCases(cases, fntest::eval);
}

// With the hooks cleared, variable functions fail with a message rather than reaching the store.
TEST_F(ArrayFunctions, WithoutVariables) {
  fnSetConsoleHooks(nullptr);
  EXPECT_EQ(fntest::eval("EXISTS(@x)"), "error: Script variables are not available here");
}

// The 20000 values are (i * 7919) % 20011, which stays within int32 (20000 * 7919 is 158,380,000)
// and lies in 0..20010. The test reads the values back by subscript and expects them never to
// decrease.
TEST_F(ArrayFunctions, LargeArraysSortInSubscriptOrder) {
  // Subscripts of several bytes: their internal names do not sort numerically.
  for (int32_t i = 1; i <= 20000; i++) set("@big", {i}, num((i * 7919) % 20011));
  EXPECT_EQ(fntest::eval("SORT(@big)"), "1");
  // Starts at -1 because every value is at least 0.
  int64_t previous = -1;
  for (int32_t i = 1; i <= 20000; i++) {
    int64_t v = exptest::store().values[element("@big", {i})].i;
    EXPECT_LE(previous, v);
    previous = v;
  }
}

}  // namespace
