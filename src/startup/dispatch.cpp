// Command dispatch of this build: "end" and "quit" end the run; other commands
// are echoed and answered as not available.
#include "startup/dispatch.h"

#include <cstdio>
#include <cstring>

#include "common/text.h"
#include "console/linestore.h"
#include "script/reader.h"
#include "startup/console.h"

namespace {

constexpr int kShownLength = 50;

bool isEnd(const char* text, int length) {
  return (length == 3 && memicmp(text, "end", 3) == 0) ||
         (length == 4 && memicmp(text, "quit", 4) == 0);
}

void notAvailable(CslConsole* ctx, CslLine* owner, const char* text, int length) {
  char message[kShownLength + 80];
  if (length > kShownLength) {
    std::snprintf(message, sizeof message, "Command '%.*s...' is not available in this build",
                  kShownLength, text);
  } else {
    std::snprintf(message, sizeof message, "Command '%.*s' is not available in this build",
                  length, text);
  }
  cslAddLine(ctx, owner, nullptr, message, -1, CSL_LT_ERROR, CSL_CURRENT_GROUP);
}

}  // namespace

void cslIssueCommand(CslConsole* ctx, const char* text) {
  while (*text == ' ' || *text == '\t') text++;
  int length = static_cast<int>(std::strlen(text));
  while (length > 0 && (text[length - 1] == ' ' || text[length - 1] == '\t')) length--;
  if (length == 0) return;
  ctx->display.currentRequest++;
  CslLine* echo = cmdEchoCommand(ctx, text, length);
  if (isEnd(text, length)) {
    ctx->run.exitRequested = 1;
    return;
  }
  notAvailable(ctx, echo, text, length);
}

void cslIssueLocalCommand(CslConsole* ctx, void*, const char* text, int kind) {
  // The implicit connect only records its parameters while starting up.
  if (kind == CSL_KIND_INTERNAL && memicmp(text, "=conn ", 6) == 0 &&
      (ctx->run.startupFlags & CSL_SU_STARTING)) {
    return;
  }
  ctx->display.currentRequest++;
  CslLine* echo = kind == CSL_KIND_INTERNAL ? nullptr : cmdEchoCommand(ctx, text, -1);
  notAvailable(ctx, echo, text, static_cast<int>(std::strlen(text)));
}
