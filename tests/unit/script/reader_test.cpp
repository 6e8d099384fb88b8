// The script reader and parser: line joining and splitting, statement
// recognition, block structure and every parse-error message, run through the
// real reader on small command files.
#include <gtest/gtest.h>

#include <string>

#include "scripthost.h"

namespace {

using scripttest::Host;

// expected is either the space-joined statement kinds or the exact output, depending on the test.
struct Case {
  const char* script;
  const char* expected;
};

TEST(Reader, StatementsOfLinesAndPieces) {
  const Case cases[] = {
      {"DIS QL(*) ; DIS QA(*)", "MULTILINE COMMAND COMMAND"},
      {"* a comment\n\nDIS X", "COMMENT BLANK LINE COMMAND"},
      {"DIS X ;", "LINE COMMAND"},
      {"print 'a;b' ; dis x(1;2)", "MULTILINE COMMAND COMMAND"},
      {"if (1) print 'x' ; endif", "MULTILINE IF COMMAND ENDIF"},
      {"if (1)\nprint 'x'\nelse print 'y'\nendif", "LINE IF LINE COMMAND LINE ELSE COMMAND LINE ENDIF"},
      {"@a = 1", "LINE ASSIGNMENT"},
      {"@a[1, @i] = 3", "LINE ASSIGNMENT"},
      {"_stream = 'x'", "LINE ASSIGNMENT"},
      {"@a == 'x*'", "LINE EXPRESSION"},
      {"\"dis q\"", "LINE EXPRESSION"},
      {"sort(@a)", "LINE FUNCTIONSTMT"},
      {"while (1)\nbreak\ncontinue\nendwhile", "LINE WHILE LINE BREAK LINE CONTINUE LINE ENDWHILE"},
      {"foritem ('a') print _item\nendfor", "LINE FORITEM COMMAND LINE ENDFOR"},
      {"foreach (dis ql(*))\nendfor", "LINE FOREACH LINE ENDFOR"},
      {"leave", "LINE LEAVE"},
      // A definition, with the comments before it, goes to the function body.
      {"* about f\nfunc f(a)\nreturn @a\nendfunc\nf(1) ; f", "MULTILINE CALL CALL"},
      {"DIS QL(A) ; func g()\nendfunc", "MULTILINE COMMAND"},
  };
  // A fresh Host per case keeps functions and variables from one script out of the next.
  for (const Case& c : cases) {
    Host h;
    // A line split by ";" shows as MULTILINE followed by one kind per piece, but a ";" inside
    // quotes or brackets does not split. A block keyword followed by a command on the same line
    // gives two kinds, such as IF then COMMAND. Function definitions leave no kinds of their own,
    // and a bare "f" is recognised as a CALL like "f(1)".
    EXPECT_EQ(h.parseKinds(c.script), c.expected) << c.script;
  }
}

TEST(Reader, ContinuationLines) {
  const Case cases[] = {
      // "-" keeps the next line's indentation; "+" (or "+-") joins with one blank.
      {"DIS QL(A-\n   B)", "DIS QL(A   B)"},
      {"DIS QL(A +\n   B)", "DIS QL(A B)"},
      {"DIS QL(A +-\n   B)", "DIS QL(A B)"},
      {"DIS -\n  X  -\n Y", "DIS   X Y"},
      {"  DIS X +\n\n", "DIS X"},
      // The joined line is split at ";" afterwards.
      {"a ; dis b(-\nc) ; d", "a|dis b(c)|d"},
      {"DIS X -", "DIS X"},
  };
  // Only commands are recorded in h.commands, so the joined text of each continued command is
  // compared, with "|" between commands.
  for (const Case& c : cases) {
    Host h;
    // Leading blanks of a command are dropped, and a trailing continuation mark at the end of the
    // file is simply removed.
    ASSERT_TRUE(h.runFile(c.script)) << c.script;
    std::string got;
    for (const std::string& command : h.commands) got += (got.empty() ? "" : "|") + command;
    EXPECT_EQ(got, c.expected) << c.script;
  }
}

// An error shows the line number, the line's own text and the message; some errors add a second
// message line. A missing terminator is reported on the last line read, and a repeated label only
// at the endfunc that closes its function. A function called before its definition is
// unrecognised, and argument counts are checked at the call.
TEST(Reader, ParseErrorsAreReportedWithTheirLine) {
  const Case cases[] = {
      {"endif", "Line 1 of file 'test.tlx'\nendif\n'endif' not expected outside of an if statement\n"
                "Unexpected token 'endif' found."},
      {"else", "Line 1 of file 'test.tlx'\nelse\n'else' not expected outside of an if statement\n"
               "Unexpected token 'else' found."},
      {"endfor", "Line 1 of file 'test.tlx'\nendfor\n'endfor' not expected outside of a for loop\n"
                 "Unexpected token 'endfor' found."},
      {"endwhile", "Line 1 of file 'test.tlx'\nendwhile\n'endwhile' not expected outside of a while loop"},
      {"endfunc", "Line 1 of file 'test.tlx'\nendfunc\n'endfunc' not expected outside of a function"},
      // Inside another block a terminator is the wrong one, not out of place.
      {"while (1)\nendif\nendwhile",
       "Line 2 of file 'test.tlx'\nendif\nFound 'endif' where 'endwhile' was expected"},
      {"if (1)\nendfor\nendif", "Line 2 of file 'test.tlx'\nendfor\nFound 'endfor' where 'endif' was expected"},
      {"while (1)\nif (1)\nendwhile\nendif",
       "Line 3 of file 'test.tlx'\nendwhile\nFound 'endwhile' where 'endif' was expected"},
      {"foreach(dis q(*))\nwhile (1)\nENDFOR\nendwhile\nendfor",
       "Line 3 of file 'test.tlx'\nENDFOR\nFound 'endfor' where 'endwhile' was expected"},
      {"if (1)\nforitem(1)\nelse\nendfor\nendif",
       "Line 3 of file 'test.tlx'\nelse\nFound 'else' where 'endfor' was expected"},
      {"if (1)\nelse\nelse\nendif", "Line 3 of file 'test.tlx'\nelse\nFound 'else' where 'endif' was expected"},
      {"func f()\nif (1)\nendfunc",
       "Line 3 of file 'test.tlx'\nendfunc\nFound 'endfunc' where 'endif' was expected"},
      {"break", "Line 1 of file 'test.tlx'\nbreak\n'break' issued while not in loop"},
      {"func f()\nbreak\nendfunc", "Line 2 of file 'test.tlx'\nbreak\n'break' issued while not in loop"},
      {"while (1)\nbreak now\nendwhile",
       "Line 2 of file 'test.tlx'\nbreak now\nUnexpected text 'now' following 'break'."},
      {"return 1", "Line 1 of file 'test.tlx'\nreturn 1\nReturn statements can only be used inside functions."},
      {"label a", "Line 1 of file 'test.tlx'\nlabel a\nLabels can only be used inside functions."},
      {"goto a", "Line 1 of file 'test.tlx'\ngoto a\nGoto statements can only be used inside functions."},
      {"func f()\nleave\nendfunc",
       "Line 2 of file 'test.tlx'\nleave\nYou can not use 'leave' from within a function, please use 'return'."},
      {"func f()\nfunc g()\nendfunc\nendfunc",
       "Line 2 of file 'test.tlx'\nfunc g()\nYou can not define a function within another function"},
      {"var", "Line 1 of file 'test.tlx'\nvar\nEmpty parameter list in var statement."},
      {"var a, 1b", "Line 1 of file 'test.tlx'\nvar a, 1b\nInvalid variable name '1b'."},
      {"f(1)\nfunc f(a)\nendfunc", "Line 1 of file 'test.tlx'\nf(1)\nUnrecognised function 'f' used."},
      {"if @a = 1\nendif", "Line 1 of file 'test.tlx'\nif @a = 1\nExpected '(' after 'if'"},
      {"while (@a < 1\nendwhile", "Line 1 of file 'test.tlx'\nwhile (@a < 1\n')' missing after 'while'"},
      {"foreach dis ql(*)\nendfor",
       "Line 1 of file 'test.tlx'\nforeach dis ql(*)\nExpected '(' to follow foreach statement"},
      {"foreach (dis ql(*)\nendfor",
       "Line 1 of file 'test.tlx'\nforeach (dis ql(*)\nClosing bracket missing from foreach statement"},
      {"foreach (dis ql(*); dis qa(*))\nendfor",
       "Line 1 of file 'test.tlx'\nforeach (dis ql(*); dis qa(*))\nOnly one command is allowed in a foreach statement"},
      {"foritem x\nendfor", "Line 1 of file 'test.tlx'\nforitem x\nExpected '(' to follow foritem statement"},
      {"foritem ('a'\nendfor",
       "Line 1 of file 'test.tlx'\nforitem ('a'\nClosing bracket missing from foritem statement"},
      {"if (1)\nprint 'x'", "Line 2 of file 'test.tlx'\nprint 'x'\n'endif' not found before end of file"},
      {"while (1)", "Line 1 of file 'test.tlx'\nwhile (1)\n'endwhile' not found before end of file"},
      {"foritem ('a')", "Line 1 of file 'test.tlx'\nforitem ('a')\n'endfor' not found before end of file"},
      {"func f()", "Line 1 of file 'test.tlx'\nfunc f()\n'endfunc' not found before end of file"},
      {"func f(a b)\nendfunc", "Line 1 of file 'test.tlx'\nfunc f(a b)\nExpected ',' after parameter 'a'"},
      {"func f(a", "Line 1 of file 'test.tlx'\nfunc f(a\nExpected ')' at the end of the parameter list for function 'f'"},
      {"func f(1a)\nendfunc", "Line 1 of file 'test.tlx'\nfunc f(1a)\n'1a' is not a valid parameter variable name"},
      {"func f(abcdefghijabcdefghijabcdefghij12)\nendfunc",
       "Line 1 of file 'test.tlx'\nfunc f(abcdefghijabcdefghijabcdefghij12)\n"
       "Variable 'abcdefghijabcdefghijabcdefghij12' is too long. Variable names are limited 31 characters"},
      {"func 9f()\nendfunc", "Line 1 of file 'test.tlx'\nfunc 9f()\n'9f' is not a valid function name"},
      {"func", "Line 1 of file 'test.tlx'\nfunc\nExpected function name after 'func'"},
      {"func f\nendfunc", "Line 1 of file 'test.tlx'\nfunc f\nExpected '(' after 'f'"},
      {"func abcdefghijabcdefghijabcdefghij12()\nendfunc",
       "Line 1 of file 'test.tlx'\nfunc abcdefghijabcdefghijabcdefghij12()\n Function name "
       "'abcdefghijabcdefghijabcdefghij12' is too long. Functions names are limited 31 characters"},
      {"func f(a)\nendfunc\nf(1, 2)", "Line 3 of file 'test.tlx'\nf(1, 2)\nFunction 'f' takes only 1 parameter."},
      {"func f()\nendfunc\nf(1)", "Line 3 of file 'test.tlx'\nf(1)\nFunction 'f' does not take any parameters."},
      {"func f(a,b)\nendfunc\nf(1,2,3)", "Line 3 of file 'test.tlx'\nf(1,2,3)\nFunction 'f' only takes 2 parameters."},
      {"func f()\nendfunc\nf(1",
       "Line 3 of file 'test.tlx'\nf(1\nMissing close bracket ')' at the end of parmaeter list for function 'f'."},
      {"func f()\ngoto nowhere\nendfunc",
       "Line 2 of file 'test.tlx'\ngoto nowhere\nNo definiton of label 'nowhere' found in function 'f'."},
      {"func f()\nlabel x\nlabel x\nendfunc",
       "Line 4 of file 'test.tlx'\nendfunc\nLabel 'x' is defined more than once in function 'f'."},
      {"func f()\nlabel 9x\nendfunc", "Line 2 of file 'test.tlx'\nlabel 9x\nLabel '9x is not a valid label identifier."},
      {"func f()\nlabel\nendfunc", "Line 2 of file 'test.tlx'\nlabel\nExpected label name after 'label' keyword."},
      {"func f()\nlabel a b\nendfunc", "Line 2 of file 'test.tlx'\nlabel a b\nUnexpected text 'b' following label."},
      // A goto may leave loops, never enter one.
      {"func f()\ngoto inside\nwhile (1)\nlabel inside\nendwhile\nendfunc",
       "Line 2 of file 'test.tlx'\ngoto inside\nThe goto statement on line 2 and label 'inside' on line 4 "
       "are not in the same loop scope."},
      {"@a[1 = 2", "Line 1 of file 'test.tlx'\n@a[1 = 2\nMissing ']' on expression"},
      {"@a = (1", "Line 1 of file 'test.tlx'\n@a = (1\nThe ')' to match the '(' at position 5 was not found"},
  };
  // Every script must fail, and the whole output must match the expected text exactly.
  for (const Case& c : cases) {
    Host h;
    EXPECT_FALSE(h.runFile(c.script)) << c.script;
    EXPECT_EQ(h.output(), c.expected) << c.script;
  }
}

TEST(Reader, AFileWithAParseErrorRunsNothing) {
  Host h;
  EXPECT_FALSE(h.runFile("print 'before'\ndis q\nwhile (1)\nendif\nendwhile\nprint 'after'\n"));
  EXPECT_TRUE(h.commands.empty());
  EXPECT_EQ(h.output().find("before"), std::string::npos) << h.output();
}

TEST(Reader, OverlongInputIsRefusedWithoutOverrun) {
  Host h;
  // Each line is limited to 9998 characters; the file is refused as a whole, so 'after' is never
  // printed.
  std::string line = "print '" + std::string(12000, 'x') + "'\nprint 'after'\n";
  EXPECT_FALSE(h.runFile(line));
  EXPECT_EQ(h.output(), "Line 1 is longer than 9998 characters");

  Host joined;
  std::string continued;
  // Each physical line is 4 + 9000 + 2 = 9006 characters, under the line limit, but the joined
  // command passes 51199 within seven lines, and the error names the line where the command
  // starts.
  for (int i = 0; i < 7; i++) continued += "dis " + std::string(9000, 'q') + " -\n";
  continued += "x\nprint 'after'\n";
  EXPECT_FALSE(joined.runFile(continued));
  EXPECT_EQ(joined.output(), "The command starting on line 1 is longer than 51199 characters");
}

// A parse error is shown under its whole line, so its position counts from
// the start of the line, whichever statement of the line it is in.
TEST(Reader, ParseErrorPositionsPointIntoTheLineShown) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"@b = 1 *", "An operand was expected after '*' at position 7"},
      {"print 'a'; @b = 1 *", "An operand was expected after '*' at position 18"},
      {"print 'a' ;  @b = 1 + ; print 'c'", "An operand was expected after '+' at position 20"},
      {"if (1 +)\nendif", "An operand was expected after '+' at position 6"},
      {"@a = 1; if (@a = 1) @b = (2\nendif", "The ')' to match the '(' at position 25 was not found"},
  };
  // Positions are zero-based offsets into the whole line: in "print 'a'; @b = 1 *" the '*' stands
  // at offset 18, even though its statement starts at offset 11.
  for (const Case& c : cases) {
    Host h;
    EXPECT_FALSE(h.runFile(c.text));
    std::string out = h.output();
    EXPECT_EQ(out.substr(out.rfind('\n') + 1), c.message) << c.text;
  }
}

// A NUL byte would silently cut the line short: the line is refused by its own
// number, however long or short it is and wherever the NUL stands.
TEST(Reader, NulBytesAreNamedOnTheirLine) {
  struct Case {
    std::string text;
    const char* message;
  } cases[] = {
      {std::string("print 'a'\nprint 'b\0c'\nprint 'd'\n", 33), "Line 2 contains a NUL character"},
      {std::string("\0\n", 2), "Line 1 contains a NUL character"},
      {std::string("print 'a'\n\nprint 'x' -\n'y\0'\n", 28), "Line 4 contains a NUL character"},
      {"print 'a'\n" + std::string("print '") + std::string(20000, 'x') + std::string("\0'\n", 3),
       "Line 2 is longer than 9998 characters"},
  };
  // The lengths are given explicitly so each NUL stays inside the std::string. A NUL on a
  // continuation line is reported by that line's own number (4, not 3), and on an overlong line
  // the length error is reported instead.
  for (const Case& c : cases) {
    Host h;
    EXPECT_FALSE(h.runFile(c.text));
    EXPECT_EQ(h.output(), c.message);
  }
}

TEST(Reader, DeeplyNestedBlocks) {
  std::string nested;
  // The innermost block sets @i to 1, so every one of the 1000 loops runs once; the expected
  // output "done 1" shows that all of them were closed. Wrapping the same text in an if makes 1001
  // levels, one past the limit.
  for (int i = 0; i < 1000; i++) nested += "while (@i < 1)\n";
  nested += "@i = 1\n";
  for (int i = 0; i < 1000; i++) nested += "endwhile\n";
  nested += "print 'done', @i\n";
  Host h;
  ASSERT_TRUE(h.runFile("@i = 0\n" + nested)) << h.output();
  EXPECT_EQ(h.output(), "done 1");

  Host deeper;
  EXPECT_FALSE(deeper.runFile("if (1)\n" + nested + "endif\n"));
  EXPECT_NE(deeper.output().find("Blocks are nested more than 1000 deep"), std::string::npos);
}

TEST(Reader, TypedLinesRunOneAtATime) {
  Host h;
  // Typed lines run as soon as each statement or block is complete. An error there shows the
  // offending line and its message without a file header, and the lines after it still run. A
  // typed 'endif' with no open if is reported like one in a file.
  h.runTyped("@a = 5\nif (@a = 5)\nprint 'yes'\nendif\nprint 'typed', @a ; print 'two'\n"
             "@b = (\nprint 'still here'\nendif\n");
  EXPECT_EQ(h.output(),
            "yes\ntyped 5\ntwo\n@b = (\nAn operand was expected after '(' at position 5\nstill here\n"
            "endif\n'endif' not expected outside of an if statement\nUnexpected token 'endif' found.");
}

}  // namespace
