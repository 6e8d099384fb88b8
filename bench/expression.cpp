// Expression evaluation speed: the parsed form of a typical filter condition is
// evaluated over and over with a trivial variable lookup, and compared with the
// same condition evaluated by Debian's Python 3 (timeit), the two measured in
// turn, A B A B, for 9 pairs (TAMLO_BENCH_PAIRS); medians and min-max.  Every
// evaluation's result is checked.  Goal: 5,000,000 evaluations per CPU second
// without a heap allocation; exit status 0 when met, 1 when missed, 2 on a
// failure.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "benchstats.h"
#include "common/memory.h"
#include "script/expression.h"
#include "script/operators.h"

namespace {

const char kExpression[] = "@a * 2 + 1 > 10 AND @b LK 'SYS*'";
const char kQueueName[] = "SYSTEM.ADMIN.COMMAND.QUEUE";

int lookup(ExpContext*, Lexeme*, Lexeme* variable, Lexeme* result) {
  if (variable->pointer[1] == 'a') lexSetInt(result, 7);
  else lexSetString(result, kQueueName, sizeof kQueueName - 1);
  return 1;
}

// CPU time of this thread: other work on a busy machine does not count.
double cpuSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

// Evaluations per CPU second over at least the given CPU time.
double measure(ExpContext* ctx, double seconds, long* evaluations) {
  Lexeme result;
  long n = 0;
  double start = cpuSeconds();
  double elapsed = 0;
  while (elapsed < seconds) {
    for (int i = 0; i < 100000; i++) {
      if (!expEvaluateExpression(ctx, &result) || result.value.i != 1) {
        std::fprintf(stderr, "evaluation failed: %s\n", ctx->error ? ctx->error : "wrong result");
        std::exit(2);
      }
      expReleaseLex(&result, 0);
    }
    n += 100000;
    elapsed = cpuSeconds() - start;
  }
  *evaluations = n;
  return n / elapsed;
}

constexpr const char* kPython = "/usr/bin/python3";

// The same condition in Debian's Python 3 (compiled once, run by timeit, CPU
// time); 0 when it cannot be run.
double python() {
  char command[1024];
  std::snprintf(command, sizeof command,
                "%s -c \"import time, timeit; "
                "n = 500000; "
                "t = timeit.Timer(\\\"a * 2 + 1 > 10 and fnmatchcase(b, 'SYS*')\\\", "
                "setup=\\\"from fnmatch import fnmatchcase; a = 7; b = 'SYSTEM.ADMIN.COMMAND.QUEUE'\\\", "
                "timer=time.process_time).timeit(number=n); "
                "print(n / t)\"",
                kPython);
  FILE* pipe = popen(command, "r");
  if (!pipe) return 0;
  double rate = 0;
  if (std::fscanf(pipe, "%lf", &rate) != 1) rate = 0;
  pclose(pipe);
  return rate;
}

std::string pythonVersion() {
  std::string command = std::string(kPython) + " --version 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  char text[128] = "";
  if (pipe) {
    if (!std::fgets(text, sizeof text, pipe)) text[0] = '\0';
    pclose(pipe);
  }
  std::string version = text;
  while (!version.empty() && (version.back() == '\n' || version.back() == ' ')) version.pop_back();
  return version;
}

}  // namespace

int main() {
  char* error = nullptr;
  ExpUserContext user{};
  ExpContext* ctx = expParseExpression(kExpression, -1, 0, EXP_CASE_SENSITIVE | EXP_AT_NAMES,
                                       StatementOperators, lookup, nullptr, &user, &error);
  if (!ctx) {
    std::fprintf(stderr, "parse failed: %s\n", error ? error : "?");
    return 2;
  }
  long warmUp;
  measure(ctx, 0.1, &warmUp);
  int pairs = benchPairs();
  std::vector<double> rates, references, ratios;
  int allocations = 0;
  long evaluations = 0;
  for (int i = 0; i < pairs; i++) {
    int before = CSGetMemCounters().allocs;
    long n = 0;
    double rate = measure(ctx, 0.2, &n);
    allocations += CSGetMemCounters().allocs - before;
    evaluations += n;
    double reference = python();
    if (reference <= 0) {
      std::fprintf(stderr, "%s could not be run\n", kPython);
      return 2;
    }
    rates.push_back(rate);
    references.push_back(reference);
    ratios.push_back(rate / reference);
  }
  Spread rate = spreadOf(rates), reference = spreadOf(references), ratio = spreadOf(ratios);
  std::printf("expression: %s\n", kExpression);
  std::printf("  %d pairs, evaluations per CPU second, median (min-max):\n", pairs);
  std::printf("  tamlo    %.0f (%.0f-%.0f), %ld evaluations, %d heap allocations\n", rate.median, rate.low,
              rate.high, evaluations, allocations);
  std::printf("  python3  %.0f (%.0f-%.0f)   %s (%s), timeit, same condition\n", reference.median,
              reference.low, reference.high, kPython, pythonVersion().c_str());
  std::printf("  ratio tamlo/python3: %.1f (%.1f-%.1f)\n", ratio.median, ratio.low, ratio.high);
  bool met = rate.median >= 5e6 && allocations == 0;
  std::printf("  goal 5000000 per second, no allocation: %s\n", met ? "met" : "NOT met");
  expDeleteExpression(&ctx);
  return met ? 0 : 1;
}
