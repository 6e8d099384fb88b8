// Fuzz target for the script reader and executor: the input is a command file,
// read (whole, or a line at a time as at the console, by the first byte) and run
// by the real reader and executor on a console record.  Commands go to a sink
// that only applies command substitution, so nothing reaches a queue manager or
// the local commands; inputs that call a function acting outside the program
// (SYSTEM, FOPEN, WAIT, GETKEY), or EVAL, which could assemble such a call from
// pieces, are skipped, while the same words elsewhere (SYSTEM.* object names,
// respwait, variables, strings) are fuzzed; a run ends after a number of
// statements, so that loops without end finish.  Whatever a run allocates must
// be freed when the script state goes: a block left over stops the fuzzer.
#include <stdlib.h>
#include <unistd.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/memory.h"
#include "fuzzconsole.h"
#include "common/text.h"
#include "script/expression.h"
#include "script/reader.h"
#include "startup/console.h"
#include "startup/startup.h"

namespace {

constexpr int kStatementLimit = 20000;
int gStatements = 0;

void countStatement(CslConsole* ctx) {
  if (++gStatements > kStatementLimit) ctx->run.exitRequested = 1;
}

void sink(CslConsole* ctx, const char* text) {
  int ok = 0;
  if (std::strchr(text, '<')) cmdCheckCommandSubstitution(ctx, text, &ok);
  cmdEchoCommand(ctx, text, -1);
}

bool partOfName(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '@';
}

// The text with continued lines joined ("-" or "+" at the end of a line, then
// the next line without its leading blanks), so that a call split over lines
// is seen whole.
std::string joined(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '-' || text[i] == '+') {
      size_t end = i + 1;
      while (end < text.size() && (text[end] == ' ' || text[end] == '\t' || text[end] == '\r')) ++end;
      if (end < text.size() && text[end] == '\n') {
        i = end;
        while (i + 1 < text.size() && (text[i + 1] == ' ' || text[i + 1] == '\t')) ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

// True when the text calls one of the functions: the name as a word of its own
// (any case), then blanks and an opening bracket.
bool callsOutside(const std::string& input) {
  std::string text = joined(input);
  for (const char* word : {"system", "fopen", "wait", "getkey", "eval"}) {
    size_t length = std::strlen(word);
    for (const char* at = stristr(text.c_str(), word); at; at = stristr(at + 1, word)) {
      size_t start = static_cast<size_t>(at - text.c_str());
      if (start > 0 && partOfName(text[start - 1])) continue;
      size_t next = start + length;
      while (next < text.size() && (text[next] == ' ' || text[next] == '\t')) ++next;
      if (next < text.size() && text[next] == '(') return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (text.find('\0') != std::string::npos || callsOutside(text)) return 0;
  CslConsole* ctx = fuzzConsole();
  int blocks = CSGetMemCounters().blocks;
  FILE* file = fmemopen(text.data(), text.size(), "r");
  if (!file) return 0;
  ReadContext main;
  cmdInitialiseContext(ctx, &main, nullptr);
  main.read = cmdReadFile;
  main.file = file;
  std::snprintf(main.fileName, sizeof main.fileName, "fuzz.tlx");
  bool typed = data[0] & 1;
  main.lineAtATime = typed ? 1 : 0;
  ctx->run.mainContext = &main;
  ctx->script.context = &main;
  ctx->script.debugHook = countStatement;
  ctx->script.commandHook = sink;
  gStatements = 0;
  if (typed) {
    while (!ctx->run.exitRequested) {
      cmdExecuteCommand(ctx);
      if (ctx->run.abandonInput) cmdDiscardParsed(ctx);
      ctx->run.abandonInput = 0;
      ctx->script.leave = 0;
    }
  } else if (cmdParseFile(ctx)) {
    cmdExecuteCommand(ctx);
  }
  cmdCloseContext(&main);
  cmdFreeScriptState(ctx);
  ctx->script = CslScriptState{};
  ctx->run.exitRequested = ctx->run.abandonInput = 0;
  cslEmptySection(ctx, CSL_SCN_OUTPUT);
  expClearCache();
  if (CSGetMemCounters().blocks != blocks) {
    std::fprintf(stderr, "%d blocks left allocated\n", CSGetMemCounters().blocks - blocks);
    std::abort();
  }
  return 0;
}
