// The script executor: blocks and loops, functions and their frames, gotos,
// variables, system variables, the error report and the error function, command
// substitution and imports, run through the real reader and executor.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>

#include "common/memory.h"
#include "script/reader.h"
#include "scripthost.h"

namespace {

using scripttest::Host;

struct Case {
  const char* script;
  const char* expected;
};

void runCases(const Case* cases, size_t n) {
  for (size_t i = 0; i < n; i++) {
    Host h;
    h.runFile(cases[i].script);
    EXPECT_EQ(h.output(), cases[i].expected) << cases[i].script;
  }
}

TEST(Executor, BlocksAndLoops) {
  const Case cases[] = {
      // The body of an if or else on the same line runs only with its branch.
      {"@a = 1\nif (@a = 1) print 'x'\nelse print 'y'\nendif", "x"},
      {"@a = 2\nif (@a = 1) print 'x'\nelse print 'y'\nendif", "y"},
      {"if (0) print 'x' ; endif ; print 'z'", "z"},
      {"@n = 0\nwhile (@n < 3)\n@n = @n + 1\nprint 'idx', _idxWhile\nendwhile\nprint 'num', _numWhile",
       "idx 1\nidx 2\nidx 3\nnum 3"},
      {"@n = 0\nwhile (1)\n@n = @n + 1\nif (@n = 2)\nbreak\nendif\nendwhile\nprint @n", "2"},
      {"@n = 0\nwhile (@n < 4)\n@n = @n + 1\nif (@n % 2)\ncontinue\nendif\nprint @n\nendwhile", "2\n4"},
      // Nested loops keep their own indexes.
      {"@i = 0\nwhile (@i < 2)\n@i = @i + 1\n@j = 0\nwhile (@j < 3)\n@j = @j + 1\nendwhile\n"
       "print _idxWhile, _numWhile\nendwhile",
       "1 3\n2 3"},
      {"foritem ('a, b ,, c')\nprint _idxItem, _item\nendfor\nprint _numItem, '[' + _item + ']'",
       "1 a\n2 b\n3 c\n3 []"},
      {"foritem ('x,y')\nforitem ('1,2')\nendfor\nprint _item, _idxItem\nendfor", "x 1\ny 2"},
      {"print 1\nleave\nprint 2", "1"},
      {"continue\nprint 'on'", "'continue' issued while not in loop\non"},
  };
  runCases(cases, std::size(cases));
}

TEST(Executor, FunctionsAndFrames) {
  const Case cases[] = {
      {"func f(x, y)\nreturn @x * 10 + @y\nendfunc\nprint f(3, 4)", "34"},
      {"func fact(n)\nif (@n <= 1)\nreturn 1\nendif\nreturn @n * fact(@n - 1)\nendfunc\nprint fact(10)",
       "3628800"},
      // A function sees its caller's variables and updates them; after var it
      // has its own.
      {"func g()\nprint 'sees', @v\n@v = 'changed'\nvar w\n@w = 'mine'\nendfunc\n@v = 'orig'\n@w = 'caller'\n"
       "g()\nprint @v, @w",
       "sees orig\nchanged caller"},
      {"func g()\nvar v\n@v = 'local'\nendfunc\n@v = 'orig'\ng()\nprint @v", "orig"},
      // A parameter without an argument exists but is not set.
      {"func p(a, b)\nprint 'a', @a\nprint 'b', @b\nendfunc\np(1)\nprint 'not reached'",
       "a 1\nRuntime error: print 'b', @b\nFile Location: Line 3 of file:'test.tlx'\n"
       "Error Message: Variable '@b' is not defined in the current scope."},
      // Locals die with the frame; the return value is a copy.
      {"func s()\nvar t\n@t = 'text'\nreturn @t\nendfunc\nprint s()\nprint @t",
       "text\nRuntime error: print @t\nFile Location: Line 7 of file:'test.tlx'\n"
       "Error Message: Variable '@t' is not defined in the current scope."},
      // A goto leaves both loops and goes on after them.
      {"func g()\n@i = 0\nwhile (@i < 5)\n@i = @i + 1\n@j = 0\nwhile (@j < 5)\n@j = @j + 1\n"
       "if (@j = 2)\ngoto out\nendif\nendwhile\nendwhile\nprint 'not here'\nlabel out\n"
       "print 'out at', @i, @j, _numWhile\nendfunc\ng()\nprint 'after'",
       "out at 1 2 1\nafter"},
      {"func g()\n@k = 0\nlabel again\n@k = @k + 1\nif (@k < 3)\ngoto again\nendif\nreturn @k\nendfunc\nprint g()",
       "3"},
      // A return inside loops ends them and the function.
      {"func g()\nwhile (1)\nwhile (1)\nreturn 'inner'\nendwhile\nendwhile\nendfunc\nprint g()", "inner"},
  };
  runCases(cases, std::size(cases));
}

// A variable reference finds its variable once and keeps it while nothing
// changes which variable the name finds: a local that comes or a frame left
// makes it look again (deletions: tests/e2e/script/resolved_variables.t).
TEST(Executor, ResolvedReferencesFollowTheFrames) {
  const Case cases[] = {
      {"@x = 'global'\nfunc f(mine)\nif (@mine = 1)\nvar x\n@x = 'local'\nendif\nprint @x\nendfunc\n"
       "f(0)\nf(1)\nf(0)\nprint @x",
       "global\nlocal\nglobal\nglobal"},
      // The same assignment sets the caller's variable, then a local of the
      // same name, then the caller's again.
      {"func g(own)\nif (@own)\nvar c\nendif\n@c = @own + 1\nreturn @c\nendfunc\n@c = 0\n"
       "print g(0), @c\nprint g(5), @c\nprint g(0), @c",
       "1 1\n6 1\n1 1"},
  };
  runCases(cases, std::size(cases));
}

// Functions that recurse without end are stopped at a depth limit, or earlier
// when the stack would not hold more calls; the message names the function.
TEST(Executor, RecursionWithoutEndIsStopped) {
  const char* script = "func r(n)\nreturn r(@n + 1)\nendfunc\nprint r(1)\nfunc c(n)\nc(@n + 1)\nendfunc\nc(1)";
  Host h;
  h.runFile(script);
  std::vector<std::string> lines = h.shown();
  ASSERT_EQ(lines.size(), 7u) << h.output();
  EXPECT_EQ(lines[0], "Runtime error: return r(@n + 1)");
  EXPECT_EQ(lines[2].rfind("Error Message: Function 'r' not called: calls are nested ", 0), 0u) << lines[2];
  EXPECT_EQ(lines[3], "0");
  EXPECT_EQ(lines[6].rfind("Error Message: Function 'c' not called: calls are nested ", 0), 0u) << lines[6];

  Host small;
  small.ctx->script.stackBudget = 256 * 1024;
  small.runFile(script);
  EXPECT_EQ(small.shown().at(2), "Error Message: Function 'r' not called: calls are nested too deeply for the stack");
}

TEST(Executor, VariablesAndSystemVariables) {
  setenv("HOME", "/home/tester", 1);
  const Case cases[] = {
      {"print @HOME", "/home/tester"},
      {"@HOME = 'mine'\nprint @HOME", "mine"},
      {"@a[1] = 'x'\n@a[2, 3] = 5\n@i = 2\nprint @a[1], @a[@i, 3]", "x 5"},
      {"@a = 'same'\n@a = @a\n@a = @a + @a\nprint @a", "samesame"},
      {"_stream = 'abc'\nprint _stream\n_stream = 5", "abc\nThe _stream system variable should be set to a string"},
      {"_time = 5\nprint 'stopped'", "You can not set the value of system variable _time."},
      {"print _os, +_nl, +_sep, _lastrcstr, _qmgr = '', _platform, _responses",
       "PLINUX 1 1 None 1 NOTCONNECTED -1"},
      {"print @none", "Runtime error: print @none\nFile Location: Line 1 of file:'test.tlx'\n"
                      "Error Message: Variable '@none' is not defined in the current scope."},
      {"@x = _nothing", "Line 1 of file 'test.tlx'\n@x = _nothing\n"
                        "Unrecognised system variable '_nothing' at position 5"},
  };
  runCases(cases, std::size(cases));
}

TEST(Executor, ErrorsAndTheErrorFunction) {
  const Case cases[] = {
      // The error function is called and execution goes on.
      {"func onerr()\nprint 'error function called'\nendfunc\n_error_func = 'onerr'\nprint 'x', @undefined\n"
       "print 'going on', _error_func",
       "Runtime error: print 'x', @undefined\nFile Location: Line 5 of file:'test.tlx'\n"
       "Error Message: Variable '@undefined' is not defined in the current scope.\n"
       "error function called\ngoing on onerr"},
      {"_error_func = 'nosuch'\nprint 'stopped'", "Error function nosuch is not defined."},
      // An assignment that fails has no effect; the run goes on.
      // A failing assignment or condition names the statement and where it
      // was read; the assignment has no effect and the script goes on.
      {"@a = 1\n@a = @a / 0\nprint @a",
       "Runtime error: @a = @a / 0\nFile Location: Line 2 of file:'test.tlx'\n"
       "Error Message: Runtime error:Divide by zero\n1"},
      // A failing if condition stops the run.
      {"if (@nosuch = 1)\nendif\nprint 'stopped'",
       "Runtime error: if (@nosuch = 1)\nFile Location: Line 1 of file:'test.tlx'\n"
       "Error Message: Variable '@nosuch' is not defined in the current scope."},
      {"@z = 0\nwhile (1)\nif (2 / @z)\nendif\nendwhile",
       "Runtime error: if (2 / @z)\nFile Location: Line 3 of file:'test.tlx'\n"
       "Error Message: Runtime error:Divide by zero"},
      // Positions point into the statement shown, the text inside the
      // brackets of a foritem included.
      {"foritem (1 +)\nendfor",
       "Runtime error: foritem (1 +)\nFile Location: Line 1 of file:'test.tlx'\n"
       "Error Message: An operand was expected after '+' at position 11"},
      {"while (@nosuch)\nendwhile\nprint 'stopped'",
       "Runtime error: while (@nosuch)\nFile Location: Line 1 of file:'test.tlx'\n"
       "Error Message: Variable '@nosuch' is not defined in the current scope."},
  };
  runCases(cases, std::size(cases));
}

TEST(Executor, CommandsSubstitutionAndInsertedStatements) {
  Host h;
  ASSERT_TRUE(h.runFile("@q = 'MYQ'\ndis ql(<@q>) all\n\"dis \" + @q\n@c = '<@q>'\ndis q(<@c>)\n"
                        "dis x(<@nosuch>)\nprint 'stopped'"));
  // A substituted value that holds "<@...>" is not substituted again.
  EXPECT_EQ(h.commands, (std::vector<std::string>{"dis ql(MYQ) all", "dis MYQ", "dis q(<@q>)"}));
  EXPECT_EQ(h.output(), "dis ql(MYQ) all\ndis MYQ\ndis q(<@q>)\nRuntime error: dis x(<@nosuch>)\n"
                        "File Location: Line 6 of file:'test.tlx'\n"
                        "Error Message: Variable '@nosuch' is not defined in the current scope.");
}

// A command set given while nothing runs (the "-C" commands) runs at once; one
// with a parse error runs nothing; an all-blank one adds a blank statement when
// asked to.
TEST(Executor, CommandSetsRunAtOnce) {
  Host h;
  EXPECT_EQ(cmdParseCommandSet(h.ctx, 0, 0, "dis a ; @x = 5 ; dis <@x>"), 1);
  EXPECT_EQ(h.commands, (std::vector<std::string>{"dis a", "dis 5"}));
  EXPECT_EQ(cmdParseCommandSet(h.ctx, 0, 0, "dis c ; endif"), 0);
  EXPECT_EQ(h.commands.size(), 2u);
  EXPECT_EQ(h.ctx->script.list.first, nullptr);
  h.main.echo.blank = 1;
  EXPECT_EQ(cmdParseCommandSet(h.ctx, 0, 1, "   "), 1);
  EXPECT_EQ(h.shown().back(), "");
}

TEST(Executor, StopOnErrorEndsTheFile) {
  Host h;
  h.main.stopOnError = 1;
  ASSERT_TRUE(h.runFile("fail one\ndis two\n"));
  EXPECT_EQ(h.commands, std::vector<std::string>{"fail one"});
  EXPECT_EQ(h.output(), "fail one\nfailed: fail one\nCommand file processing terminated due to error");
}

TEST(Executor, ImportsRunTheirStatementsInPlace) {
  Host h;
  std::ofstream(h.dir + "/lib.tlx") << "func twice(a)\nreturn @a * 2\nendfunc\nprint 'parm', @_Parm[1], @_Parm[2]\n"
                                       "print 'bad', @nosuch\n";
  h.runFile("print 'start'\n=import file(lib.tlx) parms(QUEUE(A), 'x,y')\nprint twice(21)\n");
  EXPECT_EQ(h.output(), "start\nparm QUEUE(A) 'x,y'\nRuntime error: print 'bad', @nosuch\n"
                        "File Location: Line 5 of file:'lib.tlx'\nimported from: Line 2 of file:'test.tlx'\n"
                        "Error Message: Variable '@nosuch' is not defined in the current scope.");

  Host broken;
  std::ofstream(broken.dir + "/bad.tlx") << "endif\n";
  broken.runFile("=import file(bad.tlx)\nprint 'after'\n");
  EXPECT_EQ(broken.output(), "Line 1 of file 'bad.tlx'\nendif\n'endif' not expected outside of an if statement\n"
                             "Unexpected token 'endif' found.");
}

TEST(Executor, ForeachWalksTheResponses) {
  Host h;
  h.responses = {"AMQ8409I: Display Queue details.\n   QUEUE(Q1)  TYPE(QLOCAL)\n   CURDEPTH(5) DESCR(12)",
                 "AMQ8409I: Display Queue details.\n   QUEUE(Q2)  TYPE(QLOCAL)\n   CURDEPTH(0) DESCR(a, b)",
                 "AMQ8409I: Display Queue details."};
  h.runFile("foreach (dis ql(*) curdepth)\nprint _idxEach, QUEUE, CURDEPTH + 1, DESCR + 1, '[' + MAXDEPTH + ']'\n"
            "print _lastresp\nendfor\nprint _numEach\nforeach (alter ql(x))\nendfor");
  EXPECT_EQ(h.commands, std::vector<std::string>{"dis ql(*) curdepth"});
  // DESCR stays text: plus a number gives its length plus the number.
  EXPECT_EQ(h.output(), "dis ql(*) curdepth\n1 Q1 6 3 []\nQUEUE(Q1) TYPE(QLOCAL) CURDEPTH(5) DESCR(12)\n"
                        "2 Q2 1 5 []\nQUEUE(Q2) TYPE(QLOCAL) CURDEPTH(0) DESCR(a, b)\n2\n"
                        "Runtime error: foreach (alter ql(x))\nFile Location: Line 6 of file:'test.tlx'\n"
                        "Error Message: foreach() statement expects DISPLAY or RESET QSTATS command. "
                        "Command 'alter' received");
}

// Statements that have run are freed, and the statements a loop inserts are
// removed pass by pass: the heap does not grow with the number of passes.
TEST(Executor, MemoryStaysFlatOverALongRun) {
  Host h;
  ASSERT_TRUE(h.runFile("@i = 0\nwhile (@i < 5000)\n@i = @i + 1\n\"dis \" + @i\n@s = 'x' + @i\n"
                        "if (@i = 10 | @i = 5000)\nmem\nendif\nendwhile\n"));
  ASSERT_EQ(h.memoryBlocks.size(), 2u);
  EXPECT_EQ(h.memoryBlocks[0], h.memoryBlocks[1]);
  EXPECT_EQ(h.ctx->script.list.first, nullptr);  // everything that ran is gone
}

}  // namespace

namespace {

// Whatever a script makes (statements, functions, frames, variables, imports,
// inserted statements) is freed when the console's script state goes.
TEST(Executor, NothingIsLeftAllocated) {
  int before = CSGetMemCounters().blocks;
  {
    Host h;
    std::ofstream(h.dir + "/lib.tlx") << "func half(a)\nreturn @a / 2\nendfunc\n";
    h.runFile("=import file(lib.tlx)\n@a[1] = 'x'\nfunc f(n)\nvar t\n@t = 'y' + @n\nreturn @t\nendfunc\n"
              "foritem ('a,b')\n@r = f(_item)\n\"dis \" + @r\nendfor\nprint half(5)\nwhile (1)\nprint @bad\nendwhile\n");
    EXPECT_NE(h.output().find("2.50"), std::string::npos) << h.output();
  }
  EXPECT_EQ(CSGetMemCounters().blocks, before);
}

}  // namespace

namespace {

struct EchoCase {
  const char* script;
  CmdEcho echo;
  const char* expected;
};

// The seven echo settings decide what a run shows of its statements.
TEST(Echo, SettingsOfTheReadContext) {
  const CmdEcho standard{1, 1, 0, 0, 1, 1, 0};
  CmdEcho lang = standard, quiet = standard, func = standard, blank = standard, noCmds = standard;
  lang.lang = 1;
  quiet.input = 0;
  func.func = 1;
  blank.blank = 1;
  noCmds.cmds = 0;
  const char* functions = "func f()\ndis inside\n@x = 1\nendfunc\nf()\ndis outside";
  const EchoCase cases[] = {
      {"@a = 1\ndis x\nif (1)\nendif", standard, "dis x"},
      {"@a = 1\ndis x\nif (1)\nendif", lang, "@a = 1\ndis x\nif (1)\nendif"},
      {"@a = 1\ndis x", quiet, ""},
      {"dis x", noCmds, ""},
      {functions, standard, "dis outside"},
      {functions, lang, "f()\ndis outside"},
      {functions, func, "dis inside\ndis outside"},
      {"dis a\n\ndis b", blank, "dis a\n\ndis b"},
      {"dis a\n\ndis b", standard, "dis a\ndis b"},
  };
  for (const EchoCase& c : cases) {
    Host h;
    h.main.echo = c.echo;
    h.runFile(c.script);
    EXPECT_EQ(h.output(), c.expected) << c.script;
  }
}

// Away from line mode a statement that is not echoed is kept hidden, but a loop
// keeps no more of them in a row than the history holds.
TEST(Echo, HiddenStatementsOfALoopAreBounded) {
  Host h;
  h.ctx->display.flags = 0;
  h.ctx->set.history = 50;
  h.runFile("@i = 0\nwhile (@i < 1000)\n@i = @i + 1\nendwhile\n");
  int hidden = 0;
  for (CslLine* l = h.ctx->display.sections[CSL_SCN_OUTPUT].oldest; l; l = l->next)
    if (l->type & CSL_LT_HIDDENREPLY) hidden++;
  EXPECT_EQ(hidden, 50);
}

}  // namespace
