// "=show": information about the console, its connections and the machine, and
// the switches of what the screen shows.
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "common/memory.h"
#include "common/text.h"
#include "console/linestore.h"
#include "console/screenstate.h"
#include "mqi/values.h"
#include "startup/console.h"
#include "startup/localcmd.h"
#include "startup/scriptlink.h"
#include "startup/summary.h"

namespace {

// The buffer size for every formatted information line.
constexpr int kLineSize = 400;

struct PlatformName {
  int32_t platform;
  const char* name;
};
// Both Windows platform codes map to one name; a code not listed here is shown as a number.
constexpr PlatformName kPlatforms[] = {
    {MQPL_ZOS, "z/OS"},         {MQPL_OS2, "OS/2"},     {MQPL_UNIX, "Unix"},
    {MQPL_OS400, "OS/400"},     {MQPL_WINDOWS, "Windows"}, {MQPL_WINDOWS_NT, "Windows"},
    {MQPL_VMS, "VMS"},          {MQPL_NSS, "NSS"},      {MQPL_OPEN_TP1, "Open TP1"},
    {MQPL_VM, "VM"},            {MQPL_TPF, "TPF"},      {MQPL_VSE, "VSE"},
};

void info(CslConsole* ctx, const char* text) { cslLocalInfo(ctx, text); }

void infof(CslConsole* ctx, const char* format, const char* text) {
  char line[kLineSize];
  std::snprintf(line, sizeof line, format, text);
  info(ctx, line);
}

void infod(CslConsole* ctx, const char* format, int value) {
  char line[kLineSize];
  std::snprintf(line, sizeof line, format, value);
  info(ctx, line);
}

void showHistory(CslConsole* ctx) {
  // Entries are listed from newest to oldest, followed by the count.
  for (const CslHistEntry* e = ctx->history.newest; e; e = e->older) {
    cslAddLine(ctx, nullptr, nullptr, e->text, e->length, CSL_LT_INFO, CSL_CURRENT_GROUP);
  }
  infod(ctx, "%d command entries", ctx->history.count);
}

void showMemory(CslConsole* ctx) {
  CSMemCounters m = CSGetMemCounters();
  char line[kLineSize];
  std::snprintf(line, sizeof line, "Memory: Blocks:%d Allocs:%d Bytes:%d High:%d", m.blocks,
                m.allocs, m.bytes, m.highWater);
  info(ctx, line);
}

void showPlatform(CslConsole* ctx, int32_t platform) {
  for (const PlatformName& p : kPlatforms) {
    if (p.platform == platform) {
      infof(ctx, "Platform     : %s", p.name);
      return;
    }
  }
  infod(ctx, "Platform     : %d", platform);
}

void showMachine(CslConsole* ctx) {
  // A null passwd entry shows an empty user.
  const struct passwd* user = getpwuid(geteuid());
  char host[256] = "";
  if (gethostname(host, sizeof host) != 0) host[0] = '\0';
  // The last byte is forced to a terminator, because gethostname need not end a truncated name
  // with one.
  host[sizeof host - 1] = '\0';
  info(ctx, "Machine Details");
  info(ctx, "---------------");
  infof(ctx, "User   : %s", user ? user->pw_name : "");
  infof(ctx, "Machine: %s", host);
  const ConnectionDef* def = cslCurrentConnection(ctx);
  info(ctx, "Administering Queue Manager");
  info(ctx, "---------------------------");
  // When no administered name is recorded, the connection's target is shown instead.
  infof(ctx, "Qm           : %s", def->administered[0] ? def->administered : def->parms.target);
  infod(ctx, "Command Level: %d", def->commandLevel);
  showPlatform(ctx, def->platform);
  // A level of 0 is shown as Inactive, and the features are then left out.
  if (def->tervinLevel) {
    infod(ctx, "TERVIN Level : %d", def->tervinLevel);
    infod(ctx, "TERVIN Ftrs. : %d", def->tervinFeatures);
  } else {
    info(ctx, "TERVIN Level : Inactive");
  }
}

void showNoEcho(CslConsole* ctx, const CslCommandItem& item) {
  // Changing which lines are shown renumbers the output section from its oldest line.
  ctx->display.showHidden = cslItemIsYes(item);
  CslSection& s = ctx->display.sections[CSL_SCN_OUTPUT];
  if (s.oldest) cslRenumberLines(ctx, CSL_SCN_OUTPUT, s.oldest, 1);
  cslInvalidate(ctx, CSL_INV_ALL);
}

void showSummary(CslConsole* ctx) {
  char line[kLineSize];
  cslSetSummaryText(ctx, line, sizeof line, 1);
  info(ctx, line);
}

// key() and parse(): "on", "off", or no value to toggle.
void toggle(int32_t* flag, const CslCommandItem& item) {
  *flag = item.value ? cslItemIsYes(item) : !*flag;
}

// The keywords that only the full-screen console can honour; false when refused.
bool screenKeyword(CslConsole* ctx, const char* text, const CslCommandItem& item) {
  // A refusal in file mode returns false, which ends the whole =show before any later keyword is
  // handled.
  if (cslCheckNotFilemode(ctx, text)) return false;
  const char* k = item.keyword;
  if (stricmp(k, "key") == 0) {
    toggle(&ctx->display.keyInfo, item);
  } else if (stricmp(k, "parse") == 0) {
    toggle(&ctx->local.showParse, item);
  } else if (stricmp(k, "scroll") == 0) {
    cslSetSetting(ctx, "show", "scroll", cslItemIsYes(item) ? "on" : "off");
  } else {
    // This branch handles scrn, the one keyword in isScreenKeyword that has no branch of its own.
    cslLocalError(ctx, "Switching screens is not available in this build");
  }
  cslInvalidate(ctx, CSL_INV_ALL);
  return true;
}

// This list has to match the branches of screenKeyword.
bool isScreenKeyword(const char* k) {
  return stricmp(k, "key") == 0 || stricmp(k, "parse") == 0 || stricmp(k, "scroll") == 0 ||
         stricmp(k, "scrn") == 0;
}

}  // namespace

int cslDoShowCommand(CslConsole* ctx, const char* text, int, CslParsedCommand* parsed) {
  int list = 0;
  // list() is read once and affects only the func listing.
  cslItemValue(parsed, "list", &list);
  for (int i = 1; i < parsed->count; i++) {
    const CslCommandItem& item = parsed->items[i];
    const char* k = item.keyword;
    if (isScreenKeyword(k)) {
      // Keywords before a refused screen keyword have already taken effect.
      if (!screenKeyword(ctx, text, item)) return 0;
    } else if (stricmp(k, "cmdhist") == 0) {
      showHistory(ctx);
    } else if (stricmp(k, "memory") == 0) {
      showMemory(ctx);
    } else if (stricmp(k, "conns") == 0) {
      cslShowConnections(ctx);
    } else if (stricmp(k, "func") == 0) {
      cslShowFunctions(ctx, item.value, list);
    } else if (stricmp(k, "machine") == 0) {
      showMachine(ctx);
    } else if (stricmp(k, "noecho") == 0) {
      showNoEcho(ctx, item);
    } else if (stricmp(k, "summary") == 0) {
      // Keywords not named here are ignored.
      showSummary(ctx);
    }
  }
  return 1;
}
