// Attribute tables of the queue manager: ALTER/DISPLAY QMGR with the queue
// manager actions (PING, REFRESH, RESET, RESUME, SUSPEND, STOP), and DISPLAY QMSTATUS.
// Columns: level, verbs, object classes, type, name, values, named object, flags.
#include "mqi/cno.h"
#include "mqi/od.h"
#include "mqi/values.h"
#include "vocabulary/fields_levels.h"
#include "vocabulary/mqsc_tables.h"
#include "vocabulary/values_mqsc_common.h"
#include "vocabulary/values_mqsc_queues.h"

namespace {

using namespace fieldlevel;

// Every table from here to the end of the namespace is visible only in this file, so only
// QmgrFields and QmStatusFields below can name them. Shared tables such as ValsEnabled, ValsOnOff
// and ValsEvents come from the included headers instead. Each entry pairs an MQI constant with a
// label and an MQSC keyword, held as separate strings. MQSC_VALUES_END closes every table, so a
// new entry must go above it. This table serves both ACTIVREC and ROUTEREC; both rows take it with
// DISPLAY and ALTER from level V600.
const MqscValue ValsRecording[] = {
    mqscValue(MQRECORDING_DISABLED, "Disabled", "DISABLED"),
    mqscValue(MQRECORDING_MSG, "Message", "MSG"),
    mqscValue(MQRECORDING_Q, "Queue", "QUEUE"),
    MQSC_VALUES_END,
};

// Only the ADOPTCHK row uses this table, with DISPLAY and ALTER at level ZOS600. The keywords
// NETADDR and QMNAME are short forms of their labels, so editing a label leaves the accepted
// keyword unchanged, and the reverse.
const MqscValue ValsAdoptCheck[] = {
    mqscValue(MQADOPT_CHECK_ALL, "All", "ALL"),
    mqscValue(MQADOPT_CHECK_NET_ADDR, "Network address", "NETADDR"),
    mqscValue(MQADOPT_CHECK_NONE, "None", "NONE"),
    mqscValue(MQADOPT_CHECK_Q_MGR_NAME, "Qmgr name", "QMNAME"),
    MQSC_VALUES_END,
};

// Used by ADOPTMCA, which carries the same ZOS600 level and verbs as ADOPTCHK, so the two
// attributes are offered together.
const MqscValue ValsAdoptType[] = {
    mqscValue(MQADOPT_TYPE_ALL, "All", "ALL"),
    mqscValue(MQADOPT_TYPE_NO, "No", "NO"),
    MQSC_VALUES_END,
};

// Capabilities the queue manager reports (ADVCAP, SPLCAP).
const MqscValue ValsAuthEvScope[] = {
    mqscValue(MQAUSC_FAILURES, "Failures", "FAILURES"),
    mqscValue(MQAUSC_ALLCONNS, "All connections", "ALLCONNS"),
    mqscValue(MQAUSC_ALLCHECKS, "All checks", "ALLCHECKS"),
    MQSC_VALUES_END,
};

// ADVCAP and SPLCAP both take this table, and both rows list only the d verb, with no A, so these
// keywords appear on DISPLAY alone. ValsCapYesNo maps the same two MQCAP constants to YES and NO.
// The table a row names therefore decides whether MQCAP_SUPPORTED reads as ENABLED or as YES.
const MqscValue ValsCapability[] = {
    mqscValue(MQCAP_SUPPORTED, "Enabled", "ENABLED"),
    mqscValue(MQCAP_NOT_SUPPORTED, "Disabled", "DISABLED"),
    MQSC_VALUES_END,
};

// Only AMQPCAP, a display-only row at level DIST, uses this YES/NO spelling of the two MQCAP
// constants.
const MqscValue ValsCapYesNo[] = {
    mqscValue(MQCAP_SUPPORTED, "Yes", "YES"),
    mqscValue(MQCAP_NOT_SUPPORTED, "No", "NO"),
    MQSC_VALUES_END,
};

// Used by CERTVPOL at level DIST710 for DISPLAY and ALTER. The keyword RFC5280 is the label with
// its space removed.
const MqscValue ValsCertVPol[] = {
    mqscValue(MQ_CERT_VAL_POLICY_ANY, "Any", "ANY"),
    mqscValue(MQ_CERT_VAL_POLICY_RFC5280, "RFC 5280", "RFC5280"),
    MQSC_VALUES_END,
};

// Used by CFCONLOS at level ZOS710, which DISPLAY shows and ALTER sets.
const MqscValue ValsConLos[] = {
    mqscValue(MQCFCONLOS_TERMINATE, "Terminate", "TERMINATE"),
    mqscValue(MQCFCONLOS_TOLERATE, "Tolerate", "TOLERATE"),
    MQSC_VALUES_END,
};

// Only the CHAD row uses this table, at level DIST. The related CHADEV row takes the shared
// ValsEvents table, and CHADEXIT is a plain string with no value table.
const MqscValue ValsChad[] = {
    mqscValue(MQCHAD_ENABLED, "Enabled", "ENABLED"),
    mqscValue(MQCHAD_DISABLED, "Disabled", "DISABLED"),
    MQSC_VALUES_END,
};

// Used by the CHLAUTH row, offered from level V710 on DISPLAY and ALTER.
const MqscValue ValsChlAuth[] = {
    mqscValue(MQCHLA_ENABLED, "Enabled", "ENABLED"),
    mqscValue(MQCHLA_DISABLED, "Disabled", "DISABLED"),
    MQSC_VALUES_END,
};

// Used by DEFCLXQ from level V750. SCTQ is the short keyword for the long label of MQCLXQ_SCTQ.
const MqscValue ValsDefClXQ[] = {
    mqscValue(MQCLXQ_SCTQ, "System cluster transmission queue", "SCTQ"),
    mqscValue(MQCLXQ_CHANNEL, "Channel", "CHANNEL"),
    MQSC_VALUES_END,
};

// Used by DNSWLM at level ZOS600; its companion DNSGROUP at the same level is a plain string.
const MqscValue ValsDnsWlm[] = {
    mqscValue(MQDNSWLM_YES, "Yes", "YES"),
    mqscValue(MQDNSWLM_NO, "No", "NO"),
    MQSC_VALUES_END,
};

// OFF is the only named value. The EXPRYINT row, at level ZOS, is an integer that carries
// MQSC_UNIT_SECONDS, so any setting other than MQEXPI_OFF has no entry here.
const MqscValue ValsExpiryInterval[] = {
    mqscValue(MQEXPI_OFF, "Off", "OFF"),
    MQSC_VALUES_END,
};

// The FACILITY row takes this table only with SUSPEND and RESUME (verbs "U*u*"), at level ZOS.
// DISPLAY and ALTER do not list FACILITY.
const MqscValue ValsFacility[] = {
    mqscValue(MQQMFAC_DB2, "Db2", "DB2"),
    mqscValue(MQQMFAC_IMS_BRIDGE, "IMS bridge", "IMSBRIDGE"),
    MQSC_VALUES_END,
};

// Used by GROUPUR at level ZOS710 on DISPLAY and ALTER.
const MqscValue ValsGroupUr[] = {
    mqscValue(MQGUR_ENABLED, "Enabled", "ENABLED"),
    mqscValue(MQGUR_DISABLED, "Disabled", "DISABLED"),
    MQSC_VALUES_END,
};

// Used by IGQ at level QSG; IGQAUT and IGQUSER share that level.
const MqscValue ValsIgq[] = {
    mqscValue(MQIGQ_ENABLED, "Enabled", "ENABLED"),
    mqscValue(MQIGQ_DISABLED, "Disabled", "DISABLED"),
    MQSC_VALUES_END,
};

// Used by IGQAUT at level QSG. The keywords DEF, CTX, ONLYIGQ and ALTIGQ abbreviate their labels.
// Each of the four constants is listed once.
const MqscValue ValsIgqAut[] = {
    mqscValue(MQIGQPA_DEFAULT, "Default", "DEF"),
    mqscValue(MQIGQPA_CONTEXT, "Context", "CTX"),
    mqscValue(MQIGQPA_ONLY_IGQ, "Only IGQ", "ONLYIGQ"),
    mqscValue(MQIGQPA_ALTERNATE_OR_IGQ, "Alternate or IGQ", "ALTIGQ"),
    MQSC_VALUES_END,
};

// IMGINTVL, at level DIST902, is an integer in minutes (MQSC_UNIT_MINUTES). OFF is the only value
// with a keyword.
const MqscValue ValsImgInterval[] = {
    mqscValue(MQMEDIMGINTVL_OFF, "Off", "OFF"),
    MQSC_VALUES_END,
};

// IMGLOGLN, at level DIST902, is an integer in megabytes. OFF, for MQMEDIMGLOGLN_OFF, is the only
// named value.
const MqscValue ValsImgLogLength[] = {
    mqscValue(MQMEDIMGLOGLN_OFF, "Off", "OFF"),
    MQSC_VALUES_END,
};

// Used by IMGSCHED at level DIST902. The keyword for automatic scheduling is AUTO, not the label
// Automatic.
const MqscValue ValsImgSched[] = {
    mqscValue(MQMEDIMGSCHED_MANUAL, "Manual", "MANUAL"),
    mqscValue(MQMEDIMGSCHED_AUTO, "Automatic", "AUTO"),
    MQSC_VALUES_END,
};

// Used by IPADDRV, offered from level V530 on DISPLAY and ALTER.
const MqscValue ValsIpAddrV[] = {
    mqscValue(MQIPADDR_IPV4, "IPv4", "IPV4"),
    mqscValue(MQIPADDR_IPV6, "IPv6", "IPV6"),
    MQSC_VALUES_END,
};

// MARKINT, at level V700, is an integer in milliseconds. NOLIMIT names MQMMBI_UNLIMITED and is the
// table's only entry.
const MqscValue ValsMarkInterval[] = {
    mqscValue(MQMMBI_UNLIMITED, "No limit", "NOLIMIT"),
    MQSC_VALUES_END,
};

// MAXPROPL, at level V700, is an integer in bytes. NOLIMIT here names MQPROP_UNRESTRICTED_LENGTH.
// ValsMarkInterval uses the same keyword for a different constant, so the keyword's meaning
// depends on which table the row names.
const MqscValue ValsMaxPropL[] = {
    mqscValue(MQPROP_UNRESTRICTED_LENGTH, "No limit", "NOLIMIT"),
    MQSC_VALUES_END,
};

// The MODE row takes this table only with STOP and SUSPEND (verbs "S*U*"), at level ZOS. The event
// processor's STOP MODE in fields_pylo.cpp uses its own kStopMode table with plain numbers 1 and
// 2, not these MQMODE constants.
const MqscValue ValsStopMode[] = {
    mqscValue(MQMODE_QUIESCE, "Quiesce", "QUIESCE"),
    mqscValue(MQMODE_FORCE, "Force", "FORCE"),
    MQSC_VALUES_END,
};

// Object types whose configuration events REFRESH QMGR TYPE(CONFIGEV) regenerates.
const MqscValue ValsRefreshObject[] = {
    mqscValue(MQOT_ALL, "All", "ALL"),
    mqscValue(MQOT_AUTH_INFO, "Authentication information", "AUTHINFO"),
    mqscValue(MQOT_CF_STRUC, "CF structure", "CFSTRUCT"),
    mqscValue(MQOT_CHANNEL, "Channel", "CHANNEL"),
    mqscValue(MQOT_CHLAUTH, "Channel authentication", "CHLAUTH"),
    mqscValue(MQOT_COMM_INFO, "Communication information", "COMMINFO"),
    mqscValue(MQOT_LISTENER, "Listener", "LISTENER"),
    mqscValue(MQOT_NAMELIST, "Namelist", "NAMELIST"),
    mqscValue(MQOT_NONE, "None", "NONE"),
    mqscValue(MQOT_PROCESS, "Process", "PROCESS"),
    mqscValue(MQOT_ALIAS_Q, "Alias queue", "QALIAS"),
    mqscValue(MQOT_LOCAL_Q, "Local queue", "QLOCAL"),
    mqscValue(MQOT_Q_MGR, "Queue manager", "QMGR"),
    mqscValue(MQOT_MODEL_Q, "Model queue", "QMODEL"),
    mqscValue(MQOT_REMOTE_Q, "Remote queue", "QREMOTE"),
    mqscValue(MQOT_Q, "Queue", "QUEUE"),
    mqscValue(MQOT_SERVICE, "Service", "SERVICE"),
    mqscValue(MQOT_STORAGE_CLASS, "Storage class", "STGCLASS"),
    mqscValue(MQOT_TOPIC, "Topic", "TOPIC"),
    MQSC_VALUES_END,
};

// PLATFORM is display-only. The keywords do not always follow the labels. MQPL_ZOS is labelled
// z/OS but has the keyword MVS. The keyword WINDOWS belongs to MQPL_WINDOWS, labelled Windows 3.1,
// while the label Windows goes with MQPL_WINDOWS_NT and its keyword WINDOWSNT.
const MqscValue ValsPlatform[] = {
    mqscValue(MQPL_ZOS, "z/OS", "MVS"),
    mqscValue(MQPL_OS2, "OS/2", "OS2"),
    mqscValue(MQPL_UNIX, "Unix", "UNIX"),
    mqscValue(MQPL_OS400, "IBM i", "OS400"),
    mqscValue(MQPL_WINDOWS, "Windows 3.1", "WINDOWS"),
    mqscValue(MQPL_WINDOWS_NT, "Windows", "WINDOWSNT"),
    mqscValue(MQPL_VMS, "OpenVMS", "VMS"),
    mqscValue(MQPL_NSK, "NonStop", "NSK"),
    mqscValue(MQPL_VSE, "VSE", "VSE"),
    mqscValue(MQPL_APPLIANCE, "Appliance", "APPLIANCE"),
    MQSC_VALUES_END,
};

// Used by PSCLUS, offered from level V800 on DISPLAY and ALTER.
const MqscValue ValsPsClus[] = {
    mqscValue(MQPSCLUS_ENABLED, "Enabled", "ENABLED"),
    mqscValue(MQPSCLUS_DISABLED, "Disabled", "DISABLED"),
    MQSC_VALUES_END,
};

// Used by PSMODE at level V700, alongside the other PS* publish/subscribe rows of that level.
const MqscValue ValsPsMode[] = {
    mqscValue(MQPSM_COMPAT, "Compatible", "COMPAT"),
    mqscValue(MQPSM_DISABLED, "Disabled", "DISABLED"),
    mqscValue(MQPSM_ENABLED, "Enabled", "ENABLED"),
    MQSC_VALUES_END,
};

// Undelivered non-persistent and persistent publications.
const MqscValue ValsPsNpMsg[] = {
    mqscValue(MQUNDELIVERED_DISCARD, "Discard", "DISCARD"),
    mqscValue(MQUNDELIVERED_KEEP, "Keep", "KEEP"),
    MQSC_VALUES_END,
};

// Used by PSNPRES at level V700. Its last two entries reuse MQUNDELIVERED_DISCARD and
// MQUNDELIVERED_KEEP with the same keywords as ValsPsNpMsg. As a result, the two PSNPMSG values
// are a subset of the four accepted here.
const MqscValue ValsPsNpRes[] = {
    mqscValue(MQUNDELIVERED_NORMAL, "Normal", "NORMAL"),
    mqscValue(MQUNDELIVERED_SAFE, "Safe", "SAFE"),
    mqscValue(MQUNDELIVERED_DISCARD, "Discard", "DISCARD"),
    mqscValue(MQUNDELIVERED_KEEP, "Keep", "KEEP"),
    MQSC_VALUES_END,
};

// Used by PSSYNCPT at level V700; IFPER is the keyword for MQSYNCPOINT_IFPER.
const MqscValue ValsPsSyncPt[] = {
    mqscValue(MQSYNCPOINT_YES, "Yes", "YES"),
    mqscValue(MQSYNCPOINT_IFPER, "If persistent", "IFPER"),
    MQSC_VALUES_END,
};

// Used by RCVTTYPE at level ZOS600. The related RCVTIME and RCVTMIN rows share that level and are
// plain integers in seconds with no value table.
const MqscValue ValsRcvTimeType[] = {
    mqscValue(MQRCVTIME_MULTIPLY, "Multiply", "MULTIPLY"),
    mqscValue(MQRCVTIME_ADD, "Add", "ADD"),
    mqscValue(MQRCVTIME_EQUAL, "Equal", "EQUAL"),
    MQSC_VALUES_END,
};

// Used by REVDNS, offered from level V710 on DISPLAY and ALTER.
const MqscValue ValsRevDns[] = {
    mqscValue(MQRDNS_ENABLED, "Enabled", "ENABLED"),
    mqscValue(MQRDNS_DISABLED, "Disabled", "DISABLED"),
    MQSC_VALUES_END,
};

// Start of the channel initiator and the command server with the queue manager.
const MqscValue ValsServiceControl[] = {
    mqscValue(MQSVC_CONTROL_Q_MGR, "Qmgr", "QMGR"),
    mqscValue(MQSVC_CONTROL_MANUAL, "Manual", "MANUAL"),
    MQSC_VALUES_END,
};

// Used by SCYCASE at level ZOS600.
const MqscValue ValsScyCase[] = {
    mqscValue(MQSCYC_UPPER, "Upper", "UPPER"),
    mqscValue(MQSCYC_MIXED, "Mixed", "MIXED"),
    MQSC_VALUES_END,
};

// Used by SQQMNAME at level QSG on DISPLAY and ALTER.
const MqscValue ValsSqQmName[] = {
    mqscValue(MQSQQM_USE, "Use", "USE"),
    mqscValue(MQSQQM_IGNORE, "Ignore", "IGNORE"),
    MQSC_VALUES_END,
};

// Used by SSLFIPS, offered from level V600 on DISPLAY and ALTER.
const MqscValue ValsSslFips[] = {
    mqscValue(MQSSL_FIPS_YES, "Yes", "YES"),
    mqscValue(MQSSL_FIPS_NO, "No", "NO"),
    MQSC_VALUES_END,
};

// Used by SUITEB at level V710. That row is the only one in QmgrFields with type letter "l" rather
// than "i". The keywords 128_BIT and 192_BIT begin with digits.
const MqscValue ValsSuiteB[] = {
    mqscValue(MQ_SUITE_B_NONE, "None", "NONE"),
    mqscValue(MQ_SUITE_B_128_BIT, "128 bit", "128_BIT"),
    mqscValue(MQ_SUITE_B_192_BIT, "192 bit", "192_BIT"),
    MQSC_VALUES_END,
};

// Used by TCPKEEP at level ZOS600.
const MqscValue ValsTcpKeep[] = {
    mqscValue(MQTCPKEEP_YES, "Yes", "YES"),
    mqscValue(MQTCPKEEP_NO, "No", "NO"),
    MQSC_VALUES_END,
};

// Used by TCPSTACK at level ZOS600, beside TCPNAME and TCPCHL.
const MqscValue ValsTcpStack[] = {
    mqscValue(MQTCPSTACK_SINGLE, "Single", "SINGLE"),
    mqscValue(MQTCPSTACK_MULTIPLE, "Multiple", "MULTIPLE"),
    MQSC_VALUES_END,
};

// Used by TRAXSTR at level ZOS600. The neighbouring TRAXTBL row is an integer in megabytes with no
// value table.
const MqscValue ValsTraxStr[] = {
    mqscValue(MQTRAXSTR_YES, "Yes", "YES"),
    mqscValue(MQTRAXSTR_NO, "No", "NO"),
    MQSC_VALUES_END,
};

// TYPE of REFRESH QMGR and of RESET QMGR.
const MqscValue ValsQmgrActionType[] = {
    mqscValue(MQRT_CONFIGURATION, "Configuration events", "CONFIGEV"),
    mqscValue(MQRT_EXPIRY, "Expiry", "EXPIRY"),
    mqscValue(MQRT_NSPROC, "Name service", "NSPROC"),
    mqscValue(MQRT_PROXYSUB, "Proxy subscriptions", "PROXYSUB"),
    mqscValue(MQACT_ADVANCE_LOG, "Advance log", "ADVANCELOG"),
    mqscValue(MQACT_COLLECT_STATISTICS, "Statistics", "STATISTICS"),
    mqscValue(MQACT_PUBSUB, "Publish/subscribe", "PUBSUB"),
    MQSC_VALUES_END,
};

// Queue manager status values.
const MqscValue ValsQmStatus[] = {
    mqscValue(MQQMSTA_STARTING, "Starting", "STARTING"),
    mqscValue(MQQMSTA_RUNNING, "Running", "RUNNING"),
    mqscValue(MQQMSTA_QUIESCING, "Quiescing", "QUIESCING"),
    mqscValue(MQQMSTA_STANDBY, "Standby", "STANDBY"),
    MQSC_VALUES_END,
};

// QmStatusFields uses this table for its CHINIT and CMDSERV rows, both display-only.
// ValsServiceControl, used by SCHINIT and SCMDSERV in QmgrFields, instead sets how those services
// start. In QmgrFields, CHINIT is a "q" keyword rather than an integer with values.
const MqscValue ValsServiceStatus[] = {
    mqscValue(MQSVC_STATUS_STOPPED, "Stopped", "STOPPED"),
    mqscValue(MQSVC_STATUS_STARTING, "Starting", "STARTING"),
    mqscValue(MQSVC_STATUS_RUNNING, "Running", "RUNNING"),
    mqscValue(MQSVC_STATUS_STOPPING, "Stopping", "STOPPING"),
    mqscValue(MQSVC_STATUS_RETRYING, "Retrying", "RETRYING"),
    MQSC_VALUES_END,
};

// Used by LDAPCONN, the only QmStatusFields row whose level is V800 rather than ANY.
const MqscValue ValsLdapConn[] = {
    mqscValue(MQLDAPC_INACTIVE, "Inactive", "INACTIVE"),
    mqscValue(MQLDAPC_CONNECTED, "Connected", "CONNECTED"),
    mqscValue(MQLDAPC_ERROR, "Error", "ERROR"),
    MQSC_VALUES_END,
};

// Used by STANDBY in QmStatusFields. The keywords PERMIT and NOPERMIT are shorter than their
// labels.
const MqscValue ValsStandby[] = {
    mqscValue(MQSTDBY_PERMITTED, "Permitted", "PERMIT"),
    mqscValue(MQSTDBY_NOT_PERMITTED, "Not permitted", "NOPERMIT"),
    MQSC_VALUES_END,
};

}  // namespace

// Verbs: A ALTER, d DISPLAY, P PING, F REFRESH, r RESET, u RESUME, U SUSPEND, S STOP.
// CHINIT, CLUSTER, EVENT, PUBSUB and SYSTEM also select groups of attributes on DISPLAY.
MqscField QmgrFields[] = {
    mqscField(DIST600, "d A*", "", "i", "ACCTCONO", ValsEnabled),
    mqscField(DIST600, "d A*", "", "i", "ACCTINT", nullptr, nullptr, MQSC_UNIT_SECONDS),
    mqscField(DIST600, "d A*", "", "i", "ACCTMQI", ValsOnOff),
    mqscField(V600, "d A*", "", "i", "ACCTQ", ValsQmgrOnOff, nullptr, BY_OBJECT),
    mqscField(ZOS600, "d A*", "", "i", "ACTCHL"),
    mqscField(V600, "d A*", "", "i", "ACTIVREC", ValsRecording),
    mqscField(DIST710, "d A*", "", "i", "ACTVCONO", ValsEnabled),
    mqscField(DIST710, "d A*", "", "i", "ACTVTRC", ValsOnOff),
    mqscField(ZOS600, "d A*", "", "i", "ADOPTCHK", ValsAdoptCheck),
    mqscField(ZOS600, "d A*", "", "i", "ADOPTMCA", ValsAdoptType),
    mqscField(ANY, "d", "", "i", "ADVCAP", ValsCapability),
    mqscField(ANY, "d", "", "a", "ALL"),
    mqscField(ANY, "d", "", "s", "ALTDATE", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "s", "ALTTIME", nullptr, nullptr, TIME),
    mqscField(DIST, "d", "", "i", "AMQPCAP", ValsCapYesNo),
    mqscField(DIST, "d A*", "", "i", "AUTHEVSC", ValsAuthEvScope),
    mqscField(ANY, "d A*", "", "i", "AUTHOREV", ValsEvents),
    mqscField(ZOS, "d A*", "", "i", "BRIDGEEV", ValsEvents),
    mqscField(ANY, "d A*", "", "i", "CCSID", nullptr, nullptr, MQSC_FLD_IDENT),
    mqscField(V800, "d A*", "", "s", "CERTLABL"),
    mqscField(ZOS800, "d A*", "", "s", "CERTQSGL"),
    mqscField(DIST710, "d A*", "", "i", "CERTVPOL", ValsCertVPol),
    mqscField(ZOS710, "d A*", "", "i", "CFCONLOS", ValsConLos),
    mqscField(DIST, "d A*", "", "i", "CHAD", ValsChad),
    mqscField(DIST, "d A*", "", "i", "CHADEV", ValsEvents),
    mqscField(ANY, "d A*", "", "s", "CHADEXIT"),
    mqscField(ZOS600, "d A*", "", "i", "CHIADAPS"),
    mqscField(ZOS600, "d A*", "", "i", "CHIDISPS"),
    mqscField(ANY, "d", "", "q", "CHINIT"),
    mqscField(ZOS600, "d A*", "", "s", "CHISERVP"),
    mqscField(V710, "d A*", "", "i", "CHLAUTH", ValsChlAuth),
    mqscField(ANY, "d A*", "", "i", "CHLEV", ValsEventsException),
    mqscField(CLUS, "U*u*", "", "s", "CLUSNL", nullptr, NAMELIST),
    mqscField(CLUS, "d U*u*", "", "s", "CLUSTER"),
    mqscField(CLUS, "d A*", "", "s", "CLWLDATA"),
    mqscField(CLUS, "d A*", "", "s", "CLWLEXIT"),
    mqscField(CLUS, "d A*", "", "i", "CLWLLEN", nullptr, nullptr, MQSC_UNIT_BYTES),
    mqscField(V600, "d A*", "", "i", "CLWLMRUC"),
    mqscField(V600, "d A*", "", "i", "CLWLUSEQ", ValsClwlUseQ, nullptr, BY_OBJECT),
    mqscField(ANY, "d A*", "", "i", "CMDEV", ValsEventsNoDisplay),
    mqscField(ANY, "d", "", "i", "CMDLEVEL", nullptr, nullptr, MQSC_FLD_IDENT),
    mqscField(QSG, "d*A*F*r*u*U*S*", "", "q", "CMDSCOPE"),
    mqscField(ANY, "d", "", "s", "COMMANDQ", nullptr, QUEUE),
    mqscField(V600, "d A*", "", "i", "CONFIGEV", ValsEvents),
    mqscField(V800, "d A*", "", "s", "CONNAUTH", nullptr, &ObjDescAuthInfo),
    mqscField(ZOS, "d", "", "i", "CPILEVEL", nullptr, nullptr, MQSC_FLD_IDENT),
    mqscField(ANY, "d", "", "s", "CRDATE", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "s", "CRTIME", nullptr, nullptr, TIME),
    mqscField(V710, "d A*", "", "s", "CUSTOM"),
    mqscField(ANY, "d A*", "", "s", "DEADQ", nullptr, QUEUE),
    mqscField(V750, "d A*", "", "i", "DEFCLXQ", ValsDefClXQ),
    mqscField(ANY, "d A*", "", "s", "DEFXMITQ", nullptr, QUEUE),
    mqscField(ANY, "d A*", "", "s", "DESCR"),
    mqscField(DIST, "d", "", "i", "DISTL", ValsDistL),
    mqscField(ZOS600, "d A*", "", "s", "DNSGROUP"),
    mqscField(ZOS600, "d A*", "", "i", "DNSWLM", ValsDnsWlm),
    mqscField(ANY, "d", "", "q", "EVENT"),
    mqscField(ZOS, "d A*", "", "i", "EXPRYINT", ValsExpiryInterval, nullptr, MQSC_UNIT_SECONDS),
    mqscField(ZOS, "U*u*", "", "i", "FACILITY", ValsFacility),
    mqscField(ANY, "A", "", "q", "FORCE"),
    mqscField(ZOS710, "d A*", "", "i", "GROUPUR", ValsGroupUr),
    mqscField(QSG, "d A*", "", "i", "IGQ", ValsIgq),
    mqscField(QSG, "d A*", "", "i", "IGQAUT", ValsIgqAut),
    mqscField(QSG, "d A*", "", "s", "IGQUSER"),
    mqscField(DIST902, "d A*", "", "i", "IMGINTVL", ValsImgInterval, nullptr, MQSC_UNIT_MINUTES),
    mqscField(DIST902, "d A*", "", "i", "IMGLOGLN", ValsImgLogLength, nullptr, MQSC_UNIT_MEGABYTES),
    mqscField(DIST902, "d A*", "", "i", "IMGRCOVO", ValsYesNo),
    mqscField(DIST902, "d A*", "", "i", "IMGRCOVQ", ValsImgRcovQ, nullptr, BY_OBJECT),
    mqscField(DIST902, "d A*", "", "i", "IMGSCHED", ValsImgSched),
    mqscField(ANY, "F*", "", "i", "INCLINT", nullptr, nullptr, MQSC_UNIT_MINUTES),
    mqscField(ANY, "d A*", "", "i", "INHIBTEV", ValsEvents),
    mqscField(ANY, "d A*", "", "s", "INITKEY"),
    mqscField(V530, "d A*", "", "i", "IPADDRV", ValsIpAddrV),
    mqscField(ANY, "d A*", "", "s", "KEYRPWD"),
    mqscField(ANY, "d A*", "", "i", "LOCALEV", ValsEvents),
    mqscField(ZOS, "U u", "", "q", "LOG"),
    mqscField(DIST600, "d A*", "", "i", "LOGGEREV", ValsEvents),
    mqscField(ZOS600, "d A*", "", "i", "LSTRTMR", nullptr, nullptr, MQSC_UNIT_SECONDS),
    mqscField(ZOS600, "d A*", "", "i", "LU62ARM"),
    mqscField(ZOS600, "d A*", "", "i", "LU62CHL"),
    mqscField(ZOS600, "d A*", "", "s", "LUGROUP"),
    mqscField(ZOS600, "d A*", "", "s", "LUNAME"),
    mqscField(V700, "d A*", "", "i", "MARKINT", ValsMarkInterval, nullptr, MQSC_UNIT_MILLISECONDS),
    mqscField(ZOS600, "d A*", "", "i", "MAXCHL"),
    mqscField(ANY, "d A*", "", "i", "MAXHANDS"),
    mqscField(ANY, "d A*", "", "i", "MAXMSGL", nullptr, nullptr, MQSC_UNIT_BYTES),
    mqscField(V700, "d A*", "", "i", "MAXPROPL", ValsMaxPropL, nullptr, MQSC_UNIT_BYTES),
    mqscField(ANY, "d", "", "i", "MAXPRTY"),
    mqscField(ANY, "d A*", "", "i", "MAXUMSGS"),
    mqscField(ZOS, "S*U*", "", "i", "MODE", ValsStopMode),
    mqscField(V600, "d A*", "", "i", "MONACLS", ValsMonLevelQmgr),
    mqscField(V600, "d A*", "", "i", "MONCHL", ValsMonLevel, nullptr, BY_OBJECT),
    mqscField(V600, "d A*", "", "i", "MONQ", ValsMonLevel, nullptr, BY_OBJECT),
    mqscField(ANY, "F*", "", "s", "NAME"),
    mqscField(V600, "F*", "", "i", "OBJECT", ValsRefreshObject),
    mqscField(ZOS600, "d A*", "", "i", "OPORTMAX", nullptr, nullptr, MQSC_FLD_IDENT),
    mqscField(ZOS600, "d A*", "", "i", "OPORTMIN", nullptr, nullptr, MQSC_FLD_IDENT),
    mqscField(V943, "d A*", "", "s", "OTELPCTL"),
    mqscField(V943, "d A*", "", "s", "OTELTRAC"),
    mqscField(V700, "d A*r*", "", "s", "PARENT"),
    mqscField(ANY, "d A*", "", "i", "PERFMEV", ValsEvents),
    mqscField(ANY, "d", "", "i", "PLATFORM", ValsPlatform),
    mqscField(V800, "d A*", "", "i", "PSCLUS", ValsPsClus),
    mqscField(V700, "d A*", "", "i", "PSMODE", ValsPsMode),
    mqscField(V700, "d A*", "", "i", "PSNPMSG", ValsPsNpMsg),
    mqscField(V700, "d A*", "", "i", "PSNPRES", ValsPsNpRes),
    mqscField(V700, "d A*", "", "i", "PSRTYCNT"),
    mqscField(V700, "d A*", "", "i", "PSSYNCPT", ValsPsSyncPt),
    mqscField(V700, "d", "", "q", "PUBSUB"),
    mqscField(CLUS, "d", "", "s", "QMID"),
    mqscField(ANY, "d", "", "R", "QMNAME"),
    mqscField(QSG, "d", "", "s", "QSGNAME"),
    mqscField(ZOS600, "d A*", "", "i", "RCVTIME", nullptr, nullptr, MQSC_UNIT_SECONDS),
    mqscField(ZOS600, "d A*", "", "i", "RCVTMIN", nullptr, nullptr, MQSC_UNIT_SECONDS),
    mqscField(ZOS600, "d A*", "", "i", "RCVTTYPE", ValsRcvTimeType),
    mqscField(ANY, "d A*", "", "i", "REMOTEEV", ValsEvents),
    mqscField(CLUS, "d A*", "", "s", "REPOS"),
    mqscField(CLUS, "d A*", "", "s", "REPOSNL", nullptr, NAMELIST),
    mqscField(V710, "d A*", "", "i", "REVDNS", ValsRevDns),
    mqscField(V600, "d A*", "", "i", "ROUTEREC", ValsRecording),
    mqscField(DIST, "d A*", "", "i", "SCHINIT", ValsServiceControl),
    mqscField(DIST, "d A*", "", "i", "SCMDSERV", ValsServiceControl),
    mqscField(ZOS600, "d A*", "", "i", "SCYCASE", ValsScyCase),
    mqscField(V800, "d", "", "i", "SPLCAP", ValsCapability),
    mqscField(QSG, "d A*", "", "i", "SQQMNAME", ValsSqQmName),
    mqscField(V530, "d A*", "", "s", "SSLCRLNL", nullptr, NAMELIST),
    mqscField(V530, "d A*", "", "s", "SSLCRYP"),
    mqscField(V600, "d A*", "", "i", "SSLEV", ValsEvents),
    mqscField(V600, "d A*", "", "i", "SSLFIPS", ValsSslFips),
    mqscField(V530, "d A*", "", "s", "SSLKEYR"),
    mqscField(V600, "d A*", "", "i", "SSLRKEYC", nullptr, nullptr, MQSC_UNIT_BYTES),
    mqscField(ZOS, "d A*", "", "i", "SSLTASKS"),
    mqscField(V600, "d A*", "", "i", "STATACLS", ValsMonLevelQmgr),
    mqscField(V600, "d A*", "", "i", "STATCHL", ValsMonLevel, nullptr, BY_OBJECT),
    mqscField(V600, "d A*", "", "i", "STATINT", nullptr, nullptr, MQSC_UNIT_SECONDS),
    mqscField(DIST600, "d A*", "", "i", "STATMQI", ValsOnOff),
    mqscField(V600, "d A*", "", "i", "STATQ", ValsQmgrOnOff, nullptr, BY_OBJECT),
    mqscField(ANY, "d A*", "", "i", "STRSTPEV", ValsEvents),
    mqscField(V710, "d A*", "", "l", "SUITEB", ValsSuiteB),
    mqscField(ANY, "d", "", "s", "SYNCPT"),
    mqscField(ZOS, "d", "", "q", "SYSTEM"),
    mqscField(ZOS600, "d A*", "", "i", "TCPCHL"),
    mqscField(ZOS600, "d A*", "", "i", "TCPKEEP", ValsTcpKeep),
    mqscField(ZOS600, "d A*", "", "s", "TCPNAME"),
    mqscField(ZOS600, "d A*", "", "i", "TCPSTACK", ValsTcpStack),
    mqscField(ZOS600, "d A*", "", "i", "TRAXSTR", ValsTraxStr),
    mqscField(ZOS600, "d A*", "", "i", "TRAXTBL", nullptr, nullptr, MQSC_UNIT_MEGABYTES),
    mqscField(V700, "d A*", "", "i", "TREELIFE", nullptr, nullptr, MQSC_UNIT_SECONDS),
    mqscField(ANY, "d A*", "", "i", "TRIGINT", nullptr, nullptr, MQSC_UNIT_MILLISECONDS),
    mqscField(ANY, "F*r*", "", "i", "TYPE", ValsQmgrActionType),
    mqscField(ANY, "d", "", "s", "VERSION"),
    mqscField(ANY, "d", "", "s", "XRCAP"),
    MQSC_FIELDS_END,
};

// DISPLAY QMSTATUS (distributed queue managers).  LOG selects the log attributes.
MqscField QmStatusFields[] = {
    mqscField(ANY, "d", "", "a", "ALL"),
    mqscField(ANY, "d", "", "s", "ARCHLOG"),
    mqscField(ANY, "d", "", "i", "ARCHSZ", nullptr, nullptr, MQSC_UNIT_MEGABYTES),
    mqscField(ANY, "d", "", "s", "AUTOCLUS"),
    mqscField(ANY, "d", "", "i", "CHINIT", ValsServiceStatus),
    mqscField(ANY, "d", "", "i", "CHKPTCNT"),
    mqscField(ANY, "d", "", "i", "CHKPTOPS"),
    mqscField(ANY, "d", "", "i", "CHKPTSZ"),
    mqscField(ANY, "d", "", "i", "CMDSERV", ValsServiceStatus),
    mqscField(ANY, "d", "", "i", "CONNS"),
    mqscField(ANY, "d", "", "s", "CURRLOG"),
    mqscField(ANY, "d", "", "s", "DATFSSZ"),
    mqscField(ANY, "d", "", "s", "DATFSUSE"),
    mqscField(ANY, "d", "", "s", "DATPATH"),
    mqscField(ANY, "d", "", "s", "DISKLSN"),
    mqscField(ANY, "d", "", "s", "GRPLSN"),
    mqscField(ANY, "d", "", "s", "GRPNAME"),
    mqscField(ANY, "d", "", "s", "GRPROLE"),
    mqscField(ANY, "d", "", "s", "HOSTNAME"),
    mqscField(ANY, "d", "", "s", "INSTANCE"),
    mqscField(ANY, "d", "", "s", "INSTDESC"),
    mqscField(ANY, "d", "", "s", "INSTNAME"),
    mqscField(ANY, "d", "", "s", "INSTPATH"),
    mqscField(V800, "d", "", "i", "LDAPCONN", ValsLdapConn),
    mqscField(ANY, "d", "", "q", "LOG"),
    mqscField(ANY, "d", "", "i", "LOGEXTSZ"),
    mqscField(ANY, "d", "", "s", "LOGFSSZ"),
    mqscField(ANY, "d", "", "s", "LOGFSUSE"),
    mqscField(ANY, "d", "", "i", "LOGINUSE", nullptr, nullptr, MQSC_UNIT_PERCENT),
    mqscField(ANY, "d", "", "s", "LOGPATH"),
    mqscField(ANY, "d", "", "i", "LOGPRIM"),
    mqscField(ANY, "d", "", "i", "LOGSEC"),
    mqscField(ANY, "d", "", "s", "LOGSTRDA", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "s", "LOGSTRL"),
    mqscField(ANY, "d", "", "s", "LOGSTRTI", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "s", "LOGTYPE"),
    mqscField(ANY, "d", "", "I", "LOGUTIL", nullptr, nullptr, MQSC_UNIT_PERCENT),
    mqscField(ANY, "d", "", "s", "MEDIALOG"),
    mqscField(ANY, "d", "", "i", "MEDIASZ", nullptr, nullptr, MQSC_UNIT_MEGABYTES),
    mqscField(ANY, "d", "", "s", "NHATYPE"),
    mqscField(ANY, "d", "", "s", "QMFSENC"),
    mqscField(ANY, "d", "", "s", "QMFSSZ"),
    mqscField(ANY, "d", "", "s", "QMFSUSE"),
    mqscField(ANY, "d", "", "R", "QMNAME"),
    mqscField(ANY, "d", "", "s", "QUORUM"),
    mqscField(ANY, "d", "", "s", "RECLOG"),
    mqscField(ANY, "d", "", "i", "RECSZ", nullptr, nullptr, MQSC_UNIT_MEGABYTES),
    mqscField(ANY, "d", "", "i", "REUSESZ", nullptr, nullptr, MQSC_UNIT_MEGABYTES),
    mqscField(ANY, "d", "", "i", "STANDBY", ValsStandby),
    mqscField(ANY, "d", "", "s", "STARTDA", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "s", "STARTTI", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "i", "STATUS", ValsQmStatus),
    mqscField(ANY, "d*", "", "s", "TYPE"),
    mqscField(ANY, "d", "", "s", "UNICLUS"),
    mqscField(ANY, "d*", "", "w", "WHERE"),
    MQSC_FIELDS_END,
};
