// Expression evaluation speed: the parsed form of a typical filter condition is
// evaluated over and over with a trivial variable lookup, and compared with the
// same condition evaluated by Python 3 in the same run.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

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
        std::exit(1);
      }
      expReleaseLex(&result, 0);
    }
    n += 100000;
    elapsed = cpuSeconds() - start;
  }
  *evaluations = n;
  return n / elapsed;
}

// The same condition in Python 3 (compiled once, run by timeit, CPU time); 0 when
// Python cannot be run.
double python() {
  const char* command =
      "python3 -c \"import time, timeit; "
      "n = 2000000; "
      "t = timeit.Timer(\\\"a * 2 + 1 > 10 and fnmatchcase(b, 'SYS*')\\\", "
      "setup=\\\"from fnmatch import fnmatchcase; a = 7; b = 'SYSTEM.ADMIN.COMMAND.QUEUE'\\\", "
      "timer=time.process_time).timeit(number=n); "
      "print(n / t)\"";
  FILE* pipe = popen(command, "r");
  if (!pipe) return 0;
  double rate = 0;
  if (std::fscanf(pipe, "%lf", &rate) != 1) rate = 0;
  pclose(pipe);
  return rate;
}

}  // namespace

int main() {
  char* error = nullptr;
  ExpUserContext user{};
  ExpContext* ctx = expParseExpression(kExpression, -1, 0, EXP_CASE_SENSITIVE | EXP_AT_NAMES,
                                       StatementOperators, lookup, nullptr, &user, &error);
  if (!ctx) {
    std::fprintf(stderr, "parse failed: %s\n", error ? error : "?");
    return 1;
  }
  long warmUp;
  measure(ctx, 0.2, &warmUp);
  int allocationsBefore = CSGetMemCounters().allocs;
  long evaluations = 0;
  double rate = measure(ctx, 2.0, &evaluations);
  int allocations = CSGetMemCounters().allocs - allocationsBefore;
  double reference = python();
  std::printf("expression: %s\n", kExpression);
  std::printf("  evaluations per CPU second: %.0f (%ld in the run, %d heap allocations)\n", rate, evaluations,
              allocations);
  if (reference > 0) {
    std::printf("  Python 3 (timeit, same condition): %.0f per CPU second\n", reference);
    std::printf("  ratio: %.1f times Python\n", rate / reference);
  } else {
    std::printf("  Python 3 reference: not available\n");
  }
  std::printf("  goal: 5000000 per second, no allocation: %s\n",
              rate >= 5e6 && allocations == 0 ? "met" : "NOT met");
  expDeleteExpression(&ctx);
  return 0;
}
