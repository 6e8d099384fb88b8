// Value tables of MQSC attributes that several attribute-table families share, and
// the small helpers that keep each table row on one line.
#pragma once
#include "vocabulary/mqsc.h"

// Capability identifiers (vocabulary/cmdlevel.h) that table rows name, by what
// sets them: a platform, or a command level on z/OS and the distributed platforms.
constexpr unsigned char MQSC_CAP_ZOS = 19;      // z/OS, every level
constexpr unsigned char MQSC_CAP_DIST = 5;      // distributed from 230, IBM i from 510
constexpr unsigned char MQSC_CAP_QSG = 20;      // z/OS 520 (queue-sharing groups); distributed 530
constexpr unsigned char MQSC_CAP_CLUSTER = 8;   // z/OS 210, distributed 510
constexpr unsigned char MQSC_CAP_V530 = 21;
constexpr unsigned char MQSC_CAP_V600 = 26;
constexpr unsigned char MQSC_CAP_V700 = 30;
constexpr unsigned char MQSC_CAP_V701 = 31;
constexpr unsigned char MQSC_CAP_V710 = 36;
constexpr unsigned char MQSC_CAP_V750 = 38;
constexpr unsigned char MQSC_CAP_V800 = 42;
constexpr unsigned char MQSC_CAP_V900 = 49;
constexpr unsigned char MQSC_CAP_V902 = 51;
constexpr unsigned char MQSC_CAP_V905 = 53;     // z/OS 904, distributed 905
constexpr unsigned char MQSC_CAP_V911 = 55;
constexpr unsigned char MQSC_CAP_V913 = 56;
constexpr unsigned char MQSC_CAP_V914 = 59;
constexpr unsigned char MQSC_CAP_V915 = 60;
constexpr unsigned char MQSC_CAP_V921 = 66;
constexpr unsigned char MQSC_CAP_V923 = 63;
constexpr unsigned char MQSC_CAP_V924 = 67;
constexpr unsigned char MQSC_CAP_V930 = 23;
constexpr unsigned char MQSC_CAP_STREAMQ = 18;  // z/OS 930, distributed 923 (streaming queues)
constexpr unsigned char MQSC_CAP_V931 = 16;     // z/OS 940, distributed 931
constexpr unsigned char MQSC_CAP_V932 = 70;
constexpr unsigned char MQSC_CAP_V940 = 73;
constexpr unsigned char MQSC_CAP_V942 = 76;
constexpr unsigned char MQSC_CAP_V943 = 79;
// Platform and mode identifiers used by the channel, security and network tables.
constexpr unsigned char MQSC_CAP_TERVIN = 24;        // the monitoring component answers
constexpr unsigned char MQSC_CAP_WINDOWS = 25;       // Windows only (NetBIOS, SPX, LU 6.2 listeners)
constexpr unsigned char MQSC_CAP_IBMI = 27;          // IBM i only
constexpr unsigned char MQSC_CAP_CHLSTATS = 43;      // channel statistics: z/OS 800, distributed 600
constexpr unsigned char MQSC_CAP_AMQP = 44;          // AMQP channels: distributed 801, not IBM i
constexpr unsigned char MQSC_CAP_WEAKCIPH = 46;      // weak CipherSpecs are offered (setting weakciph)
constexpr unsigned char MQSC_CAP_CLIENT_TABLE = 64;  // client channel table mode only

// Unit families of an attribute's flags word (the families of vocabulary/units.h).
constexpr uint32_t MQSC_UNIT_BYTES = 0x1;
constexpr uint32_t MQSC_UNIT_HOURS = 0x2;
constexpr uint32_t MQSC_UNIT_MINUTES = 0x4;
constexpr uint32_t MQSC_UNIT_SECONDS = 0x8;
constexpr uint32_t MQSC_UNIT_MILLISECONDS = 0x10;
constexpr uint32_t MQSC_UNIT_MICROSECONDS = 0x20;
constexpr uint32_t MQSC_UNIT_TENTHS = 0x40;
constexpr uint32_t MQSC_UNIT_PERCENT = 0x80;
constexpr uint32_t MQSC_UNIT_KILOBYTES = 0x100;
constexpr uint32_t MQSC_UNIT_MEGABYTES = 0x200;
constexpr uint32_t MQSC_UNIT_DAYS = 0x400;
constexpr uint32_t MQSC_UNIT_4K_BLOCKS = 0x800;

// Command-level bytes of a table row: the capability identifiers it needs and one
// that excludes it (0: none).
constexpr MqscLevel mqscLevel(unsigned char need = 0, unsigned char need2 = 0,
                              unsigned char exclude = 0) {
  return MqscLevel{need, need2, {0, 0}, exclude, 0, 0, 0};
}

// One value of a value table, offered to every object at every level unless said.
constexpr MqscValue mqscValue(int64_t value, const char* text, const char* keyword,
                              int32_t objects = MQSC_VALUE_ALL, MqscLevel level = {}) {
  return MqscValue{level, value, text, keyword, objects};
}

// The entry that ends a value table.
constexpr MqscValue MQSC_VALUES_END = {{}, 0, "", "", 0};

// One attribute row.  verbs: pairs of verb class letter and marker; objects: object
// class letters ("" every class); type: type letter and reply-form letters.
constexpr MqscField mqscField(MqscLevel level, const char* verbs, const char* objects,
                              const char* type, const char* name,
                              const MqscValue* values = nullptr,
                              const MqscObjectDesc* object = nullptr, uint32_t flags = 0) {
  return MqscField{level, verbs, objects, type, name, values, object, 0, flags, 0, {0, 0, 0}};
}

// The entry that ends an attribute table.
constexpr MqscField MQSC_FIELDS_END = {{}, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, 0, 0, 0, {0, 0, 0}};

// Shared value tables.
extern const MqscValue ValsYesNo[];           // YES NO
extern const MqscValue ValsEnabled[];         // ENABLED DISABLED
extern const MqscValue ValsOnOff[];           // ON OFF
extern const MqscValue ValsEvents[];          // event switches: ENABLED DISABLED
extern const MqscValue ValsEventsException[]; // ENABLED EXCEPTION DISABLED (channel events)
extern const MqscValue ValsEventsNoDisplay[]; // ENABLED NODISPLAY DISABLED (command events)
extern const MqscValue ValsQmgrOnOff[];       // QMGR (objects) ON OFF NONE (queue manager)
extern const MqscValue ValsMonLevel[];        // QMGR (objects) OFF LOW MEDIUM HIGH NONE (queue manager)
extern const MqscValue ValsMonLevelQmgr[];    // QMGR OFF LOW MEDIUM HIGH (auto-defined cluster senders)
extern const MqscValue ValsQsgDisp[];         // QMGR COPY GROUP SHARED PRIVATE LIVE ALL

// Status displays of queues, connections and handles.
extern const MqscValue ValsStatusApplType[];  // BATCH CHINIT CICS IMS RRSBATCH SYSTEM SYSTEMEXT USER
extern const MqscValue ValsAsyncState[];      // asynchronous consumer states (ASTATE)
extern const MqscValue ValsHandleState[];     // ACTIVE INACTIVE (HSTATE)
extern const MqscValue ValsUowType[];         // QMGR CICS RRS IMS XA (URTYPE)
