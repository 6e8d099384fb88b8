// The print formatting language and the output of print buffers: item formats,
// separators between items, lines kept open by :s:, _sep separator lines and
// the messages of bad formats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fn_test_hooks.h"
#include "script/print.h"

namespace {

using Lines = std::vector<std::string>;

class Print : public ::testing::Test {
 protected:
  // The fake console collects the written lines and the error messages. @sep holds a value that
  // print turns into a separator line, and @nl holds a line end.
  void SetUp() override {
    fntest::install();
    exptest::store().values["@s"] = exptest::strValue("abc");
    exptest::store().values["@n"] = exptest::intValue(7);
    exptest::store().values["@sep"] = exptest::strValue("\x05");
    exptest::store().values["@nl"] = exptest::strValue("\n");
  }
  // buffer_ lives for the whole test, so text kept open by :s: carries from one print call to the
  // next; it is freed here along with the hooks and the expression cache.
  void TearDown() override {
    cslPrintBufferFree(&buffer_);
    fnSetConsoleHooks(nullptr);
    expClearCache();
  }
  // Runs print with the items; the lines written by it.
  Lines print(const std::string& items) {
    // command.c_str() + 6 skips "print " so only the items are parsed. The buffer is written out
    // only if construction succeeds, and the call returns only the lines added by this print.
    std::string command = "print " + items;
    size_t before = fntest::console().lines.size();
    if (cslContructPrint(static_cast<CslConsole*>(fntest::fakeConsole()), command.c_str(),
                         command.c_str() + 6, &buffer_))
      cslOutputArea(static_cast<CslConsole*>(fntest::fakeConsole()), nullptr, &buffer_);
    const Lines& all = fntest::console().lines;
    return Lines(all.begin() + static_cast<long>(before), all.end());
  }
  // fill is the length of the text still held in the buffer; text may be null when nothing has
  // been held.
  std::string pending() const { return std::string(buffer_.text ? buffer_.text : "", buffer_.fill); }
  CslPrintBuffer buffer_{};
};

// Items are joined by one blank unless :n: is given. A width pads numbers on the left and strings
// on the right unless l or r is given, and never cuts a longer value. Reals get 2 decimals by
// default (1/3 prints "0.33", MAX(1, 2) prints "2.00"), and :p0: rounds 2/3 to "1". Integers such
// as @n print without decimals.
TEST_F(Print, ItemFormats) {
  const struct {
    const char* items;
    const char* line;
  } cases[] = {
      {"'a', 'b'", "a b"},
      {"'a', :n: 'b'", "ab"},
      {":5: 42", "   42"},
      {":5l: 42", "42   "},
      {":5: 'x'", "x    "},
      {":5r: 'x'", "    x"},
      {":2: 'longer'", "longer"},  // a value wider than its width is not cut
      {":p3: 1/3", "0.333"},
      {"1/3", "0.33"},
      {":p0: 2/3", "1"},
      {":8p1: 10/4, '|'", "     2.5 |"},
      {":4: 1.5", "1.50"},
      {"@s, @n, :3: @n", "abc 7   7"},
      {"'a' + 'b', 1 + 2 * 3", "ab 7"},
      {"'x,y', MAX(1, 2)", "x,y 2.00"},  // commas inside quotes and calls
      {"  :n:  'lead'  ", "lead"},
      {"", ""},
      {"'only', ", "only"},
  };
  for (const auto& c : cases) EXPECT_EQ(print(c.items), Lines{c.line}) << c.items;
}

// :s: leaves the line in the buffer instead of writing it. The next print continues it after a
// blank, or directly when that print starts with :n:.
TEST_F(Print, PartialLinesWaitForTheNextPrint) {
  EXPECT_EQ(print(":s: 'abc'"), Lines{});
  EXPECT_EQ(pending(), "abc");
  EXPECT_EQ(print("'def'"), Lines{"abc def"});
  EXPECT_EQ(print(":s: 'x'"), Lines{});
  EXPECT_EQ(print(":n: 'y'"), Lines{"xy"});
  EXPECT_EQ(pending(), "");
}

// A line end inside a value ends the output line there. As an item of its own it adds no blank on
// either side, and on its own it yields two empty lines.
TEST_F(Print, LineEndsInsideValues) {
  EXPECT_EQ(print("'a' + @nl + 'b', 'c'"), (Lines{"a", "b c"}));
  EXPECT_EQ(print("'x', @nl, 'y'"), (Lines{"x", "y"}));  // no blank round a line end
  EXPECT_EQ(print("@nl"), (Lines{"", ""}));
}

// The separator line first ends any open line, including one kept by :s:, and no empty line
// follows it.
TEST_F(Print, SeparatorLines) {
  EXPECT_EQ(print("'x', @sep"), (Lines{"x", "----"}));  // no empty line after it
  EXPECT_EQ(print("@sep"), (Lines{"----"}));
  EXPECT_EQ(print("'a', @sep, 'b'"), (Lines{"a", "----", "b"}));
  EXPECT_EQ(print(":s: 'p', @sep"), (Lines{"p", "----"}));
  EXPECT_EQ(pending(), "");
}

// A failed print writes no lines and one error made of the whole command, a colon and the message;
// the buffer is left empty.
TEST_F(Print, BadFormatsEndThePrint) {
  const struct {
    const char* items;
    const char* error;
  } cases[] = {
      {":5x: 1", "print :5x: 1: Unrecognised formatting character 'x' in print format string"},
      {":5 1", "print :5 1: Unrecognised formatting character ' ' in print format string"},
      {"'a', :5", "print 'a', :5: End of formatting character ':' missing in print statement"},
      {"'a', 1 +", "print 'a', 1 +: An operand was expected after '+' at position 13"},
      {"'a', @nosuch", "print 'a', @nosuch: Variable '@nosuch' is not defined in the current scope."},
      {"1/0", "print 1/0: Runtime error:Divide by zero"},
  };
  for (const auto& c : cases) {
    fntest::console().errors.clear();
    EXPECT_EQ(print(c.items), Lines{}) << c.items;
    EXPECT_EQ(fntest::console().errors, Lines{c.error}) << c.items;
    EXPECT_EQ(pending(), "") << c.items;  // nothing of a failed print is kept
  }
}

// A width beyond CSL_TEXT_LIMIT is refused with one error, while a width of 100000 is still
// honoured in full.
TEST_F(Print, HugeWidthsAreRefused) {
  EXPECT_EQ(print(":99999999999: 1"), Lines{});
  ASSERT_EQ(fntest::console().errors.size(), 1u);
  EXPECT_EQ(fntest::console().errors[0],
            "print :99999999999: 1: Printed text is longer than " + std::to_string(CSL_TEXT_LIMIT) + " bytes");
  EXPECT_EQ(print(":100000: 1").front().size(), 100000u);
}

TEST_F(Print, FormatReader) {
  const struct {
    const char* text;
    CslPrintFormat format;
    int rest;
  } cases[] = {
      {":", {-1, 2, CSL_ALIGN_AUTO, 1, 0}, 1},
      {"12:x", {12, 2, CSL_ALIGN_AUTO, 1, 0}, 3},
      {"lnsp4:", {-1, 4, CSL_ALIGN_LEFT, 0, 1}, 6},
      {"3rp:", {3, 0, CSL_ALIGN_RIGHT, 1, 0}, 4},
      {"p99:", {-1, 30, CSL_ALIGN_AUTO, 1, 0}, 4},  // at most 30 decimals
  };
  for (const auto& c : cases) {
    CslPrintFormat f;
    cslInitFormat(&f);
    char message[CSL_PRINT_MESSAGE_SIZE];
    const char* cursor = c.text;
    // cslGetFormat starts after the opening colon and leaves the cursor just past the closing one
    // ("12:x" consumes 3). The defaults are width -1, 2 decimals, auto alignment, separation on
    // and no line kept open. 'n' turns separation off, 's' keeps the line open, a bare 'p' means 0
    // decimals, and p99 is clamped to 30.
    ASSERT_EQ(cslGetFormat(nullptr, &cursor, &f, message), 1) << c.text;
    EXPECT_EQ(cursor - c.text, c.rest) << c.text;
    EXPECT_EQ(f.width, c.format.width) << c.text;
    EXPECT_EQ(f.decimals, c.format.decimals) << c.text;
    EXPECT_EQ(f.align, c.format.align) << c.text;
    EXPECT_EQ(f.separate, c.format.separate) << c.text;
    EXPECT_EQ(f.noNewline, c.format.noNewline) << c.text;
  }
}

}  // namespace
