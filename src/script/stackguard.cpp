// Stack use of the script language, measured from the shallowest frame seen.
#include "script/stackguard.h"

#include <sys/resource.h>

#include <cstdint>

#include "startup/console.h"

namespace {

constexpr size_t kDefaultStack = 8u << 20;
constexpr size_t kLargestStack = 1u << 30;

size_t stackLimit() {
  struct rlimit limit{};
  if (getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
      limit.rlim_cur > kLargestStack)
    return kDefaultStack;
  return static_cast<size_t>(limit.rlim_cur);
}

}  // namespace

int cmdStackLow(CslConsole* ctx) {
  char here = 0;
  auto position = reinterpret_cast<uintptr_t>(&here);
  CslScriptState& st = ctx->script;
  if (position > st.stackBase) st.stackBase = position;
  if (!st.stackBudget) st.stackBudget = stackLimit() / 2;
  return st.stackBase - position > st.stackBudget ? 1 : 0;
}
