// Connection definitions: how to reach one queue manager and which queues its
// command server uses.  "=conn" fills in a template; the first command that needs
// it turns the template into a live connection with its own request thread, or
// switches to a live one that can serve it.
#pragma once
#include <pthread.h>

#include <atomic>
#include <cstdint>

#include "common/sync.h"
#include "mqi/cd.h"
#include "vocabulary/cmdlevel.h"

struct CslConsole;
struct MqscObjectCache;

constexpr int CSL_QMNAME_SIZE = 50;   // 48 characters, NUL-terminated
constexpr int CSL_NAME_LIMIT = 48;
constexpr int CSL_CCDTURL_SIZE = 301; // 300 characters
constexpr int32_t CSL_WAIT_FILEMODE = 120;
constexpr int32_t CSL_WAIT_INTERACTIVE = 20;
constexpr int32_t CSL_NO_HCONN = -1;

// What "=conn" sets: everything the template carries into a live connection.
// Plain data, so that the template is copied as a whole; the owned texts move
// with the copy.
struct ConnectionParms {
  char via[CSL_QMNAME_SIZE];
  char target[CSL_QMNAME_SIZE];       // the qm() value as typed
  char replyQ[CSL_QMNAME_SIZE];       // model queue of the reply queue
  char replyPrefix[CSL_QMNAME_SIZE];
  char cmdQ[CSL_QMNAME_SIZE];
  int32_t client;
  int32_t channelDefined;             // cd was set explicitly
  int32_t zos;                        // a z/OS queue manager ("mvs" in the companion file)
  MQCD cd;
  char ccdtUrl[CSL_CCDTURL_SIZE];
  char* user;                         // owned texts (tag "PARM"), or null
  char* typedPassword;                // "*..." means: ask for it
  char* password;                     // the password the connect uses
  char* keyRepository;
  char* authInfoConname;
  char* ldapUser;
  char* ldapPassword;
  int32_t waitTime;                   // connect wait in seconds, at least 1
};

// One connection definition (template inside the console record, live ones with
// tag "CONNDEF").  Fields after parms are run-time state: handles and names set
// by the connect, the request hand-over and the threads.
struct ConnectionDef {
  ConnectionDef* next;
  CslConsole* owner;
  ConnectionParms parms;
  char connected[CSL_QMNAME_SIZE];     // queue manager actually connected to
  char administered[CSL_QMNAME_SIZE];  // queue manager whose command server is used
  char replyQInUse[CSL_QMNAME_SIZE];
  std::atomic<int32_t> replyQueueOpen;  // the connect opened the reply queue: replies can come
  int32_t cmdLevelKnown;
  int32_t commandLevel;
  int32_t platform;
  int32_t pyloLevel;
  int32_t tervinLevel;
  int32_t tervinFeatures;
  unsigned char cmdLevelFlags[PCF_CMDLEVEL_COUNT];
  MqscObjectCache* caches;
  std::atomic<int32_t> hconn;          // request thread's handle, CSL_NO_HCONN when not connected
  std::atomic<int32_t> hconnReply;     // reply thread's handle
  pthread_t requestThread;             // for the final join; valid while requestStarted
  pthread_t replyThread;
  int32_t requestStarted;
  int32_t replyStarted;
  std::atomic<int32_t> requestThreadId;  // program thread number, 0 when not running
  std::atomic<int32_t> replyThreadId;
  std::atomic<int32_t> stop;           // retire the record: the request thread ends
  std::atomic<int32_t> disconnecting;  // "=disc" is under way
  int32_t eventsCreated;
  CSEvent requestEvent;                // wakes the request thread
  CSEvent responseEvent;               // wakes the waiting main thread
  char* requestBuffer;                 // CSL_ENTRY_SIZE bytes (tag "REQUEST")
  std::atomic<uint32_t> requestNumber; // the request handed to this connection
  int32_t requestKind;                 // command kind of the request
  int32_t requestDisconnect;           // the request disconnects
  int32_t requestRefresh;              // argument of the internal name refresh
  void* requestUser;                   // user value of the request
};

// Connections of the console record.
struct CslConnections {
  ConnectionDef templ;        // filled by "=conn"
  ConnectionDef ccdtTemplate; // used while client-table mode is on
  ConnectionDef* live;        // newest first
  ConnectionDef* current;     // &templ when none is current
  ConnectionDef* previous;    // current before the last switch
  int32_t threadNumbers;      // last program thread number given out
};

// Sets def to its defaults, keeping its request buffer; 0 (status bit 16, message
// on standard error) when the second command buffer cannot be allocated.
int cslInitialiseConnDef(CslConsole* ctx, ConnectionDef* def);
int cslInitialiseMQFields(CslConsole* ctx);
// Frees what the parameters own (their texts) and clears the pointers.
void cslFreeConnectionParms(ConnectionParms* parms);

// Makes current a live connection that matches the template, creating it when
// there is none; 0, or an MQ reason code (2071 storage, 2195 buffer, events or
// thread).
int cslFindConnectionDef(CslConsole* ctx, int announce);
// 1 when the live connection can serve what the template asks for.
int cslSuitableConnection(const ConnectionDef* templ, const ConnectionDef* live);
void cslSwitchConnectionDef(CslConsole* ctx, ConnectionDef* def, int announce);
// Makes def current when it is live and not disconnecting; 1 when it did.
int cslSetConnectionDef(CslConsole* ctx, ConnectionDef* def);
// Frees def when neither of its threads runs; 1 when freed.
int cslDeleteConnectionDef(CslConsole* ctx, ConnectionDef* def, ConnectionDef* predecessor);
void cslFreeConnectionDef(ConnectionDef* def);
// At exit: disconnects and frees every live connection.
void cslDeleteAllConnectionDef(CslConsole* ctx);
// The "conns" keyword of "=show".
void cslShowConnections(CslConsole* ctx);
// 1 when def holds a connection to a queue manager.
int cslConnected(const ConnectionDef* def);
// The current connection definition (the template when none is current).
ConnectionDef* cslCurrentConnection(CslConsole* ctx);
