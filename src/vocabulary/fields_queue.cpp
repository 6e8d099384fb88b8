// Attribute tables of queues: the queue objects (QLOCAL, QMODEL, QREMOTE, QALIAS,
// QUEUE, and CLEAR/MOVE QLOCAL), cluster queues (DISPLAY QCLUSTER), queue status
// (DISPLAY QSTATUS, TYPE QUEUE and TYPE HANDLE) and RESET QSTATS.
// Columns: level, verbs, object classes, type, name, values, named object, flags.
#include "mqi/md.h"
#include "mqi/od.h"
#include "mqi/parameters.h"
#include "mqi/values.h"
#include "vocabulary/fields_levels.h"
#include "vocabulary/mqsc_tables.h"
#include "vocabulary/values_mqsc_common.h"
#include "vocabulary/values_mqsc_queues.h"

namespace {

using namespace fieldlevel;

// TYPE selects queue types on DISPLAY and the kind of MOVE QLOCAL.
const MqscValue ValsQueueType[] = {
    mqscValue(MQQT_LOCAL, "Local", "QLOCAL"),
    mqscValue(MQQT_MODEL, "Model", "QMODEL"),
    mqscValue(MQQT_ALIAS, "Alias", "QALIAS"),
    mqscValue(MQQT_REMOTE, "Remote", "QREMOTE"),
    mqscValue(MQQT_CLUSTER, "Cluster", "QCLUSTER"),
    mqscValue(MQQT_ALL, "All", "ALL"),
    mqscValue(MQIACF_MOVE_TYPE_MOVE, "Move", "MOVE", MQSC_VALUE_ALL, ZOS),
    mqscValue(MQIACF_MOVE_TYPE_ADD, "Add", "ADD", MQSC_VALUE_ALL, ZOS),
    MQSC_VALUES_END,
};

// GET and PUT: ENABLED is the allowed value 0 (MQQA_GET_ALLOWED equals MQQA_PUT_ALLOWED).
const MqscValue ValsAllowed[] = {
    mqscValue(MQQA_PUT_ALLOWED, "Enabled", "ENABLED"),
    mqscValue(MQQA_PUT_INHIBITED, "Disabled", "DISABLED"),
    MQSC_VALUES_END,
};

// CAPEXPRY values: only NOLIMIT has a keyword here, so any other setting is a plain number that
// the CAPEXPRY field reads in tenths. The same table serves CAPEXPRY in both QueueFields and
// QClusterFields.
const MqscValue ValsCapExpiry[] = {
    mqscValue(MQCEX_NOLIMIT, "No limit", "NOLIMIT"),
    MQSC_VALUES_END,
};

// CLUSQT values for DISPLAY QUEUE (class q only) and DISPLAY QCLUSTER. They reuse the QLOCAL,
// QALIAS and QREMOTE keywords of ValsQueueType but map them to MQCQT constants rather than MQQT
// ones. QMGR has no counterpart in ValsQueueType.
const MqscValue ValsClusQType[] = {
    mqscValue(MQCQT_LOCAL_Q, "Local", "QLOCAL"),
    mqscValue(MQCQT_ALIAS_Q, "Alias", "QALIAS"),
    mqscValue(MQCQT_REMOTE_Q, "Remote", "QREMOTE"),
    mqscValue(MQCQT_Q_MGR_ALIAS, "Qmgr alias", "QMGR"),
    MQSC_VALUES_END,
};

// DEFBIND values. The GROUP entry carries its own V710 level, so it is held to V710 even though
// the field it belongs to is at CLUS level in QueueFields and at ANY level in QClusterFields. OPEN
// and NOTFIXED carry no level and follow the field.
const MqscValue ValsDefBind[] = {
    mqscValue(MQBND_BIND_ON_OPEN, "On open", "OPEN"),
    mqscValue(MQBND_BIND_NOT_FIXED, "Not fixed", "NOTFIXED"),
    mqscValue(MQBND_BIND_ON_GROUP, "On group", "GROUP", MQSC_VALUE_ALL, V710),
    MQSC_VALUES_END,
};

// DEFPRESP values, shared by QueueFields and QClusterFields. In both tables the field is at V700
// level, so these entries need no level of their own.
const MqscValue ValsDefPResp[] = {
    mqscValue(MQPRT_SYNC_RESPONSE, "Synchronous", "SYNC"),
    mqscValue(MQPRT_ASYNC_RESPONSE, "Asynchronous", "ASYNC"),
    MQSC_VALUES_END,
};

// DEFPSIST values: YES is the persistent constant and NO the non-persistent one. The table is used
// by DEFPSIST in both the queue and cluster queue tables.
const MqscValue ValsPersistence[] = {
    mqscValue(MQPER_PERSISTENT, "Yes", "YES"),
    mqscValue(MQPER_NOT_PERSISTENT, "No", "NO"),
    MQSC_VALUES_END,
};

// DEFREADA values, used for local, model and alias queues and on DISPLAY QUEUE. DISABLED is a
// third value alongside YES and NO, so the field is not a plain yes/no switch.
const MqscValue ValsDefReadA[] = {
    mqscValue(MQREADA_NO, "No", "NO"),
    mqscValue(MQREADA_YES, "Yes", "YES"),
    mqscValue(MQREADA_DISABLED, "Disabled", "DISABLED"),
    MQSC_VALUES_END,
};

// DEFSOPT values are open-option constants (MQOO_INPUT_EXCLUSIVE and MQOO_INPUT_SHARED), not a
// dedicated enumeration. The short keyword is EXCL.
const MqscValue ValsDefSOpt[] = {
    mqscValue(MQOO_INPUT_EXCLUSIVE, "Exclusive", "EXCL"),
    mqscValue(MQOO_INPUT_SHARED, "Shared", "SHARED"),
    MQSC_VALUES_END,
};

// DEFTYPE values. SHAREDYN alone carries the ZOS level, so it is only offered where that level
// applies, while the DEFTYPE field itself is at ANY level.
const MqscValue ValsDefType[] = {
    mqscValue(MQQDT_PREDEFINED, "Predefined", "PREDEFINED"),
    mqscValue(MQQDT_PERMANENT_DYNAMIC, "Permanent dynamic", "PERMDYN"),
    mqscValue(MQQDT_TEMPORARY_DYNAMIC, "Temporary dynamic", "TEMPDYN"),
    mqscValue(MQQDT_SHARED_DYNAMIC, "Shared dynamic", "SHAREDYN", MQSC_VALUE_ALL, ZOS),
    MQSC_VALUES_END,
};

// INDXTYPE values. The INDXTYPE field is at ZOS level, so none of these entries needs a level of
// its own. Each keyword names the message field that the index uses.
const MqscValue ValsIndexType[] = {
    mqscValue(MQIT_NONE, "None", "NONE"),
    mqscValue(MQIT_MSG_ID, "Message id", "MSGID"),
    mqscValue(MQIT_CORREL_ID, "Correlation id", "CORRELID"),
    mqscValue(MQIT_MSG_TOKEN, "Message token", "MSGTOKEN"),
    mqscValue(MQIT_GROUP_ID, "Group id", "GROUPID"),
    MQSC_VALUES_END,
};

// MAXFSIZE values: only DEFAULT is named. Any other value is a number that the field reads in
// megabytes, and the field is at DIST915 level.
const MqscValue ValsMaxFSize[] = {
    mqscValue(MQQFS_DEFAULT, "Default", "DEFAULT"),
    MQSC_VALUES_END,
};

// MSGDLVSQ values, listing the two delivery orders by which messages leave a queue: PRIORITY and
// FIFO.
const MqscValue ValsMsgDlvSq[] = {
    mqscValue(MQMDS_PRIORITY, "Priority", "PRIORITY"),
    mqscValue(MQMDS_FIFO, "FIFO", "FIFO"),
    MQSC_VALUES_END,
};

// NPMCLASS values for local and model queues and DISPLAY QUEUE. The field is at DIST600 level.
const MqscValue ValsNpmClass[] = {
    mqscValue(MQNPM_CLASS_NORMAL, "Normal", "NORMAL"),
    mqscValue(MQNPM_CLASS_HIGH, "High", "HIGH"),
    MQSC_VALUES_END,
};

// OTELPCTL values. QMGR is listed first, as it also is in ValsOtelTrac, which is used by the
// companion OTELTRAC field. Both fields are at V943 level.
const MqscValue ValsOtelPctl[] = {
    mqscValue(MQOTEL_PCTL_QMGR, "Qmgr", "QMGR"),
    mqscValue(MQOTEL_PCTL_MANUAL, "Manual", "MANUAL"),
    mqscValue(MQOTEL_PCTL_AUTO, "Automatic", "AUTO"),
    MQSC_VALUES_END,
};

// OTELTRAC values: QMGR, then the explicit OFF and ON settings. The table is used only by
// OTELTRAC.
const MqscValue ValsOtelTrac[] = {
    mqscValue(MQOTEL_TRACE_QMGR, "Qmgr", "QMGR"),
    mqscValue(MQOTEL_TRACE_OFF, "Off", "OFF"),
    mqscValue(MQOTEL_TRACE_ON, "On", "ON"),
    MQSC_VALUES_END,
};

// PROPCTL values for local, model and alias queues. The keywords are shortened from their labels:
// COMPAT for "Compatible" and FORCE for "Force RFH2". The field is at V700 level.
const MqscValue ValsPropCtl[] = {
    mqscValue(MQPROP_ALL, "All", "ALL"),
    mqscValue(MQPROP_COMPATIBILITY, "Compatible", "COMPAT"),
    mqscValue(MQPROP_FORCE_MQRFH2, "Force RFH2", "FORCE"),
    mqscValue(MQPROP_NONE, "None", "NONE"),
    mqscValue(MQPROP_V6COMPAT, "V6 compatible", "V6COMPAT"),
    MQSC_VALUES_END,
};

// QSVCIEV values, naming which service-interval event the queue raises. The interval they refer to
// is QSVCINT, which is read in milliseconds.
const MqscValue ValsQsvcIev[] = {
    mqscValue(MQQSIE_HIGH, "High", "HIGH"),
    mqscValue(MQQSIE_OK, "OK", "OK"),
    mqscValue(MQQSIE_NONE, "None", "NONE"),
    MQSC_VALUES_END,
};

// SCOPE values, used only at DIST level on local, remote and alias queues and on DISPLAY QUEUE.
const MqscValue ValsScope[] = {
    mqscValue(MQSCO_Q_MGR, "Qmgr", "QMGR"),
    mqscValue(MQSCO_CELL, "Cell", "CELL"),
    MQSC_VALUES_END,
};

// STRMQOS values. STRMQOS pairs with the STREAMQ field, which names a queue; both fields are at
// STRMQ level.
const MqscValue ValsStrmQos[] = {
    mqscValue(MQST_BEST_EFFORT, "Best effort", "BESTEF"),
    mqscValue(MQST_MUST_DUP, "Must duplicate", "MUSTDUP"),
    MQSC_VALUES_END,
};

// TARGTYPE values for alias queues and DISPLAY QUEUE. The target is a queue or a topic, and ALL is
// accepted as well, where the field's verb entry is marked with a star.
const MqscValue ValsTargType[] = {
    mqscValue(MQOT_Q, "Queue", "QUEUE"),
    mqscValue(MQOT_TOPIC, "Topic", "TOPIC"),
    mqscValue(MQOT_ALL, "All", "ALL"),
    MQSC_VALUES_END,
};

// TRIGTYPE values. NONE is a trigger type in its own right, separate from the TRIGGER and
// NOTRIGGER fields.
const MqscValue ValsTrigType[] = {
    mqscValue(MQTT_FIRST, "First", "FIRST"),
    mqscValue(MQTT_EVERY, "Every", "EVERY"),
    mqscValue(MQTT_DEPTH, "Depth", "DEPTH"),
    mqscValue(MQTT_NONE, "None", "NONE"),
    MQSC_VALUES_END,
};

// USAGE values. The transmission usage takes the keyword XMITQ, not a keyword spelled from its
// label.
const MqscValue ValsUsage[] = {
    mqscValue(MQUS_NORMAL, "Normal", "NORMAL"),
    mqscValue(MQUS_TRANSMISSION, "Transmission", "XMITQ"),
    MQSC_VALUES_END,
};

// Queue status values.
const MqscValue ValsQStatusType[] = {
    mqscValue(MQIACF_Q_STATUS, "Queue", "QUEUE"),
    mqscValue(MQIACF_Q_HANDLE, "Handle", "HANDLE"),
    MQSC_VALUES_END,
};

// OPENTYPE values for DISPLAY QSTATUS, where the field carries a starred verb entry. ALL is listed
// first, followed by the input and output opens.
const MqscValue ValsOpenType[] = {
    mqscValue(MQQSOT_ALL, "All", "ALL"),
    mqscValue(MQQSOT_INPUT, "Input", "INPUT"),
    mqscValue(MQQSOT_OUTPUT, "Output", "OUTPUT"),
    MQSC_VALUES_END,
};

// Values of the status field INPUT. An input open is shown as SHARED or EXCL, with NO when the
// handle has no input. The NO constant is the same MQQSO_NO used by ValsOpenYesNo.
const MqscValue ValsOpenInput[] = {
    mqscValue(MQQSO_SHARED, "Shared", "SHARED"),
    mqscValue(MQQSO_EXCLUSIVE, "Exclusive", "EXCL"),
    mqscValue(MQQSO_NO, "No", "NO"),
    MQSC_VALUES_END,
};

// Yes/no values for the BROWSE, INQUIRE, OUTPUT and SET fields of queue status. Each field reports
// whether the handle was opened for that use.
const MqscValue ValsOpenYesNo[] = {
    mqscValue(MQQSO_YES, "Yes", "YES"),
    mqscValue(MQQSO_NO, "No", "NO"),
    MQSC_VALUES_END,
};

// UNCOM values in queue status, using the MQQSUM constants rather than the MQQSO pair of
// ValsOpenYesNo.
const MqscValue ValsUncommitted[] = {
    mqscValue(MQQSUM_YES, "Yes", "YES"),
    mqscValue(MQQSUM_NO, "No", "NO"),
    MQSC_VALUES_END,
};

}  // namespace

// Object classes: l QLOCAL, m QMODEL, r QREMOTE, a QALIAS, q DISPLAY QUEUE; "" every class.
// Verbs: D DEFINE, A ALTER, d DISPLAY, X DELETE, C CLEAR, M MOVE.
MqscField QueueFields[] = {
    mqscField(V600, "d D*A*", "q l m", "i", "ACCTQ", ValsQmgrOnOff, nullptr, BY_OBJECT),
    mqscField(ANY, "d", "", "a", "ALL"),
    mqscField(ANY, "d", "", "s", "ALTDATE", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "s", "ALTTIME", nullptr, nullptr, TIME),
    mqscField(DIST800, "X*", "", "q", "AUTHREC", ValsYesNo),
    mqscField(ANY, "d D*A*", "q l m", "s", "BOQNAME", nullptr, QUEUE),
    mqscField(ANY, "d D*A*", "q l m", "i", "BOTHRESH"),
    mqscField(V930, "d D*A*", "", "i", "CAPEXPRY", ValsCapExpiry, nullptr, MQSC_UNIT_TENTHS),
    mqscField(QSG, "d+D*A*", "q l m", "s", "CFSTRUCT"),
    mqscField(V750, "d D*A*", "q l", "s", "CLCHNAME"),
    mqscField(CLUS, "d", "q", "s", "CLUSDATE", nullptr, nullptr, TIME),
    mqscField(CLUS, "d", "q l r a", "q", "CLUSINFO"),
    mqscField(CLUS, "d+D*A*", "q l r a", "s", "CLUSNL", nullptr, NAMELIST),
    mqscField(CLUS, "d", "q", "s", "CLUSQMGR"),
    mqscField(CLUS, "d", "q", "i", "CLUSQT", ValsClusQType),
    mqscField(CLUS, "d+D*A*", "q l r a", "s", "CLUSTER"),
    mqscField(CLUS, "d", "q", "s", "CLUSTIME", nullptr, nullptr, TIME),
    mqscField(V600, "d D*A*", "q l r a", "i", "CLWLPRTY"),
    mqscField(V600, "d D*A*", "q l r a", "i", "CLWLRANK"),
    mqscField(V600, "d D*A*", "q l", "i", "CLWLUSEQ", ValsClwlUseQ, nullptr, BY_OBJECT),
    mqscField(QSG, "d*D*A*X*C*M*", "", "q", "CMDSCOPE"),
    mqscField(ANY, "d", "q l", "s", "CRDATE", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "q l", "s", "CRTIME", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "q l", "i", "CURDEPTH"),
    mqscField(V710, "d D*A*", "", "s", "CUSTOM"),
    mqscField(CLUS, "d D*A*", "q l r a", "i", "DEFBIND", ValsDefBind),
    mqscField(V700, "d D*A*", "", "i", "DEFPRESP", ValsDefPResp),
    mqscField(ANY, "d D*A*", "", "i", "DEFPRTY"),
    mqscField(ANY, "d D*A*", "", "i", "DEFPSIST", ValsPersistence),
    mqscField(V700, "d D*A*", "q l m a", "i", "DEFREADA", ValsDefReadA),
    mqscField(ANY, "d D*A*", "q l m", "i", "DEFSOPT", ValsDefSOpt),
    // DEFINE and ALTER take DEFTYPE for model queues; local queues show theirs.
    mqscField(ANY, "d D*A*", "q l m", "i", "DEFTYPE", ValsDefType),
    mqscField(ANY, "d D*A*", "", "s", "DESCR"),
    mqscField(DIST, "d D*A*", "q l m", "i", "DISTL", ValsDistL),
    mqscField(ANY, "A", "q l r a", "q", "FORCE"),
    mqscField(ANY, "d D*A*", "q l m a", "i", "GET", ValsAllowed),
    mqscField(ANY, "d D A", "q l m", "s", "HARDENBO"),
    mqscField(V911, "X*", "", "q", "IGNSTATE", ValsYesNo),
    mqscField(DIST902, "d D*A*", "q l m", "i", "IMGRCOVQ", ValsImgRcovQ, nullptr, BY_OBJECT),
    mqscField(ZOS, "d D*A*", "q l m", "i", "INDXTYPE", ValsIndexType),
    mqscField(ANY, "d D*A*", "q l m", "s", "INITQ", nullptr, QUEUE),
    mqscField(ANY, "d", "q l", "i", "IPPROCS"),
    mqscField(ANY, "D*", "", "q", "LIKE", nullptr, QUEUE),
    mqscField(ANY, "d D*A*", "q l m", "i", "MAXDEPTH"),
    mqscField(DIST915, "d D*A*", "q l m", "i", "MAXFSIZE", ValsMaxFSize, nullptr, MQSC_UNIT_MEGABYTES),
    mqscField(ANY, "d D*A*", "q l m", "i", "MAXMSGL", nullptr, nullptr, MQSC_UNIT_BYTES),
    mqscField(V600, "d D*A*", "q l m", "i", "MONQ", ValsMonLevel, nullptr, BY_OBJECT),
    mqscField(ANY, "d D*A*", "q l m", "i", "MSGDLVSQ", ValsMsgDlvSq),
    mqscField(ANY, "d D A", "q l m", "s", "NOHARDENBO"),
    mqscField(ANY, "X", "q l", "q", "NOPURGE"),
    mqscField(ANY, "D", "", "q", "NOREPLACE"),
    mqscField(ANY, "d D A", "q l m", "s", "NOSHARE"),
    mqscField(ANY, "d D A", "q l m", "s", "NOTRIGGER"),
    mqscField(DIST600, "d D*A*", "q l m", "i", "NPMCLASS", ValsNpmClass),
    mqscField(ANY, "d", "q l", "i", "OPPROCS"),
    mqscField(V943, "d D*A*", "q l m", "i", "OTELPCTL", ValsOtelPctl),
    mqscField(V943, "d D*A*", "q l m", "i", "OTELTRAC", ValsOtelTrac),
    mqscField(ANY, "d D*A*", "q l m", "s", "PROCESS", nullptr, PROCESS),
    mqscField(V700, "d D*A*", "q l m a", "i", "PROPCTL", ValsPropCtl),
    mqscField(ZOS, "d+", "q l m", "i", "PSID", nullptr, nullptr, MQSC_FLD_IDENT),
    mqscField(ANY, "X", "q l", "q", "PURGE"),
    mqscField(ANY, "d D*A*", "", "i", "PUT", ValsAllowed),
    mqscField(ANY, "d D*A*", "q l m", "i", "QDEPTHHI", nullptr, nullptr, MQSC_UNIT_PERCENT),
    mqscField(ANY, "d D*A*", "q l m", "i", "QDEPTHLO", nullptr, nullptr, MQSC_UNIT_PERCENT),
    mqscField(ANY, "d D*A*", "q l m", "i", "QDPHIEV", ValsEvents),
    mqscField(ANY, "d D*A*", "q l m", "i", "QDPLOEV", ValsEvents),
    mqscField(ANY, "d D*A*", "q l m", "i", "QDPMAXEV", ValsEvents),
    mqscField(CLUS, "d", "q", "s", "QMID"),
    mqscField(QSG, "d*D*A*X*C*M*", "", "i", "QSGDISP", ValsQsgDisp),
    mqscField(ANY, "d D*A*", "q l m", "i", "QSVCIEV", ValsQsvcIev),
    mqscField(ANY, "d D*A*", "q l m", "i", "QSVCINT", nullptr, nullptr, MQSC_UNIT_MILLISECONDS),
    // QTYPE is DISPLAY QUEUE's synonym of TYPE.
    mqscField(ANY, "d*", "q", "i", "~QTYPE", ValsQueueType),
    mqscField(ANY, "d", "", "R", "QUEUE"),
    mqscField(ANY, "D", "", "q", "REPLACE"),
    mqscField(ANY, "d D*A*", "q l m", "i", "RETINTVL", nullptr, nullptr, MQSC_UNIT_HOURS),
    mqscField(ANY, "d D*A*", "q r", "s", "RNAME"),
    mqscField(ANY, "d D*A*", "q r", "s", "RQMNAME"),
    mqscField(DIST, "d D*A*", "q l r a", "i", "SCOPE", ValsScope),
    mqscField(ANY, "d D A", "q l m", "s", "SHARE"),
    mqscField(V600, "d D*A*", "q l m", "i", "STATQ", ValsQmgrOnOff, nullptr, BY_OBJECT),
    mqscField(ZOS, "d+D*A*", "q l m", "s", "STGCLASS"),
    mqscField(STRMQ, "d D*A*", "q l m", "s", "STREAMQ", nullptr, QUEUE),
    mqscField(STRMQ, "d D*A*", "q l m", "i", "STRMQOS", ValsStrmQos),
    mqscField(V700, "d D*A*", "q a", "s", "TARGET"),
    // TARGQ is the older name of TARGET.
    mqscField(ANY, "D*A*", "q a", "s", "~TARGQ", nullptr, QUEUE),
    mqscField(V700, "d*D*A*", "q a", "i", "TARGTYPE", ValsTargType),
    mqscField(ZOS, "M*", "l", "s", "TOQLOCAL", nullptr, QUEUE),
    mqscField(ZOS, "d", "q l", "l", "TPIPE"),
    mqscField(ANY, "d D*A*", "q l m", "s", "TRIGDATA"),
    mqscField(ANY, "d D*A*", "q l m", "i", "TRIGDPTH"),
    mqscField(ANY, "d D A", "q l m", "s", "TRIGGER"),
    mqscField(ANY, "d D*A*", "q l m", "i", "TRIGMPRI"),
    mqscField(ANY, "d D*A*", "q l m", "i", "TRIGTYPE", ValsTrigType),
    mqscField(ANY, "d*M*", "", "i", "TYPE", ValsQueueType),
    mqscField(ANY, "d D*A*", "q l m", "i", "USAGE", ValsUsage),
    mqscField(ANY, "d*", "", "w", "WHERE"),
    mqscField(ANY, "d D*A*", "q r", "s", "XMITQ", nullptr, QUEUE),
    MQSC_FIELDS_END,
};

// DISPLAY QCLUSTER: the queues that cluster queue managers advertise.
MqscField QClusterFields[] = {
    mqscField(ANY, "d", "", "a", "ALL"),
    mqscField(ANY, "d", "", "s", "ALTDATE", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "s", "ALTTIME", nullptr, nullptr, TIME),
    mqscField(V930, "d", "", "i", "CAPEXPRY", ValsCapExpiry, nullptr, MQSC_UNIT_TENTHS),
    mqscField(ANY, "d", "", "s", "CLUSDATE", nullptr, nullptr, TIME),
    mqscField(ANY, "d*", "", "s", "CLUSQMGR"),
    mqscField(ANY, "d", "", "i", "CLUSQT", ValsClusQType),
    mqscField(ANY, "d*", "", "s", "CLUSTER"),
    mqscField(ANY, "d", "", "s", "CLUSTIME", nullptr, nullptr, TIME),
    mqscField(V600, "d", "", "i", "CLWLPRTY"),
    mqscField(V600, "d", "", "i", "CLWLRANK"),
    mqscField(QSG, "d*", "", "q", "CMDSCOPE"),
    mqscField(ANY, "d", "", "i", "DEFBIND", ValsDefBind),
    mqscField(V700, "d", "", "i", "DEFPRESP", ValsDefPResp),
    mqscField(ANY, "d", "", "i", "DEFPRTY"),
    mqscField(ANY, "d", "", "i", "DEFPSIST", ValsPersistence),
    mqscField(ANY, "d", "", "s", "DESCR"),
    mqscField(ANY, "d", "", "i", "PUT", ValsAllowed),
    mqscField(ANY, "d", "", "s", "QMID"),
    mqscField(ANY, "d", "", "R", "QUEUE"),
    mqscField(ANY, "d", "", "i", "TYPE", ValsQueueType),
    mqscField(ANY, "d*", "", "w", "WHERE"),
    MQSC_FIELDS_END,
};

// DISPLAY QSTATUS: TYPE(QUEUE) shows the queue, TYPE(HANDLE) one block per open handle.
MqscField QStatusFields[] = {
    mqscField(ANY, "d", "", "a", "ALL"),
    mqscField(V700, "d", "", "s", "APPLDESC"),
    mqscField(ANY, "d", "", "s", "APPLTAG"),
    mqscField(ANY, "d", "", "i", "APPLTYPE", ValsStatusApplType),
    mqscField(ZOS, "d", "", "s", "ASID"),
    mqscField(V700, "d", "", "i", "ASTATE", ValsAsyncState),
    mqscField(ANY, "d", "", "i", "BROWSE", ValsOpenYesNo),
    mqscField(ANY, "d", "", "s", "CHANNEL", nullptr, &ObjDescChannel),
    mqscField(QSG, "d*", "", "q", "CMDSCOPE"),
    mqscField(ANY, "d", "", "s", "CONNAME"),
    mqscField(ANY, "d", "", "i", "CURDEPTH"),
    mqscField(DIST915, "d", "", "i", "CURFSIZE", nullptr, nullptr, MQSC_UNIT_MEGABYTES),
    mqscField(DIST915, "d", "", "i", "CURMAXFS", nullptr, nullptr, MQSC_UNIT_MEGABYTES),
    mqscField(ANY, "d", "", "i", "HSTATE", ValsHandleState),
    mqscField(ANY, "d", "", "i", "INPUT", ValsOpenInput),
    mqscField(ANY, "d", "", "i", "INQUIRE", ValsOpenYesNo),
    mqscField(ANY, "d", "", "i", "IPPROCS"),
    mqscField(V600, "d", "", "s", "LGETDATE", nullptr, nullptr, TIME),
    mqscField(V600, "d", "", "s", "LGETTIME", nullptr, nullptr, TIME),
    mqscField(V600, "d", "", "s", "LPUTDATE", nullptr, nullptr, TIME),
    mqscField(V600, "d", "", "s", "LPUTTIME", nullptr, nullptr, TIME),
    mqscField(DIST902, "d", "", "s", "MEDIALOG"),
    mqscField(V600, "d", "", "q", "MONITOR"),
    mqscField(V600, "d", "", "i", "MONQ", ValsMonLevel, nullptr, BY_OBJECT),
    mqscField(V600, "d", "", "i", "MSGAGE", nullptr, nullptr, MQSC_UNIT_SECONDS),
    mqscField(ANY, "d*", "", "i", "OPENTYPE", ValsOpenType),
    mqscField(ANY, "d", "", "i", "OPPROCS"),
    mqscField(ANY, "d", "", "i", "OUTPUT", ValsOpenYesNo),
    mqscField(DIST, "d", "", "i", "PID", nullptr, nullptr, MQSC_FLD_IDENT),
    mqscField(ZOS, "d", "", "s", "PSBNAME"),
    mqscField(ZOS, "d", "", "s", "PSTID"),
    mqscField(ANY, "d", "", "s", "QMURID"),
    mqscField(QSG, "d", "", "i", "QSGDISP", ValsQsgDisp),
    mqscField(V600, "d", "", "I", "QTIME", nullptr, nullptr, MQSC_UNIT_MICROSECONDS),
    mqscField(ANY, "d", "", "R", "QUEUE"),
    mqscField(ANY, "d", "", "i", "SET", ValsOpenYesNo),
    mqscField(ZOS, "d", "", "s", "TASKNO"),
    mqscField(DIST, "d", "", "i", "TID", nullptr, nullptr, MQSC_FLD_IDENT),
    mqscField(ZOS, "d", "", "s", "TRANSID"),
    mqscField(ANY, "d*", "", "i", "TYPE", ValsQStatusType),
    mqscField(ANY, "d", "", "i", "UNCOM", ValsUncommitted),
    mqscField(ANY, "d", "", "s", "URID"),
    mqscField(ANY, "d", "", "i", "URTYPE", ValsUowType),
    mqscField(ANY, "d", "", "s", "USERID"),
    mqscField(ANY, "d*", "", "w", "WHERE"),
    MQSC_FIELDS_END,
};

// RESET QSTATS: the statistics since the last reset, which the reset returns.
MqscField QStatsFields[] = {
    mqscField(QSG, "r*", "", "q", "CMDSCOPE"),
    mqscField(ANY, "r", "", "i", "HIQDEPTH"),
    mqscField(ANY, "r", "", "i", "MSGSIN"),
    mqscField(ANY, "r", "", "i", "MSGSOUT"),
    mqscField(ANY, "r", "", "R", "QSTATS"),
    mqscField(ANY, "r", "", "i", "RESETINT", nullptr, nullptr, MQSC_UNIT_SECONDS),
    MQSC_FIELDS_END,
};
