// The objects of the companion event processor (Pylo), reached in Pylo mode: the
// processor itself (EV), the queue managers and event queues it reads (EVQMGR,
// EVQ), the streams that keep the events (EVSTREAM, EVSTRMST), emitters that pass
// them on (EVEMIT), alert rules (EVALERT), and the stored events, accounting and
// statistics records (EVENTS, ACCTMQI, ACCTQ, STATCHL, STATMQI, STATQ).
#pragma once
#include <cstdint>

#include "vocabulary/companion.h"
#include "vocabulary/mqsc.h"

// Inquiries of the event processor that list the names of one kind of object, the
// attribute-list selectors they take and the parameters that carry the names
// (the processor's own numbering, next to KST_CMD_DISPLAY_EV and KST_ATTR_EV_ATTRS).
constexpr int32_t KST_CMD_INQUIRE_EVQMGR = 9001;
constexpr int32_t KST_CMD_INQUIRE_EVQ = 9002;
constexpr int32_t KST_CMD_INQUIRE_EVSTREAM = 9003;
constexpr int32_t KST_CMD_INQUIRE_EVEMIT = 9004;
constexpr int32_t KST_CMD_INQUIRE_EVALERT = 9005;
constexpr int32_t KST_ATTR_EVQMGR_ATTRS = 39101;
constexpr int32_t KST_ATTR_EVQ_ATTRS = 39102;
constexpr int32_t KST_ATTR_EVSTREAM_ATTRS = 39103;
constexpr int32_t KST_ATTR_EVEMIT_ATTRS = 39104;
constexpr int32_t KST_ATTR_EVALERT_ATTRS = 39105;
constexpr int32_t KST_ATTR_EVQMGR_NAME = 39201;
constexpr int32_t KST_ATTR_EVQ_NAME = 39202;
constexpr int32_t KST_ATTR_EVSTREAM_NAME = 39203;
constexpr int32_t KST_ATTR_EVEMIT_NAME = 39204;
constexpr int32_t KST_ATTR_EVALERT_NAME = 39205;

// Capability identifiers set from the event processor's command level.
constexpr unsigned char MQSC_CAP_PYLO921 = 61;  // level above 920: streams and emitters
constexpr unsigned char MQSC_CAP_PYLO922 = 62;  // level above 921: alert rules
constexpr unsigned char MQSC_CAP_PYLO941 = 75;  // level above 940: JSON output of emitters

// Object descriptors of the name caches (mqsc_objects.cpp).
extern const MqscObjectDesc ObjDescEvQmgr;
extern const MqscObjectDesc ObjDescEvQ;
extern const MqscObjectDesc ObjDescEvStream;
extern const MqscObjectDesc ObjDescEvEmit;
extern const MqscObjectDesc ObjDescEvAlert;

// Attribute tables (fields_pylo.cpp, fields_pylo_stats.cpp).
extern MqscField EvFields[];        // ALTER, DISPLAY, RESET, STOP EV
extern MqscField EvQmgrFields[];    // DISPLAY, REMOVE EVQMGR
extern MqscField EvQFields[];       // ADD, ALTER, DISPLAY, REMOVE, RESUME, SUSPEND EVQ
extern MqscField EvStreamFields[];  // DEFINE, ALTER, DELETE, DISPLAY, RENAME EVSTREAM
extern MqscField EvStrmStFields[];  // DISPLAY, COPY, PURGE EVSTRMST
extern MqscField EvEmitFields[];    // DEFINE, ALTER, DELETE, DISPLAY EVEMIT
extern MqscField EvAlertFields[];   // ADD, DISPLAY, REMOVE EVALERT
extern MqscField EventsFields[];    // DISPLAY EVENTS
extern MqscField AcctMqiFields[];   // DISPLAY ACCTMQI
extern MqscField AcctQFields[];     // DISPLAY ACCTQ
extern MqscField StatChlFields[];   // DISPLAY STATCHL
extern MqscField StatMqiFields[];   // DISPLAY STATMQI
extern MqscField StatQFields[];     // DISPLAY STATQ
