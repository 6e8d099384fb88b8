// MQCMIT and MQBACK.
#include "api/uow.h"

#include "api/handles.h"

namespace mqsim {

// A committed put clears its uow mark, making the message visible; a backed-out one is erased;
// each entry lowers uncommitted and wakes waiters.
void ResolveUnitOfWork(Connection& c, bool commit) {
  for (auto& [rt, seq] : c.uowPuts) {
    std::lock_guard<std::mutex> l(rt->mu);
    for (auto it = rt->msgs.begin(); it != rt->msgs.end(); ++it) {
      if (it->seq != seq) continue;
      if (commit) it->uow = 0;
      else rt->msgs.erase(it);
      break;
    }
    --rt->uncommitted;
    rt->cv.notify_all();
  }
  // A committed get just drops the held copy; a backed-out one returns with BackoutCount raised by
  // one, before the first message with a higher sequence.
  for (Connection::UowGet& g : c.uowGets) {
    std::lock_guard<std::mutex> l(g.rt->mu);
    --g.rt->uncommitted;
    if (commit) continue;
    ++g.msg.md.BackoutCount;
    g.msg.uow = 0;
    // Backed-out messages return to their place in arrival order.
    auto it = g.rt->msgs.begin();
    while (it != g.rt->msgs.end() && it->seq < g.msg.seq) ++it;
    g.rt->msgs.insert(it, std::move(g.msg));
    g.rt->cv.notify_all();
  }
  // The lists are emptied and inUow cleared, so the next syncpoint call starts a new unit of work.
  c.uowPuts.clear();
  c.uowGets.clear();
  c.inUow = false;
}

}  // namespace mqsim

using namespace mqsim;

// The OK codes set by CallGuard stand; resolving the unit of work reports no failure of its own.
extern "C" MQSIM_EXPORT void MQCMIT(MQHCONN Hconn, PMQLONG pCompCode, PMQLONG pReason) {
  CallGuard g(Hconn, pCompCode, pReason);
  if (g.ok()) ResolveUnitOfWork(g.conn(), true);
}

extern "C" MQSIM_EXPORT void MQBACK(MQHCONN Hconn, PMQLONG pCompCode, PMQLONG pReason) {
  CallGuard g(Hconn, pCompCode, pReason);
  if (g.ok()) ResolveUnitOfWork(g.conn(), false);
}
