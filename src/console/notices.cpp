// Error and status notices.  The status line may be set from any thread: other
// threads only fill the pending fields, which the main thread promotes.
#include "console/notices.h"

#include <cstdio>
#include <cstring>

#include "console/screenstate.h"
#include "startup/console.h"

namespace {

int copyNotice(char* to, const char* text) {
  int n = static_cast<int>(strnlen(text ? text : "", CSL_NOTICE_SIZE - 1));
  if (n) std::memcpy(to, text, n);
  to[n] = '\0';
  return n;
}

void showStatus(CslConsole* ctx, const char* text, int length, time_t when, int duration) {
  CslNotices& n = ctx->notices;
  std::memcpy(n.statusText, text, length);
  n.statusText[length] = '\0';
  n.statusLength = length;
  if (length) {
    ctx->display.flags |= CSL_DF_STATUS;
  } else {
    ctx->display.flags &= ~CSL_DF_STATUS;
  }
  n.statusShown = when;
  n.statusExpiry = when + duration;
  cslInvalidate(ctx, CSL_INV_NOTICES);
}

}  // namespace

void cslError(CslConsole* ctx, const char* text) {
  CslScreenGuard guard(ctx);
  CslNotices& n = ctx->notices;
  n.errorLength = copyNotice(n.errorText, text);
  n.errorScroll = 0;
  n.errorTime = time(nullptr);
  ctx->display.flags |= CSL_DF_ERROR;
  ctx->run.consoleFlags |= CSL_CF_ERROR_SHOWN;
  if (cslLineMode(ctx)) {
    // Nothing paints the notice rows in line mode: the text would be lost.
    std::fprintf(stderr, "%s\n", n.errorText);
  } else {
    cslInvalidate(ctx, CSL_INV_NOTICES);
  }
}

void cslStatus(CslConsole* ctx, const char* text, time_t when, time_t earliest, int duration) {
  CslScreenGuard guard(ctx);
  CslNotices& n = ctx->notices;
  if (when == 0) when = time(nullptr);
  if (duration <= 0) duration = CSL_STATUS_DURATION;
  if (cslOnMainThread(ctx) && earliest == 0) {
    char copy[CSL_NOTICE_SIZE];
    int length = copyNotice(copy, text);
    showStatus(ctx, copy, length, when, duration);
    return;
  }
  n.pendingLength = copyNotice(n.pendingText, text);
  n.pendingEarliest = earliest ? earliest : when;
  n.pendingDuration = duration;
  n.pendingSet = 1;
}

int cslPromotePendingStatus(CslConsole* ctx, time_t now) {
  CslScreenGuard guard(ctx);
  CslNotices& n = ctx->notices;
  if (!n.pendingSet || now < n.pendingEarliest) return 0;
  n.pendingSet = 0;
  if (n.pendingLength == 0) {
    // An empty text clears what is shown, unless a continuation is being typed.
    if (!(ctx->display.flags & CSL_DF_STATUS) || n.collectingContinuation) return 0;
  }
  showStatus(ctx, n.pendingText, n.pendingLength, now, n.pendingDuration);
  return 1;
}

int cslExpireStatus(CslConsole* ctx, time_t now) {
  CslScreenGuard guard(ctx);
  if (!(ctx->display.flags & CSL_DF_STATUS) || now < ctx->notices.statusExpiry) return 0;
  ctx->display.flags &= ~CSL_DF_STATUS;
  cslInvalidate(ctx, CSL_INV_NOTICES);
  return 1;
}
