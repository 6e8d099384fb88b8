// The attribute tables of the client-table commands, in display order:
// CHANNEL and CHLTYPE first, then the rest alphabetically, as runmqsc shows a
// client-connection channel.
#include "channeltables/clientattrs.h"

#include <cstring>

#include "channeltables/mqcdlayout.h"
#include "common/text.h"
#include "mqi/values.h"

namespace {

#define CD(field) offsetof(ChannelDefinition, cd) + offsetof(MQCD, field)
// Expands to two row values, the offset and the field size. Text rows using it therefore take
// their length limit from the MQCD field itself.
#define FLD(field) CD(field), static_cast<int32_t>(sizeof(MQCD::field))

// exitList value for rows that feed no exit list.
constexpr int32_t kNone = -1;

// Each value table ends with a null keyword, where chlFindChoice and chlChoiceKeyword stop.
const ClientChoice kChannelTypes[] = {
    {"SDR", MQCHT_SENDER},       {"SVR", MQCHT_SERVER},       {"RCVR", MQCHT_RECEIVER},
    {"RQSTR", MQCHT_REQUESTER},  {"CLNTCONN", MQCHT_CLNTCONN}, {"SVRCONN", MQCHT_SVRCONN},
    {"CLUSRCVR", MQCHT_CLUSRCVR}, {"CLUSSDR", MQCHT_CLUSSDR},  {"MQTT", MQCHT_MQTT},
    {"AMQP", MQCHT_AMQP},        {nullptr, 0}};
const ClientChoice kTransports[] = {
    {"LU62", MQXPT_LU62}, {"TCP", MQXPT_TCP}, {"NETBIOS", MQXPT_NETBIOS}, {"SPX", MQXPT_SPX}, {nullptr, 0}};
// Offers only NONE and SYSTEM, the same values validCompression accepts for HdrCompList.
const ClientChoice kHeaderCompression[] = {
    {"NONE", MQCOMPRESS_NONE}, {"SYSTEM", MQCOMPRESS_SYSTEM}, {nullptr, 0}};
const ClientChoice kMessageCompression[] = {
    {"NONE", MQCOMPRESS_NONE},         {"RLE", MQCOMPRESS_RLE},         {"ZLIBFAST", MQCOMPRESS_ZLIBFAST},
    {"ZLIBHIGH", MQCOMPRESS_ZLIBHIGH}, {"LZ4FAST", MQCOMPRESS_LZ4FAST}, {"LZ4HIGH", MQCOMPRESS_LZ4HIGH},
    {"ANY", MQCOMPRESS_ANY},           {nullptr, 0}};
const ClientChoice kAffinity[] = {{"PREFERRED", MQCAFTY_PREFERRED}, {"NONE", MQCAFTY_NONE}, {nullptr, 0}};
const ClientChoice kReconnect[] = {
    {"NO", MQRCN_NO}, {"YES", MQRCN_YES}, {"QMGR", MQRCN_Q_MGR}, {"DISABLED", MQRCN_DISABLED}, {nullptr, 0}};
const ClientChoice kPropertyControl[] = {
    {"COMPAT", MQPROP_COMPATIBILITY}, {"NONE", MQPROP_NONE},         {"ALL", MQPROP_ALL},
    {"FORCE", MQPROP_FORCE_MQRFH2},   {"V6COMPAT", MQPROP_V6COMPAT}, {nullptr, 0}};
const ClientChoice kAuthTypes[] = {{"CRLLDAP", AI_TYPE_CRLLDAP}, {"OCSP", AI_TYPE_OCSP}, {nullptr, 0}};

// These limits fill the maximum column of rows, and ParseIntValue reads the minimum and maximum
// from the row.
constexpr int32_t kMaxMsgLength = 104857600;
constexpr int32_t kMaxHeartbeat = 999999;
constexpr int32_t kMaxCount = 999999999;
constexpr int32_t kMaxWeight = 99;
// Number of entries per exit list, used as the length of ExitList rows.
constexpr int32_t kMaxExits = 100;

}  // namespace

// Each row holds, in order: title, JSON name, keyword, column title, type, offset and length (two
// values when FLD is used), minimum, maximum, choices, MQCD version, flags and exit list. Choice
// and Integer rows hold one MQLONG, and COMPHDR and COMPMSG hold 2 and 16. ExitList rows use
// maximum as the per-item length. SSLPEER has offset 0 and 1024 as its length limit, since its
// value lives outside the MQCD. The final null-keyword row ends the table.
const ClientAttr FldMQSCChl[] = {
    {"Channel name", "channelName", "CHANNEL", "Channel", AttrType::Name, FLD(ChannelName), 0, 0, nullptr, 1, CLA_READONLY | CLA_ALWAYS, kNone},
    {"Channel type", "channelType", "TYPE/CHLTYPE", "Type", AttrType::Choice, CD(ChannelType), 1, 0, 0, kChannelTypes, 1, CLA_ALWAYS, kNone},
    {"Affinity", "affinity", "AFFINITY", "Affinity", AttrType::Choice, CD(ConnectionAffinity), 1, 0, 0, kAffinity, 9, 0, kNone},
    {"Alteration date", "alterationDate", "ALTDATE", "Alt date", AttrType::AltDate, 0, 0, 0, 0, nullptr, 5, CLA_READONLY, kNone},
    {"Alteration time", "alterationTime", "ALTTIME", "Alt time", AttrType::AltTime, 0, 0, 0, 0, nullptr, 5, CLA_READONLY, kNone},
    {"Certificate label", "ssltlsCertificateLabel", "CERTLABL", "Cert label", AttrType::Text, FLD(CertificateLabel), 0, 0, nullptr, 11, 0, kNone},
    {"Client weight", "clientWeight", "CLNTWGHT", "Weight", AttrType::Integer, CD(ClientChannelWeight), 1, 0, kMaxWeight, nullptr, 9, 0, kNone},
    {"Header compression", "headerCompression", "COMPHDR", "Hdr comp", AttrType::ChoiceList, CD(HdrCompList), 2, 0, 0, kHeaderCompression, 8, 0, kNone},
    {"Message compression", "messageCompression", "COMPMSG", "Msg comp", AttrType::ChoiceList, CD(MsgCompList), 16, 0, 0, kMessageCompression, 8, 0, kNone},
    {"Connection name", "connectionName", "CONNAME", "Conname", AttrType::Text, FLD(ConnectionName), 0, 0, nullptr, 2, 0, kNone},
    {"Default reconnect", "defaultReconnect", "DEFRECON", "Reconnect", AttrType::Choice, CD(DefReconnect), 1, 0, 0, kReconnect, 10, 0, kNone},
    {"Description", "description", "DESCR", "Description", AttrType::Text, FLD(Desc), 0, 0, nullptr, 1, 0, kNone},
    {"Heartbeat interval", "heartbeatInterval", "HBINT", "HB int", AttrType::Integer, CD(HeartbeatInterval), 1, 0, kMaxHeartbeat, nullptr, 4, 0, kNone},
    {"Index", "index", "INDEX", "Index", AttrType::Position, 0, 1, 1, kMaxCount, nullptr, 1, CLA_JSON_ONLY | CLA_KEY, kNone},
    {"Local address", "localAddress", "LOCLADDR", "Local addr", AttrType::Text, FLD(LocalAddress), 0, 0, nullptr, 7, 0, kNone},
    {"Maximum instances", "maximumInstances", "MAXINST", "Max inst", AttrType::Integer, CD(MaxInstances), 1, 0, kMaxCount, nullptr, 9, 0, kNone},
    {"Maximum instances per client", "maximumInstancesPerClient", "MAXINSTC", "Max instc", AttrType::Integer, CD(MaxInstancesPerClient), 1, 0, kMaxCount, nullptr, 9, 0, kNone},
    {"Maximum message length", "maximumMessageLength", "MAXMSGL", "Max msgl", AttrType::Integer, CD(MaxMsgLength), 1, 0, kMaxMsgLength, nullptr, 1, 0, kNone},
    {"Mode name", "modeName", "MODENAME", "Mode", AttrType::Text, FLD(ModeName), 0, 0, nullptr, 1, 0, kNone},
    {"New position", "newpos", "NEWPOS", "New pos", AttrType::Position, 0, 1, 1, kMaxCount, nullptr, 1, CLA_JSON_ONLY | CLA_MOVE, kNone},
    {"Password", "lu62Password", "PASSWORD", "Password", AttrType::Secret, FLD(Password), 0, 0, nullptr, 2, 0, kNone},
    {"Position", "position", "POSITION", "Position", AttrType::Position, 0, 1, 1, kMaxCount, nullptr, 1, CLA_JSON_ONLY | CLA_KEY, kNone},
    {"Property control", "propertyControl", "PROPCTL", "Propctl", AttrType::Choice, CD(PropertyControl), 1, 0, 0, kPropertyControl, 9, 0, kNone},
    {"Queue manager name", "queueManagerName", "QMNAME", "Qmgr", AttrType::Text, FLD(QMgrName), 0, 0, nullptr, 1, 0, kNone},
    {"Receive exit user data", "receiveUserData", "RCVDATA", "Rcv data", AttrType::ExitList, CD(ReceiveUserData), kMaxExits, 0, 32, nullptr, 1, 0, ReceiveUserData},
    {"Receive exits", "receiveExits", "RCVEXIT", "Rcv exit", AttrType::ExitList, CD(ReceiveExit), kMaxExits, 0, 128, nullptr, 1, 0, ReceiveExits},
    {"Security exit user data", "securityUserData", "SCYDATA", "Scy data", AttrType::Text, FLD(SecurityUserData), 0, 0, nullptr, 1, 0, kNone},
    {"Security exit", "securityExit", "SCYEXIT", "Scy exit", AttrType::Text, FLD(SecurityExit), 0, 0, nullptr, 1, 0, kNone},
    {"Send exit user data", "sendUserData", "SENDDATA", "Send data", AttrType::ExitList, CD(SendUserData), kMaxExits, 0, 32, nullptr, 1, 0, SendUserData},
    {"Send exits", "sendExits", "SENDEXIT", "Send exit", AttrType::ExitList, CD(SendExit), kMaxExits, 0, 128, nullptr, 1, 0, SendExits},
    {"Sharing conversations", "sharingConversations", "SHARECNV", "Sharecnv", AttrType::Integer, CD(SharingConversations), 1, 0, kMaxCount, nullptr, 9, 0, kNone},
    {"SSL cipher spec", "ssltlsCipherSpec", "SSLCIPH", "Cipher", AttrType::Text, FLD(SSLCipherSpec), 0, 0, nullptr, 7, 0, kNone},
    {"SSL peer name", "ssltlsPeerName", "SSLPEER", "Peer", AttrType::Peer, 0, 1024, 0, 0, nullptr, 7, 0, kNone},
    {"TP name", "tpName", "TPNAME", "TP name", AttrType::Text, FLD(TpName), 0, 0, nullptr, 1, 0, kNone},
    {"Transport type", "transportType", "TRPTYPE", "Trptype", AttrType::Choice, CD(TransportType), 1, 0, 0, kTransports, 1, 0, kNone},
    {"User identifier", "lu62UserIdentifier", "USERID", "User", AttrType::Text, FLD(UserIdentifier), 0, 0, nullptr, 2, 0, kNone},
    {"MQCD version", "channelVersion", "VERSION", "Version", AttrType::Version, CD(Version), 1, 1, MQCD_CURRENT_VERSION, nullptr, 1, 0, kNone},
    {nullptr, nullptr, nullptr, nullptr, AttrType::Name, 0, 0, 0, 0, nullptr, 0, 0, kNone},
};

// Authentication-information rows use AuthField values as their offset, give explicit lengths and
// have no JSON name. CLA_CRLLDAP and CLA_OCSP tie a row to one authentication type.
const ClientAttr FldMQSCAi[] = {
    {"Authentication information name", nullptr, "AUTHINFO", "Authinfo", AttrType::Name, AiName, 48, 0, 0, nullptr, 1, CLA_READONLY | CLA_ALWAYS, kNone},
    {"Authentication type", nullptr, "AUTHTYPE", "Type", AttrType::Choice, AiType, 1, 0, 0, kAuthTypes, 1, CLA_ALWAYS, kNone},
    {"Connection name", nullptr, "CONNAME", "Conname", AttrType::Text, AiConname, 264, 0, 0, nullptr, 1, CLA_CRLLDAP, kNone},
    {"Description", nullptr, "DESCR", "Description", AttrType::Text, AiDescr, 64, 0, 0, nullptr, 1, 0, kNone},
    {"LDAP password", nullptr, "LDAPPWD", "LDAP pwd", AttrType::Secret, AiLdapPassword, 32, 0, 0, nullptr, 1, CLA_CRLLDAP, kNone},
    {"LDAP user", nullptr, "LDAPUSER", "LDAP user", AttrType::Text, AiLdapUser, 1024, 0, 0, nullptr, 1, CLA_CRLLDAP, kNone},
    {"OCSP URL", nullptr, "OCSPURL", "OCSP URL", AttrType::Text, AiOcspUrl, 256, 0, 0, nullptr, 1, CLA_OCSP, kNone},
    {nullptr, nullptr, nullptr, nullptr, AttrType::Name, 0, 0, 0, 0, nullptr, 0, 0, kNone},
};

namespace {

// Each "/"-separated alternative of a keyword list.
template <typename Fn>
bool anyAlternative(const char* keywords, Fn fn) {
  // Passes each "/"-separated alternative to fn as a start and a length, stopping at the first
  // true result. For example, "TYPE/CHLTYPE" gives ("TYPE",4) and then ("CHLTYPE",7).
  const char* p = keywords;
  while (*p) {
    const char* slash = std::strchr(p, '/');
    size_t length = slash ? static_cast<size_t>(slash - p) : std::strlen(p);
    if (fn(p, length)) return true;
    // Steps over the slash as well. Without a slash, p reaches the terminating NUL and the loop
    // ends.
    p += length + (slash ? 1 : 0);
  }
  return false;
}

}  // namespace

// Scans rows up to the null-keyword row. A match needs equal length and equal bytes in any case,
// so "chltype" finds TYPE/CHLTYPE but "CHL" finds nothing. The first matching row wins.
const ClientAttr* chlFindAttr(const ClientAttr* table, const std::string& keyword) {
  for (const ClientAttr* a = table; a->keyword; a++) {
    bool hit = anyAlternative(a->keyword, [&](const char* k, size_t n) {
      return n == keyword.size() && memicmp(k, keyword.data(), n) == 0;
    });
    if (hit) return a;
  }
  return nullptr;
}

// Returns the text after the last slash, or the whole keyword when there is no slash.
std::string chlDisplayKeyword(const ClientAttr* attr) {
  const char* slash = std::strrchr(attr->keyword, '/');
  return slash ? slash + 1 : attr->keyword;
}

// Looks up a whole word in any case. A null table gives null instead of being read.
const ClientChoice* chlFindChoice(const ClientChoice* choices, const std::string& word) {
  for (const ClientChoice* c = choices; c && c->keyword; c++) {
    if (stricmp(c->keyword, word.c_str()) == 0) return c;
  }
  return nullptr;
}

// Returns the first entry holding the value. When this is null, choiceText shows the number
// instead.
const char* chlChoiceKeyword(const ClientChoice* choices, int32_t value) {
  for (const ClientChoice* c = choices; c && c->keyword; c++) {
    if (c->value == value) return c->keyword;
  }
  return nullptr;
}
