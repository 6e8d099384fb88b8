// Local commands of the screen, the output copy, synonyms, keys, repetition, the
// version check and the client channel tables.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "channeltables/clientcommands.h"
#include "auxiliary/versioncheck.h"
#include "channeltables/releases.h"
#include "common/text.h"
#include "console/lineout.h"
#include "console/linestore.h"
#include "console/screenstate.h"
#include "startup/console.h"
#include "startup/localcmd.h"
#include "startup/settings.h"
#include "startup/synonyms.h"

namespace {

// The range that delay() must fall in when it is given.
constexpr int kMinDelay = 1;
constexpr int kMaxDelay = 100000;

// True for both a missing and an empty value.
bool emptyValue(const char* value) { return !value || !*value; }

}  // namespace

int cslDoClsCommand(CslConsole* ctx, const char* text, int, CslParsedCommand*) {
  // Returns 0 without clearing when cslCheckNotFilemode refuses the command.
  if (cslCheckNotFilemode(ctx, text)) return 0;
  cslClearScreen(ctx);
  return 1;
}

int cslDoPurgeCommand(CslConsole* ctx, const char* text, int, CslParsedCommand*) {
  if (cslCheckNotFilemode(ctx, text)) return 0;
  // The output section is emptied, then the whole screen is marked for redrawing.
  cslEmptySection(ctx, CSL_SCN_OUTPUT);
  cslInvalidate(ctx, CSL_INV_ALL);
  return 1;
}

// Only one copy file is open at a time: any current one is closed before another is opened, and no
// file() just stops copying and returns 1.
int cslDoOutputCommand(CslConsole* ctx, const char*, int, CslParsedCommand* parsed) {
  // What is already out goes to the file being closed.
  cslFlushFileMode(ctx, CSL_SCN_OUTPUT, 1);
  if (ctx->out.copyFile) {
    std::fclose(ctx->out.copyFile);
    ctx->out.copyFile = nullptr;
  }
  const char* file = cslItemValue(parsed, "file");
  if (emptyValue(file)) return 1;
  // append(yes) adds to an existing file; otherwise "w" truncates it.
  const char* mode = cslOptionIsYes(parsed, "append", 0) ? "a" : "w";
  ctx->out.copyFile = std::fopen(file, mode);
  if (!ctx->out.copyFile) {
    char message[400];
    // The %.300s limit keeps the message inside its 400 bytes.
    std::snprintf(message, sizeof message, "Can not open output file '%.300s'", file);
    cslLocalError(ctx, message);
    return 0;
  }
  return 1;
}

int cslDoSynonymCommand(CslConsole* ctx, const char*, int, CslParsedCommand* parsed) {
  int present = 0;
  const char* command = cslItemValue(parsed, "cmd", &present);
  // items[0] carries the synonym name; the command is null when cmd() is absent and "" when it is
  // given without a value, so cslAddSynonym can tell the two apart.
  return cslAddSynonym(ctx, parsed->items[0].value, present ? (command ? command : "") : nullptr);
}

int cslDoKeyCommand(CslConsole* ctx, const char* text, int, CslParsedCommand* parsed) {
  if (cslCheckNotFilemode(ctx, text)) return 0;
  int cmd = 0;
  int action = 0;
  cslItemValue(parsed, "cmd", &cmd);
  cslItemValue(parsed, "action", &action);
  // At least one of cmd() or action() must be given before anything else is checked.
  if (!cmd && !action) {
    cslLocalError(ctx, "Please specify either a cmd() or action() parameter");
    return 0;
  }
  cslLocalError(ctx, "Key binding is not available in this build");
  return 0;
}

int cslDoKeynameCommand(CslConsole* ctx, const char* text, int, CslParsedCommand*) {
  if (cslCheckNotFilemode(ctx, text)) return 0;
  cslLocalError(ctx, "Key binding is not available in this build");
  return 0;
}

int cslDoRepeatCommand(CslConsole* ctx, const char* text, int, CslParsedCommand* parsed) {
  if (cslCheckNotFilemode(ctx, text)) return 0;
  if (ctx->local.repeating) {
    cslLocalError(ctx, "You can not nest =REPEAT commands");
    return 0;
  }
  int present = 0;
  const char* delay = cslItemValue(parsed, "delay", &present);
  // A non-numeric delay, or one longer than 6 digits, becomes 0 and then fails the range check;
  // for example, "250" passes and "1000000" is refused.
  long seconds = present && IsValidInt(delay) && std::strlen(delay) <= 6 ? std::atol(delay) : 0;
  if (present && (seconds < kMinDelay || seconds > kMaxDelay)) {
    cslLocalError(ctx, "The value for delay() should be between 1 and 100,000");
    return 0;
  }
  if (emptyValue(cslItemValue(parsed, "cmd"))) {
    cslLocalError(ctx, "Please enter a command to invoke");
    return 0;
  }
  cslLocalError(ctx, "Repeating commands is not available in this build");
  return 0;
}

int DoVersionCheck(CslConsole* ctx, const char*, int, CslParsedCommand*) {
  return CheckForLaterVersion(ctx, 1);
}

int cslDoCCDTCommand(CslConsole* ctx, const char*, int, CslParsedCommand* parsed) {
  CslLocal& local = ctx->local;
  // A table is JSON when the command word is =ccdtj or the file name contains ".json" anywhere, in
  // any case.
  int json = stricmp(parsed->items[0].keyword, "=ccdtj") == 0;
  const char* file = cslItemValue(parsed, "file");
  if (file && stristr(file, ".json")) json = 1;
  const char* version = cslItemValue(parsed, "version");
  // A version() value is applied before the mode changes, and a rejected one stops the command.
  if (version && !SetMQCDVersion(ctx, version)) return 0;
  // Another kind of table starts from its default file.
  const char* name = !emptyValue(file) ? file : (json == local.ccdtJson ? local.ccdtFile : "*");
  char chosen[CSL_CCDTFILE_SIZE];
  // The name goes through a separate buffer, so cslCCDTMode receives its own copy and the final
  // copy into ccdtFile never reads from itself.
  std::snprintf(chosen, sizeof chosen, "%s", name);
  if (!cslCCDTMode(ctx, json, chosen)) return 0;
  // The mode, kind and file are stored only after cslCCDTMode succeeds, so a failure keeps the
  // previous table state.
  local.ccdtMode = 1;
  local.ccdtJson = json;
  std::snprintf(local.ccdtFile, sizeof local.ccdtFile, "%s", chosen);
  return 1;
}

int cslDoMergeCommand(CslConsole* ctx, const char*, int, CslParsedCommand* parsed) {
  int present = 0;
  const char* channel = cslItemValue(parsed, "channel", &present);
  const char* message = nullptr;
  // The checks run in order and only the first failure is reported.
  if (!ctx->local.ccdtMode) {
    message = "The merge command should be issued while in CCDT mode";
  } else if (emptyValue(cslItemValue(parsed, "ccdt"))) {
    message = "Please enter a CCDT parameter";
  } else if (!present) {
    message = "Please enter a CHANNEL parameter";
  } else if (emptyValue(channel)) {
    message = "The CHANNEL parameter should not be empty";
  } else {
    const char* replace = cslItemValue(parsed, "replace");
    // A missing replace() means no; any value other than "no" (in any case) means yes.
    return cslMergeCCDT(ctx, cslItemValue(parsed, "ccdt"), channel, replace && stricmp(replace, "no") != 0);
  }
  cslLocalError(ctx, message);
  return 0;
}
