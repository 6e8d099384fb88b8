// The debugger's pure parts: line numbers, breakpoint arguments, the ranges of
// list and llist, the breakpoint table and the listing line.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "script/debugger_args.h"
#include "script/debugger_breaks.h"
#include "script/debugger_format.h"
#include "script/funcdef.h"

namespace {

// Returns the parser's message on failure and an empty string on success, so one EXPECT_EQ checks
// both outcomes.
std::string parseNumber(const char* text, int32_t* number) {
  char message[DBG_MESSAGE_SIZE] = "";
  return dbgParseNumber(text, static_cast<int>(std::strlen(text)), number, message) ? "" : message;
}

TEST(DebuggerArgs, LineNumbers) {
  int32_t n = 0;
  EXPECT_EQ(parseNumber("25", &n), "");
  EXPECT_EQ(n, 25);
  EXPECT_EQ(parseNumber("#7", &n), "");
  EXPECT_EQ(n, 7);
  // 99999998 is the largest number accepted here; 99999999 and longer digit strings are rejected
  // as invalid, and 0 or negatives as too small.
  EXPECT_EQ(parseNumber("99999998", &n), "");
  EXPECT_EQ(n, 99999998);
  const char* invalid[] = {"", "#", "x", "12a", "1.5", "99999999", "123456789012345678901"};
  for (const char* text : invalid) EXPECT_EQ(parseNumber(text, &n), "Please enter a valid line number.") << text;
  const char* small[] = {"0", "-3", "#0"};
  for (const char* text : small) EXPECT_EQ(parseNumber(text, &n), "The line number should be 1 or greater.") << text;
}

struct BreakCase {
  const char* text;
  DbgBreakKind kind;
  int32_t number;
  const char* name;
  const char* message;  // null when it parses
};

TEST(DebuggerArgs, BreakpointArguments) {
  // Blank text means the current line, "*" all breakpoints, a number (with optional #) a line; a
  // name gives a function, optionally with a line inside it. A second number, a $ or a
  // 32-character name is rejected.
  const BreakCase cases[] = {
      {"", DBG_BREAK_CURRENT, 0, "", nullptr},
      {"  ", DBG_BREAK_CURRENT, 0, "", nullptr},
      {" *", DBG_BREAK_ALL, 0, "", nullptr},
      {"25", DBG_BREAK_LINE, 25, "", nullptr},
      {"#25", DBG_BREAK_LINE, 25, "", nullptr},
      {"test", DBG_BREAK_FUNCTION, 0, "test", nullptr},
      {" test  5 ", DBG_BREAK_FUNCTION, 5, "test", nullptr},
      {"test #5", DBG_BREAK_FUNCTION, 5, "test", nullptr},
      {"0", DBG_BREAK_LINE, 0, "", "The line number should be 1 or greater."},
      {"test 0", DBG_BREAK_FUNCTION, 0, "", "The line number should be 1 or greater."},
      {"test x", DBG_BREAK_FUNCTION, 0, "", "Please enter a valid line number."},
      {"5 6", DBG_BREAK_LINE, 0, "", "Please enter a valid line number."},
      {"$x", DBG_BREAK_LINE, 0, "", "Please enter a valid line number."},
      {"abcdefghijabcdefghijabcdefghijab", DBG_BREAK_FUNCTION, 0, "",
       "Function name 'abcdefghijabcdefghijabcdefghijab' is too long."},
  };
  for (const BreakCase& c : cases) {
    DbgBreakArg a{};
    char message[DBG_MESSAGE_SIZE] = "";
    int ok = dbgParseBreakArg(c.text, static_cast<int>(std::strlen(c.text)), &a, message);
    if (c.message) {
      EXPECT_FALSE(ok) << c.text;
      EXPECT_STREQ(message, c.message) << c.text;
      continue;
    }
    ASSERT_TRUE(ok) << c.text << ": " << message;
    EXPECT_EQ(a.kind, c.kind) << c.text;
    EXPECT_EQ(a.number, c.number) << c.text;
    // The name comes back as a pointer and a length into the text, not as its own string.
    EXPECT_EQ(std::string(a.name ? a.name : "", static_cast<size_t>(a.nameLength)), c.name) << c.text;
  }
  // A 31-character name is the longest accepted.
  DbgBreakArg a{};
  char message[DBG_MESSAGE_SIZE];
  EXPECT_TRUE(dbgParseBreakArg("abcdefghijabcdefghijabcdefghija", 31, &a, message));
}

struct RangeCase {
  const char* text;
  int32_t from, to;  // resolved with the current number 30 and the last listing 40-55
  bool internal;
  const char* function;
};

TEST(DebuggerArgs, ListRanges) {
  const RangeCase cases[] = {
      {"", 25, 40, false, ""},           // 16 from a third before the current one
      {"10", 27, 36, false, ""},         // 10 placed the same way
      {"@3,10", 3, 12, false, ""},
      {"@3, 10", 3, 12, false, ""},
      {"@3,@20", 3, 20, false, ""},
      {"*", 1, DBG_MAX_NUMBER, false, ""},
      {"+", 56, 71, false, ""},
      {"+,10", 56, 65, false, ""},
      {"-", 24, 39, false, ""},
      {"-,10", 30, 39, false, ""},
      {"internal @3,2", 3, 4, true, ""},
      {"func test", 1, 16, false, "test"},
      {"func test *", 1, DBG_MAX_NUMBER, false, "test"},
      {"func test @4,@6", 4, 6, false, "test"},
      {"INTERNAL func test 3", 1, 3, true, "test"},
  };
  for (const RangeCase& c : cases) {
    DbgListRange r{};
    char message[DBG_MESSAGE_SIZE] = "";
    ASSERT_TRUE(dbgParseListRange(c.text, static_cast<int>(std::strlen(c.text)), &r, message))
        << c.text << ": " << message;
    int32_t from = 0, to = 0;
    dbgResolveListRange(&r, 30, 40, 55, &from, &to);
    EXPECT_EQ(from, c.from) << c.text;
    EXPECT_EQ(to, c.to) << c.text;
    EXPECT_EQ(r.internal != 0, c.internal) << c.text;
    EXPECT_EQ(std::string(r.function ? r.function : "", static_cast<size_t>(r.functionLength)), c.function)
        << c.text;
  }
}

TEST(DebuggerArgs, ListRangeEdges) {
  DbgListRange r{};
  char message[DBG_MESSAGE_SIZE];
  int32_t from = 0, to = 0;
  // Never before line 1, however close to the start.
  ASSERT_TRUE(dbgParseListRange("", 0, &r, message));
  dbgResolveListRange(&r, 2, 2, 2, &from, &to);
  EXPECT_EQ(from, 1);
  EXPECT_EQ(to, 16);
  ASSERT_TRUE(dbgParseListRange("-", 1, &r, message));
  dbgResolveListRange(&r, 5, 3, 9, &from, &to);
  EXPECT_EQ(from, 1);
  EXPECT_EQ(to, 2);
  // "func" alone lists the functions.
  ASSERT_TRUE(dbgParseListRange(" func ", 6, &r, message));
  EXPECT_EQ(r.kind, DBG_LIST_FUNCTIONS);
  // A count near the limit does not wrap round.
  ASSERT_TRUE(dbgParseListRange("@99999990,99999990", 18, &r, message));
  dbgResolveListRange(&r, 1, 1, 1, &from, &to);
  EXPECT_EQ(from, 99999990);
  // 99999990 + 99999990 would pass the limit, so the end is capped at DBG_MAX_NUMBER + 1 instead.
  EXPECT_EQ(to, DBG_MAX_NUMBER + 1);
  const char* bad[] = {"x", "@3", "@3,", "@,5", "+5", "-x", "*2", "@3,@x", "0", "@0,4"};
  for (const char* text : bad) {
    EXPECT_FALSE(dbgParseListRange(text, static_cast<int>(std::strlen(text)), &r, message)) << text;
  }
}

TEST(DebuggerBreakpoints, TableKeepsOrderAndLimit) {
  FunctionDef alpha{};
  FunctionDef beta{};
  std::strcpy(alpha.name, "alpha");
  std::strcpy(beta.name, "beta");
  DbgBreakpoints t{};
  // The table ends up with breakpoints outside any function first, in line order, then alpha's,
  // then beta's, whatever order they were added in.
  EXPECT_EQ(dbgAddBreakpoint(&t, 9, &beta), DBG_BP_ADDED);
  EXPECT_EQ(dbgAddBreakpoint(&t, 12, nullptr), DBG_BP_ADDED);
  EXPECT_EQ(dbgAddBreakpoint(&t, 3, &alpha), DBG_BP_ADDED);
  EXPECT_EQ(dbgAddBreakpoint(&t, 4, nullptr), DBG_BP_ADDED);
  EXPECT_EQ(dbgAddBreakpoint(&t, 4, nullptr), DBG_BP_ALREADY_SET);
  // The same number in another function is another breakpoint.
  EXPECT_EQ(dbgAddBreakpoint(&t, 4, &alpha), DBG_BP_ADDED);
  const DbgBreakpoint expected[] = {{4, nullptr}, {12, nullptr}, {3, &alpha}, {4, &alpha}, {9, &beta}};
  ASSERT_EQ(t.count, 5);
  for (int i = 0; i < 5; i++) {
    EXPECT_EQ(t.entry[i].number, expected[i].number) << i;
    EXPECT_EQ(t.entry[i].function, expected[i].function) << i;
  }
  EXPECT_TRUE(dbgHasBreakpoint(&t, 3, &alpha));
  EXPECT_FALSE(dbgHasBreakpoint(&t, 3, nullptr));

  // Clearing keeps the rest in order; clearing twice reports it was not set.
  EXPECT_EQ(dbgClearBreakpoint(&t, 12, nullptr), 1);
  EXPECT_EQ(dbgClearBreakpoint(&t, 12, nullptr), 0);
  const DbgBreakpoint left[] = {{4, nullptr}, {3, &alpha}, {4, &alpha}, {9, &beta}};
  ASSERT_EQ(t.count, 4);
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(t.entry[i].number, left[i].number) << i;
    EXPECT_EQ(t.entry[i].function, left[i].function) << i;
  }

  // Ten at most.
  for (int32_t n = 100; t.count < DBG_MAX_BREAKPOINTS; n++) EXPECT_EQ(dbgAddBreakpoint(&t, n, nullptr), DBG_BP_ADDED);
  EXPECT_EQ(dbgAddBreakpoint(&t, 500, nullptr), DBG_BP_TABLE_FULL);
  EXPECT_FALSE(dbgHasBreakpoint(&t, 500, nullptr));
  dbgClearAllBreakpoints(&t);
  EXPECT_EQ(t.count, 0);
  EXPECT_FALSE(dbgHasBreakpoint(&t, 4, nullptr));
}

}  // namespace

namespace {

struct StatementDeleter {
  // Statements from cmdNewCommand are freed with cmdFreeCommand when the unique_ptr goes out of
  // scope.
  void operator()(ScriptCommand* s) const { cmdFreeCommand(s); }
};
using Statement = std::unique_ptr<ScriptCommand, StatementDeleter>;

Statement statement(int kind, const char* text, int number, int line, int indent, FunctionDef* function) {
  Statement s(cmdNewCommand(kind, text, -1));
  s->debugNumber = number;
  s->lineNumber = line;
  s->indent = indent;
  s->function = function;
  return s;
}

TEST(DebuggerListing, LineFormat) {
  FunctionDef f{};
  std::strcpy(f.name, "show");
  Statement top = statement(CMD_ASSIGNMENT, "@a = 1", 12, 40, 2, nullptr);
  Statement inside = statement(CMD_RETURN, "return @a;*!>", 3, 7, 0, &f);
  Statement line = statement(CMD_LINE, "@a = 1", 0, 40, 2, nullptr);
  Statement wide = statement(CMD_IF, "if (1)", 123456, 100000, 0, nullptr);
  // The four DbgLineForm values, as traced here: a first value of 1 adds "Line:" and the line
  // number in five columns; a second value of -1 omits the bracketed number; a third value of 1
  // puts "+" after it; a fourth value of 1 shows ">". The bool adds "!". Statement numbers are
  // right-aligned in five columns.
  EXPECT_EQ(dbgFormatLine(top.get(), DbgLineForm{0, -1, 0, 0}, false), "CMD:               12     @a = 1");
  EXPECT_EQ(dbgFormatLine(top.get(), DbgLineForm{0, -1, 0, 1}, true), "CMD:               12!>   @a = 1");
  EXPECT_EQ(dbgFormatLine(top.get(), DbgLineForm{1, -1, 0, 0}, false),
            "Line:   40 CMD:               12     @a = 1");
  // The statement's text is shown as it is, whatever characters it holds.
  EXPECT_EQ(dbgFormatLine(inside.get(), DbgLineForm{1, 1, 1, 1}, false),
            "Line:    7 [ 1]+FNC:(show      )    3 > return @a;*!>");
  // A function statement shows the function name padded to 10 characters in parentheses, in the 12
  // columns that a top-level statement leaves blank.
  EXPECT_EQ(dbgFormatLine(inside.get(), DbgLineForm{0, 0, 0, 0}, true), "[ 0] FNC:(show      )    3!  return @a;*!>");
  // A statement without a number has five blanks in its place.
  EXPECT_EQ(dbgFormatLine(line.get(), DbgLineForm{0, -1, 0, 0}, false),
            "CMD:" + std::string(12 + 5 + 2 + 2 + 1, ' ') + "@a = 1");
  EXPECT_EQ(dbgFormatLine(wide.get(), DbgLineForm{1, 12, 0, 0}, false),
            "Line:100000 [12] CMD:            123456   if (1)");
}

}  // namespace
