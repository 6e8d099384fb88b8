// Fuzzes the command-line options: the input is split at NUL bytes into the
// arguments.  Any argument list must end in "go on" or an option error, with
// every name option cut to its size.  Runs inside the private folder, and
// arguments naming other folders are skipped, so that trace and capture files
// stay there.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/trace.h"
#include "fuzzcheck.h"
#include "fuzzconsole.h"
#include "startup/capture.h"
#include "startup/options.h"

namespace {

FILE* sinkFile() {
  static FILE* f = std::fopen("/dev/null", "w");
  return f;
}

bool fits(const char* name) { return std::strlen(name) < CSL_NAME_SIZE; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  static bool inFolder = [] {
    fuzzConsole();
    CHECK(chdir(std::getenv("TAMLOCFG")) == 0);
    CHECK(std::freopen("/dev/null", "w", stdout) != nullptr);  // "-D" lists the arguments
    return true;
  }();
  (void)inFolder;
  std::string text(reinterpret_cast<const char*>(data), size);
  if (text.find('/') != std::string::npos || text.find("stdout") != std::string::npos ||
      text.find("stderr") != std::string::npos)
    return 0;
  std::vector<std::string> args{"tamlo"};
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\0', start);
    if (end == std::string::npos) end = text.size();
    args.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  CslOptions o;
  int status = cslParseOptions(static_cast<int>(args.size()), argv.data(), &o, sinkFile());
  CHECK(status == 0 || status == CSL_OPTION_ERROR);
  CHECK(fits(o.qmgr) && fits(o.cmdq) && fits(o.replyq) && fits(o.replyPrefix) && fits(o.via));
  CHECK(o.columns == -1 || (o.columns >= 1 && o.columns <= 50));
  CHECK(o.width >= -1);
  if (CSTraceActive()) CSTraceStop();
  CapReset();
  return 0;
}
