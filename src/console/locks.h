// The two recursive locks of the console record: the screen lock (line store,
// notices, painting) and the console lock (connections, settings, requests).
#pragma once
#include "common/sync.h"

struct CslConsole;

struct CslLocks {
  CSMutex screen;
  CSMutex console;
  // Held by the reply thread while a reply filter runs script code, and by the
  // main thread when it stops waiting for such a filter's request.
  CSMutex script;
};

// Creates the locks; 0 on success, else the message of the one that failed.
const char* cslCreateLocks(CslConsole* ctx);
void cslDestroyLocks(CslConsole* ctx);
// The held flag makes the pair idempotent for the caller.
void cslScreenLock(CslConsole* ctx, int* held);
void cslScreenUnlock(CslConsole* ctx, int* held);
void cslConsoleLock(CslConsole* ctx);
void cslConsoleUnlock(CslConsole* ctx);
// True on the thread that created the console record.
bool cslOnMainThread(const CslConsole* ctx);

// Scope guard for the screen lock.
class CslScreenGuard {
 public:
  explicit CslScreenGuard(CslConsole* ctx) : ctx_(ctx) { cslScreenLock(ctx_, &held_); }
  ~CslScreenGuard() { cslScreenUnlock(ctx_, &held_); }
  CslScreenGuard(const CslScreenGuard&) = delete;
  CslScreenGuard& operator=(const CslScreenGuard&) = delete;

 private:
  CslConsole* ctx_;
  int held_ = 0;
};
