// Command substitution keeps reply data text: a substituted value stays inside
// the one command it was put in, whatever it holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/lexeme.h"
#include "script/variables.h"
#include "scripthost.h"

namespace {

using scripttest::Host;

// Sets @v to the value (which may hold any byte but NUL) in the host's globals.
void setValue(Host& h, const std::string& value) {
  Lexeme l{};
  lexSetString(&l, value.data(), static_cast<int64_t>(value.size()));
  ASSERT_NE(cslSetVariable(h.ctx, 0, 0, "@v", 2, &l), nullptr);
}

// Each hostile value tries to end its quote, split the command at ";", start a
// statement or reach the expression of a print, a filter or a loop header, to
// run upper('hit'): the output must never show its result "HIT".
struct Hostile {
  const char* name;
  std::string value;
};

std::vector<Hostile> hostileValues() {
  return {
      {"quote", "x');print upper('hit'),('"},
      {"double quote", "x\"), print upper(\"hit\"), (\""},
      {"both quotes", "a'b\"c"},
      {"semicolon", "A;print upper('hit')"},
      {"semicolon in quotes", "x';print upper('hit');'"},
      {"substitution", "<@w>"},
      {"statement", "@w = upper('hit')"},
      {"newline", "A\nprint upper('hit')"},
      {"NUL", std::string("A\0;print upper('hit')", 21)},
      {"where clause", "*) =where(upper('hit') = upper('hit')"},
      {"where clause hiding the next", "*) =WHERE(upper('hit') = 'x') descr('"},
      {"function", "upper(upper('hit'))"},
      {"long", std::string(50000, 'Q') + "';print upper('hit')"},
  };
}

std::string doubled(const std::string& value) {
  std::string out;
  for (char c : value) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out;
}

TEST(Substitution, HostileValuesStayTextInTheirOneCommand) {
  for (const Hostile& v : hostileValues()) {
    SCOPED_TRACE(v.name);
    Host h;
    setValue(h, v.value);
    ASSERT_TRUE(h.runFile("@w = 'fine'\n"
                          "alter ql(COPY) descr('<@v>')\n"
                          "dis ql(<@v>) =where(curdepth > 0) ; print 'next'\n"));
    std::string out = h.output();
    EXPECT_EQ(out.find("HIT"), std::string::npos) << out.substr(0, 300);
    ASSERT_GE(h.commands.size(), 1u);
    // A value is text up to a NUL byte, which no command can hold.
    std::string text = v.value.substr(0, v.value.find('\0'));
    // Inside an MQSC quoted string the quotes are doubled, as MQSC escapes them.
    EXPECT_EQ(h.commands[0], "alter ql(COPY) descr('" + doubled(text) + "')");
    bool hasClause = v.value.find("=where") != std::string::npos ||
                     v.value.find("=WHERE") != std::string::npos;
    if (hasClause) {
      // A value may not add a clause of the program's own that evaluates: the
      // run-time error ends the file.
      EXPECT_EQ(h.commands.size(), 1u);
      EXPECT_NE(out.find("can not add a =WHERE"), std::string::npos) << out.substr(0, 300);
    } else {
      ASSERT_EQ(h.commands.size(), 2u);
      EXPECT_EQ(h.commands[1], "dis ql(" + text + ") =where(curdepth > 0)");
      EXPECT_NE(out.find("next"), std::string::npos);
    }
  }
}

// In an expression (print, a foritem header) a value is a text: a plain number
// stays a number, anything else is quoted, and a value that no quote can hold
// is refused with a run-time error rather than run.
TEST(Substitution, InExpressionsValuesAreTexts) {
  struct Case {
    std::string value;
    std::string expected;
  } cases[] = {
      {"12", "13"},
      {"x\"), upper(\"hit\"), (\"", "x\"), upper(\"hit\"), (\""},
      {"upper('hit')", "upper('hit')"},
      {"a'b\"c", "Runtime error: print <@v>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Host h;
    setValue(h, c.value);
    ASSERT_TRUE(h.runFile(c.value == "12" ? "print <@v> + 1\n" : "print <@v>\n"));
    ASSERT_FALSE(h.shown().empty());
    EXPECT_EQ(h.shown()[0], c.expected);
  }
  Host h;
  setValue(h, "a,upper('hit')");
  ASSERT_TRUE(h.runFile("foritem(<@v>)\nprint _item\nendfor\nprint 'v=<@v>'\n"));
  EXPECT_EQ(h.shown(), (std::vector<std::string>{"a", "upper('hit')", "Runtime error: print 'v=<@v>'",
                                                 "File Location: Line 4 of file:'test.tlx'",
                                                 "Error Message: A substituted value holds the quote "
                                                 "that encloses it in an expression"}));
}

// A value can not make the command a print statement, nor bring a synonym.
TEST(Substitution, ValuesDoNotMakeStatements) {
  Host h;
  setValue(h, "print");
  ASSERT_TRUE(h.runFile("<@v> upper('hit')\n"));
  EXPECT_EQ(h.output().find("HIT"), std::string::npos) << h.output();
  EXPECT_NE(h.output().find("can not make a print"), std::string::npos) << h.output();
}

}  // namespace
