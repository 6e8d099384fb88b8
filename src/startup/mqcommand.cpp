// The hand-over of one command to the current connection's request thread, and
// the wait for its first reply.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "common/text.h"
#include "console/linestore.h"
#include "console/notices.h"
#include "console/screenstate.h"
#include "mqi/reasons.h"
#include "startup/console.h"
#include "startup/dispatch.h"
#include "startup/echo.h"
#include "startup/startup.h"
#include "startup/summary.h"

namespace {

constexpr uint32_t kWaitSliceMs = 500;  // how often the wait looks at the clock

void errorLine(CslConsole* ctx, const char* text) {
  cslAddLine(ctx, nullptr, nullptr, text, -1, CSL_LT_ERROR, CSL_CURRENT_GROUP);
}

bool isEnd(const char* text) { return stricmp(text, "end") == 0 || stricmp(text, "quit") == 0; }

bool repeating(const CslConsole* ctx) { return ctx->local.repeating != 0; }

// The error notice of the full-screen console; in line mode the error line
// that goes with it says the same on standard output, once.
void notice(CslConsole* ctx, const char* message) {
  if (!cslLineMode(ctx)) cslError(ctx, message);
}

// Finds or creates the connection a connect or a pending connect needs; false
// when it could not be had.
bool findConnection(CslConsole* ctx) {
  int reason = cslFindConnectionDef(ctx, 1);
  if (reason) {
    ctx->dispatch.lastReason = reason;
    return false;
  }
  ctx->conns.previous = ctx->conns.current;
  return true;
}

// The implicit connect recorded at start-up, made now that a command needs it;
// false when the connection was not made.
bool makePendingConnect(CslConsole* ctx) {
  ctx->run.startupFlags &= ~CSL_SU_CONNECT_PENDING;
  cslIssueLocalCommand(ctx, nullptr, InitialConnectCommand, CSL_KIND_INTERNAL);
  return cslConnected(cslCurrentConnection(ctx));
}

bool previousStarted(CslConsole* ctx) {
  CSMutexGuard guard(&ctx->locks.console);
  return ctx->dispatch.submitted.load() <= ctx->dispatch.started.load();
}

// The request thread no longer reads the request buffer: it has taken up the
// last request or put it (a reply may still be missing).
bool previousPut(CslConsole* ctx) {
  CSMutexGuard guard(&ctx->locks.console);
  uint32_t submitted = ctx->dispatch.submitted.load();
  return submitted <= ctx->dispatch.started.load() || submitted <= ctx->dispatch.lastPut.load();
}

// Waits, for at most the response wait time, until done() holds.
bool waitUntil(CslConsole* ctx, ConnectionDef* def, bool (*done)(CslConsole*)) {
  if (done(ctx)) return true;
  time_t deadline = time(nullptr) + cslActiveResponseWaitTime(ctx);
  while (!done(ctx) && time(nullptr) < deadline) {
    CSWaitEvent(&def->responseEvent, kWaitSliceMs);
  }
  return done(ctx);
}

// A file-mode run waits for the previous command's first reply before it
// refuses the next command.
bool waitPreviousStarted(CslConsole* ctx, ConnectionDef* def) {
  if (previousStarted(ctx)) return true;
  if (!ctx->run.fileMode || !def->cmdLevelKnown || repeating(ctx)) return false;
  return waitUntil(ctx, def, previousStarted);
}

// "Previous command has not completed yet": the request thread has not taken up
// the last request.  True when the connection is busy (reported).  The
// disconnect at the end of the run goes all the same (no reply is waited for
// any more) once the request thread no longer reads the request buffer.
bool busy(CslConsole* ctx, ConnectionDef* def, bool finalDisconnect) {
  if (finalDisconnect) return !waitUntil(ctx, def, previousPut);
  if (waitPreviousStarted(ctx, def)) return false;
  if (repeating(ctx)) return true;
  const char* message = def->cmdLevelKnown ? "Previous command has not completed yet"
                                           : "Still waiting for response to command level query";
  notice(ctx, message);
  errorLine(ctx, message);
  return true;
}

// A command that could not be handed over did not do its job: an MQSC command
// is counted as issued and failed, any other command the user gave as failed.
void countRefused(CslConsole* ctx, int kind, const CslLine* echo) {
  if (kind == CSL_KIND_MQSC || kind == CSL_KIND_SCRIPT_MQSC) {
    cslCountOutcome(ctx, false, echo && (echo->flags & CSL_LF_DISPLAY), true);
  } else if (kind != CSL_KIND_INTERNAL) {
    cslNoteFailure(ctx);
  }
}

void handOver(CslConsole* ctx, ConnectionDef* def, uint32_t number, int kind, int disconnect,
              int refresh, void* user) {
  def->requestKind = kind;
  def->requestDisconnect = disconnect;
  def->requestRefresh = refresh;
  def->requestUser = user;
  if (disconnect) def->disconnecting = 1;
  {
    CSMutexGuard guard(&ctx->locks.console);
    ctx->dispatch.submitted = number;
    def->requestNumber = number;
  }
  if (!repeating(ctx)) cslResetCommandLine(ctx, kind);
  CSSetEvent(&def->requestEvent);
  ctx->dispatch.waiting = 1;
}

// The connection a connect, or the connect still pending from start-up, needs;
// -1 to go on with the request, else the result of the call.
int prepareConnection(CslConsole* ctx, int connectOnly) {
  CslDispatch& d = ctx->dispatch;
  d.alreadyConnected = 0;
  bool pending = (ctx->run.startupFlags & CSL_SU_CONNECT_PENDING) != 0;
  if (connectOnly || pending) {
    if (!findConnection(ctx)) return 0;
    if (connectOnly && cslConnected(cslCurrentConnection(ctx))) {
      d.alreadyConnected = 1;
      return 1;
    }
  }
  d.lastReason = MQRC_CALL_IN_PROGRESS;
  if (pending && !makePendingConnect(ctx)) return 0;
  return -1;
}

// The echo line of a request, hidden for the commands of scripts and of =clear;
// internal requests have none.  False when it could not be stored.
bool echoRequest(CslConsole* ctx, const char* text, int kind, CslLine** echo) {
  if (kind == CSL_KIND_INTERNAL) return true;
  *echo = cslEchoCommand(ctx, text, -1, kind == CSL_KIND_SCRIPT_MQSC || kind == CSL_KIND_CLEAR);
  if (!*echo) return false;
  ctx->dispatch.commandLine = *echo;
  ctx->dispatch.replyLines = 0;
  return true;
}

// Whether the request can go: a connection (or one being connected) that has
// taken up its last request, a text that fits the request buffer and passes the
// value rewriting.  The text is in the request buffer when it can.
bool acceptRequest(CslConsole* ctx, ConnectionDef* def, const char* text, int kind,
                   int connectOnly, int disconnect, CslLine* echo) {
  bool live = def != &ctx->conns.templ && def->eventsCreated;
  bool finalDisconnect = kind == CSL_KIND_INTERNAL && disconnect;
  if (!connectOnly && (!live || !cslConnected(def) || def->disconnecting.load())) {
    if (!finalDisconnect) errorLine(ctx, "Not currently connected.");
    return false;
  }
  if (!live || busy(ctx, def, finalDisconnect)) return false;
  // Without a reply queue (its open failed at connect) no reply could come: the
  // command is not sent, rather than waited for in vain.
  if (!connectOnly && !disconnect && !def->replyQueueOpen.load()) {
    char message[CSL_QMNAME_SIZE + 80];
    std::snprintf(message, sizeof message, "No reply queue is open on '%s'; command not sent",
                  def->administered);
    errorLine(ctx, message);
    return false;
  }
  if (std::strlen(text) >= static_cast<size_t>(CSL_ENTRY_SIZE)) {
    errorLine(ctx, "Command too long");
    return false;
  }
  std::snprintf(def->requestBuffer, CSL_ENTRY_SIZE, "%s", text);
  return cslCheckCommand(ctx, echo, def->requestBuffer, CSL_ENTRY_SIZE) == 0;
}

// After the wait: a run that must stop on errors ends when the connection never
// answered its command-level query; the command line is emptied.
void afterRequest(CslConsole* ctx, const ConnectionDef* def, int kind) {
  ReadContext* reader = ctx->script.context;
  if (!def->cmdLevelKnown && reader && reader->stopOnError) ctx->run.exitRequested = 1;
  if (repeating(ctx)) return;
  cslResetCommandLine(ctx, kind);
  cslInvalidate(ctx, CSL_INV_ALL);
}

void storeFailedResponse(CslConsole* ctx, const char* message) {
  std::snprintf(ctx->dispatch.failedResponse, sizeof ctx->dispatch.failedResponse, "%s", message);
}

// Waits until the current request has its first reply, or (whole) until it is
// complete; 1 then, 0 on time-out or error with the message in message (the
// caller decides whether it is the command's failed response).
int waitReplies(CslConsole* ctx, time_t deadline, int extend, char* message, bool whole) {
  message[0] = '\0';
  CslDispatch& d = ctx->dispatch;
  ConnectionDef* def = cslCurrentConnection(ctx);
  if (!def->eventsCreated) return 1;
  uint32_t activity = d.replyActivity.load();
  for (;;) {
    {
      // Looked at before every wait: the event may have been taken by an
      // earlier wait, and not every completion signals it.
      CSMutexGuard guard(&ctx->locks.console);
      const std::atomic<uint32_t>& reached = whole ? d.completed : d.firstReply;
      if (reached.load() >= d.submitted.load()) {
        d.waiting = 0;
        return 1;
      }
    }
    int rc = CSWaitEvent(&def->responseEvent, kWaitSliceMs);
    if (rc == CS_EVENT_SIGNALLED) continue;
    if (rc != CS_EVENT_TIMEOUT) {
      d.waiting = 0;
      if (!def->eventsCreated) return 1;
      std::snprintf(message, CSL_MESSAGE_SIZE,
                    "Unexpected error from CSWaitEvent RC(%d) errno(%d) defined(%d)", rc, errno,
                    def->eventsCreated);
      notice(ctx, message);
      return 0;
    }
    time_t now = time(nullptr);
    if (now < deadline) continue;
    if (extend && d.replyActivity.load() != activity) {
      activity = d.replyActivity.load();
      deadline = now + cslActiveResponseWaitTime(ctx);
      continue;
    }
    break;
  }
  d.waiting = 0;
  std::snprintf(message, CSL_MESSAGE_SIZE, "Timed out waiting for response");
  return 0;
}

// Filters that read script variables or call script functions run on the reply
// thread while the main thread waits here for the rest of the reply; when the
// wait ends first (for the first reply or the rest), the reply thread stops
// running script code for the request.  ok: the first reply came (so the
// request has been prepared and its filters are known); a request without it is
// cut off whether or not its filters run script code.  A request whose wait
// failed is not waited for again by the readers of its outcome.
int finishWait(CslConsole* ctx, uint32_t number, int ok, int waitSeconds, char* message) {
  CslDispatch& d = ctx->dispatch;
  if (ok && d.scriptFilters.load() != number) return 1;
  if (ok) {
    if (waitReplies(ctx, time(nullptr) + waitSeconds, 1, message, true)) return 1;
    storeFailedResponse(ctx, message);
  }
  d.abandoned = number;  // waited for in vain: not waited for again
  CSMutexGuard guard(&ctx->locks.script);
  d.scriptDetached = number;
  return 0;
}

}  // namespace

int cslActiveResponseWaitTime(CslConsole* ctx) {
  return ctx->run.fileMode ? ctx->set.respwait : ctx->set.respwaiti;
}

int cslIssueMQCommand(CslConsole* ctx, const char* text, int refresh, int kind, int connectOnly,
                      int disconnect, int waitSeconds, void* user, CslLine** echoOut) {
  if (echoOut) *echoOut = nullptr;
  if (isEnd(text)) {
    ctx->run.exitRequested = 1;
    cslNewRequest(ctx);
    cslEchoCommand(ctx, text, -1, 0);
    return 1;
  }
  if (!*text) return 0;
  int prepared = prepareConnection(ctx, connectOnly);
  if (prepared >= 0) return prepared;
  ConnectionDef* def = cslCurrentConnection(ctx);
  uint32_t number = cslNewRequest(ctx);
  CslLine* echo = nullptr;
  if (!echoRequest(ctx, text, kind, &echo)) return 0;
  if (!acceptRequest(ctx, def, text, kind, connectOnly, disconnect, echo)) {
    countRefused(ctx, kind, echo);
    return 0;
  }
  handOver(ctx, def, number, kind, disconnect, refresh, user);
  if (waitSeconds == 0) waitSeconds = cslActiveResponseWaitTime(ctx);
  char message[CSL_MESSAGE_SIZE];
  int ok = cslWaitMQResponse(ctx, time(nullptr) + waitSeconds, 1, message);
  ok = finishWait(ctx, number, ok, waitSeconds, message);
  if (!ok && message[0]) errorLine(ctx, message);
  afterRequest(ctx, def, kind);
  if (echoOut) *echoOut = echo;
  return ok;
}

int cslWaitMQResponse(CslConsole* ctx, time_t deadline, int extend, char* message) {
  int ok = waitReplies(ctx, deadline, extend, message, false);
  if (!ok) storeFailedResponse(ctx, message);
  return ok;
}

int cslWaitForReplies(CslConsole* ctx) {
  CslDispatch& d = ctx->dispatch;
  uint32_t submitted = d.submitted.load();
  if (!cslOnMainThread(ctx) || d.completed.load() >= submitted || d.abandoned.load() >= submitted) {
    return 1;
  }
  // Without a connection no reply can come.
  if (!cslConnected(cslCurrentConnection(ctx))) return 1;
  char message[CSL_MESSAGE_SIZE];
  if (waitReplies(ctx, time(nullptr) + cslActiveResponseWaitTime(ctx), 1, message, true)) return 1;
  d.abandoned = submitted;
  return 0;
}
