// Connect options (MQCNO, versions 1 to 8) and the structures they point to:
// security parameters (MQCSP), TLS configuration options (MQSCO) and
// authentication information records (MQAIR); also begin options (MQBO).
#pragma once
#include "mqi/types.h"

// ---- MQCSP: security parameters ------------------------------------------
struct MQCSP {
  // StrucId is four characters with a trailing blank, and the literal's terminator does not fit in
  // it. MQCSPDefault fills it from "CSP ".
  MQCHAR4 StrucId;                 // "CSP "
  MQLONG Version;
  MQLONG AuthenticationType;       // MQCSP_AUTH_*
  MQBYTE4 Reserved1;
  // Reserved1 fills bytes 12 to 15 so that this pointer starts at 16, an eight-byte boundary. Each
  // variable-length value (user ID, password, initial key, token) is given by a pointer, an offset
  // and a length.
  MQPTR CSPUserIdPtr;
  MQLONG CSPUserIdOffset;
  MQLONG CSPUserIdLength;
  MQBYTE8 Reserved2;
  MQPTR CSPPasswordPtr;
  MQLONG CSPPasswordOffset;
  MQLONG CSPPasswordLength;
  // Version 2
  MQBYTE8 Reserved3;
  MQPTR InitialKeyPtr;
  MQLONG InitialKeyOffset;
  MQLONG InitialKeyLength;
  // Version 3
  MQBYTE8 Reserved4;
  MQPTR TokenPtr;
  MQLONG TokenOffset;
  MQLONG TokenLength;
};
typedef MQCSP* PMQCSP;

constexpr char MQCSP_STRUC_ID[] = "CSP ";
constexpr MQLONG MQCSP_VERSION_1 = 1;
constexpr MQLONG MQCSP_VERSION_2 = 2;
constexpr MQLONG MQCSP_VERSION_3 = 3;
constexpr MQLONG MQCSP_CURRENT_VERSION = 3;
// Version 1 ends after the password length: 16 header bytes, a pointer and two MQLONGs for the
// user ID (16), Reserved2 (8) and the same three for the password (16) give 56. Each later version
// adds 8 reserved bytes plus a pointer and two MQLONGs, 24 bytes, giving 80 and then 104.
constexpr MQLONG MQCSP_LENGTH_1 = 56;
constexpr MQLONG MQCSP_LENGTH_2 = 80;
constexpr MQLONG MQCSP_LENGTH_3 = 104;
constexpr MQLONG MQCSP_CURRENT_LENGTH = 104;
static_assert(offsetof(MQCSP, Reserved3) == MQCSP_LENGTH_1);
static_assert(offsetof(MQCSP, Reserved4) == MQCSP_LENGTH_2);
static_assert(sizeof(MQCSP) == MQCSP_LENGTH_3);

constexpr MQLONG MQCSP_AUTH_NONE = 0;
constexpr MQLONG MQCSP_AUTH_USER_ID_AND_PWD = 1;
constexpr MQLONG MQCSP_AUTH_ID_TOKEN = 2;

// This function runs in constant evaluation, so mqi::SetChars must be usable there. Apart from
// StrucId and Version, csp{} leaves every pointer null and every offset and length zero.
constexpr MQCSP MQCSPDefault() {
  MQCSP csp{};
  mqi::SetChars(csp.StrucId, "CSP ");
  csp.Version = MQCSP_VERSION_1;
  csp.AuthenticationType = MQCSP_AUTH_NONE;
  return csp;
}
constexpr MQCSP MQCSP_DEFAULT = MQCSPDefault();

// ---- MQAIR: authentication information record ----------------------------
struct MQAIR {
  MQCHAR4 StrucId;                 // "AIR "
  MQLONG Version;
  MQLONG AuthInfoType;             // MQAIT_*
  MQCHAR264 AuthInfoConnName;      // LDAP server
  MQPTR LDAPUserNamePtr;
  MQLONG LDAPUserNameOffset;
  MQLONG LDAPUserNameLength;
  // The password is a fixed 32-character field, unlike the user name, which is given by a pointer,
  // an offset and a length.
  MQCHAR32 LDAPPassword;
  // Version 2
  MQCHAR256 OCSPResponderURL;
};
typedef MQAIR* PMQAIR;

constexpr char MQAIR_STRUC_ID[] = "AIR ";
constexpr MQLONG MQAIR_VERSION_1 = 1;
constexpr MQLONG MQAIR_VERSION_2 = 2;
constexpr MQLONG MQAIR_CURRENT_VERSION = 2;
// Twelve header bytes plus the 264-character connection name end at 276. Padding to 280 aligns
// LDAPUserNamePtr, and the pointer, two MQLONGs and the 32-character password bring the total to
// 328. Version 2 adds the 256-character responder URL, giving 584.
constexpr MQLONG MQAIR_LENGTH_1 = 328;
constexpr MQLONG MQAIR_LENGTH_2 = 584;
constexpr MQLONG MQAIR_CURRENT_LENGTH = 584;
static_assert(offsetof(MQAIR, OCSPResponderURL) == MQAIR_LENGTH_1);
static_assert(sizeof(MQAIR) == MQAIR_LENGTH_2);


constexpr MQLONG MQAIT_ALL = 0;
constexpr MQLONG MQAIT_CRL_LDAP = 1;
constexpr MQLONG MQAIT_OCSP = 2;
constexpr MQLONG MQAIT_IDPW_OS = 3;
constexpr MQLONG MQAIT_IDPW_LDAP = 4;

constexpr MQAIR MQAIRDefault() {
  MQAIR air{};
  mqi::SetChars(air.StrucId, "AIR ");
  air.Version = MQAIR_VERSION_1;
  // Unlike most fields in these defaults, the type is not left at zero: MQAIT_CRL_LDAP is 1, while
  // 0 is MQAIT_ALL.
  air.AuthInfoType = MQAIT_CRL_LDAP;
  return air;
}
constexpr MQAIR MQAIR_DEFAULT = MQAIRDefault();

// ---- MQSCO: TLS configuration options ---------------------------------------
struct MQSCO {
  MQCHAR4 StrucId;                 // "SCO "
  MQLONG Version;
  MQCHAR256 KeyRepository;
  MQCHAR256 CryptoHardware;
  MQLONG AuthInfoRecCount;
  MQLONG AuthInfoRecOffset;
  MQPTR AuthInfoRecPtr;            // array of MQAIR
  // Version 2
  MQLONG KeyResetCount;
  MQLONG FipsRequired;             // MQSSL_FIPS_*
  // Version 3
  MQLONG EncryptionPolicySuiteB[4];// MQ_SUITE_B_*
  // Version 4
  MQLONG CertificateValPolicy;     // MQ_CERT_VAL_POLICY_*
  // Version 5
  MQCHAR64 CertificateLabel;
  // Version 6
  MQPTR KeyRepoPasswordPtr;
  MQLONG KeyRepoPasswordOffset;
  MQLONG KeyRepoPasswordLength;
  // Version 7
  MQLONG HTTPSCertValidation;     // MQ_HTTPSCERTVAL_*
  MQLONG HTTPSCertRevocation;     // MQ_HTTPSCERTREV_*
  MQPTR HTTPSKeyStorePtr;
  MQLONG HTTPSKeyStoreOffset;
  MQLONG HTTPSKeyStoreLength;
};
typedef MQSCO* PMQSCO;

constexpr char MQSCO_STRUC_ID[] = "SCO ";
constexpr MQLONG MQSCO_VERSION_1 = 1;
constexpr MQLONG MQSCO_VERSION_2 = 2;
constexpr MQLONG MQSCO_VERSION_3 = 3;
constexpr MQLONG MQSCO_VERSION_4 = 4;
constexpr MQLONG MQSCO_VERSION_5 = 5;
constexpr MQLONG MQSCO_VERSION_6 = 6;
constexpr MQLONG MQSCO_VERSION_7 = 7;
constexpr MQLONG MQSCO_CURRENT_VERSION = 7;
// Version 1 is 4 + 4 + 256 + 256 + 4 + 4 = 528 bytes, then the 8-byte pointer ends it at 536.
// Version 2 adds two MQLONGs (544) and version 3 adds four more (560).
constexpr MQLONG MQSCO_LENGTH_1 = 536;
constexpr MQLONG MQSCO_LENGTH_2 = 544;
constexpr MQLONG MQSCO_LENGTH_3 = 560;
constexpr MQLONG MQSCO_LENGTH_4 = 568;  // 564 plus alignment padding
constexpr MQLONG MQSCO_LENGTH_5 = 632;  // 628 plus alignment padding
constexpr MQLONG MQSCO_LENGTH_6 = 648;
// Version 6 adds a pointer and two MQLONGs (648); version 7 adds two MQLONGs, a pointer and two
// more MQLONGs (672).
constexpr MQLONG MQSCO_LENGTH_7 = 672;
constexpr MQLONG MQSCO_CURRENT_LENGTH = 672;
static_assert(offsetof(MQSCO, KeyResetCount) == MQSCO_LENGTH_1);
static_assert(offsetof(MQSCO, EncryptionPolicySuiteB) == MQSCO_LENGTH_2);
static_assert(offsetof(MQSCO, CertificateValPolicy) == MQSCO_LENGTH_3);
// This is checked by raw offset because MQSCO_LENGTH_4 includes four padding bytes that
// CertificateLabel does not start after. The label runs from 564 to 628, and that end rounds to
// 632 for KeyRepoPasswordPtr.
static_assert(offsetof(MQSCO, CertificateLabel) == 564);
static_assert(offsetof(MQSCO, KeyRepoPasswordPtr) == MQSCO_LENGTH_5);
static_assert(offsetof(MQSCO, HTTPSCertValidation) == MQSCO_LENGTH_6);
static_assert(sizeof(MQSCO) == MQSCO_LENGTH_7);

constexpr MQLONG MQSCO_RESET_COUNT_DEFAULT = 0;
constexpr MQLONG MQSSL_FIPS_NO = 0;
constexpr MQLONG MQSSL_FIPS_YES = 1;
constexpr MQLONG MQ_SUITE_B_NOT_AVAILABLE = 0;
constexpr MQLONG MQ_SUITE_B_NONE = 1;
constexpr MQLONG MQ_SUITE_B_128_BIT = 2;
constexpr MQLONG MQ_SUITE_B_192_BIT = 4;
constexpr MQLONG MQ_SUITE_B_SIZE = 4;
constexpr MQLONG MQ_CERT_VAL_POLICY_DEFAULT = 0;
// ANY and DEFAULT share the value 0, so a stored policy of 0 cannot show which name was meant.
constexpr MQLONG MQ_CERT_VAL_POLICY_ANY = 0;
constexpr MQLONG MQ_CERT_VAL_POLICY_RFC5280 = 1;

constexpr MQSCO MQSCODefault() {
  MQSCO sco{};
  mqi::SetChars(sco.StrucId, "SCO ");
  sco.Version = MQSCO_VERSION_1;
  // Fields of versions 2 to 4 are filled here even though Version is 1.
  sco.KeyResetCount = MQSCO_RESET_COUNT_DEFAULT;
  sco.FipsRequired = MQSSL_FIPS_NO;
  sco.EncryptionPolicySuiteB[0] = MQ_SUITE_B_NONE;
  sco.EncryptionPolicySuiteB[1] = MQ_SUITE_B_NOT_AVAILABLE;
  sco.EncryptionPolicySuiteB[2] = MQ_SUITE_B_NOT_AVAILABLE;
  sco.EncryptionPolicySuiteB[3] = MQ_SUITE_B_NOT_AVAILABLE;
  sco.CertificateValPolicy = MQ_CERT_VAL_POLICY_DEFAULT;
  return sco;
}
constexpr MQSCO MQSCO_DEFAULT = MQSCODefault();

// ---- MQCNO: connect options --------------------------------------------------
struct MQCNO {
  MQCHAR4 StrucId;                 // "CNO "
  MQLONG Version;
  MQLONG Options;                  // MQCNO_*
  // Version 2
  MQLONG ClientConnOffset;
  // This pointer follows the 4-byte ClientConnOffset at offset 16, which is already eight-byte
  // aligned, so version 2 ends at 24 with no padding.
  MQPTR ClientConnPtr;             // MQCD of a client connection
  // Version 3
  MQBYTE128 ConnTag;
  // Version 4
  MQPTR SSLConfigPtr;              // MQSCO
  MQLONG SSLConfigOffset;
  // Version 5
  MQBYTE24 ConnectionId;
  MQLONG SecurityParmsOffset;
  MQPTR SecurityParmsPtr;          // MQCSP
  // Version 6
  MQPTR CCDTUrlPtr;
  MQLONG CCDTUrlOffset;
  MQLONG CCDTUrlLength;
  // Version 6 has its pointer at 200 and two MQLONGs to 216; these 8 reserved bytes take it to
  // 224.
  MQBYTE8 Reserved;
  // Version 7
  MQCHAR28 ApplName;
  // The 28-character name plus these 4 bytes make version 7 32 bytes long, ending at 256, where
  // BalanceParmsPtr is eight-byte aligned.
  MQBYTE4 Reserved2;
  // Version 8
  MQPTR BalanceParmsPtr;
  MQLONG BalanceParmsOffset;
  // Reserved3 pads version 8 from 268 to 272.
  MQBYTE4 Reserved3;
};
typedef MQCNO* PMQCNO;

constexpr char MQCNO_STRUC_ID[] = "CNO ";
constexpr MQLONG MQCNO_VERSION_1 = 1;
constexpr MQLONG MQCNO_VERSION_2 = 2;
constexpr MQLONG MQCNO_VERSION_3 = 3;
constexpr MQLONG MQCNO_VERSION_4 = 4;
constexpr MQLONG MQCNO_VERSION_5 = 5;
constexpr MQLONG MQCNO_VERSION_6 = 6;
constexpr MQLONG MQCNO_VERSION_7 = 7;
constexpr MQLONG MQCNO_VERSION_8 = 8;
constexpr MQLONG MQCNO_CURRENT_VERSION = 8;
constexpr MQLONG MQCNO_LENGTH_1 = 12;
constexpr MQLONG MQCNO_LENGTH_2 = 24;
constexpr MQLONG MQCNO_LENGTH_3 = 152;
constexpr MQLONG MQCNO_LENGTH_4 = 168;  // 164 plus alignment padding
constexpr MQLONG MQCNO_LENGTH_5 = 200;
constexpr MQLONG MQCNO_LENGTH_6 = 224;
constexpr MQLONG MQCNO_LENGTH_7 = 256;
constexpr MQLONG MQCNO_LENGTH_8 = 272;
constexpr MQLONG MQCNO_CURRENT_LENGTH = 272;
static_assert(offsetof(MQCNO, ClientConnOffset) == MQCNO_LENGTH_1);
static_assert(offsetof(MQCNO, ConnTag) == MQCNO_LENGTH_2);
static_assert(offsetof(MQCNO, SSLConfigPtr) == MQCNO_LENGTH_3);
static_assert(offsetof(MQCNO, ConnectionId) == 164);
static_assert(offsetof(MQCNO, CCDTUrlPtr) == MQCNO_LENGTH_5);
static_assert(offsetof(MQCNO, ApplName) == MQCNO_LENGTH_6);
static_assert(offsetof(MQCNO, BalanceParmsPtr) == MQCNO_LENGTH_7);
static_assert(sizeof(MQCNO) == MQCNO_LENGTH_8);

// Connect options
constexpr MQLONG MQCNO_NONE = 0x00000000;
constexpr MQLONG MQCNO_STANDARD_BINDING = 0x00000000;
constexpr MQLONG MQCNO_RECONNECT_AS_DEF = 0x00000000;
constexpr MQLONG MQCNO_FASTPATH_BINDING = 0x00000001;
constexpr MQLONG MQCNO_SERIALIZE_CONN_TAG_Q_MGR = 0x00000002;
constexpr MQLONG MQCNO_SERIALIZE_CONN_TAG_QSG = 0x00000004;
constexpr MQLONG MQCNO_RESTRICT_CONN_TAG_Q_MGR = 0x00000008;
constexpr MQLONG MQCNO_RESTRICT_CONN_TAG_QSG = 0x00000010;
constexpr MQLONG MQCNO_HANDLE_SHARE_NONE = 0x00000020;
constexpr MQLONG MQCNO_HANDLE_SHARE_BLOCK = 0x00000040;
constexpr MQLONG MQCNO_HANDLE_SHARE_NO_BLOCK = 0x00000080;
constexpr MQLONG MQCNO_SHARED_BINDING = 0x00000100;
constexpr MQLONG MQCNO_ISOLATED_BINDING = 0x00000200;
constexpr MQLONG MQCNO_LOCAL_BINDING = 0x00000400;
constexpr MQLONG MQCNO_CLIENT_BINDING = 0x00000800;
constexpr MQLONG MQCNO_ACCOUNTING_MQI_ENABLED = 0x00001000;
constexpr MQLONG MQCNO_ACCOUNTING_MQI_DISABLED = 0x00002000;
constexpr MQLONG MQCNO_ACCOUNTING_Q_ENABLED = 0x00004000;
constexpr MQLONG MQCNO_ACCOUNTING_Q_DISABLED = 0x00008000;
constexpr MQLONG MQCNO_NO_CONV_SHARING = 0x00010000;
constexpr MQLONG MQCNO_ALL_CONVS_SHARE = 0x00040000;
constexpr MQLONG MQCNO_CD_FOR_OUTPUT_ONLY = 0x00080000;
constexpr MQLONG MQCNO_USE_CD_SELECTION = 0x00100000;
constexpr MQLONG MQCNO_GENERATE_CONN_TAG = 0x00200000;
// These are three separate reconnect bits; with none of them set, the value reads as
// MQCNO_RECONNECT_AS_DEF.
constexpr MQLONG MQCNO_RECONNECT = 0x01000000;
constexpr MQLONG MQCNO_RECONNECT_DISABLED = 0x02000000;
constexpr MQLONG MQCNO_RECONNECT_Q_MGR = 0x04000000;
constexpr MQLONG MQCNO_ACTIVITY_TRACE_ENABLED = 0x08000000;
constexpr MQLONG MQCNO_ACTIVITY_TRACE_DISABLED = 0x10000000;

// IBM's MQCNO_DEFAULT: version 1, no options, every pointer null.
constexpr MQCNO MQCNODefault() {
  // Fields past version 1 (ClientConnPtr, SSLConfigPtr, SecurityParmsPtr and the rest) stay zero
  // from cno{}. A caller that fills them must also raise Version, for example to MQCNO_VERSION_5
  // to reach SecurityParmsPtr at 192.
  MQCNO cno{};
  mqi::SetChars(cno.StrucId, "CNO ");
  cno.Version = MQCNO_VERSION_1;
  cno.Options = MQCNO_NONE;
  return cno;
}
constexpr MQCNO MQCNO_DEFAULT = MQCNODefault();

// ---- MQBO: begin options -----------------------------------------------------
struct MQBO {
  MQCHAR4 StrucId;                 // "BO  "
  MQLONG Version;
  MQLONG Options;                  // MQBO_*
};
typedef MQBO* PMQBO;

// Two trailing blanks fill out the four characters.
constexpr char MQBO_STRUC_ID[] = "BO  ";
constexpr MQLONG MQBO_VERSION_1 = 1;
constexpr MQLONG MQBO_CURRENT_VERSION = 1;
constexpr MQLONG MQBO_LENGTH_1 = 12;
constexpr MQLONG MQBO_CURRENT_LENGTH = 12;
constexpr MQLONG MQBO_NONE = 0x00000000;
// MQBO is three 4-byte fields, 12 bytes, and has no later versions.
static_assert(sizeof(MQBO) == MQBO_LENGTH_1);

constexpr MQBO MQBODefault() {
  MQBO bo{};
  mqi::SetChars(bo.StrucId, "BO  ");
  bo.Version = MQBO_VERSION_1;
  bo.Options = MQBO_NONE;
  return bo;
}
constexpr MQBO MQBO_DEFAULT = MQBODefault();
