// The local command parser: items and values, its messages, yes/no readings and
// the help texts built from the command table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "startup/cmdparse.h"
#include "startup/cmdtable.h"

namespace {

// Checks the local command parser against the command table. Each test builds a Parse, whose
// constructor runs ParseCommand once and gathers every line the parser prints into a Collected
// list, each line tagged by its kind. The tests then compare three things: the keyword and value
// items of accepted commands, the echo followed by a single error line for rejected ones, and the
// help text printed for "?" requests at a given screen width. The yes/no tests read items back
// through cslItemIsYes and cslOptionIsYes after a parse succeeds.
struct Collected {
  std::vector<std::string> lines;  // "E:" echo, "!:" error, "I:" information
};

// Output callback handed to ParseCommand. A negative length means the text is NUL-terminated;
// otherwise exactly length bytes are taken. The echo flag wins over the error flag, so a line with
// both set is tagged "E:".
void collect(void* context, int echo, int error, const char* text, int length) {
  auto* c = static_cast<Collected*>(context);
  std::string t = length < 0 ? std::string(text) : std::string(text, length);
  c->lines.push_back((echo ? "E:" : error ? "!:" : "I:") + t);
}

// Runs one parse in its constructor. valid holds ParseCommand's result, which the tests expect to
// be 1 for an accepted command and 0 for a rejected one. The work buffer is the text length plus
// 64 bytes.
struct Parse {
  int valid;
  CslParsedCommand parsed{};
  Collected out;
  std::vector<char> work;
  explicit Parse(const std::string& text, int width = 80) : work(text.size() + 64) {
    valid = ParseCommand(text.c_str(), static_cast<int>(text.size()), 0, work.data(),
                         work.size(), CslCommands, &parsed, width, collect, &out);
  }
  // Renders an item as keyword or keyword=value. A present but empty value, as in "pwd()", still
  // prints the "=", giving "pwd=".
  std::string item(int i) const {
    const CslCommandItem& it = parsed.items[i];
    return std::string(it.keyword) + (it.value ? "=" + std::string(it.value) : "");
  }
};

// The cases show that blanks around and inside brackets are trimmed and the keyword's case is
// kept, as in "=SET". Nested brackets stay inside the outer value. A value on the command keyword
// itself, as in "=syn(dq)", becomes item 0's value.
TEST(ParseCommand, SplitsItemsAndTrimsBracketedValues) {
  struct Case {
    const char* text;
    std::vector<std::string> items;
  } cases[] = {
      {"=set units(auto)", {"=set", "units=auto"}},
      {"  =SET   units (  auto  )  cmdhist(7)", {"=SET", "units=auto", "cmdhist=7"}},
      {"=syn(dq) cmd(dis ql(*) where(curdepth gt 0))",
       {"=syn=dq", "cmd=dis ql(*) where(curdepth gt 0)"}},
      {"=import file(a b.tlx) quiet sof", {"=import", "file=a b.tlx", "quiet", "sof"}},
      {"=conn pwd()", {"=conn", "pwd="}},
      {"=show key", {"=show", "key"}},
  };
  for (const Case& c : cases) {
    Parse p(c.text);
    ASSERT_EQ(p.valid, 1) << c.text;
    ASSERT_EQ(p.parsed.count, static_cast<int>(c.items.size())) << c.text;
    for (size_t i = 0; i < c.items.size(); i++) EXPECT_EQ(p.item(static_cast<int>(i)), c.items[i]);
    // An accepted command prints nothing, not even its echo.
    EXPECT_TRUE(p.out.lines.empty()) << c.text;
  }
}

// Every rejection prints the command first and then one error line. Positions count from 1: in
// "=set 5" the '5' is the sixth character, so it is reported at position 6.
TEST(ParseCommand, ErrorsFollowTheEchoAndStopTheCommand) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"=set units(auto) ,", "Unexpected character ',' found at position 18"},
      {"=set 5", "Unexpected character '5' found at position 6"},
      {"=set units(auto", "Missing closing bracket for bracket at position 11"},
      {"=syn(a cmd(b)", "Missing closing bracket for bracket at position 5"},
      {"=set a b c d e f g h i j k l m n o p q r s t", "Too many command parameters"},
      {"=nothing", "Unrecognised command '=nothing'"},
      {"=set nothing(1)", "Unrecognised parameter 'nothing'"},
      {"=cls(x)", "Parameter '=cls' does not have any values"},
      {"=show conns(x)", "Parameter 'conns' does not have any values"},
      {"=set units", "Missing value for parameter 'units'"},
      {"=syn cmd(x)", "Missing value for parameter '=syn'"},
      {"=show ?x", nullptr},
  };
  for (const Case& c : cases) {
    Parse p(c.text);
    EXPECT_EQ(p.valid, 0) << c.text;
    ASSERT_GE(p.out.lines.size(), 2u) << c.text;
    EXPECT_EQ(p.out.lines[0], std::string("E:") + c.text);
    // A null message checks only the echo and that something follows it, because "=show ?x" may
    // print more than one line.
    if (c.message) {
      ASSERT_EQ(p.out.lines.size(), 2u) << c.text;
      EXPECT_EQ(p.out.lines[1], std::string("!:") + c.message);
    }
  }
  // Twenty items are allowed, the twenty-first is not.
  EXPECT_EQ(Parse("=set a b c d e f g h i j k l m n o p q r s").out.lines.back(),
            "!:Unrecognised parameter 'a'");
}

TEST(ParseCommand, OptionalValuesAndYesNoReadings) {
  Parse p("=show key noecho(off) scroll(no)");
  ASSERT_EQ(p.valid, 1);
  // key stands alone (its table has an empty entry); yes/no keywords are "no"
  // only with "no"; on/off keywords are "off" with "off" or "no".
  EXPECT_EQ(cslItemIsYes(p.parsed.items[1]), 1);
  // noecho reads as a yes/no keyword, so its "off" does not make it no.
  EXPECT_EQ(cslItemIsYes(p.parsed.items[2]), 1);
  EXPECT_EQ(cslItemIsYes(p.parsed.items[3]), 0);
  Parse q("=echo cmds(no) resp(NO) blank(off) input(yes)");
  ASSERT_EQ(q.valid, 1);
  // The third argument matches the result only where the option is absent ("lang"). "resp(NO)"
  // shows that the match on "no" ignores case, and blank(off) still reads as yes.
  EXPECT_EQ(cslOptionIsYes(&q.parsed, "cmds", 1), 0);
  EXPECT_EQ(cslOptionIsYes(&q.parsed, "resp", 1), 0);
  EXPECT_EQ(cslOptionIsYes(&q.parsed, "blank", 0), 1);
  EXPECT_EQ(cslOptionIsYes(&q.parsed, "lang", 0), 0);
  // sound and wrap behave as on/off keywords here, so both "off" and "no" give 0, while
  // bright(yes) gives 1.
  Parse r("=set sound(off) wrap(no) bright(yes)");
  EXPECT_EQ(cslItemIsYes(r.parsed.items[1]), 0);
  EXPECT_EQ(cslItemIsYes(r.parsed.items[2]), 0);
  EXPECT_EQ(cslItemIsYes(r.parsed.items[3]), 1);
}

TEST(CommandHelp, SyntaxComesFromTheTablesAndWrapsToTheWidth) {
  Parse list("=?");
  ASSERT_GE(list.out.lines.size(), 3u);
  EXPECT_EQ(list.out.lines[1], "I:Commands available are:");
  bool hiddenShown = false;
  bool synShown = false;
  for (const std::string& l : list.out.lines) {
    // qdepth is a hidden keyword: it must not appear anywhere in the command list.
    hiddenShown = hiddenShown || l.find("qdepth") != std::string::npos;
    synShown = synShown || l.rfind("I:=syn(<name>)", 0) == 0;
  }
  EXPECT_FALSE(hiddenShown);
  EXPECT_TRUE(synShown);

  // At width 40 the keyword help gives the quoted syntax with every value, an indented
  // description, and then one line per value with its own description.
  Parse keyword("=show scrn(?)", 40);
  std::vector<std::string> expected = {
      "E:=show scrn(?)",
      "I:\"=show scrn(help | keys | mqsc | next | sets)\"",
      "I:    Switch the screen",
      "I:where values are:",
      "I:  help - The help screen",
      "I:  keys - The key screen",
      "I:  mqsc - The output screen",
      "I:  next - The next screen",
      "I:  sets - The settings screen",
  };
  EXPECT_EQ(keyword.out.lines, expected);

  Parse optional("=show key(?)");
  // An optional keyword is shown in square brackets, with its on/off choices inside.
  EXPECT_EQ(optional.out.lines[1], "I:\"=show [key(on | off)]\" - Show key press information");

  // At width 60 descriptions wrap under their own column; a list of values too
  // long for its column puts the description on the next line.
  std::vector<std::string> conn = Parse("=conn ?", 60).out.lines;
  ASSERT_GE(conn.size(), 20u);
  const std::vector<std::string> head = {
      "E:=conn ?",
      "I:Command syntax:",
      "I:\"=conn <parms>\" - Connect to a queue manager",
      "I:where <parms> are:",
      "I:  qm(<value>)                - The queue manager to",
      "I:                               administer",
  };
  EXPECT_EQ(std::vector<std::string>(conn.begin(), conn.begin() + 6), head);
  const std::vector<std::string> tail = {
      "I:  compmsg(rle | zlibfast | zlibhigh | lz4fast | lz4high)",
      "I:                               The message compression of",
      "I:                               the client channel",
  };
  EXPECT_EQ(std::vector<std::string>(conn.end() - 3, conn.end()), tail);
  // The limit of 62 is the width of 60 plus the two-character "I:" tag that collect adds. Every
  // wrapped line, including the continuation lines aligned under the description column, must fit
  // within it.
  for (const std::string& l : conn) EXPECT_LE(l.size(), 62u) << l;
}

TEST(CommandHelp, ReleaseListLeavesOutUnlistedReleases) {
  // The fix-pack releases (9.0.0 ... 9.4.x) are accepted but not listed.
  const std::vector<std::string> expected = {
      "E:=ccdt version(?)",
      "I:\"=ccdt version(<MQ release>)\" - The MQ release whose MQCD version is written",
      "I:where values are:",
      "I:  5.0", "I:  5.1", "I:  5.2", "I:  5.3", "I:  6.0", "I:  7.0", "I:  7.1", "I:  7.5",
      "I:  8.0", "I:  9.0", "I:  9.1", "I:  9.2", "I:  9.3", "I:  9.4",
      "I:  An MQ release, or s<n> for MQCD version n",
  };
  // Only the major releases are listed; the final line names the other accepted forms instead of
  // enumerating them.
  EXPECT_EQ(Parse("=ccdt version(?)").out.lines, expected);
}

}  // namespace
