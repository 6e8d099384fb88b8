// SYSTEM in its SYNC and ASYNC forms, WAIT, GETKEY and EVAL.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "fn_test_hooks.h"

namespace {

using Clock = std::chrono::steady_clock;

// Returns the elapsed time on the steady clock as a double, so a change to the wall clock cannot
// move the timing checks. It gives lower bounds for SYNC and WAIT and upper bounds for ASYNC and
// the zero-length waits.
double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// True whenever stat succeeds, for any kind of file. The tests use it to see whether a shell
// command has created its flag file.
bool exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

class SystemFunctions : public ::testing::Test {
 protected:
  // Installing the hooks first empties the collected console and the variable store before each
  // test. The directory name joins the process id and the test name, so concurrent runs and
  // separate tests never share flag files. The ASSERT ends the test if mkdir fails.
  void SetUp() override {
    fntest::install();
    dir_ = ::testing::TempDir() + "fnsys_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    ASSERT_EQ(std::system(("mkdir -p '" + dir_ + "'").c_str()), 0);
  }
  // Detaching the hooks keeps later suites from writing into this file's collected console. The
  // expression cache that EVAL fills is also emptied here.
  void TearDown() override {
    fnSetConsoleHooks(nullptr);
    expClearCache();
    std::system(("rm -rf '" + dir_ + "'").c_str());
  }
  std::string dir_;
};

// The command sleeps one second before it touches the flag. Elapsed time of at least 1.0 together
// with an existing flag shows that SYNC returned only after the shell ended.
TEST_F(SystemFunctions, SyncWaitsForTheCommand) {
  std::string flag = dir_ + "/sync";
  auto start = Clock::now();
  EXPECT_EQ(fntest::eval("SYSTEM('sleep 1; touch " + flag + "', CONST.SYNC)"), "1");
  EXPECT_GE(secondsSince(start), 1.0);
  EXPECT_TRUE(exists(flag));
  EXPECT_GE(fntest::console().refreshes, 1);  // output so far is written before it runs
  // A command that fails still ran: the shell ended normally.
  EXPECT_EQ(fntest::eval("SYSTEM('exit 3', 1)"), "1");
}

// The one-parameter call runs 'sleep 3', yet both calls together must return in under 2 seconds.
// This shows that the default form does not wait either.
TEST_F(SystemFunctions, AsyncDoesNotWait) {
  std::string flag = dir_ + "/async";
  auto start = Clock::now();
  EXPECT_EQ(fntest::eval("SYSTEM('sleep 3')"), "1");
  EXPECT_EQ(fntest::eval("SYSTEM('touch " + flag + "', CONST.ASYNC)"), "1");
  EXPECT_LT(secondsSince(start), 2.0);
  // Polls at most 100 times, 20 ms apart (about 2 seconds), for the background touch to appear.
  for (int i = 0; i < 100 && !exists(flag); i++) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(exists(flag));
}

// Each failure returns "0" and writes an error line, which the line hook prefixes with "E:". Mode
// 3 gives the same message as CONST.SYNC + CONST.ASYNC.
TEST_F(SystemFunctions, FailuresShowTheirReason) {
  EXPECT_EQ(fntest::eval("SYSTEM('/no/such/program arg')"), "0");
  ASSERT_FALSE(fntest::console().lines.empty());
  EXPECT_EQ(fntest::console().lines.back(), "E:errno(2) No such file or directory");
  EXPECT_EQ(fntest::eval("SYSTEM('   ', 2)"), "0");
  EXPECT_EQ(fntest::console().lines.back(), "E:No command supplied");
  const fntest::Case cases[] = {
      {"SYSTEM('true', 3)", "error: The second parameter to function system() cannot specify both SYNC and ASYNC."},
      {"SYSTEM('true', CONST.SYNC + CONST.ASYNC)",
       "error: The second parameter to function system() cannot specify both SYNC and ASYNC."},
      {"SYSTEM()", "error: Function SYSTEM takes 1 or 2 parameters"},
      {"SYSTEM('a', 1, 2)", "error: Function SYSTEM takes 1 or 2 parameters"},
  };
  fntest::checkCases(cases, fntest::eval);
}

// WAIT(0.3) refreshes the console exactly once before it sleeps. Negative, empty and zero waits
// each return 1 without sleeping, so their sum is "3" in well under 0.2 s.
TEST_F(SystemFunctions, WaitSleepsAfterRefreshing) {
  auto start = Clock::now();
  EXPECT_EQ(fntest::eval("WAIT(0.3)"), "1");
  EXPECT_GE(secondsSince(start), 0.3);
  EXPECT_EQ(fntest::console().refreshes, 1);
  start = Clock::now();
  EXPECT_EQ(fntest::eval("WAIT(-5) + WAIT('') + WAIT(0)"), "3");
  EXPECT_LT(secondsSince(start), 0.2);
}

TEST_F(SystemFunctions, GetKeyUsesTheConsoleWhenItReadsKeys) {
  FnConsoleHooks withKeys = fntest::hooks();
  // The replaced readKey returns 27 only when asked to wait 4 seconds and 0 otherwise. So
  // GETKEY(4) compared with CONST.KEY_ESC gives 1, and GETKEY(1) gives 0.
  withKeys.readKey = [](void*, int seconds) { return seconds == 4 ? 27 : 0; };
  fnSetConsoleHooks(&withKeys);
  EXPECT_EQ(fntest::eval("GETKEY(4) = CONST.KEY_ESC"), "1");
  EXPECT_EQ(fntest::eval("GETKEY(1)"), "0");
  // withKeys is a local, so the standard hooks go back before its address goes out of scope.
  fnSetConsoleHooks(&fntest::hooks());
}

TEST_F(SystemFunctions, Eval) {
  // Worked example for @s: EVAL(@s) gives 1 + 2 * 3 = 7, and doubling that gives the expected 14.
  exptest::store().values["@s"] = exptest::strValue("1 + 2 * 3");
  // @self holds text that evaluates @self again, so it recurses until the depth limit reports 50
  // levels.
  exptest::store().values["@self"] = exptest::strValue("EVAL(@self)");
  const fntest::Case cases[] = {
      {"EVAL('1 + 2')", "3"},
      {"EVAL(@s) * 2", "14"},
      {"EVAL('\"a\" + \"b\"')", "'ab'"},
      {"EVAL('SUBSTR(\"hello\", 2, 3)')", "'ell'"},
      {"EVAL(42)", "42"},
      {"EVAL('EVAL(\"7\")')", "7"},
      {"EVAL('1 +')", "error: An operand was expected after '+' at position 2"},
      {"EVAL('')", "error: No expression given"},
      {"EVAL('1/0')", "error: Runtime error:Divide by zero"},
      {"EVAL('@nosuch')", "error: Variable '@nosuch' is not defined in the current scope."},
      {"EVAL(@self)", "error: Function EVAL() is nested too deeply (50 levels)"},
  };
  fntest::checkCases(cases, fntest::eval);
}

// Expressions without a console (reply filters, the fuzz targets) cannot reach
// outside the program.
TEST_F(SystemFunctions, OutsideScriptsNothingIsRunOrOpened) {
  const fntest::Case cases[] = {
      {"SYSTEM('touch never', 1)", "error: Function SYSTEM() can only be used in scripts"},
      {"FOPEN('never', 'w')", "error: Function FOPEN() can only be used in scripts"},
      {"WAIT(100)", "error: Function WAIT() can only be used in scripts"},
      {"GETKEY(100)", "error: Function GETKEY() can only be used in scripts"},
  };
  fntest::checkCases(cases, [](const std::string& text) { return exptest::eval(text); });
  // "never" is a relative path, so this confirms that neither SYSTEM's touch nor FOPEN created it
  // in the working directory.
  EXPECT_FALSE(exists("never"));
}

// The console stops EVAL within EVAL when the stack runs low.
TEST_F(SystemFunctions, EvalStopsWhenTheStackRunsLow) {
  FnConsoleHooks low = fntest::hooks();
  // stackLow always reports a low stack, so even a trivial EVAL is refused. The standard hooks
  // restored below give "1" for the same text.
  low.stackLow = [](void*) { return 1; };
  fnSetConsoleHooks(&low);
  EXPECT_EQ(fntest::eval("EVAL('1')"), "error: Function EVAL() is nested too deeply for the stack");
  fnSetConsoleHooks(&fntest::hooks());
  EXPECT_EQ(fntest::eval("EVAL('1')"), "1");
}

// EVAL's texts are cached; its string results must outlive the cache entries.
TEST_F(SystemFunctions, EvalResultsOutliveTheCache) {
  // The expression is parsed directly rather than through fntest::eval. That keeps the result
  // lexeme first alive while other evaluations run.
  exptest::Parsed p;
  exptest::parse(p, "EVAL('\"kept\"') + EVAL('\"!\"')", 6, StatementOperators);
  ASSERT_NE(p.ctx, nullptr);
  // The fake console lets the EVAL calls inside this context reach the hooks.
  p.ctx->user.console = fntest::fakeConsole();
  Lexeme first;
  ASSERT_EQ(expEvaluateExpression(p.ctx, &first), 1);
  // Forty distinct EVAL texts fill the cache with other entries before first is shown. Each
  // returns i + 1; for example '5 + 1' gives "6".
  for (int i = 0; i < 40; i++) EXPECT_EQ(fntest::eval("EVAL('" + std::to_string(i) + " + 1')"), std::to_string(i + 1));
  EXPECT_EQ(exptest::show(&first), "'kept!'");
  // first owns its string result and must be released here, since it was never passed through
  // exptest::show's caller.
  expReleaseLex(&first, 0);
}

}  // namespace
