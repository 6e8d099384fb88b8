// The console record: one per run, created by cslInit and passed to nearly
// every function.  It is made of sub-records, each defined by the module that
// owns it; a new facility adds its own sub-record here.
#pragma once
#include "console/history.h"
#include "console/linestore.h"
#include "console/lineout.h"
#include "console/locks.h"
#include "console/notices.h"
#include "script/reader.h"
#include "startup/config.h"
#include "startup/conndef.h"
#include "startup/dispatch.h"
#include "startup/localcmd.h"
#include "startup/runstate.h"
#include "startup/settings.h"
#include "startup/synonyms.h"

struct CslConsole {
  CslRunState run;
  CslSettings set;
  CslConfigState config;
  CslSynonyms synonyms;
  CslDisplay display;
  CslHistory history;
  CslNotices notices;
  CslLineOut out;
  CslLocks locks;
  CslScriptState script;
  CslDispatch dispatch;
  CslConnections conns;
  CslLocal local;
};

// Sets a bit of the status word (any thread).
inline void cslSetStatus(CslConsole* ctx, uint32_t bit) {
  ctx->run.status.fetch_or(bit, std::memory_order_relaxed);
}
// A failure that is not an MQSC command's outcome (an "=" command, a script
// stopped by an error, a configuration save): the status bit and the run's
// failures, which stop on error looks at.
inline void cslNoteFailure(CslConsole* ctx) {
  cslSetStatus(ctx, CSL_ST_CMD_FAILED);
  ctx->run.failures++;
}
// The number of commands sent that still have no outcome.
inline uint32_t cslUnanswered(const CslConsole* ctx) {
  uint32_t due = ctx->run.outcomesDue.load();
  uint32_t settled = ctx->run.outcomesSettled.load();
  return due > settled ? due - settled : 0;
}
inline bool cslLineMode(const CslConsole* ctx) {
  return (ctx->display.flags & CSL_DF_LINEMODE) != 0;
}
