// Units of work: messages put and got under syncpoint become visible or go away
// at MQCMIT, and are undone at MQBACK.
#pragma once
#include "qmgr/qmgr.h"

namespace mqsim {
// Commits (commit true) or backs out the connection's unit of work.
void ResolveUnitOfWork(Connection& c, bool commit);
// Identifier of the connection's unit of work in stored messages.
inline uint64_t UowId(const Connection& c) { return static_cast<uint64_t>(c.hconn); }
}  // namespace mqsim
