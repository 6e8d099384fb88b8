// The command summary line and the exit status that follow from the console's
// counters and outcome flags.
#pragma once
#include <cstddef>

struct CslConsole;

constexpr int CSL_EXIT_NO_CONSOLE = 132;  // ended before the console record existed
constexpr int CSL_EXIT_INIT_FAILED = 130;

// Builds "MQSC Command summary - ..." into text; non-zero when there is
// something to show.  explicit_ is 0 at the end of the run, 1 for "=show summary".
int cslSetSummaryText(CslConsole* ctx, char* text, size_t size, int explicit_);
// The exit status of a run whose console record exists.
int cslExitStatus(const CslConsole* ctx);
