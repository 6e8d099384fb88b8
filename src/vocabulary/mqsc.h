// The MQSC language as static data: the command table `Commands` (verb and object
// type pairs, the local "=" commands and the Pylo commands), one attribute table
// per object kind, value tables and object descriptors for the name caches.
// The program uses them for number rewriting, completion, WHERE variables, reply
// formatting and the attribute self-check.
#pragma once
#include <cstdint>

// Command-level condition of a table entry (8 bytes): the capability identifiers
// it needs and one that excludes it (0: none).  Command entries also carry their
// target and verb class letter in the last two bytes.
struct MqscLevel {
  unsigned char need;       // byte 0
  unsigned char need2;      // byte 1
  unsigned char spare1[2];
  unsigned char exclude;    // byte 4
  unsigned char spare2;
  unsigned char target;     // byte 6: MQSC_TARGET_*
  unsigned char verbClass;  // byte 7: 'A' ALTER, 'D' DEFINE, 'd' DISPLAY ...
};
static_assert(sizeof(MqscLevel) == 8, "command-level bytes");

// Targets of a command entry.
constexpr unsigned char MQSC_TARGET_QMGR = 1;    // not in client-table or Pylo mode
constexpr unsigned char MQSC_TARGET_CLIENT = 2;  // queue manager, or the client table
constexpr unsigned char MQSC_TARGET_LOCAL = 3;   // "=" commands, always available
constexpr unsigned char MQSC_TARGET_PYLO = 4;    // only in Pylo mode

// Verb class letters (byte 7 of a command's level, and the letters of an
// attribute's verb usage).
constexpr char MQSC_VERB_ALTER = 'A';
constexpr char MQSC_VERB_DEFINE = 'D';
constexpr char MQSC_VERB_DELETE = 'X';
constexpr char MQSC_VERB_DISPLAY = 'd';
constexpr char MQSC_VERB_CLEAR = 'C';
constexpr char MQSC_VERB_MOVE = 'M';
constexpr char MQSC_VERB_PING = 'P';
constexpr char MQSC_VERB_REFRESH = 'F';
constexpr char MQSC_VERB_RESET = 'r';
constexpr char MQSC_VERB_START = 's';
constexpr char MQSC_VERB_STOP = 'S';
constexpr char MQSC_VERB_SET = 't';
constexpr char MQSC_VERB_ADD = 'a';
constexpr char MQSC_VERB_ARCHIVE = 'v';
constexpr char MQSC_VERB_BACKUP = 'B';
constexpr char MQSC_VERB_COPY = 'c';
constexpr char MQSC_VERB_PURGE = 'p';
constexpr char MQSC_VERB_RECOVER = 'R';
constexpr char MQSC_VERB_REMOVE = 'm';
constexpr char MQSC_VERB_RENAME = 'n';
constexpr char MQSC_VERB_RESOLVE = 'o';
constexpr char MQSC_VERB_RESUME = 'u';
constexpr char MQSC_VERB_RVERIFY = 'V';
constexpr char MQSC_VERB_SUSPEND = 'U';
constexpr char MQSC_VERB_LOCAL = '=';    // the local "=" commands
constexpr char MQSC_VERB_WHERE = 'W';    // in verb usage: usable in WHERE clauses

// Object class letters of a command (and of an attribute's object classes).
constexpr char MQSC_OBJ_QLOCAL = 'l';
constexpr char MQSC_OBJ_QMODEL = 'm';
constexpr char MQSC_OBJ_QREMOTE = 'r';
constexpr char MQSC_OBJ_QUEUE = 'q';
constexpr char MQSC_OBJ_CHANNEL = 'c';
constexpr char MQSC_OBJ_NAMELIST = 'n';
constexpr char MQSC_OBJ_PROCESS = 'p';
constexpr char MQSC_OBJ_OTHER = 'a';     // every other object type, QALIAS included

// Object applicability of a value entry.
constexpr int32_t MQSC_VALUE_ALL = 0;
constexpr int32_t MQSC_VALUE_NEVER = 1;
constexpr int32_t MQSC_VALUE_QUEUE = 2;
constexpr int32_t MQSC_VALUE_CHANNEL = 4;
constexpr int32_t MQSC_VALUE_QMGR = 8;

// One value of an attribute; a table ends with an entry whose text is "".
struct MqscValue {
  MqscLevel level;
  int64_t value;        // the MQ value (from src/mqi)
  const char* text;     // display text, e.g. "On"
  const char* keyword;  // MQSC keyword, e.g. "ON"; "!" first: never offered
  int32_t objects;      // MQSC_VALUE_* applicability
};

// Object kind of a name cache and the PCF inquiry that lists its names.
struct MqscObjectDesc {
  const char* kind;    // "queue", "channel", "namelist", "process", "authinfo", "topic" ...
  int32_t command;     // e.g. MQCMD_INQUIRE_Q
  int32_t selector;    // PCF attribute-list selector
  int32_t nameAttr;    // e.g. MQCA_Q_NAME
  int32_t pylo;        // 1 for the event processor's objects
};

// Attribute flags: the unit family selector (low 20 bits, a unit flag of
// vocabulary/units.h), display hints for response formatting, values by object.
constexpr uint32_t MQSC_FLD_UNITS = 0x000FFFFF;
constexpr uint32_t MQSC_FLD_HINT1 = 0x00100000;
constexpr uint32_t MQSC_FLD_TIME = 0x00200000;
constexpr uint32_t MQSC_FLD_HINT3 = 0x00400000;
// An identifier (port, CCSID, process or thread id, sequence number, level):
// shown as it comes, without thousands separators or units.
constexpr uint32_t MQSC_FLD_IDENT = 0x00800000;
constexpr uint32_t MQSC_FLD_PORT = MQSC_FLD_IDENT;
constexpr uint32_t MQSC_FLD_BY_OBJECT = 0x01000000;

// One attribute (keyword) of an object kind.  A table ends with an entry whose
// name is null and continuation 0; a null name with a non-zero continuation is
// skipped.
struct MqscField {
  MqscLevel level;
  const char* verbs;    // pairs of verb class letter and marker: '*'/'+' takes a value, ' ' stands alone; 'W' usable in WHERE
  const char* objects;  // object class letters, e.g. "q l m"; "" for every class
  const char* type;     // first letter: i s t l R q w a; further letters mark reply forms
  const char* name;     // MQSC keyword; "~" first: hidden from completion
  const MqscValue* values;
  const MqscObjectDesc* object;  // the value names another object
  int32_t continuation;
  uint32_t flags;       // MQSC_FLD_*
  int32_t nameLength;   // set by InitialiseCommandFields
  int32_t format[3];    // working words of response formatting
};

// Command flags.
constexpr uint32_t MQSC_CMD_HAS_UNITS = 1;  // set at start when an attribute has units
constexpr uint32_t MQSC_CMD_TZ = 2;         // " TZ(%d)" is appended when sent

// One command: verb and object type (the table `Commands` ends with a null verb).
struct MqscCommand {
  MqscLevel level;
  const char* verb;         // "DISPLAY"
  const char* verbAbbrev;   // "DIS" or ""
  int32_t positional;       // 1: the verb itself takes a bracketed value
  int32_t objectClass;      // 'l' QLOCAL, 'm' QMODEL, 'r' QREMOTE, 'q' QUEUE, 'c' CHANNEL, 'n' NAMELIST, 'p' PROCESS, 'a' others
  const char* objType;      // "QLOCAL", or null for local commands
  const char* objAbbrev;    // "QL" or ""
  const char* nameInd;      // "*" named object, "" none, "x" other bracketed operand
  MqscField* fields;
  const MqscObjectDesc* object;
  uint32_t flags;           // MQSC_CMD_*
  int32_t lengths[4];       // of verb, verbAbbrev, objType, objAbbrev; set at start
};

extern MqscCommand Commands[];
