// MQ constant tables: reason, feedback, command and parameter names with short
// descriptions, the enumerations of attribute values, and their look-ups in both
// directions.  Names are matched without regard to case; where several names share
// a value, the first row of the table wins.
#pragma once
#include <cstdint>

// One row of a constant table.  For parameter rows, extra is the MQValueTable of
// the parameter's enumerated values (or null); other tables leave it null.
struct MQValueName {
  int64_t value;
  const char* name;
  const char* description;  // may be ""
  const void* extra;
};

// A table: its rows in order and the name of the constant family it holds.
struct MQValueTable {
  const MQValueName* rows;
  int count;
  const char* family;
};

extern const MQValueTable ValMQRC;     // reason codes and the event processor's own
extern const MQValueTable ValMQFB;     // feedback codes
extern const MQValueTable ValMQCMD;    // PCF command codes
extern const MQValueTable ValMQPARM;   // PCF parameter identifiers
extern const MQValueTable ValMQCONST;  // enumerations usable as script constants
extern const MQValueTable ValTAMLO;    // the console's own constants
// Every table searched by the name look-ups, in search order; ends with null.
extern const MQValueTable* const AllValues[];

// Description of a reason (or feedback) code; "" when unknown.
const char* MQReason(int64_t reason);
// Writes "<verb> [on qmgr|object '<names>' ]returned <reason>[ <text>]." to stderr.
void MQError(const char* verb, const char* qmgr, const char* object, int32_t reason);
// The same line without the newline into out (size bytes); returns its length.
int MQErrorText(char* out, int size, const char* verb, const char* qmgr,
                const char* object, int32_t reason);

// Commands: description and name of a code ("" when unknown); code of a name or -1.
const char* MQCommand(int64_t code);
const char* MQCommandConst(int64_t code);
int64_t MQCommandStr(const char* name);

// Parameters: description, name ("" when unknown), value table (or null) and row
// (or null) of an identifier; identifier of a name or -1.  Rows without a
// description are not found by identifier.
const char* MQParameter(int64_t id);
const char* MQParameterConst(int64_t id);
const MQValueTable* MQParameterMQSC(int64_t id);
const MQValueName* MQParameterPtr(int64_t id);
int64_t MQParameterStr(const char* name);
// Name (or, when preferDescription is set, description) of an enumerated value of
// a parameter; "" when the parameter has no value table or the value is not in it.
const char* MQParameterValue(int64_t id, int64_t value, int preferDescription);

// Names of ValMQCONST: name of a value ("" when unknown); value of a name or -1.
const char* MQConst(int64_t value);
int64_t MQConstStr(const char* name);

// 1 with *value when some table of AllValues has the name, else 0.
int MQIntValue(const char* name, int64_t* value);
// 1 with *value when ValTAMLO has the name, else 0.
int TAMLOIntValue(const char* name, int64_t* value);
// The first row of AllValues with the value whose name starts with the text
// (length bytes, any case); null when none.
const MQValueName* GetMQValue(const char* text, int length, int64_t value);
// Name, or description when asked and not empty, of a value in a table; "" when
// the value is not there.
const char* FindValue(int64_t value, const MQValueTable* table, int preferDescription);
// The row of the value in the table (first wins, rows without a description are
// skipped when skipUndescribed is set), or null.
const MQValueName* FindValueRow(int64_t value, const MQValueTable* table, int skipUndescribed);
// The row of the name in the table (any case), or null.
const MQValueName* FindNameRow(const char* name, const MQValueTable* table);
// 1 for identifiers in the ranges of IBM's parameters (1-4000, 6001-8000).
int MQKnownParameter(int64_t id);
