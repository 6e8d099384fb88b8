// The event processor's kinds of object and the instances it starts with.
#include "pylo/objects.h"

#include <ctime>

#include "qmgr/qmgr.h"
#include "util/text.h"

namespace mqsim {

namespace {

// Command and parameter numbers are the event processor's own.
const PyloKind kKinds[] = {
    {"EV", "event processor", 0, 0, 0},
    {"EVQMGR", "event queue manager", 0, 9001, 39201},
    {"EVQ", "event queue", 0, 9002, 39202},
    {"EVSTREAM", "event stream", 920, 9003, 39203},
    {"EVEMIT", "event emitter", 920, 9004, 39204},
    {"EVALERT", "event alert", 921, 9005, 39205},
};

// A time as the processor shows it: "yyyy-mm-dd hh:mm:ss (UTC)".
std::string Utc(time_t t) {
  // gmtime_r fills a local struct and converts to UTC, not local time.
  struct tm tm;
  gmtime_r(&t, &tm);
  char buf[32];
  // A four-digit year gives 25 characters plus the NUL, which fits in 32 bytes.
  strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S (UTC)", &tm);
  return buf;
}

using Attrs = std::vector<std::pair<std::string, std::string>>;

// The kind is looked up by its word, so the word must be in kKinds; otherwise the kind is null.
PyloObject Make(const char* word, std::string name, Attrs attrs) {
  return PyloObject{FindPyloKind(word), std::move(name), std::move(attrs)};
}

// One event queue of the queue manager, read into the default stream.
PyloObject EventQueue(const QueueManager& qm, const char* queue, const char* type, int events,
                      const std::string& last) {
  // LASTEVENT is left empty when the queue has read no events. DESCR is built from the event type
  // and the queue manager's name.
  return Make("EVQ", queue,
              {{"QMGR", qm.name}, {"DESCR", std::string(type) + " events of " + qm.name},
               {"EVENTS", std::to_string(events)}, {"EVSTREAM", "DEFAULT"}, {"EVTYPE", type},
               {"GETMODE", "GET"}, {"LASTEVENT", events ? last : ""}, {"STATUS", "ACTIVE"}});
}

}  // namespace

const PyloKind* FindPyloKind(const std::string& word) {
  for (const PyloKind& k : kKinds)
    if (EqualNoCase(k.word, word)) return &k;
  return nullptr;
}

const PyloKind* PyloKinds(int* count) {
  *count = static_cast<int>(sizeof kKinds / sizeof kKinds[0]);
  return kKinds;
}

std::vector<PyloObject> MakePyloObjects(const QueueManager& qm, long level) {
  // The times are taken relative to now: started is one hour earlier and recent is two minutes
  // earlier. Each call therefore produces fresh timestamps.
  time_t now = time(nullptr);
  std::string started = Utc(now - 3600), recent = Utc(now - 120);
  std::vector<PyloObject> out;
  // The processor object has an empty name, and its CMDLEVEL comes from the level argument, not
  // from the queue manager.
  out.push_back(Make("EV", "",
                     {{"ALERTS", "1"}, {"CMDLEVEL", std::to_string(level)}, {"CMDQ", "KESTA.PYLO.COMMAND.QUEUE"},
                      {"DESCR", "Kesta event processor"}, {"EVENTS", "42"}, {"MAXEVENTS", "100000"},
                      {"RETAIN", "168"}, {"RETRYINT", "60"}, {"STARTED", started}, {"STATUS", "RUNNING"},
                      {"TRACE", "OFF"}, {"VERSION", "9.4.2.0"}}));
  // PLATFORM is MVS when the queue manager runs on z/OS, and UNIX for every other platform.
  out.push_back(Make("EVQMGR", qm.name,
                     {{"CHANNEL", ""}, {"CMDLEVEL", std::to_string(qm.cmdLevel)}, {"CONNAME", ""},
                      {"CONNECTED", started}, {"EVENTS", "42"}, {"EVQS", "3"},
                      {"PLATFORM", qm.platform == MQPL_ZOS ? "MVS" : "UNIX"}, {"STATUS", "CONNECTED"}}));
  out.push_back(EventQueue(qm, "SYSTEM.ADMIN.CHANNEL.EVENT", "CHANNEL", 30, recent));
  out.push_back(EventQueue(qm, "SYSTEM.ADMIN.PERFM.EVENT", "PERFM", 12, recent));
  // The queue-manager event queue reports 0 events, so its LASTEVENT stays empty.
  out.push_back(EventQueue(qm, "SYSTEM.ADMIN.QMGR.EVENT", "QMGR", 0, recent));
  // Streams and emitters are created only when level is above 920, so a level of exactly 920 gets
  // none of them.
  if (level > 920) {
    out.push_back(Make("EVSTREAM", "AUDIT",
                       {{"ALTERED", started}, {"CREATED", started}, {"DESCR", "Configuration changes"},
                        {"EVQS", "0"}, {"MAXEVENTS", "10000"}, {"RETAIN", "720"}}));
    out.push_back(Make("EVSTREAM", "DEFAULT",
                       {{"ALTERED", started}, {"CREATED", started}, {"DESCR", "Every event read"},
                        {"EVQS", "3"}, {"MAXEVENTS", "100000"}, {"RETAIN", "168"}}));
    out.push_back(Make("EVEMIT", "AUDIT.FILE",
                       {{"ALTERED", started}, {"CREATED", started}, {"DESCR", "Audit trail"},
                        {"DEST", "/var/log/pylo/audit.csv"}, {"EMITTED", "0"}, {"EVSTREAM", "AUDIT"},
                        {"FORMAT", "CSV"}, {"STATUS", "ACTIVE"}, {"TYPE", "FILE"}}));
    out.push_back(Make("EVEMIT", "SYSLOG.ALL",
                       {{"ALTERED", started}, {"CREATED", started}, {"DESCR", "Every event to the system log"},
                        {"DEST", ""}, {"EMITTED", "42"}, {"EVSTREAM", "DEFAULT"}, {"FORMAT", "TEXT"},
                        {"STATUS", "ACTIVE"}, {"TYPE", "SYSLOG"}}));
  }
  // The alert object is added only when level is above 921.
  if (level > 921)
    out.push_back(Make("EVALERT", "QUEUE.FULL",
                       {{"COUNT", "1"}, {"DESCR", "A queue is full"}, {"EVEMIT", "SYSLOG.ALL"},
                        {"EVQ", "SYSTEM.ADMIN.PERFM.EVENT"}, {"EVTYPE", "PERFM"}, {"LASTRAISED", recent},
                        {"QMGR", qm.name}, {"REASON", "2053"}, {"SEVERITY", "ERROR"}}));
  return out;
}

}  // namespace mqsim
