// Stack use of the script language, measured on each thread from the
// shallowest frame seen there: scripts run on the main thread, and user
// functions called by reply filters run on the reply thread, whose stack is
// another one of its own size.
#include "script/stackguard.h"

#include <pthread.h>
#include <sys/resource.h>

#include <cstdint>

#include "startup/console.h"

namespace {

constexpr size_t kDefaultStack = 8u << 20;
constexpr size_t kLargestStack = 1u << 30;

thread_local uintptr_t tStackBase = 0;
thread_local size_t tStackBudget = 0;

size_t mainStackLimit() {
  struct rlimit limit{};
  if (getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
      limit.rlim_cur > kLargestStack)
    return kDefaultStack;
  return static_cast<size_t>(limit.rlim_cur);
}

// The size of the calling thread's stack.
size_t threadStackSize() {
  pthread_attr_t attr;
  size_t size = 0;
  if (pthread_getattr_np(pthread_self(), &attr) == 0) {
    void* address = nullptr;
    if (pthread_attr_getstack(&attr, &address, &size) != 0) size = 0;
    pthread_attr_destroy(&attr);
  }
  if (size == 0 || size > kLargestStack) size = mainStackLimit();
  return size;
}

}  // namespace

int cmdStackLow(CslConsole* ctx) {
  char here = 0;
  auto position = reinterpret_cast<uintptr_t>(&here);
  if (position > tStackBase) tStackBase = position;
  if (!tStackBudget) tStackBudget = threadStackSize() / 2;
  // A budget set on the console (by tests) narrows the thread's own.
  size_t budget = ctx->script.stackBudget && ctx->script.stackBudget < tStackBudget
                      ? ctx->script.stackBudget
                      : tStackBudget;
  return tStackBase - position > budget ? 1 : 0;
}
