// Rows of the enumerated-value tables: IBM's names with the values of src/mqi,
// and short descriptions of our own.  The first eleven families, the ones scripts
// may name as constants, are consecutive rows of ValMQCONST.
#include "mqi/mqi.h"
#include "vocabulary/companion.h"
#include "vocabulary/enum_tables.h"
#include "vocabulary/mqconst_rows.h"

namespace {

// Holds eleven families back to back, each under its own heading comment, so the slices defined
// after the anonymous namespace can point into it with a start offset and a count. Those offsets
// are counted by hand. The application-type family fills rows 0 to 42, so queue types start at 43,
// and the last family ends at row 69, giving 70 rows in all. Adding, removing or moving a row
// shifts every later family, and each affected slice start must then be recounted. Otherwise a
// slice takes rows from its neighbour while still compiling.
const MQValueName kConstRows[] = {
  // Application types
  ROW(MQAT_UNKNOWN, "Unknown"),
  ROW(MQAT_NO_CONTEXT, "No context"),
  ROW(MQAT_CICS, "CICS"),
  ROW(MQAT_MVS, "MVS"),
  ROW(MQAT_OS390, "OS390"),
  ROW(MQAT_ZOS, "ZOS"),
  ROW(MQAT_IMS, "IMS"),
  ROW(MQAT_OS2, "OS2"),
  ROW(MQAT_DOS, "DOS"),
  ROW(MQAT_AIX, "AIX"),
  ROW(MQAT_UNIX, "UNIX"),
  ROW(MQAT_QMGR, "QMGR"),
  ROW(MQAT_OS400, "OS400"),
  ROW(MQAT_WINDOWS, "Windows"),
  ROW(MQAT_CICS_VSE, "CICS VSE"),
  ROW(MQAT_WINDOWS_NT, "Windows NT"),
  ROW(MQAT_VMS, "VMS"),
  ROW(MQAT_GUARDIAN, "Guardian"),
  ROW(MQAT_NSK, "NSK"),
  ROW(MQAT_VOS, "Vos"),
  ROW(MQAT_OPEN_TP1, "Open TP1"),
  ROW(MQAT_VM, "VM"),
  ROW(MQAT_IMS_BRIDGE, "IMS bridge"),
  ROW(MQAT_XCF, "XCF"),
  ROW(MQAT_CICS_BRIDGE, "CICS bridge"),
  ROW(MQAT_NOTES_AGENT, "Notes agent"),
  ROW(MQAT_TPF, "TPF"),
  ROW(MQAT_USER, "User"),
  ROW(MQAT_BROKER, "Broker"),
  ROW(MQAT_QMGR_PUBLISH, "QMGR publish"),
  ROW(MQAT_JAVA, "Java"),
  ROW(MQAT_DQM, "DQM"),
  ROW(MQAT_CHANNEL_INITIATOR, "Channel initiator"),
  ROW(MQAT_WLM, "WLM"),
  ROW(MQAT_BATCH, "Batch"),
  ROW(MQAT_RRS_BATCH, "RRS batch"),
  ROW(MQAT_SIB, "SIB"),
  ROW(MQAT_SYSTEM_EXTENSION, "System extension"),
  ROW(MQAT_MCAST_PUBLISH, "Multicast publish"),
  ROW(MQAT_AMQP, "AMQP"),
  ROW(MQAT_DEFAULT, "Default"),
  ROW(MQAT_USER_FIRST, "User first"),
  ROW(MQAT_USER_LAST, "User last"),
  // Queue types
  ROW(MQQT_LOCAL, "Local"),
  ROW(MQQT_MODEL, "Model"),
  ROW(MQQT_ALIAS, "Alias"),
  ROW(MQQT_REMOTE, "Remote"),
  ROW(MQQT_CLUSTER, "Cluster"),
  // Queue definition types
  ROW(MQQDT_PREDEFINED, "Predefined"),
  ROW(MQQDT_PERMANENT_DYNAMIC, "Permanent dynamic"),
  ROW(MQQDT_TEMPORARY_DYNAMIC, "Temporary dynamic"),
  ROW(MQQDT_SHARED_DYNAMIC, "Shared dynamic"),
  // Get inhibition
  ROW(MQQA_GET_INHIBITED, "Inhibited"),
  ROW(MQQA_GET_ALLOWED, "Allowed"),
  // Put inhibition
  ROW(MQQA_PUT_INHIBITED, "Inhibited"),
  ROW(MQQA_PUT_ALLOWED, "Allowed"),
  // Shareability
  ROW(MQQA_SHAREABLE, "Shareable"),
  ROW(MQQA_NOT_SHAREABLE, "Not shareable"),
  // Backout hardening
  ROW(MQQA_BACKOUT_HARDENED, "Hardened"),
  ROW(MQQA_BACKOUT_NOT_HARDENED, "Not hardened"),
  // Message delivery sequence
  ROW(MQMDS_PRIORITY, "Priority"),
  ROW(MQMDS_FIFO, "FIFO"),
  // Trigger control
  ROW(MQTC_OFF, "Off"),
  ROW(MQTC_ON, "On"),
  // Trigger types
  ROW(MQTT_NONE, "None"),
  ROW(MQTT_FIRST, "First"),
  ROW(MQTT_EVERY, "Every"),
  ROW(MQTT_DEPTH, "Depth"),
  // Queue usage
  ROW(MQUS_NORMAL, "Normal"),
  ROW(MQUS_TRANSMISSION, "Transmission"),
};

// Platforms
const MQValueName kMQPLRows[] = {
  ROW(MQPL_MVS, "MVS"),
  ROW(MQPL_OS390, "OS390"),
  ROW(MQPL_ZOS, "ZOS"),
  ROW(MQPL_OS2, "OS2"),
  ROW(MQPL_UNIX, "UNIX"),  // before AIX (same value): queue managers show UNIX
  ROW(MQPL_AIX, "AIX"),
  ROW(MQPL_OS400, "OS400"),
  ROW(MQPL_WINDOWS, "Windows"),
  ROW(MQPL_WINDOWS_NT, "Windows NT"),
  ROW(MQPL_VMS, "VMS"),
  ROW(MQPL_NSK, "NSK"),
  ROW(MQPL_NSS, "NSS"),
  ROW(MQPL_OPEN_TP1, "Open TP1"),
  ROW(MQPL_VM, "VM"),
  ROW(MQPL_TPF, "TPF"),
  ROW(MQPL_VSE, "VSE"),
  ROW(MQPL_APPLIANCE, "Appliance"),
};

// Command levels
const MQValueName kMQCMDLRows[] = {
  ROW(MQCMDL_LEVEL_1, "1"),
  ROW(MQCMDL_LEVEL_101, "101"),
  ROW(MQCMDL_LEVEL_110, "110"),
  ROW(MQCMDL_LEVEL_114, "114"),
  ROW(MQCMDL_LEVEL_120, "120"),
  ROW(MQCMDL_LEVEL_200, "200"),
  ROW(MQCMDL_LEVEL_201, "201"),
  ROW(MQCMDL_LEVEL_210, "210"),
  ROW(MQCMDL_LEVEL_211, "211"),
  ROW(MQCMDL_LEVEL_220, "220"),
  ROW(MQCMDL_LEVEL_221, "221"),
  ROW(MQCMDL_LEVEL_230, "230"),
  ROW(MQCMDL_LEVEL_320, "320"),
  ROW(MQCMDL_LEVEL_420, "420"),
  ROW(MQCMDL_LEVEL_500, "500"),
  ROW(MQCMDL_LEVEL_510, "510"),
  ROW(MQCMDL_LEVEL_520, "520"),
  ROW(MQCMDL_LEVEL_530, "530"),
  ROW(MQCMDL_LEVEL_531, "531"),
  ROW(MQCMDL_LEVEL_600, "600"),
  ROW(MQCMDL_LEVEL_700, "700"),
  ROW(MQCMDL_LEVEL_701, "701"),
  ROW(MQCMDL_LEVEL_710, "710"),
  ROW(MQCMDL_LEVEL_711, "711"),
  ROW(MQCMDL_LEVEL_750, "750"),
  ROW(MQCMDL_LEVEL_800, "800"),
  ROW(MQCMDL_LEVEL_801, "801"),
  ROW(MQCMDL_LEVEL_802, "802"),
  ROW(MQCMDL_LEVEL_900, "900"),
  ROW(MQCMDL_LEVEL_901, "901"),
  ROW(MQCMDL_LEVEL_902, "902"),
  ROW(MQCMDL_LEVEL_903, "903"),
  ROW(MQCMDL_LEVEL_904, "904"),
  ROW(MQCMDL_LEVEL_905, "905"),
  ROW(MQCMDL_LEVEL_910, "910"),
  ROW(MQCMDL_LEVEL_911, "911"),
  ROW(MQCMDL_LEVEL_912, "912"),
  ROW(MQCMDL_LEVEL_913, "913"),
  ROW(MQCMDL_LEVEL_914, "914"),
  ROW(MQCMDL_LEVEL_915, "915"),
  ROW(MQCMDL_LEVEL_920, "920"),
  ROW(MQCMDL_LEVEL_921, "921"),
  ROW(MQCMDL_LEVEL_922, "922"),
  ROW(MQCMDL_LEVEL_923, "923"),
  ROW(MQCMDL_LEVEL_924, "924"),
  ROW(MQCMDL_LEVEL_925, "925"),
  ROW(MQCMDL_LEVEL_930, "930"),
  ROW(MQCMDL_LEVEL_931, "931"),
  ROW(MQCMDL_LEVEL_932, "932"),
  ROW(MQCMDL_LEVEL_933, "933"),
  ROW(MQCMDL_LEVEL_934, "934"),
  ROW(MQCMDL_LEVEL_935, "935"),
  ROW(MQCMDL_LEVEL_940, "940"),
  ROW(MQCMDL_LEVEL_941, "941"),
  ROW(MQCMDL_LEVEL_942, "942"),
  ROW(MQCMDL_LEVEL_943, "943"),
};

// Channel status
const MQValueName kMQCHSRows[] = {
  ROW(MQCHS_INACTIVE, "Inactive"),
  ROW(MQCHS_BINDING, "Binding"),
  ROW(MQCHS_STARTING, "Starting"),
  ROW(MQCHS_RUNNING, "Running"),
  ROW(MQCHS_STOPPING, "Stopping"),
  ROW(MQCHS_RETRYING, "Retrying"),
  ROW(MQCHS_STOPPED, "Stopped"),
  ROW(MQCHS_REQUESTING, "Requesting"),
  ROW(MQCHS_PAUSED, "Paused"),
  ROW(MQCHS_DISCONNECTED, "Disconnected"),
  ROW(MQCHS_INITIALIZING, "Initializing"),
  ROW(MQCHS_SWITCHING, "Switching"),
};

// Channel substates
const MQValueName kMQCHSSTATERows[] = {
  ROW(MQCHSSTATE_OTHER, "Other"),
  ROW(MQCHSSTATE_END_OF_BATCH, "End of batch"),
  ROW(MQCHSSTATE_SENDING, "Sending"),
  ROW(MQCHSSTATE_RECEIVING, "Receiving"),
  ROW(MQCHSSTATE_SERIALIZING, "Serializing"),
  ROW(MQCHSSTATE_RESYNCHING, "Resynching"),
  ROW(MQCHSSTATE_HEARTBEATING, "Heartbeating"),
  ROW(MQCHSSTATE_IN_SCYEXIT, "In security exit"),
  ROW(MQCHSSTATE_IN_RCVEXIT, "In receive exit"),
  ROW(MQCHSSTATE_IN_SENDEXIT, "In send exit"),
  ROW(MQCHSSTATE_IN_MSGEXIT, "In message exit"),
  ROW(MQCHSSTATE_IN_MREXIT, "In message-retry exit"),
  ROW(MQCHSSTATE_IN_CHADEXIT, "In auto-definition exit"),
  ROW(MQCHSSTATE_NET_CONNECTING, "Net connecting"),
  ROW(MQCHSSTATE_SSL_HANDSHAKING, "SSL handshaking"),
  ROW(MQCHSSTATE_NAME_SERVER, "Name server"),
  ROW(MQCHSSTATE_IN_MQPUT, "In MQPUT"),
  ROW(MQCHSSTATE_IN_MQGET, "In MQGET"),
  ROW(MQCHSSTATE_IN_MQI_CALL, "In MQI call"),
  ROW(MQCHSSTATE_COMPRESSING, "Compressing"),
};

// Channel stop requested
const MQValueName kMQCHSRRows[] = {
  ROW(MQCHSR_STOP_NOT_REQUESTED, "Not requested"),
  ROW(MQCHSR_STOP_REQUESTED, "Requested"),
};

// Channel in-doubt status
const MQValueName kMQCHIDSRows[] = {
  ROW(MQCHIDS_NOT_INDOUBT, "Not indoubt"),
  ROW(MQCHIDS_INDOUBT, "Indoubt"),
};

// Channel dispositions
const MQValueName kMQCHLDRows[] = {
  ROW(MQCHLD_ALL, "All"),
  ROW(MQCHLD_DEFAULT, "Default"),
  ROW(MQCHLD_SHARED, "Shared"),
  ROW(MQCHLD_PRIVATE, "Private"),
  ROW(MQCHLD_FIXSHARED, "Fixed shared"),
};

// Message channel agent status
const MQValueName kMQMCASRows[] = {
  ROW(MQMCAS_STOPPED, "Stopped"),
  ROW(MQMCAS_RUNNING, "Running"),
};

// Channel tables
const MQValueName kMQCHTABRows[] = {
  ROW(MQCHTAB_Q_MGR, "Queue manager"),
  ROW(MQCHTAB_CLNTCONN, "CLNTCONN"),
};

// Inbound dispositions
const MQValueName kMQINBDRows[] = {
  ROW(MQINBD_Q_MGR, "Queue manager"),
  ROW(MQINBD_GROUP, "Group"),
};

// Service and listener control
const MQValueName kMQSVC_CONTROLRows[] = {
  ROW(MQSVC_CONTROL_Q_MGR, "Queue manager"),
  ROW(MQSVC_CONTROL_Q_MGR_START, "Queue manager start"),
  ROW(MQSVC_CONTROL_MANUAL, "Manual"),
};

// Service and listener status
const MQValueName kMQSVC_STATUSRows[] = {
  ROW(MQSVC_STATUS_STOPPED, "Stopped"),
  ROW(MQSVC_STATUS_STARTING, "Starting"),
  ROW(MQSVC_STATUS_RUNNING, "Running"),
  ROW(MQSVC_STATUS_STOPPING, "Stopping"),
  ROW(MQSVC_STATUS_RETRYING, "Retrying"),
};

// Service types
const MQValueName kMQSVC_TYPERows[] = {
  ROW(MQSVC_TYPE_SERVER, "Server"),
  ROW(MQSVC_TYPE_COMMAND, "Command"),
};

// Queue service interval events
const MQValueName kMQQSIERows[] = {
  ROW(MQQSIE_NONE, "None"),
  ROW(MQQSIE_HIGH, "High"),
  ROW(MQQSIE_OK, "Ok"),
};

// Queue status: open state
const MQValueName kMQQSORows[] = {
  ROW(MQQSO_NO, "No"),
  ROW(MQQSO_YES, "Yes"),
  ROW(MQQSO_SHARED, "Shared"),
  ROW(MQQSO_EXCLUSIVE, "Exclusive"),
};

// Queue status: open input type
const MQValueName kMQQSOTRows[] = {
  ROW(MQQSOT_ALL, "All"),
  ROW(MQQSOT_INPUT, "Input"),
  ROW(MQQSOT_OUTPUT, "Output"),
};

// Queue status: uncommitted messages
const MQValueName kMQQSUMRows[] = {
  ROW(MQQSUM_NO, "No"),
  ROW(MQQSUM_YES, "Yes"),
};

// Queue-sharing group dispositions
const MQValueName kMQQSGDRows[] = {
  ROW(MQQSGD_ALL, "All"),
  ROW(MQQSGD_Q_MGR, "Queue manager"),
  ROW(MQQSGD_COPY, "Copy"),
  ROW(MQQSGD_SHARED, "Shared"),
  ROW(MQQSGD_GROUP, "Group"),
  ROW(MQQSGD_PRIVATE, "Private"),
  ROW(MQQSGD_LIVE, "Live"),
};

// Monitoring and statistics levels
const MQValueName kMQMONRows[] = {
  ROW(MQMON_NOT_AVAILABLE, "Not available"),
  ROW(MQMON_NONE, "None"),
  ROW(MQMON_Q_MGR, "Queue manager"),
  ROW(MQMON_OFF, "Off"),
  ROW(MQMON_ON, "On"),
  ROW(MQMON_DISABLED, "Disabled"),
  ROW(MQMON_ENABLED, "Enabled"),
  ROW(MQMON_LOW, "Low"),
  ROW(MQMON_MEDIUM, "Medium"),
  ROW(MQMON_HIGH, "High"),
};

// Event reporting
const MQValueName kMQEVRRows[] = {
  ROW(MQEVR_DISABLED, "Disabled"),
  ROW(MQEVR_ENABLED, "Enabled"),
  ROW(MQEVR_EXCEPTION, "Exception"),
  ROW(MQEVR_NO_DISPLAY, "No display"),
  ROW(MQEVR_API_ONLY, "API only"),
  ROW(MQEVR_ADMIN_ONLY, "Admin only"),
  ROW(MQEVR_USER_ONLY, "User only"),
};

// Channel auto-definition
const MQValueName kMQCHADRows[] = {
  ROW(MQCHAD_DISABLED, "Disabled"),
  ROW(MQCHAD_ENABLED, "Enabled"),
};

// Queue definition scope
const MQValueName kMQSCORows[] = {
  ROW(MQSCO_Q_MGR, "Queue manager"),
  ROW(MQSCO_CELL, "Cell"),
};

// Default binding
const MQValueName kMQBNDRows[] = {
  ROW(MQBND_BIND_ON_OPEN, "On open"),
  ROW(MQBND_BIND_NOT_FIXED, "Not fixed"),
  ROW(MQBND_BIND_ON_GROUP, "On group"),
};

// Index types
const MQValueName kMQITRows[] = {
  ROW(MQIT_NONE, "None"),
  ROW(MQIT_MSG_ID, "Message ID"),
  ROW(MQIT_CORREL_ID, "Correl ID"),
  ROW(MQIT_MSG_TOKEN, "Message token"),
  ROW(MQIT_GROUP_ID, "Group ID"),
};

// Cluster queue types
const MQValueName kMQCQTRows[] = {
  ROW(MQCQT_LOCAL_Q, "Local queue"),
  ROW(MQCQT_ALIAS_Q, "Alias queue"),
  ROW(MQCQT_REMOTE_Q, "Remote queue"),
  ROW(MQCQT_Q_MGR_ALIAS, "Queue manager alias"),
};

// Cluster queue manager types
const MQValueName kMQQMTRows[] = {
  ROW(MQQMT_NORMAL, "Normal"),
  ROW(MQQMT_REPOSITORY, "Repository"),
};

// Cluster queue manager definition types
const MQValueName kMQQMDTRows[] = {
  ROW(MQQMDT_EXPLICIT_CLUSTER_SENDER, "Explicit cluster sender"),
  ROW(MQQMDT_AUTO_CLUSTER_SENDER, "Auto cluster sender"),
  ROW(MQQMDT_CLUSTER_RECEIVER, "Cluster receiver"),
  ROW(MQQMDT_AUTO_EXP_CLUSTER_SENDER, "Auto exp cluster sender"),
};

// Cluster queue manager facilities
const MQValueName kMQQMFACRows[] = {
  ROW(MQQMFAC_IMS_BRIDGE, "IMS bridge"),
  ROW(MQQMFAC_DB2, "DB2"),
};

// Queue manager status
const MQValueName kMQQMSTARows[] = {
  ROW(MQQMSTA_STARTING, "Starting"),
  ROW(MQQMSTA_RUNNING, "Running"),
  ROW(MQQMSTA_QUIESCING, "Quiescing"),
  ROW(MQQMSTA_STANDBY, "Standby"),
};

// Cluster transmission queue types
const MQValueName kMQCLXQRows[] = {
  ROW(MQCLXQ_SCTQ, "SCTQ"),
  ROW(MQCLXQ_CHANNEL, "Channel"),
};

// Cluster workload: use of remote queues
const MQValueName kMQCLWL_USEQRows[] = {
  ROW(MQCLWL_USEQ_AS_Q_MGR, "As queue manager"),
  ROW(MQCLWL_USEQ_LOCAL, "Local"),
  ROW(MQCLWL_USEQ_ANY, "Any"),
};

// Cluster object state
const MQValueName kMQCLSTRows[] = {
  ROW(MQCLST_ACTIVE, "Active"),
  ROW(MQCLST_PENDING, "Pending"),
  ROW(MQCLST_INVALID, "Invalid"),
  ROW(MQCLST_ERROR, "Error"),
};

// Cluster publication route
const MQValueName kMQCLROUTERows[] = {
  ROW(MQCLROUTE_DIRECT, "Direct"),
  ROW(MQCLROUTE_TOPIC_HOST, "Topic host"),
  ROW(MQCLROUTE_NONE, "None"),
};

// Publish/subscribe mode
const MQValueName kMQPSMRows[] = {
  ROW(MQPSM_DISABLED, "Disabled"),
  ROW(MQPSM_COMPAT, "Compat"),
  ROW(MQPSM_ENABLED, "Enabled"),
};

// Publish/subscribe engine status
const MQValueName kMQPS_STATUSRows[] = {
  ROW(MQPS_STATUS_INACTIVE, "Inactive"),
  ROW(MQPS_STATUS_STARTING, "Starting"),
  ROW(MQPS_STATUS_STOPPING, "Stopping"),
  ROW(MQPS_STATUS_ACTIVE, "Active"),
  ROW(MQPS_STATUS_COMPAT, "Compat"),
  ROW(MQPS_STATUS_ERROR, "Error"),
  ROW(MQPS_STATUS_REFUSED, "Refused"),
};

// Durable subscriptions allowed on a topic
const MQValueName kMQSUB_DURABLERows[] = {
  ROW(MQSUB_DURABLE_AS_PARENT, "As parent"),
  ROW(MQSUB_DURABLE_ALLOWED, "Allowed"),
  ROW(MQSUB_DURABLE_INHIBITED, "Inhibited"),
};

// Durability of a subscription
const MQValueName kMQSUB_DURABLE_YNRows[] = {
  ROW(MQSUB_DURABLE_ALL, "All"),
  ROW(MQSUB_DURABLE_YES, "Yes"),
  ROW(MQSUB_DURABLE_NO, "No"),
};

// Wildcard operation
const MQValueName kMQTARows[] = {
  ROW(MQTA_BLOCK, "Block"),
  ROW(MQTA_PASSTHRU, "Passthru"),
};

// Topic subscription inhibition
const MQValueName kMQTA_SUBRows[] = {
  ROW(MQTA_SUB_AS_PARENT, "As parent"),
  ROW(MQTA_SUB_INHIBITED, "Inhibited"),
  ROW(MQTA_SUB_ALLOWED, "Allowed"),
};

// Proxy subscriptions
const MQValueName kMQTA_PROXY_SUBRows[] = {
  ROW(MQTA_PROXY_SUB_FORCE, "Force"),
  ROW(MQTA_PROXY_SUB_FIRSTUSE, "Firstuse"),
};

// Topic publication inhibition
const MQValueName kMQTA_PUBRows[] = {
  ROW(MQTA_PUB_AS_PARENT, "As parent"),
  ROW(MQTA_PUB_INHIBITED, "Inhibited"),
  ROW(MQTA_PUB_ALLOWED, "Allowed"),
};

// Topic types
const MQValueName kMQTOPTRows[] = {
  ROW(MQTOPT_LOCAL, "Local"),
  ROW(MQTOPT_CLUSTER, "Cluster"),
  ROW(MQTOPT_ALL, "All"),
};

// Persistent and non-persistent message delivery
const MQValueName kMQDLVRows[] = {
  ROW(MQDLV_AS_PARENT, "As parent"),
  ROW(MQDLV_ALL, "All"),
  ROW(MQDLV_ALL_DUR, "All durable"),
  ROW(MQDLV_ALL_AVAIL, "All avail"),
};

// Publication and subscription scope
const MQValueName kMQSCOPERows[] = {
  ROW(MQSCOPE_ALL, "All"),
  ROW(MQSCOPE_AS_PARENT, "As parent"),
  ROW(MQSCOPE_QMGR, "QMGR"),
};

// Subscription types
const MQValueName kMQSUBTYPERows[] = {
  ROW(MQSUBTYPE_USER, "User"),
  ROW(MQSUBTYPE_ALL, "All"),
  ROW(MQSUBTYPE_API, "API"),
  ROW(MQSUBTYPE_ADMIN, "Admin"),
  ROW(MQSUBTYPE_PROXY, "Proxy"),
};

// Destination class
const MQValueName kMQDCRows[] = {
  ROW(MQDC_MANAGED, "Managed"),
  ROW(MQDC_PROVIDED, "Provided"),
};

// Request only
const MQValueName kMQRURows[] = {
  ROW(MQRU_PUBLISH_ON_REQUEST, "On request"),
  ROW(MQRU_PUBLISH_ALL, "All"),
};

// Wildcard schema
const MQValueName kMQWSRows[] = {
  ROW(MQWS_DEFAULT, "Default"),
  ROW(MQWS_CHAR, "Char"),
  ROW(MQWS_TOPIC, "Topic"),
};

// Variable user
const MQValueName kMQVURows[] = {
  ROW(MQVU_FIXED_USER, "Fixed user"),
  ROW(MQVU_ANY_USER, "Any user"),
};

// Put response type
const MQValueName kMQPRTRows[] = {
  ROW(MQPRT_RESPONSE_AS_PARENT, "Response as parent"),
  ROW(MQPRT_SYNC_RESPONSE, "Synchronous response"),
  ROW(MQPRT_ASYNC_RESPONSE, "Asynchronous response"),
};

// Read ahead
const MQValueName kMQREADARows[] = {
  ROW(MQREADA_NO, "No"),
  ROW(MQREADA_YES, "Yes"),
  ROW(MQREADA_DISABLED, "Disabled"),
  ROW(MQREADA_INHIBITED, "Inhibited"),
  ROW(MQREADA_BACKLOG, "Backlog"),
};

// Undelivered publications
const MQValueName kMQUNDELIVEREDRows[] = {
  ROW(MQUNDELIVERED_NORMAL, "Normal"),
  ROW(MQUNDELIVERED_SAFE, "Safe"),
  ROW(MQUNDELIVERED_DISCARD, "Discard"),
  ROW(MQUNDELIVERED_KEEP, "Keep"),
};

// Publish/subscribe syncpoint
const MQValueName kMQSYNCPOINTRows[] = {
  ROW(MQSYNCPOINT_YES, "Yes"),
  ROW(MQSYNCPOINT_IFPER, "Ifper"),
};

// Non-persistent message class
const MQValueName kMQNPM_CLASSRows[] = {
  ROW(MQNPM_CLASS_NORMAL, "Normal"),
  ROW(MQNPM_CLASS_HIGH, "High"),
};

// Namelist types
const MQValueName kMQNTRows[] = {
  ROW(MQNT_NONE, "None"),
  ROW(MQNT_Q, "Queue"),
  ROW(MQNT_CLUSTER, "Cluster"),
  ROW(MQNT_AUTH_INFO, "Authority information"),
  ROW(MQNT_ALL, "All"),
};

// Authentication information types
const MQValueName kMQAITRows[] = {
  ROW(MQAIT_ALL, "All"),
  ROW(MQAIT_CRL_LDAP, "CRL LDAP"),
  ROW(MQAIT_OCSP, "OCSP"),
  ROW(MQAIT_IDPW_OS, "User id and password OS"),
  ROW(MQAIT_IDPW_LDAP, "User id and password LDAP"),
};

// Channel authentication record types
const MQValueName kMQCAUTRows[] = {
  ROW(MQCAUT_ALL, "All"),
  ROW(MQCAUT_BLOCKUSER, "Block user"),
  ROW(MQCAUT_BLOCKADDR, "Block address"),
  ROW(MQCAUT_SSLPEERMAP, "SSL peer map"),
  ROW(MQCAUT_ADDRESSMAP, "Address map"),
  ROW(MQCAUT_USERMAP, "User map"),
  ROW(MQCAUT_QMGRMAP, "Queue manager map"),
};

// Channel authentication user source
const MQValueName kMQUSRCRows[] = {
  ROW(MQUSRC_MAP, "Map"),
  ROW(MQUSRC_NOACCESS, "No access"),
  ROW(MQUSRC_CHANNEL, "Channel"),
};

// Connection authentication checks
const MQValueName kMQCHKRows[] = {
  ROW(MQCHK_OPTIONAL, "Optional"),
  ROW(MQCHK_NONE, "None"),
  ROW(MQCHK_REQUIRED_ADMIN, "Required admin"),
  ROW(MQCHK_REQUIRED, "Required"),
  ROW(MQCHK_AS_Q_MGR, "As queue manager"),
};

// Adopt context
const MQValueName kMQADPCTXRows[] = {
  ROW(MQADPCTX_NO, "No"),
  ROW(MQADPCTX_YES, "Yes"),
};

// Receive timeout type
const MQValueName kMQRCVTIMERows[] = {
  ROW(MQRCVTIME_MULTIPLY, "Multiply"),
  ROW(MQRCVTIME_ADD, "Add"),
  ROW(MQRCVTIME_EQUAL, "Equal"),
};

// Shared queue queue manager name
const MQValueName kMQSQQMRows[] = {
  ROW(MQSQQM_USE, "Use"),
  ROW(MQSQQM_IGNORE, "Ignore"),
};

// Intra-group queuing
const MQValueName kMQIGQRows[] = {
  ROW(MQIGQ_DISABLED, "Disabled"),
  ROW(MQIGQ_ENABLED, "Enabled"),
};

// Intra-group queuing put authority
const MQValueName kMQIGQPARows[] = {
  ROW(MQIGQPA_DEFAULT, "Default"),
  ROW(MQIGQPA_CONTEXT, "Context"),
  ROW(MQIGQPA_ONLY_IGQ, "Only IGQ"),
  ROW(MQIGQPA_ALTERNATE_OR_IGQ, "Alternate or IGQ"),
};

// Coupling facility structure recovery
const MQValueName kMQCFRRows[] = {
  ROW(MQCFR_NO, "No"),
  ROW(MQCFR_YES, "Yes"),
};

// Coupling facility offload
const MQValueName kMQCFOFFLDRows[] = {
  ROW(MQCFOFFLD_NONE, "None"),
  ROW(MQCFOFFLD_SMDS, "SMDS"),
  ROW(MQCFOFFLD_DB2, "DB2"),
  ROW(MQCFOFFLD_BOTH, "Both"),
};

// Coupling facility structure status
const MQValueName kMQCFSTATUSRows[] = {
  ROW(MQCFSTATUS_NOT_FOUND, "Not found"),
  ROW(MQCFSTATUS_ACTIVE, "Active"),
  ROW(MQCFSTATUS_IN_RECOVER, "In recover"),
  ROW(MQCFSTATUS_IN_BACKUP, "In backup"),
  ROW(MQCFSTATUS_FAILED, "Failed"),
  ROW(MQCFSTATUS_NONE, "None"),
  ROW(MQCFSTATUS_UNKNOWN, "Unknown"),
  ROW(MQCFSTATUS_RECOVERED, "Recovered"),
  ROW(MQCFSTATUS_EMPTY, "Empty"),
  ROW(MQCFSTATUS_NEW, "New"),
  ROW(MQCFSTATUS_ADMIN_INCOMPLETE, "Admin incomplete"),
  ROW(MQCFSTATUS_NEVER_USED, "Never used"),
  ROW(MQCFSTATUS_NO_BACKUP, "No backup"),
  ROW(MQCFSTATUS_NOT_FAILED, "Not failed"),
  ROW(MQCFSTATUS_NOT_RECOVERABLE, "Not recoverable"),
  ROW(MQCFSTATUS_XES_ERROR, "Xes error"),
};

// Coupling facility structure types
const MQValueName kMQCFTYPERows[] = {
  ROW(MQCFTYPE_APPL, "Application"),
  ROW(MQCFTYPE_ADMIN, "Admin"),
};

// Coupling facility structure access
const MQValueName kMQCFACCESSRows[] = {
  ROW(MQCFACCESS_ENABLED, "Enabled"),
  ROW(MQCFACCESS_SUSPENDED, "Suspended"),
  ROW(MQCFACCESS_DISABLED, "Disabled"),
};

// Coupling facility connection loss
const MQValueName kMQCFCONLOSRows[] = {
  ROW(MQCFCONLOS_TERMINATE, "Terminate"),
  ROW(MQCFCONLOS_TOLERATE, "Tolerate"),
  ROW(MQCFCONLOS_ASQMGR, "Asqmgr"),
};

// Automatic recovery
const MQValueName kMQRECAUTORows[] = {
  ROW(MQRECAUTO_NO, "No"),
  ROW(MQRECAUTO_YES, "Yes"),
};

// Unit of work states
const MQValueName kMQUOWSTRows[] = {
  ROW(MQUOWST_NONE, "None"),
  ROW(MQUOWST_ACTIVE, "Active"),
  ROW(MQUOWST_PREPARED, "Prepared"),
  ROW(MQUOWST_UNRESOLVED, "Unresolved"),
};

// Unit of work types
const MQValueName kMQUOWTRows[] = {
  ROW(MQUOWT_Q_MGR, "Queue manager"),
  ROW(MQUOWT_CICS, "CICS"),
  ROW(MQUOWT_RRS, "RRS"),
  ROW(MQUOWT_IMS, "IMS"),
  ROW(MQUOWT_XA, "XA"),
};

// Handle states
const MQValueName kMQHSTATERows[] = {
  ROW(MQHSTATE_INACTIVE, "Inactive"),
  ROW(MQHSTATE_ACTIVE, "Active"),
};

// IP address versions
const MQValueName kMQIPADDRRows[] = {
  ROW(MQIPADDR_IPV4, "IPV4"),
  ROW(MQIPADDR_IPV6, "IPV6"),
};

// TCP keepalive
const MQValueName kMQTCPKEEPRows[] = {
  ROW(MQTCPKEEP_NO, "No"),
  ROW(MQTCPKEEP_YES, "Yes"),
};

// TCP stack type
const MQValueName kMQTCPSTACKRows[] = {
  ROW(MQTCPSTACK_SINGLE, "Single"),
  ROW(MQTCPSTACK_MULTIPLE, "Multiple"),
};

// Adopt new MCA checks
const MQValueName kMQADOPT_CHECKRows[] = {
  ROW(MQADOPT_CHECK_NONE, "None"),
  ROW(MQADOPT_CHECK_ALL, "All"),
  ROW(MQADOPT_CHECK_Q_MGR_NAME, "Queue manager name"),
  ROW(MQADOPT_CHECK_NET_ADDR, "Net addr"),
  ROW(MQADOPT_CHECK_CHANNEL_NAME, "Channel name"),
};

// Adopt new MCA types
const MQValueName kMQADOPT_TYPERows[] = {
  ROW(MQADOPT_TYPE_NO, "No"),
  ROW(MQADOPT_TYPE_ALL, "All"),
  ROW(MQADOPT_TYPE_SVR, "Server"),
  ROW(MQADOPT_TYPE_SDR, "Sender"),
  ROW(MQADOPT_TYPE_RCVR, "Receiver"),
  ROW(MQADOPT_TYPE_CLUSRCVR, "Cluster-receiver"),
};

// DNS workload management
const MQValueName kMQDNSWLMRows[] = {
  ROW(MQDNSWLM_NO, "No"),
  ROW(MQDNSWLM_YES, "Yes"),
};

// Channel initiator trace autostart
const MQValueName kMQTRAXSTRRows[] = {
  ROW(MQTRAXSTR_NO, "No"),
  ROW(MQTRAXSTR_YES, "Yes"),
};

// Security case
const MQValueName kMQSCYCRows[] = {
  ROW(MQSCYC_UPPER, "Upper"),
  ROW(MQSCYC_MIXED, "Mixed"),
};

// FIPS
const MQValueName kMQSSL_FIPSRows[] = {
  ROW(MQSSL_FIPS_NO, "No"),
  ROW(MQSSL_FIPS_YES, "Yes"),
};

// Suite B strength
const MQValueName kMQ_SUITE_BRows[] = {
  ROW(MQ_SUITE_B_NOT_AVAILABLE, "Not available"),
  ROW(MQ_SUITE_B_NONE, "None"),
  ROW(MQ_SUITE_B_128_BIT, "128 bit"),
  ROW(MQ_SUITE_B_192_BIT, "192 bit"),
};

// Certificate validation policy
const MQValueName kMQ_CERT_VAL_POLICYRows[] = {
  ROW(MQ_CERT_VAL_POLICY_ANY, "Any"),
  ROW(MQ_CERT_VAL_POLICY_RFC5280, "RFC5280"),
};

// Activity and trace-route recording
const MQValueName kMQRECORDINGRows[] = {
  ROW(MQRECORDING_DISABLED, "Disabled"),
  ROW(MQRECORDING_Q, "Queue"),
  ROW(MQRECORDING_MSG, "Message"),
};

// Capabilities
const MQValueName kMQCAPRows[] = {
  ROW(MQCAP_NOT_SUPPORTED, "Not supported"),
  ROW(MQCAP_SUPPORTED, "Supported"),
  ROW(MQCAP_EXPIRED, "Expired"),
};

// Authentication methods
const MQValueName kMQAUTHENTICATERows[] = {
  ROW(MQAUTHENTICATE_OS, "OS"),
  ROW(MQAUTHENTICATE_PAM, "PAM"),
};

// LDAP authorization methods
const MQValueName kMQLDAP_AUTHORMDRows[] = {
  ROW(MQLDAP_AUTHORMD_OS, "OS"),
  ROW(MQLDAP_AUTHORMD_SEARCHGRP, "Search group"),
  ROW(MQLDAP_AUTHORMD_SEARCHUSR, "Search user"),
  ROW(MQLDAP_AUTHORMD_SRCHGRPSN, "Search group short name"),
};

// LDAP nested groups
const MQValueName kMQLDAP_NESTGRPRows[] = {
  ROW(MQLDAP_NESTGRP_NO, "No"),
  ROW(MQLDAP_NESTGRP_YES, "Yes"),
};

// LDAP secure communication
const MQValueName kMQSECCOMMRows[] = {
  ROW(MQSECCOMM_NO, "No"),
  ROW(MQSECCOMM_YES, "Yes"),
  ROW(MQSECCOMM_ANON, "Anon"),
};

// LDAP connection status
const MQValueName kMQLDAPCRows[] = {
  ROW(MQLDAPC_INACTIVE, "Inactive"),
  ROW(MQLDAPC_CONNECTED, "Connected"),
  ROW(MQLDAPC_ERROR, "Error"),
};

// Media image scheduling
const MQValueName kMQMEDIMGSCHEDRows[] = {
  ROW(MQMEDIMGSCHED_MANUAL, "Manual"),
  ROW(MQMEDIMGSCHED_AUTO, "Auto"),
};

// Media image recovery
const MQValueName kMQIMGRCOVRows[] = {
  ROW(MQIMGRCOV_NO, "No"),
  ROW(MQIMGRCOV_YES, "Yes"),
  ROW(MQIMGRCOV_AS_Q_MGR, "As queue manager"),
};

// Distribution lists
const MQValueName kMQDLRows[] = {
  ROW(MQDL_NOT_SUPPORTED, "Not supported"),
  ROW(MQDL_SUPPORTED, "Supported"),
};

// Syncpoint availability
const MQValueName kMQSPRows[] = {
  ROW(MQSP_NOT_AVAILABLE, "Not available"),
  ROW(MQSP_AVAILABLE, "Available"),
};

// Command server message conversion
const MQValueName kMQCSRV_CONVERTRows[] = {
  ROW(MQCSRV_CONVERT_NO, "No"),
  ROW(MQCSRV_CONVERT_YES, "Yes"),
};

// Command server dead-letter handling
const MQValueName kMQCSRV_DLQRows[] = {
  ROW(MQCSRV_DLQ_NO, "No"),
  ROW(MQCSRV_DLQ_YES, "Yes"),
};

// Queue manager options (z/VSE style)
const MQValueName kMQQMOPTRows[] = {
  ROW(MQQMOPT_DISABLED, "Disabled"),
  ROW(MQQMOPT_ENABLED, "Enabled"),
  ROW(MQQMOPT_REPLY, "Reply"),
};

// Automatic start
const MQValueName kMQAUTO_STARTRows[] = {
  ROW(MQAUTO_START_NO, "No"),
  ROW(MQAUTO_START_YES, "Yes"),
};

// Trigger restart
const MQValueName kMQTRIGGER_RESTARTRows[] = {
  ROW(MQTRIGGER_RESTART_NO, "No"),
  ROW(MQTRIGGER_RESTART_YES, "Yes"),
};

// Automatic reorganization
const MQValueName kMQREORGRows[] = {
  ROW(MQREORG_DISABLED, "Disabled"),
  ROW(MQREORG_ENABLED, "Enabled"),
};

// Master administration
const MQValueName kMQMASTERRows[] = {
  ROW(MQMASTER_NO, "No"),
  ROW(MQMASTER_YES, "Yes"),
};

// User identifier support
const MQValueName kMQUIDSUPPRows[] = {
  ROW(MQUIDSUPP_NO, "No"),
  ROW(MQUIDSUPP_YES, "Yes"),
};

// Selector types
const MQValueName kMQSELTYPERows[] = {
  ROW(MQSELTYPE_NONE, "None"),
  ROW(MQSELTYPE_STANDARD, "Standard"),
  ROW(MQSELTYPE_EXTENDED, "Extended"),
};

// Multi-instance and standby
const MQValueName kMQSTDBYRows[] = {
  ROW(MQSTDBY_NOT_PERMITTED, "Not permitted"),
  ROW(MQSTDBY_PERMITTED, "Permitted"),
};

// Message unit of work capture
const MQValueName kMQMULCRows[] = {
  ROW(MQMULC_STANDARD, "Standard"),
  ROW(MQMULC_REFINED, "Refined"),
};

// Operation mode
const MQValueName kMQOPMODERows[] = {
  ROW(MQOPMODE_COMPAT, "Compat"),
  ROW(MQOPMODE_NEW_FUNCTION, "New function"),
};

// Security types
const MQValueName kMQSECTYPERows[] = {
  ROW(MQSECTYPE_AUTHSERV, "Authserv"),
  ROW(MQSECTYPE_SSL, "SSL"),
  ROW(MQSECTYPE_CLASSES, "Classes"),
  ROW(MQSECTYPE_CONNAUTH, "Connauth"),
};

// Channel protocols
const MQValueName kMQPROTORows[] = {
  ROW(MQPROTO_MQTTV3, "MQTTV3"),
  ROW(MQPROTO_HTTP, "HTTP"),
  ROW(MQPROTO_AMQP, "AMQP"),
  ROW(MQPROTO_MQTTV311, "MQTTV311"),
};

// Security protocols
const MQValueName kMQSECPROTRows[] = {
  ROW(MQSECPROT_NONE, "None"),
  ROW(MQSECPROT_SSLV30, "SSLV30"),
  ROW(MQSECPROT_TLSV10, "TLSV10"),
  ROW(MQSECPROT_TLSV12, "TLSV12"),
  ROW(MQSECPROT_TLSV13, "TLSV13"),
};

// Key reuse count
const MQValueName kMQKEY_REUSERows[] = {
  ROW(MQKEY_REUSE_DISABLED, "Disabled"),
  ROW(MQKEY_REUSE_UNLIMITED, "Unlimited"),
};

// Asynchronous consumer states
const MQValueName kMQASRows[] = {
  ROW(MQAS_NONE, "None"),
  ROW(MQAS_STARTED, "Started"),
  ROW(MQAS_START_WAIT, "Start wait"),
  ROW(MQAS_STOPPED, "Stopped"),
  ROW(MQAS_SUSPENDED, "Suspended"),
  ROW(MQAS_SUSPENDED_TEMPORARY, "Suspended temporary"),
  ROW(MQAS_ACTIVE, "Active"),
  ROW(MQAS_INACTIVE, "Inactive"),
};

// Refresh types
const MQValueName kMQRTRows[] = {
  ROW(MQRT_CONFIGURATION, "Configuration"),
  ROW(MQRT_EXPIRY, "Expiry"),
  ROW(MQRT_NSPROC, "Name service process"),
  ROW(MQRT_PROXYSUB, "Proxy subscription"),
  ROW(MQRT_SUB_CONFIGURATION, "Subscription configuration"),
};

// Disconnect types
const MQValueName kMQDISCONNECTRows[] = {
  ROW(MQDISCONNECT_NORMAL, "Normal"),
  ROW(MQDISCONNECT_IMPLICIT, "Implicit"),
  ROW(MQDISCONNECT_Q_MGR, "Queue manager"),
};

// Activity operation types
const MQValueName kMQOPERRows[] = {
  ROW(MQOPER_UNKNOWN, "Unknown"),
  ROW(MQOPER_BROWSE, "Browse"),
  ROW(MQOPER_DISCARD, "Discard"),
  ROW(MQOPER_GET, "Get"),
  ROW(MQOPER_PUT, "Put"),
  ROW(MQOPER_PUT_REPLY, "Put reply"),
  ROW(MQOPER_PUT_REPORT, "Put report"),
  ROW(MQOPER_RECEIVE, "Receive"),
  ROW(MQOPER_SEND, "Send"),
  ROW(MQOPER_TRANSFORM, "Transform"),
  ROW(MQOPER_PUBLISH, "Publish"),
  ROW(MQOPER_EXCLUDED_PUBLISH, "Excluded publish"),
  ROW(MQOPER_DISCARDED_PUBLISH, "Discarded publish"),
};

// Publish/subscribe status types
const MQValueName kMQPSSTRows[] = {
  ROW(MQPSST_ALL, "All"),
  ROW(MQPSST_LOCAL, "Local"),
  ROW(MQPSST_PARENT, "Parent"),
  ROW(MQPSST_CHILD, "Child"),
};

// Publish/subscribe clustering
const MQValueName kMQPSCLUSRows[] = {
  ROW(MQPSCLUS_DISABLED, "Disabled"),
  ROW(MQPSCLUS_ENABLED, "Enabled"),
};

// Force
const MQValueName kMQFCRows[] = {
  ROW(MQFC_NO, "No"),
  ROW(MQFC_YES, "Yes"),
};

// Purge
const MQValueName kMQPORows[] = {
  ROW(MQPO_NO, "No"),
  ROW(MQPO_YES, "Yes"),
};

// Replace
const MQValueName kMQRPRows[] = {
  ROW(MQRP_NO, "No"),
  ROW(MQRP_YES, "Yes"),
};

// Quiesce
const MQValueName kMQQORows[] = {
  ROW(MQQO_NO, "No"),
  ROW(MQQO_YES, "Yes"),
};

// Mode
const MQValueName kMQMODERows[] = {
  ROW(MQMODE_FORCE, "Force"),
  ROW(MQMODE_QUIESCE, "Quiesce"),
  ROW(MQMODE_TERMINATE, "Terminate"),
};

// In-doubt resolution
const MQValueName kMQIDORows[] = {
  ROW(MQIDO_COMMIT, "Commit"),
  ROW(MQIDO_BACKOUT, "Backout"),
};

// Suspend
const MQValueName kMQSUSRows[] = {
  ROW(MQSUS_NO, "No"),
  ROW(MQSUS_YES, "Yes"),
};

// Event reason qualifiers
const MQValueName kMQRQRows[] = {
  ROW(MQRQ_CONN_NOT_AUTHORIZED, "Connection not authorized"),
  ROW(MQRQ_OPEN_NOT_AUTHORIZED, "Open not authorized"),
  ROW(MQRQ_CLOSE_NOT_AUTHORIZED, "Close not authorized"),
  ROW(MQRQ_CMD_NOT_AUTHORIZED, "Command not authorized"),
  ROW(MQRQ_Q_MGR_STOPPING, "Queue manager stopping"),
  ROW(MQRQ_Q_MGR_QUIESCING, "Queue manager quiescing"),
  ROW(MQRQ_CHANNEL_STOPPED_OK, "Channel stopped ok"),
  ROW(MQRQ_CHANNEL_STOPPED_ERROR, "Channel stopped error"),
  ROW(MQRQ_CHANNEL_STOPPED_RETRY, "Channel stopped retry"),
  ROW(MQRQ_CHANNEL_STOPPED_DISABLED, "Channel stopped disabled"),
  ROW(MQRQ_BRIDGE_STOPPED_OK, "Bridge stopped ok"),
  ROW(MQRQ_BRIDGE_STOPPED_ERROR, "Bridge stopped error"),
  ROW(MQRQ_SSL_HANDSHAKE_ERROR, "SSL handshake error"),
  ROW(MQRQ_SSL_CIPHER_SPEC_ERROR, "SSL cipher spec error"),
  ROW(MQRQ_SSL_CLIENT_AUTH_ERROR, "SSL client authority error"),
  ROW(MQRQ_SSL_PEER_NAME_ERROR, "SSL peer name error"),
  ROW(MQRQ_SUB_NOT_AUTHORIZED, "Subscription not authorized"),
  ROW(MQRQ_SUB_DEST_NOT_AUTHORIZED, "Subscription destination not authorized"),
  ROW(MQRQ_SSL_UNKNOWN_REVOCATION, "SSL unknown revocation"),
  ROW(MQRQ_SYS_CONN_NOT_AUTHORIZED, "Sys connection not authorized"),
  ROW(MQRQ_CHANNEL_BLOCKED_ADDRESS, "Channel blocked address"),
  ROW(MQRQ_CHANNEL_BLOCKED_USERID, "Channel blocked userid"),
  ROW(MQRQ_CHANNEL_BLOCKED_NOACCESS, "Channel blocked no access"),
  ROW(MQRQ_MAX_ACTIVE_CHANNELS, "Maximum active channels"),
  ROW(MQRQ_MAX_CHANNELS, "Maximum channels"),
  ROW(MQRQ_SVRCONN_INST_LIMIT, "SVRCONN instance limit"),
  ROW(MQRQ_CLIENT_INST_LIMIT, "Client instance limit"),
  ROW(MQRQ_CAF_NOT_INSTALLED, "Caf not installed"),
  ROW(MQRQ_CSP_NOT_AUTHORIZED, "CSP not authorized"),
};

// Event origins
const MQValueName kMQEVORows[] = {
  ROW(MQEVO_OTHER, "Other"),
  ROW(MQEVO_CONSOLE, "Console"),
  ROW(MQEVO_INIT, "Initiator"),
  ROW(MQEVO_MSG, "Message"),
  ROW(MQEVO_MQSET, "MQSET"),
  ROW(MQEVO_INTERNAL, "Internal"),
  ROW(MQEVO_MQSUB, "Mqsub"),
  ROW(MQEVO_CTLMSG, "Ctlmsg"),
  ROW(MQEVO_REST, "Rest"),
};

// Channel types
const MQValueName kMQCHTRows[] = {
  ROW(MQCHT_SENDER, "Sender"),
  ROW(MQCHT_SERVER, "Server"),
  ROW(MQCHT_RECEIVER, "Receiver"),
  ROW(MQCHT_REQUESTER, "Requester"),
  ROW(MQCHT_ALL, "All"),
  ROW(MQCHT_CLNTCONN, "CLNTCONN"),
  ROW(MQCHT_SVRCONN, "SVRCONN"),
  ROW(MQCHT_CLUSRCVR, "Cluster-receiver"),
  ROW(MQCHT_CLUSSDR, "Cluster-sender"),
  ROW(MQCHT_MQTT, "MQTT"),
  ROW(MQCHT_AMQP, "AMQP"),
};

// Transport types
const MQValueName kMQXPTRows[] = {
  ROW(MQXPT_ALL, "All"),
  ROW(MQXPT_LOCAL, "Local"),
  ROW(MQXPT_LU62, "LU 6.2"),
  ROW(MQXPT_TCP, "TCP"),
  ROW(MQXPT_NETBIOS, "NETBIOS"),
  ROW(MQXPT_SPX, "SPX"),
  ROW(MQXPT_DECNET, "Decnet"),
  ROW(MQXPT_UDP, "Udp"),
};

// Object types
const MQValueName kMQOTRows[] = {
  ROW(MQOT_NONE, "None"),
  ROW(MQOT_Q, "Queue"),
  ROW(MQOT_NAMELIST, "Namelist"),
  ROW(MQOT_PROCESS, "Process"),
  ROW(MQOT_STORAGE_CLASS, "Storage class"),
  ROW(MQOT_Q_MGR, "Queue manager"),
  ROW(MQOT_CHANNEL, "Channel"),
  ROW(MQOT_AUTH_INFO, "Authority information"),
  ROW(MQOT_TOPIC, "Topic"),
  ROW(MQOT_COMM_INFO, "Comm information"),
  ROW(MQOT_CF_STRUC, "CF structure"),
  ROW(MQOT_LISTENER, "Listener"),
  ROW(MQOT_SERVICE, "Service"),
  ROW(MQOT_RESERVED_1, "Reserved 1"),
  ROW(MQOT_ALL, "All"),
  ROW(MQOT_ALIAS_Q, "Alias queue"),
  ROW(MQOT_MODEL_Q, "Model queue"),
  ROW(MQOT_LOCAL_Q, "Local queue"),
  ROW(MQOT_REMOTE_Q, "Remote queue"),
  ROW(MQOT_SENDER_CHANNEL, "Sender channel"),
  ROW(MQOT_SERVER_CHANNEL, "Server channel"),
  ROW(MQOT_REQUESTER_CHANNEL, "Requester channel"),
  ROW(MQOT_RECEIVER_CHANNEL, "Receiver channel"),
  ROW(MQOT_CURRENT_CHANNEL, "Current channel"),
  ROW(MQOT_SAVED_CHANNEL, "Saved channel"),
  ROW(MQOT_SVRCONN_CHANNEL, "SVRCONN channel"),
  ROW(MQOT_CLNTCONN_CHANNEL, "CLNTCONN channel"),
  ROW(MQOT_SHORT_CHANNEL, "Short channel"),
  ROW(MQOT_CHLAUTH, "Channel authentication"),
  ROW(MQOT_REMOTE_Q_MGR_NAME, "Remote queue manager name"),
  ROW(MQOT_PROT_POLICY, "Protection policy"),
  ROW(MQOT_TT_CHANNEL, "TT channel"),
  ROW(MQOT_AMQP_CHANNEL, "AMQP channel"),
  ROW(MQOT_AUTH_REC, "Authority record"),
};

// Persistence
const MQValueName kMQPERRows[] = {
  ROW(MQPER_PERSISTENCE_AS_PARENT, "Persistence as parent"),
  ROW(MQPER_NOT_PERSISTENT, "Not persistent"),
  ROW(MQPER_PERSISTENT, "Persistent"),
  ROW(MQPER_PERSISTENCE_AS_Q_DEF, "Persistence as queue default"),
  ROW(MQPER_PERSISTENCE_AS_TOPIC_DEF, "Persistence as topic default"),
};

// Message types
const MQValueName kMQMTRows[] = {
  ROW(MQMT_REQUEST, "Request"),
  ROW(MQMT_REPLY, "Reply"),
  ROW(MQMT_REPORT, "Report"),
  ROW(MQMT_DATAGRAM, "Datagram"),
  ROW(MQMT_MQE_FIELDS_FROM_MQE, "Mqe fields from mqe"),
  ROW(MQMT_MQE_FIELDS, "Mqe fields"),
};

// Completion codes
const MQValueName kMQCCRows[] = {
  ROW(MQCC_OK, "Ok"),
  ROW(MQCC_WARNING, "Warning"),
  ROW(MQCC_FAILED, "Failed"),
  ROW(MQCC_UNKNOWN, "Unknown"),
};

// Written with plain braces instead of ROW, giving four fields directly: the value from the
// header, the bare name, the description and a null fourth field. The names lack the TAMLO_ prefix
// that the header constants carry. The table label given below is exactly that shared prefix, just
// as each IBM table's label below is the prefix its rows' constants share. The bare names are the
// words scripts write after CONST., as in CONST.SYNC.
const MQValueName kTamloRows[] = {
  {TAMLO_SYNC, "SYNC", "Run and wait", nullptr},
  {TAMLO_ASYNC, "ASYNC", "Start without waiting", nullptr},
  {TAMLO_KEY_ESC, "KEY_ESC", "Escape key", nullptr},
};

}  // namespace

// Spans every row of kConstRows, so each row of the eleven slices below also belongs to this
// table, and both reach the same MQValueName objects. TABLE is handed the whole array, whereas the
// slices spell out start pointer, count and label by hand, in that member order. This is the only
// label here that is not a prefix of its rows' constant names. Because the rows mix families,
// descriptions repeat: "Inhibited" sits at rows 52 and 54, and "Allowed" at 53 and 55.
const MQValueTable ValMQCONST = TABLE(kConstRows, "MQCONST");
// The label is the prefix shared by TAMLO_SYNC, TAMLO_ASYNC and TAMLO_KEY_ESC, while the rows
// store only SYNC, ASYNC and KEY_ESC. Unlike ValMQCONST, this table is not entered in AllValues at
// the end of the file, so a walk of that list does not reach these three rows.
const MQValueTable ValTAMLO = TABLE(kTamloRows, "TAMLO");
// Rows 0 to 42 of kConstRows: the 43 application-type rows from MQAT_UNKNOWN through
// MQAT_USER_LAST. The count must match the rows under that heading exactly; a count of 44 would
// pull in MQQT_LOCAL at row 43, and 42 would drop MQAT_USER_LAST.
const MQValueTable ValMQAT = {kConstRows + 0, 43, "MQAT"};
// Starts at 43, which is 0 + 43 from the slice above, and takes the five queue types, rows 43 to
// 47, from MQQT_LOCAL to MQQT_CLUSTER.
const MQValueTable ValMQQT = {kConstRows + 43, 5, "MQQT"};
// Starts at 48 = 43 + 5 and covers the four queue definition types, rows 48 to 51.
const MQValueTable ValMQQDT = {kConstRows + 48, 4, "MQQDT"};
// Starts at 52 = 48 + 4. Its two rows read "Inhibited" and "Allowed", the same descriptions as the
// put slice at 54. Only the table, not the text, tells a get setting from a put setting.
const MQValueTable ValMQQA_GET = {kConstRows + 52, 2, "MQQA_GET"};
// Starts at 54 = 52 + 2 and covers rows 54 and 55, MQQA_PUT_INHIBITED and MQQA_PUT_ALLOWED.
const MQValueTable ValMQQA_PUT = {kConstRows + 54, 2, "MQQA_PUT"};
// Starts at 56 = 54 + 2. The label is "MQQA", not one ending in SHARE, because MQQA_SHAREABLE and
// MQQA_NOT_SHAREABLE share only MQQA before an underscore. That same label followed by an
// underscore also begins the get, put and backout rows at 52 to 59.
const MQValueTable ValMQQA_SHARE = {kConstRows + 56, 2, "MQQA"};
// Starts at 58 = 56 + 2 and holds the two backout-hardening rows, 58 and 59.
const MQValueTable ValMQQA_BACKOUT = {kConstRows + 58, 2, "MQQA_BACKOUT"};
// Starts at 60 = 58 + 2, with MQMDS_PRIORITY at row 60 and MQMDS_FIFO at row 61.
const MQValueTable ValMQMDS = {kConstRows + 60, 2, "MQMDS"};
// Starts at 62 = 60 + 2 and holds trigger control off and on, rows 62 and 63.
const MQValueTable ValMQTC = {kConstRows + 62, 2, "MQTC"};
// Starts at 64 = 62 + 2 and takes four rows, 64 to 67, from MQTT_NONE to MQTT_DEPTH. A count of 2
// here would leave MQTT_EVERY and MQTT_DEPTH reachable only through ValMQCONST.
const MQValueTable ValMQTT = {kConstRows + 64, 4, "MQTT"};
// Starts at 68 = 64 + 4 and ends at row 69, the last row of kConstRows. Since 68 + 2 = 70 equals
// the array length, a family appended to kConstRows would start its slice at 70.
const MQValueTable ValMQUS = {kConstRows + 68, 2, "MQUS"};
const MQValueTable ValMQPL = TABLE(kMQPLRows, "MQPL");
// Labelled MQCMDL_LEVEL rather than MQCMDL because every row name starts MQCMDL_LEVEL_.
// Descriptions are the level digits alone, so the row for MQCMDL_LEVEL_943 reads "943". The 56
// rows run in ascending level from 1 to 943.
const MQValueTable ValMQCMDL = TABLE(kMQCMDLRows, "MQCMDL_LEVEL");
// MQCHS is also how the labels MQCHSSTATE and MQCHSR_STOP begin. However, no row name in those
// tables starts with MQCHS_, so the label followed by an underscore keeps the three families
// apart.
const MQValueTable ValMQCHS = TABLE(kMQCHSRows, "MQCHS");
const MQValueTable ValMQCHSSTATE = TABLE(kMQCHSSTATERows, "MQCHSSTATE");
// Labelled MQCHSR_STOP because both rows begin MQCHSR_STOP_. Their descriptions drop the label and
// the word stop, reading "Not requested" and "Requested".
const MQValueTable ValMQCHSR = TABLE(kMQCHSRRows, "MQCHSR_STOP");
const MQValueTable ValMQCHIDS = TABLE(kMQCHIDSRows, "MQCHIDS");
const MQValueTable ValMQCHLD = TABLE(kMQCHLDRows, "MQCHLD");
const MQValueTable ValMQMCAS = TABLE(kMQMCASRows, "MQMCAS");
const MQValueTable ValMQCHTAB = TABLE(kMQCHTABRows, "MQCHTAB");
const MQValueTable ValMQINBD = TABLE(kMQINBDRows, "MQINBD");
// MQSVC_CONTROL, MQSVC_STATUS and MQSVC_TYPE all begin MQSVC_, so their row names share that
// start. Each label adds one more word, and that word is what separates the three.
const MQValueTable ValMQSVC_CONTROL = TABLE(kMQSVC_CONTROLRows, "MQSVC_CONTROL");
const MQValueTable ValMQSVC_STATUS = TABLE(kMQSVC_STATUSRows, "MQSVC_STATUS");
const MQValueTable ValMQSVC_TYPE = TABLE(kMQSVC_TYPERows, "MQSVC_TYPE");
const MQValueTable ValMQQSIE = TABLE(kMQQSIERows, "MQQSIE");
const MQValueTable ValMQQSO = TABLE(kMQQSORows, "MQQSO");
// MQQSO is a prefix of MQQSOT, but no MQQSOT_ row starts with MQQSO_. The open-state and open-type
// tables therefore do not overlap once the underscore is counted.
const MQValueTable ValMQQSOT = TABLE(kMQQSOTRows, "MQQSOT");
const MQValueTable ValMQQSUM = TABLE(kMQQSUMRows, "MQQSUM");
const MQValueTable ValMQQSGD = TABLE(kMQQSGDRows, "MQQSGD");
const MQValueTable ValMQMON = TABLE(kMQMONRows, "MQMON");
const MQValueTable ValMQEVR = TABLE(kMQEVRRows, "MQEVR");
const MQValueTable ValMQCHAD = TABLE(kMQCHADRows, "MQCHAD");
const MQValueTable ValMQSCO = TABLE(kMQSCORows, "MQSCO");
// Labelled MQBND_BIND since all three rows start MQBND_BIND_. The descriptions keep only the rest:
// "On open", "Not fixed", "On group".
const MQValueTable ValMQBND = TABLE(kMQBNDRows, "MQBND_BIND");
const MQValueTable ValMQIT = TABLE(kMQITRows, "MQIT");
const MQValueTable ValMQCQT = TABLE(kMQCQTRows, "MQCQT");
// MQQMT, MQQMDT, MQQMFAC and MQQMSTA start alike. Each label followed by an underscore matches
// only its own rows; for example, MQQMDT_CLUSTER_RECEIVER does not begin MQQMT_.
const MQValueTable ValMQQMT = TABLE(kMQQMTRows, "MQQMT");
const MQValueTable ValMQQMDT = TABLE(kMQQMDTRows, "MQQMDT");
const MQValueTable ValMQQMFAC = TABLE(kMQQMFACRows, "MQQMFAC");
const MQValueTable ValMQQMSTA = TABLE(kMQQMSTARows, "MQQMSTA");
const MQValueTable ValMQCLXQ = TABLE(kMQCLXQRows, "MQCLXQ");
// The label carries two words, MQCLWL_USEQ, because all three rows begin MQCLWL_USEQ_. The other
// cluster tables nearby, MQCLXQ, MQCLST and MQCLROUTE, stop after one.
const MQValueTable ValMQCLWL_USEQ = TABLE(kMQCLWL_USEQRows, "MQCLWL_USEQ");
const MQValueTable ValMQCLST = TABLE(kMQCLSTRows, "MQCLST");
const MQValueTable ValMQCLROUTE = TABLE(kMQCLROUTERows, "MQCLROUTE");
const MQValueTable ValMQPSM = TABLE(kMQPSMRows, "MQPSM");
// Labelled MQPS_STATUS. MQPS followed by an underscore starts only these seven rows among the
// publish/subscribe tables, since the rows of ValMQPSM, ValMQPSST and ValMQPSCLUS begin MQPSM_,
// MQPSST_ and MQPSCLUS_.
const MQValueTable ValMQPS_STATUS = TABLE(kMQPS_STATUSRows, "MQPS_STATUS");
// Two tables carry the label MQSUB_DURABLE. This one's rows are AS_PARENT, ALLOWED and INHIBITED,
// while the next table's are ALL, YES and NO. The label alone cannot tell them apart; only the
// variable names and the row contents do.
const MQValueTable ValMQSUB_DURABLE = TABLE(kMQSUB_DURABLERows, "MQSUB_DURABLE");
// The _YN in the variable name does not reach the label, because MQSUB_DURABLE_ALL,
// MQSUB_DURABLE_YES and MQSUB_DURABLE_NO share only MQSUB_DURABLE before an underscore.
const MQValueTable ValMQSUB_DURABLE_YN = TABLE(kMQSUB_DURABLE_YNRows, "MQSUB_DURABLE");
// The label MQTA followed by an underscore also starts every row of ValMQTA_SUB, ValMQTA_PROXY_SUB
// and ValMQTA_PUB, whose rows begin MQTA_SUB_, MQTA_PROXY_SUB_ and MQTA_PUB_. This table itself
// holds only MQTA_BLOCK and MQTA_PASSTHRU.
const MQValueTable ValMQTA = TABLE(kMQTARows, "MQTA");
// Rows run AS_PARENT, INHIBITED, ALLOWED, the same order as ValMQTA_PUB. ValMQSUB_DURABLE puts
// ALLOWED before INHIBITED.
const MQValueTable ValMQTA_SUB = TABLE(kMQTA_SUBRows, "MQTA_SUB");
const MQValueTable ValMQTA_PROXY_SUB = TABLE(kMQTA_PROXY_SUBRows, "MQTA_PROXY_SUB");
const MQValueTable ValMQTA_PUB = TABLE(kMQTA_PUBRows, "MQTA_PUB");
const MQValueTable ValMQTOPT = TABLE(kMQTOPTRows, "MQTOPT");
const MQValueTable ValMQDLV = TABLE(kMQDLVRows, "MQDLV");
// MQSCO, the label of ValMQSCO, begins this label too. However, MQSCOPE_ALL and its siblings do
// not start with MQSCO_, so the two tables stay apart by label plus underscore.
const MQValueTable ValMQSCOPE = TABLE(kMQSCOPERows, "MQSCOPE");
const MQValueTable ValMQSUBTYPE = TABLE(kMQSUBTYPERows, "MQSUBTYPE");
const MQValueTable ValMQDC = TABLE(kMQDCRows, "MQDC");
// Labelled MQRU_PUBLISH since both rows begin MQRU_PUBLISH_. The descriptions keep only the tail,
// "On request" and "All".
const MQValueTable ValMQRU = TABLE(kMQRURows, "MQRU_PUBLISH");
const MQValueTable ValMQWS = TABLE(kMQWSRows, "MQWS");
const MQValueTable ValMQVU = TABLE(kMQVURows, "MQVU");
// The rows MQPRT_RESPONSE_AS_PARENT, MQPRT_SYNC_RESPONSE and MQPRT_ASYNC_RESPONSE share only MQPRT
// before an underscore. The label is therefore MQPRT, even though RESPONSE appears in every row
// name.
const MQValueTable ValMQPRT = TABLE(kMQPRTRows, "MQPRT");
const MQValueTable ValMQREADA = TABLE(kMQREADARows, "MQREADA");
const MQValueTable ValMQUNDELIVERED = TABLE(kMQUNDELIVEREDRows, "MQUNDELIVERED");
const MQValueTable ValMQSYNCPOINT = TABLE(kMQSYNCPOINTRows, "MQSYNCPOINT");
const MQValueTable ValMQNPM_CLASS = TABLE(kMQNPM_CLASSRows, "MQNPM_CLASS");
const MQValueTable ValMQNT = TABLE(kMQNTRows, "MQNT");
const MQValueTable ValMQAIT = TABLE(kMQAITRows, "MQAIT");
const MQValueTable ValMQCAUT = TABLE(kMQCAUTRows, "MQCAUT");
const MQValueTable ValMQUSRC = TABLE(kMQUSRCRows, "MQUSRC");
const MQValueTable ValMQCHK = TABLE(kMQCHKRows, "MQCHK");
const MQValueTable ValMQADPCTX = TABLE(kMQADPCTXRows, "MQADPCTX");
const MQValueTable ValMQRCVTIME = TABLE(kMQRCVTIMERows, "MQRCVTIME");
const MQValueTable ValMQSQQM = TABLE(kMQSQQMRows, "MQSQQM");
const MQValueTable ValMQIGQ = TABLE(kMQIGQRows, "MQIGQ");
// MQIGQ begins this label, yet MQIGQPA_DEFAULT and the other put-authority rows do not start with
// MQIGQ_. These four rows and the two of ValMQIGQ stay separate.
const MQValueTable ValMQIGQPA = TABLE(kMQIGQPARows, "MQIGQPA");
const MQValueTable ValMQCFR = TABLE(kMQCFRRows, "MQCFR");
const MQValueTable ValMQCFOFFLD = TABLE(kMQCFOFFLDRows, "MQCFOFFLD");
// Sixteen rows, from MQCFSTATUS_NOT_FOUND to MQCFSTATUS_XES_ERROR, the largest of the six
// coupling-facility tables. Each of those tables has its own label after MQCF, so none of their
// row sets overlap by label plus underscore.
const MQValueTable ValMQCFSTATUS = TABLE(kMQCFSTATUSRows, "MQCFSTATUS");
const MQValueTable ValMQCFTYPE = TABLE(kMQCFTYPERows, "MQCFTYPE");
const MQValueTable ValMQCFACCESS = TABLE(kMQCFACCESSRows, "MQCFACCESS");
const MQValueTable ValMQCFCONLOS = TABLE(kMQCFCONLOSRows, "MQCFCONLOS");
const MQValueTable ValMQRECAUTO = TABLE(kMQRECAUTORows, "MQRECAUTO");
const MQValueTable ValMQUOWST = TABLE(kMQUOWSTRows, "MQUOWST");
const MQValueTable ValMQUOWT = TABLE(kMQUOWTRows, "MQUOWT");
const MQValueTable ValMQHSTATE = TABLE(kMQHSTATERows, "MQHSTATE");
// The label stops at MQIPADDR, even though both rows begin MQIPADDR_IPV. The shared part is cut at
// the last common underscore, and the rows are MQIPADDR_IPV4 and MQIPADDR_IPV6.
const MQValueTable ValMQIPADDR = TABLE(kMQIPADDRRows, "MQIPADDR");
const MQValueTable ValMQTCPKEEP = TABLE(kMQTCPKEEPRows, "MQTCPKEEP");
const MQValueTable ValMQTCPSTACK = TABLE(kMQTCPSTACKRows, "MQTCPSTACK");
const MQValueTable ValMQADOPT_CHECK = TABLE(kMQADOPT_CHECKRows, "MQADOPT_CHECK");
// MQADOPT_CHECK and MQADOPT_TYPE both begin MQADOPT_. Only the second word tells the five check
// rows from the six type rows.
const MQValueTable ValMQADOPT_TYPE = TABLE(kMQADOPT_TYPERows, "MQADOPT_TYPE");
const MQValueTable ValMQDNSWLM = TABLE(kMQDNSWLMRows, "MQDNSWLM");
const MQValueTable ValMQTRAXSTR = TABLE(kMQTRAXSTRRows, "MQTRAXSTR");
const MQValueTable ValMQSCYC = TABLE(kMQSCYCRows, "MQSCYC");
const MQValueTable ValMQSSL_FIPS = TABLE(kMQSSL_FIPSRows, "MQSSL_FIPS");
// The label begins MQ_ with an underscore straight after MQ, matching row names such as
// MQ_SUITE_B_128_BIT. ValMQ_CERT_VAL_POLICY on the next line follows the same form.
const MQValueTable ValMQ_SUITE_B = TABLE(kMQ_SUITE_BRows, "MQ_SUITE_B");
const MQValueTable ValMQ_CERT_VAL_POLICY = TABLE(kMQ_CERT_VAL_POLICYRows, "MQ_CERT_VAL_POLICY");
const MQValueTable ValMQRECORDING = TABLE(kMQRECORDINGRows, "MQRECORDING");
const MQValueTable ValMQCAP = TABLE(kMQCAPRows, "MQCAP");
const MQValueTable ValMQAUTHENTICATE = TABLE(kMQAUTHENTICATERows, "MQAUTHENTICATE");
const MQValueTable ValMQLDAP_AUTHORMD = TABLE(kMQLDAP_AUTHORMDRows, "MQLDAP_AUTHORMD");
const MQValueTable ValMQLDAP_NESTGRP = TABLE(kMQLDAP_NESTGRPRows, "MQLDAP_NESTGRP");
const MQValueTable ValMQSECCOMM = TABLE(kMQSECCOMMRows, "MQSECCOMM");
// MQLDAPC rows begin MQLDAPC_, not MQLDAP_. They are kept apart from ValMQLDAP_AUTHORMD and
// ValMQLDAP_NESTGRP, whose labels both start MQLDAP_.
const MQValueTable ValMQLDAPC = TABLE(kMQLDAPCRows, "MQLDAPC");
const MQValueTable ValMQMEDIMGSCHED = TABLE(kMQMEDIMGSCHEDRows, "MQMEDIMGSCHED");
const MQValueTable ValMQIMGRCOV = TABLE(kMQIMGRCOVRows, "MQIMGRCOV");
// MQDL is a prefix of MQDLV, but no MQDLV_ row starts with MQDL_. The distribution-list pair and
// the four delivery rows of ValMQDLV therefore do not overlap.
const MQValueTable ValMQDL = TABLE(kMQDLRows, "MQDL");
const MQValueTable ValMQSP = TABLE(kMQSPRows, "MQSP");
const MQValueTable ValMQCSRV_CONVERT = TABLE(kMQCSRV_CONVERTRows, "MQCSRV_CONVERT");
// ValMQCSRV_CONVERT and this table share MQCSRV_. Each holds only a NO and a YES row, so the
// second word of the label is all that separates them.
const MQValueTable ValMQCSRV_DLQ = TABLE(kMQCSRV_DLQRows, "MQCSRV_DLQ");
const MQValueTable ValMQQMOPT = TABLE(kMQQMOPTRows, "MQQMOPT");
const MQValueTable ValMQAUTO_START = TABLE(kMQAUTO_STARTRows, "MQAUTO_START");
const MQValueTable ValMQTRIGGER_RESTART = TABLE(kMQTRIGGER_RESTARTRows, "MQTRIGGER_RESTART");
const MQValueTable ValMQREORG = TABLE(kMQREORGRows, "MQREORG");
const MQValueTable ValMQMASTER = TABLE(kMQMASTERRows, "MQMASTER");
const MQValueTable ValMQUIDSUPP = TABLE(kMQUIDSUPPRows, "MQUIDSUPP");
const MQValueTable ValMQSELTYPE = TABLE(kMQSELTYPERows, "MQSELTYPE");
const MQValueTable ValMQSTDBY = TABLE(kMQSTDBYRows, "MQSTDBY");
const MQValueTable ValMQMULC = TABLE(kMQMULCRows, "MQMULC");
const MQValueTable ValMQOPMODE = TABLE(kMQOPMODERows, "MQOPMODE");
const MQValueTable ValMQSECTYPE = TABLE(kMQSECTYPERows, "MQSECTYPE");
const MQValueTable ValMQPROTO = TABLE(kMQPROTORows, "MQPROTO");
const MQValueTable ValMQSECPROT = TABLE(kMQSECPROTRows, "MQSECPROT");
const MQValueTable ValMQKEY_REUSE = TABLE(kMQKEY_REUSERows, "MQKEY_REUSE");
const MQValueTable ValMQAS = TABLE(kMQASRows, "MQAS");
const MQValueTable ValMQRT = TABLE(kMQRTRows, "MQRT");
const MQValueTable ValMQDISCONNECT = TABLE(kMQDISCONNECTRows, "MQDISCONNECT");
const MQValueTable ValMQOPER = TABLE(kMQOPERRows, "MQOPER");
const MQValueTable ValMQPSST = TABLE(kMQPSSTRows, "MQPSST");
const MQValueTable ValMQPSCLUS = TABLE(kMQPSCLUSRows, "MQPSCLUS");
const MQValueTable ValMQFC = TABLE(kMQFCRows, "MQFC");
const MQValueTable ValMQPO = TABLE(kMQPORows, "MQPO");
const MQValueTable ValMQRP = TABLE(kMQRPRows, "MQRP");
const MQValueTable ValMQQO = TABLE(kMQQORows, "MQQO");
const MQValueTable ValMQMODE = TABLE(kMQMODERows, "MQMODE");
const MQValueTable ValMQIDO = TABLE(kMQIDORows, "MQIDO");
const MQValueTable ValMQSUS = TABLE(kMQSUSRows, "MQSUS");
const MQValueTable ValMQRQ = TABLE(kMQRQRows, "MQRQ");
const MQValueTable ValMQEVO = TABLE(kMQEVORows, "MQEVO");
// MQCHT is a prefix of MQCHTAB, but the channel-table rows begin MQCHTAB_, not MQCHT_. The eleven
// channel-type rows and the two channel-table rows stay separate.
const MQValueTable ValMQCHT = TABLE(kMQCHTRows, "MQCHT");
const MQValueTable ValMQXPT = TABLE(kMQXPTRows, "MQXPT");
const MQValueTable ValMQOT = TABLE(kMQOTRows, "MQOT");
const MQValueTable ValMQPER = TABLE(kMQPERRows, "MQPER");
const MQValueTable ValMQMT = TABLE(kMQMTRows, "MQMT");
// The last table defined in this file. AllValues lists ValMQPL through this one in the same order
// as these definitions, so keeping a new table at matching places in both lists preserves that
// correspondence.
const MQValueTable ValMQCC = TABLE(kMQCCRows, "MQCC");

// A null-terminated list of table pointers. Its length is stored nowhere, so code walking it must
// stop at the trailing nullptr, and any new table belongs before that entry. ValMQCONST comes
// first and stands in for the eleven slices, which are not listed. Listing a slice as well would
// bring its rows into a walk twice, because the slice and ValMQCONST share the same row objects.
// ValTAMLO is not listed either. Both tables labelled MQSUB_DURABLE appear, the topic one first.
const MQValueTable* const AllValues[] = {
    &ValMQCONST,
    &ValMQPL,
    &ValMQCMDL,
    &ValMQCHS,
    &ValMQCHSSTATE,
    &ValMQCHSR,
    &ValMQCHIDS,
    &ValMQCHLD,
    &ValMQMCAS,
    &ValMQCHTAB,
    &ValMQINBD,
    &ValMQSVC_CONTROL,
    &ValMQSVC_STATUS,
    &ValMQSVC_TYPE,
    &ValMQQSIE,
    &ValMQQSO,
    &ValMQQSOT,
    &ValMQQSUM,
    &ValMQQSGD,
    &ValMQMON,
    &ValMQEVR,
    &ValMQCHAD,
    &ValMQSCO,
    &ValMQBND,
    &ValMQIT,
    &ValMQCQT,
    &ValMQQMT,
    &ValMQQMDT,
    &ValMQQMFAC,
    &ValMQQMSTA,
    &ValMQCLXQ,
    &ValMQCLWL_USEQ,
    &ValMQCLST,
    &ValMQCLROUTE,
    &ValMQPSM,
    &ValMQPS_STATUS,
    &ValMQSUB_DURABLE,
    &ValMQSUB_DURABLE_YN,
    &ValMQTA,
    &ValMQTA_SUB,
    &ValMQTA_PROXY_SUB,
    &ValMQTA_PUB,
    &ValMQTOPT,
    &ValMQDLV,
    &ValMQSCOPE,
    &ValMQSUBTYPE,
    &ValMQDC,
    &ValMQRU,
    &ValMQWS,
    &ValMQVU,
    &ValMQPRT,
    &ValMQREADA,
    &ValMQUNDELIVERED,
    &ValMQSYNCPOINT,
    &ValMQNPM_CLASS,
    &ValMQNT,
    &ValMQAIT,
    &ValMQCAUT,
    &ValMQUSRC,
    &ValMQCHK,
    &ValMQADPCTX,
    &ValMQRCVTIME,
    &ValMQSQQM,
    &ValMQIGQ,
    &ValMQIGQPA,
    &ValMQCFR,
    &ValMQCFOFFLD,
    &ValMQCFSTATUS,
    &ValMQCFTYPE,
    &ValMQCFACCESS,
    &ValMQCFCONLOS,
    &ValMQRECAUTO,
    &ValMQUOWST,
    &ValMQUOWT,
    &ValMQHSTATE,
    &ValMQIPADDR,
    &ValMQTCPKEEP,
    &ValMQTCPSTACK,
    &ValMQADOPT_CHECK,
    &ValMQADOPT_TYPE,
    &ValMQDNSWLM,
    &ValMQTRAXSTR,
    &ValMQSCYC,
    &ValMQSSL_FIPS,
    &ValMQ_SUITE_B,
    &ValMQ_CERT_VAL_POLICY,
    &ValMQRECORDING,
    &ValMQCAP,
    &ValMQAUTHENTICATE,
    &ValMQLDAP_AUTHORMD,
    &ValMQLDAP_NESTGRP,
    &ValMQSECCOMM,
    &ValMQLDAPC,
    &ValMQMEDIMGSCHED,
    &ValMQIMGRCOV,
    &ValMQDL,
    &ValMQSP,
    &ValMQCSRV_CONVERT,
    &ValMQCSRV_DLQ,
    &ValMQQMOPT,
    &ValMQAUTO_START,
    &ValMQTRIGGER_RESTART,
    &ValMQREORG,
    &ValMQMASTER,
    &ValMQUIDSUPP,
    &ValMQSELTYPE,
    &ValMQSTDBY,
    &ValMQMULC,
    &ValMQOPMODE,
    &ValMQSECTYPE,
    &ValMQPROTO,
    &ValMQSECPROT,
    &ValMQKEY_REUSE,
    &ValMQAS,
    &ValMQRT,
    &ValMQDISCONNECT,
    &ValMQOPER,
    &ValMQPSST,
    &ValMQPSCLUS,
    &ValMQFC,
    &ValMQPO,
    &ValMQRP,
    &ValMQQO,
    &ValMQMODE,
    &ValMQIDO,
    &ValMQSUS,
    &ValMQRQ,
    &ValMQEVO,
    &ValMQCHT,
    &ValMQXPT,
    &ValMQOT,
    &ValMQPER,
    &ValMQMT,
    &ValMQCC,
    &ValMQRC, &ValMQFB, &ValMQCMD, &ValMQPARM, nullptr};
