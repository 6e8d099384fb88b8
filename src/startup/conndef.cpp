// The connection template, the list of live connections, finding or creating the
// one a command needs, switching between them and their clean-up.
#include "startup/conndef.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "common/memory.h"
#include "mqi/reasons.h"
#include "console/linestore.h"
#include "startup/console.h"
#include "startup/dispatch.h"
#include "startup/enginehooks.h"
#include "startup/mqfield.h"
#include "vocabulary/mqsc_lookup.h"

namespace {

constexpr const char* kDefaultReplyQ = "SYSTEM.DEFAULT.MODEL.QUEUE";
constexpr const char* kDefaultCmdQ = "SYSTEM.ADMIN.COMMAND.QUEUE";
constexpr const char* kDefaultChannel = "SYSTEM.ADMIN.SVRCONN";
constexpr const char* kLoopbackHost = "localhost";
constexpr int kExitWaitMs = 10000;  // how long the exit waits for a connection's threads
constexpr int kExitPollMs = 10;

// Zeroes the whole record first, so any owned texts must already have been freed, as
// cslInitialiseConnDef does. The wait is 120 seconds when reading from a file and 20 when
// interactive.
void defaultParms(CslConsole* ctx, ConnectionParms* p) {
  *p = ConnectionParms{};
  std::snprintf(p->replyQ, sizeof p->replyQ, "%s", kDefaultReplyQ);
  std::snprintf(p->cmdQ, sizeof p->cmdQ, "%s", kDefaultCmdQ);
  p->cd = MQCD_DEFAULT;
  cslSetMQField(p->cd.ChannelName, sizeof p->cd.ChannelName, kDefaultChannel);
  p->cd.ChannelType = MQCHT_CLNTCONN;
  p->cd.TransportType = MQXPT_TCP;
  cslSetConnectionName(&p->cd, kLoopbackHost);
  p->waitTime = ctx->run.fileMode ? CSL_WAIT_FILEMODE : CSL_WAIT_INTERACTIVE;
}

// Run-time fields of a definition that is not connected and has no threads.
void defaultState(ConnectionDef* def) {
  def->connected[0] = def->administered[0] = def->replyQInUse[0] = '\0';
  def->replyQueueOpen = 0;
  def->cmdLevelKnown = def->commandLevel = def->platform = 0;
  def->pyloLevel = def->tervinLevel = def->tervinFeatures = 0;
  std::memset(def->cmdLevelFlags, 0, sizeof def->cmdLevelFlags);
  def->hconn = CSL_NO_HCONN;
  def->hconnReply = CSL_NO_HCONN;
  def->stop = 0;
  def->disconnecting = 0;
}

bool equalText(const char* a, const char* b) {
  if (!a || !b) return a == b;
  return std::strcmp(a, b) == 0;
}

// Both ids must be 0; startDefinition sets the request id before the thread exists, so a starting
// thread already counts as running.
bool threadsEnded(const ConnectionDef* def) {
  return def->requestThreadId.load() == 0 && def->replyThreadId.load() == 0;
}

// A null predecessor means def is the head of the list. current falls back to the template and
// previous is forgotten, so neither keeps pointing at a record about to be freed.
void unlink(CslConsole* ctx, ConnectionDef* def, ConnectionDef* predecessor) {
  CslConnections& c = ctx->conns;
  if (predecessor) {
    predecessor->next = def->next;
  } else {
    c.live = def->next;
  }
  if (c.current == def) c.current = &c.templ;
  if (c.previous == def) c.previous = nullptr;
}

// Gives up a half-made definition; its parameters are dropped with it.
int abandon(CslConsole* ctx, ConnectionDef* def, int reason) {
  // Inner resources first, then the destructor, then the storage, the reverse of the placement new
  // in newFromTemplate; this also frees the texts the template gave up.
  cslFreeConnectionDef(def);
  def->~ConnectionDef();
  CSFreeMem(def);
  ctx->conns.current = &ctx->conns.templ;
  ctx->dispatch.lastReason = reason;
  return reason;
}

// Moves the template's parameters into a new live record; null when short of storage.
ConnectionDef* newFromTemplate(CslConsole* ctx) {
  void* block = CSGetMem(sizeof(ConnectionDef), "CONNDEF");
  if (!block) return nullptr;
  auto* def = new (block) ConnectionDef{};
  def->owner = ctx;
  def->parms = ctx->conns.templ.parms;
  defaultState(def);
  ctx->conns.templ.parms = ConnectionParms{};  // the texts moved with the copy
  // Resetting the template frees its texts, so its pointers had to be cleared first or def's
  // copies would be freed with them.
  cslInitialiseConnDef(ctx, &ctx->conns.templ);
  return def;
}

// Buffer, events and request thread of a new live record; 0 or the reason code.
int startDefinition(CslConsole* ctx, ConnectionDef* def) {
  def->requestBuffer = static_cast<char*>(CSGetMem(CSL_ENTRY_SIZE, "REQUEST"));
  if (!def->requestBuffer) {
    std::fprintf(stderr, "Can not allocate %d bytes\n", CSL_ENTRY_SIZE);
    cslSetStatus(ctx, CSL_ST_INTERNAL);
    return MQRC_UNEXPECTED_ERROR;
  }
  def->requestBuffer[0] = '\0';
  // eventsCreated is set only once both events exist, so when the second fails the first is
  // destroyed here; cslFreeConnectionDef would skip it.
  if (!CSCreateEvent(&def->requestEvent)) {
    std::fputs("Can not create request semaphore\n", stderr);
    return MQRC_UNEXPECTED_ERROR;
  }
  if (!CSCreateEvent(&def->responseEvent)) {
    CSDestroyEvent(&def->requestEvent);
    std::fputs("Can not create response semaphore\n", stderr);
    return MQRC_UNEXPECTED_ERROR;
  }
  def->eventsCreated = 1;
  // The id is taken before the thread is created, so threadsEnded treats the record as busy from
  // the moment the thread may run; it goes back to 0 when creation fails, which lets the record be
  // freed.
  def->requestThreadId = ++ctx->conns.threadNumbers;
  if (!CSCreateThread(MQPutThread, def, &def->requestThread)) {
    def->requestThreadId = 0;
    std::fputs("Can not create request thread\n", stderr);
    return MQRC_UNEXPECTED_ERROR;
  }
  def->requestStarted = 1;
  return 0;
}

}  // namespace

void cslFreeConnectionParms(ConnectionParms* p) {
  CSFreeMemInd(p->user);
  CSFreeMemInd(p->typedPassword);
  CSFreeMemInd(p->password);
  CSFreeMemInd(p->keyRepository);
  CSFreeMemInd(p->authInfoConname);
  CSFreeMemInd(p->ldapUser);
  CSFreeMemInd(p->ldapPassword);
}

// Frees the old texts before the defaults overwrite the pointers. The second command buffer
// belongs to the console and is allocated on the first call only; when that fails, def has still
// been reset.
int cslInitialiseConnDef(CslConsole* ctx, ConnectionDef* def) {
  cslFreeConnectionParms(&def->parms);
  defaultParms(ctx, &def->parms);
  defaultState(def);
  def->owner = ctx;
  if (!ctx->run.secondBuffer) {
    ctx->run.secondBuffer = static_cast<char*>(CSGetMem(CSL_ENTRY_SIZE, "CCMD"));
    if (!ctx->run.secondBuffer) {
      std::fprintf(stderr, "Can not allocate %d bytes\n", CSL_ENTRY_SIZE);
      cslSetStatus(ctx, CSL_ST_INTERNAL);
      return 0;
    }
    std::memset(ctx->run.secondBuffer, 0x55, CSL_ENTRY_SIZE);
  }
  return 1;
}

// Resets both the template and the client-table template; the result returned is that of the
// template alone.
int cslInitialiseMQFields(CslConsole* ctx) {
  CslConnections& c = ctx->conns;
  if (!c.current) c.current = &c.templ;
  cslInitialiseConnDef(ctx, &c.ccdtTemplate);
  return cslInitialiseConnDef(ctx, &c.templ);
}

int cslSuitableConnection(const ConnectionDef* templ, const ConnectionDef* live) {
  if (live->disconnecting.load()) return 0;
  const ConnectionParms& t = templ->parms;
  const ConnectionParms& l = live->parms;
  // via and qm each match either what was asked for or what the live record actually reached: with
  // qm(QM1), a record made with no qm that administers QM1 still serves it.
  bool viaMatches = std::strcmp(t.via, l.via) == 0 || std::strcmp(t.via, live->connected) == 0;
  bool targetMatches =
      std::strcmp(t.target, l.target) == 0 || std::strcmp(t.target, live->administered) == 0;
  // The whole channel definition counts: two connection names may agree in
  // the first 20 characters and still name different listeners.
  return t.client == l.client && viaMatches && targetMatches && std::strcmp(t.cmdQ, l.cmdQ) == 0 &&
         std::strcmp(t.replyQ, l.replyQ) == 0 && std::strcmp(t.ccdtUrl, l.ccdtUrl) == 0 &&
         std::memcmp(&t.cd, &l.cd, sizeof t.cd) == 0 && equalText(t.user, l.user) &&
         equalText(t.typedPassword, l.typedPassword);
}

// Makes def current even when it is not connected; the message is added only when announce is set
// and def names a connected queue manager.
void cslSwitchConnectionDef(CslConsole* ctx, ConnectionDef* def, int announce) {
  bool wasCurrent = ctx->conns.current == def;
  ctx->conns.current = def;
  if (!announce || !def->connected[0]) return;
  char message[CSL_QMNAME_SIZE + 40];
  std::snprintf(message, sizeof message,
                wasCurrent ? "Already using connection to '%s'" : "Switching to '%s'",
                def->connected);
  cslAddLine(ctx, nullptr, nullptr, message, -1, CSL_LT_INFO, CSL_CURRENT_GROUP);
}

// Only a record still in the live list and not disconnecting is accepted, checked under the
// console lock.
int cslSetConnectionDef(CslConsole* ctx, ConnectionDef* def) {
  CSMutexGuard guard(&ctx->locks.console);
  for (ConnectionDef* d = ctx->conns.live; d; d = d->next) {
    if (d == def && !d->disconnecting.load()) {
      ctx->conns.current = d;
      return 1;
    }
  }
  return 0;
}

// On a match the template is reset, since its settings are already in the live record. Records
// passed over are deleted when their threads have ended; predecessor advances only past records
// that stay in the list.
int cslFindConnectionDef(CslConsole* ctx, int announce) {
  CSMutexGuard guard(&ctx->locks.console);
  CslConnections& c = ctx->conns;
  ConnectionDef* predecessor = nullptr;
  for (ConnectionDef* def = c.live; def;) {
    ConnectionDef* next = def->next;
    if (cslSuitableConnection(&c.templ, def)) {
      cslSwitchConnectionDef(ctx, def, announce);
      cslInitialiseConnDef(ctx, &c.templ);
      return 0;
    }
    // Finished connections are cleaned up on the way.
    if (!cslDeleteConnectionDef(ctx, def, predecessor)) predecessor = def;
    def = next;
  }
  // No match: the template's settings move into a new record, which goes to the head of the list
  // once its request thread is running.
  ConnectionDef* def = newFromTemplate(ctx);
  if (!def) {
    // When storage runs short the template is reset as well, so the settings of the failed command
    // are lost.
    cslInitialiseConnDef(ctx, &c.templ);
    c.current = &c.templ;
    ctx->dispatch.lastReason = MQRC_STORAGE_NOT_AVAILABLE;
    return MQRC_STORAGE_NOT_AVAILABLE;
  }
  if (int reason = startDefinition(ctx, def)) return abandon(ctx, def, reason);
  def->next = c.live;
  c.live = def;
  c.current = def;
  return 0;
}

int cslDeleteConnectionDef(CslConsole* ctx, ConnectionDef* def, ConnectionDef* predecessor) {
  CSMutexGuard guard(&ctx->locks.console);
  // Checked under the lock: while either thread id is nonzero the record stays linked and
  // allocated, and 0 is returned.
  if (!threadsEnded(def)) return 0;
  unlink(ctx, def, predecessor);
  if (def->requestStarted) pthread_join(def->requestThread, nullptr);
  if (def->replyStarted) pthread_join(def->replyThread, nullptr);
  cslFreeConnectionDef(def);
  def->~ConnectionDef();
  CSFreeMem(def);
  return 1;
}

// Releases what the record holds but not the record itself; used for linked records and, through
// abandon, for one that was never linked.
void cslFreeConnectionDef(ConnectionDef* def) {
  if (def->eventsCreated) {
    CSDestroyEvent(&def->requestEvent);
    CSDestroyEvent(&def->responseEvent);
    def->eventsCreated = 0;
  }
  while (MqscObjectCache* cache = def->caches) {
    def->caches = cache->next;
    CSFreeMem(cache);
  }
  cslFreeConnectionParms(&def->parms);
  CSFreeMemInd(def->requestBuffer);
}

// Runs in three passes: disconnect, tell every request thread to stop, then wait and free, so
// every thread has had its stop signal before any waiting begins. Each record is waited on for up
// to 10 seconds, polling every 10 ms.
void cslDeleteAllConnectionDef(CslConsole* ctx) {
  CslConnections& c = ctx->conns;
  for (ConnectionDef* def = c.live; def; def = def->next) {
    // Only records whose request thread runs and that hold a connection are sent "=disc", each
    // made current first so the command goes to it.
    if (def->requestThreadId.load() && cslConnected(def) && cslSetConnectionDef(ctx, def)) {
      cslIssueMQCommand(ctx, "=disc", 0, CSL_KIND_INTERNAL, 0, 1, 0, nullptr, nullptr);
    }
  }
  // Every request thread ends once its record is retired.
  for (ConnectionDef* def = c.live; def; def = def->next) {
    def->stop = 1;
    if (def->eventsCreated) CSSetEvent(&def->requestEvent);
  }
  while (ConnectionDef* def = c.live) {
    for (int waited = 0; !threadsEnded(def) && waited < kExitWaitMs; waited += kExitPollMs) {
      cslSleepMs(kExitPollMs);
    }
    if (!cslDeleteConnectionDef(ctx, def, nullptr)) {
      c.live = def->next;  // a thread that does not end is left behind
    }
  }
  c.current = &c.templ;
}

namespace {

// The queue manager a definition is for: the one connected to, else the one
// asked for (a connect that failed, or one not made yet).
const char* connectionName(const ConnectionDef* def) {
  if (def->connected[0]) return def->connected;
  if (def->parms.target[0]) return def->parms.target;
  return def->parms.via;
}

// An empty state means connected with no disconnect under way; a disconnecting record reads
// Disconnected once its handle is gone.
const char* connectionState(const ConnectionDef* def) {
  bool connected = cslConnected(def);
  if (def->disconnecting.load()) return connected ? "Disconnecting" : "Disconnected";
  return connected ? "" : "Not connected";
}

}  // namespace

void cslShowConnections(CslConsole* ctx) {
  CSMutexGuard guard(&ctx->locks.console);
  if (!ctx->conns.live) {
    cslAddLine(ctx, nullptr, nullptr, "No current connections", -1, CSL_LT_INFO,
               CSL_CURRENT_GROUP);
    return;
  }
  for (ConnectionDef* def = ctx->conns.live; def; def = def->next) {
    char line[CSL_QMNAME_SIZE + 120];
    // One line per live record, newest first; a handle of -1 means not connected, and a thread id
    // of 0 means no thread.
    std::snprintf(line, sizeof line, "CONN(%s) HCONN(%d,%d) TID(%d,%d) %s", connectionName(def),
                  def->hconn.load(), def->hconnReply.load(), def->requestThreadId.load(),
                  def->replyThreadId.load(), connectionState(def));
    cslAddLine(ctx, nullptr, nullptr, line, -1, CSL_LT_INFO, CSL_CURRENT_GROUP);
  }
}

int cslConnected(const ConnectionDef* def) { return def->hconn.load() != CSL_NO_HCONN; }

// Falls back to the template while current is null, as it is until cslInitialiseMQFields first
// sets it.
ConnectionDef* cslCurrentConnection(CslConsole* ctx) {
  CslConnections& c = ctx->conns;
  return c.current ? c.current : &c.templ;
}
