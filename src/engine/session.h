// The engine's run-time state of one live connection: the entry-point table,
// the MQ object handles, the message areas and the reply thread's flag.  The
// request thread creates it on first use; it is freed when both the request
// thread and the reply thread have let go of it.
#pragma once
#include <atomic>
#include <cstdint>
#include <ctime>

#include "common/sync.h"
#include "mqi/mqi.h"

struct CslConsole;
struct ConnectionDef;
struct MQApi;

constexpr MQLONG MQT_AREA_STEP = 4096;  // message areas grow in these steps

struct MqtSession {
  MqtSession* next;            // registry of live sessions
  ConnectionDef* def;
  std::atomic<int32_t> refs;   // request thread, and the reply thread while it runs
  MQApi* api;                  // ApiC or ApiM while connected
  MQHOBJ hCmdQ;                // command queue, main connection
  MQHOBJ hPyloQ;               // Pylo command queue, main connection
  MQHOBJ hReplyIn;             // reply queue, reply connection
  MQHOBJ hReplyOut;            // reply queue, main connection (wakes the reply thread)
  MQBYTE* cmdArea;             // outgoing messages (tag "Message Area")
  MQLONG cmdCapacity;
  MQBYTE* replyArea;           // incoming messages
  MQLONG replyCapacity;
  std::atomic<int32_t> replyRunning;
  std::atomic<time_t> requestStart;  // when the request in hand was taken up
  std::atomic<uint32_t> handled;     // newest request the request thread is done with
  CSEvent handledEvent;              // set when handled is raised
};

// The session of a live definition, created when missing; null when storage is
// short.  Any thread of the connection may call it.
MqtSession* mqtSession(ConnectionDef* def);
// Takes one more reference (the reply thread's).
void mqtHoldSession(MqtSession* s);
// Drops a reference; the last one frees the session and its message areas.
void mqtReleaseSession(MqtSession* s);
// Drops the request thread's reference of def's session, if it has one.
void mqtEndSession(ConnectionDef* def);

// The request thread is done with request (its text and fields may be replaced).
void mqtRequestHandled(MqtSession* s, uint32_t request);
// Waits, for at most a few seconds, until the request thread is done with
// request; false when it did not get there.
bool mqtWaitHandled(MqtSession* s, uint32_t request);

// Makes *area hold at least needed bytes: nothing when *capacity reaches it,
// otherwise the old area is freed (its contents are not kept) and a new one of
// needed + 4096 bytes rounded down to a multiple of 4096 is taken.  0 (area
// empty, storage outcome flag set) when that fails.
int cslAllocateMsgEx(CslConsole* ctx, MQLONG needed, MQBYTE** area, MQLONG* capacity);
// cslAllocateMsgEx on the session's command area or reply area.
int cslAllocateMsg(CslConsole* ctx, MqtSession* s, MQLONG needed, int commandArea);
