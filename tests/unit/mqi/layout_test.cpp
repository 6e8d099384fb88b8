// Field offsets of the MQI structures on 64-bit Linux, checked against IBM's
// published layouts, and the bytes of their default initial values.
#include <gtest/gtest.h>

#include <cstring>

#include "mqi/mqi.h"

// Fixes the byte layout of the MQI structures when the build runs, then checks the bytes that
// their _DEFAULT initialisers produce when the tests run. Each AT line is a static_assert, so a
// field at the wrong offset stops the build, with "Struct.Field" as the message, before any test
// can run. The tests read the default values through LongAt and AllBytes at raw byte offsets, not
// through field names. The offsets they use are the ones the asserts fix, so each expectation
// names a position as well as a value.
#define AT(S, F, OFF) static_assert(offsetof(S, F) == OFF, #S "." #F)

// MQMD has no pointers, so its offsets are the running sum of the field sizes: for example
// ReplyToQ at 100 and ReplyToQMgr at 148 are 48-byte names, and PutApplName at 276 runs 28 bytes
// to PutDate at 304.
AT(MQMD, Version, 4); AT(MQMD, Report, 8); AT(MQMD, MsgType, 12); AT(MQMD, Expiry, 16);
AT(MQMD, Feedback, 20); AT(MQMD, Encoding, 24); AT(MQMD, CodedCharSetId, 28);
AT(MQMD, Format, 32); AT(MQMD, Priority, 40); AT(MQMD, Persistence, 44); AT(MQMD, MsgId, 48);
AT(MQMD, CorrelId, 72); AT(MQMD, BackoutCount, 96); AT(MQMD, ReplyToQ, 100);
AT(MQMD, ReplyToQMgr, 148); AT(MQMD, UserIdentifier, 196); AT(MQMD, AccountingToken, 208);
AT(MQMD, ApplIdentityData, 240); AT(MQMD, PutApplType, 272); AT(MQMD, PutApplName, 276);
AT(MQMD, PutDate, 304); AT(MQMD, PutTime, 312); AT(MQMD, ApplOriginData, 320);
AT(MQMD, GroupId, 324); AT(MQMD, MsgSeqNumber, 348); AT(MQMD, Offset, 352);
AT(MQMD, MsgFlags, 356); AT(MQMD, OriginalLength, 360);

// ObjectRecPtr at 192 and ResponseRecPtr at 200 are 8 bytes apart and on 8-byte boundaries, as
// 64-bit pointers need; ObjectString, SelectionString and ResObjectString then sit 24 bytes apart,
// one MQCHARV each.
AT(MQOD, ObjectType, 8); AT(MQOD, ObjectName, 12); AT(MQOD, ObjectQMgrName, 60);
AT(MQOD, DynamicQName, 108); AT(MQOD, AlternateUserId, 156); AT(MQOD, RecsPresent, 168);
AT(MQOD, ObjectRecOffset, 184); AT(MQOD, ResponseRecOffset, 188); AT(MQOD, ObjectRecPtr, 192);
AT(MQOD, ResponseRecPtr, 200); AT(MQOD, AlternateSecurityId, 208); AT(MQOD, ResolvedQName, 248);
AT(MQOD, ResolvedQMgrName, 296); AT(MQOD, ObjectString, 344); AT(MQOD, SelectionString, 368);
AT(MQOD, ResObjectString, 392); AT(MQOD, ResolvedType, 416);
// VSOffset at 8 follows the MQCHARV's leading 8-byte pointer; VSCCSID at 20 is the field that the
// OptionStructures test reads for od.ObjectString.
AT(MQCHARV, VSOffset, 8); AT(MQCHARV, VSCCSID, 20);

// GroupStatus, SegmentStatus, Segmentation and Reserved1 are one byte each, at 76 to 79, which is
// why the test below checks all four as one 4-byte span; MsgToken then fills 80 to 96.
AT(MQGMO, Options, 8); AT(MQGMO, WaitInterval, 12); AT(MQGMO, Signal1, 16);
AT(MQGMO, Signal2, 20); AT(MQGMO, ResolvedQName, 24); AT(MQGMO, MatchOptions, 72);
AT(MQGMO, GroupStatus, 76); AT(MQGMO, SegmentStatus, 77); AT(MQGMO, Segmentation, 78);
AT(MQGMO, Reserved1, 79); AT(MQGMO, MsgToken, 80); AT(MQGMO, ReturnedLength, 96);
AT(MQGMO, Reserved2, 100); AT(MQGMO, MsgHandle, 104);

// The gap from RecsPresent at 128 to PutMsgRecPtr at 144 ends on an 8-byte boundary, and the four
// pointer-sized fields from 144 to 168 follow in steps of 8.
AT(MQPMO, Options, 8); AT(MQPMO, Timeout, 12); AT(MQPMO, Context, 16);
AT(MQPMO, KnownDestCount, 20); AT(MQPMO, InvalidDestCount, 28); AT(MQPMO, ResolvedQName, 32);
AT(MQPMO, ResolvedQMgrName, 80); AT(MQPMO, RecsPresent, 128); AT(MQPMO, PutMsgRecPtr, 144);
AT(MQPMO, ResponseRecPtr, 152); AT(MQPMO, OriginalMsgHandle, 160); AT(MQPMO, NewMsgHandle, 168);
AT(MQPMO, Action, 176); AT(MQPMO, PubLevel, 180);

// ConnTag spans 24 to 152, 128 bytes, between the first pointer at 16 and SSLConfigPtr at 152.
AT(MQCNO, Options, 8); AT(MQCNO, ClientConnOffset, 12); AT(MQCNO, ClientConnPtr, 16);
AT(MQCNO, ConnTag, 24); AT(MQCNO, SSLConfigPtr, 152); AT(MQCNO, SSLConfigOffset, 160);
AT(MQCNO, ConnectionId, 164); AT(MQCNO, SecurityParmsOffset, 188);
AT(MQCNO, SecurityParmsPtr, 192); AT(MQCNO, CCDTUrlPtr, 200); AT(MQCNO, CCDTUrlOffset, 208);
AT(MQCNO, CCDTUrlLength, 212); AT(MQCNO, Reserved, 216); AT(MQCNO, ApplName, 224);
AT(MQCNO, Reserved2, 252); AT(MQCNO, BalanceParmsPtr, 256); AT(MQCNO, BalanceParmsOffset, 264);
AT(MQCNO, Reserved3, 268);

// Each pointer field of MQCSP (16, 40, 64 and 88) sits on a multiple of 8, with its length field
// 12 bytes after it.
AT(MQCSP, AuthenticationType, 8); AT(MQCSP, CSPUserIdPtr, 16); AT(MQCSP, CSPUserIdOffset, 24);
AT(MQCSP, CSPUserIdLength, 28); AT(MQCSP, CSPPasswordPtr, 40); AT(MQCSP, CSPPasswordLength, 52);
AT(MQCSP, InitialKeyPtr, 64); AT(MQCSP, InitialKeyLength, 76); AT(MQCSP, TokenPtr, 88);
AT(MQCSP, TokenLength, 100);

// KeyRepository and CryptoHardware are 256-byte fields each (8 to 264, then 264 to 520).
AT(MQSCO, KeyRepository, 8); AT(MQSCO, CryptoHardware, 264); AT(MQSCO, AuthInfoRecCount, 520);
AT(MQSCO, AuthInfoRecOffset, 524); AT(MQSCO, AuthInfoRecPtr, 528); AT(MQSCO, KeyResetCount, 536);
AT(MQSCO, FipsRequired, 540); AT(MQSCO, EncryptionPolicySuiteB, 544);
AT(MQSCO, CertificateValPolicy, 560); AT(MQSCO, CertificateLabel, 564);
AT(MQSCO, KeyRepoPasswordPtr, 632); AT(MQSCO, KeyRepoPasswordLength, 644);
AT(MQSCO, HTTPSCertRevocation, 652);

// LDAPUserNamePtr at 280 follows the connection name that spans 12 to 280.
AT(MQAIR, AuthInfoType, 8); AT(MQAIR, AuthInfoConnName, 12); AT(MQAIR, LDAPUserNamePtr, 280);
AT(MQAIR, LDAPUserNameOffset, 288); AT(MQAIR, LDAPUserNameLength, 292);
AT(MQAIR, LDAPPassword, 296); AT(MQAIR, OCSPResponderURL, 328);

// The pointer block from MsgExitPtr at 1520 to LongRemoteUserIdPtr at 1600 goes in steps of 8; the
// ChannelDefinition test reads its defaults at these same offsets.
AT(MQCD, Version, 20); AT(MQCD, ChannelType, 24); AT(MQCD, TransportType, 28);
AT(MQCD, Desc, 32); AT(MQCD, QMgrName, 96); AT(MQCD, XmitQName, 144);
AT(MQCD, ShortConnectionName, 192); AT(MQCD, MCAName, 212); AT(MQCD, ModeName, 232);
AT(MQCD, TpName, 240); AT(MQCD, BatchSize, 304); AT(MQCD, DiscInterval, 308);
AT(MQCD, ShortRetryCount, 312); AT(MQCD, ShortRetryInterval, 316); AT(MQCD, LongRetryCount, 320);
AT(MQCD, LongRetryInterval, 324); AT(MQCD, SecurityExit, 328); AT(MQCD, MsgExit, 456);
AT(MQCD, SendExit, 584); AT(MQCD, ReceiveExit, 712); AT(MQCD, SeqNumberWrap, 840);
AT(MQCD, MaxMsgLength, 844); AT(MQCD, PutAuthority, 848); AT(MQCD, DataConversion, 852);
AT(MQCD, SecurityUserData, 856); AT(MQCD, MsgUserData, 888); AT(MQCD, SendUserData, 920);
AT(MQCD, ReceiveUserData, 952); AT(MQCD, UserIdentifier, 984); AT(MQCD, Password, 996);
AT(MQCD, MCAUserIdentifier, 1008); AT(MQCD, MCAType, 1020); AT(MQCD, ConnectionName, 1024);
AT(MQCD, RemoteUserIdentifier, 1288); AT(MQCD, RemotePassword, 1300);
AT(MQCD, MsgRetryExit, 1312); AT(MQCD, MsgRetryUserData, 1440); AT(MQCD, MsgRetryCount, 1472);
AT(MQCD, MsgRetryInterval, 1476); AT(MQCD, HeartbeatInterval, 1480);
AT(MQCD, BatchInterval, 1484); AT(MQCD, NonPersistentMsgSpeed, 1488);
AT(MQCD, StrucLength, 1492); AT(MQCD, ExitNameLength, 1496); AT(MQCD, ExitDataLength, 1500);
AT(MQCD, MsgExitsDefined, 1504); AT(MQCD, SendExitsDefined, 1508);
AT(MQCD, ReceiveExitsDefined, 1512); AT(MQCD, MsgExitPtr, 1520); AT(MQCD, MsgUserDataPtr, 1528);
AT(MQCD, SendExitPtr, 1536); AT(MQCD, SendUserDataPtr, 1544); AT(MQCD, ReceiveExitPtr, 1552);
AT(MQCD, ReceiveUserDataPtr, 1560); AT(MQCD, ClusterPtr, 1568); AT(MQCD, ClustersDefined, 1576);
AT(MQCD, NetworkPriority, 1580); AT(MQCD, LongMCAUserIdLength, 1584);
AT(MQCD, LongRemoteUserIdLength, 1588); AT(MQCD, LongMCAUserIdPtr, 1592);
AT(MQCD, LongRemoteUserIdPtr, 1600); AT(MQCD, MCASecurityId, 1608);
AT(MQCD, RemoteSecurityId, 1648); AT(MQCD, SSLCipherSpec, 1688); AT(MQCD, SSLPeerNamePtr, 1720);
AT(MQCD, SSLPeerNameLength, 1728); AT(MQCD, SSLClientAuth, 1732);
AT(MQCD, KeepAliveInterval, 1736); AT(MQCD, LocalAddress, 1740); AT(MQCD, BatchHeartbeat, 1788);
AT(MQCD, HdrCompList, 1792); AT(MQCD, MsgCompList, 1800); AT(MQCD, CLWLChannelRank, 1864);
AT(MQCD, CLWLChannelPriority, 1868); AT(MQCD, CLWLChannelWeight, 1872);
AT(MQCD, ChannelMonitoring, 1876); AT(MQCD, ChannelStatistics, 1880);
AT(MQCD, SharingConversations, 1884); AT(MQCD, PropertyControl, 1888);
AT(MQCD, MaxInstances, 1892); AT(MQCD, MaxInstancesPerClient, 1896);
AT(MQCD, ClientChannelWeight, 1900); AT(MQCD, ConnectionAffinity, 1904);
AT(MQCD, BatchDataLimit, 1908); AT(MQCD, UseDLQ, 1912); AT(MQCD, DefReconnect, 1916);
AT(MQCD, CertificateLabel, 1920); AT(MQCD, SPLProtection, 1984);

// PCF headers and parameters: only the offsets past the common leading words are asserted, since
// those words are shared across the structures.
AT(MQCFH, Command, 12); AT(MQCFH, Control, 20); AT(MQCFH, ParameterCount, 32);
AT(MQCFIN64, Value, 16); AT(MQCFST, StringLength, 16); AT(MQCFSL, Count, 16);
AT(MQCFSL, StringLength, 20); AT(MQCFBS, StringLength, 12); AT(MQCFGR, ParameterCount, 12);
AT(MQCFSF, FilterValueLength, 20); AT(MQCFBF, FilterValueLength, 16);

#undef AT

namespace {

// Reads a 32-bit integer at a byte offset, as the queue manager does.
MQLONG LongAt(const void* s, size_t offset) {
  // memcpy reads the four bytes in host order without needing the address to be aligned for
  // MQLONG, so any byte offset inside the structure can be read.
  MQLONG v;
  std::memcpy(&v, static_cast<const char*>(s) + offset, sizeof v);
  return v;
}

// True when every one of the n bytes from field equals b, so n may run across several adjacent
// fields; n of zero gives true.
bool AllBytes(const void* field, size_t n, unsigned char b) {
  const auto* p = static_cast<const unsigned char*>(field);
  for (size_t i = 0; i < n; ++i)
    if (p[i] != b) return false;
  return true;
}

// Each offset below is a field fixed by the MQMD asserts: 12 MsgType, 16 Expiry, 24 Encoding, 40
// Priority, 44 Persistence, 348 MsgSeqNumber and 360 OriginalLength.
TEST(MqiDefaults, MessageDescriptor) {
  MQMD md = MQMD_DEFAULT;
  EXPECT_EQ(0, std::memcmp(md.StrucId, "MD  ", 4));
  EXPECT_EQ(1, LongAt(&md, 4));
  EXPECT_EQ(MQMT_DATAGRAM, LongAt(&md, 12));
  EXPECT_EQ(-1, LongAt(&md, 16));
  // 546 is the value of MQENC_NATIVE checked at the end of this file, so the default encoding is
  // the native one.
  EXPECT_EQ(546, LongAt(&md, 24));
  EXPECT_TRUE(AllBytes(md.Format, 8, ' '));
  EXPECT_EQ(-1, LongAt(&md, 40));
  EXPECT_EQ(2, LongAt(&md, 44));
  EXPECT_TRUE(AllBytes(md.MsgId, 24, 0));
  // 48 + 48 + 12 = 108 bytes from offset 100 covers ReplyToQ, ReplyToQMgr and UserIdentifier, up
  // to AccountingToken at 208.
  EXPECT_TRUE(AllBytes(md.ReplyToQ, 48 + 48 + 12, ' '));
  EXPECT_TRUE(AllBytes(md.AccountingToken, 32, 0));
  // 28 + 8 + 8 + 4 = 48 bytes from offset 276 covers PutApplName, PutDate, PutTime and
  // ApplOriginData, up to GroupId at 324.
  EXPECT_TRUE(AllBytes(md.PutApplName, 28 + 8 + 8 + 4, ' '));
  EXPECT_EQ(1, LongAt(&md, 348));
  EXPECT_EQ(-1, LongAt(&md, 360));
}

// Offsets read here: MQGMO 72 MatchOptions and 96 ReturnedLength, MQPMO 12 Timeout and 180
// PubLevel, MQSCO 544 EncryptionPolicySuiteB, MQAIR 8 AuthInfoType.
TEST(MqiDefaults, OptionStructures) {
  MQOD od = MQOD_DEFAULT;
  EXPECT_EQ(0, std::memcmp(od.StrucId, "OD  ", 4));
  EXPECT_EQ(MQOT_Q, od.ObjectType);
  EXPECT_STREQ("AMQ.*", od.DynamicQName);
  EXPECT_TRUE(AllBytes(od.ObjectName, 48, 0));
  EXPECT_EQ(MQCCSI_APPL, od.ObjectString.VSCCSID);

  MQGMO gmo = MQGMO_DEFAULT;
  EXPECT_EQ(0, std::memcmp(gmo.StrucId, "GMO ", 4));
  EXPECT_EQ(MQMO_MATCH_MSG_ID | MQMO_MATCH_CORREL_ID, LongAt(&gmo, 72));
  // These four bytes are the one-byte fields GroupStatus through Reserved1, at 76 to 79.
  EXPECT_TRUE(AllBytes(&gmo.GroupStatus, 4, ' '));
  EXPECT_EQ(-1, LongAt(&gmo, 96));

  MQPMO pmo = MQPMO_DEFAULT;
  EXPECT_EQ(0, std::memcmp(pmo.StrucId, "PMO ", 4));
  EXPECT_EQ(-1, LongAt(&pmo, 12));
  EXPECT_EQ(9, LongAt(&pmo, 180));

  MQCNO cno = MQCNO_DEFAULT;
  EXPECT_EQ(0, std::memcmp(cno.StrucId, "CNO ", 4));
  EXPECT_EQ(1, cno.Version);
  // From Options at offset 8 to the end of a version-8 structure, MQCNO_LENGTH_8 - 8 bytes, the
  // default is all zeros, although Version itself is 1.
  EXPECT_TRUE(AllBytes(&cno.Options, MQCNO_LENGTH_8 - 8, 0));

  MQSCO sco = MQSCO_DEFAULT;
  EXPECT_EQ(0, std::memcmp(sco.StrucId, "SCO ", 4));
  EXPECT_EQ(MQ_SUITE_B_NONE, LongAt(&sco, 544));
  MQAIR air = MQAIR_DEFAULT;
  EXPECT_EQ(MQAIT_CRL_LDAP, LongAt(&air, 8));
  MQCSP csp = MQCSP_DEFAULT;
  EXPECT_EQ(0, std::memcmp(csp.StrucId, "CSP ", 4));
  EXPECT_EQ(MQCSP_AUTH_NONE, csp.AuthenticationType);
}

// The offsets map to fields through the MQCD asserts, for example 20 Version, 304 BatchSize, 844
// MaxMsgLength, 1480 HeartbeatInterval and 1492 StrucLength.
TEST(MqiDefaults, ChannelDefinition) {
  MQCD cd = MQCD_DEFAULT;
  EXPECT_TRUE(AllBytes(cd.ChannelName, 20, 0));
  EXPECT_EQ(6, LongAt(&cd, 20));
  EXPECT_EQ(MQCHT_SENDER, LongAt(&cd, 24));
  EXPECT_EQ(MQXPT_LU62, LongAt(&cd, 28));
  EXPECT_EQ(50, LongAt(&cd, 304));
  EXPECT_EQ(4194304, LongAt(&cd, 844));
  EXPECT_EQ(300, LongAt(&cd, 1480));
  // StrucLength holds 1992, which is SPLProtection's offset of 1984 plus 8 bytes.
  EXPECT_EQ(1992, LongAt(&cd, 1492));
  EXPECT_EQ(128, LongAt(&cd, 1496));
  EXPECT_EQ(-1, LongAt(&cd, 1736));
  EXPECT_EQ(0, LongAt(&cd, 1792));
  // 1796 is the second word of HdrCompList (which spans 1792 to 1800), so the first entry is 0 and
  // the second is -1.
  EXPECT_EQ(-1, LongAt(&cd, 1796));
  // 1860 is the last word of MsgCompList, which spans 1800 to 1864.
  EXPECT_EQ(-1, LongAt(&cd, 1860));
  EXPECT_EQ(50, LongAt(&cd, 1872));
  EXPECT_EQ(10, LongAt(&cd, 1884));
  EXPECT_EQ(1, LongAt(&cd, 1904));
  EXPECT_EQ(5000, LongAt(&cd, 1908));
  EXPECT_EQ(2, LongAt(&cd, 1912));
}

TEST(MqiDefaults, PcfHeaderAndOptionValues) {
  MQCFH h = MQCFH_DEFAULT;
  // Nine 4-byte words at offsets 0 to 32; by the asserts above, word 3 is Command, word 5 Control
  // and word 8 ParameterCount.
  const MQLONG expected[9] = {1, 36, 1, 0, 1, 1, 0, 0, 0};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(expected[i], LongAt(&h, 4 * i)) << "word " << i;
  // Combinations the console sends, as the queue manager sees them.
  EXPECT_EQ(0x6004, MQGMO_NO_SYNCPOINT | MQGMO_FAIL_IF_QUIESCING | MQGMO_CONVERT);
  EXPECT_EQ(0x2004, MQPMO_NO_SYNCPOINT | MQPMO_FAIL_IF_QUIESCING);
  EXPECT_EQ(0x100004, MQOO_INPUT_EXCLUSIVE | MQOO_READ_AHEAD);
  EXPECT_EQ(0xA000, MQCNO_ACCOUNTING_MQI_DISABLED | MQCNO_ACCOUNTING_Q_DISABLED);
  // The Encoding expected in the MessageDescriptor test is this same 546.
  EXPECT_EQ(546, MQENC_NATIVE);
}

}  // namespace
