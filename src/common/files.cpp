// File names, file operations and shared libraries.
#include "common/files.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

void CSParseFileName(const char* name, bool forceSplit, std::string& directory, std::string& file,
                     bool& relative) {
  while (*name == ' ') name++;
  std::string text(name);
  directory.clear();
  file.clear();
  // Traces: "/tmp/a.tab" gives "/tmp" and "a.tab", and "/a.tab" gives "/" and "a.tab". "mydir",
  // without a dot, is all directory with an empty file.
  if (forceSplit || text.find('.') != std::string::npos) {
    size_t cut = text.find_last_of("/\\");
    if (cut == std::string::npos) {
      file = text;
    } else {
      // A file in the root keeps "/" as its directory, so it stays absolute.
      directory = cut == 0 ? text.substr(0, 1) : text.substr(0, cut);
      file = text.substr(cut + 1);
    }
  } else {
    directory = text;
  }
  // A trailing separator is trimmed, except when the directory is the single "/".
  if (directory.size() > 1 && (directory.back() == '/' || directory.back() == '\\')) directory.pop_back();
  // Only a leading "/" counts as absolute. An empty directory, or one starting with "\", is
  // relative.
  relative = directory.empty() || directory[0] != '/';
}

bool CSGetProgramName(std::string& out) {
  char path[301];
  // readlink writes no terminator, so one byte is held back for the one set below.
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n < 0) {
    char text[64];
    std::snprintf(text, sizeof text, "readlink failed RC(%d)", errno);
    out = text;
    return false;
  }
  path[n] = '\0';
  out = path;
  return true;
}

bool CSDeleteFile(const char* path) { return std::remove(path) == 0; }

bool CSRenameFile(const char* oldPath, const char* newPath) { return std::rename(oldPath, newPath) == 0; }

int CSAccessLibrary(const char* name, const char* directory, char* errorText, size_t errorLength,
                    void** handle) {
  std::string path = name;
  // Names holding a "/" are used as given. Otherwise directory and name are joined with exactly
  // one "/".
  if (!std::strchr(name, '/') && directory && *directory) {
    path = directory;
    if (path.back() != '/') path += '/';
    path += name;
  }
  bool debug = std::getenv("MQACCESS_DEBUG") != nullptr;
  if (debug) std::printf("Loading '%s'\n", path.c_str());
  errno = 0;
  *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
  if (*handle) return 0;
  // ENOENT is used when errno is unset, so a failed load never returns 0.
  int err = errno ? errno : ENOENT;
  const char* text = dlerror();
  if (!text) text = "unknown loader error";
  if (errorText && errorLength) std::snprintf(errorText, errorLength, "%s", text);
  if (debug) std::printf("Load failed %s \n", text);
  return err;
}

void* CSAccessProc(void* handle, const char* name) { return handle ? dlsym(handle, name) : nullptr; }
