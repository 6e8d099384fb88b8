// Message descriptor (MQMD, versions 1 and 2) and the constants of its fields.
#pragma once
#include "mqi/types.h"

// Version 1 ends after ApplOriginData at 324. It has eight 4-byte fields (32), the 8-character
// Format, Priority and Persistence (48), two 24-byte identifiers (96) and BackoutCount (100). Two
// 48-character queue names reach 196, then 12 + 32 + 32 + 4 + 28 + 8 + 8 + 4 bytes reach 324.
// Version 2 adds a 24-byte GroupId and four MQLONGs, giving 364.
struct MQMD {
  MQCHAR4 StrucId;                  // "MD  "
  MQLONG Version;
  MQLONG Report;                    // MQRO_* report options
  MQLONG MsgType;                   // MQMT_*
  MQLONG Expiry;                    // tenths of a second, or MQEI_UNLIMITED
  MQLONG Feedback;                  // MQFB_* or a reason code
  MQLONG Encoding;                  // MQENC_* of the message data
  MQLONG CodedCharSetId;            // CCSID of the message data
  // Format is eight blank-padded characters with no terminator, so compare it against the MQFMT_*
  // constants below over exactly eight bytes.
  MQCHAR8 Format;                   // MQFMT_*
  MQLONG Priority;
  MQLONG Persistence;               // MQPER_*
  // These are raw bytes: MQMDDefault leaves MsgId, CorrelId, AccountingToken and GroupId as the
  // zero bytes from md{}.
  MQBYTE24 MsgId;
  MQBYTE24 CorrelId;
  MQLONG BackoutCount;
  MQCHAR48 ReplyToQ;
  MQCHAR48 ReplyToQMgr;
  MQCHAR12 UserIdentifier;
  MQBYTE32 AccountingToken;
  MQCHAR32 ApplIdentityData;
  MQLONG PutApplType;
  MQCHAR28 PutApplName;
  MQCHAR8 PutDate;                  // YYYYMMDD
  MQCHAR8 PutTime;                  // HHMMSSTH
  MQCHAR4 ApplOriginData;
  // Version 2
  MQBYTE24 GroupId;
  MQLONG MsgSeqNumber;
  MQLONG Offset;
  MQLONG MsgFlags;                  // MQMF_*
  MQLONG OriginalLength;
};
typedef MQMD* PMQMD;

constexpr char MQMD_STRUC_ID[] = "MD  ";
constexpr MQLONG MQMD_VERSION_1 = 1;
constexpr MQLONG MQMD_VERSION_2 = 2;
constexpr MQLONG MQMD_CURRENT_VERSION = 2;
constexpr MQLONG MQMD_LENGTH_1 = 324;
constexpr MQLONG MQMD_LENGTH_2 = 364;
constexpr MQLONG MQMD_CURRENT_LENGTH = 364;
static_assert(offsetof(MQMD, GroupId) == MQMD_LENGTH_1);
static_assert(sizeof(MQMD) == MQMD_LENGTH_2);

// Report options
constexpr MQLONG MQRO_NONE = 0x00000000;
constexpr MQLONG MQRO_PAN = 0x00000001;
constexpr MQLONG MQRO_NAN = 0x00000002;
constexpr MQLONG MQRO_ACTIVITY = 0x00000004;
constexpr MQLONG MQRO_PASS_CORREL_ID = 0x00000040;
constexpr MQLONG MQRO_PASS_MSG_ID = 0x00000080;
constexpr MQLONG MQRO_COA = 0x00000100;
// The with-data variants contain the plain bit: 0x300 includes 0x100, and 0x700 includes 0x300.
// Test a family with its widest mask. For example, (Report & MQRO_COA_WITH_FULL_DATA) ==
// MQRO_COA_WITH_DATA is true for COA with data but not for plain COA or COA with full data.
constexpr MQLONG MQRO_COA_WITH_DATA = 0x00000300;
constexpr MQLONG MQRO_COA_WITH_FULL_DATA = 0x00000700;
constexpr MQLONG MQRO_COD = 0x00000800;
constexpr MQLONG MQRO_COD_WITH_DATA = 0x00001800;
constexpr MQLONG MQRO_COD_WITH_FULL_DATA = 0x00003800;
constexpr MQLONG MQRO_PASS_DISCARD_AND_EXPIRY = 0x00004000;
constexpr MQLONG MQRO_EXPIRATION = 0x00200000;
constexpr MQLONG MQRO_EXPIRATION_WITH_DATA = 0x00600000;
// Expiration and exception nest the same way: 0x00200000 is within 0x00600000, which is within
// 0x00E00000, and likewise 0x01000000, 0x03000000 and 0x07000000.
constexpr MQLONG MQRO_EXPIRATION_WITH_FULL_DATA = 0x00E00000;
constexpr MQLONG MQRO_EXCEPTION = 0x01000000;
constexpr MQLONG MQRO_EXCEPTION_WITH_DATA = 0x03000000;
constexpr MQLONG MQRO_EXCEPTION_WITH_FULL_DATA = 0x07000000;
constexpr MQLONG MQRO_DISCARD_MSG = 0x08000000;
constexpr MQLONG MQRO_NEW_MSG_ID = 0x00000000;
constexpr MQLONG MQRO_COPY_MSG_ID_TO_CORREL_ID = 0x00000000;
constexpr MQLONG MQRO_DEAD_LETTER_Q = 0x00000000;

// Message types
constexpr MQLONG MQMT_SYSTEM_FIRST = 1;
constexpr MQLONG MQMT_REQUEST = 1;
constexpr MQLONG MQMT_REPLY = 2;
constexpr MQLONG MQMT_REPORT = 4;
constexpr MQLONG MQMT_DATAGRAM = 8;
constexpr MQLONG MQMT_MQE_FIELDS_FROM_MQE = 112;
constexpr MQLONG MQMT_MQE_FIELDS = 113;
constexpr MQLONG MQMT_SYSTEM_LAST = 65535;
constexpr MQLONG MQMT_APPL_FIRST = 65536;
constexpr MQLONG MQMT_APPL_LAST = 999999999;

// Expiry, priority and persistence
constexpr MQLONG MQEI_UNLIMITED = -1;
constexpr MQLONG MQPRI_PRIORITY_AS_Q_DEF = -1;
constexpr MQLONG MQPRI_PRIORITY_AS_PARENT = -2;
constexpr MQLONG MQPRI_PRIORITY_AS_PUBLISHED = -3;
// PRIORITY_AS_Q_DEF and PRIORITY_AS_TOPIC_DEF share -1, and the two persistence "as definition"
// values share 2, so a stored value cannot show which name was meant.
constexpr MQLONG MQPRI_PRIORITY_AS_TOPIC_DEF = -1;
constexpr MQLONG MQPER_PERSISTENCE_AS_PARENT = -1;
constexpr MQLONG MQPER_NOT_PERSISTENT = 0;
constexpr MQLONG MQPER_PERSISTENT = 1;
constexpr MQLONG MQPER_PERSISTENCE_AS_Q_DEF = 2;
constexpr MQLONG MQPER_PERSISTENCE_AS_TOPIC_DEF = 2;

// Formats (8 characters, blank-padded; copy MQ_FORMAT_LENGTH bytes)
constexpr char MQFMT_NONE[] = "        ";
constexpr char MQFMT_ADMIN[] = "MQADMIN ";
constexpr char MQFMT_AMQP[] = "MQAMQP  ";
constexpr char MQFMT_CICS[] = "MQCICS  ";
constexpr char MQFMT_COMMAND_1[] = "MQCMD1  ";
constexpr char MQFMT_COMMAND_2[] = "MQCMD2  ";
constexpr char MQFMT_DEAD_LETTER_HEADER[] = "MQDEAD  ";
constexpr char MQFMT_DIST_HEADER[] = "MQHDIST ";
constexpr char MQFMT_EMBEDDED_PCF[] = "MQHEPCF ";
constexpr char MQFMT_EVENT[] = "MQEVENT ";
constexpr char MQFMT_IMS[] = "MQIMS   ";
constexpr char MQFMT_IMS_VAR_STRING[] = "MQIMSVS ";
constexpr char MQFMT_MD_EXTENSION[] = "MQHMDE  ";
constexpr char MQFMT_PCF[] = "MQPCF   ";
constexpr char MQFMT_REF_MSG_HEADER[] = "MQHREF  ";
constexpr char MQFMT_RF_HEADER[] = "MQHRF   ";
// This has the same text as MQFMT_RF_HEADER; the version-2 header is MQFMT_RF_HEADER_2.
constexpr char MQFMT_RF_HEADER_1[] = "MQHRF   ";
constexpr char MQFMT_RF_HEADER_2[] = "MQHRF2  ";
constexpr char MQFMT_STRING[] = "MQSTR   ";
constexpr char MQFMT_TRIGGER[] = "MQTRIG  ";
constexpr char MQFMT_WORK_INFO_HEADER[] = "MQHWIH  ";
constexpr char MQFMT_XMIT_Q_HEADER[] = "MQXMIT  ";

// Message flags and original length
constexpr MQLONG MQMF_NONE = 0x00000000;
// SEGMENTATION_INHIBITED is 0, the same value as MQMF_NONE.
constexpr MQLONG MQMF_SEGMENTATION_INHIBITED = 0x00000000;
constexpr MQLONG MQMF_SEGMENTATION_ALLOWED = 0x00000001;
constexpr MQLONG MQMF_SEGMENT = 0x00000002;
constexpr MQLONG MQMF_LAST_SEGMENT = 0x00000004;
constexpr MQLONG MQMF_MSG_IN_GROUP = 0x00000008;
constexpr MQLONG MQMF_LAST_MSG_IN_GROUP = 0x00000010;
constexpr MQLONG MQOL_UNDEFINED = -1;

// The "none" values of the identifier fields are all zero bytes
// (MQMI_NONE, MQCI_NONE, MQGI_NONE, MQACT_NONE).

// IBM's MQMD_DEFAULT: version 1, datagram, unlimited expiry, native encoding,
// priority and persistence as the queue's defaults, blank names and format.
constexpr MQMD MQMDDefault() {
  // md{} zeroes everything first. The character fields are then blanked one by one, while the byte
  // identifiers stay zero.
  MQMD md{};
  mqi::SetChars(md.StrucId, "MD  ");
  md.Version = MQMD_VERSION_1;
  md.Report = MQRO_NONE;
  md.MsgType = MQMT_DATAGRAM;
  md.Expiry = MQEI_UNLIMITED;
  md.Feedback = 0;  // MQFB_NONE
  md.Encoding = MQENC_NATIVE;
  md.CodedCharSetId = MQCCSI_Q_MGR;
  mqi::SetBlanks(md.Format);
  md.Priority = MQPRI_PRIORITY_AS_Q_DEF;
  md.Persistence = MQPER_PERSISTENCE_AS_Q_DEF;
  md.BackoutCount = 0;
  mqi::SetBlanks(md.ReplyToQ);
  mqi::SetBlanks(md.ReplyToQMgr);
  mqi::SetBlanks(md.UserIdentifier);
  mqi::SetBlanks(md.ApplIdentityData);
  md.PutApplType = 0;  // MQAT_NO_CONTEXT
  mqi::SetBlanks(md.PutApplName);
  mqi::SetBlanks(md.PutDate);
  mqi::SetBlanks(md.PutTime);
  mqi::SetBlanks(md.ApplOriginData);
  // MsgSeqNumber starts at 1, not 0, and is set here with Offset and OriginalLength even though
  // all three belong to version 2.
  md.MsgSeqNumber = 1;
  md.Offset = 0;
  md.MsgFlags = MQMF_NONE;
  md.OriginalLength = MQOL_UNDEFINED;
  return md;
}
constexpr MQMD MQMD_DEFAULT = MQMDDefault();
