// Trace records and the consistency trap file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "common/memory.h"
#include "common/trace.h"

namespace {

// Reads the whole file into a string; a file that cannot be opened yields an empty string.
std::string readFile(const char* path) {
  std::ifstream f(path);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Runs in a fresh temporary directory because the trace file and cstrap.txt use relative names. An
// open failure returns 99; a start while tracing is active returns 0, keeps the first file and
// never creates other.trc. Records are written only for components already added, and
// CS_TRC_MEMORY makes CSGetMem and CSFreeMem write their own entry and exit records.
TEST(Trace, RecordsAreGatedByComponentAndTheTrapAppends) {
  char dir[] = "/tmp/tamlo-trace-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  ASSERT_EQ(chdir(dir), 0);
  EXPECT_EQ(CSTraceStart("/nonexistent/dir/x.trc"), 99);
  ASSERT_EQ(CSTraceStart("test.trc"), 0);
  EXPECT_EQ(CSTraceStart("other.trc"), 0);  // already active: unchanged
  CSTraceIn(CS_TRC_E, "NotTraced");
  CSTraceAddComponents(CS_TRC_E | CS_TRC_MEMORY);
  CSTraceIn(CS_TRC_E, "Traced");
  // The return code is printed as eight hex digits, 0x2035 as RC(0x00002035).
  CSTraceOut(CS_TRC_E, "Traced", 0x2035);
  CSPrintf(0, "free %d\n", 7);
  void* p = CSGetMem(10, "TEST");
  CSFreeMem(p);
  CSTraceStop();
  std::string text = readFile("test.trc");
  EXPECT_EQ(text.find("NotTraced"), std::string::npos);
  EXPECT_NE(text.find("--> Traced\n<-- Traced RC(0x00002035)\nfree 7\n--> CSGetMem\nCSGetMem Ptr:"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("<-- CSFreeMem RC(0x00000000)\n"), std::string::npos);
  EXPECT_NE(access("other.trc", F_OK), 0);

  // Each call appends one line to cstrap.txt with only the base name of the source path.
  CSTrapfn("/a/b/tree.cpp", "Jan  1 2026", 42, 3);
  CSTrapfn("list.cpp", "Jan  1 2026", 7, -1);
  EXPECT_EQ(readFile("cstrap.txt"),
            "cstrap line 42 file tree.cpp (Jan  1 2026) value 3\n"
            "cstrap line 7 file list.cpp (Jan  1 2026) value -1\n");
  unlink("test.trc");
  unlink("cstrap.txt");
  // Leave the directory before removing it; rmdir succeeds only when it is empty, hence the
  // unlinks above.
  ASSERT_EQ(chdir("/"), 0);
  rmdir(dir);
}

}  // namespace
