// Value tables shared by the channel, channel status, cluster queue manager and
// listener attribute tables, one value per line.
#include "mqi/cd.h"
#include "mqi/values.h"
#include "vocabulary/values_mqsc_channel.h"
#include "vocabulary/values_mqsc_common.h"

namespace {

// Passes two capability identifiers as need and need2 with no exclusion, so a row carrying this
// level asks for both the distributed-platform capability and the V710 capability; in this file
// only the MQTT channel-type rows use it.
constexpr MqscLevel DIST710 = mqscLevel(MQSC_CAP_DIST, MQSC_CAP_V710);
// A single needed capability with need2 and exclude left at 0; the AMQP channel-type rows in both
// channel-type tables use it without also naming MQSC_CAP_DIST.
constexpr MqscLevel AMQP = mqscLevel(MQSC_CAP_AMQP);
// Gates the NetBIOS and SPX rows in both transport tables; TCP and LU 6.2 rows carry no level and
// so need no capability.
constexpr MqscLevel WINDOWS = mqscLevel(MQSC_CAP_WINDOWS);
// Used only by the CipherSpec rows for the alias names and TLS 1.3 names.
constexpr MqscLevel V914 = mqscLevel(MQSC_CAP_V914);
// Gates only the two LZ4 rows of ValsCompMsg; every other compression value carries no level.
constexpr MqscLevel V940 = mqscLevel(MQSC_CAP_V940);
// Gates the ONLYMCA and ALTMCA rows of ValsPutAut; DEF and CTX carry no level.
constexpr MqscLevel ZOS = mqscLevel(MQSC_CAP_ZOS);
// Gates the weak and deprecated CipherSpec rows; like the others it fills only need, leaving need2
// and exclude at 0.
constexpr MqscLevel WEAK = mqscLevel(MQSC_CAP_WEAKCIPH);
// MQSC_VALUE_ALL is already mqscValue's default objects argument, but rows that pass a level must
// also spell out objects, because C++ cannot skip a default argument that comes before another
// one.
constexpr int32_t ALL = MQSC_VALUE_ALL;
// Used only as the objects argument of the DECnet row in ValsTrpType; that row passes no level, so
// it keeps the default empty MqscLevel.
constexpr int32_t NEVER = MQSC_VALUE_NEVER;

}  // namespace

// Rows without a level argument get an empty MqscLevel and every object class; only MQTT and AMQP
// are gated. Like every table here, it ends with MQSC_VALUES_END, and the header declares the
// array without a bound, so that entry is its only end marker.
const MqscValue ValsChlType[] = {
    mqscValue(MQCHT_SENDER, "Sender", "SDR"),
    mqscValue(MQCHT_SERVER, "Server", "SVR"),
    mqscValue(MQCHT_RECEIVER, "Receiver", "RCVR"),
    mqscValue(MQCHT_REQUESTER, "Requester", "RQSTR"),
    mqscValue(MQCHT_CLNTCONN, "Client connection", "CLNTCONN"),
    mqscValue(MQCHT_SVRCONN, "Server connection", "SVRCONN"),
    mqscValue(MQCHT_CLUSSDR, "Cluster sender", "CLUSSDR"),
    mqscValue(MQCHT_CLUSRCVR, "Cluster receiver", "CLUSRCVR"),
    mqscValue(MQCHT_MQTT, "MQ Telemetry", "MQTT", ALL, DIST710),
    mqscValue(MQCHT_AMQP, "AMQP", "AMQP", ALL, AMQP),
    MQSC_VALUES_END,
};

// Holds the same rows and levels as ValsChlType, with an MQCHT_ALL row placed first; the two
// arrays share no rows, so a new channel type has to be added to both.
const MqscValue ValsChlTypeAll[] = {
    mqscValue(MQCHT_ALL, "All", "ALL"),
    mqscValue(MQCHT_SENDER, "Sender", "SDR"),
    mqscValue(MQCHT_SERVER, "Server", "SVR"),
    mqscValue(MQCHT_RECEIVER, "Receiver", "RCVR"),
    mqscValue(MQCHT_REQUESTER, "Requester", "RQSTR"),
    mqscValue(MQCHT_CLNTCONN, "Client connection", "CLNTCONN"),
    mqscValue(MQCHT_SVRCONN, "Server connection", "SVRCONN"),
    mqscValue(MQCHT_CLUSSDR, "Cluster sender", "CLUSSDR"),
    mqscValue(MQCHT_CLUSRCVR, "Cluster receiver", "CLUSRCVR"),
    mqscValue(MQCHT_MQTT, "MQ Telemetry", "MQTT", ALL, DIST710),
    mqscValue(MQCHT_AMQP, "AMQP", "AMQP", ALL, AMQP),
    MQSC_VALUES_END,
};

// NetBIOS and SPX exist on Windows only; DECnet is still recognised in old
// definitions but no longer offered.
const MqscValue ValsTrpType[] = {
    mqscValue(MQXPT_TCP, "TCP", "TCP"),
    mqscValue(MQXPT_LU62, "LU 6.2", "LU62"),
    mqscValue(MQXPT_NETBIOS, "NetBIOS", "NETBIOS", ALL, WINDOWS),
    mqscValue(MQXPT_SPX, "SPX", "SPX", ALL, WINDOWS),
    mqscValue(MQXPT_DECNET, "DECnet", "DECNET", NEVER),
    MQSC_VALUES_END,
};

// Differs from ValsTrpType in two ways: it puts an MQXPT_ALL row first, and it has no DECnet row,
// so DECNET is not among this table's keywords at all. The Windows-only transports keep the same
// WINDOWS gate.
const MqscValue ValsTrpTypeAll[] = {
    mqscValue(MQXPT_ALL, "All", "ALL"),
    mqscValue(MQXPT_TCP, "TCP", "TCP"),
    mqscValue(MQXPT_LU62, "LU 6.2", "LU62"),
    mqscValue(MQXPT_NETBIOS, "NetBIOS", "NETBIOS", ALL, WINDOWS),
    mqscValue(MQXPT_SPX, "SPX", "SPX", ALL, WINDOWS),
    MQSC_VALUES_END,
};

// Header compression offers two values, both at every level and for every object class.
const MqscValue ValsCompHdr[] = {
    mqscValue(MQCOMPRESS_NONE, "None", "NONE"),
    mqscValue(MQCOMPRESS_SYSTEM, "System", "SYSTEM"),
    MQSC_VALUES_END,
};

// MQCOMPRESS_NONE is the same constant that ValsCompHdr uses for NONE. ANY sits last, after the
// algorithm-specific values, and only the LZ4 pair depends on a command level.
const MqscValue ValsCompMsg[] = {
    mqscValue(MQCOMPRESS_NONE, "None", "NONE"),
    mqscValue(MQCOMPRESS_RLE, "Run-length encoding", "RLE"),
    mqscValue(MQCOMPRESS_ZLIBFAST, "zlib fast", "ZLIBFAST"),
    mqscValue(MQCOMPRESS_ZLIBHIGH, "zlib high", "ZLIBHIGH"),
    mqscValue(MQCOMPRESS_LZ4FAST, "LZ4 fast", "LZ4FAST", ALL, V940),
    mqscValue(MQCOMPRESS_LZ4HIGH, "LZ4 high", "LZ4HIGH", ALL, V940),
    mqscValue(MQCOMPRESS_ANY, "Any", "ANY"),
    MQSC_VALUES_END,
};

// A separate YES/NO table mapped onto the MQCDC sender-conversion constants, instead of the shared
// ValsYesNo with its MQSYSP values.
const MqscValue ValsConvert[] = {
    mqscValue(MQCDC_SENDER_CONVERSION, "Yes", "YES"),
    mqscValue(MQCDC_NO_SENDER_CONVERSION, "No", "NO"),
    MQSC_VALUES_END,
};

// Two MCA types, neither gated by level or object class.
const MqscValue ValsMcaType[] = {
    mqscValue(MQMCAT_PROCESS, "Process", "PROCESS"),
    mqscValue(MQMCAT_THREAD, "Thread", "THREAD"),
    MQSC_VALUES_END,
};

// Two non-persistent message speeds, neither gated by level or object class.
const MqscValue ValsNpmSpeed[] = {
    mqscValue(MQNPMS_FAST, "Fast", "FAST"),
    mqscValue(MQNPMS_NORMAL, "Normal", "NORMAL"),
    MQSC_VALUES_END,
};

// ONLYMCA and ALTMCA exist on z/OS only.
const MqscValue ValsPutAut[] = {
    mqscValue(MQPA_DEFAULT, "Default", "DEF"),
    mqscValue(MQPA_CONTEXT, "Context", "CTX"),
    mqscValue(MQPA_ONLY_MCA, "Only MCA", "ONLYMCA", ALL, ZOS),
    mqscValue(MQPA_ALTERNATE_OR_MCA, "Alternate or MCA", "ALTMCA", ALL, ZOS),
    MQSC_VALUES_END,
};

// Two client-authentication values, both offered at every level and for every object class.
const MqscValue ValsSslCAuth[] = {
    mqscValue(MQSCA_REQUIRED, "Required", "REQUIRED"),
    mqscValue(MQSCA_OPTIONAL, "Optional", "OPTIONAL"),
    MQSC_VALUES_END,
};

// YES/NO mapped onto the MQUSEDLQ constants rather than ValsYesNo's MQSYSP values.
const MqscValue ValsUseDlq[] = {
    mqscValue(MQUSEDLQ_YES, "Yes", "YES"),
    mqscValue(MQUSEDLQ_NO, "No", "NO"),
    MQSC_VALUES_END,
};

// The keyword column (COMPAT) and the text column (Compatible) differ here. MQPROP_ALL is mapped
// to the keyword ALL; it is not a catch-all filter value.
const MqscValue ValsChlPropCtl[] = {
    mqscValue(MQPROP_COMPATIBILITY, "Compatible", "COMPAT"),
    mqscValue(MQPROP_NONE, "None", "NONE"),
    mqscValue(MQPROP_ALL, "All", "ALL"),
    MQSC_VALUES_END,
};

// Holds a single row, so AUTO is the only keyword this table lists.
const MqscValue ValsKaInt[] = {
    mqscValue(MQKAI_AUTO, "Automatic", "AUTO"),
    MQSC_VALUES_END,
};

// Besides the three dispositions, this table lists DEFAULT and ALL as ordinary rows with no level
// or object restriction.
const MqscValue ValsChlDisp[] = {
    mqscValue(MQCHLD_PRIVATE, "Private", "PRIVATE"),
    mqscValue(MQCHLD_SHARED, "Shared", "SHARED"),
    mqscValue(MQCHLD_FIXSHARED, "Fixed shared", "FIXSHARED"),
    mqscValue(MQCHLD_DEFAULT, "Default", "DEFAULT"),
    mqscValue(MQCHLD_ALL, "All", "ALL"),
    MQSC_VALUES_END,
};

// Twelve channel states, each offered at every level and for every object class.
const MqscValue ValsChlStatus[] = {
    mqscValue(MQCHS_INACTIVE, "Inactive", "INACTIVE"),
    mqscValue(MQCHS_BINDING, "Binding", "BINDING"),
    mqscValue(MQCHS_STARTING, "Starting", "STARTING"),
    mqscValue(MQCHS_RUNNING, "Running", "RUNNING"),
    mqscValue(MQCHS_STOPPING, "Stopping", "STOPPING"),
    mqscValue(MQCHS_RETRYING, "Retrying", "RETRYING"),
    mqscValue(MQCHS_STOPPED, "Stopped", "STOPPED"),
    mqscValue(MQCHS_REQUESTING, "Requesting", "REQUESTING"),
    mqscValue(MQCHS_PAUSED, "Paused", "PAUSED"),
    mqscValue(MQCHS_DISCONNECTED, "Disconnected", "DISCONNECTED"),
    mqscValue(MQCHS_INITIALIZING, "Initializing", "INITIALIZING"),
    mqscValue(MQCHS_SWITCHING, "Switching", "SWITCHING"),
    MQSC_VALUES_END,
};

// Two in-doubt resolutions mapped onto the MQIDO constants, with no level or object restriction.
const MqscValue ValsCommitBackout[] = {
    mqscValue(MQIDO_COMMIT, "Commit", "COMMIT"),
    mqscValue(MQIDO_BACKOUT, "Backout", "BACKOUT"),
    MQSC_VALUES_END,
};

// CipherSpecs carry no MQ number; the aliases and TLS 1.3 names came with 9.1.4.
// Weak and deprecated CipherSpecs are offered only with the weakciph setting on.
const MqscValue ValsCipherSpec[] = {
    mqscValue(0, "Any", "ANY", ALL, V914),
    mqscValue(0, "Any TLS 1.2", "ANY_TLS12", ALL, V914),
    mqscValue(0, "Any TLS 1.2 or higher", "ANY_TLS12_OR_HIGHER", ALL, V914),
    mqscValue(0, "Any TLS 1.3", "ANY_TLS13", ALL, V914),
    mqscValue(0, "Any TLS 1.3 or higher", "ANY_TLS13_OR_HIGHER", ALL, V914),
    mqscValue(0, "TLS 1.3", "TLS_AES_128_GCM_SHA256", ALL, V914),
    mqscValue(0, "TLS 1.3", "TLS_AES_256_GCM_SHA384", ALL, V914),
    mqscValue(0, "TLS 1.3", "TLS_CHACHA20_POLY1305_SHA256", ALL, V914),
    mqscValue(0, "TLS 1.3", "TLS_AES_128_CCM_SHA256", ALL, V914),
    mqscValue(0, "TLS 1.3", "TLS_AES_128_CCM_8_SHA256", ALL, V914),
    mqscValue(0, "TLS 1.2", "ECDHE_ECDSA_AES_128_CBC_SHA256"),
    mqscValue(0, "TLS 1.2", "ECDHE_ECDSA_AES_256_CBC_SHA384"),
    mqscValue(0, "TLS 1.2", "ECDHE_ECDSA_AES_128_GCM_SHA256"),
    mqscValue(0, "TLS 1.2", "ECDHE_ECDSA_AES_256_GCM_SHA384"),
    mqscValue(0, "TLS 1.2", "ECDHE_ECDSA_CHACHA20_POLY1305_SHA256"),
    mqscValue(0, "TLS 1.2", "ECDHE_RSA_AES_128_CBC_SHA256"),
    mqscValue(0, "TLS 1.2", "ECDHE_RSA_AES_256_CBC_SHA384"),
    mqscValue(0, "TLS 1.2", "ECDHE_RSA_AES_128_GCM_SHA256"),
    mqscValue(0, "TLS 1.2", "ECDHE_RSA_AES_256_GCM_SHA384"),
    mqscValue(0, "TLS 1.2", "ECDHE_RSA_CHACHA20_POLY1305_SHA256"),
    mqscValue(0, "TLS 1.2", "TLS_RSA_WITH_AES_128_CBC_SHA256"),
    mqscValue(0, "TLS 1.2", "TLS_RSA_WITH_AES_256_CBC_SHA256"),
    mqscValue(0, "TLS 1.2", "TLS_RSA_WITH_AES_128_GCM_SHA256"),
    mqscValue(0, "TLS 1.2", "TLS_RSA_WITH_AES_256_GCM_SHA384"),
    mqscValue(0, "TLS 1.2 weak", "ECDHE_ECDSA_3DES_EDE_CBC_SHA256", ALL, WEAK),
    mqscValue(0, "TLS 1.2 weak", "ECDHE_ECDSA_NULL_SHA256", ALL, WEAK),
    mqscValue(0, "TLS 1.2 weak", "ECDHE_ECDSA_RC4_128_SHA256", ALL, WEAK),
    mqscValue(0, "TLS 1.2 weak", "ECDHE_RSA_3DES_EDE_CBC_SHA256", ALL, WEAK),
    mqscValue(0, "TLS 1.2 weak", "ECDHE_RSA_NULL_SHA256", ALL, WEAK),
    mqscValue(0, "TLS 1.2 weak", "ECDHE_RSA_RC4_128_SHA256", ALL, WEAK),
    mqscValue(0, "TLS 1.2 weak", "TLS_RSA_WITH_NULL_SHA256", ALL, WEAK),
    mqscValue(0, "TLS 1.0 weak", "TLS_RSA_WITH_AES_128_CBC_SHA", ALL, WEAK),
    mqscValue(0, "TLS 1.0 weak", "TLS_RSA_WITH_AES_256_CBC_SHA", ALL, WEAK),
    mqscValue(0, "TLS 1.0 weak", "TLS_RSA_WITH_3DES_EDE_CBC_SHA", ALL, WEAK),
    mqscValue(0, "TLS 1.0 weak", "TLS_RSA_WITH_DES_CBC_SHA", ALL, WEAK),
    mqscValue(0, "TLS 1.0 weak", "FIPS_WITH_3DES_EDE_CBC_SHA", ALL, WEAK),
    mqscValue(0, "TLS 1.0 weak", "FIPS_WITH_DES_CBC_SHA", ALL, WEAK),
    mqscValue(0, "SSL 3.0 weak", "TRIPLE_DES_SHA_US", ALL, WEAK),
    mqscValue(0, "SSL 3.0 weak", "RC4_SHA_US", ALL, WEAK),
    mqscValue(0, "SSL 3.0 weak", "RC4_MD5_US", ALL, WEAK),
    mqscValue(0, "SSL 3.0 weak", "RC4_MD5_EXPORT", ALL, WEAK),
    mqscValue(0, "SSL 3.0 weak", "RC2_MD5_EXPORT", ALL, WEAK),
    mqscValue(0, "SSL 3.0 weak", "DES_SHA_EXPORT", ALL, WEAK),
    mqscValue(0, "SSL 3.0 weak", "DES_SHA_EXPORT1024", ALL, WEAK),
    mqscValue(0, "SSL 3.0 weak", "RC4_56_SHA_EXPORT1024", ALL, WEAK),
    mqscValue(0, "SSL 3.0 weak", "NULL_SHA", ALL, WEAK),
    mqscValue(0, "SSL 3.0 weak", "NULL_MD5", ALL, WEAK),
    MQSC_VALUES_END,
};
