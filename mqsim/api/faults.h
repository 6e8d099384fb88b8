// Faults that a queue manager's settings ask for at the MQI: connects refused
// with a reason, and connections that break after a number of MQI calls.
#pragma once
#include "qmgr/qmgr.h"

namespace mqsim {

// The reason a connect to the queue manager with these options is refused for,
// or MQRC_NONE.
MQLONG ConnectRefusal(const QueueManager& qm, const MQCNO* cno);
// Counts one MQI call on a connection; the reason the call fails with when the
// connection is broken (by this call or before), else MQRC_NONE.
MQLONG CallFault(Connection& c);

}  // namespace mqsim
