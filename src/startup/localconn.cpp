// The local commands carried out by the connection's request thread: =disc,
// =pylo, =mqsc and =clear.  They leave client-table mode first.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/linestore.h"
#include "mqi/reasons.h"
#include "startup/console.h"
#include "startup/localcmd.h"
#include "startup/mqfield.h"
#include "startup/settings.h"
#include "startup/summary.h"
#include "vocabulary/mqconst.h"

namespace {

// With confirmation on, emptying an open queue asks first when its depth is at least this many
// messages unless depth() is given; for example, a depth of 1000 asks and a depth of 999 does not.
constexpr int kDefaultClearDepth = 1000;

// Client-table mode ends; =pylo and =mqsc go back to the connection used before it.
void leaveClientTables(CslConsole* ctx, bool restore) {
  // The previous connection is restored only when client-table mode was on, the caller asks for it
  // and a previous connection exists; =disc passes false, so it stays on the current one.
  if (ctx->local.ccdtMode && restore && ctx->conns.previous) {
    cslSetConnectionDef(ctx, ctx->conns.previous);
  }
  // The mode is cleared in every case, even when nothing was restored.
  ctx->local.ccdtMode = 0;
}

int sendToConnection(CslConsole* ctx, const char* text, int kind, int disconnect, void* user,
                     CslLine** echo) {
  // refresh, connectOnly and waitSeconds are 0, so cslIssueMQCommand uses the active response wait
  // time; the result is 0 when the request was refused or its wait failed.
  return cslIssueMQCommand(ctx, text, 0, kind, 0, disconnect, 0, user, echo);
}

// One outcome of =clear, under the command's echo line, counted.
void report(CslConsole* ctx, CslLine* echo, bool ok, const char* line) {
  cslAddLine(ctx, echo, nullptr, line, -1, ok ? CSL_LT_INFO : CSL_LT_ERROR, CSL_CURRENT_GROUP);
  cslCountOutcome(ctx, ok, false, true);
}

// The text of an internal step of =clear: the command word replaced, the
// queue as it was typed.
std::string stepCommand(const char* word, const char* typed) {
  // For example, ("qdepth", "MY.Q") gives "qdepth qlocal(MY.Q)".
  return std::string(word) + " qlocal(" + typed + ")";
}

// Empties an open queue: its depth first, then (confirmed) every message.
// typed is the queue as given, queue the name it stands for.
void emptyQueue(CslConsole* ctx, CslLine* echo, const char* typed, const char* queue, bool confirm,
                int depth) {
  // The reason starts at -1, so a result that the reply never fills in is treated as an error
  // rather than as success.
  CslClearResult r{-1, 0, 0};
  std::string query = stepCommand("qdepth", typed);
  // When the step could not be sent, no outcome is reported here; the lines written on the send
  // path stand for it.
  if (!sendToConnection(ctx, query.c_str(), CSL_KIND_CLEAR, 0, &r, nullptr)) return;
  char line[400];
  if (r.reason != 0) {
    std::snprintf(line, sizeof line, "AMQ8147: Error inquiring current depth of '%s' - %s", queue,
                  MQReason(r.reason));
    report(ctx, echo, false, line);
    return;
  }
  if (r.depth == 0) {
    std::snprintf(line, sizeof line, "AMQ8022I: IBM MQ queue '%s' appears to be empty.", queue);
    report(ctx, echo, true, line);
    return;
  }
  // Confirmation is asked only when the depth reaches the threshold; with confirm off the queue is
  // emptied straight away.
  if (confirm && r.depth >= depth) {
    char question[100];
    std::snprintf(question, sizeof question, "Queue contains %d messages - continue? ", r.depth);
    if (!cslConfirm(ctx, question)) {
      cslAddLine(ctx, echo, nullptr, "AMQ8022I: Clear command cancelled.", -1, CSL_LT_INFO,
                 CSL_CURRENT_GROUP);
      // A cancel is neither reported through report() nor counted as an outcome.
      return;
    }
  }
  CslClearResult e{-1, 0, 0};
  std::string empty = stepCommand("qempty", typed);
  if (!sendToConnection(ctx, empty.c_str(), CSL_KIND_CLEAR, 0, &e, nullptr)) return;
  if (e.reason != 0) {
    std::snprintf(line, sizeof line, "AMQ8147: Error emptying queue '%s' - %s", queue,
                  MQReason(e.reason));
  } else {
    std::snprintf(line, sizeof line, "AMQ8022I: %d messages removed from queue '%s'", e.removed,
                  queue);
  }
  report(ctx, echo, e.reason == 0, line);
}

}  // namespace

// The disconnect flag is set, and client-table mode ends without going back to the previous
// connection.
int cslDoDisconnectCommand(CslConsole* ctx, const char* text, int kind, CslParsedCommand*) {
  leaveClientTables(ctx, false);
  return sendToConnection(ctx, text, kind, 1, nullptr, nullptr);
}

int cslDoPYLOCommand(CslConsole* ctx, const char* text, int kind, CslParsedCommand* parsed) {
  leaveClientTables(ctx, true);
  const char* queue = cslItemValue(parsed, "cmdq");
  // A value longer than 48 characters is refused before anything is sent, and the stored command
  // queue is left as it was.
  if (queue && std::strlen(queue) > 48) {
    cslLocalError(ctx, "The value of 'cmdq' can not be longer than 48 characters");
    return 0;
  }
  // An empty cmdq() keeps the stored queue; a value is copied truncated to the buffer.
  if (queue && *queue) std::snprintf(ctx->run.pyloQueue, sizeof ctx->run.pyloQueue, "%s", queue);
  return sendToConnection(ctx, text, kind, 0, nullptr, nullptr);
}

int cslDoMQSCCommand(CslConsole* ctx, const char* text, int kind, CslParsedCommand*) {
  leaveClientTables(ctx, true);
  return sendToConnection(ctx, text, kind, 0, nullptr, nullptr);
}

// The typed command is sent first; only when the queue is open does the clear fall back to reading
// its depth and emptying it with separate steps.
int cslDoClearCommand(CslConsole* ctx, const char* text, int, CslParsedCommand* parsed) {
  const char* typed = cslItemValue(parsed, "qlocal");
  if (!typed || !*typed) {
    cslLocalError(ctx, "Please enter a QLOCAL parameter");
    return 0;
  }
  // The name as MQSC reads it is used in the messages, while the step commands carry the queue as
  // it was typed.
  std::string name = cslMQSCName(typed);
  const char* queue = name.c_str();
  const char* depthText = cslItemValue(parsed, "depth");
  // Values longer than 9 digits are refused, so atoi stays within int range (999999999 fits).
  if (depthText && (!IsValidInt(depthText) || std::strlen(depthText) > 9)) {
    cslLocalError(ctx, "Please enter a number for 'depth'");
    return 0;
  }
  int depth = depthText ? std::atoi(depthText) : kDefaultClearDepth;
  bool confirm = cslOptionIsYes(parsed, "confirm", 1);
  CslClearResult r{-1, 0, 0};
  CslLine* echo = nullptr;
  // The echo line comes back from the send, so every outcome line below is placed under the
  // command's own echo.
  if (!sendToConnection(ctx, text, CSL_KIND_LOCAL, 0, &r, &echo)) return 0;
  char line[400];
  if (r.reason == MQRCCF_OBJECT_OPEN) {
    emptyQueue(ctx, echo, typed, queue, confirm, depth);
  } else if (r.reason == 0) {
    std::snprintf(line, sizeof line, "AMQ8022I: IBM MQ queue '%s' cleared.", queue);
    report(ctx, echo, true, line);
  } else {
    std::snprintf(line, sizeof line, "AMQ8147: Error clearing queue '%s' - %s", queue,
                  MQReason(r.reason));
    report(ctx, echo, false, line);
  }
  // Returns 1 even when clearing failed; the failure is shown and counted through report().
  return 1;
}
