// Object descriptor (MQOD, versions 1 to 4), object types, and the options of
// MQOPEN and MQCLOSE.
#pragma once
#include "mqi/types.h"

// Each version only appends fields, so the first 168, 208 or 344 bytes of this layout are
// themselves a complete version 1, 2 or 3 descriptor, which the asserts below pin down.
struct MQOD {
  MQCHAR4 StrucId;                 // "OD  "
  MQLONG Version;
  MQLONG ObjectType;               // MQOT_*
  MQCHAR48 ObjectName;
  MQCHAR48 ObjectQMgrName;
  MQCHAR48 DynamicQName;           // template for a dynamic queue made from a model
  MQCHAR12 AlternateUserId;
  // Version 2: distribution lists
  MQLONG RecsPresent;
  // Version 2 starts at offset 168 with RecsPresent; six 4-byte fields reach 192, already a
  // multiple of 8, so the two pointers sit at 192 and 200 and the group ends at 208.
  MQLONG KnownDestCount;
  MQLONG UnknownDestCount;
  MQLONG InvalidDestCount;
  // A distribution list's object records are located either by this offset from the start of the
  // MQOD or by ObjectRecPtr, and the response records likewise by the next offset and pointer.
  MQLONG ObjectRecOffset;
  MQLONG ResponseRecOffset;
  MQPTR ObjectRecPtr;
  MQPTR ResponseRecPtr;
  // Version 3
  MQBYTE40 AlternateSecurityId;
  // Version 3 runs from 208: the 40-byte security id and these two 48-character names end at 208 +
  // 40 + 96 = 344.
  MQCHAR48 ResolvedQName;
  MQCHAR48 ResolvedQMgrName;
  // Version 4
  MQCHARV ObjectString;
  // Version 4 starts at 344, a multiple of 8 as the MQCHARV pointer needs; three 24-byte MQCHARV
  // reach 416, ResolvedType reaches 420, and tail padding to the structure's 8-byte alignment
  // makes sizeof 424.
  MQCHARV SelectionString;
  MQCHARV ResObjectString;
  MQLONG ResolvedType;
};
typedef MQOD* PMQOD;

constexpr char MQOD_STRUC_ID[] = "OD  ";
constexpr MQLONG MQOD_VERSION_1 = 1;
constexpr MQLONG MQOD_VERSION_2 = 2;
constexpr MQLONG MQOD_VERSION_3 = 3;
constexpr MQLONG MQOD_VERSION_4 = 4;
constexpr MQLONG MQOD_CURRENT_VERSION = 4;
constexpr MQLONG MQOD_LENGTH_1 = 168;
constexpr MQLONG MQOD_LENGTH_2 = 208;
constexpr MQLONG MQOD_LENGTH_3 = 344;
constexpr MQLONG MQOD_LENGTH_4 = 424;
constexpr MQLONG MQOD_CURRENT_LENGTH = 424;
// Each assert ties one version's length to where the next version's first field begins, so
// resizing or reordering a field in an earlier group stops the build; for version 1, 4 + 4 + 4 +
// 48 + 48 + 48 + 12 = 168.
static_assert(offsetof(MQOD, RecsPresent) == MQOD_LENGTH_1);
static_assert(offsetof(MQOD, AlternateSecurityId) == MQOD_LENGTH_2);
static_assert(offsetof(MQOD, ObjectString) == MQOD_LENGTH_3);
static_assert(sizeof(MQOD) == MQOD_LENGTH_4);

// Object types
constexpr MQLONG MQOT_NONE = 0;
constexpr MQLONG MQOT_Q = 1;
constexpr MQLONG MQOT_NAMELIST = 2;
constexpr MQLONG MQOT_PROCESS = 3;
constexpr MQLONG MQOT_STORAGE_CLASS = 4;
constexpr MQLONG MQOT_Q_MGR = 5;
constexpr MQLONG MQOT_CHANNEL = 6;
constexpr MQLONG MQOT_AUTH_INFO = 7;
constexpr MQLONG MQOT_TOPIC = 8;
constexpr MQLONG MQOT_COMM_INFO = 9;
constexpr MQLONG MQOT_CF_STRUC = 10;
constexpr MQLONG MQOT_LISTENER = 11;
constexpr MQLONG MQOT_SERVICE = 12;
constexpr MQLONG MQOT_RESERVED_1 = 999;
// Extended object types (PCF only)
constexpr MQLONG MQOT_ALL = 1001;
// These values from 1001 up, with MQOT_ALL just above, are PCF selectors and reply values rather
// than MQOPEN object types; 1001 is also the value of MQQT_ALL and MQNT_ALL in values.h.
constexpr MQLONG MQOT_ALIAS_Q = 1002;
constexpr MQLONG MQOT_MODEL_Q = 1003;
constexpr MQLONG MQOT_LOCAL_Q = 1004;
constexpr MQLONG MQOT_REMOTE_Q = 1005;
constexpr MQLONG MQOT_SENDER_CHANNEL = 1007;
constexpr MQLONG MQOT_SERVER_CHANNEL = 1008;
constexpr MQLONG MQOT_REQUESTER_CHANNEL = 1009;
constexpr MQLONG MQOT_RECEIVER_CHANNEL = 1010;
constexpr MQLONG MQOT_CURRENT_CHANNEL = 1011;
constexpr MQLONG MQOT_SAVED_CHANNEL = 1012;
constexpr MQLONG MQOT_SVRCONN_CHANNEL = 1013;
constexpr MQLONG MQOT_CLNTCONN_CHANNEL = 1014;
constexpr MQLONG MQOT_SHORT_CHANNEL = 1015;
constexpr MQLONG MQOT_CHLAUTH = 1016;
constexpr MQLONG MQOT_REMOTE_Q_MGR_NAME = 1017;
constexpr MQLONG MQOT_PROT_POLICY = 1019;
constexpr MQLONG MQOT_TT_CHANNEL = 1020;
constexpr MQLONG MQOT_AMQP_CHANNEL = 1021;
constexpr MQLONG MQOT_AUTH_REC = 1022;

// MQOPEN options
constexpr MQLONG MQOO_BIND_AS_Q_DEF = 0x00000000;
constexpr MQLONG MQOO_READ_AHEAD_AS_Q_DEF = 0x00000000;
// The two AS_Q_DEF options above are 0, so they mean only that their sibling bits are absent and
// cannot be tested with &; the input options from here on are each a separate bit.
constexpr MQLONG MQOO_INPUT_AS_Q_DEF = 0x00000001;
constexpr MQLONG MQOO_INPUT_SHARED = 0x00000002;
constexpr MQLONG MQOO_INPUT_EXCLUSIVE = 0x00000004;
constexpr MQLONG MQOO_BROWSE = 0x00000008;
constexpr MQLONG MQOO_OUTPUT = 0x00000010;
constexpr MQLONG MQOO_INQUIRE = 0x00000020;
constexpr MQLONG MQOO_SET = 0x00000040;
constexpr MQLONG MQOO_SAVE_ALL_CONTEXT = 0x00000080;
constexpr MQLONG MQOO_PASS_IDENTITY_CONTEXT = 0x00000100;
constexpr MQLONG MQOO_PASS_ALL_CONTEXT = 0x00000200;
constexpr MQLONG MQOO_SET_IDENTITY_CONTEXT = 0x00000400;
constexpr MQLONG MQOO_SET_ALL_CONTEXT = 0x00000800;
constexpr MQLONG MQOO_ALTERNATE_USER_AUTHORITY = 0x00001000;
constexpr MQLONG MQOO_FAIL_IF_QUIESCING = 0x00002000;
constexpr MQLONG MQOO_BIND_ON_OPEN = 0x00004000;
constexpr MQLONG MQOO_BIND_NOT_FIXED = 0x00008000;
constexpr MQLONG MQOO_RESOLVE_NAMES = 0x00010000;
constexpr MQLONG MQOO_CO_OP = 0x00020000;
// RESOLVE_LOCAL_Q and RESOLVE_LOCAL_TOPIC are the same bit, 0x40000, so a set bit does not tell
// which name was used; MQPMO_RESOLVE_LOCAL_Q in pmo.h has that value as well.
constexpr MQLONG MQOO_RESOLVE_LOCAL_Q = 0x00040000;
constexpr MQLONG MQOO_RESOLVE_LOCAL_TOPIC = 0x00040000;
constexpr MQLONG MQOO_NO_READ_AHEAD = 0x00080000;
constexpr MQLONG MQOO_READ_AHEAD = 0x00100000;
constexpr MQLONG MQOO_NO_MULTICAST = 0x00200000;
constexpr MQLONG MQOO_BIND_ON_GROUP = 0x00400000;

// MQCLOSE options
constexpr MQLONG MQCO_NONE = 0x00000000;
// MQCO_IMMEDIATE equals MQCO_NONE, 0, so passing either adds no bit to the close options.
constexpr MQLONG MQCO_IMMEDIATE = 0x00000000;
constexpr MQLONG MQCO_DELETE = 0x00000001;
constexpr MQLONG MQCO_DELETE_PURGE = 0x00000002;
constexpr MQLONG MQCO_KEEP_SUB = 0x00000004;
constexpr MQLONG MQCO_REMOVE_SUB = 0x00000008;
constexpr MQLONG MQCO_QUIESCE = 0x00000020;

// IBM's MQOD_DEFAULT: version 1, a queue, empty names, dynamic queue
// template "AMQ.*", unresolved type none.

constexpr MQOD MQODDefault() {
  // Value-initialising with {} zeroes every field first, so the names not set below are all NULs
  // and the version-2 counts, offsets and pointers are zero.
  MQOD od{};
  mqi::SetChars(od.StrucId, "OD  ");
  od.Version = MQOD_VERSION_1;
  od.ObjectType = MQOT_Q;
  // SetPrefix copies the five characters of "AMQ.*" and leaves the other 43 bytes of the 48-byte
  // field as the NULs from the zeroing above.
  mqi::SetPrefix(od.DynamicQName, "AMQ.*");
  // The MQCHARV fields get MQCHARV_DEFAULT rather than staying all zero, because its CCSID is
  // MQCCSI_APPL (-3) while its pointer is null and its lengths are 0.
  od.ObjectString = MQCHARV_DEFAULT;
  od.SelectionString = MQCHARV_DEFAULT;
  od.ResObjectString = MQCHARV_DEFAULT;
  od.ResolvedType = MQOT_NONE;
  return od;
}
// Evaluated at compile time, so a copy of MQOD_DEFAULT gives a fresh descriptor without running
// any code at start-up.
constexpr MQOD MQOD_DEFAULT = MQODDefault();
