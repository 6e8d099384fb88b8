// A console record for unit tests, with its configuration in a private folder.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "startup/console.h"
#include "startup/startup.h"

class TestConsole {
 public:
  explicit TestConsole(int fileMode = 1) {
    char pattern[] = "/tmp/tamlo-unit-XXXXXX";
    dir = mkdtemp(pattern);
    setenv("TAMLOCFG", dir.c_str(), 1);
    EXPECT_EQ(cslInit(&ctx, fileMode), 0);
  }
  ~TestConsole() {
    cslTerm(ctx);
    std::filesystem::remove_all(dir);
  }
  TestConsole(const TestConsole&) = delete;
  TestConsole& operator=(const TestConsole&) = delete;

  // Texts of a section, oldest first.
  std::vector<std::string> texts(int section = CSL_SCN_OUTPUT) const {
    std::vector<std::string> out;
    for (CslLine* l = ctx->display.sections[section].oldest; l; l = l->next) out.push_back(l->text);
    return out;
  }
  std::string path(const char* name) const { return dir + "/" + name; }

  std::string dir;
  CslConsole* ctx = nullptr;
};

// Everything written to a stream opened by this helper.
class CapturedStream {
 public:
  CapturedStream() { file = std::tmpfile(); }
  ~CapturedStream() { std::fclose(file); }
  std::string text() {
    std::fflush(file);
    std::string out;
    std::rewind(file);
    int c;
    while ((c = std::fgetc(file)) != EOF) out += static_cast<char>(c);
    return out;
  }
  FILE* file;
};
