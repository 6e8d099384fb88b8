// The version check run by "=checkver" and by the background thread.
#include "auxiliary/versioncheck.h"

#include <atomic>
#include <cstdio>
#include <ctime>
#include <string>

#include "auxiliary/versioncompare.h"
#include "auxiliary/versionpage.h"
#include "auxiliary/webpage.h"
#include "common/buildinfo.h"
#include "common/sync.h"
#include "startup/console.h"
#include "startup/localcmd.h"

namespace {

constexpr const char* kWhat = "Error retrieving version information";
constexpr uint32_t kStartDelayMs = 120 * 1000;
constexpr int64_t kCheckInterval = 86400;
constexpr int32_t kVercheckNo = 0;
constexpr int32_t kVercheckVersion = 1;

// The background check's thread and what ends it early.
struct Background {
  CslConsole* ctx = nullptr;
  CSEvent stop{};
  std::atomic<bool> cancel{false};
  pthread_t thread{};
  bool started = false;
};
Background gBackground;

// Fetches and reads the page; on failure 0 with the message in errorText.
int fetchLatest(CslConsole* ctx, VersionCompare* c, char* errorText, size_t errorSize,
                const std::atomic<bool>* cancel) {
  char url[CSL_URL_SIZE];
  {
    CSMutexGuard guard(&ctx->locks.console);
    std::snprintf(url, sizeof url, "%s", ctx->set.verurl);
  }
  std::string page;
  if (!ReadWebPage(url, kWhat, &page, errorText, errorSize, cancel)) return 0;
  PageVersion latest;
  int result = ParseVersionPage(page, VersionProduct, &latest);
  if (result == PAGE_NO_MARKER) {
    std::snprintf(errorText, errorSize, "%s : Web page format does not appear to be correct", kWhat);
    return 0;
  }
  if (result != PAGE_OK) {
    std::snprintf(errorText, errorSize, "Problem accessing Web Page");
    return 0;
  }
  c->latest = latest.version;
  c->latestBuild = latest.build;
  return 1;
}

// The latest version, its build date and the time of this check.
void remember(CslConsole* ctx, const VersionCompare& c) {
  CSMutexGuard guard(&ctx->locks.console);
  CslSettings& set = ctx->set;
  FormatVersionText(c.latest, set.latestVersion, sizeof set.latestVersion);
  FormatBuildDateText(c.latestBuild, set.latestBuild, sizeof set.latestBuild);
  set.vercheckTime = static_cast<int64_t>(time(nullptr));
  ctx->config.changed = 1;
}

// An interactive run saves at once when the check runs on the main thread.
// The background check leaves the save to the end of the run, because a save
// walks the command history and synonyms that the main thread changes without
// a lock.  A file-mode run keeps the values for its own save ("-S"): saving now
// would store the plain-output values that file mode forces for the run.
void save(CslConsole* ctx, bool background) {
  if (ctx->run.fileMode || background) return;
  char message[CSL_ERRTEXT_SIZE];
  if (!cslSaveConfig(ctx, message, sizeof message)) {
    cslAddLine(ctx, nullptr, nullptr, message, -1, CSL_LT_ERROR, CSL_CURRENT_GROUP);
  }
}

// Quietly, news is shown; a later build only when `vercheck` asks for builds.
bool worthShowing(CslConsole* ctx, const VersionCompare& c, int report) {
  if (!report) return false;
  return !c.versionsEqual || ctx->set.vercheck != kVercheckVersion;
}

// One check; cancel is given by the background thread (null on the main thread).
int runCheck(CslConsole* ctx, int explicitCheck, const std::atomic<bool>* cancel) {
  VersionCompare c{};
  SetProgramIdentity(&c, TAMLO_VERSION, TAMLO_BUILD_DATE);
  char errorText[600];
  if (!fetchLatest(ctx, &c, errorText, sizeof errorText, cancel)) {
    if (explicitCheck) cslLocalError(ctx, errorText);
    return 0;
  }
  int report = 0;
  SetCompareText(&c, &report);
  remember(ctx, c);
  save(ctx, cancel != nullptr);
  if (explicitCheck || worthShowing(ctx, c, report)) {
    cslAddLine(ctx, nullptr, nullptr, c.message, -1, CSL_LT_INFO, CSL_CURRENT_GROUP);
  }
  return 1;
}

bool checkDue(CslConsole* ctx) {
  CSMutexGuard guard(&ctx->locks.console);
  if (ctx->set.vercheck == kVercheckNo) return false;
  return static_cast<int64_t>(time(nullptr)) - ctx->set.vercheckTime >= kCheckInterval;
}

void* backgroundCheck(void*) {
  Background& b = gBackground;
  if (CSWaitEvent(&b.stop, kStartDelayMs) != CS_EVENT_TIMEOUT) return nullptr;
  if (checkDue(b.ctx)) runCheck(b.ctx, 0, &b.cancel);
  return nullptr;
}

}  // namespace

int CheckForLaterVersion(CslConsole* ctx, int explicitCheck) {
  return runCheck(ctx, explicitCheck, nullptr);
}

int StartVersionCheckThread(CslConsole* ctx) {
  Background& b = gBackground;
  if (b.started || !CSCreateEvent(&b.stop)) return 0;
  b.ctx = ctx;
  b.cancel = false;
  if (!CSCreateThread(backgroundCheck, nullptr, &b.thread)) {
    CSDestroyEvent(&b.stop);
    return 0;
  }
  b.started = true;
  return 1;
}

void StopVersionCheckThread() {
  Background& b = gBackground;
  if (!b.started) return;
  b.cancel = true;
  CSSetEvent(&b.stop);
  pthread_join(b.thread, nullptr);
  CSDestroyEvent(&b.stop);
  b.started = false;
}
