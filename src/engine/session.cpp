// Sessions of the live connections and their message areas.  The definition
// record of a connection belongs to the connection definitions; the engine keeps
// what only its threads use here, found from the record.
#include "engine/session.h"

#include <mutex>
#include <new>

#include "common/memory.h"
#include "startup/console.h"
#include "startup/enginehooks.h"

namespace {

// Guards the gSessions list. The test for the last reference in mqtReleaseSession is made under
// the same lock, so unlinking a session and looking one up never run at the same time.
std::mutex gRegistryLock;
MqtSession* gSessions = nullptr;

// 3000 ms in 100 ms slices gives at most 30 waits on the event.
constexpr int kHandledWaitMs = 3000;
constexpr uint32_t kHandledSliceMs = 100;

// The session is built by placement new inside CSGetMem storage. If the event cannot be created,
// it is destroyed and its storage freed, and null is returned.
MqtSession* newSession(ConnectionDef* def) {
  void* block = CSGetMem(sizeof(MqtSession), "SESSION");
  if (!block) return nullptr;
  auto* s = new (block) MqtSession{};
  if (!CSCreateEvent(&s->handledEvent)) {
    s->~MqtSession();
    CSFreeMem(block);
    return nullptr;
  }
  s->def = def;
  s->refs = 1;
  s->hCmdQ = s->hPyloQ = s->hReplyIn = s->hReplyOut = MQHO_UNUSABLE_HOBJ;
  return s;
}

void unlinkLocked(MqtSession* s) {
  // Walks the list by the address of each link, so removing the head needs no special case.
  for (MqtSession** link = &gSessions; *link; link = &(*link)->next) {
    if (*link == s) {
      *link = s->next;
      return;
    }
  }
}

}  // namespace

MqtSession* mqtSession(ConnectionDef* def) {
  std::lock_guard<std::mutex> guard(gRegistryLock);
  for (MqtSession* s = gSessions; s; s = s->next) {
    if (s->def == def) return s;
  }
  MqtSession* s = newSession(def);
  if (!s) return nullptr;
  s->next = gSessions;
  gSessions = s;
  return s;
}

void mqtHoldSession(MqtSession* s) { s->refs.fetch_add(1); }

void mqtReleaseSession(MqtSession* s) {
  {
    std::lock_guard<std::mutex> guard(gRegistryLock);
    // fetch_sub returns the count from before the decrement. Only the caller that takes it from 1
    // to 0 goes on to unlink the session and free it.
    if (s->refs.fetch_sub(1) != 1) return;
    unlinkLocked(s);
  }
  // The areas and the event are freed after the lock is released, once the session can no longer
  // be found.
  CSFreeMemInd(s->cmdArea);
  CSFreeMemInd(s->replyArea);
  CSDestroyEvent(&s->handledEvent);
  s->~MqtSession();
  CSFreeMem(s);
}

void mqtEndSession(ConnectionDef* def) {
  MqtSession* found = nullptr;
  {
    std::lock_guard<std::mutex> guard(gRegistryLock);
    // The session is only found here. mqtReleaseSession unlinks it, and only when this was its
    // last reference.
    for (MqtSession* s = gSessions; s && !found; s = s->next) {
      if (s->def == def) found = s;
    }
  }
  if (found) mqtReleaseSession(found);
}

void mqtRequestHandled(MqtSession* s, uint32_t request) {
  // Raises handled only upward. On a failed exchange, now is reloaded and the loop tries again. A
  // lower request number leaves handled as it is, but the event is still set.
  uint32_t now = s->handled.load();
  while (request > now && !s->handled.compare_exchange_weak(now, request)) {
  }
  CSSetEvent(&s->handledEvent);
}

bool mqtWaitHandled(MqtSession* s, uint32_t request) {
  // waited counts slices rather than real time, because an event wait can return early. For a
  // request that is never handled, the loop gives up with false once waited reaches 3000.
  for (int waited = 0; s->handled.load() < request; waited += kHandledSliceMs) {
    if (waited >= kHandledWaitMs) return false;
    CSWaitEvent(&s->handledEvent, kHandledSliceMs);
  }
  return true;
}

int cslAllocateMsgEx(CslConsole* ctx, MQLONG needed, MQBYTE** area, MQLONG* capacity) {
  // An area that is already large enough is kept, contents and all.
  if (*area && *capacity >= needed) return 1;
  CSFreeMemInd(*area);
  *capacity = 0;
  // Refuses negative sizes and sizes whose rounding below would overflow INT32_MAX.
  if (needed < 0 || needed > INT32_MAX - MQT_AREA_STEP) {
    cslSetStatus(ctx, CSL_ST_INTERNAL);
    return 0;
  }
  // Rounds up past needed: 5000 becomes (5000+4096)/4096*4096 = 8192, 4096 becomes 8192, and 0
  // becomes 4096.
  MQLONG size = (needed + MQT_AREA_STEP) / MQT_AREA_STEP * MQT_AREA_STEP;
  *area = static_cast<MQBYTE*>(CSGetMem(static_cast<size_t>(size), "Message Area"));
  if (!*area) {
    cslSetStatus(ctx, CSL_ST_INTERNAL);
    return 0;
  }
  *capacity = size;
  return 1;
}

int cslAllocateMsg(CslConsole* ctx, MqtSession* s, MQLONG needed, int commandArea) {
  return commandArea ? cslAllocateMsgEx(ctx, needed, &s->cmdArea, &s->cmdCapacity)
                     : cslAllocateMsgEx(ctx, needed, &s->replyArea, &s->replyCapacity);
}

// Ending the request thread drops the request thread's own reference to the session.
void mqtEndRequestThread(ConnectionDef* def) { mqtEndSession(def); }
