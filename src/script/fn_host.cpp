// The console hooks of the built-in functions and their fallbacks.
#include "script/fn_host.h"

#include <cstdarg>
#include <cstdio>

namespace {

const FnConsoleHooks* gHooks = nullptr;

}  // namespace

void fnSetConsoleHooks(const FnConsoleHooks* hooks) { gHooks = hooks; }

const FnConsoleHooks* fnConsoleHooks() { return gHooks; }

void fnShowConsoleLine(void* console, uint32_t type, const char* text, int length) {
  if (gHooks && gHooks->line && console) {
    gHooks->line(console, text, length, type);
    return;
  }
  std::fprintf(stderr, "%.*s\n", length, text);
}

void fnShowLine(ExpContext* ctx, uint32_t type, const char* format, ...) {
  char text[1024];
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (n < 0) return;
  if (n >= static_cast<int>(sizeof text)) n = sizeof text - 1;
  fnShowConsoleLine(ctx ? ctx->user.console : nullptr, type, text, n);
}

void fnRefresh(void* console) {
  if (gHooks && gHooks->refresh && console) gHooks->refresh(console);
  std::fflush(stdout);
}
