// The entry of the local "=" commands: length check, parsing against CslCommands,
// the echo, and the call of the handler; with the helpers the handlers share.
#include "startup/localcmd.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "console/lineout.h"
#include "console/linestore.h"
#include "startup/cmdtable.h"
#include "startup/console.h"
#include "startup/dispatch.h"
#include "startup/echo.h"

namespace {

struct ReportContext {
  CslConsole* ctx;
  int kind;
};

// ErrorReport of cslIssueLocalCommand: the echo follows the command's kind.
void reportLocal(void* context, int echo, int error, const char* text, int length) {
  auto* rc = static_cast<ReportContext*>(context);
  if (echo) {
    if (rc->kind != CSL_KIND_INTERNAL) cslEchoCommand(rc->ctx, text, length, 0);
    return;
  }
  cslAddLine(rc->ctx, nullptr, nullptr, text, length, error ? CSL_LT_LOCALERR : CSL_LT_INFO,
             CSL_CURRENT_GROUP);
}

// The connection commands are echoed when they are sent to the connection.
bool echoedLater(const CslCommand* command) {
  CslCommandHandler h = command->handler;
  return h == cslDoConnectCommand || h == cslDoDisconnectCommand || h == cslDoPYLOCommand ||
         h == cslDoMQSCCommand || h == cslDoClearCommand || h == cslDoEchoCommand;
}

void runHandler(CslConsole* ctx, void* frame, const char* text, int kind,
                CslParsedCommand* parsed, int echoPending) {
  CslLocal& local = ctx->local;
  void* savedFrame = local.frame;
  const char* savedCommand = local.currentCommand;
  int32_t savedPending = local.echoPending;
  local.frame = frame;
  local.currentCommand = text;
  local.echoPending = echoPending;
  parsed->items[0].entry->handler(ctx, text, kind, parsed);
  local.frame = savedFrame;
  local.currentCommand = savedCommand;
  local.echoPending = savedPending;
}

}  // namespace

void cslInitialiseLocal(CslConsole* ctx) {
  CslLocal& local = ctx->local;
  local.countCmds = 1;
  local.countDisplay = 1;
  local.emptyDisplayFails = 0;
  std::snprintf(local.ccdtFile, sizeof local.ccdtFile, "*");
}

// A command refused before it reached its connection still shows what was refused.
static void showPendingEcho(CslConsole* ctx) {
  CslLocal& local = ctx->local;
  if (local.echoPending && local.currentCommand) cslEchoCommand(ctx, local.currentCommand, -1, 0);
}

void cslLocalError(CslConsole* ctx, const char* text) {
  showPendingEcho(ctx);
  cslAddLine(ctx, nullptr, nullptr, text, -1, CSL_LT_LOCALERR, CSL_CURRENT_GROUP);
}

void cslLocalInfo(CslConsole* ctx, const char* text) {
  cslAddLine(ctx, nullptr, nullptr, text, -1, CSL_LT_INFO, CSL_CURRENT_GROUP);
}

void cslReportToConsole(void* context, int echo, int error, const char* text, int length) {
  ReportContext rc{static_cast<CslConsole*>(context), CSL_KIND_LOCAL};
  reportLocal(&rc, echo, error, text, length);
}

void cslIssueLocalCommand(CslConsole* ctx, void* frame, const char* text, int kind) {
  cslNewRequest(ctx);
  ReportContext rc{ctx, kind};
  int length = static_cast<int>(std::strlen(text));
  if (length > CSL_LOCAL_MAX) {
    reportLocal(&rc, 1, 0, text, length);
    reportLocal(&rc, 0, 1, "Command too long", -1);
    cslResetCommandLine(ctx, kind);
    return;
  }
  std::vector<char> work(length + 2 * CSL_MAX_ITEMS + 1);
  CslParsedCommand parsed{};
  if (!ParseCommand(text, length, 0, work.data(), work.size(), CslCommands, &parsed,
                    ctx->display.width, reportLocal, &rc)) {
    cslResetCommandLine(ctx, kind);
    return;
  }
  const CslCommand* command = parsed.items[0].entry;
  bool otherFrame = frame && frame != ctx->run.currentFrame;
  bool echo = kind != CSL_KIND_INTERNAL && !otherFrame;
  if (echo && !echoedLater(command) && !cslEchoCommand(ctx, text, length, 0)) return;
  if (!command->handler) {
    if (kind == CSL_KIND_MQSC || kind == CSL_KIND_LOCAL) cslLocalError(ctx, "Unrecognised command");
  } else {
    runHandler(ctx, frame, text, kind, &parsed,
               echo && echoedLater(command) && command->handler != cslDoEchoCommand);
  }
  cslResetCommandLine(ctx, kind);
}

int cslCheckNotFilemode(CslConsole* ctx, const char* text) {
  if (!ctx->run.fileMode) return 0;
  char message[120];
  if (std::strlen(text) > 50) {
    std::snprintf(message, sizeof message, "Command '%.50s...' ignored in file mode", text);
  } else {
    std::snprintf(message, sizeof message, "Command '%s' ignored in file mode", text);
  }
  // A command of the screen has nothing to do in file mode: a notice, not a failure.
  showPendingEcho(ctx);
  cslLocalInfo(ctx, message);
  return 1;
}

// The question goes to standard output and the answer comes from standard
// input, in file mode and in this build's line-by-line interactive mode alike.
int cslConfirm(CslConsole* ctx, const char* question) {
  cslFlushFileMode(ctx, CSL_SCN_OUTPUT, 1);
  std::fputs(question, stdout);
  std::fflush(stdout);
  char answer[CSL_ANSWER_SIZE];
  if (!std::fgets(answer, sizeof answer, stdin)) return 0;
  // The rest of an over-long answer is not left for the next read.
  if (!std::strchr(answer, '\n')) {
    int c;
    while ((c = std::fgetc(stdin)) != EOF && c != '\n') {
    }
  }
  return answer[0] == 'Y' || answer[0] == 'y';
}
