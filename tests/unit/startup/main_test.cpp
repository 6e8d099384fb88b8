// Whole runs of the start-up sequence in a child process: exit status, output
// and when the configuration is saved.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "startup/startup.h"

namespace {

// Fixture for whole runs. Each test owns a temporary directory; it serves as the child's TAMLOCFG
// and holds its stdin, stdout and stderr files. TearDown removes it with everything in it.
class Run : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp rewrites the XXXXXX of pattern in place, so pattern has to be a writable array.
    char pattern[] = "/tmp/tamlo-run-XXXXXX";
    dir = mkdtemp(pattern);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Runs cslMain with the options and input; returns the exit status.
  int run(std::vector<std::string> args, const std::string& input) {
    // The input is written to a file first, so the child reads it as standard input and then meets
    // end of file.
    std::string in = dir + "/stdin.txt";
    std::ofstream(in) << input;
    // cslMain expects the program name as argv[0].
    args.insert(args.begin(), "tamlo");
    // cslMain runs in a forked child so that its exit status can be checked. The parent blocks in
    // waitpid until the child ends.
    pid_t pid = fork();
    if (pid == 0) {
      // The configuration directory is the test's own. TAMLO_BOOTSTRAP is removed so the child
      // does not inherit whatever value the test runner had.
      setenv("TAMLOCFG", dir.c_str(), 1);
      unsetenv("TAMLO_BOOTSTRAP");
      int fd = open(in.c_str(), O_RDONLY);
      dup2(fd, 0);
      int out = open((dir + "/stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(out, 1);
      // Both output files are truncated on each run, so file() sees only the output of the most
      // recent run.
      int err = open((dir + "/stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(err, 2);
      // argv points into the strings of args, which live until _exit; the array is ended by a null
      // pointer.
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      // _exit ends the child with cslMain's result without returning into the test framework's
      // code in the child.
      _exit(cslMain(static_cast<int>(args.size()), argv.data()));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status and is reported as -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Reads a whole file of the test directory. A file that cannot be opened gives an empty string.
  std::string file(const char* name) {
    std::ifstream f(dir + "/" + name);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  std::string dir;
};

// A file-mode run on empty input ends with 64. Without -S no tamlo.cfg is written at all.
TEST_F(Run, AFileModeRunSavesTheConfigurationOnlyWithS) {
  EXPECT_EQ(run({"-f"}, ""), 64);
  EXPECT_FALSE(std::filesystem::exists(dir + "/tamlo.cfg"));
  EXPECT_EQ(run({"-f", "-S"}, ""), 64);
  std::string saved = file("tamlo.cfg");
  // Values forced for output to a file are what a file-mode save writes.
  EXPECT_NE(saved.find("\ndetsep=0\nunits=0\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\nthousep=none\n"), std::string::npos);
  EXPECT_NE(saved.find("\ncoltitles=2\n"), std::string::npos);
}

TEST_F(Run, PipedCommandsRunAfterTheWholeInputIsRead) {
  // The blank line and the "*" line are skipped. "A-" continues onto the next line, giving "dis
  // ql(A  B)" with its leading blanks kept, and ";" splits off "dis ql(C)". Nothing after quit
  // runs, and the run ends with 131.
  EXPECT_EQ(run({"-x", "-w", "0", "-c", "3"}, "dis qmgr\n\n* comment\ndis ql(A-\n  B) ; dis ql(C)\nquit\ndis never\n"), 131);
  std::string out = file("stdout.txt");
  EXPECT_NE(out.find("] dis qmgr\nNot currently connected.\n"),
            std::string::npos) << out;
  EXPECT_NE(out.find("] dis ql(A  B)\n"), std::string::npos) << out;
  EXPECT_NE(out.find("] dis ql(C)\n"), std::string::npos);
  // Commands that could not be sent are failures.
  EXPECT_NE(out.find("] quit\nMQSC Command summary - Issued: 3 Success: 0 Fail: 3 \n"),
            std::string::npos);
  EXPECT_EQ(out.find("never"), std::string::npos);
  EXPECT_EQ(out.find("comment"), std::string::npos);
}

TEST_F(Run, InitialCommandsWithoutInputFileAreAllThatRuns) {
  // -C supplies "dis a" and "dis b" as initial commands. With -f and no -i, the "dis c" on
  // standard input is never read.
  EXPECT_EQ(run({"-x", "-f", "-C", "dis a;dis b"}, "dis c\n"), 131);
  std::string out = file("stdout.txt");
  EXPECT_NE(out.find("] dis a\nNot currently connected.\n"), std::string::npos) << out;
  EXPECT_NE(out.find("] dis b\nNot currently connected.\n"), std::string::npos);
  EXPECT_EQ(out.find("dis c"), std::string::npos);
}

// With -s the first "Not currently connected." refusal ends the command file, so "dis b" never
// runs.
TEST_F(Run, StopOnErrorEndsAtTheFirstFailingCommand) {
  std::ofstream(dir + "/cmds.tlx") << "dis a\ndis b\n";
  EXPECT_EQ(run({"-x", "-s", "-i", dir + "/cmds.tlx"}, ""), 131);
  std::string out = file("stdout.txt");
  EXPECT_NE(out.find("] dis a\nNot currently connected.\n"
                     "Command file processing terminated due to error\n"),
            std::string::npos) << out;
  EXPECT_EQ(out.find("dis b"), std::string::npos);
  // A failing -C command stops the run before the command file's first line.
  EXPECT_EQ(run({"-x", "-s", "-C", "dis x", "-i", dir + "/cmds.tlx"}, ""), 131);
  out = file("stdout.txt");
  EXPECT_NE(out.find("Command file processing terminated due to error"), std::string::npos);
  EXPECT_EQ(out.find("dis a"), std::string::npos);
}

TEST_F(Run, EchoOffHidesCommandsAndAMissingInputFileIsReported) {
  // -e suppresses the echoed "] command" line but not the command's own output.
  EXPECT_EQ(run({"-x", "-e"}, "dis qmgr\n"), 131);
  std::string out = file("stdout.txt");
  EXPECT_EQ(out.find("] dis qmgr"), std::string::npos) << out;
  EXPECT_NE(out.find("Not currently connected."), std::string::npos);
  EXPECT_EQ(run({"-i", dir + "/missing.tlx"}, ""), 131);
  EXPECT_NE(file("stdout.txt").find("Can not open file '" + dir + "/missing.tlx'\n"),
            std::string::npos);
}

// Both checks end with 132. A capture file lacking its end line fails and writes nothing to
// stderr. A new capture file is left holding only "<End>\n".
TEST_F(Run, CaptureAndDebugOptionsAreCheckedBeforeTheConsoleExists) {
  // A capture file without its end line fails before the console exists.
  std::ofstream(dir + "/cap.txt") << "<Request>\nX\n";
  EXPECT_EQ(run({"-D", "capture:" + dir + "/cap.txt"}, ""), 132);
  EXPECT_EQ(file("stderr.txt"), "");
  EXPECT_EQ(run({"-D", "CAPTURE:" + dir + "/new.txt", "-f"}, ""), 64);
  EXPECT_EQ(file("new.txt"), "<End>\n");
  EXPECT_EQ(run({"-!"}, ""), 132);
  EXPECT_EQ(file("stderr.txt"), "Please use -i to supply command file in debug mode\n");
}

}  // namespace
