// MQCONN, MQCONNX and MQDISC: option checking, bindings or client routing,
// user and password checks, and the end of a connection (its units of work are
// committed, its handles closed, waiting calls released).
#include <dlfcn.h>
#include <pwd.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "api/client.h"
#include "api/faults.h"
#include "api/handles.h"
#include "api/objects.h"
#include "api/uow.h"
#include "qmgr/qmgr.h"
#include "util/text.h"

namespace mqsim {

namespace {

// True when this copy of the library is the client library.
bool ClientLibrary() {
  // Decided once per process from the path of the loaded library; when that path contains mqic,
  // every connect goes by client routing.
  static const bool client = [] {
    Dl_info info;
    return dladdr(reinterpret_cast<void*>(&ClientLibrary), &info) && info.dli_fname &&
           strstr(info.dli_fname, "mqic") != nullptr;
  }();
  return client;
}

// Counts the set bits, so that each group of exclusive options can be checked for more than one.
int Bits(MQLONG v) { return __builtin_popcount(static_cast<unsigned>(v)); }

MQLONG CheckOptions(const MQCNO* cno) {
  if (!cno) return MQRC_NONE;
  // A null MQCNO, as with MQCONN, passes unchecked; otherwise the structure id and a version from
  // 1 to 8 are required.
  if (memcmp(cno->StrucId, "CNO ", 4) != 0 || cno->Version < MQCNO_VERSION_1 || cno->Version > MQCNO_VERSION_8)
    return MQRC_CNO_ERROR;
  MQLONG o = cno->Options;
  const MQLONG binding = MQCNO_FASTPATH_BINDING | MQCNO_SHARED_BINDING | MQCNO_ISOLATED_BINDING |
                         MQCNO_LOCAL_BINDING | MQCNO_CLIENT_BINDING;
  const MQLONG share = MQCNO_HANDLE_SHARE_NONE | MQCNO_HANDLE_SHARE_BLOCK | MQCNO_HANDLE_SHARE_NO_BLOCK;
  const MQLONG reconnect = MQCNO_RECONNECT | MQCNO_RECONNECT_DISABLED | MQCNO_RECONNECT_Q_MGR;
  // Each group allows at most one bit: MQCNO_SHARED_BINDING together with MQCNO_CLIENT_BINDING
  // counts 2 and fails.
  if (Bits(o & binding) > 1 || Bits(o & share) > 1 || Bits(o & reconnect) > 1) return MQRC_OPTIONS_ERROR;
  if ((o & MQCNO_ACCOUNTING_MQI_ENABLED) && (o & MQCNO_ACCOUNTING_MQI_DISABLED)) return MQRC_OPTIONS_ERROR;
  if ((o & MQCNO_ACCOUNTING_Q_ENABLED) && (o & MQCNO_ACCOUNTING_Q_DISABLED)) return MQRC_OPTIONS_ERROR;
  return MQRC_NONE;
}

std::string OsUser() {
  // Uses the password-file name of the real user, else $USER, else mqm.
  if (passwd* pw = getpwuid(getuid())) return pw->pw_name;
  const char* u = getenv("USER");
  return u ? u : "mqm";
}

std::string ProgramName() {
  char path[512];
  // One byte is held back because readlink does not terminate its result; the base name is cut to
  // 28 characters.
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "mqsim client";
  path[n] = '\0';
  const char* base = strrchr(path, '/');
  return std::string(base ? base + 1 : path).substr(0, 28);
}

// Reads a CSP text given by pointer or by offset from the MQCSP.
std::string CspText(const MQCSP* csp, const void* ptr, MQLONG offset, MQLONG length) {
  // A non-positive length gives empty text; a pointer wins over an offset, and the text stops at
  // the first NUL within length.
  if (length <= 0) return "";
  const char* p = static_cast<const char*>(ptr);
  if (!p && offset > 0) p = reinterpret_cast<const char*>(csp) + offset;
  return p ? std::string(p, strnlen(p, static_cast<size_t>(length))) : std::string();
}

// Checks the credentials against the users set for the queue manager, as the
// connection authentication object (QMGR CONNAUTH) asks.  *user gets the user.
MQLONG Authenticate(QueueManager& qm, bool client, const MQCNO* cno, std::string* user) {
  *user = OsUser();
  // Security parameters are read only from an MQCNO of version 5 or later.
  const MQCSP* csp = cno && cno->Version >= MQCNO_VERSION_5 ? static_cast<const MQCSP*>(cno->SecurityParmsPtr)
                                                           : nullptr;
  // A malformed CSP fails the connect even when the queue manager checks nothing.
  if (csp && (memcmp(csp->StrucId, "CSP ", 4) != 0 || csp->Version < MQCSP_VERSION_1))
    return MQRC_CSP_ERROR;
  bool given = csp && csp->AuthenticationType == MQCSP_AUTH_USER_ID_AND_PWD;
  std::string check;
  {
    // The setting comes from the queue manager's CONNAUTH object, CHCKCLNT for client and CHCKLOCL
    // for bindings connects; without such an object it is NONE.
    std::lock_guard<std::mutex> l(qm.mu);
    MqObject* q = qm.store.Find(ObjClass::QMgr, qm.name);
    MqObject* ai = q ? qm.store.Find(ObjClass::AuthInfo, q->Get("CONNAUTH")) : nullptr;
    check = ai ? ai->Get(client ? "CHCKCLNT" : "CHCKLOCL") : "NONE";
  }
  if (check.empty() || check == "NONE") return MQRC_NONE;
  // Without credentials only REQUIRED refuses; any other value lets the connection in as the OS
  // user.
  if (!given) return check == "REQUIRED" ? MQRC_NOT_AUTHORIZED : MQRC_NONE;
  std::string id = CspText(csp, csp->CSPUserIdPtr, csp->CSPUserIdOffset, csp->CSPUserIdLength);
  std::string pw = CspText(csp, csp->CSPPasswordPtr, csp->CSPPasswordOffset, csp->CSPPasswordLength);
  std::map<std::string, std::string> users = ReadUsers(qm);
  auto it = users.find(id);
  // An unknown user id or a password that differs is refused; only on success does the connection
  // take the given id.
  if (it == users.end() || it->second != pw) return MQRC_NOT_AUTHORIZED;
  *user = id;
  return MQRC_NONE;
}

void Connect(PMQCHAR name, const MQCNO* cno, PMQHCONN pHconn, PMQLONG cc, PMQLONG rc) {
  // Without both result pointers nothing can be reported, so the call just returns.
  if (!pHconn || !cc || !rc) {
    if (cc && rc) Fail(cc, rc, MQRC_HCONN_ERROR);
    return;
  }
  *pHconn = MQHC_UNUSABLE_HCONN;
  if (MQLONG r = CheckOptions(cno)) return Fail(cc, rc, r);
  std::string qmName = name ? FromField(name, MQ_Q_MGR_NAME_LENGTH) : std::string();
  MQLONG options = cno ? cno->Options : 0;
  bool client = ClientLibrary() || (options & MQCNO_CLIENT_BINDING);
  auto conn = std::make_shared<Connection>();
  if (client) {
    ClientRoute route;
    if (MQLONG r = ResolveClient(qmName, cno, &route)) return Fail(cc, rc, r);
    conn->qm = route.qm;
    conn->channel = route.channel;
    conn->conName = route.conName;
  } else {
    if (!qmName.empty() && !ValidObjectName(qmName)) return Fail(cc, rc, MQRC_Q_MGR_NAME_ERROR);
    conn->qm = FindQueueManager(qmName);
    if (!conn->qm) return Fail(cc, rc, MQRC_Q_MGR_NAME_ERROR);
  }
  // Refusals that the queue manager's settings ask for come after routing, and authentication
  // comes last, so the connection is published only when all of them pass.
  if (MQLONG r = ConnectRefusal(*conn->qm, cno)) return Fail(cc, rc, r);
  if (MQLONG r = Authenticate(*conn->qm, client, cno, &conn->userId)) return Fail(cc, rc, r);
  conn->client = client;
  conn->cnoOptions = options;
  // CheckOptions allows at most one share option; with none set the result is HANDLE_SHARE_NONE,
  // which MQDISC uses to require the owning thread.
  conn->shareOption = options & MQCNO_HANDLE_SHARE_BLOCK      ? MQCNO_HANDLE_SHARE_BLOCK
                      : options & MQCNO_HANDLE_SHARE_NO_BLOCK ? MQCNO_HANDLE_SHARE_NO_BLOCK
                                                               : MQCNO_HANDLE_SHARE_NONE;
  conn->owner = std::this_thread::get_id();
  // ApplName exists from MQCNO version 7 on; a blank or missing name falls back to the
  // executable's name.
  std::string appl = cno && cno->Version >= MQCNO_VERSION_7 ? FromField(cno->ApplName, sizeof cno->ApplName) : "";
  conn->applName = appl.empty() ? ProgramName() : appl;
  conn->pid = getpid();
  conn->tid = static_cast<long>(syscall(SYS_gettid));
  QueueManager* qm = conn->qm;
  // raw is taken before the move, so the queue manager can list the connection once AddConnection
  // owns it.
  Connection* raw = conn.get();
  *pHconn = AddConnection(std::move(conn));
  // Added under the queue manager's mutex, the same lock held while that list is walked or pruned.
  std::lock_guard<std::mutex> l(qm->mu);
  qm->conns.push_back(raw);
  SetResult(cc, rc, MQCC_OK, MQRC_NONE);
}

}  // namespace

}  // namespace mqsim

using namespace mqsim;

extern "C" MQSIM_EXPORT void MQCONN(PMQCHAR pQMgrName, PMQHCONN pHconn, PMQLONG pCompCode, PMQLONG pReason) {
  // A null MQCNO skips the option checks and uses bindings unless this is the client library.
  Connect(pQMgrName, nullptr, pHconn, pCompCode, pReason);
}

extern "C" MQSIM_EXPORT void MQCONNX(PMQCHAR pQMgrName, PMQCNO pConnectOpts, PMQHCONN pHconn, PMQLONG pCompCode,
                        PMQLONG pReason) {
  Connect(pQMgrName, pConnectOpts, pHconn, pCompCode, pReason);
}

extern "C" MQSIM_EXPORT void MQDISC(PMQHCONN pHconn, PMQLONG pCompCode, PMQLONG pReason) {
  // Without both result pointers nothing can be reported.
  if (!pCompCode || !pReason) return;
  if (!pHconn) return Fail(pCompCode, pReason, MQRC_HCONN_ERROR);
  std::shared_ptr<Connection> c = LookupConnection(*pHconn);
  // ending is set atomically, so only one MQDISC per connection proceeds; a second one, or an
  // unknown handle, gets MQRC_HCONN_ERROR.
  if (!c || c->ending.exchange(true)) return Fail(pCompCode, pReason, MQRC_HCONN_ERROR);
  // An unshared connection may be ended only by the thread that connected it; ending is reset so
  // that thread can still disconnect.
  if (c->shareOption == MQCNO_HANDLE_SHARE_NONE && c->owner != std::this_thread::get_id()) {
    c->ending = false;
    return Fail(pCompCode, pReason, MQRC_HCONN_ERROR);
  }
  WakeWaiters(*c);                       // a blocked MQGET on another thread returns
  std::lock_guard<std::mutex> call(c->call);  // and any call in progress finishes
  // The unit of work is settled before the handles close, and the connection leaves the queue
  // manager's list before its handle is removed.
  ResolveUnitOfWork(*c, true);
  CloseAllHandles(*c);
  {
    std::lock_guard<std::mutex> l(c->qm->mu);
    auto& v = c->qm->conns;
    v.erase(std::remove(v.begin(), v.end(), c.get()), v.end());
  }
  RemoveConnection(*pHconn);
  *pHconn = MQHC_UNUSABLE_HCONN;
  // A broken connection is released all the same, and says why it broke.
  MQLONG broken = c->broken;
  SetResult(pCompCode, pReason, broken ? MQCC_FAILED : MQCC_OK, broken);
}
