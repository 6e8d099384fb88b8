// Refused connects and broken connections.
#include "api/faults.h"

#include "api/objects.h"

namespace mqsim {

namespace {

constexpr MQLONG kAccounting = MQCNO_ACCOUNTING_MQI_ENABLED | MQCNO_ACCOUNTING_MQI_DISABLED |
                               MQCNO_ACCOUNTING_Q_ENABLED | MQCNO_ACCOUNTING_Q_DISABLED;
constexpr MQLONG kBinding = MQCNO_FASTPATH_BINDING | MQCNO_SHARED_BINDING | MQCNO_ISOLATED_BINDING |
                            MQCNO_LOCAL_BINDING | MQCNO_CLIENT_BINDING;

// Breaks every application connection of the queue manager, as a lost network
// or an ending queue manager does, and wakes the calls that wait.
void BreakConnections(QueueManager& qm, MQLONG reason) {
  std::lock_guard<std::mutex> l(qm.mu);  // connections leave qm.conns only under this lock
  for (Connection* cn : qm.conns) {
    if (cn->system) continue;
    cn->broken = reason;
    WakeWaiters(*cn);
  }
}

}  // namespace

MQLONG ConnectRefusal(const QueueManager& qm, const MQCNO* cno) {
  const QmSettings& s = qm.settings;
  if (s.connectFail) return s.connectFail;
  if (!cno) return MQRC_NONE;
  // An older MQ knows no MQCNO version 7, which brought the application name.
  if (s.refuseApplName && cno->Version >= MQCNO_VERSION_7) return MQRC_CNO_ERROR;
  if (s.refuseAccounting && (cno->Options & kAccounting)) return MQRC_OPTIONS_ERROR;
  if (s.refuseBinding && (cno->Options & kBinding)) return MQRC_OPTIONS_ERROR;
  return MQRC_NONE;
}

MQLONG CallFault(Connection& c) {
  if (MQLONG r = c.broken) return r;
  QueueManager& qm = *c.qm;
  if (qm.stopping) return MQRC_CONNECTION_BROKEN;
  long limit = qm.settings.breakAfter;
  if (limit <= 0 || ++qm.calls <= limit) return MQRC_NONE;
  qm.calls = 0;  // the next connections break after as many calls again
  BreakConnections(qm, qm.settings.breakReason);
  return c.broken;
}

}  // namespace mqsim
