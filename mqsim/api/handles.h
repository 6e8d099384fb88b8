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

}  // namespace mqsim

// The MQI entry points are the only symbols the library exports.
#define MQSIM_EXPORT __attribute__((visibility("default")))
