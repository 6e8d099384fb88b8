// IBM MQ enumerated attribute values, with IBM's names and values: application,
// queue and platform types, command levels, and the value families that PCF replies
// carry for queues, channels, the queue manager, topics, subscriptions, listeners,
// services, namelists and status displays.  Families that belong to the MQI
// structures (channel, transport and object types, MQAIR and MQSCO values ...) are
// with those structures.
#pragma once
#include <cstdint>

// Integer attribute values of MQINQ that are not real values
constexpr int32_t MQIAV_NOT_APPLICABLE   = -1;
// MQINQ and PCF replies give -1 for an attribute that does not apply to the object and -2 for one
// with no value, so code that prints such attributes as plain numbers shows -1 or -2.
constexpr int32_t MQIAV_UNDEFINED        = -2;

// Escape types of MQCMD_ESCAPE
constexpr int32_t MQET_MQSC              = 1;

// Application types
constexpr int32_t MQAT_UNKNOWN           = -1;
// MQAT_UNKNOWN (-1) sits below the real application types, which start at 0.
constexpr int32_t MQAT_NO_CONTEXT        = 0;
constexpr int32_t MQAT_CICS              = 1;
// MVS, OS390 and ZOS are one value, 2, so mapping a reply value back to a name cannot tell them
// apart; the choice of name is left to the code that prints it.
constexpr int32_t MQAT_MVS               = 2;
constexpr int32_t MQAT_OS390             = 2;
constexpr int32_t MQAT_ZOS               = 2;
constexpr int32_t MQAT_IMS               = 3;
constexpr int32_t MQAT_OS2               = 4;
constexpr int32_t MQAT_DOS               = 5;
// AIX and UNIX share 6, which MQAT_DEFAULT also takes below.
constexpr int32_t MQAT_AIX               = 6;
constexpr int32_t MQAT_UNIX              = 6;
constexpr int32_t MQAT_QMGR              = 7;
constexpr int32_t MQAT_OS400             = 8;
constexpr int32_t MQAT_WINDOWS           = 9;
constexpr int32_t MQAT_CICS_VSE          = 10;
constexpr int32_t MQAT_WINDOWS_NT        = 11;
constexpr int32_t MQAT_VMS               = 12;
// GUARDIAN and NSK share 13.
constexpr int32_t MQAT_GUARDIAN          = 13;
constexpr int32_t MQAT_NSK               = 13;
constexpr int32_t MQAT_VOS               = 14;
constexpr int32_t MQAT_OPEN_TP1          = 15;
constexpr int32_t MQAT_VM                = 18;
constexpr int32_t MQAT_IMS_BRIDGE        = 19;
constexpr int32_t MQAT_XCF               = 20;
constexpr int32_t MQAT_CICS_BRIDGE       = 21;
constexpr int32_t MQAT_NOTES_AGENT       = 22;
constexpr int32_t MQAT_TPF               = 23;
constexpr int32_t MQAT_USER              = 25;
// BROKER and QMGR_PUBLISH share 26.
constexpr int32_t MQAT_BROKER            = 26;
constexpr int32_t MQAT_QMGR_PUBLISH      = 26;
constexpr int32_t MQAT_JAVA              = 28;
constexpr int32_t MQAT_DQM               = 29;
constexpr int32_t MQAT_CHANNEL_INITIATOR = 30;
constexpr int32_t MQAT_WLM               = 31;
constexpr int32_t MQAT_BATCH             = 32;
constexpr int32_t MQAT_RRS_BATCH         = 33;
constexpr int32_t MQAT_SIB               = 34;
constexpr int32_t MQAT_SYSTEM_EXTENSION  = 35;
constexpr int32_t MQAT_MCAST_PUBLISH     = 36;
constexpr int32_t MQAT_AMQP              = 37;
// The default application type is 6, the value of MQAT_AIX and MQAT_UNIX.
constexpr int32_t MQAT_DEFAULT           = 6;
// Types from 65536 to 999999999 inclusive are for user applications; a value in that range has no
// single name here.
constexpr int32_t MQAT_USER_FIRST        = 65536;
constexpr int32_t MQAT_USER_LAST         = 999999999;

// Queue types
constexpr int32_t MQQT_LOCAL   = 1;
// Queue type values jump from 3 to 6, and MQQT_ALL (1001) further down is a selector for inquiries
// only.
constexpr int32_t MQQT_MODEL   = 2;
constexpr int32_t MQQT_ALIAS   = 3;
constexpr int32_t MQQT_REMOTE  = 6;
constexpr int32_t MQQT_CLUSTER = 7;

// Queue definition types
constexpr int32_t MQQDT_PREDEFINED        = 1;
constexpr int32_t MQQDT_PERMANENT_DYNAMIC = 2;
constexpr int32_t MQQDT_TEMPORARY_DYNAMIC = 3;
constexpr int32_t MQQDT_SHARED_DYNAMIC    = 4;

// Get inhibition
constexpr int32_t MQQA_GET_INHIBITED = 1;
// Get inhibition, and put inhibition below, use 1 for inhibited and 0 for allowed, so a zeroed
// attribute means allowed.
constexpr int32_t MQQA_GET_ALLOWED   = 0;

// Put inhibition
constexpr int32_t MQQA_PUT_INHIBITED = 1;
constexpr int32_t MQQA_PUT_ALLOWED   = 0;

// Shareability
constexpr int32_t MQQA_SHAREABLE     = 1;
constexpr int32_t MQQA_NOT_SHAREABLE = 0;

// Backout hardening
constexpr int32_t MQQA_BACKOUT_HARDENED     = 1;
constexpr int32_t MQQA_BACKOUT_NOT_HARDENED = 0;

// Message delivery sequence
constexpr int32_t MQMDS_PRIORITY = 0;
// PRIORITY is 0, so a zeroed delivery-sequence value means priority order.
constexpr int32_t MQMDS_FIFO     = 1;

// Trigger control
constexpr int32_t MQTC_OFF = 0;
constexpr int32_t MQTC_ON  = 1;

// Trigger types
constexpr int32_t MQTT_NONE  = 0;
// Trigger types are separate from MQTC_ON and MQTC_OFF above, which only switch triggering on or
// off.
constexpr int32_t MQTT_FIRST = 1;
constexpr int32_t MQTT_EVERY = 2;
constexpr int32_t MQTT_DEPTH = 3;

// Queue usage
constexpr int32_t MQUS_NORMAL       = 0;
constexpr int32_t MQUS_TRANSMISSION = 1;

// Platforms
constexpr int32_t MQPL_MVS        = 1;
// MVS, OS390 and ZOS share 1, AIX and UNIX share 3, and NSK and NSS share 13 below.
constexpr int32_t MQPL_OS390      = 1;
constexpr int32_t MQPL_ZOS        = 1;
constexpr int32_t MQPL_OS2        = 2;
constexpr int32_t MQPL_AIX        = 3;
constexpr int32_t MQPL_UNIX       = 3;
constexpr int32_t MQPL_OS400      = 4;
constexpr int32_t MQPL_WINDOWS    = 5;
// Windows NT is 11, the same number as MQAT_WINDOWS_NT, not next to MQPL_WINDOWS (5).
constexpr int32_t MQPL_WINDOWS_NT = 11;
constexpr int32_t MQPL_VMS        = 12;
constexpr int32_t MQPL_NSK        = 13;
constexpr int32_t MQPL_NSS        = 13;
constexpr int32_t MQPL_OPEN_TP1   = 15;
constexpr int32_t MQPL_VM         = 18;
constexpr int32_t MQPL_TPF        = 23;
constexpr int32_t MQPL_VSE        = 27;
constexpr int32_t MQPL_APPLIANCE  = 28;

// Command levels
constexpr int32_t MQCMDL_LEVEL_1   = 100;
// Each level's value is the digits of its name, so numeric comparison orders them: 920 < 943, and
// level >= MQCMDL_LEVEL_900 holds for every level listed after it.
constexpr int32_t MQCMDL_LEVEL_101 = 101;
constexpr int32_t MQCMDL_LEVEL_110 = 110;
constexpr int32_t MQCMDL_LEVEL_114 = 114;
constexpr int32_t MQCMDL_LEVEL_120 = 120;
constexpr int32_t MQCMDL_LEVEL_200 = 200;
constexpr int32_t MQCMDL_LEVEL_201 = 201;
constexpr int32_t MQCMDL_LEVEL_210 = 210;
constexpr int32_t MQCMDL_LEVEL_211 = 211;
constexpr int32_t MQCMDL_LEVEL_220 = 220;
constexpr int32_t MQCMDL_LEVEL_221 = 221;
constexpr int32_t MQCMDL_LEVEL_230 = 230;
constexpr int32_t MQCMDL_LEVEL_320 = 320;
constexpr int32_t MQCMDL_LEVEL_420 = 420;
constexpr int32_t MQCMDL_LEVEL_500 = 500;
constexpr int32_t MQCMDL_LEVEL_510 = 510;
constexpr int32_t MQCMDL_LEVEL_520 = 520;
constexpr int32_t MQCMDL_LEVEL_530 = 530;
constexpr int32_t MQCMDL_LEVEL_531 = 531;
constexpr int32_t MQCMDL_LEVEL_600 = 600;
constexpr int32_t MQCMDL_LEVEL_700 = 700;
constexpr int32_t MQCMDL_LEVEL_701 = 701;
constexpr int32_t MQCMDL_LEVEL_710 = 710;
constexpr int32_t MQCMDL_LEVEL_711 = 711;
constexpr int32_t MQCMDL_LEVEL_750 = 750;
constexpr int32_t MQCMDL_LEVEL_800 = 800;
constexpr int32_t MQCMDL_LEVEL_801 = 801;
constexpr int32_t MQCMDL_LEVEL_802 = 802;
constexpr int32_t MQCMDL_LEVEL_900 = 900;
constexpr int32_t MQCMDL_LEVEL_901 = 901;
constexpr int32_t MQCMDL_LEVEL_902 = 902;
constexpr int32_t MQCMDL_LEVEL_903 = 903;
constexpr int32_t MQCMDL_LEVEL_904 = 904;
constexpr int32_t MQCMDL_LEVEL_905 = 905;
constexpr int32_t MQCMDL_LEVEL_910 = 910;
constexpr int32_t MQCMDL_LEVEL_911 = 911;
constexpr int32_t MQCMDL_LEVEL_912 = 912;
constexpr int32_t MQCMDL_LEVEL_913 = 913;
constexpr int32_t MQCMDL_LEVEL_914 = 914;
constexpr int32_t MQCMDL_LEVEL_915 = 915;
constexpr int32_t MQCMDL_LEVEL_920 = 920;
constexpr int32_t MQCMDL_LEVEL_921 = 921;
constexpr int32_t MQCMDL_LEVEL_922 = 922;
constexpr int32_t MQCMDL_LEVEL_923 = 923;
constexpr int32_t MQCMDL_LEVEL_924 = 924;
constexpr int32_t MQCMDL_LEVEL_925 = 925;
constexpr int32_t MQCMDL_LEVEL_930 = 930;
constexpr int32_t MQCMDL_LEVEL_931 = 931;
constexpr int32_t MQCMDL_LEVEL_932 = 932;
constexpr int32_t MQCMDL_LEVEL_933 = 933;
constexpr int32_t MQCMDL_LEVEL_934 = 934;
constexpr int32_t MQCMDL_LEVEL_935 = 935;
constexpr int32_t MQCMDL_LEVEL_940 = 940;
constexpr int32_t MQCMDL_LEVEL_941 = 941;
constexpr int32_t MQCMDL_LEVEL_942 = 942;
constexpr int32_t MQCMDL_LEVEL_943 = 943;

// Channel status
constexpr int32_t MQCHS_INACTIVE     = 0;
// Channel status values run 0 to 9 and continue at 13 and 14.
constexpr int32_t MQCHS_BINDING      = 1;
constexpr int32_t MQCHS_STARTING     = 2;
constexpr int32_t MQCHS_RUNNING      = 3;
constexpr int32_t MQCHS_STOPPING     = 4;
constexpr int32_t MQCHS_RETRYING     = 5;
constexpr int32_t MQCHS_STOPPED      = 6;
constexpr int32_t MQCHS_REQUESTING   = 7;
constexpr int32_t MQCHS_PAUSED       = 8;
constexpr int32_t MQCHS_DISCONNECTED = 9;
constexpr int32_t MQCHS_INITIALIZING = 13;
constexpr int32_t MQCHS_SWITCHING    = 14;

// Channel substates
constexpr int32_t MQCHSSTATE_OTHER           = 0;
// Substates go up in hundreds, with NET_CONNECTING at 1250 between 1200 and 1300, so sorting by
// value keeps the listed order.
constexpr int32_t MQCHSSTATE_END_OF_BATCH    = 100;
constexpr int32_t MQCHSSTATE_SENDING         = 200;
constexpr int32_t MQCHSSTATE_RECEIVING       = 300;
constexpr int32_t MQCHSSTATE_SERIALIZING     = 400;
constexpr int32_t MQCHSSTATE_RESYNCHING      = 500;
constexpr int32_t MQCHSSTATE_HEARTBEATING    = 600;
constexpr int32_t MQCHSSTATE_IN_SCYEXIT      = 700;
constexpr int32_t MQCHSSTATE_IN_RCVEXIT      = 800;
constexpr int32_t MQCHSSTATE_IN_SENDEXIT     = 900;
constexpr int32_t MQCHSSTATE_IN_MSGEXIT      = 1000;
constexpr int32_t MQCHSSTATE_IN_MREXIT       = 1100;
constexpr int32_t MQCHSSTATE_IN_CHADEXIT     = 1200;
constexpr int32_t MQCHSSTATE_NET_CONNECTING  = 1250;
constexpr int32_t MQCHSSTATE_SSL_HANDSHAKING = 1300;
constexpr int32_t MQCHSSTATE_NAME_SERVER     = 1400;
constexpr int32_t MQCHSSTATE_IN_MQPUT        = 1500;
constexpr int32_t MQCHSSTATE_IN_MQGET        = 1600;
constexpr int32_t MQCHSSTATE_IN_MQI_CALL     = 1700;
constexpr int32_t MQCHSSTATE_COMPRESSING     = 1800;

// Channel stop requested
constexpr int32_t MQCHSR_STOP_NOT_REQUESTED = 0;
constexpr int32_t MQCHSR_STOP_REQUESTED     = 1;

// Channel in-doubt status
constexpr int32_t MQCHIDS_NOT_INDOUBT = 0;
constexpr int32_t MQCHIDS_INDOUBT     = 1;

// Channel dispositions
constexpr int32_t MQCHLD_ALL       = -1;
// MQCHLD_ALL (-1) just above selects every disposition in an inquiry; the dispositions themselves
// are 1, 2, 4 and 5.
constexpr int32_t MQCHLD_DEFAULT   = 1;
constexpr int32_t MQCHLD_SHARED    = 2;
constexpr int32_t MQCHLD_PRIVATE   = 4;
constexpr int32_t MQCHLD_FIXSHARED = 5;

// Message channel agent status
constexpr int32_t MQMCAS_STOPPED = 0;
// Only STOPPED (0) and RUNNING (3) are named; RUNNING has the same number as MQCHS_RUNNING.
constexpr int32_t MQMCAS_RUNNING = 3;

// Channel tables
constexpr int32_t MQCHTAB_Q_MGR    = 1;
constexpr int32_t MQCHTAB_CLNTCONN = 2;

// Inbound dispositions
constexpr int32_t MQINBD_Q_MGR = 0;
// Inbound disposition uses 0 and 3, the values MQQSGD_Q_MGR and MQQSGD_GROUP carry below.
constexpr int32_t MQINBD_GROUP = 3;

// Service and listener control
constexpr int32_t MQSVC_CONTROL_Q_MGR       = 0;
// 0 starts and stops the object with the queue manager, 1 only starts it with the queue manager, 2
// leaves both to commands.
constexpr int32_t MQSVC_CONTROL_Q_MGR_START = 1;
constexpr int32_t MQSVC_CONTROL_MANUAL      = 2;

// Service and listener status
constexpr int32_t MQSVC_STATUS_STOPPED  = 0;
// The status values follow a lifecycle from STOPPED 0 to RETRYING 4.
constexpr int32_t MQSVC_STATUS_STARTING = 1;
constexpr int32_t MQSVC_STATUS_RUNNING  = 2;
constexpr int32_t MQSVC_STATUS_STOPPING = 3;
constexpr int32_t MQSVC_STATUS_RETRYING = 4;

// Service types
constexpr int32_t MQSVC_TYPE_COMMAND = 0;
constexpr int32_t MQSVC_TYPE_SERVER  = 1;

// Queue service interval events
constexpr int32_t MQQSIE_NONE = 0;
// NONE is 0, so a zeroed value means no service interval event.
constexpr int32_t MQQSIE_HIGH = 1;
constexpr int32_t MQQSIE_OK   = 2;

// Queue status: open state
constexpr int32_t MQQSO_NO        = 0;
// MQQSO_YES and MQQSO_SHARED share 1, so a reply of 1 reads as either; EXCLUSIVE is 2.
constexpr int32_t MQQSO_YES       = 1;
constexpr int32_t MQQSO_SHARED    = 1;
constexpr int32_t MQQSO_EXCLUSIVE = 2;

// Queue status: open input type
constexpr int32_t MQQSOT_ALL    = 1;
// Here ALL is 1, the smallest value, not -1 as in several other selector families in this file.
constexpr int32_t MQQSOT_INPUT  = 2;
constexpr int32_t MQQSOT_OUTPUT = 3;

// Queue status: uncommitted messages
constexpr int32_t MQQSUM_NO  = 0;
constexpr int32_t MQQSUM_YES = 1;

// Queue-sharing group dispositions
constexpr int32_t MQQSGD_ALL     = -1;
// MQQSGD_ALL (-1) above is a selector; the dispositions start at 0 and jump from 4 to 6.
constexpr int32_t MQQSGD_Q_MGR   = 0;
constexpr int32_t MQQSGD_COPY    = 1;
constexpr int32_t MQQSGD_SHARED  = 2;
constexpr int32_t MQQSGD_GROUP   = 3;
constexpr int32_t MQQSGD_PRIVATE = 4;
constexpr int32_t MQQSGD_LIVE    = 6;

// Monitoring and statistics levels
constexpr int32_t MQMON_NOT_AVAILABLE = -1;
// NONE and NOT_AVAILABLE are both -1, OFF and DISABLED both 0, ON and ENABLED both 1; LOW, MEDIUM
// and HIGH are 16, 32 and 64 plus 1, so value & 1 is set for each: 33 & 1 = 1.
constexpr int32_t MQMON_NONE          = -1;
// MQMON_Q_MGR (-3) takes the queue manager's own setting, the same -3 used by
// MQCLWL_USEQ_AS_Q_MGR.
constexpr int32_t MQMON_Q_MGR         = -3;
constexpr int32_t MQMON_OFF           = 0;
constexpr int32_t MQMON_ON            = 1;
constexpr int32_t MQMON_DISABLED      = 0;
constexpr int32_t MQMON_ENABLED       = 1;
constexpr int32_t MQMON_LOW           = 17;
constexpr int32_t MQMON_MEDIUM        = 33;
constexpr int32_t MQMON_HIGH          = 65;

// Event reporting
constexpr int32_t MQEVR_DISABLED   = 0;
// DISABLED 0 and ENABLED 1, with the narrower choices 2 to 6 after them.
constexpr int32_t MQEVR_ENABLED    = 1;
constexpr int32_t MQEVR_EXCEPTION  = 2;
constexpr int32_t MQEVR_NO_DISPLAY = 3;
constexpr int32_t MQEVR_API_ONLY   = 4;
constexpr int32_t MQEVR_ADMIN_ONLY = 5;
constexpr int32_t MQEVR_USER_ONLY  = 6;

// Channel auto-definition
constexpr int32_t MQCHAD_DISABLED = 0;
constexpr int32_t MQCHAD_ENABLED  = 1;

// Queue definition scope
constexpr int32_t MQSCO_Q_MGR = 1;
constexpr int32_t MQSCO_CELL  = 2;

// Default binding
constexpr int32_t MQBND_BIND_ON_OPEN   = 0;
// These default-binding attribute values 0 to 2 are not the MQOO_BIND_* open options in od.h,
// which are bit flags with other values.
constexpr int32_t MQBND_BIND_NOT_FIXED = 1;
constexpr int32_t MQBND_BIND_ON_GROUP  = 2;

// Index types
constexpr int32_t MQIT_NONE      = 0;
// MSG_TOKEN is 4 and GROUP_ID 5; the value after CORREL_ID (2) is 4, not 3.
constexpr int32_t MQIT_MSG_ID    = 1;
constexpr int32_t MQIT_CORREL_ID = 2;
constexpr int32_t MQIT_MSG_TOKEN = 4;
constexpr int32_t MQIT_GROUP_ID  = 5;

// Cluster queue types
constexpr int32_t MQCQT_LOCAL_Q     = 1;
// Cluster queue types run 1 to 4 and differ from the MQQT_* queue types above, where 2 is a model
// queue and 3 an alias.
constexpr int32_t MQCQT_ALIAS_Q     = 2;
constexpr int32_t MQCQT_REMOTE_Q    = 3;
constexpr int32_t MQCQT_Q_MGR_ALIAS = 4;

// Cluster queue manager types
constexpr int32_t MQQMT_NORMAL     = 0;
constexpr int32_t MQQMT_REPOSITORY = 1;

// Cluster queue manager definition types
constexpr int32_t MQQMDT_EXPLICIT_CLUSTER_SENDER = 1;
// Cluster queue manager definition types run 1 to 4.
constexpr int32_t MQQMDT_AUTO_CLUSTER_SENDER     = 2;
constexpr int32_t MQQMDT_CLUSTER_RECEIVER        = 3;
constexpr int32_t MQQMDT_AUTO_EXP_CLUSTER_SENDER = 4;

// Cluster queue manager facilities
constexpr int32_t MQQMFAC_IMS_BRIDGE = 1;
constexpr int32_t MQQMFAC_DB2        = 2;

// Queue manager status
constexpr int32_t MQQMSTA_STARTING  = 1;
// Queue manager status starts at 1; 0 is not a status here.
constexpr int32_t MQQMSTA_RUNNING   = 2;
constexpr int32_t MQQMSTA_QUIESCING = 3;
constexpr int32_t MQQMSTA_STANDBY   = 4;

// Cluster transmission queue types
constexpr int32_t MQCLXQ_SCTQ    = 0;
constexpr int32_t MQCLXQ_CHANNEL = 1;

// Cluster workload: use of remote queues
constexpr int32_t MQCLWL_USEQ_AS_Q_MGR = -3;
// MQCLWL_USEQ_AS_Q_MGR (-3) takes the queue manager's setting; LOCAL is 0 and ANY 1.
constexpr int32_t MQCLWL_USEQ_LOCAL    = 0;
constexpr int32_t MQCLWL_USEQ_ANY      = 1;

// Cluster object state
constexpr int32_t MQCLST_ACTIVE  = 0;
// ACTIVE is 0, so a zeroed cluster state reads as active.
constexpr int32_t MQCLST_PENDING = 1;
constexpr int32_t MQCLST_INVALID = 2;
constexpr int32_t MQCLST_ERROR   = 3;

// Cluster publication route
constexpr int32_t MQCLROUTE_DIRECT     = 0;
// DIRECT is 0, so a zeroed route reads as direct.
constexpr int32_t MQCLROUTE_TOPIC_HOST = 1;
constexpr int32_t MQCLROUTE_NONE       = 2;

// Publish/subscribe mode
constexpr int32_t MQPSM_DISABLED = 0;
// MQPSM_COMPAT is 1 while MQPS_STATUS_COMPAT below is 4, so mode and status values cannot be
// compared with each other.
constexpr int32_t MQPSM_COMPAT   = 1;
constexpr int32_t MQPSM_ENABLED  = 2;

// Publish/subscribe engine status
constexpr int32_t MQPS_STATUS_INACTIVE = 0;
// Engine status runs 0 to 6, INACTIVE 0 through REFUSED 6.
constexpr int32_t MQPS_STATUS_STARTING = 1;
constexpr int32_t MQPS_STATUS_STOPPING = 2;
constexpr int32_t MQPS_STATUS_ACTIVE   = 3;
constexpr int32_t MQPS_STATUS_COMPAT   = 4;
constexpr int32_t MQPS_STATUS_ERROR    = 5;
constexpr int32_t MQPS_STATUS_REFUSED  = 6;

// Durable subscriptions allowed on a topic
constexpr int32_t MQSUB_DURABLE_AS_PARENT = 0;
// A topic attribute where 0 takes the parent topic's setting, unlike the subscription durability
// family below, whose 1 and 2 mean yes and no.
constexpr int32_t MQSUB_DURABLE_ALLOWED   = 1;
constexpr int32_t MQSUB_DURABLE_INHIBITED = 2;

// Durability of a subscription
constexpr int32_t MQSUB_DURABLE_ALL = -1;
// Same prefix as the topic family above but another meaning: 1 is durable, 2 non-durable, and -1
// selects both in an inquiry.
constexpr int32_t MQSUB_DURABLE_YES = 1;
constexpr int32_t MQSUB_DURABLE_NO  = 2;

// Wildcard operation
constexpr int32_t MQTA_BLOCK    = 1;
constexpr int32_t MQTA_PASSTHRU = 2;

// Topic subscription inhibition
constexpr int32_t MQTA_SUB_AS_PARENT = 0;
// Subscription and publication inhibition on topics use 0 for as parent, 1 inhibited and 2
// allowed, unlike queue get and put inhibition, where allowed is 0.
constexpr int32_t MQTA_SUB_INHIBITED = 1;
constexpr int32_t MQTA_SUB_ALLOWED   = 2;

// Proxy subscriptions
constexpr int32_t MQTA_PROXY_SUB_FORCE    = 1;
// FORCE is 1 and FIRSTUSE 2.
constexpr int32_t MQTA_PROXY_SUB_FIRSTUSE = 2;

// Topic publication inhibition
constexpr int32_t MQTA_PUB_AS_PARENT = 0;
constexpr int32_t MQTA_PUB_INHIBITED = 1;
constexpr int32_t MQTA_PUB_ALLOWED   = 2;

// Topic types
constexpr int32_t MQTOPT_LOCAL   = 0;
// MQTOPT_ALL (2) is the selector that covers LOCAL and CLUSTER.
constexpr int32_t MQTOPT_CLUSTER = 1;
constexpr int32_t MQTOPT_ALL     = 2;

// Persistent and non-persistent message delivery
constexpr int32_t MQDLV_AS_PARENT = 0;
// AS_PARENT is 0; the delivery choices are 1 to 3.
constexpr int32_t MQDLV_ALL       = 1;
constexpr int32_t MQDLV_ALL_DUR   = 2;
constexpr int32_t MQDLV_ALL_AVAIL = 3;

// Publication and subscription scope
constexpr int32_t MQSCOPE_ALL       = 0;
// ALL is 0 and QMGR 4, while MQTSCOPE further down numbers the same ideas ALL 2 and QMGR 1.
constexpr int32_t MQSCOPE_AS_PARENT = 1;
constexpr int32_t MQSCOPE_QMGR      = 4;

// Subscription types
constexpr int32_t MQSUBTYPE_USER  = -2;
// The negative values select groups in an inquiry, ALL (-1) and USER (-2); API, ADMIN and PROXY
// are the real types 1 to 3.
constexpr int32_t MQSUBTYPE_ALL   = -1;
constexpr int32_t MQSUBTYPE_API   = 1;
constexpr int32_t MQSUBTYPE_ADMIN = 2;
constexpr int32_t MQSUBTYPE_PROXY = 3;

// Destination class
constexpr int32_t MQDC_MANAGED  = 1;
constexpr int32_t MQDC_PROVIDED = 2;

// Request only
constexpr int32_t MQRU_PUBLISH_ON_REQUEST = 1;
constexpr int32_t MQRU_PUBLISH_ALL        = 2;

// Wildcard schema
constexpr int32_t MQWS_DEFAULT = 0;
constexpr int32_t MQWS_CHAR    = 1;
constexpr int32_t MQWS_TOPIC   = 2;

// Variable user
constexpr int32_t MQVU_FIXED_USER = 1;
constexpr int32_t MQVU_ANY_USER   = 2;

// Put response type
constexpr int32_t MQPRT_RESPONSE_AS_PARENT = 0;
// MQPMO_SYNC_RESPONSE and MQPMO_ASYNC_RESPONSE share these names only; as put options they are
// 0x20000 and 0x10000.
constexpr int32_t MQPRT_SYNC_RESPONSE      = 1;
constexpr int32_t MQPRT_ASYNC_RESPONSE     = 2;

// Read ahead
constexpr int32_t MQREADA_NO        = 0;
// NO is 0, so a zeroed read-ahead value means no read ahead.
constexpr int32_t MQREADA_YES       = 1;
constexpr int32_t MQREADA_DISABLED  = 2;
constexpr int32_t MQREADA_INHIBITED = 3;
constexpr int32_t MQREADA_BACKLOG   = 4;

// Undelivered publications
constexpr int32_t MQUNDELIVERED_NORMAL  = 0;
// NORMAL 0 to KEEP 3.
constexpr int32_t MQUNDELIVERED_SAFE    = 1;
constexpr int32_t MQUNDELIVERED_DISCARD = 2;
constexpr int32_t MQUNDELIVERED_KEEP    = 3;

// Publish/subscribe syncpoint
constexpr int32_t MQSYNCPOINT_YES   = 0;
// MQSYNCPOINT_YES is 0 and IFPER 1, so the zero value means yes.
constexpr int32_t MQSYNCPOINT_IFPER = 1;

// Non-persistent message class
constexpr int32_t MQNPM_CLASS_NORMAL = 0;
// NORMAL is 0 and HIGH 10, not 1.
constexpr int32_t MQNPM_CLASS_HIGH   = 10;

// Namelist types
constexpr int32_t MQNT_NONE      = 0;
// NONE 0, Q 1, CLUSTER 2 and AUTH_INFO 4; MQNT_ALL (1001) is the same selector value as MQOT_ALL
// and MQQT_ALL.
constexpr int32_t MQNT_Q         = 1;
constexpr int32_t MQNT_CLUSTER   = 2;
constexpr int32_t MQNT_AUTH_INFO = 4;
constexpr int32_t MQNT_ALL       = 1001;

// Channel authentication record types
constexpr int32_t MQCAUT_ALL        = 0;
// MQCAUT_ALL is 0 here, not -1, so a zero record type selects every type.
constexpr int32_t MQCAUT_BLOCKUSER  = 1;
constexpr int32_t MQCAUT_BLOCKADDR  = 2;
constexpr int32_t MQCAUT_SSLPEERMAP = 3;
constexpr int32_t MQCAUT_ADDRESSMAP = 4;
constexpr int32_t MQCAUT_USERMAP    = 5;
constexpr int32_t MQCAUT_QMGRMAP    = 6;

// Channel authentication user source
constexpr int32_t MQUSRC_MAP      = 0;
// MAP is 0, so a zeroed user source means mapping.
constexpr int32_t MQUSRC_NOACCESS = 1;
constexpr int32_t MQUSRC_CHANNEL  = 2;

// Connection authentication checks
constexpr int32_t MQCHK_OPTIONAL       = 0;
// MQCHK_OPTIONAL is 0 and NONE 1, so a zeroed value means optional checking, not no checking.
constexpr int32_t MQCHK_NONE           = 1;
constexpr int32_t MQCHK_REQUIRED_ADMIN = 2;
constexpr int32_t MQCHK_REQUIRED       = 3;
constexpr int32_t MQCHK_AS_Q_MGR       = 4;

// Adopt context
constexpr int32_t MQADPCTX_NO  = 0;
constexpr int32_t MQADPCTX_YES = 1;

// Receive timeout type
constexpr int32_t MQRCVTIME_MULTIPLY = 0;
// MULTIPLY is 0, so a zeroed receive-timeout type multiplies.
constexpr int32_t MQRCVTIME_ADD      = 1;
constexpr int32_t MQRCVTIME_EQUAL    = 2;

// Shared queue queue manager name
constexpr int32_t MQSQQM_USE    = 0;
// USE is 0 and IGNORE 1.
constexpr int32_t MQSQQM_IGNORE = 1;

// Intra-group queuing
constexpr int32_t MQIGQ_DISABLED = 0;
constexpr int32_t MQIGQ_ENABLED  = 1;

// Intra-group queuing put authority
constexpr int32_t MQIGQPA_DEFAULT          = 1;
// These four are the same numbers as the MQPA_* put-authority values further down, 1 to 4.
constexpr int32_t MQIGQPA_CONTEXT          = 2;
constexpr int32_t MQIGQPA_ONLY_IGQ         = 3;
constexpr int32_t MQIGQPA_ALTERNATE_OR_IGQ = 4;

// Coupling facility structure recovery
constexpr int32_t MQCFR_NO  = 0;
constexpr int32_t MQCFR_YES = 1;

// Coupling facility offload
constexpr int32_t MQCFOFFLD_NONE = 0;
// SMDS 1 and DB2 2 add up to BOTH 3.
constexpr int32_t MQCFOFFLD_SMDS = 1;
constexpr int32_t MQCFOFFLD_DB2  = 2;
constexpr int32_t MQCFOFFLD_BOTH = 3;

// Coupling facility structure status
constexpr int32_t MQCFSTATUS_NOT_FOUND        = 0;
// Structure status runs 0 to 9 and resumes at 20 to 25.
constexpr int32_t MQCFSTATUS_ACTIVE           = 1;
constexpr int32_t MQCFSTATUS_IN_RECOVER       = 2;
constexpr int32_t MQCFSTATUS_IN_BACKUP        = 3;
constexpr int32_t MQCFSTATUS_FAILED           = 4;
constexpr int32_t MQCFSTATUS_NONE             = 5;
constexpr int32_t MQCFSTATUS_UNKNOWN          = 6;
constexpr int32_t MQCFSTATUS_RECOVERED        = 7;
constexpr int32_t MQCFSTATUS_EMPTY            = 8;
constexpr int32_t MQCFSTATUS_NEW              = 9;
constexpr int32_t MQCFSTATUS_ADMIN_INCOMPLETE = 20;
constexpr int32_t MQCFSTATUS_NEVER_USED       = 21;
constexpr int32_t MQCFSTATUS_NO_BACKUP        = 22;
constexpr int32_t MQCFSTATUS_NOT_FAILED       = 23;
constexpr int32_t MQCFSTATUS_NOT_RECOVERABLE  = 24;
constexpr int32_t MQCFSTATUS_XES_ERROR        = 25;

// Coupling facility structure types
constexpr int32_t MQCFTYPE_APPL  = 0;
constexpr int32_t MQCFTYPE_ADMIN = 1;

// Coupling facility structure access
constexpr int32_t MQCFACCESS_ENABLED   = 0;
// ENABLED is 0, so a zeroed access value means enabled.
constexpr int32_t MQCFACCESS_SUSPENDED = 1;
constexpr int32_t MQCFACCESS_DISABLED  = 2;

// Coupling facility connection loss
constexpr int32_t MQCFCONLOS_TERMINATE = 0;
// TERMINATE is 0 and ASQMGR 2.
constexpr int32_t MQCFCONLOS_TOLERATE  = 1;
constexpr int32_t MQCFCONLOS_ASQMGR    = 2;

// Automatic recovery
constexpr int32_t MQRECAUTO_NO  = 0;
constexpr int32_t MQRECAUTO_YES = 1;

// Unit of work states
constexpr int32_t MQUOWST_NONE       = 0;
// NONE 0 to UNRESOLVED 3.
constexpr int32_t MQUOWST_ACTIVE     = 1;
constexpr int32_t MQUOWST_PREPARED   = 2;
constexpr int32_t MQUOWST_UNRESOLVED = 3;

// Unit of work types
constexpr int32_t MQUOWT_Q_MGR = 0;
// Q_MGR is 0 and XA 4.
constexpr int32_t MQUOWT_CICS  = 1;
constexpr int32_t MQUOWT_RRS   = 2;
constexpr int32_t MQUOWT_IMS   = 3;
constexpr int32_t MQUOWT_XA    = 4;

// Handle states
constexpr int32_t MQHSTATE_INACTIVE = 0;
constexpr int32_t MQHSTATE_ACTIVE   = 1;

// IP address versions
constexpr int32_t MQIPADDR_IPV4 = 0;
// IPV4 is 0, so a zeroed address version means IPv4.
constexpr int32_t MQIPADDR_IPV6 = 1;

// TCP keepalive
constexpr int32_t MQTCPKEEP_NO  = 0;
constexpr int32_t MQTCPKEEP_YES = 1;

// TCP stack type
constexpr int32_t MQTCPSTACK_SINGLE   = 0;
constexpr int32_t MQTCPSTACK_MULTIPLE = 1;

// Adopt new MCA checks
constexpr int32_t MQADOPT_CHECK_NONE         = 0;
// CHECK_ALL is 1 while the single checks are the bits 2, 4 and 8, combined with OR: Q_MGR_NAME |
// NET_ADDR is 6.
constexpr int32_t MQADOPT_CHECK_ALL          = 1;
constexpr int32_t MQADOPT_CHECK_Q_MGR_NAME   = 2;
constexpr int32_t MQADOPT_CHECK_NET_ADDR     = 4;
constexpr int32_t MQADOPT_CHECK_CHANNEL_NAME = 8;

// Adopt new MCA types
constexpr int32_t MQADOPT_TYPE_NO       = 0;
// TYPE_ALL is 1 and the channel types are the bits 2, 4, 8 and 16: SVR | SDR is 6 and RCVR |
// CLUSRCVR is 24.
constexpr int32_t MQADOPT_TYPE_ALL      = 1;
constexpr int32_t MQADOPT_TYPE_SVR      = 2;
constexpr int32_t MQADOPT_TYPE_SDR      = 4;
constexpr int32_t MQADOPT_TYPE_RCVR     = 8;
constexpr int32_t MQADOPT_TYPE_CLUSRCVR = 16;

// DNS workload management
constexpr int32_t MQDNSWLM_NO  = 0;
constexpr int32_t MQDNSWLM_YES = 1;

// Channel initiator trace autostart
constexpr int32_t MQTRAXSTR_NO  = 0;
constexpr int32_t MQTRAXSTR_YES = 1;

// Security case
constexpr int32_t MQSCYC_UPPER = 0;
// UPPER is 0 and MIXED 1.
constexpr int32_t MQSCYC_MIXED = 1;

// Activity and trace-route recording
constexpr int32_t MQRECORDING_DISABLED = 0;
// DISABLED 0, then Q 1 and MSG 2.
constexpr int32_t MQRECORDING_Q        = 1;
constexpr int32_t MQRECORDING_MSG      = 2;

// Capabilities
constexpr int32_t MQCAP_NOT_SUPPORTED = 0;
// NOT_SUPPORTED 0, SUPPORTED 1, EXPIRED 2.
constexpr int32_t MQCAP_SUPPORTED     = 1;
constexpr int32_t MQCAP_EXPIRED       = 2;

// Authentication methods
constexpr int32_t MQAUTHENTICATE_OS  = 0;
// OS is 0 and PAM 1.
constexpr int32_t MQAUTHENTICATE_PAM = 1;

// LDAP authorization methods
constexpr int32_t MQLDAP_AUTHORMD_OS        = 0;
// OS 0, then the three search methods 1 to 3.
constexpr int32_t MQLDAP_AUTHORMD_SEARCHGRP = 1;
constexpr int32_t MQLDAP_AUTHORMD_SEARCHUSR = 2;
constexpr int32_t MQLDAP_AUTHORMD_SRCHGRPSN = 3;

// LDAP nested groups
constexpr int32_t MQLDAP_NESTGRP_NO  = 0;
constexpr int32_t MQLDAP_NESTGRP_YES = 1;

// LDAP secure communication
constexpr int32_t MQSECCOMM_NO   = 0;
// ANON is 2, after NO 0 and YES 1.
constexpr int32_t MQSECCOMM_YES  = 1;
constexpr int32_t MQSECCOMM_ANON = 2;

// LDAP connection status
constexpr int32_t MQLDAPC_INACTIVE  = 0;
// INACTIVE 0, CONNECTED 1, ERROR 2.
constexpr int32_t MQLDAPC_CONNECTED = 1;
constexpr int32_t MQLDAPC_ERROR     = 2;

// Authority event scope
constexpr int32_t MQAUSC_FAILURES  = 0;
// FAILURES 0, ALLCONNS 1, ALLCHECKS 2.
constexpr int32_t MQAUSC_ALLCONNS  = 1;
constexpr int32_t MQAUSC_ALLCHECKS = 2;

// OpenTelemetry propagation control and tracing
constexpr int32_t MQOTEL_PCTL_QMGR       = 0;
// Both families use 0 for the queue manager's setting, but AS_PARENT is 3 in propagation control
// and 4 in tracing.
constexpr int32_t MQOTEL_PCTL_MANUAL     = 1;
constexpr int32_t MQOTEL_PCTL_AUTO       = 2;
constexpr int32_t MQOTEL_PCTL_AS_PARENT  = 3;
constexpr int32_t MQOTEL_TRACE_QMGR      = 0;
constexpr int32_t MQOTEL_TRACE_OFF       = 1;
constexpr int32_t MQOTEL_TRACE_ON        = 2;
constexpr int32_t MQOTEL_TRACE_NONE      = 3;
constexpr int32_t MQOTEL_TRACE_AS_PARENT = 4;

// Media image scheduling
constexpr int32_t MQMEDIMGSCHED_MANUAL = 0;
// MANUAL is 0 and AUTO 1.
constexpr int32_t MQMEDIMGSCHED_AUTO   = 1;

// Media image recovery
constexpr int32_t MQIMGRCOV_NO       = 0;
// AS_Q_MGR is 2, after NO 0 and YES 1.
constexpr int32_t MQIMGRCOV_YES      = 1;
constexpr int32_t MQIMGRCOV_AS_Q_MGR = 2;

// Distribution lists
constexpr int32_t MQDL_NOT_SUPPORTED = 0;
constexpr int32_t MQDL_SUPPORTED     = 1;

// Syncpoint availability
constexpr int32_t MQSP_NOT_AVAILABLE = 0;
constexpr int32_t MQSP_AVAILABLE     = 1;

// Command server message conversion
constexpr int32_t MQCSRV_CONVERT_NO  = 0;
constexpr int32_t MQCSRV_CONVERT_YES = 1;

// Command server dead-letter handling
constexpr int32_t MQCSRV_DLQ_NO  = 0;
constexpr int32_t MQCSRV_DLQ_YES = 1;

// Queue manager options (z/VSE style)
constexpr int32_t MQQMOPT_DISABLED = 0;
// DISABLED 0, ENABLED 1, REPLY 2.
constexpr int32_t MQQMOPT_ENABLED  = 1;
constexpr int32_t MQQMOPT_REPLY    = 2;

// Automatic start
constexpr int32_t MQAUTO_START_NO  = 0;
constexpr int32_t MQAUTO_START_YES = 1;

// Trigger restart
constexpr int32_t MQTRIGGER_RESTART_NO  = 0;
constexpr int32_t MQTRIGGER_RESTART_YES = 1;

// Automatic reorganization
constexpr int32_t MQREORG_DISABLED = 0;
constexpr int32_t MQREORG_ENABLED  = 1;

// Master administration
constexpr int32_t MQMASTER_NO  = 0;
constexpr int32_t MQMASTER_YES = 1;

// User identifier support
constexpr int32_t MQUIDSUPP_NO  = 0;
constexpr int32_t MQUIDSUPP_YES = 1;

// Selector types
constexpr int32_t MQSELTYPE_NONE     = 0;
// NONE 0, STANDARD 1, EXTENDED 2.
constexpr int32_t MQSELTYPE_STANDARD = 1;
constexpr int32_t MQSELTYPE_EXTENDED = 2;

// Multi-instance and standby
constexpr int32_t MQSTDBY_NOT_PERMITTED = 0;
constexpr int32_t MQSTDBY_PERMITTED     = 1;

// Message unit of work capture
constexpr int32_t MQMULC_STANDARD = 0;
constexpr int32_t MQMULC_REFINED  = 1;

// Operation mode
constexpr int32_t MQOPMODE_COMPAT       = 0;
// COMPAT is 0, so a zeroed operation mode means compatibility mode.
constexpr int32_t MQOPMODE_NEW_FUNCTION = 1;

// Security types
constexpr int32_t MQSECTYPE_AUTHSERV = 1;
// Security types run 1 to 4.
constexpr int32_t MQSECTYPE_SSL      = 2;
constexpr int32_t MQSECTYPE_CLASSES  = 3;
constexpr int32_t MQSECTYPE_CONNAUTH = 4;

// Channel protocols
constexpr int32_t MQPROTO_MQTTV3   = 1;
// MQTTV3 is 1 and MQTTV311 4, so the two MQTT values are not adjacent.
constexpr int32_t MQPROTO_HTTP     = 2;
constexpr int32_t MQPROTO_AMQP     = 3;
constexpr int32_t MQPROTO_MQTTV311 = 4;

// Security protocols
constexpr int32_t MQSECPROT_NONE   = 0;
// Each protocol above NONE (0) is its own bit, 1, 2, 4 and 8.
constexpr int32_t MQSECPROT_SSLV30 = 1;
constexpr int32_t MQSECPROT_TLSV10 = 2;
constexpr int32_t MQSECPROT_TLSV12 = 4;
constexpr int32_t MQSECPROT_TLSV13 = 8;

// Key reuse count
constexpr int32_t MQKEY_REUSE_DISABLED  = 0;
// Only these two special values are named: 0 for disabled and -1 for unlimited.
constexpr int32_t MQKEY_REUSE_UNLIMITED = -1;

// Asynchronous consumer states
constexpr int32_t MQAS_NONE                = 0;
// Async consumer states run 0 to 7.
constexpr int32_t MQAS_STARTED             = 1;
constexpr int32_t MQAS_START_WAIT          = 2;
constexpr int32_t MQAS_STOPPED             = 3;
constexpr int32_t MQAS_SUSPENDED           = 4;
constexpr int32_t MQAS_SUSPENDED_TEMPORARY = 5;
constexpr int32_t MQAS_ACTIVE              = 6;
constexpr int32_t MQAS_INACTIVE            = 7;

// Refresh types
constexpr int32_t MQRT_CONFIGURATION     = 1;
// Refresh types run 1 to 5.
constexpr int32_t MQRT_EXPIRY            = 2;
constexpr int32_t MQRT_NSPROC            = 3;
constexpr int32_t MQRT_PROXYSUB          = 4;
constexpr int32_t MQRT_SUB_CONFIGURATION = 5;

// Disconnect types
constexpr int32_t MQDISCONNECT_NORMAL   = 0;
// NORMAL is 0, IMPLICIT 1 and Q_MGR 2.
constexpr int32_t MQDISCONNECT_IMPLICIT = 1;
constexpr int32_t MQDISCONNECT_Q_MGR    = 2;

// Activity operation types
constexpr int32_t MQOPER_UNKNOWN           = 0;
// Operation types run 0 to 12 in order.
constexpr int32_t MQOPER_BROWSE            = 1;
constexpr int32_t MQOPER_DISCARD           = 2;
constexpr int32_t MQOPER_GET               = 3;
constexpr int32_t MQOPER_PUT               = 4;
constexpr int32_t MQOPER_PUT_REPLY         = 5;
constexpr int32_t MQOPER_PUT_REPORT        = 6;
constexpr int32_t MQOPER_RECEIVE           = 7;
constexpr int32_t MQOPER_SEND              = 8;
constexpr int32_t MQOPER_TRANSFORM         = 9;
constexpr int32_t MQOPER_PUBLISH           = 10;
constexpr int32_t MQOPER_EXCLUDED_PUBLISH  = 11;
constexpr int32_t MQOPER_DISCARDED_PUBLISH = 12;

// Publish/subscribe status types
constexpr int32_t MQPSST_ALL    = 0;
// ALL is 0 here, then LOCAL 1, PARENT 2 and CHILD 3.
constexpr int32_t MQPSST_LOCAL  = 1;
constexpr int32_t MQPSST_PARENT = 2;
constexpr int32_t MQPSST_CHILD  = 3;

// Publish/subscribe clustering
constexpr int32_t MQPSCLUS_DISABLED = 0;
constexpr int32_t MQPSCLUS_ENABLED  = 1;

// Force
constexpr int32_t MQFC_NO  = 0;
// Force, purge, replace, quiesce and suspend below each use 0 for no and 1 for yes.
constexpr int32_t MQFC_YES = 1;

// Purge
constexpr int32_t MQPO_NO  = 0;
constexpr int32_t MQPO_YES = 1;

// Replace
constexpr int32_t MQRP_NO  = 0;
constexpr int32_t MQRP_YES = 1;

// Quiesce
constexpr int32_t MQQO_NO  = 0;
constexpr int32_t MQQO_YES = 1;

// Mode
constexpr int32_t MQMODE_FORCE     = 0;
// FORCE is 0, so a zeroed mode means force.
constexpr int32_t MQMODE_QUIESCE   = 1;
constexpr int32_t MQMODE_TERMINATE = 2;

// In-doubt resolution
constexpr int32_t MQIDO_COMMIT  = 1;
// COMMIT is 1 and BACKOUT 2.
constexpr int32_t MQIDO_BACKOUT = 2;

// Suspend
constexpr int32_t MQSUS_NO  = 0;
constexpr int32_t MQSUS_YES = 1;

// Event reason qualifiers
constexpr int32_t MQRQ_CONN_NOT_AUTHORIZED      = 1;
// Event reason qualifiers run 1 to 29 in order.
constexpr int32_t MQRQ_OPEN_NOT_AUTHORIZED      = 2;
constexpr int32_t MQRQ_CLOSE_NOT_AUTHORIZED     = 3;
constexpr int32_t MQRQ_CMD_NOT_AUTHORIZED       = 4;
constexpr int32_t MQRQ_Q_MGR_STOPPING           = 5;
constexpr int32_t MQRQ_Q_MGR_QUIESCING          = 6;
constexpr int32_t MQRQ_CHANNEL_STOPPED_OK       = 7;
constexpr int32_t MQRQ_CHANNEL_STOPPED_ERROR    = 8;
constexpr int32_t MQRQ_CHANNEL_STOPPED_RETRY    = 9;
constexpr int32_t MQRQ_CHANNEL_STOPPED_DISABLED = 10;
constexpr int32_t MQRQ_BRIDGE_STOPPED_OK        = 11;
constexpr int32_t MQRQ_BRIDGE_STOPPED_ERROR     = 12;
constexpr int32_t MQRQ_SSL_HANDSHAKE_ERROR      = 13;
constexpr int32_t MQRQ_SSL_CIPHER_SPEC_ERROR    = 14;
constexpr int32_t MQRQ_SSL_CLIENT_AUTH_ERROR    = 15;
constexpr int32_t MQRQ_SSL_PEER_NAME_ERROR      = 16;
constexpr int32_t MQRQ_SUB_NOT_AUTHORIZED       = 17;
constexpr int32_t MQRQ_SUB_DEST_NOT_AUTHORIZED  = 18;
constexpr int32_t MQRQ_SSL_UNKNOWN_REVOCATION   = 19;
constexpr int32_t MQRQ_SYS_CONN_NOT_AUTHORIZED  = 20;
constexpr int32_t MQRQ_CHANNEL_BLOCKED_ADDRESS  = 21;
constexpr int32_t MQRQ_CHANNEL_BLOCKED_USERID   = 22;
constexpr int32_t MQRQ_CHANNEL_BLOCKED_NOACCESS = 23;
constexpr int32_t MQRQ_MAX_ACTIVE_CHANNELS      = 24;
constexpr int32_t MQRQ_MAX_CHANNELS             = 25;
constexpr int32_t MQRQ_SVRCONN_INST_LIMIT       = 26;
constexpr int32_t MQRQ_CLIENT_INST_LIMIT        = 27;
constexpr int32_t MQRQ_CAF_NOT_INSTALLED        = 28;
constexpr int32_t MQRQ_CSP_NOT_AUTHORIZED       = 29;

// Event origins
constexpr int32_t MQEVO_OTHER    = 0;
// Event origins run 0 to 8, OTHER 0 first.
constexpr int32_t MQEVO_CONSOLE  = 1;
constexpr int32_t MQEVO_INIT     = 2;
constexpr int32_t MQEVO_MSG      = 3;
constexpr int32_t MQEVO_MQSET    = 4;
constexpr int32_t MQEVO_INTERNAL = 5;
constexpr int32_t MQEVO_MQSUB    = 6;
constexpr int32_t MQEVO_CTLMSG   = 7;
constexpr int32_t MQEVO_REST     = 8;

// ---- MQSC attribute tables: queues, queue manager, publish/subscribe, names and
// ---- z/OS objects (values those tables need that the families above lack)

// z/OS system parameter values
constexpr int32_t MQSYSP_NO  = 0;
// These MQSYSP_ values, NO 0 to EXTENDED 2, share their prefix with the allocation units further
// down (20 to 22); the two groups have no value in common.
constexpr int32_t MQSYSP_YES = 1;
constexpr int32_t MQSYSP_EXTENDED = 2;

// Queue types: every type (a selector of inquiries)
constexpr int32_t MQQT_ALL = 1001;

// Message property control
constexpr int32_t MQPROP_COMPATIBILITY = 0;
// COMPATIBILITY 0 to V6COMPAT 4 are property-control settings; MQPROP_UNRESTRICTED_LENGTH (-1)
// below shares the prefix but is a length.
constexpr int32_t MQPROP_NONE          = 1;
constexpr int32_t MQPROP_ALL           = 2;
constexpr int32_t MQPROP_FORCE_MQRFH2  = 3;
constexpr int32_t MQPROP_V6COMPAT      = 4;

// Capped expiry
constexpr int32_t MQCEX_NOLIMIT   = -1;
// Both are negative markers: NOLIMIT is -1 and AS_PARENT -2.
constexpr int32_t MQCEX_AS_PARENT = -2;

// Queue file size
constexpr int32_t MQQFS_DEFAULT = -1;

// Streaming queue quality of service
constexpr int32_t MQST_BEST_EFFORT = 0;
// BEST_EFFORT is 0 and MUST_DUP 1.
constexpr int32_t MQST_MUST_DUP    = 1;

// Queue manager actions of RESET QMGR
constexpr int32_t MQACT_ADVANCE_LOG        = 2;
// RESET QMGR actions are 2 to 4, while the MQACT values for RESET CLUSTER, SET CHLAUTH and SET
// POLICY further down are 1 and 5 to 8, so the two groups have no value in common.
constexpr int32_t MQACT_COLLECT_STATISTICS = 3;
constexpr int32_t MQACT_PUBSUB             = 4;

// Message mark-browse interval
constexpr int32_t MQMMBI_UNLIMITED = -1;

// Maximum property length
constexpr int32_t MQPROP_UNRESTRICTED_LENGTH = -1;

// Reverse DNS look-up
constexpr int32_t MQRDNS_ENABLED  = 0;
// ENABLED is 0 and DISABLED 1, the reverse of most enable families in this file.
constexpr int32_t MQRDNS_DISABLED = 1;

// Expiry scan interval
constexpr int32_t MQEXPI_OFF = 0;

// Automatic media images: interval and log length
constexpr int32_t MQMEDIMGINTVL_OFF = 0;
// Both media-image settings use 0 for off.
constexpr int32_t MQMEDIMGLOGLN_OFF = 0;

// Channel authentication records in force
constexpr int32_t MQCHLA_DISABLED = 0;
constexpr int32_t MQCHLA_ENABLED  = 1;

// Group units of recovery
constexpr int32_t MQGUR_DISABLED = 0;
constexpr int32_t MQGUR_ENABLED  = 1;

// Publish/subscribe message properties of a subscription
constexpr int32_t MQPSPROP_NONE    = 0;
// NONE 0 to MSGPROP 3.
constexpr int32_t MQPSPROP_COMPAT  = 1;
constexpr int32_t MQPSPROP_RFH2    = 2;
constexpr int32_t MQPSPROP_MSGPROP = 3;

// Subscription scope
constexpr int32_t MQTSCOPE_QMGR = 1;
// QMGR 1 and ALL 2, whereas MQSCOPE_QMGR is 4 and MQSCOPE_ALL 0 above.
constexpr int32_t MQTSCOPE_ALL  = 2;

// Multicast use of a topic
constexpr int32_t MQMC_AS_PARENT = 0;
// AS_PARENT 0 to ONLY 3.
constexpr int32_t MQMC_ENABLED   = 1;
constexpr int32_t MQMC_DISABLED  = 2;
constexpr int32_t MQMC_ONLY      = 3;

// Clearing retained publications: what, and where
constexpr int32_t MQCLRT_RETAINED = 1;
// MQCLRT_RETAINED (1) just above says what is cleared; LOCAL and GLOBAL say where.
constexpr int32_t MQCLRS_LOCAL  = 1;
constexpr int32_t MQCLRS_GLOBAL = 2;

// z/OS storage: buffer pool location and page class, page set expansion
constexpr int32_t MQBPLOCATION_BELOW = 0;
// BELOW is 0 and ABOVE 1.
constexpr int32_t MQBPLOCATION_ABOVE = 1;
constexpr int32_t MQPAGECLAS_4KB      = 0;
constexpr int32_t MQPAGECLAS_FIXED4KB = 1;
// Expansion values start at 1: USER 1, SYSTEM 2, NONE 3.
constexpr int32_t MQUSAGE_EXPAND_USER   = 1;
constexpr int32_t MQUSAGE_EXPAND_SYSTEM = 2;
constexpr int32_t MQUSAGE_EXPAND_NONE   = 3;

// Shared message data sets: block size (codes, not kilobytes) and expansion
constexpr int32_t MQDSB_DEFAULT = 0;
// From code 1 each step doubles the size: code n means 8K × 2^(n - 1), so 5 is 128K and 8 is
// 1024K, which MQDSB_1M also names.
constexpr int32_t MQDSB_8K      = 1;
constexpr int32_t MQDSB_16K     = 2;
constexpr int32_t MQDSB_32K     = 3;
constexpr int32_t MQDSB_64K     = 4;
constexpr int32_t MQDSB_128K    = 5;
constexpr int32_t MQDSB_256K    = 6;
constexpr int32_t MQDSB_512K    = 7;
constexpr int32_t MQDSB_1024K   = 8;
constexpr int32_t MQDSB_1M      = 8;
// DEFAULT 0, YES 1, NO 2.
constexpr int32_t MQDSE_DEFAULT = 0;
constexpr int32_t MQDSE_YES     = 1;
constexpr int32_t MQDSE_NO      = 2;

// z/OS system parameters: archive space allocation units
constexpr int32_t MQSYSP_ALLOC_BLK = 20;
// BLK 20, TRK 21, CYL 22.
constexpr int32_t MQSYSP_ALLOC_TRK = 21;
constexpr int32_t MQSYSP_ALLOC_CYL = 22;

// ---------------------------------------------------------------------------------
// Values of the channel, security, network and service attribute tables
// (vocabulary/fields_channel.cpp, fields_chstatus.cpp, fields_security.cpp,
// fields_network.cpp ...).

// Client connection affinity
constexpr int32_t MQCAFTY_NONE      = 0;
// NONE is 0 and PREFERRED 1.
constexpr int32_t MQCAFTY_PREFERRED = 1;

// Header and message compression
constexpr int32_t MQCOMPRESS_NOT_AVAILABLE = -1;
// NOT_AVAILABLE is -1 and NONE 0; each technique from RLE to LZ4HIGH is its own bit, 1 to 32.
constexpr int32_t MQCOMPRESS_NONE          = 0;
constexpr int32_t MQCOMPRESS_RLE           = 1;
constexpr int32_t MQCOMPRESS_ZLIBFAST      = 2;
constexpr int32_t MQCOMPRESS_ZLIBHIGH      = 4;
constexpr int32_t MQCOMPRESS_SYSTEM        = 8;
constexpr int32_t MQCOMPRESS_LZ4FAST       = 16;
constexpr int32_t MQCOMPRESS_LZ4HIGH       = 32;
// 0x0FFFFFFF sets the low 28 bits and so covers every technique bit above: ANY & LZ4HIGH is 32.
constexpr int32_t MQCOMPRESS_ANY           = 0x0FFFFFFF;

// Channel data conversion
constexpr int32_t MQCDC_NO_SENDER_CONVERSION = 0;
// NO_SENDER_CONVERSION is 0.
constexpr int32_t MQCDC_SENDER_CONVERSION    = 1;

// Client default reconnection
constexpr int32_t MQRCN_NO       = 0;
// DISABLED is 3, after NO 0, YES 1 and Q_MGR 2.
constexpr int32_t MQRCN_YES      = 1;
constexpr int32_t MQRCN_Q_MGR    = 2;
constexpr int32_t MQRCN_DISABLED = 3;

// Keepalive interval
constexpr int32_t MQKAI_AUTO = -1;

// Message channel agent types
constexpr int32_t MQMCAT_PROCESS = 1;
// PROCESS is 1 and THREAD 2.
constexpr int32_t MQMCAT_THREAD  = 2;

// Non-persistent message speed
constexpr int32_t MQNPMS_NORMAL = 1;
// NORMAL is 1 and FAST 2; 0 is not a speed here.
constexpr int32_t MQNPMS_FAST   = 2;

// Put authority
constexpr int32_t MQPA_DEFAULT          = 1;
// The same numbers as the MQIGQPA_* values above, 1 to 4.
constexpr int32_t MQPA_CONTEXT          = 2;
constexpr int32_t MQPA_ONLY_MCA         = 3;
constexpr int32_t MQPA_ALTERNATE_OR_MCA = 4;

// TLS client authentication
constexpr int32_t MQSCA_REQUIRED = 0;
// REQUIRED is 0, so a zeroed value means client authentication is required.
constexpr int32_t MQSCA_OPTIONAL = 1;

// Use of the dead-letter queue
constexpr int32_t MQUSEDLQ_AS_PARENT = 0;
// AS_PARENT 0, NO 1, YES 2: here YES is 2, not 1.
constexpr int32_t MQUSEDLQ_NO        = 1;
constexpr int32_t MQUSEDLQ_YES       = 2;

// Security policy protection of server-to-server channels
constexpr int32_t MQSPL_PASSTHRU  = 0;
// PASSTHRU 0, REMOVE 1, AS_POLICY 2.
constexpr int32_t MQSPL_REMOVE    = 1;
constexpr int32_t MQSPL_AS_POLICY = 2;

// Pending channel sequence reset
constexpr int32_t MQCHRR_RESET_NOT_REQUESTED = 0;

// Restart of shared channels when the channel initiator stops
constexpr int32_t MQCHSH_RESTART_NO  = 0;
constexpr int32_t MQCHSH_RESTART_YES = 1;

// Actions of RESET CLUSTER, SET CHLAUTH and SET POLICY
constexpr int32_t MQACT_FORCE_REMOVE = 1;
// FORCE_REMOVE is 1 and the record actions 5 to 8.
constexpr int32_t MQACT_ADD          = 5;
constexpr int32_t MQACT_REPLACE      = 6;
constexpr int32_t MQACT_REMOVE       = 7;
constexpr int32_t MQACT_REMOVEALL    = 8;

// Channel authentication record warning mode
constexpr int32_t MQWARN_NO  = 0;
// NO is 0 and YES 1.
constexpr int32_t MQWARN_YES = 1;

// Channel authentication record matching
constexpr int32_t MQMATCH_GENERIC  = 0;
// GENERIC is 0, so a zeroed match value means generic matching.
constexpr int32_t MQMATCH_RUNCHECK = 1;
constexpr int32_t MQMATCH_EXACT    = 2;
constexpr int32_t MQMATCH_ALL      = 3;

// Authorities of authority records
constexpr int32_t MQAUTH_NONE                  = 0;
// Single authorities are 0 to 22; the group values ALL, ALL_ADMIN and ALL_MQI are -1, -2 and -3.
constexpr int32_t MQAUTH_ALT_USER_AUTHORITY    = 1;
constexpr int32_t MQAUTH_BROWSE                = 2;
constexpr int32_t MQAUTH_CHANGE                = 3;
constexpr int32_t MQAUTH_CLEAR                 = 4;
constexpr int32_t MQAUTH_CONNECT               = 5;
constexpr int32_t MQAUTH_CREATE                = 6;
constexpr int32_t MQAUTH_DELETE                = 7;
constexpr int32_t MQAUTH_DISPLAY               = 8;
constexpr int32_t MQAUTH_INPUT                 = 9;
constexpr int32_t MQAUTH_INQUIRE               = 10;
constexpr int32_t MQAUTH_OUTPUT                = 11;
constexpr int32_t MQAUTH_PASS_ALL_CONTEXT      = 12;
constexpr int32_t MQAUTH_PASS_IDENTITY_CONTEXT = 13;
constexpr int32_t MQAUTH_SET                   = 14;
constexpr int32_t MQAUTH_SET_ALL_CONTEXT       = 15;
constexpr int32_t MQAUTH_SET_IDENTITY_CONTEXT  = 16;
constexpr int32_t MQAUTH_CONTROL               = 17;
constexpr int32_t MQAUTH_CONTROL_EXTENDED      = 18;
constexpr int32_t MQAUTH_PUBLISH               = 19;
constexpr int32_t MQAUTH_SUBSCRIBE             = 20;
constexpr int32_t MQAUTH_RESUME                = 21;
constexpr int32_t MQAUTH_SYSTEM                = 22;
constexpr int32_t MQAUTH_ALL                   = -1;
constexpr int32_t MQAUTH_ALL_ADMIN             = -2;
constexpr int32_t MQAUTH_ALL_MQI               = -3;

// Entity types of authority records
constexpr int32_t MQZAET_NONE      = 0;
// NONE 0, PRINCIPAL 1, GROUP 2, UNKNOWN 3.
constexpr int32_t MQZAET_PRINCIPAL = 1;
constexpr int32_t MQZAET_GROUP     = 2;
constexpr int32_t MQZAET_UNKNOWN   = 3;

// Authority record selection options
constexpr int32_t MQAUTHOPT_ENTITY_EXPLICIT   = 0x00000001;
// Entity choices are 0x1 and 0x2, name choices 0x10 to 0x40 and the extras 0x100 and 0x200, so one
// of each combines with OR without clashing: ENTITY_EXPLICIT | NAME_ALL_MATCHING | CUMULATIVE is
// 0x121.
constexpr int32_t MQAUTHOPT_ENTITY_SET        = 0x00000002;
constexpr int32_t MQAUTHOPT_NAME_EXPLICIT     = 0x00000010;
constexpr int32_t MQAUTHOPT_NAME_ALL_MATCHING = 0x00000020;
constexpr int32_t MQAUTHOPT_NAME_AS_WILDCARD  = 0x00000040;
constexpr int32_t MQAUTHOPT_CUMULATIVE        = 0x00000100;
constexpr int32_t MQAUTHOPT_EXCLUDE_TEMP      = 0x00000200;

// Message protection policies: signing and encryption algorithms, tolerance
constexpr int32_t MQMLP_SIGN_ALG_NONE         = 0;
// The signing list and the encryption list both start at 0 for none.
constexpr int32_t MQMLP_SIGN_ALG_MD5          = 1;
constexpr int32_t MQMLP_SIGN_ALG_SHA1         = 2;
constexpr int32_t MQMLP_SIGN_ALG_SHA224       = 3;
constexpr int32_t MQMLP_SIGN_ALG_SHA256       = 4;
constexpr int32_t MQMLP_SIGN_ALG_SHA384       = 5;
constexpr int32_t MQMLP_SIGN_ALG_SHA512       = 6;
constexpr int32_t MQMLP_ENCRYPTION_ALG_NONE   = 0;
constexpr int32_t MQMLP_ENCRYPTION_ALG_RC2    = 1;
constexpr int32_t MQMLP_ENCRYPTION_ALG_DES    = 2;
constexpr int32_t MQMLP_ENCRYPTION_ALG_3DES   = 3;
constexpr int32_t MQMLP_ENCRYPTION_ALG_AES128 = 4;
constexpr int32_t MQMLP_ENCRYPTION_ALG_AES256 = 5;
// NO is 0 and YES 1.
constexpr int32_t MQMLP_TOLERATE_UNPROTECTED_NO  = 0;
constexpr int32_t MQMLP_TOLERATE_UNPROTECTED_YES = 1;

// Multicast communication information: bridge, message properties, subscription
// history, type
constexpr int32_t MQMCB_DISABLED  = 0;
// This block holds four small families: multicast bridge, message properties, subscription history
// and communication type.
constexpr int32_t MQMCB_ENABLED   = 1;
// Message property values below zero, COMPAT -2 and ALL -1, sit before NONE 0.
constexpr int32_t MQMCP_COMPAT    = -2;
constexpr int32_t MQMCP_ALL       = -1;
constexpr int32_t MQMCP_NONE      = 0;
constexpr int32_t MQMCP_USER      = 1;
constexpr int32_t MQMCP_REPLY     = 2;
// History ALL is -1 and NONE 0.
constexpr int32_t MQNSH_ALL       = -1;
constexpr int32_t MQNSH_NONE      = 0;
// MULTICAST is 1.
constexpr int32_t MQCIT_MULTICAST = 1;
