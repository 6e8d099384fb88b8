// Attribute tables of security: channel authentication records (CHLAUTH),
// authentication information objects (AUTHINFO, whose CRLLDAP and OCSP forms
// client channel tables also hold), authority records and the authorization
// service (AUTHREC, ENTAUTH, AUTHSERV), message protection policies (POLICY), the
// security commands (ALTER/DISPLAY/REFRESH SECURITY, RVERIFY SECURITY) and the
// monitoring component's certificate display (DISPLAY CERT).
// Columns: level, verbs, object classes, type, name, values, named object, flags.
#include "mqi/cno.h"
#include "mqi/od.h"
#include "mqi/values.h"
#include "vocabulary/mqsc_tables.h"
#include "vocabulary/values_mqsc_common.h"

namespace {

// Each level lists the capabilities that a row or value is tied to. ANY is built with no
// capability at all. QSG carries both z/OS and queue-sharing-group capabilities, and DIST600
// through DIST905 pair the distributed-platform capability with a release capability.
constexpr MqscLevel ANY = mqscLevel();
constexpr MqscLevel ZOS = mqscLevel(MQSC_CAP_ZOS);
constexpr MqscLevel DIST = mqscLevel(MQSC_CAP_DIST);
constexpr MqscLevel QSG = mqscLevel(MQSC_CAP_ZOS, MQSC_CAP_QSG);
// TERVIN is used only by the CertFields rows below.
constexpr MqscLevel TERVIN = mqscLevel(MQSC_CAP_TERVIN);
constexpr MqscLevel V701 = mqscLevel(MQSC_CAP_V701);
constexpr MqscLevel V710 = mqscLevel(MQSC_CAP_V710);
constexpr MqscLevel V800 = mqscLevel(MQSC_CAP_V800);
// V911 appears only on the IGNSTATE rows of AuthInfoFields, AuthRecFields and PolicyFields. Those
// are the only rows here whose verb string is just "X*".
constexpr MqscLevel V911 = mqscLevel(MQSC_CAP_V911);
constexpr MqscLevel DIST600 = mqscLevel(MQSC_CAP_DIST, MQSC_CAP_V600);
constexpr MqscLevel DIST710 = mqscLevel(MQSC_CAP_DIST, MQSC_CAP_V710);
constexpr MqscLevel DIST800 = mqscLevel(MQSC_CAP_DIST, MQSC_CAP_V800);
// DIST905 is used once, for AUTHENMD. The LDAP-related AUTHINFO rows use DIST800 instead.
constexpr MqscLevel DIST905 = mqscLevel(MQSC_CAP_DIST, MQSC_CAP_V905);

// Flag column values. TIME marks date and time strings: ALTDATE, ALTTIME, and the certificate
// start and expiry fields. The unit flags give the unit of a number: FAILDLAY is in seconds, the
// z/OS INTERVAL and TIMEOUT are in minutes, and DAYSLEFT is in days.
constexpr uint32_t TIME = MQSC_FLD_TIME;
constexpr uint32_t SECS = MQSC_UNIT_SECONDS;
constexpr uint32_t MINS = MQSC_UNIT_MINUTES;
constexpr uint32_t DAYS = MQSC_UNIT_DAYS;

// Named-object column of the AUTHINFO LIKE row. LIKE therefore refers to another object described
// by ObjDescAuthInfo; the listener and service LIKE rows pass no such descriptor.
const MqscObjectDesc* const AUTHINFO = &ObjDescAuthInfo;

// Values of ACTION, which CHLAUTH accepts only with the "t*" verb string. Unlike ValsPolicyAction,
// this list includes REMOVEALL. Like every value table here, it ends with MQSC_VALUES_END.
const MqscValue ValsChlAuthAction[] = {
    mqscValue(MQACT_ADD, "Add", "ADD"),
    mqscValue(MQACT_REPLACE, "Replace", "REPLACE"),
    mqscValue(MQACT_REMOVE, "Remove", "REMOVE"),
    mqscValue(MQACT_REMOVEALL, "Remove all", "REMOVEALL"),
    MQSC_VALUES_END,
};

// CHCKCLNT of a channel authentication rule: as the queue manager's AUTHINFO says,
// or stricter.
const MqscValue ValsChlAuthCheck[] = {
    mqscValue(MQCHK_AS_Q_MGR, "As queue manager", "ASQMGR"),
    mqscValue(MQCHK_REQUIRED, "Required", "REQUIRED"),
    mqscValue(MQCHK_REQUIRED_ADMIN, "Required for administrators", "REQDADM"),
    MQSC_VALUES_END,
};

// MATCH appears only on a "d*" row of ChlAuthFields, so it filters displays and is never set on a
// record.
const MqscValue ValsChlAuthMatch[] = {
    mqscValue(MQMATCH_GENERIC, "Generic", "GENERIC"),
    mqscValue(MQMATCH_RUNCHECK, "Run check", "RUNCHECK"),
    mqscValue(MQMATCH_EXACT, "Exact", "EXACT"),
    mqscValue(MQMATCH_ALL, "All", "ALL"),
    MQSC_VALUES_END,
};

// ALL selects every record type on DISPLAY only.
const MqscValue ValsChlAuthType[] = {
    mqscValue(MQCAUT_BLOCKUSER, "Block user", "BLOCKUSER"),
    mqscValue(MQCAUT_BLOCKADDR, "Block address", "BLOCKADDR"),
    mqscValue(MQCAUT_SSLPEERMAP, "TLS peer map", "SSLPEERMAP"),
    mqscValue(MQCAUT_ADDRESSMAP, "Address map", "ADDRESSMAP"),
    mqscValue(MQCAUT_USERMAP, "User map", "USERMAP"),
    mqscValue(MQCAUT_QMGRMAP, "Queue manager map", "QMGRMAP"),
    mqscValue(MQCAUT_ALL, "All", "ALL"),
    MQSC_VALUES_END,
};

// Values of USERSRC on the CHLAUTH "d t*" row. No value in this list carries a level, so all three
// apply wherever USERSRC itself does (V710).
const MqscValue ValsUserSrc[] = {
    mqscValue(MQUSRC_MAP, "Map", "MAP"),
    mqscValue(MQUSRC_NOACCESS, "No access", "NOACCESS"),
    mqscValue(MQUSRC_CHANNEL, "Channel", "CHANNEL"),
    MQSC_VALUES_END,
};

// WARN gets its own table of MQWARN_ constants instead of the shared ValsYesNo used by IGNSTATE.
// ValsAdoptCtx below does the same with MQADPCTX_ constants.
const MqscValue ValsWarn[] = {
    mqscValue(MQWARN_YES, "Yes", "YES"),
    mqscValue(MQWARN_NO, "No", "NO"),
    MQSC_VALUES_END,
};

const MqscValue ValsAdoptCtx[] = {
    mqscValue(MQADPCTX_YES, "Yes", "YES"),
    mqscValue(MQADPCTX_NO, "No", "NO"),
    MQSC_VALUES_END,
};

// AUTHENMD values. Their row is limited to DIST905, so neither entry needs a level of its own.
const MqscValue ValsAuthenMd[] = {
    mqscValue(MQAUTHENTICATE_OS, "Operating system", "OS"),
    mqscValue(MQAUTHENTICATE_PAM, "PAM", "PAM"),
    MQSC_VALUES_END,
};

// AUTHORMD values for LDAP authorization. The row is limited to DIST800, like the other LDAP
// group-search attributes.
const MqscValue ValsAuthorMd[] = {
    mqscValue(MQLDAP_AUTHORMD_OS, "Operating system", "OS"),
    mqscValue(MQLDAP_AUTHORMD_SEARCHGRP, "Search groups", "SEARCHGRP"),
    mqscValue(MQLDAP_AUTHORMD_SEARCHUSR, "Search users", "SEARCHUSR"),
    mqscValue(MQLDAP_AUTHORMD_SRCHGRPSN, "Search groups by short name", "SRCHGRPSN"),
    MQSC_VALUES_END,
};

// ALL selects every type on DISPLAY only; IDPWLDAP does not exist on z/OS.
const MqscValue ValsAuthType[] = {
    mqscValue(MQAIT_CRL_LDAP, "CRL on LDAP", "CRLLDAP"),
    mqscValue(MQAIT_OCSP, "OCSP", "OCSP", MQSC_VALUE_ALL, V701),
    mqscValue(MQAIT_IDPW_OS, "User and password, OS", "IDPWOS", MQSC_VALUE_ALL, V800),
    mqscValue(MQAIT_IDPW_LDAP, "User and password, LDAP", "IDPWLDAP", MQSC_VALUE_ALL, DIST800),
    mqscValue(MQAIT_ALL, "All", "ALL"),
    MQSC_VALUES_END,
};

// CHCKCLNT and CHCKLOCL of AUTHINFO share this table. Compared with ValsChlAuthCheck, it adds NONE
// and OPTIONAL but has no ASQMGR; REQUIRED and REQDADM map to the same constants in both.
const MqscValue ValsConnAuthCheck[] = {
    mqscValue(MQCHK_NONE, "None", "NONE"),
    mqscValue(MQCHK_OPTIONAL, "Optional", "OPTIONAL"),
    mqscValue(MQCHK_REQUIRED, "Required", "REQUIRED"),
    mqscValue(MQCHK_REQUIRED_ADMIN, "Required for administrators", "REQDADM"),
    MQSC_VALUES_END,
};

// NESTGRP values, used on a DIST800 row of AuthInfoFields.
const MqscValue ValsNestGrp[] = {
    mqscValue(MQLDAP_NESTGRP_YES, "Yes", "YES"),
    mqscValue(MQLDAP_NESTGRP_NO, "No", "NO"),
    MQSC_VALUES_END,
};

// SECCOMM takes a third value, ANON, besides YES and NO, which is why it cannot reuse a yes/no
// table.
const MqscValue ValsSecComm[] = {
    mqscValue(MQSECCOMM_YES, "Yes", "YES"),
    mqscValue(MQSECCOMM_NO, "No", "NO"),
    mqscValue(MQSECCOMM_ANON, "Anonymous", "ANON"),
    MQSC_VALUES_END,
};

// MQSC names of the authorities (GET is MQAUTH_INPUT, PUT MQAUTH_OUTPUT ...).
const MqscValue ValsAuthority[] = {
    mqscValue(MQAUTH_ALL, "All", "ALL"),
    mqscValue(MQAUTH_ALL_ADMIN, "All administration", "ALLADM"),
    mqscValue(MQAUTH_ALL_MQI, "All MQI", "ALLMQI"),
    mqscValue(MQAUTH_ALT_USER_AUTHORITY, "Alternate user", "ALTUSR"),
    mqscValue(MQAUTH_BROWSE, "Browse", "BROWSE"),
    mqscValue(MQAUTH_CHANGE, "Change", "CHG"),
    mqscValue(MQAUTH_CLEAR, "Clear", "CLR"),
    mqscValue(MQAUTH_CONNECT, "Connect", "CONNECT"),
    mqscValue(MQAUTH_CREATE, "Create", "CRT"),
    mqscValue(MQAUTH_CONTROL, "Control", "CTRL"),
    mqscValue(MQAUTH_CONTROL_EXTENDED, "Control extended", "CTRLX"),
    mqscValue(MQAUTH_DELETE, "Delete", "DLT"),
    mqscValue(MQAUTH_DISPLAY, "Display", "DSP"),
    mqscValue(MQAUTH_INPUT, "Get", "GET"),
    mqscValue(MQAUTH_INQUIRE, "Inquire", "INQ"),
    mqscValue(MQAUTH_NONE, "None", "NONE"),
    mqscValue(MQAUTH_PASS_ALL_CONTEXT, "Pass all context", "PASSALL"),
    mqscValue(MQAUTH_PASS_IDENTITY_CONTEXT, "Pass identity context", "PASSID"),
    mqscValue(MQAUTH_PUBLISH, "Publish", "PUB"),
    mqscValue(MQAUTH_OUTPUT, "Put", "PUT"),
    mqscValue(MQAUTH_RESUME, "Resume", "RESUME"),
    mqscValue(MQAUTH_SET, "Set", "SET"),
    mqscValue(MQAUTH_SET_ALL_CONTEXT, "Set all context", "SETALL"),
    mqscValue(MQAUTH_SET_IDENTITY_CONTEXT, "Set identity context", "SETID"),
    mqscValue(MQAUTH_SUBSCRIBE, "Subscribe", "SUB"),
    mqscValue(MQAUTH_SYSTEM, "System", "SYSTEM"),
    MQSC_VALUES_END,
};

// Object types shared by OBJTYPE in AuthRecFields and in EntAuthFields. CLNTCONN and RQMNAME
// appear here alongside the ordinary object types.
const MqscValue ValsAuthObjType[] = {
    mqscValue(MQOT_AUTH_INFO, "Authentication information", "AUTHINFO"),
    mqscValue(MQOT_CHANNEL, "Channel", "CHANNEL"),
    mqscValue(MQOT_CLNTCONN_CHANNEL, "Client connection channel", "CLNTCONN"),
    mqscValue(MQOT_COMM_INFO, "Communication information", "COMMINFO"),
    mqscValue(MQOT_LISTENER, "Listener", "LISTENER"),
    mqscValue(MQOT_NAMELIST, "Namelist", "NAMELIST"),
    mqscValue(MQOT_PROCESS, "Process", "PROCESS"),
    mqscValue(MQOT_Q, "Queue", "QUEUE"),
    mqscValue(MQOT_Q_MGR, "Queue manager", "QMGR"),
    mqscValue(MQOT_REMOTE_Q_MGR_NAME, "Remote queue manager name", "RQMNAME"),
    mqscValue(MQOT_SERVICE, "Service", "SERVICE"),
    mqscValue(MQOT_TOPIC, "Topic", "TOPIC"),
    MQSC_VALUES_END,
};

// MATCH of DISPLAY AUTHREC: records whose profile matches the name, records of the
// principal's groups too, or the exact profile only.
const MqscValue ValsAuthMatch[] = {
    mqscValue(MQAUTHOPT_NAME_ALL_MATCHING, "Profile", "PROFILE"),
    mqscValue(MQAUTHOPT_ENTITY_SET, "Membership", "MEMBERSHIP"),
    mqscValue(MQAUTHOPT_NAME_EXPLICIT, "Exact", "EXACT"),
    MQSC_VALUES_END,
};

// ENTTYPE values on the display rows of both AuthRecFields and EntAuthFields.
const MqscValue ValsEntType[] = {
    mqscValue(MQZAET_PRINCIPAL, "Principal", "PRINCIPAL"),
    mqscValue(MQZAET_GROUP, "Group", "GROUP"),
    MQSC_VALUES_END,
};

// UIDSUPP of the display-only AuthServFields.
const MqscValue ValsUidSupp[] = {
    mqscValue(MQUIDSUPP_YES, "Yes", "YES"),
    mqscValue(MQUIDSUPP_NO, "No", "NO"),
    MQSC_VALUES_END,
};

// POLICY ACTION offers REPLACE, ADD and REMOVE, but no REMOVEALL as CHLAUTH does.
const MqscValue ValsPolicyAction[] = {
    mqscValue(MQACT_REPLACE, "Replace", "REPLACE"),
    mqscValue(MQACT_ADD, "Add", "ADD"),
    mqscValue(MQACT_REMOVE, "Remove", "REMOVE"),
    MQSC_VALUES_END,
};

// ENCALG values. NONE is listed first, ahead of the algorithms from RC2 up to AES256.
const MqscValue ValsEncAlg[] = {
    mqscValue(MQMLP_ENCRYPTION_ALG_NONE, "None", "NONE"),
    mqscValue(MQMLP_ENCRYPTION_ALG_RC2, "RC2", "RC2"),
    mqscValue(MQMLP_ENCRYPTION_ALG_DES, "DES", "DES"),
    mqscValue(MQMLP_ENCRYPTION_ALG_3DES, "Triple DES", "3DES"),
    mqscValue(MQMLP_ENCRYPTION_ALG_AES128, "AES 128", "AES128"),
    mqscValue(MQMLP_ENCRYPTION_ALG_AES256, "AES 256", "AES256"),
    MQSC_VALUES_END,
};

// KEYREUSE is an integer ("i") row; this table names only its two special values, DISABLED and
// UNLIMITED.
const MqscValue ValsKeyReuse[] = {
    mqscValue(MQKEY_REUSE_DISABLED, "Disabled", "DISABLED"),
    mqscValue(MQKEY_REUSE_UNLIMITED, "Unlimited", "UNLIMITED"),
    MQSC_VALUES_END,
};

// SIGNALG values, from NONE through SHA512.
const MqscValue ValsSignAlg[] = {
    mqscValue(MQMLP_SIGN_ALG_NONE, "None", "NONE"),
    mqscValue(MQMLP_SIGN_ALG_MD5, "MD5", "MD5"),
    mqscValue(MQMLP_SIGN_ALG_SHA1, "SHA-1", "SHA1"),
    mqscValue(MQMLP_SIGN_ALG_SHA224, "SHA-224", "SHA224"),
    mqscValue(MQMLP_SIGN_ALG_SHA256, "SHA-256", "SHA256"),
    mqscValue(MQMLP_SIGN_ALG_SHA384, "SHA-384", "SHA384"),
    mqscValue(MQMLP_SIGN_ALG_SHA512, "SHA-512", "SHA512"),
    MQSC_VALUES_END,
};

// What REFRESH SECURITY refreshes on the distributed platforms (z/OS names the
// security classes in the command's operand instead).
const MqscValue ValsSecType[] = {
    mqscValue(MQSECTYPE_AUTHSERV, "Authorization service", "AUTHSERV", MQSC_VALUE_ALL, DIST),
    mqscValue(MQSECTYPE_CONNAUTH, "Connection authentication", "CONNAUTH", MQSC_VALUE_ALL, V800),
    mqscValue(MQSECTYPE_SSL, "TLS key repository", "SSL"),
    MQSC_VALUES_END,
};

}  // namespace

// Rows follow the header's column order. For example, (V800, "d t*", "", "i", "CHCKCLNT",
// ValsChlAuthCheck) is an integer attribute at level V800 for the verbs d and t, with an empty
// object-class column and values from ValsChlAuthCheck. Every row is V710 except CHCKCLNT and
// SSLCERTI (V800) and CMDSCOPE (QSG). Rows are in alphabetical order of name and end with
// MQSC_FIELDS_END. The row named after the object itself has type R, ALL has type a, and WHERE has
// type w.
MqscField ChlAuthFields[] = {
    mqscField(V710, "t*", "", "i", "ACTION", ValsChlAuthAction),
    mqscField(V710, "d+t*", "", "s", "ADDRESS"),
    mqscField(V710, "d t*", "", "l", "ADDRLIST"),
    mqscField(V710, "d", "", "a", "ALL"),
    mqscField(V710, "d", "", "s", "ALTDATE", nullptr, nullptr, TIME),
    mqscField(V710, "d", "", "s", "ALTTIME", nullptr, nullptr, TIME),
    mqscField(V800, "d t*", "", "i", "CHCKCLNT", ValsChlAuthCheck),
    mqscField(V710, "d", "", "R", "CHLAUTH"),
    mqscField(V710, "d+t*", "", "s", "CLNTUSER"),
    mqscField(QSG, "d*t*", "", "q", "CMDSCOPE"),
    mqscField(V710, "d t*", "", "s", "CUSTOM"),
    mqscField(V710, "d t*", "", "s", "DESCR"),
    mqscField(V710, "d*", "", "i", "MATCH", ValsChlAuthMatch),
    mqscField(V710, "d t*", "", "s", "MCAUSER"),
    mqscField(V710, "d+t*", "", "s", "QMNAME"),
    mqscField(V800, "d+t*", "", "s", "SSLCERTI"),
    mqscField(V710, "d+t*", "", "s", "SSLPEER"),
    mqscField(V710, "d+t*", "", "i", "TYPE", ValsChlAuthType),
    mqscField(V710, "d t*", "", "l", "USERLIST"),
    mqscField(V710, "d t*", "", "i", "USERSRC", ValsUserSrc),
    mqscField(V710, "d t*", "", "i", "WARN", ValsWarn),
    mqscField(V710, "d*", "", "w", "WHERE"),
    MQSC_FIELDS_END,
};

// CRLLDAP uses CONNAME, LDAPUSER and LDAPPWD; OCSP uses OCSPURL; IDPWOS and
// IDPWLDAP the connection authentication attributes.
MqscField AuthInfoFields[] = {
    mqscField(V800, "d D*A*", "", "i", "ADOPTCTX", ValsAdoptCtx),
    mqscField(ANY, "d", "", "a", "ALL"),
    mqscField(ANY, "d", "", "s", "ALTDATE", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "s", "ALTTIME", nullptr, nullptr, TIME),
    mqscField(DIST905, "d D*A*", "", "i", "AUTHENMD", ValsAuthenMd),
    mqscField(ANY, "d", "", "R", "AUTHINFO"),
    mqscField(DIST800, "d D*A*", "", "i", "AUTHORMD", ValsAuthorMd),
    mqscField(ANY, "d+D*A*", "", "i", "AUTHTYPE", ValsAuthType),
    mqscField(DIST800, "d D*A*", "", "s", "BASEDNG"),
    mqscField(DIST800, "d D*A*", "", "s", "BASEDNU"),
    mqscField(V800, "d D*A*", "", "i", "CHCKCLNT", ValsConnAuthCheck),
    mqscField(V800, "d D*A*", "", "i", "CHCKLOCL", ValsConnAuthCheck),
    mqscField(DIST800, "d D*A*", "", "s", "CLASSGRP"),
    mqscField(DIST800, "d D*A*", "", "s", "CLASSUSR"),
    mqscField(QSG, "d*D*A*X*", "", "q", "CMDSCOPE"),
    mqscField(ANY, "d D*A*", "", "s", "CONNAME"),
    mqscField(ANY, "d D*A*", "", "s", "DESCR"),
    mqscField(V800, "d D*A*", "", "i", "FAILDLAY", nullptr, nullptr, SECS),
    mqscField(DIST800, "d D*A*", "", "s", "FINDGRP"),
    mqscField(DIST800, "d D*A*", "", "s", "GRPFIELD"),
    mqscField(V911, "X*", "", "q", "IGNSTATE", ValsYesNo),
    mqscField(ANY, "d D*A*", "", "s", "LDAPPWD"),
    mqscField(ANY, "d D*A*", "", "s", "LDAPUSER"),
    mqscField(ANY, "D*", "", "q", "LIKE", nullptr, AUTHINFO),
    mqscField(DIST800, "d D*A*", "", "i", "NESTGRP", ValsNestGrp),
    mqscField(ANY, "D", "", "q", "NOREPLACE"),
    mqscField(V701, "d D*A*", "", "s", "OCSPURL"),
    mqscField(QSG, "d*D*A*X*", "", "i", "QSGDISP", ValsQsgDisp),
    mqscField(ANY, "D", "", "q", "REPLACE"),
    mqscField(DIST800, "d D*A*", "", "i", "SECCOMM", ValsSecComm),
    mqscField(DIST800, "d D*A*", "", "s", "SHORTUSR"),
    mqscField(DIST800, "d D*A*", "", "s", "USRFIELD"),
    mqscField(ANY, "d*", "", "w", "WHERE"),
    MQSC_FIELDS_END,
};

// DISPLAY, SET and DELETE AUTHREC name the profile with PROFILE(...), not with a
// bracketed operand.
MqscField AuthRecFields[] = {
    mqscField(DIST710, "d", "", "a", "ALL"),
    mqscField(DIST710, "t*", "", "l", "AUTHADD", ValsAuthority),
    mqscField(DIST710, "d", "", "l", "AUTHLIST", ValsAuthority),
    mqscField(DIST710, "t*", "", "l", "AUTHRMV", ValsAuthority),
    mqscField(DIST710, "d", "", "s", "ENTITY"),
    mqscField(DIST710, "d", "", "i", "ENTTYPE", ValsEntType),
    mqscField(DIST710, "d*t*X*", "", "s", "GROUP"),
    mqscField(V911, "X*", "", "q", "IGNSTATE", ValsYesNo),
    mqscField(DIST710, "d*", "", "i", "MATCH", ValsAuthMatch),
    mqscField(DIST710, "d+t*X*", "", "i", "OBJTYPE", ValsAuthObjType),
    mqscField(DIST710, "d*t*X*", "", "s", "PRINCIPAL"),
    mqscField(DIST710, "d+t*X*", "", "s", "PROFILE"),
    mqscField(DIST710, "d*t*X*", "", "s", "SERVCOMP"),
    MQSC_FIELDS_END,
};

// AuthServFields is display-only ("d" on every row) and entirely at DIST600. IFVER is an integer
// row with no value table.
MqscField AuthServFields[] = {
    mqscField(DIST600, "d", "", "a", "ALL"),
    mqscField(DIST600, "d", "", "i", "IFVER"),
    mqscField(DIST600, "d", "", "s", "SERVCOMP"),
    mqscField(DIST600, "d", "", "i", "UIDSUPP", ValsUidSupp),
    MQSC_FIELDS_END,
};

// DISPLAY ENTAUTH: the authorities one principal or group has on one object.
MqscField EntAuthFields[] = {
    mqscField(DIST710, "d", "", "a", "ALL"),
    mqscField(DIST710, "d", "", "l", "AUTHLIST", ValsAuthority),
    mqscField(DIST710, "d", "", "s", "ENTITY"),
    mqscField(DIST710, "d", "", "i", "ENTTYPE", ValsEntType),
    mqscField(DIST710, "d*", "", "s", "GROUP"),
    mqscField(DIST710, "d*", "", "s", "OBJNAME"),
    mqscField(DIST710, "d*", "", "i", "OBJTYPE", ValsAuthObjType),
    mqscField(DIST710, "d*", "", "s", "PRINCIPAL"),
    mqscField(DIST710, "d*", "", "s", "SERVCOMP"),
    MQSC_FIELDS_END,
};

// ENFORCE and TOLERATE stand alone: whether unprotected messages are refused.
MqscField PolicyFields[] = {
    mqscField(DIST800, "t*", "", "i", "ACTION", ValsPolicyAction),
    mqscField(DIST800, "d t*", "", "i", "ENCALG", ValsEncAlg),
    mqscField(DIST800, "d t", "", "s", "ENFORCE"),
    mqscField(V911, "X*", "", "q", "IGNSTATE", ValsYesNo),
    mqscField(DIST800, "d t*", "", "i", "KEYREUSE", ValsKeyReuse),
    mqscField(DIST800, "d", "", "R", "POLICY"),
    mqscField(DIST800, "d t*", "", "l", "RECIP"),
    mqscField(DIST800, "d t*", "", "i", "SIGNALG", ValsSignAlg),
    mqscField(DIST800, "d t*", "", "l", "SIGNER"),
    mqscField(DIST800, "d t", "", "s", "TOLERATE"),
    MQSC_FIELDS_END,
};

// ALTER and DISPLAY SECURITY and RVERIFY SECURITY are z/OS commands; REFRESH
// SECURITY exists everywhere (its operand names z/OS security classes).
MqscField SecurityFields[] = {
    mqscField(ZOS, "d", "", "a", "ALL"),
    mqscField(QSG, "d*A*F*V*", "", "q", "CMDSCOPE"),
    mqscField(ZOS, "d A*", "", "i", "INTERVAL", nullptr, nullptr, MINS),
    mqscField(ZOS, "d", "", "s", "SWITCHES"),
    mqscField(ZOS, "d A*", "", "i", "TIMEOUT", nullptr, nullptr, MINS),
    mqscField(ANY, "F*", "", "i", "TYPE", ValsSecType),
    MQSC_FIELDS_END,
};

// DISPLAY CERT is answered by the monitoring component: one entry per certificate
// of the queue manager's key repository, named by its label.
MqscField CertFields[] = {
    mqscField(TERVIN, "d", "", "a", "ALL"),
    mqscField(TERVIN, "d", "", "R", "CERT"),
    mqscField(TERVIN, "d", "", "i", "DAYSLEFT", nullptr, nullptr, DAYS),
    mqscField(TERVIN, "d", "", "s", "EXPIRYDA", nullptr, nullptr, TIME),
    mqscField(TERVIN, "d", "", "s", "EXPIRYTI", nullptr, nullptr, TIME),
    mqscField(TERVIN, "d", "", "s", "ISSUER"),
    mqscField(TERVIN, "d", "", "s", "SERIAL"),
    mqscField(TERVIN, "d", "", "s", "STARTDA", nullptr, nullptr, TIME),
    mqscField(TERVIN, "d", "", "s", "STARTTI", nullptr, nullptr, TIME),
    mqscField(TERVIN, "d", "", "s", "SUBJECT"),
    mqscField(TERVIN, "d*", "", "w", "WHERE"),
    MQSC_FIELDS_END,
};
