// Finding and reading the companion configuration file at start-up, and the
// entries kept from it for the run.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "auxiliary/companion.h"

namespace {

constexpr const char* kDefaultName = "brune.cfg";
constexpr const char* kEnvironment = "BRUNECFG";
constexpr size_t kReadLimit = 256u * 1024 * 1024;  // more than any real file holds

CompanionList gEntries;

// The directory that holds the running program, or "" when it can not be read.
std::string programDirectory() {
  char path[4096];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "";
  std::string text(path, static_cast<size_t>(n));
  size_t slash = text.rfind('/');
  return slash == std::string::npos ? "" : text.substr(0, slash);
}

FILE* openIn(const std::string& directory, const std::string& name, std::string* tried) {
  *tried = directory.empty() || directory.back() == '/' ? directory + name : directory + "/" + name;
  return std::fopen(tried->c_str(), "rb");
}

// Opens the file that location names (a file, a directory holding the default
// name, or "$" for the environment variable); null with errorText set on failure.
FILE* openConfigFile(const char* location, char* errorText, size_t errorSize) {
  std::string path = location ? location : "";
  if (path == "$") {
    const char* value = std::getenv(kEnvironment);
    path = value ? value : "";
  }
  size_t slash = path.rfind('/');
  bool hasDirectory = slash != std::string::npos;
  std::string name = hasDirectory ? path.substr(slash + 1) : path;
  if (name.empty()) name = kDefaultName;
  std::string tried;
  FILE* f = nullptr;
  if (hasDirectory) {
    f = openIn(path.substr(0, slash + 1), name, &tried);
  } else {
    std::string own = programDirectory();
    if (own.empty()) {
      std::snprintf(errorText, errorSize, "Can not get module path.");
      return nullptr;
    }
    f = openIn(own, name, &tried);
    if (!f) f = openIn("", name, &tried);
  }
  if (!f) {
    std::snprintf(errorText, errorSize, "Vask Configuration file '%s' can not be opened.",
                  tried.c_str());
  }
  return f;
}

std::string readAll(FILE* f) {
  std::string text;
  char buffer[65536];
  size_t n;
  while (text.size() < kReadLimit && (n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
    text.append(buffer, n);
  }
  return text;
}

}  // namespace

int AccessVaskConfig(const char* location, char* errorText, size_t errorSize) {
  FILE* f = openConfigFile(location, errorText, errorSize);
  if (!f) return 0;
  std::string text = readAll(f);
  std::fclose(f);
  gEntries.clear();
  ParseCompanionConfig(text, &gEntries);
  return 1;
}

const CompanionQm* FindVaskQms(const char* name) {
  return name ? FindCompanionQm(gEntries, name) : nullptr;
}
