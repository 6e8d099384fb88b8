// Attribute tables of connections and applications: multicast communication
// information objects (COMMINFO), the connections and handles of applications
// (DISPLAY CONN with TYPE CONN, HANDLE or ALL, and STOP CONN) and the status of
// applications balanced across a uniform cluster (DISPLAY APSTATUS).
// Columns: level, verbs, object classes, type, name, values, named object, flags.
#include "mqi/od.h"
#include "mqi/parameters.h"
#include "mqi/types.h"
#include "mqi/values.h"
#include "vocabulary/mqsc_tables.h"
#include "vocabulary/values_mqsc_common.h"

namespace {

// These levels are declared here rather than taken from fieldlevel. The shared names match
// fieldlevel's definitions, while V701 and DIST914 exist only here, so adding using namespace
// fieldlevel would make the shared names ambiguous where the tables use them. ZOS marks the six
// ConnFields rows ASID, NID, PSBNAME, PSTID, TASKNO and TRANSID.
constexpr MqscLevel ZOS = mqscLevel(MQSC_CAP_ZOS);
// Used by PID, TID and UOWLOG in ConnFields; PID and TID also carry MQSC_FLD_IDENT.
constexpr MqscLevel DIST = mqscLevel(MQSC_CAP_DIST);
// Combines MQSC_CAP_ZOS with MQSC_CAP_QSG; only the CMDSCOPE, QSGDISP and URDISP rows of
// ConnFields use it.
constexpr MqscLevel QSG = mqscLevel(MQSC_CAP_ZOS, MQSC_CAP_QSG);
// Most ConnFields rows carry V600; the others carry V700, V701, V800, DIST710, ZOS, DIST or QSG.
constexpr MqscLevel V600 = mqscLevel(MQSC_CAP_V600);
// Marks the ConnFields rows ASTATE, DEST, DESTQMGR, READA, SUBID, SUBNAME and TOPICSTR.
constexpr MqscLevel V700 = mqscLevel(MQSC_CAP_V700);
// Used only by CONNTAG in ConnFields.
constexpr MqscLevel V701 = mqscLevel(MQSC_CAP_V701);
// Used only by APPLDESC in ConnFields.
constexpr MqscLevel V800 = mqscLevel(MQSC_CAP_V800);
// Used only by IGNSTATE, which is accepted on DELETE alone ("X*").
constexpr MqscLevel V911 = mqscLevel(MQSC_CAP_V911);
// Every CommInfoFields row except IGNSTATE carries this level, as does CLIENTID in ConnFields.
constexpr MqscLevel DIST710 = mqscLevel(MQSC_CAP_DIST, MQSC_CAP_V710);
// Every ApStatusFields row carries this level, so that whole table shares a single condition.
constexpr MqscLevel DIST914 = mqscLevel(MQSC_CAP_DIST, MQSC_CAP_V914);

// Marks date and time columns; it goes on both halves of each pair, for example ALTDATE and
// ALTTIME or UOWLOGDA and UOWLOGTI.
constexpr uint32_t TIME = MQSC_FLD_TIME;
// Used only by the PORT row of CommInfoFields.
constexpr uint32_t PORT = MQSC_FLD_PORT;
// SECS, MS and KB are the units of MONINT, MCHBINT and MSGHIST respectively.
constexpr uint32_t SECS = MQSC_UNIT_SECONDS;
constexpr uint32_t MS = MQSC_UNIT_MILLISECONDS;
constexpr uint32_t KB = MQSC_UNIT_KILOBYTES;

// BRIDGE's values in CommInfoFields.
const MqscValue ValsBridge[] = {
    mqscValue(MQMCB_ENABLED, "Enabled", "ENABLED"),
    mqscValue(MQMCB_DISABLED, "Disabled", "DISABLED"),
    MQSC_VALUES_END,
};

// Holds a single entry, so MULTICAST is the only named value of the COMMINFO TYPE row.
const MqscValue ValsCommInfoType[] = {
    mqscValue(MQCIT_MULTICAST, "Multicast", "MULTICAST"),
    MQSC_VALUES_END,
};

// ENCODING's values; that row also carries MQSC_FLD_IDENT, as CCSID does.
const MqscValue ValsEncoding[] = {
    mqscValue(MQENC_AS_PUBLISHED, "As published", "ASPUB"),
    mqscValue(MQENC_NORMAL, "Normal", "NORMAL"),
    mqscValue(MQENC_REVERSED, "Reversed", "REVERSED"),
    mqscValue(MQENC_S390, "S/390", "S390"),
    mqscValue(MQENC_TNS, "TNS", "TNS"),
    MQSC_VALUES_END,
};

// MCPROP's values; COMPAT is shown as "Compatible".
const MqscValue ValsMcProp[] = {
    mqscValue(MQMCP_ALL, "All", "ALL"),
    mqscValue(MQMCP_REPLY, "Reply", "REPLY"),
    mqscValue(MQMCP_USER, "User", "USER"),
    mqscValue(MQMCP_NONE, "None", "NONE"),
    mqscValue(MQMCP_COMPAT, "Compatible", "COMPAT"),
    MQSC_VALUES_END,
};

// NSUBHIST's two values.
const MqscValue ValsNSubHist[] = {
    mqscValue(MQNSH_NONE, "None", "NONE"),
    mqscValue(MQNSH_ALL, "All", "ALL"),
    MQSC_VALUES_END,
};

// OBJTYPE of each open handle. Only these nine object types have names, so a handle on another
// type finds no entry in this table.
const MqscValue ValsConnObjType[] = {
    mqscValue(MQOT_Q, "Queue", "QUEUE"),
    mqscValue(MQOT_NAMELIST, "Namelist", "NAMELIST"),
    mqscValue(MQOT_PROCESS, "Process", "PROCESS"),
    mqscValue(MQOT_STORAGE_CLASS, "Storage class", "STGCLASS"),
    mqscValue(MQOT_Q_MGR, "Queue manager", "QMGR"),
    mqscValue(MQOT_CHANNEL, "Channel", "CHANNEL"),
    mqscValue(MQOT_AUTH_INFO, "Authentication information", "AUTHINFO"),
    mqscValue(MQOT_TOPIC, "Topic", "TOPIC"),
    mqscValue(MQOT_COMM_INFO, "Communication information", "COMMINFO"),
    MQSC_VALUES_END,
};

// READA's values for a connection's handles.
const MqscValue ValsReadA[] = {
    mqscValue(MQREADA_NO, "No", "NO"),
    mqscValue(MQREADA_YES, "Yes", "YES"),
    mqscValue(MQREADA_BACKLOG, "Backlog", "BACKLOG"),
    mqscValue(MQREADA_INHIBITED, "Inhibited", "INHIBITED"),
    MQSC_VALUES_END,
};

// Its values are the MQIACF_CONN_INFO_* identifiers from mqi/parameters.h rather than attribute
// values. TYPE and URDISP are the only ConnFields rows with a value table that take a value on
// DISPLAY ("d*"); every other one is shown only.
const MqscValue ValsConnInfoType[] = {
    mqscValue(MQIACF_CONN_INFO_CONN, "Connection", "CONN"),
    mqscValue(MQIACF_CONN_INFO_HANDLE, "Handle", "HANDLE"),
    mqscValue(MQIACF_CONN_INFO_ALL, "All", "ALL"),
    MQSC_VALUES_END,
};

// UOWSTATE's values.
const MqscValue ValsUowState[] = {
    mqscValue(MQUOWST_NONE, "None", "NONE"),
    mqscValue(MQUOWST_ACTIVE, "Active", "ACTIVE"),
    mqscValue(MQUOWST_PREPARED, "Prepared", "PREPARED"),
    mqscValue(MQUOWST_UNRESOLVED, "Unresolved", "UNRESOLVED"),
    MQSC_VALUES_END,
};

// URDISP takes the queue-sharing group dispositions' values.
const MqscValue ValsUrDisp[] = {
    mqscValue(MQQSGD_ALL, "All", "ALL"),
    mqscValue(MQQSGD_GROUP, "Group", "GROUP"),
    mqscValue(MQQSGD_Q_MGR, "Queue manager", "QMGR"),
    MQSC_VALUES_END,
};

}  // namespace

// All rows except IGNSTATE carry DIST710. ALTDATE and ALTTIME are display-only, and COMMINFO is
// the "R" row that names the object. LIKE has no named object, unlike the LIKE rows of the
// namelist, process and topic tables. CCSID and ENCODING both carry MQSC_FLD_IDENT.
MqscField CommInfoFields[] = {
    mqscField(DIST710, "d", "", "a", "ALL"),
    mqscField(DIST710, "d", "", "s", "ALTDATE", nullptr, nullptr, TIME),
    mqscField(DIST710, "d", "", "s", "ALTTIME", nullptr, nullptr, TIME),
    mqscField(DIST710, "d D*A*", "", "i", "BRIDGE", ValsBridge),
    mqscField(DIST710, "d D*A*", "", "i", "CCSID", nullptr, nullptr, MQSC_FLD_IDENT),
    mqscField(DIST710, "d D*A*", "", "i", "COMMEV", ValsEventsException),
    mqscField(DIST710, "d", "", "R", "COMMINFO"),
    mqscField(DIST710, "d D*A*", "", "s", "DESCR"),
    mqscField(DIST710, "d D*A*", "", "i", "ENCODING", ValsEncoding, nullptr, MQSC_FLD_IDENT),
    mqscField(DIST710, "d D*A*", "", "s", "GRPADDR"),
    mqscField(V911, "X*", "", "q", "IGNSTATE", ValsYesNo),
    mqscField(DIST710, "D*", "", "q", "LIKE"),
    mqscField(DIST710, "d D*A*", "", "i", "MCHBINT", nullptr, nullptr, MS),
    mqscField(DIST710, "d D*A*", "", "i", "MCPROP", ValsMcProp),
    mqscField(DIST710, "d D*A*", "", "i", "MONINT", nullptr, nullptr, SECS),
    mqscField(DIST710, "d D*A*", "", "i", "MSGHIST", nullptr, nullptr, KB),
    mqscField(DIST710, "D", "", "q", "NOREPLACE"),
    mqscField(DIST710, "d D*A*", "", "i", "NSUBHIST", ValsNSubHist),
    mqscField(DIST710, "d D*A*", "", "i", "PORT", nullptr, nullptr, PORT),
    mqscField(DIST710, "D", "", "q", "REPLACE"),
    mqscField(DIST710, "d D*A*", "", "i", "TYPE", ValsCommInfoType),
    mqscField(DIST710, "d*", "", "w", "WHERE"),
    MQSC_FIELDS_END,
};

// Connection attributes come with TYPE(CONN), the attributes of each open handle
// (OBJNAME ... TOPICSTR) with TYPE(HANDLE); STOP CONN names the connection.
MqscField ConnFields[] = {
    mqscField(V600, "d", "", "a", "ALL"),
    mqscField(V800, "d", "", "s", "APPLDESC"),
    mqscField(V600, "d", "", "s", "APPLTAG"),
    mqscField(V600, "d", "", "i", "APPLTYPE", ValsStatusApplType),
    mqscField(ZOS, "d", "", "s", "ASID"),
    mqscField(V700, "d", "", "i", "ASTATE", ValsAsyncState),
    mqscField(V600, "d", "", "s", "CHANNEL", nullptr, &ObjDescChannel),
    mqscField(DIST710, "d", "", "s", "CLIENTID"),
    mqscField(QSG, "d*", "", "q", "CMDSCOPE"),
    mqscField(V600, "d", "", "R", "CONN"),
    mqscField(V600, "d", "", "s", "CONNAME"),
    mqscField(V600, "d", "", "l", "CONNOPTS"),
    mqscField(V701, "d", "", "s", "CONNTAG"),
    mqscField(V700, "d", "", "s", "DEST", nullptr, &ObjDescQueue),
    mqscField(V700, "d", "", "s", "DESTQMGR"),
    mqscField(V600, "d S*", "", "s", "EXTCONN"),
    mqscField(V600, "d", "", "s", "EXTURID"),
    mqscField(V600, "d", "", "i", "HSTATE", ValsHandleState),
    mqscField(ZOS, "d", "", "s", "NID"),
    mqscField(V600, "d", "", "s", "OBJNAME"),
    mqscField(V600, "d", "", "i", "OBJTYPE", ValsConnObjType),
    mqscField(V600, "d", "", "l", "OPENOPTS"),
    mqscField(DIST, "d", "", "i", "PID", nullptr, nullptr, MQSC_FLD_IDENT),
    mqscField(ZOS, "d", "", "s", "PSBNAME"),
    mqscField(ZOS, "d", "", "s", "PSTID"),
    mqscField(V600, "d", "", "s", "QMURID"),
    mqscField(QSG, "d", "", "i", "QSGDISP", ValsQsgDisp),
    mqscField(V700, "d", "", "i", "READA", ValsReadA),
    mqscField(V700, "d", "", "s", "SUBID"),
    mqscField(V700, "d", "", "s", "SUBNAME"),
    mqscField(ZOS, "d", "", "s", "TASKNO"),
    mqscField(DIST, "d", "", "i", "TID", nullptr, nullptr, MQSC_FLD_IDENT),
    mqscField(V700, "d", "", "s", "TOPICSTR"),
    mqscField(ZOS, "d", "", "s", "TRANSID"),
    mqscField(V600, "d*", "", "i", "TYPE", ValsConnInfoType),
    mqscField(DIST, "d", "", "s", "UOWLOG"),
    mqscField(V600, "d", "", "s", "UOWLOGDA", nullptr, nullptr, TIME),
    mqscField(V600, "d", "", "s", "UOWLOGTI", nullptr, nullptr, TIME),
    mqscField(V600, "d", "", "i", "UOWSTATE", ValsUowState),
    mqscField(V600, "d", "", "s", "UOWSTDA", nullptr, nullptr, TIME),
    mqscField(V600, "d", "", "s", "UOWSTTI", nullptr, nullptr, TIME),
    mqscField(QSG, "d*", "", "i", "URDISP", ValsUrDisp),
    mqscField(V600, "d", "", "i", "URTYPE", ValsUowType),
    mqscField(V600, "d", "", "s", "USERID"),
    mqscField(V600, "d*", "", "w", "WHERE"),
    MQSC_FIELDS_END,
};

// Application balancing values (BALANCED, BALSTATE, BALTYPE, IMMREASN ...) are
// shown as the queue manager writes them.
MqscField ApStatusFields[] = {
    mqscField(DIST914, "d", "", "s", "ACTIVE"),
    mqscField(DIST914, "d", "", "a", "ALL"),
    mqscField(DIST914, "d", "", "R", "APSTATUS"),
    mqscField(DIST914, "d", "", "s", "BALANCED"),
    mqscField(DIST914, "d", "", "s", "BALOPTS"),
    mqscField(DIST914, "d", "", "s", "BALSTATE"),
    mqscField(DIST914, "d", "", "s", "BALTMOUT"),
    mqscField(DIST914, "d", "", "s", "BALTYPE"),
    mqscField(DIST914, "d", "", "s", "CLUSTER"),
    mqscField(DIST914, "d", "", "i", "CONNS"),
    mqscField(DIST914, "d", "", "s", "CONNTAG"),
    mqscField(DIST914, "d", "", "i", "COUNT"),
    mqscField(DIST914, "d", "", "i", "IMMCOUNT"),
    mqscField(DIST914, "d", "", "s", "IMMDATE", nullptr, nullptr, TIME),
    mqscField(DIST914, "d", "", "s", "IMMREASN"),
    mqscField(DIST914, "d", "", "s", "IMMTIME", nullptr, nullptr, TIME),
    mqscField(DIST914, "d", "", "s", "LMSGDATE", nullptr, nullptr, TIME),
    mqscField(DIST914, "d", "", "s", "LMSGTIME", nullptr, nullptr, TIME),
    mqscField(DIST914, "d", "", "s", "MOVABLE"),
    mqscField(DIST914, "d", "", "i", "MOVCOUNT"),
    mqscField(DIST914, "d", "", "s", "QMID"),
    mqscField(DIST914, "d", "", "s", "QMNAME"),
    mqscField(DIST914, "d*", "", "s", "TYPE"),
    mqscField(DIST914, "d*", "", "w", "WHERE"),
    MQSC_FIELDS_END,
};
