// Fuzz target for the script reader and executor: the input is a command file,
// read (whole, or a line at a time as at the console, by the first byte) and run
// by the real reader and executor on a console record.  Commands go to a sink
// that only applies command substitution, so nothing reaches a queue manager or
// the local commands; inputs that name the functions acting outside the program
// (SYSTEM, FOPEN, WAIT, GETKEY) are skipped; a run ends after a number of
// statements, so that loops without end finish.  Whatever a run allocates must
// be freed when the script state goes: a block left over stops the fuzzer.
#include <stdlib.h>
#include <unistd.h>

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

bool actsOutside(const std::string& text) {
  for (const char* word : {"system", "fopen", "wait", "getkey"})
    if (stristr(text.c_str(), word)) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (text.find('\0') != std::string::npos || actsOutside(text)) return 0;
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
