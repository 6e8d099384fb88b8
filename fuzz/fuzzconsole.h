// The console record of a fuzz target: made once, with its configuration in a
// private folder that goes at exit, and its output thrown away.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "startup/console.h"
#include "startup/startup.h"

inline CslConsole* fuzzConsole() {
  static std::string folder;
  static CslConsole* ctx = [] {
    char pattern[] = "/tmp/tamlo-fuzz-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    folder = pattern;
    std::atexit([] { std::filesystem::remove_all(folder); });
    setenv("TAMLOCFG", folder.c_str(), 1);
    unsetenv("TAMLO_BOOTSTRAP");
    CslConsole* c = nullptr;
    if (cslInit(&c, 1) != 0) std::abort();
    c->out.stream = std::fopen("/dev/null", "w");
    return c;
  }();
  return ctx;
}
