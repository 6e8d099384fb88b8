// Where the configuration lives: TAMLOCFG, else the program's own directory.
#include "startup/config.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/files.h"
#include "startup/console.h"

namespace {

// Whether the value of TAMLOCFG names a file rather than the directory: an
// existing directory is a directory whatever its name; otherwise a last
// component with a "." ("site.cfg") is a file, one without a directory.
bool namesFile(const char* value) {
  struct stat info;
  if (stat(value, &info) == 0 && S_ISDIR(info.st_mode)) return false;
  const char* slash = std::strrchr(value, '/');
  const char* last = slash ? slash + 1 : value;
  return std::strchr(last, '.') != nullptr;
}

}  // namespace

int cslGetConfigDir(CslConsole*, char* buffer, size_t size) {
  std::string directory;
  std::string file;
  bool relative = false;
  if (const char* env = std::getenv("TAMLOCFG")) {
    if (namesFile(env)) {
      CSParseFileName(env, true, directory, file, relative);
    } else {
      directory = env;
    }
  } else {
    std::string program;
    if (!CSGetProgramName(program)) {
      std::snprintf(buffer, size, "%s", program.c_str());
      return 0;
    }
    CSParseFileName(program.c_str(), true, directory, file, relative);
  }
  if (directory.size() > 1 && directory.back() == '/') directory.pop_back();
  if (directory.size() + 1 > size) {
    std::snprintf(buffer, size, "Configuration directory name too long");
    return 0;
  }
  std::memcpy(buffer, directory.c_str(), directory.size() + 1);
  return 1;
}

int cslBuildFileName(char* buffer, size_t size, const char* directory, const char* name) {
  int n = (directory && *directory) ? std::snprintf(buffer, size, "%s/%s", directory, name)
                                    : std::snprintf(buffer, size, "%s", name);
  return n >= 0 && static_cast<size_t>(n) < size;
}

void cslFreeConfigState(CslConsole* ctx) { CSListDelete(&ctx->config.keptLines, nullptr, nullptr); }
