// DISPLAY SVSTATUS (the services the queue manager runs: those it starts itself)
// and DISPLAY AUTHSERV (its authorization service, the OAM).
#include <unistd.h>

#include "mqsc/messages.h"
#include "mqsc/status_util.h"
#include "qmgr/qmgr.h"
#include "util/text.h"

namespace mqsim {

namespace {

const Names kSvStatusNames = {"SERVICE", "STATUS", "PID", "SERVTYPE", "STARTDA", "STARTTI", "CONTROL",
                              "STARTCMD", "STARTARG", "STOPCMD", "STOPARG", "DESCR", "STDOUT", "STDERR"};
const Names kAuthServNames = {"SERVCOMP", "IFVER", "UIDSUPP"};

}  // namespace

void RunSvStatus(Cmd& c) {
  Selection sel;
  if (!Parse(c, &sel, kSvStatusNames, {})) return;
  Record r;
  int shown = 0;
  std::string pid = std::to_string(getpid());
  c.qm.store.ForEachMatch(ObjClass::Service, c.name, [&](const MqObject& s) {
    if (s.Get("CONTROL") == "MANUAL") return true;  // started with the queue manager, or not at all
    r.Clear();
    AddKey(r, "SERVICE", s.name);
    AddKey(r, "STATUS", "RUNNING");
    AddKey(r, "PID", pid, true);
    r.Add("SERVTYPE", s.Get("SERVTYPE"));
    r.Add("STARTDA", c.qm.startDate);
    r.Add("STARTTI", c.qm.startTime);
    for (const char* n : {"CONTROL", "STARTCMD", "STARTARG", "STOPCMD", "STOPARG", "DESCR", "STDOUT", "STDERR"})
      r.Add(n, s.Get(n));
    if (Passes(r, sel.where)) c.Detail(r, sel, kMsgSvStatus), ++shown;
    return true;
  });
  if (!shown) c.NotFound(c.name);
}

void RunAuthServ(Cmd& c) {
  Selection sel;
  if (!Parse(c, &sel, kAuthServNames, {})) return;
  Record r;
  AddKey(r, "SERVCOMP", "MQSeries.UNIX.auth.service");
  r.Add("IFVER", "6", true);
  r.Add("UIDSUPP", "NO");
  if (!Passes(r, sel.where)) return c.Fail(MQRCCF_NONE_FOUND, kMsgNoHandles);
  c.Detail(r, sel, kMsgAuthServ);
}

}  // namespace mqsim
