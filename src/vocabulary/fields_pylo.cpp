// Attribute tables of the event processor's own objects (Pylo mode), one attribute
// per line in alphabetical order.  The processor reads the event queues of the
// queue managers it is connected to, keeps the events in named streams, passes
// them on through emitters and raises alerts by rule; these commands manage it.
#include "vocabulary/mqsc_pylo.h"
#include "vocabulary/values_mqsc_common.h"

namespace {

constexpr uint32_t kTime = MQSC_FLD_TIME;

// One row: verb usage, type letter, keyword, value table, named object, flags.
constexpr MqscField row(const char* verbs, const char* type, const char* name,
                        const MqscValue* values = nullptr,
                        const MqscObjectDesc* object = nullptr, uint32_t flags = 0) {
  return mqscField(mqscLevel(), verbs, "", type, name, values, object, flags);
}
// A row that needs a level of the event processor.
constexpr MqscField rowAt(unsigned char need, const char* verbs, const char* type,
                          const char* name, const MqscValue* values = nullptr,
                          const MqscObjectDesc* object = nullptr, uint32_t flags = 0) {
  return mqscField(mqscLevel(need), verbs, "", type, name, values, object, flags);
}

// The kinds of event queue and of event.
const MqscValue kEvType[] = {
    mqscValue(1, "Queue manager", "QMGR"),
    mqscValue(2, "Channel", "CHANNEL"),
    mqscValue(3, "Performance", "PERFM"),
    mqscValue(4, "Configuration", "CONFIG"),
    mqscValue(5, "Command", "COMMAND"),
    mqscValue(6, "Logger", "LOGGER"),
    mqscValue(7, "Publish/subscribe", "PUBSUB"),
    mqscValue(8, "MQI accounting", "ACCTMQI"),
    mqscValue(9, "Queue accounting", "ACCTQ"),
    mqscValue(10, "MQI statistics", "STATMQI"),
    mqscValue(11, "Queue statistics", "STATQ"),
    mqscValue(12, "Channel statistics", "STATCHL"),
    mqscValue(13, "Other", "OTHER"),
    MQSC_VALUES_END,
};

const MqscValue kEvStatus[] = {
    mqscValue(1, "Running", "RUNNING"),
    mqscValue(2, "Stopping", "STOPPING"),
    MQSC_VALUES_END,
};

const MqscValue kStopMode[] = {
    mqscValue(1, "Quiesce", "QUIESCE"),
    mqscValue(2, "Force", "FORCE"),
    MQSC_VALUES_END,
};

const MqscValue kResetType[] = {
    mqscValue(1, "All", "ALL"),
    mqscValue(2, "Counters", "COUNTERS"),
    mqscValue(3, "Alerts", "ALERTS"),
    MQSC_VALUES_END,
};

}  // namespace

// EV: the processor itself; ALTER sets its defaults, RESET clears counters, STOP ends it.
MqscField EvFields[] = {
    row("d ", "i", "ALERTS"),
    row("d ", "a", "ALL"),
    row("d ", "i", "CMDLEVEL"),
    row("d ", "s", "CMDQ"),
    row("A*d ", "s", "DESCR"),
    row("d ", "i", "EVENTS"),
    row("A*d ", "i", "MAXEVENTS"),
    row("S*", "i", "MODE", kStopMode),
    row("A*d ", "i", "RETAIN", nullptr, nullptr, MQSC_UNIT_HOURS),
    row("A*d ", "i", "RETRYINT", nullptr, nullptr, MQSC_UNIT_SECONDS),
    row("d ", "t", "STARTED", nullptr, nullptr, kTime),
    row("d ", "i", "STATUS", kEvStatus),
    row("A*d ", "i", "TRACE", ValsOnOff),
    row("r*", "i", "TYPE", kResetType),
    row("d ", "s", "VERSION"),
    MQSC_FIELDS_END,
};

namespace {
const MqscValue kQmgrStatus[] = {
    mqscValue(1, "Connected", "CONNECTED"),
    mqscValue(2, "Connecting", "CONNECTING"),
    mqscValue(3, "Retrying", "RETRYING"),
    mqscValue(4, "Stopped", "STOPPED"),
    MQSC_VALUES_END,
};
}  // namespace

// EVQMGR: a queue manager the processor is connected to; REMOVE drops it and its queues.
MqscField EvQmgrFields[] = {
    row("d ", "a", "ALL"),
    row("d ", "s", "CHANNEL"),
    row("d ", "i", "CMDLEVEL"),
    row("d ", "s", "CONNAME"),
    row("d ", "t", "CONNECTED", nullptr, nullptr, kTime),
    row("d ", "i", "EVENTS"),
    row("d ", "R", "EVQMGR"),
    row("d ", "i", "EVQS"),
    row("d ", "s", "PLATFORM"),
    row("d ", "i", "STATUS", kQmgrStatus),
    MQSC_FIELDS_END,
};

namespace {
const MqscValue kGetMode[] = {
    mqscValue(1, "Browse", "BROWSE"),
    mqscValue(2, "Get", "GET"),
    MQSC_VALUES_END,
};
const MqscValue kEvqStatus[] = {
    mqscValue(1, "Active", "ACTIVE"),
    mqscValue(2, "Suspended", "SUSPENDED"),
    mqscValue(3, "Waiting", "WAITING"),
    mqscValue(4, "Error", "ERROR"),
    MQSC_VALUES_END,
};
}  // namespace

// EVQ: an event queue that is read; the queue manager qualifies its name in every verb.
MqscField EvQFields[] = {
    row("d ", "a", "ALL"),
    row("a*A*d ", "s", "DESCR"),
    row("d ", "i", "EVENTS"),
    row("d ", "R", "EVQ"),
    rowAt(MQSC_CAP_PYLO921, "a*A*d ", "s", "EVSTREAM", nullptr, &ObjDescEvStream),
    row("a*d ", "i", "EVTYPE", kEvType),
    row("a*A*d ", "i", "GETMODE", kGetMode),
    row("d ", "t", "LASTEVENT", nullptr, nullptr, kTime),
    row("a*A*d*m*u*U*", "s", "QMGR", nullptr, &ObjDescEvQmgr),
    row("d ", "i", "STATUS", kEvqStatus),
    MQSC_FIELDS_END,
};

// EVSTREAM: a named store of events with its retention; RENAME gives it a new name.
MqscField EvStreamFields[] = {
    row("d ", "a", "ALL"),
    row("d ", "t", "ALTERED", nullptr, nullptr, kTime),
    row("d ", "t", "CREATED", nullptr, nullptr, kTime),
    row("D*A*d ", "s", "DESCR"),
    row("d ", "i", "EVQS"),
    row("d ", "R", "EVSTREAM"),
    row("D*", "q", "LIKE", nullptr, &ObjDescEvStream),
    row("D*A*d ", "i", "MAXEVENTS"),
    row("D ", "q", "NOREPLACE"),
    row("X ", "q", "PURGE"),
    row("D ", "q", "REPLACE"),
    row("D*A*d ", "i", "RETAIN", nullptr, nullptr, MQSC_UNIT_HOURS),
    row("n*", "s", "TONAME"),
    MQSC_FIELDS_END,
};

// EVSTRMST: what a stream holds; COPY and PURGE act on the events of a time range.
MqscField EvStrmStFields[] = {
    row("d ", "a", "ALL"),
    row("d ", "i", "EVENTS"),
    row("d ", "R", "EVSTRMST"),
    row("c*p*", "t", "FROM"),
    row("d ", "t", "NEWEST", nullptr, nullptr, kTime),
    row("d ", "t", "OLDEST", nullptr, nullptr, kTime),
    row("d ", "i", "SIZE", nullptr, nullptr, MQSC_UNIT_BYTES),
    row("c*p*", "t", "TO"),
    row("c*", "s", "TOSTREAM", nullptr, &ObjDescEvStream),
    MQSC_FIELDS_END,
};

namespace {
const MqscValue kEmitType[] = {
    mqscValue(1, "File", "FILE"),
    mqscValue(2, "Queue", "QUEUE"),
    mqscValue(3, "Topic", "TOPIC"),
    mqscValue(4, "Syslog", "SYSLOG"),
    MQSC_VALUES_END,
};
const MqscValue kEmitFormat[] = {
    mqscValue(1, "Text", "TEXT"),
    mqscValue(2, "CSV", "CSV"),
    mqscValue(3, "JSON", "JSON", MQSC_VALUE_ALL, mqscLevel(MQSC_CAP_PYLO941)),
    MQSC_VALUES_END,
};
const MqscValue kEmitStatus[] = {
    mqscValue(1, "Active", "ACTIVE"),
    mqscValue(2, "Stopped", "STOPPED"),
    mqscValue(3, "Error", "ERROR"),
    MQSC_VALUES_END,
};
}  // namespace

// EVEMIT: passes the events of a stream on to a file, queue, topic or the system log.
MqscField EvEmitFields[] = {
    row("d ", "a", "ALL"),
    row("d ", "t", "ALTERED", nullptr, nullptr, kTime),
    row("d ", "t", "CREATED", nullptr, nullptr, kTime),
    row("D*A*d ", "s", "DESCR"),
    row("D*A*d ", "s", "DEST"),
    row("d ", "i", "EMITTED"),
    row("d ", "R", "EVEMIT"),
    row("D*A*d ", "s", "EVSTREAM", nullptr, &ObjDescEvStream),
    row("D*A*d ", "i", "FORMAT", kEmitFormat),
    row("D*", "q", "LIKE", nullptr, &ObjDescEvEmit),
    row("D ", "q", "NOREPLACE"),
    row("D ", "q", "REPLACE"),
    row("d ", "i", "STATUS", kEmitStatus),
    row("D*d ", "i", "TYPE", kEmitType),
    MQSC_FIELDS_END,
};

namespace {
const MqscValue kSeverity[] = {
    mqscValue(1, "Information", "INFO"),
    mqscValue(2, "Warning", "WARNING"),
    mqscValue(3, "Error", "ERROR"),
    mqscValue(4, "Critical", "CRITICAL"),
    MQSC_VALUES_END,
};
}  // namespace

// EVALERT: a rule that raises an alert for matching events and may tell an emitter.
MqscField EvAlertFields[] = {
    row("d ", "a", "ALL"),
    row("d ", "i", "COUNT"),
    row("a*d ", "s", "DESCR"),
    row("d ", "R", "EVALERT"),
    row("a*d ", "s", "EVEMIT", nullptr, &ObjDescEvEmit),
    row("a*d ", "s", "EVQ", nullptr, &ObjDescEvQ),
    row("a*d ", "i", "EVTYPE", kEvType),
    row("d ", "t", "LASTRAISED", nullptr, nullptr, kTime),
    row("a*d ", "s", "QMGR", nullptr, &ObjDescEvQmgr),
    row("a*d ", "i", "REASON"),
    row("a*d ", "i", "SEVERITY", kSeverity),
    MQSC_FIELDS_END,
};

// EVENTS: the stored events, chosen by stream, source, kind, reason and time range.
MqscField EventsFields[] = {
    row("d ", "a", "ALL"),
    row("d ", "s", "APPLNAME"),
    row("d ", "s", "CHANNEL"),
    row("d+", "s", "EVALERT", nullptr, &ObjDescEvAlert),
    row("d*", "s", "EVQ", nullptr, &ObjDescEvQ),
    row("d*", "s", "EVSTREAM", nullptr, &ObjDescEvStream),
    row("d ", "t", "EVTIME", nullptr, nullptr, kTime),
    row("d*", "i", "EVTYPE", kEvType),
    row("d*", "t", "FROM"),
    row("d ", "s", "OBJECT"),
    row("d*", "s", "QMGR", nullptr, &ObjDescEvQmgr),
    row("d*", "i", "REASON"),
    row("d*", "t", "TO"),
    row("d*", "i", "~TZ"),
    row("d ", "s", "USERID"),
    MQSC_FIELDS_END,
};
