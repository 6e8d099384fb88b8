// Opening and closing objects: queues of every type (a model queue makes a
// dynamic queue), the queue manager, and the end of a connection's handles.
#pragma once
#include "qmgr/qmgr.h"

namespace mqsim {

// Closes every handle of a connection (temporary dynamic queues are deleted).
void CloseAllHandles(Connection& c);
// Wakes an MQGET of the connection that waits for a message.
void WakeWaiters(Connection& c);
// True when the handle was opened with one of the input options.
inline bool OpenForInput(const ObjHandle& h) {
  return h.options & (MQOO_INPUT_AS_Q_DEF | MQOO_INPUT_SHARED | MQOO_INPUT_EXCLUSIVE);
}
// Opens an object for a connection; MQRC_NONE and the new handle, or a reason.
MQLONG OpenObject(Connection& c, MQOD* od, MQLONG options, MQHOBJ* hobj);
// Closes one handle.
MQLONG CloseObject(Connection& c, MQHOBJ hobj, MQLONG options);

}  // namespace mqsim
