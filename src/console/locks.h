// The two recursive locks of the console record: the screen lock (line store,
// notices, painting) and the console lock (connections, settings, requests).
#pragma once
#include "common/sync.h"

struct CslConsole;

struct CslLocks {
  CSMutex screen;
  CSMutex console;
};

// Creates both locks; 0 on success, else the message of the one that failed.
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
