// Channel definition (MQCD, versions 1 to 12), channel types and transport
// types.  The same structure describes a client connection passed to MQCONNX
// and each record of a client channel definition table.
#pragma once
#include "mqi/types.h"

// Fields follow version order: everything under a "// Version N" marker starts at the offset that
// MQCD_LENGTH_(N-1) gives. A new field can only go at the end, under a new version with its own
// length constant and assertion. Version 1 is 984 bytes: 304 bytes up to the end of TpName, then
// six MQLONGs (24), four 128-byte exit names (512), four MQLONGs (16) and four 32-byte user-data
// fields (128).
struct MQCD {
  MQCHAR20 ChannelName;
  MQLONG Version;
  MQLONG ChannelType;              // MQCHT_*
  MQLONG TransportType;            // MQXPT_*
  MQCHAR64 Desc;
  MQCHAR48 QMgrName;
  MQCHAR48 XmitQName;
  MQCHAR20 ShortConnectionName;    // first 20 characters of ConnectionName
  MQCHAR20 MCAName;
  MQCHAR8 ModeName;
  MQCHAR64 TpName;
  MQLONG BatchSize;
  MQLONG DiscInterval;
  MQLONG ShortRetryCount;
  MQLONG ShortRetryInterval;
  MQLONG LongRetryCount;
  MQLONG LongRetryInterval;
  MQCHAR128 SecurityExit;
  MQCHAR128 MsgExit;
  MQCHAR128 SendExit;
  MQCHAR128 ReceiveExit;
  MQLONG SeqNumberWrap;
  MQLONG MaxMsgLength;
  MQLONG PutAuthority;
  MQLONG DataConversion;
  MQCHAR32 SecurityUserData;
  MQCHAR32 MsgUserData;
  MQCHAR32 SendUserData;
  MQCHAR32 ReceiveUserData;
  // Version 2
  MQCHAR12 UserIdentifier;
  MQCHAR12 Password;
  MQCHAR12 MCAUserIdentifier;
  MQLONG MCAType;
  // The 264-character connection name is the largest part of version 2. Version 2 adds 328 bytes
  // in all, taking the structure from 984 to 1312.
  MQCHAR264 ConnectionName;
  MQCHAR12 RemoteUserIdentifier;
  MQCHAR12 RemotePassword;
  // Version 3
  MQCHAR128 MsgRetryExit;
  MQCHAR32 MsgRetryUserData;
  MQLONG MsgRetryCount;
  MQLONG MsgRetryInterval;
  // Version 4
  MQLONG HeartbeatInterval;
  MQLONG BatchInterval;
  MQLONG NonPersistentMsgSpeed;
  MQLONG StrucLength;
  MQLONG ExitNameLength;
  MQLONG ExitDataLength;
  MQLONG MsgExitsDefined;
  MQLONG SendExitsDefined;
  MQLONG ReceiveExitsDefined;
  // This is the first pointer. Version 3 ends at 1480, and the nine MQLONGs above bring the offset
  // to 1516. Four bytes of padding put the pointer at 1520 for eight-byte alignment, and the six
  // pointers then reach 1568, which is MQCD_LENGTH_4.
  MQPTR MsgExitPtr;
  MQPTR MsgUserDataPtr;
  MQPTR SendExitPtr;
  MQPTR SendUserDataPtr;
  MQPTR ReceiveExitPtr;
  MQPTR ReceiveUserDataPtr;
  // Version 5
  MQPTR ClusterPtr;
  MQLONG ClustersDefined;
  MQLONG NetworkPriority;
  // Version 6
  MQLONG LongMCAUserIdLength;
  MQLONG LongRemoteUserIdLength;
  MQPTR LongMCAUserIdPtr;
  MQPTR LongRemoteUserIdPtr;
  MQBYTE40 MCASecurityId;
  MQBYTE40 RemoteSecurityId;
  // Version 7
  MQCHAR32 SSLCipherSpec;
  MQPTR SSLPeerNamePtr;
  MQLONG SSLPeerNameLength;
  MQLONG SSLClientAuth;
  MQLONG KeepAliveInterval;
  MQCHAR48 LocalAddress;
  MQLONG BatchHeartbeat;
  // Version 8
  MQLONG HdrCompList[2];
  MQLONG MsgCompList[16];
  MQLONG CLWLChannelRank;
  MQLONG CLWLChannelPriority;
  MQLONG CLWLChannelWeight;
  MQLONG ChannelMonitoring;
  MQLONG ChannelStatistics;
  // Version 9
  MQLONG SharingConversations;
  MQLONG PropertyControl;
  MQLONG MaxInstances;
  MQLONG MaxInstancesPerClient;
  MQLONG ClientChannelWeight;
  MQLONG ConnectionAffinity;
  // Version 10
  MQLONG BatchDataLimit;
  MQLONG UseDLQ;
  MQLONG DefReconnect;
  // Version 11
  MQCHAR64 CertificateLabel;
  // Version 12
  MQLONG SPLProtection;
};
typedef MQCD* PMQCD;

constexpr MQLONG MQCD_VERSION_1 = 1;
constexpr MQLONG MQCD_VERSION_2 = 2;
constexpr MQLONG MQCD_VERSION_3 = 3;
constexpr MQLONG MQCD_VERSION_4 = 4;
constexpr MQLONG MQCD_VERSION_5 = 5;
constexpr MQLONG MQCD_VERSION_6 = 6;
constexpr MQLONG MQCD_VERSION_7 = 7;
constexpr MQLONG MQCD_VERSION_8 = 8;
constexpr MQLONG MQCD_VERSION_9 = 9;
constexpr MQLONG MQCD_VERSION_10 = 10;
constexpr MQLONG MQCD_VERSION_11 = 11;
constexpr MQLONG MQCD_VERSION_12 = 12;
// Keep this and MQCD_CURRENT_LENGTH in step with the last version block of the struct; MQCDDefault
// stores the current length in StrucLength.
constexpr MQLONG MQCD_CURRENT_VERSION = 12;
// Lengths of each version on 64-bit Linux, alignment padding included (versions
// 8, 9 and 12 end their last field at 1884, 1908 and 1988).
constexpr MQLONG MQCD_LENGTH_1 = 984;
constexpr MQLONG MQCD_LENGTH_2 = 1312;
constexpr MQLONG MQCD_LENGTH_3 = 1480;
constexpr MQLONG MQCD_LENGTH_4 = 1568;
constexpr MQLONG MQCD_LENGTH_5 = 1584;
constexpr MQLONG MQCD_LENGTH_6 = 1688;
constexpr MQLONG MQCD_LENGTH_7 = 1792;
// This is 1884 rounded up to a multiple of eight; version 9 likewise rounds 1908 up to 1912.
constexpr MQLONG MQCD_LENGTH_8 = 1888;
constexpr MQLONG MQCD_LENGTH_9 = 1912;
constexpr MQLONG MQCD_LENGTH_10 = 1920;
constexpr MQLONG MQCD_LENGTH_11 = 1984;
// Version 12 ends at 1988 (1984 plus one MQLONG). The struct's eight-byte alignment, which comes
// from its pointer fields, pads sizeof to 1992.
constexpr MQLONG MQCD_LENGTH_12 = 1992;
constexpr MQLONG MQCD_CURRENT_LENGTH = 1992;

// Each assertion fails to compile if a field's size or the padding changes, so every version's
// first field stays tied to the previous version's length.
static_assert(offsetof(MQCD, UserIdentifier) == MQCD_LENGTH_1);
static_assert(offsetof(MQCD, MsgRetryExit) == MQCD_LENGTH_2);
static_assert(offsetof(MQCD, HeartbeatInterval) == MQCD_LENGTH_3);
static_assert(offsetof(MQCD, ClusterPtr) == MQCD_LENGTH_4);
static_assert(offsetof(MQCD, LongMCAUserIdLength) == MQCD_LENGTH_5);
static_assert(offsetof(MQCD, SSLCipherSpec) == MQCD_LENGTH_6);
static_assert(offsetof(MQCD, HdrCompList) == MQCD_LENGTH_7);
// Versions 8 and 9 are checked against raw offsets because their length constants include padding
// that the next field does not start after: SharingConversations sits at 1884, not 1888.
static_assert(offsetof(MQCD, SharingConversations) == 1884);
static_assert(offsetof(MQCD, BatchDataLimit) == 1908);
static_assert(offsetof(MQCD, CertificateLabel) == MQCD_LENGTH_10);
static_assert(offsetof(MQCD, SPLProtection) == MQCD_LENGTH_11);
static_assert(sizeof(MQCD) == MQCD_LENGTH_12);

// Channel types
constexpr MQLONG MQCHT_SENDER = 1;
constexpr MQLONG MQCHT_SERVER = 2;
constexpr MQLONG MQCHT_RECEIVER = 3;
constexpr MQLONG MQCHT_REQUESTER = 4;
constexpr MQLONG MQCHT_ALL = 5;
constexpr MQLONG MQCHT_CLNTCONN = 6;
constexpr MQLONG MQCHT_SVRCONN = 7;
constexpr MQLONG MQCHT_CLUSRCVR = 8;
constexpr MQLONG MQCHT_CLUSSDR = 9;
constexpr MQLONG MQCHT_MQTT = 10;
constexpr MQLONG MQCHT_AMQP = 11;

// Transport types
constexpr MQLONG MQXPT_ALL = -1;
constexpr MQLONG MQXPT_LOCAL = 0;
constexpr MQLONG MQXPT_LU62 = 1;
constexpr MQLONG MQXPT_TCP = 2;
constexpr MQLONG MQXPT_NETBIOS = 3;
constexpr MQLONG MQXPT_SPX = 4;
constexpr MQLONG MQXPT_DECNET = 5;
constexpr MQLONG MQXPT_UDP = 6;

// IBM's MQCD_DEFAULT: a version 6 sender channel over LU 6.2 with IBM's
// default attribute values.  The numbers of the attribute-value families
// (MQPA_*, MQMON_* ...) are written out here with their names beside them.
constexpr MQCD MQCDDefault() {
  // Value-initialisation zeroes every field. Everything not set below, such as the names, exit
  // fields and pointers, therefore stays as zero bytes and null pointers rather than blanks.
  MQCD cd{};
  cd.Version = MQCD_VERSION_6;
  cd.ChannelType = MQCHT_SENDER;
  cd.TransportType = MQXPT_LU62;
  cd.BatchSize = 50;
  cd.DiscInterval = 6000;
  cd.ShortRetryCount = 10;
  cd.ShortRetryInterval = 60;
  cd.LongRetryCount = 999999999;
  cd.LongRetryInterval = 1200;
  cd.SeqNumberWrap = 999999999;
  // 4194304 bytes is 4 × 1024 × 1024.
  cd.MaxMsgLength = 4194304;
  cd.PutAuthority = 1;            // MQPA_DEFAULT
  cd.DataConversion = 0;          // MQCDC_NO_SENDER_CONVERSION
  cd.MCAType = 1;                 // MQMCAT_PROCESS
  cd.MsgRetryCount = 10;
  cd.MsgRetryInterval = 1000;
  cd.HeartbeatInterval = 300;
  cd.BatchInterval = 0;
  cd.NonPersistentMsgSpeed = 2;   // MQNPMS_FAST
  // StrucLength carries the full version-12 size, 1992, while Version stays 6; the two are set
  // independently.
  cd.StrucLength = MQCD_CURRENT_LENGTH;
  cd.ExitNameLength = MQ_EXIT_NAME_LENGTH;
  cd.ExitDataLength = MQ_EXIT_DATA_LENGTH;
  cd.SSLClientAuth = 0;           // MQSCA_REQUIRED
  cd.KeepAliveInterval = -1;      // MQKAI_AUTO
  cd.BatchHeartbeat = 0;
  cd.HdrCompList[0] = 0;          // MQCOMPRESS_NONE
  cd.HdrCompList[1] = -1;         // MQCOMPRESS_NOT_AVAILABLE
  cd.MsgCompList[0] = 0;          // MQCOMPRESS_NONE
  // Slot 0 holds the one allowed method and slots 1 to 15 are marked not available, the same
  // layout as the two-slot HdrCompList above.
  for (int i = 1; i < 16; ++i) cd.MsgCompList[i] = -1;  // MQCOMPRESS_NOT_AVAILABLE
  cd.CLWLChannelRank = 0;
  cd.CLWLChannelPriority = 0;
  cd.CLWLChannelWeight = 50;
  cd.ChannelMonitoring = 0;       // MQMON_OFF
  cd.ChannelStatistics = 0;       // MQMON_OFF
  cd.SharingConversations = 10;
  cd.PropertyControl = 0;         // MQPROP_COMPATIBILITY
  cd.MaxInstances = 999999999;
  cd.MaxInstancesPerClient = 999999999;
  cd.ClientChannelWeight = 0;
  cd.ConnectionAffinity = 1;      // MQCAFTY_PREFERRED
  cd.BatchDataLimit = 5000;
  cd.UseDLQ = 2;                  // MQUSEDLQ_YES
  cd.DefReconnect = 0;            // MQRCN_NO
  cd.SPLProtection = 0;           // MQSPL_PASSTHRU
  return cd;
}
constexpr MQCD MQCD_DEFAULT = MQCDDefault();
