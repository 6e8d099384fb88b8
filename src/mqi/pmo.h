// Put-message options (MQPMO, versions 1 to 3) and the constants of MQPUT.
#pragma once
#include "mqi/types.h"

// Version 1 ends at 128: eight 4-byte fields (32) plus two 48-character names; version 2 adds four
// 4-byte fields and two pointers (160), and version 3 adds two 8-byte message handles and two
// 4-byte fields (184).
struct MQPMO {
  MQCHAR4 StrucId;                 // "PMO "
  MQLONG Version;
  MQLONG Options;                  // MQPMO_*
  MQLONG Timeout;
  // Handle of an object opened with MQOO_SAVE_ALL_CONTEXT, whose saved context the pass-context
  // options copy onto the message; 0 means no such object.
  MQHOBJ Context;
  MQLONG KnownDestCount;
  MQLONG UnknownDestCount;
  MQLONG InvalidDestCount;
  MQCHAR48 ResolvedQName;
  MQCHAR48 ResolvedQMgrName;
  // Version 2: distribution lists
  MQLONG RecsPresent;
  // MQPMRF_* bits, combined with OR, that say which fields each put-message record carries; for
  // example MSG_ID | CORREL_ID is 3.
  MQLONG PutMsgRecFields;
  MQLONG PutMsgRecOffset;
  MQLONG ResponseRecOffset;
  MQPTR PutMsgRecPtr;
  MQPTR ResponseRecPtr;
  // Version 3: message handles and publications
  MQHMSG OriginalMsgHandle;
  MQHMSG NewMsgHandle;
  MQLONG Action;
  MQLONG PubLevel;
};
typedef MQPMO* PMQPMO;

constexpr char MQPMO_STRUC_ID[] = "PMO ";
constexpr MQLONG MQPMO_VERSION_1 = 1;
constexpr MQLONG MQPMO_VERSION_2 = 2;
constexpr MQLONG MQPMO_VERSION_3 = 3;
constexpr MQLONG MQPMO_CURRENT_VERSION = 3;
constexpr MQLONG MQPMO_LENGTH_1 = 128;
constexpr MQLONG MQPMO_LENGTH_2 = 160;
constexpr MQLONG MQPMO_LENGTH_3 = 184;
constexpr MQLONG MQPMO_CURRENT_LENGTH = 184;
static_assert(offsetof(MQPMO, RecsPresent) == MQPMO_LENGTH_1);
static_assert(offsetof(MQPMO, OriginalMsgHandle) == MQPMO_LENGTH_2);
static_assert(sizeof(MQPMO) == MQPMO_LENGTH_3);

// Put-message options
constexpr MQLONG MQPMO_NONE = 0x00000000;
// The two AS_*_DEF response options share 0 with MQPMO_NONE, so choosing either sets no bit;
// SYNCPOINT (2) and NO_SYNCPOINT (4) below are separate bits.
constexpr MQLONG MQPMO_RESPONSE_AS_Q_DEF = 0x00000000;
constexpr MQLONG MQPMO_RESPONSE_AS_TOPIC_DEF = 0x00000000;
constexpr MQLONG MQPMO_SYNCPOINT = 0x00000002;
constexpr MQLONG MQPMO_NO_SYNCPOINT = 0x00000004;
constexpr MQLONG MQPMO_DEFAULT_CONTEXT = 0x00000020;
constexpr MQLONG MQPMO_NEW_MSG_ID = 0x00000040;
constexpr MQLONG MQPMO_NEW_CORREL_ID = 0x00000080;
constexpr MQLONG MQPMO_PASS_IDENTITY_CONTEXT = 0x00000100;
constexpr MQLONG MQPMO_PASS_ALL_CONTEXT = 0x00000200;
constexpr MQLONG MQPMO_SET_IDENTITY_CONTEXT = 0x00000400;
constexpr MQLONG MQPMO_SET_ALL_CONTEXT = 0x00000800;
constexpr MQLONG MQPMO_ALTERNATE_USER_AUTHORITY = 0x00001000;
constexpr MQLONG MQPMO_FAIL_IF_QUIESCING = 0x00002000;
constexpr MQLONG MQPMO_NO_CONTEXT = 0x00004000;
constexpr MQLONG MQPMO_LOGICAL_ORDER = 0x00008000;
constexpr MQLONG MQPMO_ASYNC_RESPONSE = 0x00010000;
constexpr MQLONG MQPMO_SYNC_RESPONSE = 0x00020000;
// The same bit as MQOO_RESOLVE_LOCAL_Q in od.h.
constexpr MQLONG MQPMO_RESOLVE_LOCAL_Q = 0x00040000;
constexpr MQLONG MQPMO_WARN_IF_NO_SUBS_MATCHED = 0x00080000;
constexpr MQLONG MQPMO_RETAIN = 0x00200000;
constexpr MQLONG MQPMO_MD_FOR_OUTPUT_ONLY = 0x00800000;
constexpr MQLONG MQPMO_SCOPE_QMGR = 0x04000000;
constexpr MQLONG MQPMO_SUPPRESS_REPLYTO = 0x08000000;
constexpr MQLONG MQPMO_NOT_OWN_SUBS = 0x10000000;

// Put-message record fields, publication action and level
constexpr MQLONG MQPMRF_NONE = 0x00000000;
constexpr MQLONG MQPMRF_MSG_ID = 0x00000001;
constexpr MQLONG MQPMRF_CORREL_ID = 0x00000002;
constexpr MQLONG MQPMRF_GROUP_ID = 0x00000004;
constexpr MQLONG MQPMRF_FEEDBACK = 0x00000008;
constexpr MQLONG MQPMRF_ACCOUNTING_TOKEN = 0x00000010;
// Values of the Action field; MQPMODefault sets MQACTP_NEW, 0.
constexpr MQLONG MQACTP_NEW = 0;
constexpr MQLONG MQACTP_FORWARD = 1;
constexpr MQLONG MQACTP_REPLY = 2;
constexpr MQLONG MQACTP_REPORT = 3;

// IBM's MQPMO_DEFAULT: version 1, no options, no timeout, publication level 9.
constexpr MQPMO MQPMODefault() {
  // {} zeroes every field, so the counts, names, record offsets and pointers not set below start
  // at zero.
  MQPMO pmo{};
  mqi::SetChars(pmo.StrucId, "PMO ");
  pmo.Version = MQPMO_VERSION_1;
  pmo.Options = MQPMO_NONE;
  pmo.Timeout = -1;
  pmo.Context = 0;
  pmo.PutMsgRecFields = MQPMRF_NONE;
  // MQHM_NONE is 0, unlike MQHM_UNUSABLE_HMSG (-1), so a zeroed handle field already reads as no
  // handle.
  pmo.OriginalMsgHandle = MQHM_NONE;
  pmo.NewMsgHandle = MQHM_NONE;
  pmo.Action = MQACTP_NEW;
  pmo.PubLevel = 9;
  return pmo;
}
constexpr MQPMO MQPMO_DEFAULT = MQPMODefault();
