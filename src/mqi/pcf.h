// Programmable Command Format structures: the header (MQCFH) and the
// parameter structures that follow it, with their types and control values.
#pragma once
#include "mqi/types.h"

// Structure types (the Type field of every PCF structure)
constexpr MQLONG MQCFT_NONE = 0;
// Every PCF structure here begins with Type and then StrucLength, so the first 8 bytes of any
// structure tell its kind and how far to step to the one after it.
constexpr MQLONG MQCFT_COMMAND = 1;
constexpr MQLONG MQCFT_RESPONSE = 2;
constexpr MQLONG MQCFT_INTEGER = 3;
constexpr MQLONG MQCFT_STRING = 4;
constexpr MQLONG MQCFT_INTEGER_LIST = 5;
constexpr MQLONG MQCFT_STRING_LIST = 6;
constexpr MQLONG MQCFT_EVENT = 7;
constexpr MQLONG MQCFT_USER = 8;
constexpr MQLONG MQCFT_BYTE_STRING = 9;
constexpr MQLONG MQCFT_TRACE_ROUTE = 10;
constexpr MQLONG MQCFT_REPORT = 12;
constexpr MQLONG MQCFT_INTEGER_FILTER = 13;
constexpr MQLONG MQCFT_STRING_FILTER = 14;
constexpr MQLONG MQCFT_BYTE_STRING_FILTER = 15;
constexpr MQLONG MQCFT_COMMAND_XR = 16;
constexpr MQLONG MQCFT_XR_MSG = 17;
constexpr MQLONG MQCFT_XR_ITEM = 18;
constexpr MQLONG MQCFT_XR_SUMMARY = 19;
constexpr MQLONG MQCFT_GROUP = 20;
constexpr MQLONG MQCFT_STATISTICS = 21;
constexpr MQLONG MQCFT_ACCOUNTING = 22;
constexpr MQLONG MQCFT_INTEGER64 = 23;
constexpr MQLONG MQCFT_INTEGER64_LIST = 25;
constexpr MQLONG MQCFT_APP_ACTIVITY = 26;
constexpr MQLONG MQCFT_STATUS = 27;

// Control options of the header
constexpr MQLONG MQCFC_NOT_LAST = 0;
// MQCFC_LAST marks the final message of a reply made of several messages; those before it carry
// MQCFC_NOT_LAST, 0.
constexpr MQLONG MQCFC_LAST = 1;

// Filter operators
constexpr MQLONG MQCFOP_LESS = 1;
constexpr MQLONG MQCFOP_EQUAL = 2;
// LESS (1), EQUAL (2) and GREATER (4) are bits, and the other three are their unions: NOT_GREATER
// 3 = 1 + 2, NOT_EQUAL 5 = 1 + 4, NOT_LESS 6 = 2 + 4.
constexpr MQLONG MQCFOP_NOT_GREATER = 3;
constexpr MQLONG MQCFOP_GREATER = 4;
constexpr MQLONG MQCFOP_NOT_EQUAL = 5;
constexpr MQLONG MQCFOP_NOT_LESS = 6;
// The remaining operators are 8, 16 or 24 plus EQUAL (2) or NOT_EQUAL (5): CONTAINS 10 and
// EXCLUDES 13, LIKE 18 and NOT_LIKE 21, CONTAINS_GEN 26 and EXCLUDES_GEN 29.
constexpr MQLONG MQCFOP_CONTAINS = 10;
constexpr MQLONG MQCFOP_EXCLUDES = 13;
constexpr MQLONG MQCFOP_LIKE = 18;
constexpr MQLONG MQCFOP_NOT_LIKE = 21;
constexpr MQLONG MQCFOP_CONTAINS_GEN = 26;
constexpr MQLONG MQCFOP_EXCLUDES_GEN = 29;

// ---- MQCFH: header ----------------------------------------------------------
struct MQCFH {
  MQLONG Type;                     // MQCFT_COMMAND, MQCFT_RESPONSE ...
  MQLONG StrucLength;              // MQCFH_STRUC_LENGTH
  MQLONG Version;
  MQLONG Command;                  // MQCMD_*
  // Numbers the messages of one reply starting at 1, the value MQCFH_DEFAULT gives.
  MQLONG MsgSeqNumber;
  MQLONG Control;                  // MQCFC_*
  // CompCode and Reason carry the outcome in replies; a command leaves them at MQCC_OK and 0, as
  // MQCFH_DEFAULT sets them.
  MQLONG CompCode;
  MQLONG Reason;
  MQLONG ParameterCount;           // parameter structures that follow
};
typedef MQCFH* PMQCFH;
constexpr MQLONG MQCFH_STRUC_LENGTH = 36;
constexpr MQLONG MQCFH_VERSION_1 = 1;
constexpr MQLONG MQCFH_VERSION_2 = 2;
constexpr MQLONG MQCFH_VERSION_3 = 3;
constexpr MQLONG MQCFH_CURRENT_VERSION = 3;
// Nine 4-byte fields give 9 × 4 = 36 bytes with no padding.
static_assert(sizeof(MQCFH) == MQCFH_STRUC_LENGTH);
// In order: a command, 36 bytes long, version 1, command 0, message number 1, the last message,
// completion OK, reason 0, and no parameter structures after it.
constexpr MQCFH MQCFH_DEFAULT = {MQCFT_COMMAND, MQCFH_STRUC_LENGTH, MQCFH_VERSION_1, 0, 1,
                                 MQCFC_LAST, MQCC_OK, 0, 0};

// ---- MQCFIN, MQCFIN64: integer parameters -----------------------------------
struct MQCFIN {
  MQLONG Type;                     // MQCFT_INTEGER
  MQLONG StrucLength;              // MQCFIN_STRUC_LENGTH
  MQLONG Parameter;
  MQLONG Value;
};
typedef MQCFIN* PMQCFIN;
constexpr MQLONG MQCFIN_STRUC_LENGTH = 16;
static_assert(sizeof(MQCFIN) == MQCFIN_STRUC_LENGTH);
constexpr MQCFIN MQCFIN_DEFAULT = {MQCFT_INTEGER, MQCFIN_STRUC_LENGTH, 0, 0};

struct MQCFIN64 {
  MQLONG Type;                     // MQCFT_INTEGER64
  MQLONG StrucLength;              // MQCFIN64_STRUC_LENGTH
  MQLONG Parameter;
  // Reserved brings the fixed part to 16 bytes so the 64-bit Value starts on an 8-byte boundary,
  // giving 16 + 8 = 24 with no hidden padding.
  MQLONG Reserved;
  MQINT64 Value;
};
typedef MQCFIN64* PMQCFIN64;
constexpr MQLONG MQCFIN64_STRUC_LENGTH = 24;
static_assert(sizeof(MQCFIN64) == MQCFIN64_STRUC_LENGTH);
constexpr MQCFIN64 MQCFIN64_DEFAULT = {MQCFT_INTEGER64, MQCFIN64_STRUC_LENGTH, 0, 0, 0};

// ---- MQCFIL, MQCFIL64: integer lists ----------------------------------------
struct MQCFIL {
  MQLONG Type;                     // MQCFT_INTEGER_LIST
  // Worked example: three values give 16 + 4 × 3 = 28.
  MQLONG StrucLength;              // MQCFIL_STRUC_LENGTH_FIXED + 4 * Count
  MQLONG Parameter;
  MQLONG Count;
  // The one declared element only gives the values an address; the real count is Count, so
  // sizeof(MQCFIL) is not the length of a list.
  MQLONG Values[1];                // Count values
};
typedef MQCFIL* PMQCFIL;
constexpr MQLONG MQCFIL_STRUC_LENGTH_FIXED = 16;
static_assert(offsetof(MQCFIL, Values) == MQCFIL_STRUC_LENGTH_FIXED);
// StrucLength 16 with Count 0 describes an empty list; the single Values slot lies beyond the
// stated length.
constexpr MQCFIL MQCFIL_DEFAULT = {MQCFT_INTEGER_LIST, MQCFIL_STRUC_LENGTH_FIXED, 0, 0, {0}};

struct MQCFIL64 {
  MQLONG Type;                     // MQCFT_INTEGER64_LIST
  // Values start at offset 16, already 8-aligned, so three values give 16 + 8 × 3 = 40.
  MQLONG StrucLength;              // MQCFIL64_STRUC_LENGTH_FIXED + 8 * Count
  MQLONG Parameter;
  MQLONG Count;
  MQINT64 Values[1];
};
typedef MQCFIL64* PMQCFIL64;
constexpr MQLONG MQCFIL64_STRUC_LENGTH_FIXED = 16;
static_assert(offsetof(MQCFIL64, Values) == MQCFIL64_STRUC_LENGTH_FIXED);

// ---- MQCFST, MQCFSL: strings and string lists -------------------------------
struct MQCFST {
  MQLONG Type;                     // MQCFT_STRING
  // Worked example: a 5-character string gives 20 + 5 = 25, rounded up to 28, with 3 pad bytes
  // after the string.
  MQLONG StrucLength;              // fixed part + StringLength, a multiple of 4
  MQLONG Parameter;
  MQLONG CodedCharSetId;
  MQLONG StringLength;
  MQCHAR String[1];                // StringLength characters
};
typedef MQCFST* PMQCFST;
constexpr MQLONG MQCFST_STRUC_LENGTH_FIXED = 20;
// Checked with offsetof rather than sizeof, since sizeof counts the one declared character plus
// tail padding and comes to 24, not the fixed length 20.
static_assert(offsetof(MQCFST, String) == MQCFST_STRUC_LENGTH_FIXED);
constexpr MQCFST MQCFST_DEFAULT = {MQCFT_STRING, MQCFST_STRUC_LENGTH_FIXED, 0, MQCCSI_DEFAULT,
                                   0, {0}};

struct MQCFSL {
  MQLONG Type;                     // MQCFT_STRING_LIST
  // All strings share one StringLength, so three 48-character names give 24 + 3 × 48 = 168,
  // already a multiple of 4.
  MQLONG StrucLength;              // fixed part + Count * StringLength, a multiple of 4
  MQLONG Parameter;
  MQLONG CodedCharSetId;
  MQLONG Count;
  MQLONG StringLength;             // length of each string
  MQCHAR Strings[1];
};
typedef MQCFSL* PMQCFSL;
constexpr MQLONG MQCFSL_STRUC_LENGTH_FIXED = 24;
static_assert(offsetof(MQCFSL, Strings) == MQCFSL_STRUC_LENGTH_FIXED);
constexpr MQCFSL MQCFSL_DEFAULT = {MQCFT_STRING_LIST, MQCFSL_STRUC_LENGTH_FIXED, 0,
                                   MQCCSI_DEFAULT, 0, 0, {0}};

// ---- MQCFBS: byte string ------------------------------------------------------
struct MQCFBS {
  MQLONG Type;                     // MQCFT_BYTE_STRING
  MQLONG StrucLength;              // fixed part + StringLength, a multiple of 4
  MQLONG Parameter;
  MQLONG StringLength;
  // Worked example: a 24-byte identifier gives StrucLength 16 + 24 = 40.
  MQBYTE String[1];
};
typedef MQCFBS* PMQCFBS;
constexpr MQLONG MQCFBS_STRUC_LENGTH_FIXED = 16;
static_assert(offsetof(MQCFBS, String) == MQCFBS_STRUC_LENGTH_FIXED);
constexpr MQCFBS MQCFBS_DEFAULT = {MQCFT_BYTE_STRING, MQCFBS_STRUC_LENGTH_FIXED, 0, 0, {0}};

// ---- MQCFGR: group --------------------------------------------------------------
struct MQCFGR {
  MQLONG Type;                     // MQCFT_GROUP
  MQLONG StrucLength;              // MQCFGR_STRUC_LENGTH
  MQLONG Parameter;
  // Worked example: a group of two MQCFIN parameters has ParameterCount 2 and is followed by 2 ×
  // 16 bytes of members, while its own StrucLength stays 16.
  MQLONG ParameterCount;           // parameter structures that follow in the group
};
typedef MQCFGR* PMQCFGR;
constexpr MQLONG MQCFGR_STRUC_LENGTH = 16;
static_assert(sizeof(MQCFGR) == MQCFGR_STRUC_LENGTH);
constexpr MQCFGR MQCFGR_DEFAULT = {MQCFT_GROUP, MQCFGR_STRUC_LENGTH, 0, 0};

// ---- MQCFIF, MQCFSF, MQCFBF: filters ---------------------------------------------
struct MQCFIF {
  MQLONG Type;                     // MQCFT_INTEGER_FILTER
  MQLONG StrucLength;              // MQCFIF_STRUC_LENGTH
  MQLONG Parameter;
  MQLONG Operator;                 // MQCFOP_*
  // Compared with the attribute named by Parameter using Operator, for instance MQCFOP_GREATER
  // with 5000 to select values above 5000.
  MQLONG FilterValue;
};
typedef MQCFIF* PMQCFIF;
constexpr MQLONG MQCFIF_STRUC_LENGTH = 20;
static_assert(sizeof(MQCFIF) == MQCFIF_STRUC_LENGTH);
constexpr MQCFIF MQCFIF_DEFAULT = {MQCFT_INTEGER_FILTER, MQCFIF_STRUC_LENGTH, 0, 0, 0};

struct MQCFSF {
  MQLONG Type;                     // MQCFT_STRING_FILTER
  MQLONG StrucLength;
  MQLONG Parameter;
  MQLONG Operator;
  MQLONG CodedCharSetId;
  // Length of FilterValue in bytes; StrucLength is 24 plus this, rounded up to a multiple of 4 as
  // for MQCFST.
  MQLONG FilterValueLength;
  MQCHAR FilterValue[1];
};
typedef MQCFSF* PMQCFSF;
constexpr MQLONG MQCFSF_STRUC_LENGTH_FIXED = 24;
static_assert(offsetof(MQCFSF, FilterValue) == MQCFSF_STRUC_LENGTH_FIXED);

struct MQCFBF {
  MQLONG Type;                     // MQCFT_BYTE_STRING_FILTER
  MQLONG StrucLength;
  MQLONG Parameter;
  MQLONG Operator;
  MQLONG FilterValueLength;
  // There is no CodedCharSetId here, so the fixed part is 20, four bytes shorter than MQCFSF's.
  MQBYTE FilterValue[1];
};
typedef MQCFBF* PMQCFBF;
constexpr MQLONG MQCFBF_STRUC_LENGTH_FIXED = 20;
static_assert(offsetof(MQCFBF, FilterValue) == MQCFBF_STRUC_LENGTH_FIXED);
