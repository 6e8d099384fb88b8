// Attribute tables of the accounting and statistics records that the event
// processor collects (Pylo mode), one attribute per line in alphabetical order.
// Every display chooses records by queue manager and time range; the console
// appends the local time zone (TZ) so that times are read and shown locally.
#include "vocabulary/mqsc_pylo.h"
#include "vocabulary/values_mqsc_channel.h"
#include "vocabulary/values_mqsc_common.h"

namespace {

constexpr uint32_t kTime = MQSC_FLD_TIME;

// One row: verb usage, type letter, keyword, value table, flags.
constexpr MqscField row(const char* verbs, const char* type, const char* name,
                        const MqscValue* values = nullptr, uint32_t flags = 0) {
  return mqscField(mqscLevel(), verbs, "", type, name, values, nullptr, flags);
}
constexpr MqscField named(const char* verbs, const char* name, const MqscObjectDesc* object) {
  return mqscField(mqscLevel(), verbs, "", "s", name, nullptr, object, 0);
}

}  // namespace

// ACCTMQI: the MQI calls of one application connection in one interval.
MqscField AcctMqiFields[] = {
    row("d ", "a", "ALL"),
    row("d*", "s", "APPLNAME"),
    row("d ", "i", "BACKOUTS"),
    row("d ", "i", "BROWSES"),
    row("d ", "s", "CHANNEL"),
    row("d ", "i", "CLOSES"),
    row("d ", "i", "COMMITS"),
    row("d ", "s", "CONNAME"),
    row("d ", "t", "CONNECTED", nullptr, kTime),
    row("d ", "t", "DISCONNECTED", nullptr, kTime),
    row("d*", "t", "FROM"),
    row("d ", "i", "GETBYTES", nullptr, MQSC_UNIT_BYTES),
    row("d ", "i", "GETS"),
    row("d ", "i", "INQS"),
    row("d ", "t", "INTVLEND", nullptr, kTime),
    row("d ", "t", "INTVLSTART", nullptr, kTime),
    row("d ", "i", "OPENS"),
    row("d ", "i", "PUT1S"),
    row("d ", "i", "PUTBYTES", nullptr, MQSC_UNIT_BYTES),
    row("d ", "i", "PUTS"),
    named("d*", "QMGR", &ObjDescEvQmgr),
    row("d ", "i", "SETS"),
    row("d*", "t", "TO"),
    row("d*", "i", "~TZ"),
    row("d*", "s", "USERID"),
    MQSC_FIELDS_END,
};

// ACCTQ: one application's use of one queue in one interval.
MqscField AcctQFields[] = {
    row("d ", "a", "ALL"),
    row("d*", "s", "APPLNAME"),
    row("d ", "i", "BROWSES"),
    row("d ", "i", "CLOSES"),
    row("d*", "t", "FROM"),
    row("d ", "i", "GETBYTES", nullptr, MQSC_UNIT_BYTES),
    row("d ", "i", "GETS"),
    row("d ", "i", "GETSFAIL"),
    row("d ", "t", "INTVLEND", nullptr, kTime),
    row("d ", "t", "INTVLSTART", nullptr, kTime),
    row("d ", "i", "OPENS"),
    row("d ", "i", "PUT1S"),
    row("d ", "i", "PUTBYTES", nullptr, MQSC_UNIT_BYTES),
    row("d ", "i", "PUTS"),
    row("d ", "i", "PUTSFAIL"),
    named("d*", "QMGR", &ObjDescEvQmgr),
    row("d*", "s", "QUEUE"),
    row("d*", "t", "TO"),
    row("d*", "i", "~TZ"),
    row("d*", "s", "USERID"),
    MQSC_FIELDS_END,
};

// STATCHL: the traffic of one channel instance in one interval.
MqscField StatChlFields[] = {
    row("d ", "a", "ALL"),
    row("d ", "i", "AVGBATCH"),
    row("d ", "i", "BYTES", nullptr, MQSC_UNIT_BYTES),
    row("d*", "s", "CHANNEL"),
    row("d ", "i", "CHLTYPE", ValsChlType),
    row("d ", "s", "CONNAME"),
    row("d ", "i", "EXITTIME", nullptr, MQSC_UNIT_MICROSECONDS),
    row("d*", "t", "FROM"),
    row("d ", "i", "FULLBATCH"),
    row("d ", "i", "INCMPLBATCH"),
    row("d ", "t", "INTVLEND", nullptr, kTime),
    row("d ", "t", "INTVLSTART", nullptr, kTime),
    row("d ", "i", "MSGS"),
    row("d ", "i", "NETTIME", nullptr, MQSC_UNIT_MICROSECONDS),
    row("d ", "i", "PUTRETRIES"),
    named("d*", "QMGR", &ObjDescEvQmgr),
    row("d ", "s", "RQMNAME"),
    row("d*", "t", "TO"),
    row("d*", "i", "~TZ"),
    MQSC_FIELDS_END,
};

// STATMQI: the MQI calls of a whole queue manager in one interval.
MqscField StatMqiFields[] = {
    row("d ", "a", "ALL"),
    row("d ", "i", "BACKOUTS"),
    row("d ", "i", "BROWSES"),
    row("d ", "i", "CLOSES"),
    row("d ", "i", "COMMITS"),
    row("d ", "i", "CONNS"),
    row("d ", "i", "CONNSFAIL"),
    row("d ", "i", "DISCS"),
    row("d ", "i", "EXPIRED"),
    row("d*", "t", "FROM"),
    row("d ", "i", "GETBYTES", nullptr, MQSC_UNIT_BYTES),
    row("d ", "i", "GETS"),
    row("d ", "i", "GETSFAIL"),
    row("d ", "i", "INQS"),
    row("d ", "t", "INTVLEND", nullptr, kTime),
    row("d ", "t", "INTVLSTART", nullptr, kTime),
    row("d ", "i", "OPENS"),
    row("d ", "i", "OPENSFAIL"),
    row("d ", "i", "PUBS"),
    row("d ", "i", "PURGED"),
    row("d ", "i", "PUT1S"),
    row("d ", "i", "PUTBYTES", nullptr, MQSC_UNIT_BYTES),
    row("d ", "i", "PUTS"),
    row("d ", "i", "PUTSFAIL"),
    named("d*", "QMGR", &ObjDescEvQmgr),
    row("d ", "i", "SETS"),
    row("d ", "i", "SUBS"),
    row("d*", "t", "TO"),
    row("d*", "i", "~TZ"),
    MQSC_FIELDS_END,
};

// STATQ: the use of one queue in one interval.
MqscField StatQFields[] = {
    row("d ", "a", "ALL"),
    row("d ", "i", "AVGQTIME", nullptr, MQSC_UNIT_MICROSECONDS),
    row("d ", "i", "BROWSES"),
    row("d ", "i", "EXPIRED"),
    row("d*", "t", "FROM"),
    row("d ", "i", "GETBYTES", nullptr, MQSC_UNIT_BYTES),
    row("d ", "i", "GETS"),
    row("d ", "i", "GETSFAIL"),
    row("d ", "t", "INTVLEND", nullptr, kTime),
    row("d ", "t", "INTVLSTART", nullptr, kTime),
    row("d ", "i", "MAXDEPTH"),
    row("d ", "i", "MINDEPTH"),
    row("d ", "i", "PURGED"),
    row("d ", "i", "PUT1S"),
    row("d ", "i", "PUTBYTES", nullptr, MQSC_UNIT_BYTES),
    row("d ", "i", "PUTS"),
    row("d ", "i", "PUTSFAIL"),
    named("d*", "QMGR", &ObjDescEvQmgr),
    row("d*", "s", "QUEUE"),
    row("d*", "t", "TO"),
    row("d*", "i", "~TZ"),
    MQSC_FIELDS_END,
};
