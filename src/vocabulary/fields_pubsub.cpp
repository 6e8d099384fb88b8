// Attribute tables of publish/subscribe: topics, CLEAR TOPICSTR, topic status,
// subscriptions, subscription status, DISPLAY PUBSUB and cluster topics.
// Columns: level, verbs, object classes, type, name, values, named object, flags.
#include "mqi/md.h"
#include "mqi/parameters.h"
#include "mqi/values.h"
#include "vocabulary/fields_levels.h"
#include "vocabulary/mqsc_tables.h"
#include "vocabulary/values_mqsc_common.h"

namespace {

using namespace fieldlevel;

// Topic attributes may take their value from the parent topic (ASPARENT).
const MqscValue ValsTopicCapExpiry[] = {
    mqscValue(MQCEX_AS_PARENT, "As parent", "ASPARENT"),
    mqscValue(MQCEX_NOLIMIT, "No limit", "NOLIMIT"),
    MQSC_VALUES_END,
};

// CLROUTE's values, shared by TopicFields, TpStatusFields and TClusterFields; each of those rows
// carries V800.
const MqscValue ValsClRoute[] = {
    mqscValue(MQCLROUTE_DIRECT, "Direct", "DIRECT"),
    mqscValue(MQCLROUTE_TOPIC_HOST, "Topic host", "TOPICHOST"),
    mqscValue(MQCLROUTE_NONE, "None", "NONE"),
    MQSC_VALUES_END,
};

// CLSTATE's values for TopicFields and TClusterFields. Both rows have verb usage "d" alone, unlike
// CLROUTE, which TopicFields also accepts on DEFINE and ALTER.
const MqscValue ValsClState[] = {
    mqscValue(MQCLST_ACTIVE, "Active", "ACTIVE"),
    mqscValue(MQCLST_PENDING, "Pending", "PENDING"),
    mqscValue(MQCLST_INVALID, "Invalid", "INVALID"),
    mqscValue(MQCLST_ERROR, "Error", "ERROR"),
    MQSC_VALUES_END,
};

// DEFPRESP's values in TopicFields and TpStatusFields; the labels spell SYNC and ASYNC out as
// "Synchronous" and "Asynchronous".
const MqscValue ValsTopicDefPResp[] = {
    mqscValue(MQPRT_SYNC_RESPONSE, "Synchronous", "SYNC"),
    mqscValue(MQPRT_ASYNC_RESPONSE, "Asynchronous", "ASYNC"),
    mqscValue(MQPRT_RESPONSE_AS_PARENT, "As parent", "ASPARENT"),
    MQSC_VALUES_END,
};

// Names only ASPARENT; any other DEFPRTY value has no name in this table.
const MqscValue ValsTopicDefPrty[] = {
    mqscValue(MQPRI_PRIORITY_AS_PARENT, "As parent", "ASPARENT"),
    MQSC_VALUES_END,
};

// Uses the same MQPER constants and NO/YES keywords as kPersistence in fields_mqmd.cpp, plus
// ASPARENT. The labels here are "No" and "Yes" where that table shows "Not persistent" and
// "Persistent".
const MqscValue ValsTopicDefPsist[] = {
    mqscValue(MQPER_NOT_PERSISTENT, "No", "NO"),
    mqscValue(MQPER_PERSISTENT, "Yes", "YES"),
    mqscValue(MQPER_PERSISTENCE_AS_PARENT, "As parent", "ASPARENT"),
    MQSC_VALUES_END,
};

// DURSUB maps NO and YES to MQSUB_DURABLE_INHIBITED and _ALLOWED. ValsDurable below maps the same
// keywords to MQSUB_DURABLE_NO and _YES, so the two tables are not interchangeable.
const MqscValue ValsDurSub[] = {
    mqscValue(MQSUB_DURABLE_INHIBITED, "No", "NO"),
    mqscValue(MQSUB_DURABLE_ALLOWED, "Yes", "YES"),
    mqscValue(MQSUB_DURABLE_AS_PARENT, "As parent", "ASPARENT"),
    MQSC_VALUES_END,
};

// MCAST's values; both rows using it, in TopicFields and TpStatusFields, carry DIST710.
const MqscValue ValsMcast[] = {
    mqscValue(MQMC_ENABLED, "Enabled", "ENABLED"),
    mqscValue(MQMC_DISABLED, "Disabled", "DISABLED"),
    mqscValue(MQMC_ONLY, "Only", "ONLY"),
    mqscValue(MQMC_AS_PARENT, "As parent", "ASPARENT"),
    MQSC_VALUES_END,
};

// One table serves both NPMSGDLV and PMSGDLV, in TopicFields and TpStatusFields, so an entry added
// here appears for persistent and non-persistent delivery alike.
const MqscValue ValsMsgDelivery[] = {
    mqscValue(MQDLV_AS_PARENT, "As parent", "ASPARENT"),
    mqscValue(MQDLV_ALL, "All", "ALL"),
    mqscValue(MQDLV_ALL_AVAIL, "All available", "ALLAVAIL"),
    mqscValue(MQDLV_ALL_DUR, "All durable", "ALLDUR"),
    MQSC_VALUES_END,
};

// OTELPCTL's values, used only by TopicFields at level V943; QMGR is labelled "Qmgr" and AUTO
// "Automatic".
const MqscValue ValsTopicOtelPctl[] = {
    mqscValue(MQOTEL_PCTL_AS_PARENT, "As parent", "ASPARENT"),
    mqscValue(MQOTEL_PCTL_QMGR, "Qmgr", "QMGR"),
    mqscValue(MQOTEL_PCTL_MANUAL, "Manual", "MANUAL"),
    mqscValue(MQOTEL_PCTL_AUTO, "Automatic", "AUTO"),
    MQSC_VALUES_END,
};

// OTELTRAC's values, likewise used only by TopicFields at V943; OFF and ON sit beside ASPARENT and
// QMGR.
const MqscValue ValsTopicOtelTrac[] = {
    mqscValue(MQOTEL_TRACE_AS_PARENT, "As parent", "ASPARENT"),
    mqscValue(MQOTEL_TRACE_QMGR, "Qmgr", "QMGR"),
    mqscValue(MQOTEL_TRACE_OFF, "Off", "OFF"),
    mqscValue(MQOTEL_TRACE_ON, "On", "ON"),
    MQSC_VALUES_END,
};

// PROXYSUB's values, used only by TopicFields.
const MqscValue ValsProxySub[] = {
    mqscValue(MQTA_PROXY_SUB_FIRSTUSE, "First use", "FIRSTUSE"),
    mqscValue(MQTA_PROXY_SUB_FORCE, "Force", "FORCE"),
    MQSC_VALUES_END,
};

// PUB's keywords are ENABLED and DISABLED although the constants are MQTA_PUB_ALLOWED and
// _INHIBITED. Each entry stores the constant, so the keyword name does not have to match it.
const MqscValue ValsTopicPub[] = {
    mqscValue(MQTA_PUB_ALLOWED, "Enabled", "ENABLED"),
    mqscValue(MQTA_PUB_INHIBITED, "Disabled", "DISABLED"),
    mqscValue(MQTA_PUB_AS_PARENT, "As parent", "ASPARENT"),
    MQSC_VALUES_END,
};

// Follows the same pattern as ValsTopicPub, for SUB, with the MQTA_SUB_* constants.
const MqscValue ValsTopicSub[] = {
    mqscValue(MQTA_SUB_ALLOWED, "Enabled", "ENABLED"),
    mqscValue(MQTA_SUB_INHIBITED, "Disabled", "DISABLED"),
    mqscValue(MQTA_SUB_AS_PARENT, "As parent", "ASPARENT"),
    MQSC_VALUES_END,
};

// Shared by PUBSCOPE and SUBSCOPE in TopicFields and TpStatusFields. SubFields' SUBSCOPE uses
// ValsSubScope instead, whose constants are MQTSCOPE_* rather than MQSCOPE_*.
const MqscValue ValsPubSubScope[] = {
    mqscValue(MQSCOPE_QMGR, "Qmgr", "QMGR"),
    mqscValue(MQSCOPE_ALL, "All", "ALL"),
    mqscValue(MQSCOPE_AS_PARENT, "As parent", "ASPARENT"),
    MQSC_VALUES_END,
};

// TYPE takes a value on DISPLAY, DEFINE and ALTER ("d*D*A*"), and ALL is listed beside LOCAL and
// CLUSTER.
const MqscValue ValsTopicType[] = {
    mqscValue(MQTOPT_LOCAL, "Local", "LOCAL"),
    mqscValue(MQTOPT_CLUSTER, "Cluster", "CLUSTER"),
    mqscValue(MQTOPT_ALL, "All", "ALL"),
    MQSC_VALUES_END,
};

// USEDLQ's values, used by TopicFields and TpStatusFields.
const MqscValue ValsUseDlq[] = {
    mqscValue(MQUSEDLQ_AS_PARENT, "As parent", "ASPARENT"),
    mqscValue(MQUSEDLQ_NO, "No", "NO"),
    mqscValue(MQUSEDLQ_YES, "Yes", "YES"),
    MQSC_VALUES_END,
};

// WILDCARD's values, used only by TopicFields; PASSTHRU is shown as "Pass through".
const MqscValue ValsWildcard[] = {
    mqscValue(MQTA_BLOCK, "Block", "BLOCK"),
    mqscValue(MQTA_PASSTHRU, "Pass through", "PASSTHRU"),
    MQSC_VALUES_END,
};

// CLEAR TOPICSTR.
const MqscValue ValsClearType[] = {
    mqscValue(MQCLRT_RETAINED, "Retained", "RETAINED"),
    MQSC_VALUES_END,
};

// SCOPE of CLEAR TOPICSTR; only LOCAL has a name.
const MqscValue ValsClearScope[] = {
    mqscValue(MQCLRS_LOCAL, "Local", "LOCAL"),
    MQSC_VALUES_END,
};

// Subscriptions and status.
const MqscValue ValsTpStatusType[] = {
    mqscValue(MQIACF_TOPIC_STATUS, "Topic", "TOPIC"),
    mqscValue(MQIACF_TOPIC_SUB, "Subscribers", "SUB"),
    mqscValue(MQIACF_TOPIC_PUB, "Publishers", "PUB"),
    MQSC_VALUES_END,
};

// Used by DURABLE in TpStatusFields, where it is shown only, and in SubFields and SbStatusFields,
// where the row takes a value on DISPLAY ("d*"). ALL sits beside YES and NO.
const MqscValue ValsDurable[] = {
    mqscValue(MQSUB_DURABLE_YES, "Yes", "YES"),
    mqscValue(MQSUB_DURABLE_NO, "No", "NO"),
    mqscValue(MQSUB_DURABLE_ALL, "All", "ALL"),
    MQSC_VALUES_END,
};

// SUBTYPE's values for TpStatusFields, SubFields and SbStatusFields. In the latter two the row
// takes a value on DISPLAY, and ALL is among the names.
const MqscValue ValsSubType[] = {
    mqscValue(MQSUBTYPE_ADMIN, "Administrative", "ADMIN"),
    mqscValue(MQSUBTYPE_API, "Application", "API"),
    mqscValue(MQSUBTYPE_PROXY, "Proxy", "PROXY"),
    mqscValue(MQSUBTYPE_USER, "User", "USER"),
    mqscValue(MQSUBTYPE_ALL, "All", "ALL"),
    MQSC_VALUES_END,
};

// DESTCLAS's values. The row accepts a value on DEFINE ("D*") but has no ALTER entry.
const MqscValue ValsDestClass[] = {
    mqscValue(MQDC_MANAGED, "Managed", "MANAGED"),
    mqscValue(MQDC_PROVIDED, "Provided", "PROVIDED"),
    MQSC_VALUES_END,
};

// Only UNLIMITED is named for EXPIRY. Its SubFields row also carries MQSC_UNIT_TENTHS, so other
// expiry numbers are handled through that unit flag.
const MqscValue ValsSubExpiry[] = {
    mqscValue(MQEI_UNLIMITED, "Unlimited", "UNLIMITED"),
    MQSC_VALUES_END,
};

// PSPROP's values; MSGPROP is shown as "Message properties".
const MqscValue ValsPsProp[] = {
    mqscValue(MQPSPROP_NONE, "None", "NONE"),
    mqscValue(MQPSPROP_COMPAT, "Compatible", "COMPAT"),
    mqscValue(MQPSPROP_MSGPROP, "Message properties", "MSGPROP"),
    mqscValue(MQPSPROP_RFH2, "RFH2", "RFH2"),
    MQSC_VALUES_END,
};

// PUBPRTY names only ASPUB and ASQDEF; priorities outside these two have no name in this table.
const MqscValue ValsPubPrty[] = {
    mqscValue(MQPRI_PRIORITY_AS_PUBLISHED, "As published", "ASPUB"),
    mqscValue(MQPRI_PRIORITY_AS_Q_DEF, "As queue", "ASQDEF"),
    MQSC_VALUES_END,
};

// The keywords map crosswise to the constant names: YES stores MQRU_PUBLISH_ON_REQUEST and NO
// stores MQRU_PUBLISH_ALL.
const MqscValue ValsReqOnly[] = {
    mqscValue(MQRU_PUBLISH_ON_REQUEST, "Yes", "YES"),
    mqscValue(MQRU_PUBLISH_ALL, "No", "NO"),
    MQSC_VALUES_END,
};

// SELTYPE's values. The row is display-only ("d"), unlike SELECTOR, which DEFINE also accepts.
const MqscValue ValsSelType[] = {
    mqscValue(MQSELTYPE_NONE, "None", "NONE"),
    mqscValue(MQSELTYPE_STANDARD, "Standard", "STANDARD"),
    mqscValue(MQSELTYPE_EXTENDED, "Extended", "EXTENDED"),
    MQSC_VALUES_END,
};

// SUBSCOPE of SubFields, taken on DEFINE but not ALTER ("d D*"). It uses MQTSCOPE_* constants and
// lists ALL before QMGR.
const MqscValue ValsSubScope[] = {
    mqscValue(MQTSCOPE_ALL, "All", "ALL"),
    mqscValue(MQTSCOPE_QMGR, "Qmgr", "QMGR"),
    MQSC_VALUES_END,
};

// VARUSER's values in SubFields.
const MqscValue ValsVarUser[] = {
    mqscValue(MQVU_ANY_USER, "Any", "ANY"),
    mqscValue(MQVU_FIXED_USER, "Fixed", "FIXED"),
    MQSC_VALUES_END,
};

// WSCHEMA's values, with CHAR shown as "Character". The row accepts a value on DEFINE but has no
// ALTER entry.
const MqscValue ValsWSchema[] = {
    mqscValue(MQWS_TOPIC, "Topic", "TOPIC"),
    mqscValue(MQWS_CHAR, "Character", "CHAR"),
    MQSC_VALUES_END,
};

// RETAINED in TpStatusFields draws its YES and NO from the MQQSO_YES and MQQSO_NO constants.
const MqscValue ValsRetained[] = {
    mqscValue(MQQSO_YES, "Yes", "YES"),
    mqscValue(MQQSO_NO, "No", "NO"),
    MQSC_VALUES_END,
};

// DISPLAY PUBSUB.
const MqscValue ValsPubSubType[] = {
    mqscValue(MQPSST_ALL, "All", "ALL"),
    mqscValue(MQPSST_CHILD, "Child", "CHILD"),
    mqscValue(MQPSST_LOCAL, "Local", "LOCAL"),
    mqscValue(MQPSST_PARENT, "Parent", "PARENT"),
    MQSC_VALUES_END,
};

// STATUS of DISPLAY PUBSUB. The entries run in alphabetical order of keyword, and COMPAT is shown
// as "Compatible".
const MqscValue ValsPubSubStatus[] = {
    mqscValue(MQPS_STATUS_ACTIVE, "Active", "ACTIVE"),
    mqscValue(MQPS_STATUS_COMPAT, "Compatible", "COMPAT"),
    mqscValue(MQPS_STATUS_ERROR, "Error", "ERROR"),
    mqscValue(MQPS_STATUS_INACTIVE, "Inactive", "INACTIVE"),
    mqscValue(MQPS_STATUS_REFUSED, "Refused", "REFUSED"),
    mqscValue(MQPS_STATUS_STARTING, "Starting", "STARTING"),
    mqscValue(MQPS_STATUS_STOPPING, "Stopping", "STOPPING"),
    MQSC_VALUES_END,
};

}  // namespace

// Verbs: D DEFINE, A ALTER, X DELETE, d DISPLAY.
MqscField TopicFields[] = {
    mqscField(ANY, "d", "", "a", "ALL"),
    mqscField(ANY, "d", "", "s", "ALTDATE", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "s", "ALTTIME", nullptr, nullptr, TIME),
    mqscField(DIST800, "X*", "", "q", "AUTHREC", ValsYesNo),
    mqscField(V930, "d D*A*", "", "i", "CAPEXPRY", ValsTopicCapExpiry, nullptr, MQSC_UNIT_TENTHS),
    mqscField(V800, "d D*A*", "", "i", "CLROUTE", ValsClRoute),
    mqscField(ANY, "d", "", "i", "CLSTATE", ValsClState),
    mqscField(ANY, "d", "", "s", "CLUSDATE", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "q", "CLUSINFO"),
    mqscField(ANY, "d", "", "s", "CLUSQMGR"),
    mqscField(ANY, "d D*A*", "", "s", "CLUSTER"),
    mqscField(ANY, "d", "", "s", "CLUSTIME", nullptr, nullptr, TIME),
    mqscField(QSG, "d*D*A*X*", "", "q", "CMDSCOPE"),
    mqscField(DIST710, "d D*A*", "", "s", "COMMINFO"),
    mqscField(V710, "d D*A*", "", "s", "CUSTOM"),
    mqscField(ANY, "d D*A*", "", "i", "DEFPRESP", ValsTopicDefPResp),
    mqscField(ANY, "d D*A*", "", "i", "DEFPRTY", ValsTopicDefPrty),
    mqscField(ANY, "d D*A*", "", "i", "DEFPSIST", ValsTopicDefPsist),
    mqscField(ANY, "d D*A*", "", "s", "DESCR"),
    mqscField(ANY, "d D*A*", "", "i", "DURSUB", ValsDurSub),
    mqscField(V911, "X*", "", "q", "IGNSTATE", ValsYesNo),
    mqscField(ANY, "D*", "", "q", "LIKE", nullptr, TOPIC),
    mqscField(DIST710, "d D*A*", "", "i", "MCAST", ValsMcast),
    mqscField(ANY, "d D*A*", "", "s", "MDURMDL", nullptr, QUEUE),
    mqscField(ANY, "d D*A*", "", "s", "MNDURMDL", nullptr, QUEUE),
    mqscField(ANY, "D", "", "q", "NOREPLACE"),
    mqscField(ANY, "d D*A*", "", "i", "NPMSGDLV", ValsMsgDelivery),
    mqscField(V943, "d D*A*", "", "i", "OTELPCTL", ValsTopicOtelPctl),
    mqscField(V943, "d D*A*", "", "i", "OTELTRAC", ValsTopicOtelTrac),
    mqscField(ANY, "d D*A*", "", "i", "PMSGDLV", ValsMsgDelivery),
    mqscField(ANY, "d D*A*", "", "i", "PROXYSUB", ValsProxySub),
    mqscField(ANY, "d D*A*", "", "i", "PUB", ValsTopicPub),
    mqscField(ANY, "d D*A*", "", "i", "PUBSCOPE", ValsPubSubScope),
    mqscField(ANY, "d", "", "s", "QMID"),
    mqscField(QSG, "d*D*A*X*", "", "i", "QSGDISP", ValsQsgDisp),
    mqscField(ANY, "D", "", "q", "REPLACE"),
    mqscField(ANY, "d D*A*", "", "i", "SUB", ValsTopicSub),
    mqscField(ANY, "d D*A*", "", "i", "SUBSCOPE", ValsPubSubScope),
    mqscField(ANY, "d", "", "R", "TOPIC"),
    mqscField(ANY, "d D*", "", "s", "TOPICSTR"),
    mqscField(ANY, "d*D*A*", "", "i", "TYPE", ValsTopicType),
    mqscField(ANY, "d D*A*", "", "i", "USEDLQ", ValsUseDlq),
    mqscField(ANY, "d*", "", "w", "WHERE"),
    mqscField(ANY, "d D*A*", "", "i", "WILDCARD", ValsWildcard),
    MQSC_FIELDS_END,
};

// CLEAR TOPICSTR: the retained publication of a topic string.
MqscField TopicStrFields[] = {
    mqscField(ANY, "C*", "", "i", "CLRTYPE", ValsClearType),
    mqscField(QSG, "C*", "", "q", "CMDSCOPE"),
    mqscField(ANY, "C*", "", "i", "SCOPE", ValsClearScope),
    MQSC_FIELDS_END,
};

// DISPLAY TPSTATUS: TYPE(TOPIC) the topic node, TYPE(SUB) its subscribers,
// TYPE(PUB) its publishers.
MqscField TpStatusFields[] = {
    mqscField(ANY, "d", "", "s", "ACTCONN"),
    mqscField(ANY, "d", "", "s", "ADMIN", nullptr, TOPIC),
    mqscField(ANY, "d", "", "a", "ALL"),
    mqscField(V930, "d", "", "i", "CAPEXPRY", ValsTopicCapExpiry, nullptr, MQSC_UNIT_TENTHS),
    mqscField(V800, "d", "", "i", "CLROUTE", ValsClRoute),
    mqscField(ANY, "d", "", "s", "CLUSTER"),
    mqscField(QSG, "d*", "", "q", "CMDSCOPE"),
    mqscField(DIST710, "d", "", "s", "COMMINFO"),
    mqscField(ANY, "d", "", "i", "DEFPRESP", ValsTopicDefPResp),
    mqscField(ANY, "d", "", "i", "DEFPRTY", ValsTopicDefPrty),
    mqscField(ANY, "d", "", "i", "DEFPSIST", ValsTopicDefPsist),
    mqscField(ANY, "d", "", "i", "DURABLE", ValsDurable),
    mqscField(ANY, "d", "", "i", "DURSUB", ValsDurSub),
    mqscField(ANY, "d", "", "s", "LMSGDATE", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "s", "LMSGTIME", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "s", "LPUBDATE", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "s", "LPUBTIME", nullptr, nullptr, TIME),
    mqscField(DIST710, "d", "", "i", "MCAST", ValsMcast),
    mqscField(DIST710, "d", "", "I", "MCASTREL", nullptr, nullptr, MQSC_UNIT_PERCENT),
    mqscField(ANY, "d", "", "s", "MDURMDL", nullptr, QUEUE),
    mqscField(ANY, "d", "", "s", "MNDURMDL", nullptr, QUEUE),
    mqscField(ANY, "d", "", "i", "NPMSGDLV", ValsMsgDelivery),
    mqscField(ANY, "d", "", "i", "NUMMSGS"),
    mqscField(ANY, "d", "", "i", "NUMPUBS"),
    mqscField(ANY, "d", "", "i", "PMSGDLV", ValsMsgDelivery),
    mqscField(ANY, "d", "", "i", "PUB", ValsTopicPub),
    mqscField(ANY, "d", "", "i", "PUBCOUNT"),
    mqscField(ANY, "d", "", "i", "PUBSCOPE", ValsPubSubScope),
    mqscField(ANY, "d", "", "s", "RESMDATE", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "s", "RESMTIME", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "i", "RETAINED", ValsRetained),
    mqscField(ANY, "d", "", "i", "SUB", ValsTopicSub),
    mqscField(ANY, "d", "", "i", "SUBCOUNT"),
    mqscField(ANY, "d", "", "s", "SUBID"),
    mqscField(ANY, "d", "", "i", "SUBSCOPE", ValsPubSubScope),
    mqscField(ANY, "d", "", "i", "SUBTYPE", ValsSubType),
    mqscField(ANY, "d", "", "s", "SUBUSER"),
    mqscField(ANY, "d", "", "R", "TOPICSTR"),
    mqscField(ANY, "d*", "", "i", "TYPE", ValsTpStatusType),
    mqscField(ANY, "d", "", "i", "USEDLQ", ValsUseDlq),
    mqscField(ANY, "d*", "", "w", "WHERE"),
    MQSC_FIELDS_END,
};

// DEFINE, ALTER, DELETE and DISPLAY SUB.
MqscField SubFields[] = {
    mqscField(ANY, "d", "", "a", "ALL"),
    mqscField(ANY, "d", "", "s", "ALTDATE", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "s", "ALTTIME", nullptr, nullptr, TIME),
    mqscField(QSG, "d*D*A*X*", "", "q", "CMDSCOPE"),
    mqscField(ANY, "d", "", "s", "CRDATE", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "s", "CRTIME", nullptr, nullptr, TIME),
    mqscField(ANY, "d D*A*", "", "s", "DEST", nullptr, QUEUE),
    mqscField(ANY, "d D*", "", "i", "DESTCLAS", ValsDestClass),
    mqscField(ANY, "d D*A*", "", "s", "DESTCORL"),
    mqscField(ANY, "d D*A*", "", "s", "DESTQMGR"),
    mqscField(ANY, "d*", "", "s", "DISTYPE"),
    mqscField(ANY, "d*", "", "i", "DURABLE", ValsDurable),
    mqscField(ANY, "d D*A*", "", "i", "EXPIRY", ValsSubExpiry, nullptr, MQSC_UNIT_TENTHS),
    mqscField(V911, "X*", "", "q", "IGNSTATE", ValsYesNo),
    mqscField(ANY, "D", "", "q", "NOREPLACE"),
    mqscField(ANY, "d D*A*", "", "i", "PSPROP", ValsPsProp),
    mqscField(ANY, "d D*A*", "", "s", "PUBACCT"),
    mqscField(ANY, "d D*A*", "", "s", "PUBAPPID"),
    mqscField(ANY, "d D*A*", "", "i", "PUBPRTY", ValsPubPrty),
    mqscField(ANY, "D", "", "q", "REPLACE"),
    mqscField(ANY, "d D*A*", "", "i", "REQONLY", ValsReqOnly),
    mqscField(ANY, "d D*", "", "s", "SELECTOR"),
    mqscField(ANY, "d", "", "i", "SELTYPE", ValsSelType),
    mqscField(ANY, "d", "", "R", "SUB"),
    mqscField(ANY, "d*D*A*X*", "", "s", "SUBID"),
    mqscField(ANY, "d D*", "", "i", "SUBLEVEL", nullptr, nullptr, MQSC_FLD_IDENT),
    mqscField(ANY, "d D*", "", "i", "SUBSCOPE", ValsSubScope),
    mqscField(ANY, "d*", "", "i", "SUBTYPE", ValsSubType),
    mqscField(ANY, "d D*A*", "", "s", "SUBUSER"),
    mqscField(ANY, "d", "", "q", "SUMMARY"),
    mqscField(ANY, "d D*", "", "s", "TOPICOBJ", nullptr, TOPIC),
    mqscField(ANY, "d D*", "", "s", "TOPICSTR"),
    mqscField(ANY, "d D*A*", "", "s", "USERDATA"),
    mqscField(ANY, "d D*A*", "", "i", "VARUSER", ValsVarUser),
    mqscField(ANY, "d*", "", "w", "WHERE"),
    mqscField(ANY, "d D*", "", "i", "WSCHEMA", ValsWSchema),
    MQSC_FIELDS_END,
};

// DISPLAY SBSTATUS.
MqscField SbStatusFields[] = {
    mqscField(ANY, "d", "", "s", "ACTCONN"),
    mqscField(ANY, "d", "", "a", "ALL"),
    mqscField(QSG, "d*", "", "q", "CMDSCOPE"),
    mqscField(ANY, "d*", "", "i", "DURABLE", ValsDurable),
    mqscField(ANY, "d", "", "s", "LMSGDATE", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "s", "LMSGTIME", nullptr, nullptr, TIME),
    mqscField(DIST710, "d", "", "I", "MCASTREL", nullptr, nullptr, MQSC_UNIT_PERCENT),
    mqscField(ANY, "d", "", "i", "NUMMSGS"),
    mqscField(ANY, "d", "", "s", "RESMDATE", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "s", "RESMTIME", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "R", "SUB"),
    mqscField(ANY, "d*", "", "s", "SUBID"),
    mqscField(ANY, "d*", "", "i", "SUBTYPE", ValsSubType),
    mqscField(ANY, "d", "", "s", "SUBUSER"),
    mqscField(ANY, "d", "", "s", "TOPICSTR"),
    mqscField(ANY, "d*", "", "w", "WHERE"),
    MQSC_FIELDS_END,
};

// DISPLAY PUBSUB: the publish/subscribe engine and its hierarchy connections.
MqscField PubSubFields[] = {
    mqscField(ANY, "d", "", "a", "ALL"),
    mqscField(QSG, "d*", "", "q", "CMDSCOPE"),
    mqscField(ANY, "d", "", "s", "QMNAME"),
    mqscField(ANY, "d", "", "i", "STATUS", ValsPubSubStatus),
    mqscField(ANY, "d", "", "i", "SUBCOUNT"),
    mqscField(ANY, "d", "", "i", "TPCOUNT"),
    mqscField(ANY, "d*", "", "i", "TYPE", ValsPubSubType),
    MQSC_FIELDS_END,
};

// DISPLAY TCLUSTER: the topics that cluster queue managers advertise.
MqscField TClusterFields[] = {
    mqscField(ANY, "d", "", "a", "ALL"),
    mqscField(V800, "d", "", "i", "CLROUTE", ValsClRoute),
    mqscField(ANY, "d", "", "i", "CLSTATE", ValsClState),
    mqscField(ANY, "d", "", "s", "CLUSDATE", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "s", "CLUSQMGR"),
    mqscField(ANY, "d*", "", "s", "CLUSTER"),
    mqscField(ANY, "d", "", "s", "CLUSTIME", nullptr, nullptr, TIME),
    mqscField(QSG, "d*", "", "q", "CMDSCOPE"),
    mqscField(ANY, "d", "", "s", "QMID"),
    mqscField(QSG, "d*", "", "i", "QSGDISP", ValsQsgDisp),
    mqscField(ANY, "d", "", "R", "TOPIC"),
    mqscField(ANY, "d", "", "s", "TOPICSTR"),
    mqscField(ANY, "d*", "", "w", "WHERE"),
    MQSC_FIELDS_END,
};
