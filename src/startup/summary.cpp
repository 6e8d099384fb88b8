// Summary line and exit status.
#include "startup/summary.h"

#include <cstdio>
#include <cstring>

#include "startup/console.h"

namespace {

// Appends "label: count " at the current end of text; each call finds that end again with strlen,
// so calls can be chained, and snprintf cuts the text off at size while keeping it NUL-terminated.
void appendCount(char* text, size_t size, const char* label, unsigned count) {
  size_t used = std::strlen(text);
  if (used < size) std::snprintf(text + used, size - used, "%s: %u ", label, count);
}

}  // namespace

// At the end of a run (explicit_ 0), a selection holding CSL_SUM_NONE gives empty text and returns
// 0. For "=show summary" the NONE bit is dropped and the rest of the selection is used.
int cslSetSummaryText(CslConsole* ctx, char* text, size_t size, int explicit_) {
  if (!text || size == 0) return 0;
  text[0] = '\0';
  const CslRunState& r = ctx->run;
  uint32_t sel = r.summary;
  if (sel & CSL_SUM_NONE) {
    if (!explicit_) return 0;
    sel &= ~CSL_SUM_NONE;
  }
  // Example: NONE alone, shown explicitly, leaves sel 0, which becomes TOTAL|OK|FAIL here.
  if (sel == 0 || (sel & CSL_SUM_DEFAULT)) sel |= CSL_SUM_TOTAL | CSL_SUM_OK | CSL_SUM_FAIL;
  std::snprintf(text, size, "MQSC Command summary - ");
  bool any = false;
  if (sel & CSL_SUM_TOTAL) {
    appendCount(text, size, "Issued", r.issuedCount);
    any = true;
  }
  // The NZ bits show a count only when it is non-zero at the end of a run, but always when
  // explicit: OKNZ with okCount 0 shows no Success at the end and "Success: 0 " on "=show
  // summary".
  bool ok = (sel & CSL_SUM_OK) || ((sel & CSL_SUM_OKNZ) && (explicit_ || r.okCount != 0));
  bool fail = (sel & CSL_SUM_FAIL) || ((sel & CSL_SUM_FAILNZ) && (explicit_ || r.failCount != 0));
  if (ok) appendCount(text, size, "Success", r.okCount);
  if (fail) appendCount(text, size, "Fail", r.failCount);
  return explicit_ || any || ok || fail;
}

// A connect failure outranks an internal error, which outranks an MQ failure. Otherwise only the
// exact command bits decide: OK and FAILED together give 65, neither gives 64, and any other mix
// gives 255.
int cslExitStatus(const CslConsole* ctx) {
  uint32_t status = ctx->run.status.load();
  if (status & CSL_ST_CONNECT_FAILED) return 128;
  if (status & CSL_ST_INTERNAL) return 130;
  if (status & CSL_ST_MQ_FAILED) return 129;
  switch (status) {
    case 0: return 64;
    case CSL_ST_CMD_FAILED: return 131;
    case CSL_ST_CMD_OK: return 0;
    case CSL_ST_CMD_FAILED | CSL_ST_CMD_OK: return 65;
    default: return 255;
  }
}

namespace {

bool counted(const CslConsole* ctx, bool display) {
  return ctx->local.countCmds && (!display || ctx->local.countDisplay);
}

}  // namespace

void cslCountSent(CslConsole* ctx, bool display) {
  ctx->run.outcomesDue++;
  if (counted(ctx, display)) ctx->run.issuedCount++;
}

// Sent commands (issued false) are settled here, which balances the outcomesDue step in
// cslCountSent; commands that never went out are counted as issued below instead.
void cslCountOutcome(CslConsole* ctx, bool ok, bool display, bool issued) {
  if (ok) {
    cslSetStatus(ctx, CSL_ST_CMD_OK);
  } else {
    cslNoteFailure(ctx);
  }
  if (!issued) ctx->run.outcomesSettled++;
  if (!counted(ctx, display)) return;
  if (issued) ctx->run.issuedCount++;
  if (ok) {
    ctx->run.okCount++;
  } else {
    ctx->run.failCount++;
  }
}

void cslSettleUnanswered(CslConsole* ctx) {
  uint32_t unanswered = cslUnanswered(ctx);
  if (unanswered == 0) return;
  cslNoteFailure(ctx);
  ctx->run.outcomesSettled += unanswered;
  // The counted commands without an outcome are the failures the summary lacks.
  CslRunState& r = ctx->run;
  // Example: issued 10, ok 6, fail 1 gives fail 4. The test keeps the unsigned subtraction from
  // running below zero when the counts already balance.
  if (r.issuedCount > r.okCount + r.failCount) r.failCount = r.issuedCount - r.okCount;
}
