// Value tables of MQSC attributes that several attribute-table families share, and
// the small helpers that keep each table row on one line.
#pragma once
#include "vocabulary/mqsc.h"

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
