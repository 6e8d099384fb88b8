// The command table `Commands`: every MQSC verb and object type pair the console
// knows, one command per line, grouped by verb in alphabetical order and by object
// type in alphabetical order within a verb; the local "=" commands come last.
// Columns: capability condition (need, need2, exclude), verb class, verb, verb
// abbreviation, object class, object type, object type abbreviation, name
// indicator ("*" named object, "" none, "x" another bracketed operand), attribute
// table, object descriptor of the name cache.
#include "vocabulary/mqsc_local.h"
#include "vocabulary/mqsc_pylo.h"
#include "vocabulary/mqsc_tables.h"
#include "vocabulary/values_mqsc_common.h"

namespace {

// Conditions of the commands, by what they need.
constexpr MqscLevel kAll = mqscLevel();
// Used by z/OS-only commands such as BUFFPOOL, PSID, STGCLASS, TRACE, THREAD, the z/OS forms of
// REFRESH SECURITY and STOP QMGR, and MOVE QLOCAL.
constexpr MqscLevel kZos = mqscLevel(MQSC_CAP_ZOS);
// Both capabilities are needed; it guards the CFSTRUCT commands, DISPLAY CFSTATUS and DISPLAY
// GROUP.
constexpr MqscLevel kZosQsg = mqscLevel(MQSC_CAP_ZOS, MQSC_CAP_QSG);
// Guards only BACKUP CFSTRUCT and RECOVER CFSTRUCT, which, unlike the other CFSTRUCT commands,
// need a command level rather than the group capability.
constexpr MqscLevel kZos530 = mqscLevel(MQSC_CAP_ZOS, MQSC_CAP_V530);
// Guards the SMDS and SMDSCONN commands.
constexpr MqscLevel kZos710 = mqscLevel(MQSC_CAP_ZOS, MQSC_CAP_V710);
// Guards only DEFINE LOG; DISPLAY LOG and ARCHIVE LOG use kZos, and SET LOG uses kAll.
constexpr MqscLevel kZos800 = mqscLevel(MQSC_CAP_ZOS, MQSC_CAP_V800);
// Guards the distributed forms of PING QMGR and REFRESH SECURITY. The z/OS REFRESH SECURITY row
// has the same verb and object but a different condition and name indicator.
constexpr MqscLevel kDist = mqscLevel(MQSC_CAP_DIST);
// Guards ALTER, DEFINE, DELETE and DISPLAY of LISTENER and SERVICE, plus LSSTATUS, QMSTATUS and
// SVSTATUS, and START and STOP SERVICE. START and STOP LISTENER use kAll instead.
constexpr MqscLevel kDist600 = mqscLevel(MQSC_CAP_DIST, MQSC_CAP_V600);
// Guards only STOP CONN; DISPLAY CONN uses kConn, which also covers z/OS.
constexpr MqscLevel kDist700 = mqscLevel(MQSC_CAP_DIST, MQSC_CAP_V700);
// Guards COMMINFO, AUTHREC, AUTHSERV and ENTAUTH.
constexpr MqscLevel kDist710 = mqscLevel(MQSC_CAP_DIST, MQSC_CAP_V710);
// Guards DELETE, DISPLAY and SET POLICY.
constexpr MqscLevel kDist750 = mqscLevel(MQSC_CAP_DIST, MQSC_CAP_V750);
// Guards only DISPLAY APSTATUS.
constexpr MqscLevel kDist913 = mqscLevel(MQSC_CAP_DIST, MQSC_CAP_V913);
// A level condition with no platform: AUTHINFO (client channel table commands too) and DISPLAY
// QSTATUS.
constexpr MqscLevel kV530 = mqscLevel(MQSC_CAP_V530);
// Guards SUB, TOPIC, CLEAR TOPICSTR, PUBSUB, SBSTATUS, TCLUSTER and TPSTATUS on any platform.
constexpr MqscLevel kV700 = mqscLevel(MQSC_CAP_V700);
// Guards DISPLAY and SET CHLAUTH.
constexpr MqscLevel kV710 = mqscLevel(MQSC_CAP_V710);
// Guards CLUSQMGR, QCLUSTER, REFRESH and RESET CLUSTER, and RESUME and SUSPEND QMGR.
constexpr MqscLevel kCluster = mqscLevel(MQSC_CAP_CLUSTER);
// In the capability tables, identifier 50 is set by the z/OS row at 600 and the distributed row at
// 700, so one condition covers both platforms.
constexpr MqscLevel kConn = mqscLevel(50);  // DISPLAY CONN: z/OS 600, distributed 700
// Guards only DISPLAY CERT.
constexpr MqscLevel kTervin = mqscLevel(MQSC_CAP_TERVIN);
// Guards the EVEMIT, EVSTREAM and EVSTRMST commands of the event processor.
constexpr MqscLevel kStreams = mqscLevel(MQSC_CAP_PYLO921);
// Guards ADD, DISPLAY and REMOVE EVALERT.
constexpr MqscLevel kAlerts = mqscLevel(MQSC_CAP_PYLO922);

// Every row is built here: the target and verb class go into the level, the rest are stored as
// given, and the trailing four-element member starts zeroed.
constexpr MqscCommand command(MqscLevel level, unsigned char target, char verbClass,
                              const char* verb, const char* verbAbbrev, int32_t positional,
                              char objectClass, const char* objType, const char* objAbbrev,
                              const char* nameInd, MqscField* fields,
                              const MqscObjectDesc* object, uint32_t flags) {
  // level is a copy, so setting the target and verb class does not change shared constants such as
  // kAll that many rows pass in.
  level.target = target;
  // Verb classes are chars in the table but are stored as unsigned char in the level.
  level.verbClass = static_cast<unsigned char>(verbClass);
  return MqscCommand{level, verb, verbAbbrev, positional, objectClass, objType, objAbbrev,
                     nameInd, fields, object, flags, {0, 0, 0, 0}};
}

// A queue-manager command.
constexpr MqscCommand mq(MqscLevel level, char verbClass, const char* verb, const char* verbAbbrev,
                         char objectClass, const char* objType, const char* objAbbrev,
                         const char* nameInd, MqscField* fields,
                         const MqscObjectDesc* object = nullptr) {
  // Queue-manager rows never take a bracketed value on the verb itself (positional 0) and carry no
  // flags.
  return command(level, MQSC_TARGET_QMGR, verbClass, verb, verbAbbrev, 0, objectClass, objType,
                 objAbbrev, nameInd, fields, object, 0);
}

// A command that also works on the client channel table.
constexpr MqscCommand ct(MqscLevel level, char verbClass, const char* verb, const char* verbAbbrev,
                         char objectClass, const char* objType, const char* objAbbrev,
                         MqscField* fields, const MqscObjectDesc* object) {
  // The name indicator is always "*", so every client channel table row names an object; these
  // rows also always pass an object descriptor.
  return command(level, MQSC_TARGET_CLIENT, verbClass, verb, verbAbbrev, 0, objectClass, objType,
                 objAbbrev, "*", fields, object, 0);
}

// An event processor command (Pylo mode); flags MQSC_CMD_TZ for time-ranged displays.
constexpr MqscCommand py(MqscLevel level, char verbClass, const char* verb, const char* verbAbbrev,
                         const char* objType, const char* nameInd, MqscField* fields,
                         const MqscObjectDesc* object = nullptr, uint32_t flags = 0) {
  // Event processor rows always have object class MQSC_OBJ_OTHER and no object type abbreviation;
  // flags carries TZ for time-ranged displays only.
  return command(level, MQSC_TARGET_PYLO, verbClass, verb, verbAbbrev, 0, MQSC_OBJ_OTHER,
                 objType, "", nameInd, fields, object, flags);
}

// A local command; positional 1 when the command word itself takes a bracketed value.
constexpr MqscCommand lc(const char* verb, int32_t positional, MqscField* fields) {
  // Local rows use kAll, have no object type (nullptr), an empty name indicator and no object
  // descriptor. "=key", "=keyname" and "=syn" pass positional 1.
  return command(kAll, MQSC_TARGET_LOCAL, MQSC_VERB_LOCAL, verb, "", positional, MQSC_OBJ_OTHER,
                 nullptr, "", "", fields, nullptr, 0);
}

// X, not D, is DELETE, because D is DEFINE.
constexpr char A = MQSC_VERB_ALTER, D = MQSC_VERB_DEFINE, X = MQSC_VERB_DELETE;
// Lower-case d is DISPLAY, set apart from D for DEFINE.
constexpr char d = MQSC_VERB_DISPLAY;
// Object classes given to mq and ct; l, m and r are the local, model and remote queue forms.
constexpr char l = MQSC_OBJ_QLOCAL, m = MQSC_OBJ_QMODEL, r = MQSC_OBJ_QREMOTE;
// q is the generic QUEUE class, used only by DISPLAY QUEUE.
constexpr char q = MQSC_OBJ_QUEUE, c = MQSC_OBJ_CHANNEL, n = MQSC_OBJ_NAMELIST;
// o is used for every object without a class of its own, including all event processor and local
// rows.
constexpr char p = MQSC_OBJ_PROCESS, o = MQSC_OBJ_OTHER;
// Passed only by DISPLAY ACCTMQI, ACCTQ, EVENTS, STATCHL, STATMQI and STATQ.
constexpr uint32_t TZ = MQSC_CMD_TZ;

}  // namespace

// Rows for one verb and object type may appear more than once with different conditions, as
// REFRESH SECURITY does. Several object types share one field table and object descriptor, such as
// QueueFields and ObjDescQueue for the four queue kinds and QUEUE. The table has no count of its
// own; its last row is empty, with a null verb.
MqscCommand Commands[] = {
    py(kAlerts, MQSC_VERB_ADD, "ADD", "", "EVALERT", "*", EvAlertFields, &ObjDescEvAlert),
    py(kAll, MQSC_VERB_ADD, "ADD", "", "EVQ", "*", EvQFields, &ObjDescEvQ),

    ct(kV530, A, "ALTER", "ALT", o, "AUTHINFO", "", AuthInfoFields, &ObjDescAuthInfo),
    mq(kZos, A, "ALTER", "ALT", o, "BUFFPOOL", "", "*", BuffPoolFields),
    mq(kZosQsg, A, "ALTER", "ALT", o, "CFSTRUCT", "", "*", CfStructFields),
    ct(kAll, A, "ALTER", "ALT", c, "CHANNEL", "CHL", ChannelFields, &ObjDescChannel),
    mq(kDist710, A, "ALTER", "ALT", o, "COMMINFO", "", "*", CommInfoFields),
    py(kAll, A, "ALTER", "ALT", "EV", "", EvFields),
    py(kStreams, A, "ALTER", "ALT", "EVEMIT", "*", EvEmitFields, &ObjDescEvEmit),
    py(kAll, A, "ALTER", "ALT", "EVQ", "*", EvQFields, &ObjDescEvQ),
    py(kStreams, A, "ALTER", "ALT", "EVSTREAM", "*", EvStreamFields, &ObjDescEvStream),
    mq(kDist600, A, "ALTER", "ALT", o, "LISTENER", "LSTR", "*", ListenerFields),
    mq(kAll, A, "ALTER", "ALT", n, "NAMELIST", "NL", "*", NamelistFields, &ObjDescNamelist),
    mq(kAll, A, "ALTER", "ALT", p, "PROCESS", "PRO", "*", ProcessFields, &ObjDescProcess),
    mq(kZos, A, "ALTER", "ALT", o, "PSID", "", "*", PsidFields),
    mq(kAll, A, "ALTER", "ALT", o, "QALIAS", "QA", "*", QueueFields, &ObjDescQueue),
    mq(kAll, A, "ALTER", "ALT", l, "QLOCAL", "QL", "*", QueueFields, &ObjDescQueue),
    mq(kAll, A, "ALTER", "ALT", o, "QMGR", "", "", QmgrFields),
    mq(kAll, A, "ALTER", "ALT", m, "QMODEL", "QM", "*", QueueFields, &ObjDescQueue),
    mq(kAll, A, "ALTER", "ALT", r, "QREMOTE", "QR", "*", QueueFields, &ObjDescQueue),
    mq(kZos, A, "ALTER", "ALT", o, "SECURITY", "SEC", "", SecurityFields),
    mq(kDist600, A, "ALTER", "ALT", o, "SERVICE", "", "*", ServiceFields),
    mq(kZos710, A, "ALTER", "ALT", o, "SMDS", "", "*", SmdsFields),
    mq(kZos, A, "ALTER", "ALT", o, "STGCLASS", "STC", "*", StgClassFields),
    mq(kV700, A, "ALTER", "ALT", o, "SUB", "", "*", SubFields),
    mq(kV700, A, "ALTER", "ALT", o, "TOPIC", "", "*", TopicFields, &ObjDescTopic),
    mq(kZos, A, "ALTER", "ALT", o, "TRACE", "", "x", TraceFields),

    mq(kZos, MQSC_VERB_ARCHIVE, "ARCHIVE", "", o, "LOG", "", "", LogFields),

    mq(kZos530, MQSC_VERB_BACKUP, "BACKUP", "", o, "CFSTRUCT", "", "*", CfStructFields),

    mq(kAll, MQSC_VERB_CLEAR, "CLEAR", "", l, "QLOCAL", "QL", "*", QueueFields, &ObjDescQueue),
    mq(kV700, MQSC_VERB_CLEAR, "CLEAR", "", o, "TOPICSTR", "", "*", TopicStrFields),

    py(kStreams, MQSC_VERB_COPY, "COPY", "", "EVSTRMST", "*", EvStrmStFields, &ObjDescEvStream),

    ct(kV530, D, "DEFINE", "DEF", o, "AUTHINFO", "", AuthInfoFields, &ObjDescAuthInfo),
    mq(kZosQsg, D, "DEFINE", "DEF", o, "CFSTRUCT", "", "*", CfStructFields),
    ct(kAll, D, "DEFINE", "DEF", c, "CHANNEL", "CHL", ChannelFields, &ObjDescChannel),
    mq(kDist710, D, "DEFINE", "DEF", o, "COMMINFO", "", "*", CommInfoFields),
    py(kStreams, D, "DEFINE", "DEF", "EVEMIT", "*", EvEmitFields, &ObjDescEvEmit),
    py(kStreams, D, "DEFINE", "DEF", "EVSTREAM", "*", EvStreamFields, &ObjDescEvStream),
    mq(kDist600, D, "DEFINE", "DEF", o, "LISTENER", "LSTR", "*", ListenerFields),
    mq(kZos800, D, "DEFINE", "DEF", o, "LOG", "", "", LogFields),
    mq(kZos, D, "DEFINE", "DEF", o, "MAXSMSGS", "", "x", MaxSmsgsFields),
    mq(kAll, D, "DEFINE", "DEF", n, "NAMELIST", "NL", "*", NamelistFields, &ObjDescNamelist),
    mq(kAll, D, "DEFINE", "DEF", p, "PROCESS", "PRO", "*", ProcessFields, &ObjDescProcess),
    mq(kZos, D, "DEFINE", "DEF", o, "PSID", "", "*", PsidFields),
    mq(kAll, D, "DEFINE", "DEF", o, "QALIAS", "QA", "*", QueueFields, &ObjDescQueue),
    mq(kAll, D, "DEFINE", "DEF", l, "QLOCAL", "QL", "*", QueueFields, &ObjDescQueue),
    mq(kAll, D, "DEFINE", "DEF", m, "QMODEL", "QM", "*", QueueFields, &ObjDescQueue),
    mq(kAll, D, "DEFINE", "DEF", r, "QREMOTE", "QR", "*", QueueFields, &ObjDescQueue),
    mq(kDist600, D, "DEFINE", "DEF", o, "SERVICE", "", "*", ServiceFields),
    mq(kZos, D, "DEFINE", "DEF", o, "STGCLASS", "STC", "*", StgClassFields),
    mq(kV700, D, "DEFINE", "DEF", o, "SUB", "", "*", SubFields),
    mq(kV700, D, "DEFINE", "DEF", o, "TOPIC", "", "*", TopicFields, &ObjDescTopic),

    ct(kV530, X, "DELETE", "", o, "AUTHINFO", "", AuthInfoFields, &ObjDescAuthInfo),
    mq(kDist710, X, "DELETE", "", o, "AUTHREC", "", "", AuthRecFields),
    mq(kZos, X, "DELETE", "", o, "BUFFPOOL", "", "*", BuffPoolFields),
    mq(kZosQsg, X, "DELETE", "", o, "CFSTRUCT", "", "*", CfStructFields),
    ct(kAll, X, "DELETE", "", c, "CHANNEL", "CHL", ChannelFields, &ObjDescChannel),
    mq(kDist710, X, "DELETE", "", o, "COMMINFO", "", "*", CommInfoFields),
    py(kStreams, X, "DELETE", "", "EVEMIT", "*", EvEmitFields, &ObjDescEvEmit),
    py(kStreams, X, "DELETE", "", "EVSTREAM", "*", EvStreamFields, &ObjDescEvStream),
    mq(kDist600, X, "DELETE", "", o, "LISTENER", "LSTR", "*", ListenerFields),
    mq(kAll, X, "DELETE", "", n, "NAMELIST", "NL", "*", NamelistFields, &ObjDescNamelist),
    mq(kDist750, X, "DELETE", "", o, "POLICY", "", "*", PolicyFields),
    mq(kAll, X, "DELETE", "", p, "PROCESS", "PRO", "*", ProcessFields, &ObjDescProcess),
    mq(kZos, X, "DELETE", "", o, "PSID", "", "*", PsidFields),
    mq(kAll, X, "DELETE", "", o, "QALIAS", "QA", "*", QueueFields, &ObjDescQueue),
    mq(kAll, X, "DELETE", "", l, "QLOCAL", "QL", "*", QueueFields, &ObjDescQueue),
    mq(kAll, X, "DELETE", "", m, "QMODEL", "QM", "*", QueueFields, &ObjDescQueue),
    mq(kAll, X, "DELETE", "", r, "QREMOTE", "QR", "*", QueueFields, &ObjDescQueue),
    mq(kDist600, X, "DELETE", "", o, "SERVICE", "", "*", ServiceFields),
    mq(kZos, X, "DELETE", "", o, "STGCLASS", "STC", "*", StgClassFields),
    mq(kV700, X, "DELETE", "", o, "SUB", "", "*", SubFields),
    mq(kV700, X, "DELETE", "", o, "TOPIC", "", "*", TopicFields, &ObjDescTopic),

    py(kAll, d, "DISPLAY", "DIS", "ACCTMQI", "", AcctMqiFields, nullptr, TZ),
    py(kAll, d, "DISPLAY", "DIS", "ACCTQ", "", AcctQFields, nullptr, TZ),
    mq(kDist913, d, "DISPLAY", "DIS", o, "APSTATUS", "APS", "*", ApStatusFields),
    mq(kZos, d, "DISPLAY", "DIS", o, "ARCHIVE", "", "", ArchiveFields),
    ct(kV530, d, "DISPLAY", "DIS", o, "AUTHINFO", "", AuthInfoFields, &ObjDescAuthInfo),
    mq(kDist710, d, "DISPLAY", "DIS", o, "AUTHREC", "", "", AuthRecFields),
    mq(kDist710, d, "DISPLAY", "DIS", o, "AUTHSERV", "", "", AuthServFields),
    mq(kTervin, d, "DISPLAY", "DIS", o, "CERT", "", "", CertFields),
    mq(kZosQsg, d, "DISPLAY", "DIS", o, "CFSTATUS", "", "*", CfStatusFields),
    mq(kZosQsg, d, "DISPLAY", "DIS", o, "CFSTRUCT", "", "*", CfStructFields),
    ct(kAll, d, "DISPLAY", "DIS", c, "CHANNEL", "CHL", ChannelFields, &ObjDescChannel),
    mq(kZos, d, "DISPLAY", "DIS", o, "CHINIT", "DQM", "", ChinitFields),
    mq(kV710, d, "DISPLAY", "DIS", o, "CHLAUTH", "", "*", ChlAuthFields),
    mq(kAll, d, "DISPLAY", "DIS", o, "CHSTATUS", "CHS", "*", ChStatusFields, &ObjDescChannel),
    mq(kCluster, d, "DISPLAY", "DIS", o, "CLUSQMGR", "", "*", ClusQmgrFields),
    mq(kZos, d, "DISPLAY", "DIS", o, "CMDSERV", "", "", CmdServFields),
    mq(kDist710, d, "DISPLAY", "DIS", o, "COMMINFO", "", "*", CommInfoFields),
    mq(kConn, d, "DISPLAY", "DIS", o, "CONN", "", "*", ConnFields),
    mq(kDist710, d, "DISPLAY", "DIS", o, "ENTAUTH", "", "", EntAuthFields),
    py(kAll, d, "DISPLAY", "DIS", "EV", "", EvFields),
    py(kAlerts, d, "DISPLAY", "DIS", "EVALERT", "*", EvAlertFields, &ObjDescEvAlert),
    py(kStreams, d, "DISPLAY", "DIS", "EVEMIT", "*", EvEmitFields, &ObjDescEvEmit),
    py(kAll, d, "DISPLAY", "DIS", "EVENTS", "", EventsFields, nullptr, TZ),
    py(kAll, d, "DISPLAY", "DIS", "EVQ", "*", EvQFields, &ObjDescEvQ),
    py(kAll, d, "DISPLAY", "DIS", "EVQMGR", "*", EvQmgrFields, &ObjDescEvQmgr),
    py(kStreams, d, "DISPLAY", "DIS", "EVSTREAM", "*", EvStreamFields, &ObjDescEvStream),
    py(kStreams, d, "DISPLAY", "DIS", "EVSTRMST", "*", EvStrmStFields, &ObjDescEvStream),
    mq(kZosQsg, d, "DISPLAY", "DIS", o, "GROUP", "", "", GroupFields),
    mq(kDist600, d, "DISPLAY", "DIS", o, "LISTENER", "LSTR", "*", ListenerFields),
    mq(kZos, d, "DISPLAY", "DIS", o, "LOG", "", "", LogFields),
    mq(kDist600, d, "DISPLAY", "DIS", o, "LSSTATUS", "", "*", LsStatusFields),
    mq(kAll, d, "DISPLAY", "DIS", n, "NAMELIST", "NL", "*", NamelistFields, &ObjDescNamelist),
    mq(kDist750, d, "DISPLAY", "DIS", o, "POLICY", "", "*", PolicyFields),
    mq(kAll, d, "DISPLAY", "DIS", p, "PROCESS", "PRO", "*", ProcessFields, &ObjDescProcess),
    mq(kV700, d, "DISPLAY", "DIS", o, "PUBSUB", "", "", PubSubFields),
    mq(kAll, d, "DISPLAY", "DIS", o, "QALIAS", "QA", "*", QueueFields, &ObjDescQueue),
    mq(kCluster, d, "DISPLAY", "DIS", o, "QCLUSTER", "QC", "*", QClusterFields),
    mq(kAll, d, "DISPLAY", "DIS", l, "QLOCAL", "QL", "*", QueueFields, &ObjDescQueue),
    mq(kAll, d, "DISPLAY", "DIS", o, "QMGR", "", "", QmgrFields),
    mq(kAll, d, "DISPLAY", "DIS", m, "QMODEL", "QM", "*", QueueFields, &ObjDescQueue),
    mq(kDist600, d, "DISPLAY", "DIS", o, "QMSTATUS", "", "", QmStatusFields),
    mq(kAll, d, "DISPLAY", "DIS", r, "QREMOTE", "QR", "*", QueueFields, &ObjDescQueue),
    mq(kV530, d, "DISPLAY", "DIS", o, "QSTATUS", "QS", "*", QStatusFields, &ObjDescQueue),
    mq(kAll, d, "DISPLAY", "DIS", q, "QUEUE", "Q", "*", QueueFields, &ObjDescQueue),
    mq(kV700, d, "DISPLAY", "DIS", o, "SBSTATUS", "", "*", SbStatusFields),
    mq(kZos, d, "DISPLAY", "DIS", o, "SECURITY", "SEC", "", SecurityFields),
    mq(kDist600, d, "DISPLAY", "DIS", o, "SERVICE", "", "*", ServiceFields),
    mq(kZos710, d, "DISPLAY", "DIS", o, "SMDS", "", "*", SmdsFields),
    mq(kZos710, d, "DISPLAY", "DIS", o, "SMDSCONN", "", "*", SmdsConnFields),
    py(kAll, d, "DISPLAY", "DIS", "STATCHL", "", StatChlFields, nullptr, TZ),
    py(kAll, d, "DISPLAY", "DIS", "STATMQI", "", StatMqiFields, nullptr, TZ),
    py(kAll, d, "DISPLAY", "DIS", "STATQ", "", StatQFields, nullptr, TZ),
    mq(kZos, d, "DISPLAY", "DIS", o, "STGCLASS", "STC", "*", StgClassFields),
    mq(kV700, d, "DISPLAY", "DIS", o, "SUB", "", "*", SubFields),
    mq(kDist600, d, "DISPLAY", "DIS", o, "SVSTATUS", "", "*", SvStatusFields),
    mq(kZos, d, "DISPLAY", "DIS", o, "SYSTEM", "", "", SystemFields),
    mq(kV700, d, "DISPLAY", "DIS", o, "TCLUSTER", "", "*", TClusterFields),
    mq(kZos, d, "DISPLAY", "DIS", o, "THREAD", "", "x", ThreadFields),
    mq(kV700, d, "DISPLAY", "DIS", o, "TOPIC", "", "*", TopicFields, &ObjDescTopic),
    mq(kV700, d, "DISPLAY", "DIS", o, "TPSTATUS", "TPS", "*", TpStatusFields),
    mq(kZos, d, "DISPLAY", "DIS", o, "TRACE", "", "x", TraceFields),
    mq(kZos, d, "DISPLAY", "DIS", o, "USAGE", "", "", UsageFields),

    ct(kAll, MQSC_VERB_MOVE, "MOVE", "", c, "CHANNEL", "CHL", ChannelFields, &ObjDescChannel),
    mq(kZos, MQSC_VERB_MOVE, "MOVE", "", l, "QLOCAL", "QL", "*", QueueFields, &ObjDescQueue),

    mq(kAll, MQSC_VERB_PING, "PING", "", c, "CHANNEL", "CHL", "*", ChannelFields, &ObjDescChannel),
    mq(kDist, MQSC_VERB_PING, "PING", "", o, "QMGR", "", "", QmgrFields),

    py(kStreams, MQSC_VERB_PURGE, "PURGE", "", "EVSTRMST", "*", EvStrmStFields, &ObjDescEvStream),

    mq(kZos530, MQSC_VERB_RECOVER, "RECOVER", "", o, "CFSTRUCT", "", "*", CfStructFields),

    mq(kCluster, MQSC_VERB_REFRESH, "REFRESH", "REF", o, "CLUSTER", "", "*", ClusterFields),
    mq(kAll, MQSC_VERB_REFRESH, "REFRESH", "REF", o, "QMGR", "", "", QmgrFields),
    mq(kDist, MQSC_VERB_REFRESH, "REFRESH", "REF", o, "SECURITY", "SEC", "", SecurityFields),
    mq(kZos, MQSC_VERB_REFRESH, "REFRESH", "REF", o, "SECURITY", "SEC", "x", SecurityFields),

    py(kAlerts, MQSC_VERB_REMOVE, "REMOVE", "", "EVALERT", "*", EvAlertFields, &ObjDescEvAlert),
    py(kAll, MQSC_VERB_REMOVE, "REMOVE", "", "EVQ", "*", EvQFields, &ObjDescEvQ),
    py(kAll, MQSC_VERB_REMOVE, "REMOVE", "", "EVQMGR", "*", EvQmgrFields, &ObjDescEvQmgr),

    py(kStreams, MQSC_VERB_RENAME, "RENAME", "", "EVSTREAM", "*", EvStreamFields, &ObjDescEvStream),

    mq(kZosQsg, MQSC_VERB_RESET, "RESET", "", o, "CFSTRUCT", "", "*", CfStructFields),
    mq(kAll, MQSC_VERB_RESET, "RESET", "", c, "CHANNEL", "CHL", "*", ChannelFields, &ObjDescChannel),
    mq(kCluster, MQSC_VERB_RESET, "RESET", "", o, "CLUSTER", "", "*", ClusterFields),
    py(kAll, MQSC_VERB_RESET, "RESET", "", "EV", "", EvFields),
    mq(kAll, MQSC_VERB_RESET, "RESET", "", o, "QMGR", "", "", QmgrFields),
    mq(kAll, MQSC_VERB_RESET, "RESET", "", o, "QSTATS", "", "*", QStatsFields, &ObjDescQueue),
    mq(kZos710, MQSC_VERB_RESET, "RESET", "", o, "SMDS", "", "*", SmdsFields),
    mq(kZos, MQSC_VERB_RESET, "RESET", "", o, "TPIPE", "", "x", TpipeFields),

    mq(kAll, MQSC_VERB_RESOLVE, "RESOLVE", "", c, "CHANNEL", "CHL", "*", ChannelFields, &ObjDescChannel),

    py(kAll, MQSC_VERB_RESUME, "RESUME", "", "EVQ", "*", EvQFields, &ObjDescEvQ),
    mq(kCluster, MQSC_VERB_RESUME, "RESUME", "", o, "QMGR", "", "", QmgrFields),

    mq(kZos, MQSC_VERB_RVERIFY, "RVERIFY", "", o, "SECURITY", "SEC", "x", SecurityFields),

    mq(kZos, MQSC_VERB_SET, "SET", "", o, "ARCHIVE", "", "", ArchiveFields),
    mq(kDist710, MQSC_VERB_SET, "SET", "", o, "AUTHREC", "", "", AuthRecFields),
    mq(kV710, MQSC_VERB_SET, "SET", "", o, "CHLAUTH", "", "*", ChlAuthFields),
    mq(kAll, MQSC_VERB_SET, "SET", "", o, "LOG", "", "", LogFields),  // z/OS, and SET LOG ARCHIVED elsewhere
    mq(kDist750, MQSC_VERB_SET, "SET", "", o, "POLICY", "", "*", PolicyFields),
    mq(kZos, MQSC_VERB_SET, "SET", "", o, "SYSTEM", "", "", SystemFields),

    mq(kAll, MQSC_VERB_START, "START", "STA", c, "CHANNEL", "CHL", "*", ChannelFields, &ObjDescChannel),
    mq(kAll, MQSC_VERB_START, "START", "STA", o, "CHINIT", "", "", ChinitFields),
    mq(kAll, MQSC_VERB_START, "START", "STA", o, "LISTENER", "LSTR", "*", ListenerFields),
    mq(kDist600, MQSC_VERB_START, "START", "STA", o, "SERVICE", "", "*", ServiceFields),
    mq(kZos710, MQSC_VERB_START, "START", "STA", o, "SMDSCONN", "", "*", SmdsConnFields),
    mq(kZos, MQSC_VERB_START, "START", "STA", o, "TRACE", "", "x", TraceFields),

    mq(kAll, MQSC_VERB_STOP, "STOP", "", c, "CHANNEL", "CHL", "*", ChannelFields, &ObjDescChannel),
    mq(kZos, MQSC_VERB_STOP, "STOP", "", o, "CHINIT", "", "", ChinitFields),
    mq(kDist700, MQSC_VERB_STOP, "STOP", "", o, "CONN", "", "*", ConnFields),
    py(kAll, MQSC_VERB_STOP, "STOP", "", "EV", "", EvFields),
    mq(kAll, MQSC_VERB_STOP, "STOP", "", o, "LISTENER", "LSTR", "*", ListenerFields),
    mq(kZos, MQSC_VERB_STOP, "STOP", "", o, "QMGR", "", "", QmgrFields),
    mq(kDist600, MQSC_VERB_STOP, "STOP", "", o, "SERVICE", "", "*", ServiceFields),
    mq(kZos710, MQSC_VERB_STOP, "STOP", "", o, "SMDSCONN", "", "*", SmdsConnFields),
    mq(kZos, MQSC_VERB_STOP, "STOP", "", o, "TRACE", "", "x", TraceFields),

    py(kAll, MQSC_VERB_SUSPEND, "SUSPEND", "", "EVQ", "*", EvQFields, &ObjDescEvQ),
    mq(kCluster, MQSC_VERB_SUSPEND, "SUSPEND", "", o, "QMGR", "", "", QmgrFields),

    lc("=cache", 0, LocalCacheFields),
    lc("=ccdt", 0, LocalCcdtFields),
    lc("=ccdtj", 0, LocalCcdtFields),
    lc("=checkver", 0, nullptr),
    lc("=clear", 0, LocalClearFields),
    lc("qdepth", 0, LocalClearFields),
    lc("=cls", 0, nullptr),
    lc("=colour", 0, LocalColourFields),
    lc("=conn", 0, LocalConnFields),
    lc("=count", 0, LocalCountFields),
    lc("=disc", 0, nullptr),
    lc("=echo", 0, LocalEchoFields),
    lc("=import", 0, LocalImportFields),
    lc("=key", 1, LocalKeyFields),
    lc("=keyname", 1, LocalKeynameFields),
    lc("=merge", 0, LocalMergeFields),
    lc("=pylo", 0, LocalPyloFields),
    lc("=mqsc", 0, nullptr),
    lc("=output", 0, LocalOutputFields),
    lc("=purge", 0, nullptr),
    lc("=repeat", 0, LocalRepeatFields),
    lc("=set", 0, LocalSetFields),
    lc("=show", 0, LocalShowFields),
    lc("=syn", 1, LocalSynFields),

    {{}, nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, {0, 0, 0, 0}},
};
