// Connection handles of the MQI calls: the process-wide table, the rules of
// MQCNO_HANDLE_SHARE_* for calls from several threads, and object handles.
#pragma once
#include <memory>

#include "qmgr/qmgr.h"

namespace mqsim {

// Holds a connection for the length of one MQI call.  ok() is false when the
// handle is not usable; the completion and reason codes are then already set.
class CallGuard {
 public:
  CallGuard(MQHCONN hconn, PMQLONG compCode, PMQLONG reason);
  ~CallGuard();
  bool ok() const { return conn_ != nullptr; }
  Connection& conn() { return *conn_; }
  QueueManager& qm() { return *conn_->qm; }

 private:
  std::shared_ptr<Connection> conn_;
  bool locked_ = false;
};

// Registers a new connection and gives it a handle.
MQHCONN AddConnection(std::shared_ptr<Connection> conn);
// Removes a connection from the table (its handle becomes invalid).
std::shared_ptr<Connection> RemoveConnection(MQHCONN hconn);
std::shared_ptr<Connection> LookupConnection(MQHCONN hconn);

// The object handle of a connection, or null.
ObjHandle* FindHandle(Connection& c, MQHOBJ hobj);

void SetResult(PMQLONG compCode, PMQLONG reason, MQLONG cc, MQLONG rc);
inline void Fail(PMQLONG compCode, PMQLONG reason, MQLONG rc) { SetResult(compCode, reason, MQCC_FAILED, rc); }

// Runs an MQI call on an object handle: fn(connection, handle, &compCode) returns
// the reason and sets the completion code it wants for a reason other than none
// (MQCC_FAILED unless it says otherwise).
template <class Fn>
void OnHandle(MQHCONN hconn, MQHOBJ hobj, PMQLONG compCode, PMQLONG reason, Fn fn) {
  CallGuard g(hconn, compCode, reason);
  if (!g.ok()) return;
  ObjHandle* h = FindHandle(g.conn(), hobj);
  if (!h) return Fail(compCode, reason, MQRC_HOBJ_ERROR);
  MQLONG cc = MQCC_FAILED;
  MQLONG rc = fn(g.conn(), *h, &cc);
  SetResult(compCode, reason, rc == MQRC_NONE ? MQCC_OK : cc, rc);
}

}  // namespace mqsim

// The MQI entry points are the only symbols the library exports.
#define MQSIM_EXPORT __attribute__((visibility("default")))
