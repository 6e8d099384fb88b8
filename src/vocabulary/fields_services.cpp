// Attribute tables of listeners and services and of their status (DISPLAY
// LSSTATUS, DISPLAY SVSTATUS).  Listener and service objects exist on the
// distributed platforms; z/OS starts and stops its channel initiator's listeners
// with START/STOP LISTENER and the TRPTYPE, PORT, IPADDR, LUNAME and INDISP
// keywords.  NetBIOS, SPX and LU 6.2 listeners exist on Windows only.
// Columns: level, verbs, object classes, type, name, values, named object, flags.
#include "mqi/values.h"
#include "vocabulary/mqsc_tables.h"
#include "vocabulary/values_mqsc_channel.h"
#include "vocabulary/values_mqsc_common.h"

namespace {

// WIN600 pairs the Windows capability with V600. It marks the rows for adapter, commands, local
// name, NetBIOS names, sessions, socket and TP name, in both ListenerFields and LsStatusFields.
constexpr MqscLevel ANY = mqscLevel();
constexpr MqscLevel ZOS = mqscLevel(MQSC_CAP_ZOS);
constexpr MqscLevel QSG = mqscLevel(MQSC_CAP_ZOS, MQSC_CAP_QSG);
constexpr MqscLevel DIST600 = mqscLevel(MQSC_CAP_DIST, MQSC_CAP_V600);
constexpr MqscLevel WIN600 = mqscLevel(MQSC_CAP_WINDOWS, MQSC_CAP_V600);
constexpr MqscLevel V911 = mqscLevel(MQSC_CAP_V911);

// PORT flags the PORT rows. SOCKET and PID carry MQSC_FLD_IDENT instead, although they are also
// integers.
constexpr uint32_t TIME = MQSC_FLD_TIME;
constexpr uint32_t PORT = MQSC_FLD_PORT;

// CONTROL values are shared by ListenerFields, LsStatusFields, ServiceFields and SvStatusFields.
const MqscValue ValsControl[] = {
    mqscValue(MQSVC_CONTROL_Q_MGR, "With the queue manager", "QMGR"),
    mqscValue(MQSVC_CONTROL_Q_MGR_START, "Start only", "STARTONLY"),
    mqscValue(MQSVC_CONTROL_MANUAL, "Manual", "MANUAL"),
    MQSC_VALUES_END,
};

// INDISP appears only on the z/OS row whose verb string is "s*S*", never with the d, D or A verbs.
const MqscValue ValsInDisp[] = {
    mqscValue(MQINBD_Q_MGR, "Queue manager", "QMGR"),
    mqscValue(MQINBD_GROUP, "Group", "GROUP"),
    MQSC_VALUES_END,
};

// SERVTYPE values, used by both ServiceFields and SvStatusFields.
const MqscValue ValsServType[] = {
    mqscValue(MQSVC_TYPE_SERVER, "Server", "SERVER"),
    mqscValue(MQSVC_TYPE_COMMAND, "Command", "COMMAND"),
    MQSC_VALUES_END,
};

// STATUS values shared by both status tables, LsStatusFields and SvStatusFields.
const MqscValue ValsSvcStatus[] = {
    mqscValue(MQSVC_STATUS_STARTING, "Starting", "STARTING"),
    mqscValue(MQSVC_STATUS_RUNNING, "Running", "RUNNING"),
    mqscValue(MQSVC_STATUS_STOPPING, "Stopping", "STOPPING"),
    mqscValue(MQSVC_STATUS_STOPPED, "Stopped", "STOPPED"),
    mqscValue(MQSVC_STATUS_RETRYING, "Retrying", "RETRYING"),
    MQSC_VALUES_END,
};

}  // namespace

// IPADDR, PORT and TRPTYPE are ANY-level rows whose verb string spans both the d/D/A and the s/S
// letters, so they serve both distributed listener objects and z/OS START/STOP. LUNAME has "s*"
// only, and CMDSCOPE is QSG-level on s and S. TRPTYPE takes ValsTrpTypeAll here, while
// LsStatusFields uses ValsTrpType.
MqscField ListenerFields[] = {
    mqscField(WIN600, "d D*A*", "", "i", "ADAPTER"),
    mqscField(DIST600, "d", "", "a", "ALL"),
    mqscField(DIST600, "d", "", "s", "ALTDATE", nullptr, nullptr, TIME),
    mqscField(DIST600, "d", "", "s", "ALTTIME", nullptr, nullptr, TIME),
    mqscField(DIST600, "d D*A*", "", "i", "BACKLOG"),
    mqscField(QSG, "s*S*", "", "q", "CMDSCOPE"),
    mqscField(WIN600, "d D*A*", "", "i", "COMMANDS"),
    mqscField(DIST600, "d D*A*", "", "i", "CONTROL", ValsControl),
    mqscField(DIST600, "d D*A*", "", "s", "DESCR"),
    mqscField(V911, "X*s*S*", "", "q", "IGNSTATE", ValsYesNo),
    mqscField(ZOS, "s*S*", "", "i", "INDISP", ValsInDisp),
    mqscField(ANY, "d D*A*s*S*", "", "s", "IPADDR"),
    mqscField(DIST600, "D*", "", "q", "LIKE"),
    mqscField(DIST600, "d", "", "R", "LISTENER"),
    mqscField(WIN600, "d D*A*", "", "s", "LOCLNAME"),
    mqscField(ZOS, "s*", "", "s", "LUNAME"),
    mqscField(DIST600, "D", "", "q", "NOREPLACE"),
    mqscField(WIN600, "d D*A*", "", "i", "NTBNAMES"),
    mqscField(ANY, "d D*A*s*S*", "", "i", "PORT", nullptr, nullptr, PORT),
    mqscField(DIST600, "D", "", "q", "REPLACE"),
    mqscField(WIN600, "d D*A*", "", "i", "SESSIONS"),
    mqscField(WIN600, "d D*A*", "", "i", "SOCKET", nullptr, nullptr, MQSC_FLD_IDENT),
    mqscField(WIN600, "d D*A*", "", "s", "TPNAME"),
    mqscField(ANY, "d+D*A*s*S*", "", "i", "TRPTYPE", ValsTrpTypeAll),
    mqscField(DIST600, "d*", "", "w", "WHERE"),
    MQSC_FIELDS_END,
};

// Display-only status rows. They repeat the listener attributes, drop ALTDATE and ALTTIME, and add
// PID, STARTDA, STARTTI and STATUS.
MqscField LsStatusFields[] = {
    mqscField(WIN600, "d", "", "i", "ADAPTER"),
    mqscField(DIST600, "d", "", "a", "ALL"),
    mqscField(DIST600, "d", "", "i", "BACKLOG"),
    mqscField(WIN600, "d", "", "i", "COMMANDS"),
    mqscField(DIST600, "d", "", "i", "CONTROL", ValsControl),
    mqscField(DIST600, "d", "", "s", "DESCR"),
    mqscField(DIST600, "d", "", "s", "IPADDR"),
    mqscField(DIST600, "d", "", "R", "LISTENER"),
    mqscField(WIN600, "d", "", "s", "LOCLNAME"),
    mqscField(WIN600, "d", "", "i", "NTBNAMES"),
    mqscField(DIST600, "d", "", "i", "PID", nullptr, nullptr, MQSC_FLD_IDENT),
    mqscField(DIST600, "d", "", "i", "PORT", nullptr, nullptr, PORT),
    mqscField(WIN600, "d", "", "i", "SESSIONS"),
    mqscField(WIN600, "d", "", "i", "SOCKET", nullptr, nullptr, MQSC_FLD_IDENT),
    mqscField(DIST600, "d", "", "s", "STARTDA", nullptr, nullptr, TIME),
    mqscField(DIST600, "d", "", "s", "STARTTI", nullptr, nullptr, TIME),
    mqscField(DIST600, "d", "", "i", "STATUS", ValsSvcStatus),
    mqscField(WIN600, "d", "", "s", "TPNAME"),
    mqscField(DIST600, "d", "", "i", "TRPTYPE", ValsTrpType),
    mqscField(DIST600, "d*", "", "w", "WHERE"),
    MQSC_FIELDS_END,
};

// Every row is DIST600 except IGNSTATE, which is V911 with the verb string "X*s*S*". LIKE here
// carries no named-object descriptor, unlike the AUTHINFO LIKE row.
MqscField ServiceFields[] = {
    mqscField(DIST600, "d", "", "a", "ALL"),
    mqscField(DIST600, "d", "", "s", "ALTDATE", nullptr, nullptr, TIME),
    mqscField(DIST600, "d", "", "s", "ALTTIME", nullptr, nullptr, TIME),
    mqscField(DIST600, "d D*A*", "", "i", "CONTROL", ValsControl),
    mqscField(DIST600, "d D*A*", "", "s", "DESCR"),
    mqscField(V911, "X*s*S*", "", "q", "IGNSTATE", ValsYesNo),
    mqscField(DIST600, "D*", "", "q", "LIKE"),
    mqscField(DIST600, "D", "", "q", "NOREPLACE"),
    mqscField(DIST600, "D", "", "q", "REPLACE"),
    mqscField(DIST600, "d", "", "R", "SERVICE"),
    mqscField(DIST600, "d D*A*", "", "i", "SERVTYPE", ValsServType),
    mqscField(DIST600, "d D*A*", "", "s", "STARTARG"),
    mqscField(DIST600, "d D*A*", "", "s", "STARTCMD"),
    mqscField(DIST600, "d D*A*", "", "s", "STDERR"),
    mqscField(DIST600, "d D*A*", "", "s", "STDOUT"),
    mqscField(DIST600, "d D*A*", "", "s", "STOPARG"),
    mqscField(DIST600, "d D*A*", "", "s", "STOPCMD"),
    mqscField(DIST600, "d*", "", "w", "WHERE"),
    MQSC_FIELDS_END,
};

// Display-only mirror of ServiceFields' attributes. It adds PID, STARTDA, STARTTI and STATUS and
// leaves out ALTDATE and ALTTIME.
MqscField SvStatusFields[] = {
    mqscField(DIST600, "d", "", "a", "ALL"),
    mqscField(DIST600, "d", "", "i", "CONTROL", ValsControl),
    mqscField(DIST600, "d", "", "s", "DESCR"),
    mqscField(DIST600, "d", "", "i", "PID", nullptr, nullptr, MQSC_FLD_IDENT),
    mqscField(DIST600, "d", "", "R", "SERVICE"),
    mqscField(DIST600, "d", "", "i", "SERVTYPE", ValsServType),
    mqscField(DIST600, "d", "", "s", "STARTARG"),
    mqscField(DIST600, "d", "", "s", "STARTCMD"),
    mqscField(DIST600, "d", "", "s", "STARTDA", nullptr, nullptr, TIME),
    mqscField(DIST600, "d", "", "s", "STARTTI", nullptr, nullptr, TIME),
    mqscField(DIST600, "d", "", "i", "STATUS", ValsSvcStatus),
    mqscField(DIST600, "d", "", "s", "STDERR"),
    mqscField(DIST600, "d", "", "s", "STDOUT"),
    mqscField(DIST600, "d", "", "s", "STOPARG"),
    mqscField(DIST600, "d", "", "s", "STOPCMD"),
    mqscField(DIST600, "d*", "", "w", "WHERE"),
    MQSC_FIELDS_END,
};
