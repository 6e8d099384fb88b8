// What the C++ benchmarks share: the number of interleaved pairs and the
// median with the spread of the values measured.
#pragma once
#include <algorithm>
#include <cstdlib>
#include <vector>

// TAMLO_BENCH_PAIRS, 9 by default.
inline int benchPairs() {
  const char* text = std::getenv("TAMLO_BENCH_PAIRS");
  int pairs = text ? std::atoi(text) : 0;
  return pairs > 0 ? pairs : 9;
}

struct Spread {
  double median, low, high;
};

inline Spread spreadOf(std::vector<double> v) {
  if (v.empty()) return {0, 0, 0};
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return {n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2, v.front(), v.back()};
}
