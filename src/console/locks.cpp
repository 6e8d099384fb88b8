// The screen, console and script locks of the console record.
#include "console/locks.h"

#include "startup/console.h"

const char* cslCreateLocks(CslConsole* ctx) {
  if (!CSCreateMutex(&ctx->locks.console)) return "Can not create console semaphore\n";
  if (!CSCreateMutex(&ctx->locks.screen)) return "Can not create display semaphore\n";
  if (!CSCreateMutex(&ctx->locks.script)) return "Can not create script semaphore\n";
  return nullptr;
}

// Destroyed in the reverse of creation order.
void cslDestroyLocks(CslConsole* ctx) {
  CSDestroyMutex(&ctx->locks.script);
  CSDestroyMutex(&ctx->locks.screen);
  CSDestroyMutex(&ctx->locks.console);
}

// The held flag keeps one caller from locking twice, so the matching unlock releases exactly once.
void cslScreenLock(CslConsole* ctx, int* held) {
  if (*held) return;
  CSRequestMutex(&ctx->locks.screen);
  *held = 1;
}

void cslScreenUnlock(CslConsole* ctx, int* held) {
  if (!*held) return;
  CSReleaseMutex(&ctx->locks.screen);
  *held = 0;
}

void cslConsoleLock(CslConsole* ctx) { CSRequestMutex(&ctx->locks.console); }

void cslConsoleUnlock(CslConsole* ctx) { CSReleaseMutex(&ctx->locks.console); }

// Compares the thread id recorded in the record with the caller's own.
bool cslOnMainThread(const CslConsole* ctx) {
  return pthread_equal(ctx->run.mainThread, pthread_self()) != 0;
}
