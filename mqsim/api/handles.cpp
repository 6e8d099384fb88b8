// The connection handle table and the handle-sharing rules.
#include "api/handles.h"

#include <cstdio>

#include "api/faults.h"
#include "qmgr/shared.h"

namespace mqsim {

// Writes each output only when its pointer is non-null, so a caller may pass null for either code.
void SetResult(PMQLONG compCode, PMQLONG reason, MQLONG cc, MQLONG rc) {
  if (compCode) *compCode = cc;
  if (reason) *reason = rc;
}

MQHCONN AddConnection(std::shared_ptr<Connection> conn) {
  SharedState& s = Shared();
  std::lock_guard<std::mutex> l(s.connsMu);
  // Handles come from a counter read and advanced under connsMu, so concurrent registrations never
  // share one; the handle is stored on the connection before the table takes ownership.
  MQHCONN h = s.nextHconn++;
  conn->hconn = h;
  char id[17];
  // The connection id is the counter in 16 upper-case hex digits, e.g. counter 26 gives
  // "000000000000001A"; the buffer of 17 leaves room for the terminator.
  snprintf(id, sizeof id, "%016llX", static_cast<unsigned long long>(s.nextConnId++));
  conn->connId = id;
  s.conns[h] = std::move(conn);
  return h;
}

std::shared_ptr<Connection> RemoveConnection(MQHCONN hconn) {
  SharedState& s = Shared();
  std::lock_guard<std::mutex> l(s.connsMu);
  auto it = s.conns.find(hconn);
  if (it == s.conns.end()) return nullptr;
  // The pointer is moved out before the erase, so the caller receives the table's reference
  // instead of a dangling one.
  std::shared_ptr<Connection> c = std::move(it->second);
  s.conns.erase(it);
  return c;
}

std::shared_ptr<Connection> LookupConnection(MQHCONN hconn) {
  SharedState& s = Shared();
  std::lock_guard<std::mutex> l(s.connsMu);
  auto it = s.conns.find(hconn);
  return it == s.conns.end() ? nullptr : it->second;
}

CallGuard::CallGuard(MQHCONN hconn, PMQLONG compCode, PMQLONG reason) {
  // With either output pointer null the guard stays not ok and no code is written.
  if (!compCode || !reason) return;
  std::shared_ptr<Connection> c = LookupConnection(hconn);
  if (!c || c->ending) { Fail(compCode, reason, MQRC_HCONN_ERROR); return; }
  // A handle opened with MQCNO_HANDLE_SHARE_NONE is usable only from the thread recorded as its
  // owner.
  if (c->shareOption == MQCNO_HANDLE_SHARE_NONE && c->owner != std::this_thread::get_id())
    { Fail(compCode, reason, MQRC_HCONN_ERROR); return; }
  // MQCNO_HANDLE_SHARE_NO_BLOCK fails at once when another call holds the connection; every other
  // option waits on the call mutex, so calls on one connection run one at a time.
  if (c->shareOption == MQCNO_HANDLE_SHARE_NO_BLOCK) {
    if (!c->call.try_lock()) { Fail(compCode, reason, MQRC_CALL_IN_PROGRESS); return; }
  } else {
    c->call.lock();
  }
  locked_ = true;
  // ending is checked again after the lock, because it may have been set while this call was
  // waiting.
  if (c->ending) {
    c->call.unlock();
    locked_ = false;
    { Fail(compCode, reason, MQRC_HCONN_ERROR); return; }
  }
  // A nonzero reason from CallFault fails the call; the lock is released first because conn_ stays
  // null and the destructor would not unlock it.
  if (MQLONG r = CallFault(*c)) {
    c->call.unlock();
    locked_ = false;
    { Fail(compCode, reason, r); return; }
  }
  SetResult(compCode, reason, MQCC_OK, MQRC_NONE);
  // conn_ is set only on success, so ok() true means the call mutex is held until the guard is
  // destroyed.
  conn_ = std::move(c);
}

CallGuard::~CallGuard() {
  if (conn_ && locked_) conn_->call.unlock();
}

// Takes no lock on c.hmu; the caller's CallGuard is what keeps other calls of the connection out.
ObjHandle* FindHandle(Connection& c, MQHOBJ hobj) {
  auto it = c.handles.find(hobj);
  return it == c.handles.end() ? nullptr : it->second.get();
}

}  // namespace mqsim
