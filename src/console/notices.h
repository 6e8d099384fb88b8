// The one-line notices beside the output area: the error line and the status
// line (with a pending status that other threads hand to the main thread).
#pragma once
#include <cstdint>
#include <ctime>

struct CslConsole;

constexpr int CSL_NOTICE_SIZE = 200;  // 199 characters
constexpr int CSL_STATUS_DURATION = 120;

struct CslNotices {
  char errorText[CSL_NOTICE_SIZE];
  int32_t errorLength;
  time_t errorTime;
  int32_t errorScroll;  // scroll offset of a long error notice
  char statusText[CSL_NOTICE_SIZE];
  int32_t statusLength;
  time_t statusShown;
  time_t statusExpiry;
  char pendingText[CSL_NOTICE_SIZE];
  int32_t pendingLength;
  time_t pendingEarliest;
  int32_t pendingDuration;
  int32_t pendingSet;
  int32_t collectingContinuation;  // a continued command is being typed
};

// Shows an error notice.
void cslError(CslConsole* ctx, const char* text);
// Sets the status line: time 0 means now, duration 0 means 120 seconds; from
// other threads, or with an earliest time, the text waits as pending.
void cslStatus(CslConsole* ctx, const char* text, time_t when, time_t earliest, int duration);
// Shows the pending status once its time has come (main thread); 1 when it did.
int cslPromotePendingStatus(CslConsole* ctx, time_t now);
// Hides the status line once it has expired; 1 when it did.
int cslExpireStatus(CslConsole* ctx, time_t now);
