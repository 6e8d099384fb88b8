// A fuzz target's own checks: a failed one names itself and stops the run, so
// that a finding says what broke.
#pragma once

#include <cstdio>
#include <cstdlib>

inline void fuzzCheck(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "check failed: %s\n", what);
  std::abort();
}
#define CHECK(condition) fuzzCheck(condition, #condition)
