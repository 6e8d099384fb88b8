// The debugger reads its commands from standard input, so "-!" is refused when
// standard input is a terminal that would also supply the commands (no file
// mode), and when file mode comes without a command file.  The child runs the
// start-up with a pseudo-terminal as its standard input.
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

struct Outcome {
  int status;
  std::string err;
};

// Runs cslMain with a terminal on standard input and standard error in a file.
Outcome runOnTerminal(std::vector<std::string> args, const std::string& dir) {
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return {-2, ""};
  std::string slave = ptsname(master);
  std::string errFile = dir + "/stderr.txt";
  args.insert(args.begin(), "tamlo");
  pid_t pid = fork();
  if (pid == 0) {
    setenv("TAMLOCFG", dir.c_str(), 1);
    unsetenv("TAMLO_BOOTSTRAP");
    int in = open(slave.c_str(), O_RDWR | O_NOCTTY);
    dup2(in, 0);
    int out = open((dir + "/stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, 1);
    int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(err, 2);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    _exit(cslMain(static_cast<int>(args.size()), argv.data()));
  }
  int status = 0;
  waitpid(pid, &status, 0);
  close(master);
  std::stringstream text;
  text << std::ifstream(errFile).rdbuf();
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

TEST(DebugMode, RefusedWithoutFileModeOrCommandFile) {
  char pattern[] = "/tmp/tamlo-debug-XXXXXX";
  std::string dir = mkdtemp(pattern);
  Outcome o = runOnTerminal({"-x", "-!"}, dir);
  if (o.status == -2) GTEST_SKIP() << "no pseudo-terminal";
  EXPECT_EQ(o.status, 132);
  EXPECT_EQ(o.err, "Debug mode is only valid in file mode\n");
  o = runOnTerminal({"-x", "-f", "-!"}, dir);
  EXPECT_EQ(o.status, 132);
  EXPECT_EQ(o.err, "Please use -i to supply command file in debug mode\n");
  std::filesystem::remove_all(dir);
}

}  // namespace
