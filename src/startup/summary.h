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

// The one rule of outcomes: every command ends as a success or a failure.
// Counts one command's outcome: the status bit, the run's failures, and the
// summary counts unless "=count" leaves the command out.  issued: the command
// never went out and is counted as issued here; otherwise it was counted when
// it was sent (cslCountSent) and its outcome is settled now.
void cslCountOutcome(CslConsole* ctx, bool ok, bool display, bool issued);
// A command counted as issued on its way to the queue manager.
void cslCountSent(CslConsole* ctx, bool display);
// Commands sent whose outcome never came become failures; called once no reply
// can come any more.
void cslSettleUnanswered(CslConsole* ctx);

