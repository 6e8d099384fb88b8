// The process-wide state and its environment anchor.
#include "qmgr/shared.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace mqsim {

namespace {
const char kAnchor[] = "MQSIM_SHARED_STATE";

SharedState* FindOrCreate() {
  const char* a = getenv(kAnchor);
  long pid = 0;
  void* ptr = nullptr;
  if (a && sscanf(a, "%ld:%p", &pid, &ptr) == 2 && pid == static_cast<long>(getpid()) && ptr)
    return static_cast<SharedState*>(ptr);
  auto* s = new SharedState();  // lives as long as the process
  char buf[64];
  snprintf(buf, sizeof buf, "%ld:%p", static_cast<long>(getpid()), static_cast<void*>(s));
  setenv(kAnchor, buf, 1);
  return s;
}
}  // namespace

SharedState& Shared() {
  static SharedState* s = FindOrCreate();
  return *s;
}

}  // namespace mqsim
