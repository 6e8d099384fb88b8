// Launching programs and splitting command lines.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "common/memory.h"
#include "common/process.h"

namespace {

// CSParseParms needs writable, NUL-terminated text, hence the copy. argv ends at a null entry, and
// a failed parse yields an empty list.
std::vector<std::string> split(const char* text) {
  std::string copy = text;
  std::vector<char> line(copy.begin(), copy.end());
  line.push_back('\0');
  char* program = nullptr;
  char* argv[CS_MAX_PARMS + 1];
  std::vector<std::string> out;
  if (!CSParseParms(line.data(), &program, argv)) return out;
  for (int i = 0; argv[i]; i++) out.push_back(argv[i]);
  EXPECT_EQ(program, argv[0]);
  return out;
}

// Quotes group words and can join onto adjacent text within a token, and a single quote inside
// double quotes is kept as a literal character.
TEST(ParseParms, TokensAndQuotes) {
  struct Case {
    const char* line;
    std::vector<std::string> args;
  } cases[] = {
      {"   ", {}},
      {"ls -l  /tmp", {"ls", "-l", "/tmp"}},
      {"echo \"two words\" 'x y'", {"echo", "two words", "x y"}},
      {"prog -f'a b'", {"prog", "-fa b"}},
      {"prog \"it's\"", {"prog", "it's"}},
  };
  for (const auto& c : cases) EXPECT_EQ(split(c.line), c.args) << c.line;
  std::string many;
  for (int i = 0; i < 40; i++) many += "a" + std::to_string(i) + " ";
  auto args = split(many.c_str());
  // Of 40 tokens only the first 32, a0 to a31, are returned.
  ASSERT_EQ(args.size(), 32u);
  EXPECT_EQ(args.back(), "a31");
}

TEST(IssueCommand, MissingProgramReportsTheExecError) {
  char* error = nullptr;
  // A missing program gives 0 and a message of the form errno(N) followed by strerror text. The
  // message is freed with CSFreeMem.
  EXPECT_EQ(CSIssueCommand("/no/such/program --flag", 0, &error), 0);
  ASSERT_NE(error, nullptr);
  std::string expected = "errno(" + std::to_string(ENOENT) + ") " + std::strerror(ENOENT);
  EXPECT_EQ(std::string(error), expected);
  CSFreeMem(error);
  EXPECT_EQ(CSIssueCommand("   ", 0, &error), 0);
  EXPECT_STREQ(error, "No command supplied");
  CSFreeMem(error);
}

TEST(IssueCommand, StartsTheProgramWithoutWaiting) {
  // The program runs until the test lets it go (or 60 seconds pass), so the call
  // can only have come back before it ended if it did not wait: no time limit
  // that a busy machine could miss.
  char dir[] = "/tmp/tamlo-proc-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  std::string go = std::string(dir) + "/go";
  std::string done = std::string(dir) + "/done";
  // The shell polls every 0.05 seconds for the go file, at most 1200 times (60 seconds), then
  // creates done.
  std::string cmd = "sh -c 'i=0; while [ ! -e " + go + " ] && [ $i -lt 1200 ]; do sleep 0.05; " +
                    "i=$((i+1)); done; touch " + done + "'";
  char* error = nullptr;
  EXPECT_EQ(CSIssueCommand(cmd.c_str(), 0, &error), 1);
  EXPECT_EQ(error, nullptr);
  // done cannot exist yet because go has not been created, so the call returned without waiting.
  EXPECT_NE(access(done.c_str(), F_OK), 0) << "the call waited for the program";
  std::FILE* f = std::fopen(go.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  // Waits up to 1200 × 50 ms, the same 60 seconds as the shell loop.
  for (int i = 0; i < 1200 && access(done.c_str(), F_OK) != 0; i++)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(access(done.c_str(), F_OK), 0) << "the program did not run";
  unlink(go.c_str());
  unlink(done.c_str());
  rmdir(dir);
}

TEST(IssueCommandSystem, WaitsAndReportsAbnormalEnds) {
  char* error = nullptr;
  EXPECT_EQ(CSIssueCommandSystem("exit 3", 0, &error), 1);  // any exit status is normal
  EXPECT_EQ(error, nullptr);
  // The shell kills itself, which is an abnormal end: 0 is returned with a message that ends in a
  // newline.
  EXPECT_EQ(CSIssueCommandSystem("kill -9 $$", 0, &error), 0);
  ASSERT_NE(error, nullptr);
  EXPECT_STREQ(error, "Invoked program did not exit successfully\n");
  CSFreeMem(error);
}

TEST(ProcessFacts, UserAndMachineNamesAreCachedAndNonEmpty) {
  const char* user = CSGetUserId();
  EXPECT_GT(std::strlen(user), 0u);
  // The second call returns the same pointer, so the name is computed once and cached.
  EXPECT_EQ(CSGetUserId(), user);
  EXPECT_LE(std::strlen(CSGetMachineName()), 100u);
  EXPECT_GT(std::strlen(CSGetMachineName()), 0u);
}

}  // namespace
