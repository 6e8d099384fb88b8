// The connect: two MQCONNX connections (one for puts, one for the reply
// thread), the queue manager's real name, the command queue, the reply queue,
// the command level, and the reply thread.
#include <cstdio>
#include <cstring>

#include "common/text.h"
#include "console/notices.h"
#include "engine/cmdserver.h"
#include "engine/connect.h"
#include "engine/connopts.h"
#include "engine/messages.h"
#include "engine/mqaccess.h"
#include "engine/replyq.h"
#include "engine/report.h"
#include "engine/session.h"
#include "startup/console.h"
#include "startup/password.h"
#include "startup/settings.h"
#include "startup/summary.h"
#include "vocabulary/cmdlevel.h"

namespace {

constexpr int kWeakCipherFlag = 46;

// What one connect works with.
struct Connect {
  CslConsole* ctx;
  ConnectionDef* def;
  MqtSession* s;
  // The request number under which this connect's error and info lines are reported.
  uint32_t request;
  char name[CSL_QMNAME_SIZE];  // the queue manager connected to: via, else qm
};

void connectStatus(const Connect& c) {
  char text[100];
  std::snprintf(text, sizeof text, "Connecting to '%s'...", c.name);
  cslStatus(c.ctx, text, 0, 0, 0);
}

// Picks the client or server MQ table by parms.client and loads its library only when not already
// loaded. The session then calls MQ through the chosen table.
bool loadApi(Connect& c) {
  bool client = c.def->parms.client != 0;
  MQApi* api = client ? &ApiC : &ApiM;
  if (!MQAccessLoaded(api) && MQAccess(client ? "mqic" : "mqm", api) != 0) {
    // A missing library is recorded as MQRC_INSTALLATION_MISSING in the console's last reason,
    // like an MQ failure.
    c.ctx->dispatch.lastReason = MQRC_INSTALLATION_MISSING;
    mqtError(c.ctx, c.request, client ? "Can not find IBM MQ Client on this machine"
                                      : "Can not find IBM MQ Server on this machine");
    cslSetStatus(c.ctx, CSL_ST_CONNECT_FAILED);
    return false;
  }
  c.s->api = api;
  return true;
}

void connectFailed(Connect& c, MQLONG reason) {
  mqtError(c.ctx, c.request, "Connect to '%s' failed. RC(%d) %s", c.name, static_cast<int>(reason),
           mqtReasonText(reason));
  cslSetStatus(c.ctx, CSL_ST_CONNECT_FAILED);
}

// The client is too old for what the definition asks: one line saying what.
void clientTooOld(Connect& c) {
  const ConnectionParms& p = c.def->parms;
  const char* text = "A local client definition requires an MQ v5.1 Client or later";
  if (ContainsOnly(p.ccdtUrl, " ")) {
    text = "A CCDT URL requires an MQ v9 Client or later";
  } else if ((p.user && *p.user) || (p.password && *p.password)) {
    text = "An explicit client userid/password requires an MQ v6 Client or later";
  }
  mqtError(c.ctx, c.request, "%s", text);
  cslSetStatus(c.ctx, CSL_ST_CONNECT_FAILED);
  mqtRefreshPrompt(c.ctx);
  // Marks the definition as stopping with the same two flags a disconnect sets first.
  c.def->disconnecting = 1;
  c.def->stop = 1;
}

// The retry flag an MQCONNX failure calls for, or 0 when it is final.
int retryFor(MQLONG reason, int retry) {
  // Each MQRC_OPTIONS_ERROR leaves out one more option. With retry 0 the answer is NO_ACCOUNTING
  // (1), with retry 1 it is NO_BINDING (2), and with retry 3 nothing is left, so 0 makes the
  // failure final.
  if (reason == MQRC_OPTIONS_ERROR) {
    if (!(retry & MQT_RETRY_NO_ACCOUNTING)) return MQT_RETRY_NO_ACCOUNTING;
    if (!(retry & MQT_RETRY_NO_BINDING)) return MQT_RETRY_NO_BINDING;
  }
  // MQRC_CNO_ERROR drops the application name once. A second one returns 0, and connectMain then
  // reports the client as too old.
  if (reason == MQRC_CNO_ERROR && !(retry & MQT_RETRY_NO_APPLNAME)) return MQT_RETRY_NO_APPLNAME;
  return 0;
}

// MQCONNX with the options of the given retry flags into *hconn.
MQLONG connx(Connect& c, int retry, MQHCONN* hconn) {
  MqtConnectOptions options;
  mqtBuildConnectOptions(&c.def->parms, retry, &options);
  MQCHAR48 name;
  // MQCONNX takes the queue manager name as a blank-padded 48-byte field, not a C string, so at
  // most 48 characters of c.name are copied.
  std::memset(name, ' ', sizeof name);
  std::memcpy(name, c.name, strnlen(c.name, sizeof name));
  MQLONG cc, reason;
  *hconn = MQHC_UNUSABLE_HCONN;
  c.s->api->MQCONNX(name, &options.cno, hconn, &cc, &reason);
  // A warning completion counts as success; only MQCC_FAILED gives a reason back.
  return cc == MQCC_FAILED ? reason : MQRC_NONE;
}

// The main connection, with the retries of refused options; 0 on failure.
int connectMain(Connect& c, int* retry) {
  // Each retry adds a flag that was not set before, so after at most three retries retryFor
  // returns 0 and the loop ends.
  for (;;) {
    MQHCONN hconn;
    MQLONG reason = connx(c, *retry, &hconn);
    cslStatus(c.ctx, "", 0, 0, 0);
    if (reason == MQRC_NONE) {
      c.def->hconn = hconn;
      return 1;
    }
    c.ctx->dispatch.lastReason = reason;
    if (int more = retryFor(reason, *retry)) {
      *retry |= more;
      continue;
    }
    if (reason == MQRC_CNO_ERROR) {
      clientTooOld(c);
      return 0;
    }
    // Removes the password cached under parms.target, the key mqtCmdConnect stores it under after
    // a successful main connect.
    if (reason == MQRC_NOT_AUTHORIZED) cslRemovePasswordCache(c.def->parms.target);
    if (reason == MQRC_CONNECTION_NOT_AVAILABLE) {
      mqtError(c.ctx, c.request, "Check whether client or server bindings is set correctly");
    }
    connectFailed(c, reason);
    return 0;
  }
}

// The reply thread's own connection, with the options that worked.
int connectReply(Connect& c, int retry) {
  // The reply connection gets no retries of its own. It uses the options the main connection
  // settled on, and any failure is final.
  connectStatus(c);
  MQHCONN hconn;
  MQLONG reason = connx(c, retry, &hconn);
  cslStatus(c.ctx, "", 0, 0, 0);
  if (reason == MQRC_NONE) {
    c.def->hconnReply = hconn;
    return 1;
  }
  c.ctx->dispatch.lastReason = reason;
  if (reason == MQRC_NOT_AUTHORIZED) cslRemovePasswordCache(c.def->parms.target);
  connectFailed(c, reason);
  return 0;
}

// The queue manager's own name, cut at the first blank, into def->connected.
int inquireName(Connect& c) {
  MQOD od = MQOD_DEFAULT;
  od.ObjectType = MQOT_Q_MGR;
  MQLONG cc, reason;
  MQHOBJ h = MQHO_UNUSABLE_HOBJ;
  MQHCONN hconn = c.def->hconn.load();
  c.s->api->MQOPEN(hconn, &od, MQOO_INQUIRE, &h, &cc, &reason);
  if (cc == MQCC_FAILED) {
    mqtError(c.ctx, c.request, "Failed to open Queue Manager object '%s' RC(%d) %s", c.name,
             static_cast<int>(reason), mqtReasonText(reason));
  } else {
    MQLONG selector = MQCA_Q_MGR_NAME;
    MQCHAR48 name;
    c.s->api->MQINQ(hconn, h, 1, &selector, 0, nullptr, sizeof name, name, &cc, &reason);
    if (cc != MQCC_FAILED) blcpy(c.def->connected, name, sizeof name, 0);
    if (cc == MQCC_FAILED) {
      mqtError(c.ctx, c.request, "MQINQ failed on Queue Manager '%s' RC(%d) %s", c.name,
               static_cast<int>(reason), mqtReasonText(reason));
    }
    // The close has its own completion code and reason, so cc and reason still hold the MQINQ
    // result tested below.
    MQLONG closeCc, closeReason;
    c.s->api->MQCLOSE(hconn, &h, MQCO_NONE, &closeCc, &closeReason);
  }
  if (cc != MQCC_FAILED) return 1;
  c.ctx->dispatch.lastReason = reason;
  cslSetStatus(c.ctx, CSL_ST_MQ_FAILED);
  return 0;
}

// The command level and platform, asked with header version 3 and then 1.
bool queryCommandLevel(Connect& c) {
  if (!mqtQueryCommandLevel(c.ctx, c.def, MQCFH_VERSION_3)) return false;
  // A level still 0 after the version 3 query is asked again with a version 1 header. Only a
  // failed version 3 put ends this step without a message.
  if (c.def->commandLevel == 0) mqtQueryCommandLevel(c.ctx, c.def, MQCFH_VERSION_1);
  if (c.def->commandLevel != 0) return true;
  mqtError(c.ctx, c.request, "Can not query Queue Manager '%s' command level", c.def->administered);
  cslNoteFailure(c.ctx);  // the connection can take no command
  return false;
}

void announce(const Connect& c) {
  const ConnectionDef* def = c.def;
  // The names differ when parms.target named another queue manager than the one connected to, e.g.
  // connected 'QM1', administering 'QM2'.
  if (std::strcmp(def->connected, def->administered) != 0) {
    mqtInfo(c.ctx, c.request, "Connected to '%s' - Administering '%s'", def->connected,
            def->administered);
  } else {
    mqtInfo(c.ctx, c.request, "Connected to '%s'", def->connected);
  }
}

// Everything after the two connections: 1 when the connection stays.
int completeConnect(Connect& c) {
  ConnectionDef* def = c.def;
  if (!inquireName(c)) {
    mqtCmdDisconnect(c.ctx, def, 0);
    return 0;
  }
  // Commands go to the target when one is given, else to the connected queue manager's own name.
  const char* target = def->parms.target[0] ? def->parms.target : def->connected;
  std::snprintf(def->administered, sizeof def->administered, "%s", target);
  if (!OpenCommandQueue(c.ctx, 0, def)) {
    mqtCmdDisconnect(c.ctx, def, 0);
    return 0;
  }
  // From here on a failure keeps both connections and still returns 1; only the announce is left
  // out.
  if (!mqtOpenReplyQueue(c.ctx, def, c.s) || !queryCommandLevel(c)) return 1;
  def->cmdLevelKnown = 1;
  mqtSetCommandLevelFlags(c.ctx, def);
  if (!mqtStartReplyThread(c.ctx, def)) return 1;
  announce(c);
  return 1;
}

}  // namespace

void mqtSetCommandLevelFlags(CslConsole* ctx, ConnectionDef* def) {
  // The flags are built in a zeroed local array, and def->cmdLevelFlags is written only by the
  // final copy.
  unsigned char flags[PCF_CMDLEVEL_COUNT] = {};
  PCFSetCmdLevel(flags, def->platform, def->commandLevel);
  PCFSetTERVINCmdLevel(flags, def->tervinLevel);
  // kWeakCipherFlag is added on top of the flags that the platform and levels give.
  if (ctx->set.options & OPT_WEAKCIPH) PCFAddCmdLevel(flags, kWeakCipherFlag);
  std::memcpy(def->cmdLevelFlags, flags, sizeof flags);
}

int mqtCmdConnect(CslConsole* ctx, ConnectionDef* def) {
  MqtSession* s = mqtSession(def);
  uint32_t request = mqtRequestOf(def);
  if (!s) {
    mqtError(ctx, request, "Unable to allocate storage");
    cslSetStatus(ctx, CSL_ST_INTERNAL);
    return 0;
  }
  // An existing connection is ended first, silently, so the new connect starts without handles.
  if (cslConnected(def)) mqtCmdDisconnect(ctx, def, 0);
  // The last reason reads MQRC_CALL_IN_PROGRESS until a step of the connect records its own.
  ctx->dispatch.lastReason = MQRC_CALL_IN_PROGRESS;
  // Both queue handles are reset because OpenCommandQueue reuses any handle that is not
  // MQHO_UNUSABLE_HOBJ.
  s->hCmdQ = s->hPyloQ = MQHO_UNUSABLE_HOBJ;
  Connect c{ctx, def, s, request, {}};
  if (!loadApi(c)) return 0;
  def->stop = 0;
  def->disconnecting = 0;
  def->commandLevel = 0;
  def->cmdLevelKnown = 0;
  def->replyQueueOpen = 0;
  const ConnectionParms& p = def->parms;
  // administered is preset to the target here and set again in completeConnect once the real queue
  // manager name is known.
  std::snprintf(def->administered, sizeof def->administered, "%s", p.target);
  std::snprintf(c.name, sizeof c.name, "%s", ContainsOnly(p.via, " ") ? p.via : p.target);
  connectStatus(c);
  int retry = 0;
  if (!connectMain(c, &retry)) return 0;
  // The password is cached only after the main connection accepted it, keyed by the target.
  if (p.user) cslStorePasswordCache(p.target, p.user, p.password);
  if (!connectReply(c, retry)) {
    // When the reply connection fails, the main connection already made is ended too.
    mqtCmdDisconnect(ctx, def, 0);
    return 0;
  }
  return completeConnect(c);
}
