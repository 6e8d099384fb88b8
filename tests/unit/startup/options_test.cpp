// Option reading: every error ends with its message and status 132.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "channeltables/releases.h"
#include "console/testconsole.h"
#include "startup/options.h"

namespace {

// Result of one parse: the status, the text written to the error stream, and the options that were
// filled.
struct Parsed {
  int status;
  std::string err;
  CslOptions options;
};

// Builds a null-terminated argv with the program name first and captures the error stream. r is
// value-initialised, so options the parse does not touch stay zero.
Parsed parse(std::vector<std::string> words) {
  words.insert(words.begin(), "tamlo");
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  CapturedStream err;
  Parsed r{};
  r.status = cslParseOptions(static_cast<int>(words.size()), argv.data(), &r.options, err.file);
  r.err = err.text();
  return r;
}

// Usage's text as written, used to build the messages expected for unknown options.
std::string usage() {
  CapturedStream s;
  Usage(s.file);
  return s.text();
}

// Every case must end with 132 and exactly its message. "5x" fails like an out-of-range value. "-V
// 4.2" lists the accepted releases. Unknown words are followed by a blank line and the usage text.
// "-?" prints the usage alone, still with 132.
TEST(Options, ErrorsWriteTheirMessageAndEndWith132) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"-c", "0"}, "Please use a COLUMN value between 1 and 50\n"},
      {{"-c", "51"}, "Please use a COLUMN value between 1 and 50\n"},
      {{"-c", "5x"}, "Please use a COLUMN value between 1 and 50\n"},
      {{"-w", "-1"}, "Please use non negative width value.\n"},
      {{"-w", "wide"}, "Please use non negative width value.\n"},
      {{"-T", "ez!x.trc"}, "Unknown trace component 'z'\n"},
      {{"-T", "e!trace.log"}, "Trace file should be of type .trc\n"},
      {{"-T", "trace.log"}, "Trace file should be of type .trc\n"},
      {{"-T", "/no/such/dir/x.trc"}, "Can not open trace file '/no/such/dir/x.trc'\n"},
      {{"-V", "s13"}, "The supported range MQCD Versions is between 0 and 12 (inclusive)\n"},
      {{"-V", "0x"}, "The supported range MQCD Versions is between 0 and 12 (inclusive)\n"},
      {{"-V", "4.2"},
       "Value values for -V parameter are :\n   5.0, 5.1, 5.2, 5.3, 6.0, 7.0, 7.1, 7.5, 8.0, "
       "9.0, 9.1, 9.2, 9.3, 9.4\n"},
      {{"-z"}, "Unrecognised parameter '-z'\n\n" + usage()},
      {{"-ez"}, "Unrecognised parameter '-ez'\n\n" + usage()},
      {{"-f", "extra"}, "Unrecognised parameter 'extra'\n\n" + usage()},
      {{"-m"}, "Unrecognised parameter '-m'\n\n" + usage()},
      {{"-?"}, usage()},
  };
  // c.args[0] tags which case failed.
  for (const Case& c : cases) {
    Parsed r = parse(c.args);
    EXPECT_EQ(r.status, 132) << c.args[0];
    EXPECT_EQ(r.err, c.message) << c.args[0];
  }
}

TEST(Options, ValuesAndFlagsAreRecorded) {
  std::string longName(60, 'Q');
  Parsed r = parse({"-c", "50", "-w0", "-ef", "-m", longName, "-q", "CMDQ", "-r", "RQ", "-p", "PFX*",
                 "-v", "VIA", "-l", "-d", "channel(C1)", "-C", "dis qmgr", "-F", " /tmp/ ",
                 "-i", "in.tlx", "-s", "-S", "-x", "-j", "-t", "tab.json", "-Dkt", "-!", "--",
                 "ignored-after-dashes"});
  // The word after "--" is left over and reported.
  EXPECT_EQ(r.status, 132);
  // Letters can be combined into one word, as "-ef" and "-lsSxjn", and "-w0" carries its value
  // with no blank.
  r = parse({"-c", "50", "-w0", "-ef", "-m", longName, "-q", "CMDQ", "-lsSxjn", "-Dkt", "-!",
             "-V", "7.1"});
  ASSERT_EQ(r.status, 0) << r.err;
  const CslOptions& o = r.options;
  EXPECT_EQ(o.columns, 50);
  EXPECT_EQ(o.width, 0);
  EXPECT_TRUE(o.noEcho && o.fileMode && o.client && o.stopOnError && o.forceSave);
  EXPECT_TRUE(o.noImplicitConnect && o.ccdtJson && o.ccdtBinary && o.debugMode && o.debugTrace);
  // The 60-character queue manager name is cut to 50 characters.
  EXPECT_EQ(std::string(o.qmgr), std::string(50, 'Q'));
  EXPECT_STREQ(o.cmdq, "CMDQ");
  // "-Dkt" leaves DBG_K as the only bit in debugOpt.
  EXPECT_EQ(o.debugOpt, DBG_K);
  // "-V 7.1" sets the global OutputMQCDVersion through the release table, where 7.1 is version 10.
  EXPECT_EQ(OutputMQCDVersion, 10);
  EXPECT_EQ(parse({"-D", "bcdeglmPs"}).options.debugOpt,
            DBG_B | DBG_C | DBG_D | DBG_E | DBG_G | DBG_L | DBG_M | DBG_P | DBG_S);
  // Without the options, columns and width stay at -1.
  EXPECT_EQ(parse({}).options.columns, -1);
  EXPECT_EQ(parse({}).options.width, -1);
}

TEST(Options, UsageListsTheOptionsInTableOrder) {
  std::string text = usage();
  EXPECT_EQ(text.find("TAMLO"), 0u);
  EXPECT_NE(text.find("\n  [ V"), std::string::npos);
  EXPECT_NE(text.find("\nUsage: TAMLO <Optional flags as below>\n"), std::string::npos);
  size_t c = text.find("        [-c  <Number of columns>]\n");
  size_t x = text.find("        [-x  No implicit connect]\n");
  size_t bang = text.find("        [-!  Debug Mode]\n");
  EXPECT_NE(c, std::string::npos);
  EXPECT_LT(c, x);
  EXPECT_LT(x, bang);
  // -T and -? are accepted by the parser but not listed in the usage text.
  EXPECT_EQ(text.find("[-T"), std::string::npos);
  EXPECT_EQ(text.find("[-?"), std::string::npos);
}

// A dotted release maps through the table, so "7.1" gives 10 and "5.0" gives 4. A number, with or
// without "s", is taken as it stands: "s7" gives 7, "012" gives 12 and a bare "s" gives 0.
// "9.1.9", empty, negative and non-numeric parts are refused.
TEST(Releases, ReleasesAndVersionNumbersSetTheOutputVersion) {
  struct Case {
    const char* text;
    int ok;
    int version;
  } cases[] = {
      {"7.1", 1, 10}, {"9.1.3", 1, 12}, {"9.2.0.4", 1, 12}, {"5.0", 1, 4}, {"s7", 1, 7},
      {"012", 1, 12}, {"0", 1, 0},       {"s", 1, 0},        {"9.1.9", 0, 0}, {"", 0, 0},
      {"s-1", 0, 0},  {"9.2.0.x", 0, 0},
  };
  for (const Case& c : cases) {
    // The sentinel -5 shows that a refused value leaves the version unchanged.
    OutputMQCDVersion = -5;
    CapturedStream err;
    // Messages go to the capture during the call and go back to stderr before the checks, so a
    // failing check cannot leave later tests writing into the capture.
    cslMessageStream = err.file;
    int ok = SetMQCDVersion(nullptr, c.text);
    cslMessageStream = stderr;
    // A message is written exactly when the value is refused.
    EXPECT_EQ(err.text().empty(), ok == 1) << c.text;
    EXPECT_EQ(ok, c.ok) << c.text;
    EXPECT_EQ(OutputMQCDVersion, c.ok ? c.version : -5) << c.text;
  }
  // The reverse lookup gives "" for a version with no release.
  EXPECT_STREQ(chlGetMQCDRelease(10), "7.1");
  EXPECT_STREQ(chlGetMQCDRelease(3), "");
}

// With a console the message becomes output lines; for "1.0" the last line is the indented list of
// valid releases.
TEST(Releases, WithAConsoleTheMessageGoesToTheOutputArea) {
  TestConsole t;
  EXPECT_EQ(SetMQCDVersion(t.ctx, "s99"), 0);
  EXPECT_EQ(t.texts().back(), "The supported range MQCD Versions is between 0 and 12 (inclusive)");
  EXPECT_EQ(SetMQCDVersion(t.ctx, "1.0"), 0);
  EXPECT_EQ(t.texts().back().substr(0, 3), "   ");
}

}  // namespace
