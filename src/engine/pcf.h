// PCF messages: a builder that writes a header and parameters into a message
// area (growing it on demand or refusing to pass a fixed capacity), and a
// parser that walks a received message parameter by parameter, nested groups
// included, without ever reading past its end.
//
// Every operation reports MQ style: completion code MQCC_OK and reason 0, or
// MQCC_FAILED and a reason.
#pragma once
#include "mqi/mqi.h"

// Parameter types of the program's own, beside IBM's MQCFT_* types.
constexpr MQLONG MQPCFT_MARKER = 1000;             // a 4-byte marker word
constexpr MQLONG MQPCFT_ALIAS_STRING = 1001;       // laid out as MQCFST
constexpr MQLONG MQPCFT_ALIAS_STRING_LIST = 1002;  // laid out as MQCFSL
constexpr MQLONG MQPCFT_END_GROUP = 1003;          // closes / reports the end of a group

// Reasons of the program's own (the values of KSTRCCF_COMMAND_OK_WITH_TEXT and
// KSTRCCF_DATA_INCOMPLETE): the end of the top-level parameters, which ends a
// parsing loop, and MQPCFEndGroup outside any group.
constexpr MQLONG MQPCF_END_OF_PARMS = 10000;
constexpr MQLONG MQPCF_NOT_IN_GROUP = 10001;

constexpr MQLONG MQPCF_MAX_DEPTH = 10;            // nesting limit of groups
constexpr MQLONG MQPCF_AREA_SIZE = 4096;          // first capacity of a growable area

struct MQPCFLevel {
  MQLONG Offset;     // where the group's MQCFGR starts in the message
  MQLONG Parameter;  // the group's parameter identifier
  MQLONG Remaining;  // parameters of the group not yet read (parsing)
};

// Cursor over one message, for building or for parsing.
struct MQPCFCursor {
  char StrucId[4];        // "MQPP"
  MQBYTE* Msg;            // the message
  MQBYTE** Area;          // owner's pointer to the area, updated when it moves
  MQLONG Growable;        // the area may be replaced by a larger one
  MQLONG Parsing;         // set by MQPCFQueryHeader
  MQLONG Length;          // building: bytes written; parsing: message length
  MQLONG Position;        // parsing: offset of the next parameter
  MQLONG Capacity;        // usable bytes of the area
  MQLONG Reserve;         // extra bytes allocated beyond the capacity
  MQLONG MsgCCSID;        // parsing: CCSID of the message
  MQLONG LastCCSID;       // parsing: CCSID of the last string returned
  MQLONG Remaining;       // parsing: top-level parameters not yet read
  MQLONG Depth;           // open groups, 0 to MQPCF_MAX_DEPTH
  MQPCFLevel Level[MQPCF_MAX_DEPTH];
  MQLONG GroupParm;       // parameter of the innermost open group, 0 when none
};

// Starts a message in *area: a growable cursor replaces a missing area, or one
// of less than 36 bytes, by a new one of MQPCF_AREA_SIZE bytes (plus reserve;
// taken with CSGetMem, so an owner's area must come from CSGetMem too); a fixed
// cursor fails with MQRC_STORAGE_NOT_AVAILABLE.  Writes an MQCFH: command type,
// version 1, the command, sequence 1, last message, no parameters.
void MQPCFSetHeader(MQPCFCursor* cursor, MQBYTE** area, MQLONG growable, MQLONG capacity,
                    MQLONG reserve, MQLONG command, PMQLONG compCode, PMQLONG reason);

// Appends one parameter and returns where its value was stored (valid until the
// area next grows), or null on failure.
//  integer (3): value -> MQLONG;  integer64 (23): value -> MQINT64;
//  integer list (5): value -> count MQLONGs (null: zeros);
//  string (4, 1001): length chars, -1 up to the NUL, -2 including the NUL,
//    null value an empty string;  byte string (9): length bytes;
//  string list (6, 1002): length is the total, each string total / count;
//  group (20): opens a group, later parameters count in it until the matching
//    MQPCFT_END_GROUP (or MQPCFEndGroup);  marker (1000): the word 1000.
// Fails with MQRC_STORAGE_NOT_AVAILABLE (no room in a fixed area or growth
// failed), MQRC_FORMAT_NOT_SUPPORTED (an 11th group level), MQRC_INCOMPLETE_GROUP
// (end of group with none open), MQRCCF_CFH_TYPE_ERROR (other types), or a
// length/count error for a negative count or length.
void* MQPCFSetParm(MQPCFCursor* cursor, MQLONG type, MQLONG parameter, const void* value,
                   MQLONG length, MQLONG count, PMQLONG compCode, PMQLONG reason);

// Grows a growable area to capacity + max(capacity, needed), keeping what was
// written; MQRC_STORAGE_NOT_AVAILABLE when that cannot be done.
void MQPCFRealloc(MQPCFCursor* cursor, MQLONG needed, PMQLONG compCode, PMQLONG reason);

// Leaves the innermost group: when building, later parameters count in the
// enclosing level; when parsing, the rest of the group is skipped.  Outside any
// group: MQPCF_NOT_IN_GROUP.
void MQPCFEndGroup(MQPCFCursor* cursor, PMQLONG compCode, PMQLONG reason);

// Starts parsing `length` bytes at `data`, whose strings are in `ccsid`, and
// returns the header's command.  Shorter than a header: MQRC_STORAGE_NOT_AVAILABLE;
// a header of another length: MQRCCF_CFH_LENGTH_ERROR; a negative parameter
// count: MQRCCF_CFH_PARM_COUNT_ERROR.
void MQPCFQueryHeader(MQPCFCursor* cursor, MQLONG ccsid, const void* data, MQLONG length,
                      PMQLONG command, PMQLONG compCode, PMQLONG reason);

// Returns the next parameter: its type, identifier, value pointer, value length
// in bytes and count (integer: value, 4, 1; integer64: value, 8, 1; integer
// lists: first value, StrucLength - 16, count; string: the characters,
// StringLength, 1; string list: first string, count * StringLength, count; byte
// string: bytes, StringLength, 1; group: the MQCFGR, 0, its parameter count).
// After a group's last parameter an MQPCFT_END_GROUP item carries the group's
// parameter.  After the last top-level parameter: MQCC_FAILED with
// MQPCF_END_OF_PARMS.  A damaged message gives a reason (a length or count
// error of the structure's type, MQRCCF_MSG_LENGTH_ERROR when a structure or
// the parameter count runs past the end, MQRC_FORMAT_NOT_SUPPORTED beyond 10
// group levels, MQRCCF_CFH_TYPE_ERROR for an unknown type) and the cursor
// stays where it was.
void MQPCFQueryParm(MQPCFCursor* cursor, PMQLONG type, PMQLONG parameter, void** value,
                    PMQLONG length, PMQLONG count, PMQLONG compCode, PMQLONG reason);

// Finds the occurrence `index` (0 the first) of `parameter` in a whole PCF
// message, groups included; sets its value pointer, length and type.  Returns 1
// when found, 0 when absent or the message is damaged before it.
int MQPCFFindFieldInd(const void* message, MQLONG length, MQLONG parameter, MQLONG index,
                      void** value, PMQLONG valueLength, PMQLONG type);
// The first occurrence of `parameter` (MQPCFFindFieldInd with index 0).
int MQPCFFindField(const void* message, MQLONG length, MQLONG parameter, void** value,
                   PMQLONG valueLength);
