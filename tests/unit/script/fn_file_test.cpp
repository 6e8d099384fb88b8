// FOPEN, FGETS and FCLOSE: identifiers, reading back what fprint wrote, long
// lines, bytes kept as read, and the messages for files that are not open.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "fn_test_hooks.h"
#include "script/files.h"
#include "script/print.h"

namespace {

// Each test gets its own directory, named with the process id and the test's name. It is made with
// "mkdir -p" and removed with "rm -rf" through the shell.
class FileFunctions : public ::testing::Test {
 protected:
  void SetUp() override {
    fntest::install();
    dir_ = ::testing::TempDir() + "fnfile_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::string make = "mkdir -p '" + dir_ + "'";
    // Stops the test before any file is opened if the directory could not be made.
    ASSERT_EQ(std::system(make.c_str()), 0);
  }
  void TearDown() override {
    // Closes every script file first, which writes any text still in the buffers, before the
    // directory is removed.
    cslCloseAllFiles();
    fnSetConsoleHooks(nullptr);
    expClearCache();
    std::string remove = "rm -rf '" + dir_ + "'";
    std::system(remove.c_str());
  }
  std::string path(const char* name) const { return dir_ + "/" + name; }
  // Quotes the full path and mode into a FOPEN expression and returns the evaluator's text of the
  // result: a file id, or "-1".
  std::string open(const char* name, const char* mode) {
    return fntest::eval("FOPEN('" + path(name) + "', '" + mode + "')");
  }
  static std::string readAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static std::string var(const char* name) {
    auto it = exptest::store().values.find(name);
    return it == exptest::store().values.end() ? "<none>" : it->second.s;
  }
  std::string dir_;
};

// Failed opens return -1. Each later successful open gets the previous id plus one, even after the
// first id was closed. A second FCLOSE of that id returns 0 and logs an "E:" line.
TEST_F(FileFunctions, IdentifiersCountUpAndAreNeverReused) {
  EXPECT_EQ(open("missing/none.txt", "r"), "-1");
  EXPECT_EQ(open("a.txt", "q"), "-1");  // not a stream-open mode
  int64_t first = std::stoll(open("a.txt", "w"));
  EXPECT_GE(first, CSL_FIRST_FILE_ID);
  EXPECT_EQ(fntest::eval("FCLOSE(" + std::to_string(first) + ")"), "1");
  EXPECT_EQ(std::stoll(open("a.txt", "r")), first + 1);
  EXPECT_EQ(std::stoll(open("b.txt", "a")), first + 2);
  // The closed identifier stays closed.
  EXPECT_EQ(fntest::eval("FCLOSE(" + std::to_string(first) + ")"), "0");
  EXPECT_EQ(fntest::console().lines.back(),
            "E:fclose() issued against unopen fileid " + std::to_string(first));
}

// What fprint formats into a file's buffer comes back line by line through FGETS.
TEST_F(FileFunctions, PrintedLinesReadBack) {
  // cslContructPrint formats one fprint item list into the file's print buffer and returns 1 on
  // success. cslOutputArea then writes the finished lines. As the expected file shows, ":s:"
  // leaves the line open, so "par" and "tial" join, and ":5:" and ":5l:" pad to width 5 on the
  // right and the left.
  int64_t out = std::stoll(open("data.txt", "w"));
  CslFile* file = cslFindFile(out);
  ASSERT_NE(file, nullptr);
  const char* prints[] = {"'first', 2", ":s: 'par'", ":n: 'tial'", ":5: 42, :5l: 'x', '|'", "''"};
  for (const char* items : prints) {
    std::string command = std::string("fprint ") + std::to_string(out) + ", " + items;
    ASSERT_EQ(cslContructPrint(nullptr, command.c_str(), items, &file->print), 1) << items;
    cslOutputArea(nullptr, file, &file->print);
  }
  ASSERT_EQ(fntest::eval("FCLOSE(" + std::to_string(out) + ")"), "1");
  EXPECT_EQ(readAll(path("data.txt")), "first 2\npartial\n   42 x     |\n\n");

  // FGETS returns the line's length without its newline and stores the text in the variable. Once
  // the file is exhausted it returns -1 on every call.
  std::string in = open("data.txt", "r");
  const char* expected[] = {"first 2", "partial", "   42 x     |", ""};
  for (const char* line : expected) {
    EXPECT_EQ(fntest::eval("FGETS(" + in + ", @line)"), std::to_string(std::strlen(line)));
    EXPECT_EQ(var("@line"), line);
  }
  EXPECT_EQ(fntest::eval("FGETS(" + in + ", @line)"), "-1");
  EXPECT_EQ(fntest::eval("FGETS(" + in + ", @line)"), "-1");
  EXPECT_EQ(var("@line"), "");  // unchanged at the end of the file
}

// The first construct fails on "_x" and adds nothing. The ":s:" text is an open line, so
// cslOutputArea writes nothing until FCLOSE flushes "kept" without a newline.
TEST_F(FileFunctions, TextLeftInTheBufferIsWrittenAtClose) {
  int64_t out = std::stoll(open("partial.txt", "w"));
  CslFile* file = cslFindFile(out);
  ASSERT_EQ(cslContructPrint(nullptr, "fprint", "'a', _x", &file->print), 0);  // fails: nothing added
  ASSERT_EQ(cslContructPrint(nullptr, "fprint", ":s: 'kept'", &file->print), 1);
  cslOutputArea(nullptr, file, &file->print);
  EXPECT_EQ(readAll(path("partial.txt")), "");
  ASSERT_EQ(fntest::eval("FCLOSE(" + std::to_string(out) + ")"), "1");
  EXPECT_EQ(readAll(path("partial.txt")), "kept");
}

// Files a script leaves open are closed at the end of the run, their last
// partial line written.
TEST_F(FileFunctions, FilesLeftOpenAreWrittenAtTheEnd) {
  // After cslCloseAllFiles the id no longer resolves, and the open "tail" was written on the same
  // line as "line".
  int64_t out = std::stoll(open("left.txt", "w"));
  CslFile* file = cslFindFile(out);
  ASSERT_EQ(cslContructPrint(nullptr, "fprint", "'line', :s: 'tail'", &file->print), 1);
  cslOutputArea(nullptr, file, &file->print);
  cslCloseAllFiles();
  EXPECT_EQ(cslFindFile(out), nullptr);
  EXPECT_EQ(readAll(path("left.txt")), "line tail");
}

// The 100000-byte line has one 'y' in the middle, so a line assembled wrongly from several reads
// would not match. The second line keeps its NUL byte and its '\r', giving a length of 9.
TEST_F(FileFunctions, LinesAreReadWhole) {
  std::string longLine(100000, 'x');
  longLine[54321] = 'y';
  {
    std::ofstream f(path("long.txt"), std::ios::binary);
    f << longLine << "\n" << std::string("nul\0byte", 8) << "\r\nlast";
  }
  std::string in = open("long.txt", "r");
  EXPECT_EQ(fntest::eval("FGETS(" + in + ", @a)"), "100000");
  EXPECT_EQ(var("@a"), longLine);
  EXPECT_EQ(fntest::eval("FGETS(" + in + ", @b)"), "9");
  EXPECT_EQ(var("@b"), std::string("nul\0byte\r", 9));
  EXPECT_EQ(fntest::eval("FGETS(" + in + ", @c)"), "4");  // no newline at the end
  EXPECT_EQ(var("@c"), "last");
  EXPECT_EQ(fntest::eval("FGETS(" + in + ", @c)"), "-1");
}

// A line longer than CSL_TEXT_LIMIT returns -2 and logs the path. The rest of that line is
// skipped, so the next FGETS returns "next".
TEST_F(FileFunctions, ALineBeyondTheLimitIsRefusedAndSkipped) {
  {
    std::ofstream f(path("huge.txt"), std::ios::binary);
    f << std::string(CSL_TEXT_LIMIT + 5, 'z') << "\nnext\n";
  }
  std::string in = open("huge.txt", "r");
  EXPECT_EQ(fntest::eval("FGETS(" + in + ", @a)"), "-2");
  EXPECT_EQ(fntest::console().lines.back(),
            "E:Line longer than " + std::to_string(CSL_TEXT_LIMIT) + " bytes in file '" + path("huge.txt") + "'");
  EXPECT_EQ(fntest::eval("FGETS(" + in + ", @a)"), "4");
  EXPECT_EQ(var("@a"), "next");
}

// Unknown ids make FGETS return -2 and FCLOSE return 0, each logging the id it was given. For
// 'abc', the message shows the number the string argument became.
TEST_F(FileFunctions, FilesThatAreNotOpen) {
  const struct {
    const char* text;
    const char* value;
    const char* line;
  } cases[] = {
      {"FGETS(99, @v)", "-2", "E:File Identifier 99 is not an open file"},
      {"FGETS(-1, @v)", "-2", "E:File Identifier -1 is not an open file"},
      {"FCLOSE(1)", "0", "E:fclose() issued against unopen fileid 1"},
      {"FCLOSE('abc')", "0", "E:fclose() issued against unopen fileid 3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fntest::eval(c.text), c.value) << c.text;
    EXPECT_EQ(fntest::console().lines.back(), c.line) << c.text;
  }
  // A constant as the second argument is refused with an error. Since no case succeeded, @v was
  // never created.
  EXPECT_EQ(fntest::eval("FGETS(100, 'x')"), "error: The second parameter to function 'FGETS' must be a variable");
  EXPECT_EQ(var("@v"), "<none>");
}

// A file opened with "w" cannot be read, so FGETS reports the path and returns -2.
TEST_F(FileFunctions, ReadingAFileOpenedForWritingFails) {
  std::string out = open("w.txt", "w");
  EXPECT_EQ(fntest::eval("FGETS(" + out + ", @v)"), "-2");
  EXPECT_EQ(fntest::console().lines.back(), "E:Could not read file '" + path("w.txt") + "'");
}

// A copy of the hooks with no setVariable callback makes FGETS fail after the line is read. The
// shared hooks are restored afterwards.
TEST_F(FileFunctions, WithoutVariablesTheLineCannotBeAssigned) {
  {
    std::ofstream f(path("one.txt"));
    f << "line\n";
  }
  std::string in = open("one.txt", "r");
  FnConsoleHooks noVariables = fntest::hooks();
  noVariables.setVariable = nullptr;
  fnSetConsoleHooks(&noVariables);
  EXPECT_EQ(fntest::eval("FGETS(" + in + ", @v)"), "-2");
  EXPECT_EQ(fntest::console().lines.back(), "E:fgets() can not assign variable");
  fnSetConsoleHooks(&fntest::hooks());
}

// Parsing alone runs the trial evaluation. This checks that FOPEN, FCLOSE and FGETS log nothing
// there and create no file: both the empty read and the failed probe confirm never.txt is absent.
TEST_F(FileFunctions, TheTrialEvaluationOpensNothing) {
  exptest::Parsed p;
  std::string text = "FOPEN('" + path("never.txt") + "', 'w') + FCLOSE(100) + FGETS(100, @v)";
  exptest::parse(p, text, 6, StatementOperators);
  ASSERT_NE(p.ctx, nullptr) << p.error;
  EXPECT_TRUE(fntest::console().lines.empty());
  EXPECT_EQ(readAll(path("never.txt")), "");
  std::ifstream probe(path("never.txt"));
  EXPECT_FALSE(probe.good());
}

}  // namespace
