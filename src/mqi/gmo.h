// Get-message options (MQGMO, versions 1 to 4) and the constants of MQGET.
#pragma once
#include "mqi/types.h"

// Version 1 is 72 bytes: six 4-byte fields (24) and the 48-character resolved name. Version 2 adds
// MatchOptions and four single characters (80), and version 3 adds a 16-byte token and a length
// (100).
struct MQGMO {
  MQCHAR4 StrucId;                 // "GMO "
  MQLONG Version;
  MQLONG Options;                  // MQGMO_*
  MQLONG WaitInterval;             // milliseconds, or MQWI_UNLIMITED
  MQLONG Signal1;
  MQLONG Signal2;
  MQCHAR48 ResolvedQName;
  // Version 2
  MQLONG MatchOptions;             // MQMO_*
  // These are single characters, not MQLONGs: the four of them share one 4-byte slot.
  MQCHAR GroupStatus;              // MQGS_*
  MQCHAR SegmentStatus;            // MQSS_*
  MQCHAR Segmentation;             // MQSEG_*
  MQCHAR Reserved1;
  // Version 3
  MQBYTE16 MsgToken;
  MQLONG ReturnedLength;
  // Version 4
  MQLONG Reserved2;
  MQHMSG MsgHandle;
};
typedef MQGMO* PMQGMO;

constexpr char MQGMO_STRUC_ID[] = "GMO ";
constexpr MQLONG MQGMO_VERSION_1 = 1;
constexpr MQLONG MQGMO_VERSION_2 = 2;
constexpr MQLONG MQGMO_VERSION_3 = 3;
constexpr MQLONG MQGMO_VERSION_4 = 4;
constexpr MQLONG MQGMO_CURRENT_VERSION = 4;
constexpr MQLONG MQGMO_LENGTH_1 = 72;
constexpr MQLONG MQGMO_LENGTH_2 = 80;
constexpr MQLONG MQGMO_LENGTH_3 = 100;
constexpr MQLONG MQGMO_LENGTH_4 = 112;
constexpr MQLONG MQGMO_CURRENT_LENGTH = 112;
static_assert(offsetof(MQGMO, MatchOptions) == MQGMO_LENGTH_1);
static_assert(offsetof(MQGMO, MsgToken) == MQGMO_LENGTH_2);
static_assert(offsetof(MQGMO, Reserved2) == MQGMO_LENGTH_3);
static_assert(sizeof(MQGMO) == MQGMO_LENGTH_4);

// Get-message options
constexpr MQLONG MQGMO_NONE = 0x00000000;
// NONE, NO_WAIT and PROPERTIES_AS_Q_DEF are all 0, so waiting is chosen only by setting the
// MQGMO_WAIT bit.
constexpr MQLONG MQGMO_NO_WAIT = 0x00000000;
constexpr MQLONG MQGMO_PROPERTIES_AS_Q_DEF = 0x00000000;
constexpr MQLONG MQGMO_WAIT = 0x00000001;
constexpr MQLONG MQGMO_SYNCPOINT = 0x00000002;
constexpr MQLONG MQGMO_NO_SYNCPOINT = 0x00000004;
constexpr MQLONG MQGMO_SET_SIGNAL = 0x00000008;
constexpr MQLONG MQGMO_BROWSE_FIRST = 0x00000010;
constexpr MQLONG MQGMO_BROWSE_NEXT = 0x00000020;
constexpr MQLONG MQGMO_ACCEPT_TRUNCATED_MSG = 0x00000040;
constexpr MQLONG MQGMO_MARK_SKIP_BACKOUT = 0x00000080;
constexpr MQLONG MQGMO_MSG_UNDER_CURSOR = 0x00000100;
constexpr MQLONG MQGMO_LOCK = 0x00000200;
constexpr MQLONG MQGMO_UNLOCK = 0x00000400;
constexpr MQLONG MQGMO_BROWSE_MSG_UNDER_CURSOR = 0x00000800;
constexpr MQLONG MQGMO_SYNCPOINT_IF_PERSISTENT = 0x00001000;
constexpr MQLONG MQGMO_FAIL_IF_QUIESCING = 0x00002000;
constexpr MQLONG MQGMO_CONVERT = 0x00004000;
constexpr MQLONG MQGMO_LOGICAL_ORDER = 0x00008000;
constexpr MQLONG MQGMO_COMPLETE_MSG = 0x00010000;
constexpr MQLONG MQGMO_ALL_MSGS_AVAILABLE = 0x00020000;
constexpr MQLONG MQGMO_ALL_SEGMENTS_AVAILABLE = 0x00040000;
constexpr MQLONG MQGMO_MARK_BROWSE_HANDLE = 0x00100000;
constexpr MQLONG MQGMO_MARK_BROWSE_CO_OP = 0x00200000;
constexpr MQLONG MQGMO_UNMARK_BROWSE_CO_OP = 0x00400000;
constexpr MQLONG MQGMO_UNMARK_BROWSE_HANDLE = 0x00800000;
constexpr MQLONG MQGMO_UNMARKED_BROWSE_MSG = 0x01000000;
constexpr MQLONG MQGMO_PROPERTIES_FORCE_MQRFH2 = 0x02000000;
constexpr MQLONG MQGMO_NO_PROPERTIES = 0x04000000;
constexpr MQLONG MQGMO_PROPERTIES_IN_HANDLE = 0x08000000;
constexpr MQLONG MQGMO_PROPERTIES_COMPATIBILITY = 0x10000000;

// Wait interval
constexpr MQLONG MQWI_UNLIMITED = -1;

// Match options
constexpr MQLONG MQMO_NONE = 0x00000000;
constexpr MQLONG MQMO_MATCH_MSG_ID = 0x00000001;
constexpr MQLONG MQMO_MATCH_CORREL_ID = 0x00000002;
constexpr MQLONG MQMO_MATCH_GROUP_ID = 0x00000004;
constexpr MQLONG MQMO_MATCH_MSG_SEQ_NUMBER = 0x00000008;
constexpr MQLONG MQMO_MATCH_OFFSET = 0x00000010;
constexpr MQLONG MQMO_MATCH_MSG_TOKEN = 0x00000020;

// Group status, segment status and segmentation (single characters)
constexpr MQCHAR MQGS_NOT_IN_GROUP = ' ';
constexpr MQCHAR MQGS_MSG_IN_GROUP = 'G';
constexpr MQCHAR MQGS_LAST_MSG_IN_GROUP = 'L';
constexpr MQCHAR MQSS_NOT_A_SEGMENT = ' ';
constexpr MQCHAR MQSS_SEGMENT = 'S';
constexpr MQCHAR MQSS_LAST_SEGMENT = 'L';
constexpr MQCHAR MQSEG_INHIBITED = ' ';
constexpr MQCHAR MQSEG_ALLOWED = 'A';

// Returned length
constexpr MQLONG MQRL_UNDEFINED = -1;

// IBM's MQGMO_DEFAULT: version 1, no wait, match on message and correlation
// identifiers.
constexpr MQGMO MQGMODefault() {
  MQGMO gmo{};
  mqi::SetChars(gmo.StrucId, "GMO ");
  gmo.Version = MQGMO_VERSION_1;
  // Both named options are 0, so Options ends up 0.
  gmo.Options = MQGMO_NO_WAIT | MQGMO_PROPERTIES_AS_Q_DEF;
  gmo.WaitInterval = 0;
  // MatchOptions is set to 3 (1 | 2) even though it lies past the 72 bytes of version 1; raising
  // Version to 2 brings it in.
  gmo.MatchOptions = MQMO_MATCH_MSG_ID | MQMO_MATCH_CORREL_ID;
  gmo.GroupStatus = MQGS_NOT_IN_GROUP;
  gmo.SegmentStatus = MQSS_NOT_A_SEGMENT;
  gmo.Segmentation = MQSEG_INHIBITED;
  // Reserved1 is set to a blank, not left zero.
  gmo.Reserved1 = ' ';
  // ReturnedLength -1 and MsgHandle MQHM_NONE are set even though they belong to versions 3 and 4.
  gmo.ReturnedLength = MQRL_UNDEFINED;
  gmo.MsgHandle = MQHM_NONE;
  return gmo;
}
constexpr MQGMO MQGMO_DEFAULT = MQGMODefault();
