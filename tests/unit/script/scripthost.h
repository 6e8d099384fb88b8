// A console record for the reader and executor tests, with the console and
// dispatcher functions the script language calls replaced by recording fakes:
// lines go to a list, commands are recorded, "print" joins the values of its
// items, "=import file(x) parms(y)" imports x, and a foreach command answers
// with the responses the test gives.
#pragma once
#include <string>
#include <vector>

#include "startup/console.h"

namespace scripttest {

struct Host {
  Host();
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // Parses the text as a command file (name "test.tlx") and runs it when it
  // parsed; false when parsing failed.
  bool runFile(const std::string& text);
  // Parses only; the kinds of the statements of the console's list, by name.
  std::string parseKinds(const std::string& text);
  // Reads the text a command at a time, as at the console.
  void runTyped(const std::string& text);

  // Visible output lines (errors too), and everything joined by "\n".
  std::vector<std::string> shown() const;
  std::string output() const;

  CslConsole* ctx = nullptr;
  ReadContext main{};
  std::vector<std::string> commands;   // texts the dispatcher received (not print)
  std::vector<std::string> responses;  // what a foreach command answers
  std::vector<int> memoryBlocks;       // heap blocks when a "mem" command ran
  std::string dir;                     // private folder for files

 private:
  bool readFrom(const std::string& text, bool typed);
  std::string file_;
};

// The host the fakes record into.
Host& host();

}  // namespace scripttest
