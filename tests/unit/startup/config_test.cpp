// Configuration file: directory rules, loading, saving and round trips.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/history.h"
#include "console/testconsole.h"
#include "startup/config.h"
#include "startup/configtoken.h"
#include "startup/synonyms.h"

namespace {

// Tests the configuration file end to end. A test writes text into a fresh temporary directory,
// points TAMLOCFG at it, and starts a console with cslInit, which loads the file; it then inspects
// ctx->set and may save with cslSaveConfig. As the error texts and saveFilesLeft show, a save
// writes a tamlo.cfb.XXXXXX file of its own in that directory and renames it over tamlo.cfg. The
// helpers tie this together: withConfig handles setup and teardown, save forces a write and
// returns the result, and saveFilesLeft counts leftover save files. Further tests cover the line
// tokenizer and WriteKV, the choice of directory, write failures, and forked processes saving at
// once.
std::string readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Binary mode, together with writing a std::string, sends embedded NUL bytes to the file
// unchanged, which the damaged-line test needs.
void writeFile(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary);
  f << text;
}

// Loads text as the configuration of a fresh console and runs check on it.
template <class Check>
void withConfig(const std::string& text, Check check, const char* name = "tamlo.cfg") {
  // mkdtemp replaces the X's in pattern in place, and the result becomes the configuration
  // directory.
  char pattern[] = "/tmp/tamlo-cfg-XXXXXX";
  std::string dir = mkdtemp(pattern);
  writeFile(dir + "/" + name, text);
  // TAMLOCFG must be set before cslInit, because the load at init reads its directory.
  setenv("TAMLOCFG", dir.c_str(), 1);
  CslConsole* ctx = nullptr;
  ASSERT_EQ(cslInit(&ctx, 1), 0);
  check(ctx, dir);
  // The console is ended before its directory is removed.
  cslTerm(ctx);
  std::filesystem::remove_all(dir);
}

std::string save(CslConsole* ctx, const std::string& dir) {
  // changed is forced to 1 because cslSaveConfig writes nothing and still returns 1 while the
  // configuration is unchanged (see the write-failure test).
  ctx->config.changed = 1;
  char error[CSL_ERRTEXT_SIZE] = "";
  EXPECT_EQ(cslSaveConfig(ctx, error, sizeof error), 1) << error;
  return readFile(dir + "/tamlo.cfg");
}

// cslGetToken returns 1 for each token, 0 at the end of the line, and -1 on an unterminated quote.
// The quote's partial value is then lost, as "k=\"open" shows. Inside quotes, ~" stands for a
// quote and ~~ for a tilde. Outside quotes, as in "k=~x", the tilde is kept literally.
TEST(ConfigToken, TokensAreReadPlainOrQuoted) {
  struct Case {
    const char* line;
    std::vector<std::string> tokens;
    int last;
  } cases[] = {
      {"a=1 b=x", {"a", "=", "1", "b", "=", "x"}, 0},
      {"  prompt=\"a b ~\"c~~\"  ", {"prompt", "=", "a b \"c~"}, 0},
      {"k=\"\"", {"k", "=", ""}, 0},
      {"k=\"open", {"k", "="}, -1},
      {"k=~x", {"k", "=", "~x"}, 0},
      {"", {}, 0},
  };
  for (const Case& c : cases) {
    const char* p = c.line;
    char token[64];
    std::vector<std::string> got;
    int r;
    while ((r = cslGetToken(&p, token, sizeof token)) == 1) got.push_back(token);
    EXPECT_EQ(got, c.tokens) << c.line;
    EXPECT_EQ(r, c.last) << c.line;
  }
  // Here the buffer holds only 5 bytes. The value is cut to its first 4 characters plus the NUL,
  // but the pointer still moves past the whole token to the end of the line.
  const char* p = "key=0123456789";
  char small[5];
  cslGetToken(&p, small, sizeof small);
  cslGetToken(&p, small, sizeof small);
  EXPECT_EQ(cslGetToken(&p, small, sizeof small), 1);
  EXPECT_STREQ(small, "0123");
  EXPECT_EQ(*p, '\0');
}

TEST(ConfigToken, ValuesAreQuotedUnlessPlain) {
  CapturedStream s;
  // Each pair is followed by the given separator. Plain letters and digits are written bare. An
  // empty value, or one holding blanks, quotes or tildes, is quoted, with ~ escaping the quote and
  // the tilde.
  WriteKV(s.file, "a", "abc123", ' ');
  WriteKV(s.file, "b", "", ' ');
  WriteKV(s.file, "c", "x y\"z~", '\n');
  EXPECT_EQ(s.text(), "a=abc123 b=\"\" c=\"x y~\"z~~\"\n");
}

// The cases show the rule: a last path component holding a "." is treated as a file name and
// dropped, unless it is an existing directory. A trailing "/" is dropped except for the root. A
// bare file name gives the empty directory.
TEST(Config, DirectoryComesFromTamlocfgOrTheProgram) {
  char buffer[CSL_PATH_SIZE];
  // Existing directories whose names hold a ".".
  std::filesystem::path base = std::filesystem::temp_directory_path() / "tamlo.cfgdir.test";
  // These directories are created so the dotted names exist on disk and are kept whole.
  std::filesystem::create_directories(base / "jo.smith");
  std::string dotted = (base / "jo.smith").string();
  std::string baseName = base.string();
  struct Case {
    const char* env;
    const char* dir;
  } cases[] = {
      {"/tmp/cfgdir", "/tmp/cfgdir"},
      {"/tmp/cfgdir/", "/tmp/cfgdir"},
      {"/tmp/my.dir/tamlo.cfg", "/tmp/my.dir"},
      {"/tmp/cfg/file.txt", "/tmp/cfg"},
      {"local.cfg", ""},
      {"/", "/"},
      {"/home/jo.smith/tamlo", "/home/jo.smith/tamlo"},
      {"/srv/tamlo.d/cfg", "/srv/tamlo.d/cfg"},
      {"/srv/tamlo.d/", "/srv/tamlo.d"},
      {"/etc/tamlo/site.cfg", "/etc/tamlo"},
      {dotted.c_str(), dotted.c_str()},
      {baseName.c_str(), baseName.c_str()},
  };
  for (const Case& c : cases) {
    setenv("TAMLOCFG", c.env, 1);
    ASSERT_EQ(cslGetConfigDir(nullptr, buffer, sizeof buffer), 1) << c.env;
    EXPECT_STREQ(buffer, c.dir) << c.env;
  }
  std::filesystem::remove_all(base);
  unsetenv("TAMLOCFG");
  ASSERT_EQ(cslGetConfigDir(nullptr, buffer, sizeof buffer), 1);
  // Without TAMLOCFG, the directory of the running program is used, which for this test binary is
  // the build's tests directory.
  EXPECT_EQ(std::string(buffer), std::filesystem::path(TAMLO_BINARY_DIR "/tests").string());
  char small[4];
  setenv("TAMLOCFG", "/a/long/directory", 1);
  // The directory does not fit in 4 bytes, so 0 is returned.
  EXPECT_EQ(cslGetConfigDir(nullptr, small, sizeof small), 0);
  // An empty directory gives the bare file name, with no leading "/".
  EXPECT_EQ(cslBuildFileName(buffer, sizeof buffer, "", "tamlo.cfg"), 1);
  EXPECT_STREQ(buffer, "tamlo.cfg");
  EXPECT_EQ(cslBuildFileName(buffer, sizeof buffer, "/d", "tamlo.cfg"), 1);
  EXPECT_STREQ(buffer, "/d/tamlo.cfg");
  // "/d/tamlo.cfg" needs 13 bytes with its NUL, more than the 4 available, so the call fails.
  EXPECT_EQ(cslBuildFileName(small, sizeof small, "/d", "tamlo.cfg"), 0);
}

TEST(Config, APromptWithBlanksAndQuotesRoundTrips) {
  withConfig("", [](CslConsole* ctx, const std::string& dir) {
    const char* prompt = "say \"hi\" ~ %m >";
    std::snprintf(ctx->set.prompt, sizeof ctx->set.prompt, "%s", prompt);
    std::string text = save(ctx, dir);
    // The quotes become ~" and the tilde becomes ~~ inside one quoted value.
    EXPECT_NE(text.find("prompt=\"say ~\"hi~\" ~~ %m >\"\n"), std::string::npos) << text;
    // After a successful save, no save file remains under the plain .cfb name.
    EXPECT_FALSE(std::filesystem::exists(dir + "/tamlo.cfb"));
    // The saved text is loaded by a second console to prove the prompt reads back unchanged.
    withConfig(text, [&](CslConsole* again, const std::string&) {
      EXPECT_STREQ(again->set.prompt, prompt);
    });
  });
}

TEST(Config, SavedFileHasTheFixedLayout) {
  withConfig("", [](CslConsole* ctx, const std::string& dir) {
    std::string text = save(ctx, dir);
    EXPECT_EQ(text.find("* MQSC Configuration file ("), 0u);
    // The settings body starts just after the header line's closing ")" and the blank line that
    // follows it.
    size_t body = text.find(")\n\n") + 3;
    EXPECT_EQ(text.substr(body, text.find("\n* Colour settings") - body),
              "optmask=3FFF\noptions=E4D\ncmdhist=50\ndefmaxresp=999999999\nhistory=20000\n"
              "jsonfields=2\nmaxager=1800\nmaxagel=60\ncolstyle=0\ncoltitles=0\ncolumns=0\n"
              "colwidth=20\nlistval=0\ndetsep=0\nunits=1\nvercheck=2\nrespwait=30\n"
              "respwaiti=2\nthousep=comma\ndecsep=dot\nprompt=\"%ePYLO:%e%m>\"\n");
    EXPECT_NE(text.find("\n* Colour settings\n\nfg0=white\nbg0=black\nfg1=white\nbg1=red\n"),
              std::string::npos);
    EXPECT_NE(text.find("fg13=cyan\nbg13=default\n\n* Key Assignments\n\n\n* Command History\n\n"),
              std::string::npos);
    // The version-check lines are written only once their values are set; after that they sit
    // between decsep and prompt.
    EXPECT_EQ(text.find("vercheckti"), std::string::npos);
    EXPECT_EQ(text.find("Synonyms"), std::string::npos);
    ctx->set.vercheckTime = 1700000000;
    std::snprintf(ctx->set.latestVersion, sizeof ctx->set.latestVersion, "9.4.1");
    text = save(ctx, dir);
    EXPECT_NE(text.find("decsep=dot\nvercheckti=1700000000\nlatver=\"9.4.1\"\nprompt="),
              std::string::npos);
  });
}

TEST(Config, ColoursOfOlderFilesAndTheResponseWaitFloor) {
  withConfig("fg10=red\nbg10=blue\nbg12=yellow\nrespwait=0\nrespwaiti=-3\n",
             [](CslConsole* ctx, const std::string&) {
               // fg11 and fg12 are absent from the file and come out equal to fg10, and bg11
               // follows bg10. bg12 is given its own value in the file and keeps it.
               EXPECT_EQ(ctx->set.fg[10], 1);
               EXPECT_EQ(ctx->set.fg[11], 1);
               EXPECT_EQ(ctx->set.fg[12], 1);
               EXPECT_EQ(ctx->set.bg[11], 4);
               EXPECT_EQ(ctx->set.bg[12], 3);
               // A response wait below 1, whether 0 or negative, is raised to 1.
               EXPECT_EQ(ctx->set.respwait, 1);
               EXPECT_EQ(ctx->set.respwaiti, 1);
             });
}

TEST(Config, OptionsAreMergedUnderTheMask) {
  withConfig("optmask=3\noptions=2\n", [](CslConsole* ctx, const std::string&) {
    // sound (1) cleared, mcursor (2) set, the other defaults kept.
    EXPECT_EQ(ctx->set.options & 3u, 2u);
    EXPECT_TRUE(ctx->set.options & OPT_TIMESTAMP);
  });
}

TEST(Config, AnInterruptedSaveIsLoadedFromTheSaveFile) {
  withConfig("history=555\n", [](CslConsole* ctx, const std::string& dir) {
    EXPECT_EQ(ctx->set.history, 555);
    // When only the save file exists, it is loaded, and config.path names it.
    EXPECT_EQ(std::string(ctx->config.path), dir + "/tamlo.cfb");
  }, "tamlo.cfb");
}

TEST(Config, BadLinesAreIgnoredAndTheRestIsRead) {
  std::string text = "* comment\n; comment\n\n";
  text += "history=" + std::string(25000, '9') + "\n";  // over-long: skipped whole
  // The unterminated quote ends this line's reading: cmdhist=7 before it applies, but the
  // colwidth=9 inside the quote never does.
  text += "cmdhist=7 prompt=\"unterminated colwidth=9\n";
  // An unknown keyword and a keyword without "=" are passed over, and units=3 after them is still
  // read.
  text += "nosuch=1 colwidth 33 units=3\n";
  // Exactly 20 bytes are taken: the binary value through the newline. colstyle keeps its default
  // 0.
  text += std::string("colstyle=\x01\x02\xff binary\n", 20);
  // An "=" with no keyword is skipped; listval later on the same line still applies.
  text += "maxagel=5 =6 listval=1\n";
  // A number too large for the field leaves columns at 50, not at its saved default of 0.
  text += "columns=99999999999\n";
  // fg99 and fgx are ignored. fg0 is a known key, and its unknown colour name reads as "default"
  // (-1).
  text += "fg99=red fgx=blue fg0=purple\n";
  withConfig(text, [](CslConsole* ctx, const std::string&) {
    EXPECT_EQ(ctx->set.history, 20000);
    EXPECT_EQ(ctx->set.cmdhist, 7);
    EXPECT_STREQ(ctx->set.prompt, "%ePYLO:%e%m>");
    EXPECT_EQ(ctx->set.colwidth, 20);
    EXPECT_EQ(ctx->set.units, 3);
    EXPECT_EQ(ctx->set.colstyle, 0);
    EXPECT_EQ(ctx->set.maxagel, 5);
    EXPECT_EQ(ctx->set.listval, 1);
    EXPECT_EQ(ctx->set.columns, 50);
    EXPECT_EQ(ctx->set.fg[0], -1);  // unknown colour names read as "default"
  });
}

TEST(Config, HistorySynonymsAndKeyLinesRoundTripUnchanged) {
  std::string keys =
      "\n* User Keys\n\nkeyname=ctrlx seq=\"^X\"\n"
      "\n* Key Assignments\n\nkey=F1 act=none\nkey=ctrlx act=\"Next Page\" ko=0\n"
      "\n* Key Commands\n\nkey=F5 cmd=\"dis ql(*)\" ko=1\n";
  std::string rest =
      "\n* Command History\n\ncmd=\"dis qmgr\"\ncmd=\"dis ql(A B)\"\ncmd=end2\n"
      "\n* Synonyms\n\nsyn=dq cmd=\"dis ql(*)\"\nsyn=Abc cmd=\"dis qmgr\"\n";
  withConfig(keys + rest, [&](CslConsole* ctx, const std::string& dir) {
    // History lines are read oldest first, so the last cmd= line becomes newest.
    EXPECT_STREQ(ctx->history.newest->text, "end2");
    EXPECT_STREQ(ctx->history.oldest->text, "dis qmgr");
    std::string text = save(ctx, dir);
    size_t start = text.find("\n* User Keys");
    ASSERT_NE(start, std::string::npos) << text;
    std::string expected = keys +
        "\n* Command History\n\ncmd=\"dis qmgr\"\ncmd=\"dis ql(A B)\"\ncmd=end2\n"
        "\n* Synonyms\n\nsyn=Abc cmd=\"dis qmgr\"\nsyn=dq cmd=\"dis ql(*)\"\n";
    EXPECT_EQ(text.substr(start), expected);
  });
}

TEST(Config, KeyItemsBeforeKeyAreDropped) {
  // act= and cmd= seen before any key= are dropped. The stray cmd= is not taken as history either,
  // so the history count stays 0.
  withConfig("act=x cmd=y key=F2 act=\"Enter Command\"\n", [](CslConsole* ctx, const std::string& dir) {
    std::string text = save(ctx, dir);
    EXPECT_NE(text.find("\nkey=F2 act=\"Enter Command\"\n"), std::string::npos) << text;
    EXPECT_EQ(ctx->history.count, 0);
  });
}

// Save files left in the folder (a failed or concurrent save must leave none).
int saveFilesLeft(const std::string& dir) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().filename().string().rfind("tamlo.cfb", 0) == 0) n++;
  return n;
}

// A line holding a NUL byte, and a line longer than the line limit, are each
// skipped alone: the line after them still loads.
TEST(Config, DamagedAndOverLongLinesAreSkippedAlone) {
  using namespace std::string_literals;
  // The layout is: a prompt holding NUL, history=555, a colwidth line longer than CSL_CONFIG_LINE,
  // cmdhist=7, and a last prompt line with a NUL and no closing quote. Only history and cmdhist
  // are expected to load; colwidth and prompt keep their defaults.
  std::string text = "prompt=\"a\0b\"\nhistory=555\n"s + "colwidth=9" +
                     std::string(CSL_CONFIG_LINE + 10, ' ') + "\ncmdhist=7\nprompt=\"x\0\n"s;
  withConfig(text, [](CslConsole* ctx, const std::string&) {
    EXPECT_EQ(ctx->set.history, 555);
    EXPECT_EQ(ctx->set.cmdhist, 7);
    EXPECT_EQ(ctx->set.colwidth, 20);
    EXPECT_STREQ(ctx->set.prompt, "%ePYLO:%e%m>");
  });
}

// A history limit far out of range is brought into range as it is read, so a
// long history in the file is bounded while it loads (it used to load whole
// first, in time growing with the square of its length).
TEST(Config, AHugeHistoryLimitIsBoundedBeforeTheHistoryLoads) {
  std::string text = "cmdhist=2000000000\n";
  for (int i = 0; i < 50000; i++) text += "cmd=\"dis ql(Q" + std::to_string(i) + ")\"\n";
  auto start = std::chrono::steady_clock::now();
  withConfig(text, [](CslConsole* ctx, const std::string&) {
    // The limit of 2000000000 is brought down to 1000, and only the newest 1000 of the 50000
    // entries are kept.
    EXPECT_EQ(ctx->set.cmdhist, 1000);
    EXPECT_EQ(ctx->history.count, 1000);
    EXPECT_STREQ(ctx->history.newest->text, "dis ql(Q49999)");
  });
  // The time bound fails the test if loading grows much slower than linear in the history length.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST(Config, ASaveThatCannotWriteLeavesTheOldFile) {
  withConfig("history=555\n", [](CslConsole* ctx, const std::string& dir) {
    // A file size limit makes the writes fail, even for the super-user.
    struct rlimit old;
    // The old limit is saved so it can be restored right after the save, before any assertion
    // might return early.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit small = old;
    small.rlim_cur = 64;
    // Ignoring SIGXFSZ makes the oversized write fail with an error instead of ending the test
    // process.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    ctx->config.changed = 1;
    char error[CSL_ERRTEXT_SIZE] = "";
    int saved = cslSaveConfig(ctx, error, sizeof error);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(saved, 0);
    // The error names the save file with its random suffix, not tamlo.cfg.
    EXPECT_EQ(std::string(error).rfind("Error writing to file '" + dir + "/tamlo.cfb.", 0), 0u) << error;
    // The old tamlo.cfg is left untouched and the failed save file is removed.
    EXPECT_EQ(readFile(dir + "/tamlo.cfg"), "history=555\n");
    EXPECT_EQ(saveFilesLeft(dir), 0);
    // Nothing is written while the configuration is not marked as changed.
    ctx->config.changed = 0;
    EXPECT_EQ(cslSaveConfig(ctx, error, sizeof error), 1);
  });
}

// Many runs saving into one folder at once: every save writes a file of its
// own and renames it, so tamlo.cfg is always one run's whole file (all its
// history, in order, and its synonym), never a mix, and no save file stays.
TEST(Config, ConcurrentSavesLeaveOneWholeFile) {
  // Each forked child inherits this TAMLOCFG and saves into the same directory.
  char pattern[] = "/tmp/tamlo-cfg-XXXXXX";
  std::string dir = mkdtemp(pattern);
  setenv("TAMLOCFG", dir.c_str(), 1);
  // 12 runs each save 15 times a file holding 300 history entries, so the runs' saves overlap in
  // time.
  constexpr int kRuns = 12, kSaves = 15, kEntries = 300;
  // The file of run k: its history entries and synonym, in saved order.
  auto expected = [](int k) {
    std::string text = "\n* Command History\n\n";
    for (int i = 0; i < kEntries; i++) text += "cmd=\"DIS QLOCAL(R" + std::to_string(k) + ".Q" + std::to_string(i) + ")\"\n";
    return text + "\n* Synonyms\n\nsyn=dq cmd=\"dis ql(R" + std::to_string(k) + ".*)\"\n";
  };
  // whole compares everything from the history header to the end of the file against each run's
  // expected text. A mix of two runs matches none of them.
  auto whole = [&](const std::string& text) {
    size_t at = text.find("\n* Command History");
    if (at == std::string::npos) return false;
    for (int k = 0; k < kRuns; k++)
      if (text.substr(at) == expected(k)) return true;
    return false;
  };
  std::vector<pid_t> children;
  for (int k = 0; k < kRuns; k++) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      CslConsole* ctx = nullptr;
      // Children leave through _exit with a code of their own: 2 if init fails, 3 if a save fails,
      // 4 if a torn file is read. This keeps the parent's test state out of the child's exit.
      if (cslInit(&ctx, 1) != 0) _exit(2);
      // The history loaded from an earlier run's file is cleared first, so each run's file holds
      // only its own entries.
      cslFreeCommandHistory(ctx);
      // A limit of 1000 keeps all 300 entries.
      ctx->set.cmdhist = 1000;
      for (int i = 0; i < kEntries; i++) {
        std::string command = "DIS QLOCAL(R" + std::to_string(k) + ".Q" + std::to_string(i) + ")";
        cslSaveCommandHistory(ctx, command.c_str(), -1);
      }
      cslAddSynonym(ctx, "dq", ("dis ql(R" + std::to_string(k) + ".*)").c_str());
      int bad = 0;
      for (int n = 0; n < kSaves; n++) {
        ctx->config.changed = 1;
        char error[CSL_ERRTEXT_SIZE];
        if (!cslSaveConfig(ctx, error, sizeof error)) bad = 3;
        else if (!whole(readFile(dir + "/tamlo.cfg"))) bad = 4;
      }
      _exit(bad);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "run status " << status;
  }
  EXPECT_TRUE(whole(readFile(dir + "/tamlo.cfg")));
  // The saved file must be readable and writable by its owner only.
  EXPECT_EQ(std::filesystem::status(dir + "/tamlo.cfg").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(saveFilesLeft(dir), 0);
  std::filesystem::remove_all(dir);
}

TEST(Config, AFileThatCannotBeReadIsNeverReplaced) {
  char pattern[] = "/tmp/tamlo-cfg-XXXXXX";
  std::string dir = mkdtemp(pattern);
  // A directory named tamlo.cfg can be opened, but reading from it fails.
  std::filesystem::create_directory(dir + "/tamlo.cfg");  // opens, but reading fails
  setenv("TAMLOCFG", dir.c_str(), 1);
  CslConsole* ctx = nullptr;
  // cslInit still returns 0 and records the read error in notices.errorText.
  ASSERT_EQ(cslInit(&ctx, 0), 0);
  ctx->display.flags &= ~CSL_DF_LINEMODE;
  EXPECT_EQ(std::string(ctx->notices.errorText), "Error reading from file '" + dir + "/tamlo.cfg'");
  ctx->config.changed = 1;
  char error[CSL_ERRTEXT_SIZE] = "";
  // Because the file could not be read, the save refuses to run: the directory stays and no save
  // file is made.
  EXPECT_EQ(cslSaveConfig(ctx, error, sizeof error), 0);
  EXPECT_TRUE(std::filesystem::is_directory(dir + "/tamlo.cfg"));
  EXPECT_FALSE(std::filesystem::exists(dir + "/tamlo.cfb"));
  cslTerm(ctx);
  std::filesystem::remove_all(dir);
}

TEST(Config, ASaveIntoAMissingDirectoryFails) {
  setenv("TAMLOCFG", "/no/such/place", 1);
  CslConsole* ctx = nullptr;
  // A missing file is not an error; the directory need not exist to start.
  ASSERT_EQ(cslInit(&ctx, 1), 0);
  ctx->config.changed = 1;
  char error[CSL_ERRTEXT_SIZE] = "";
  EXPECT_EQ(cslSaveConfig(ctx, error, sizeof error), 0);
  // The open error names the save file's template with its X's, since no unique name was ever
  // created.
  EXPECT_STREQ(error, "Can not open file '/no/such/place/tamlo.cfb.XXXXXX' - No such file or directory");
  cslTerm(ctx);
}

}  // namespace
