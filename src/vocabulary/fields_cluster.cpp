// Attribute tables of clusters: the cluster queue managers a queue manager knows
// (DISPLAY CLUSQMGR, which also shows the cluster channel's attributes) and the
// cluster actions REFRESH CLUSTER and RESET CLUSTER.
// Columns: level, verbs, object classes, type, name, values, named object, flags.
#include "mqi/values.h"
#include "vocabulary/mqsc_tables.h"
#include "vocabulary/values_mqsc_channel.h"
#include "vocabulary/values_mqsc_common.h"

namespace {

// ANY passes no capability. It covers most ClusQmgrFields rows and every ClusterFields row except
// CMDSCOPE.
constexpr MqscLevel ANY = mqscLevel();
// QSG pairs z/OS with the queue-sharing-group capability and gates CMDSCOPE in both tables.
constexpr MqscLevel QSG = mqscLevel(MQSC_CAP_ZOS, MQSC_CAP_QSG);
// CHLSTATS gates STATCHL, while MONCHL, with the same list and MON flag, needs V600.
constexpr MqscLevel CHLSTATS = mqscLevel(MQSC_CAP_CHLSTATS);
// V530 gates LOCLADDR, SSLCAUTH, SSLCIPH and SSLPEER.
constexpr MqscLevel V530 = mqscLevel(MQSC_CAP_V530);
constexpr MqscLevel V600 = mqscLevel(MQSC_CAP_V600);
// V700 gates only PROPCTL.
constexpr MqscLevel V700 = mqscLevel(MQSC_CAP_V700);
// V710 gates BATCHLIM, USEDLQ and VERSION. In ChannelFields, by contrast, VERSION is gated by the
// client-table capability.
constexpr MqscLevel V710 = mqscLevel(MQSC_CAP_V710);
// V800 gates only CERTLABL.
constexpr MqscLevel V800 = mqscLevel(MQSC_CAP_V800);

// TIME marks ALTDATE, ALTTIME, CLUSDATE and CLUSTIME.
constexpr uint32_t TIME = MQSC_FLD_TIME;
// BYTES marks MAXMSGL, and KB marks BATCHLIM.
constexpr uint32_t BYTES = MQSC_UNIT_BYTES;
constexpr uint32_t KB = MQSC_UNIT_KILOBYTES;
// SECS marks DISCINT, HBINT, KAINT, LONGTMR and SHORTTMR, and MS marks BATCHHB, BATCHINT and
// MRTMR.
constexpr uint32_t SECS = MQSC_UNIT_SECONDS;
constexpr uint32_t MS = MQSC_UNIT_MILLISECONDS;
// MON sits on MONCHL and STATCHL next to ValsMonLevel.
constexpr uint32_t MON = MQSC_FLD_BY_OBJECT;

// QUEUE is the named object of XMITQ, and CHANNEL that of the CHANNEL row.
const MqscObjectDesc* const QUEUE = &ObjDescQueue;
const MqscObjectDesc* const CHANNEL = &ObjDescChannel;

// How the queue manager learnt of the cluster queue manager: its own cluster
// receiver, a manually defined cluster sender, or an automatically defined one
// (CLUSSDRB: defined manually and then also automatically).
const MqscValue ValsDefType[] = {
    mqscValue(MQQMDT_CLUSTER_RECEIVER, "Cluster receiver", "CLUSRCVR"),
    mqscValue(MQQMDT_EXPLICIT_CLUSTER_SENDER, "Explicit cluster sender", "CLUSSDR"),
    mqscValue(MQQMDT_AUTO_CLUSTER_SENDER, "Automatic cluster sender", "CLUSSDRA"),
    mqscValue(MQQMDT_AUTO_EXP_CLUSTER_SENDER, "Explicit and automatic cluster sender", "CLUSSDRB"),
    MQSC_VALUES_END,
};

// Serves QMTYPE. The partial repository's keyword is NORMAL.
const MqscValue ValsQmType[] = {
    mqscValue(MQQMT_REPOSITORY, "Full repository", "REPOS"),
    mqscValue(MQQMT_NORMAL, "Partial repository", "NORMAL"),
    MQSC_VALUES_END,
};

// Serves SUSPEND, listing YES before NO.
const MqscValue ValsSuspend[] = {
    mqscValue(MQSUS_YES, "Yes", "YES"),
    mqscValue(MQSUS_NO, "No", "NO"),
    MQSC_VALUES_END,
};

// ACTION of ClusterFields accepts only FORCEREMOVE. QUEUES and REPOS there use the shared
// ValsYesNo instead.
const MqscValue ValsResetAction[] = {
    mqscValue(MQACT_FORCE_REMOVE, "Force remove", "FORCEREMOVE"),
    MQSC_VALUES_END,
};

}  // namespace

// Rows are kept in alphabetical order and closed by MQSC_FIELDS_END. Here CLUSQMGR is the R-typed
// row, and CHANNEL becomes an s row that names a channel object. CHANNEL and CLUSTER carry "d+",
// CMDSCOPE and WHERE carry "d*", and all other rows carry a plain "d".
MqscField ClusQmgrFields[] = {
    mqscField(ANY, "d", "", "a", "ALL"),
    mqscField(ANY, "d", "", "s", "ALTDATE", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "s", "ALTTIME", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "i", "BATCHHB", nullptr, nullptr, MS),
    mqscField(ANY, "d", "", "i", "BATCHINT", nullptr, nullptr, MS),
    mqscField(V710, "d", "", "i", "BATCHLIM", nullptr, nullptr, KB),
    mqscField(ANY, "d", "", "i", "BATCHSZ"),
    mqscField(V800, "d", "", "s", "CERTLABL"),
    mqscField(ANY, "d+", "", "s", "CHANNEL", nullptr, CHANNEL),
    mqscField(ANY, "d", "", "s", "CLUSDATE", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "R", "CLUSQMGR"),
    mqscField(ANY, "d+", "", "s", "CLUSTER"),
    mqscField(ANY, "d", "", "s", "CLUSTIME", nullptr, nullptr, TIME),
    mqscField(V600, "d", "", "i", "CLWLPRTY"),
    mqscField(V600, "d", "", "i", "CLWLRANK"),
    mqscField(V600, "d", "", "i", "CLWLWGHT"),
    mqscField(QSG, "d*", "", "q", "CMDSCOPE"),
    mqscField(V600, "d", "", "l", "COMPHDR", ValsCompHdr),
    mqscField(V600, "d", "", "l", "COMPMSG", ValsCompMsg),
    mqscField(ANY, "d", "", "s", "CONNAME"),
    mqscField(ANY, "d", "", "i", "CONVERT", ValsConvert),
    mqscField(ANY, "d", "", "i", "DEFTYPE", ValsDefType),
    mqscField(ANY, "d", "", "s", "DESCR"),
    mqscField(ANY, "d", "", "i", "DISCINT", nullptr, nullptr, SECS),
    mqscField(ANY, "d", "", "i", "HBINT", nullptr, nullptr, SECS),
    mqscField(ANY, "d", "", "i", "KAINT", ValsKaInt, nullptr, SECS),
    mqscField(V530, "d", "", "s", "LOCLADDR"),
    mqscField(ANY, "d", "", "i", "LONGRTY"),
    mqscField(ANY, "d", "", "i", "LONGTMR", nullptr, nullptr, SECS),
    mqscField(ANY, "d", "", "i", "MAXMSGL", nullptr, nullptr, BYTES),
    mqscField(ANY, "d", "", "s", "MCANAME"),
    mqscField(ANY, "d", "", "i", "MCATYPE", ValsMcaType),
    mqscField(ANY, "d", "", "s", "MCAUSER"),
    mqscField(ANY, "d", "", "s", "MODENAME"),
    mqscField(V600, "d", "", "i", "MONCHL", ValsMonLevel, nullptr, MON),
    mqscField(ANY, "d", "", "s", "MRDATA"),
    mqscField(ANY, "d", "", "s", "MREXIT"),
    mqscField(ANY, "d", "", "i", "MRRTY"),
    mqscField(ANY, "d", "", "i", "MRTMR", nullptr, nullptr, MS),
    mqscField(ANY, "d", "", "l", "MSGDATA"),
    mqscField(ANY, "d", "", "l", "MSGEXIT"),
    mqscField(ANY, "d", "", "i", "NETPRTY"),
    mqscField(ANY, "d", "", "i", "NPMSPEED", ValsNpmSpeed),
    mqscField(ANY, "d", "", "s", "PASSWORD"),
    mqscField(V700, "d", "", "i", "PROPCTL", ValsChlPropCtl),
    mqscField(ANY, "d", "", "i", "PUTAUT", ValsPutAut),
    mqscField(ANY, "d", "", "s", "QMID"),
    mqscField(ANY, "d", "", "i", "QMTYPE", ValsQmType),
    mqscField(ANY, "d", "", "l", "RCVDATA"),
    mqscField(ANY, "d", "", "l", "RCVEXIT"),
    mqscField(ANY, "d", "", "s", "SCYDATA"),
    mqscField(ANY, "d", "", "s", "SCYEXIT"),
    mqscField(ANY, "d", "", "l", "SENDDATA"),
    mqscField(ANY, "d", "", "l", "SENDEXIT"),
    mqscField(ANY, "d", "", "i", "SEQWRAP"),
    mqscField(ANY, "d", "", "i", "SHORTRTY"),
    mqscField(ANY, "d", "", "i", "SHORTTMR", nullptr, nullptr, SECS),
    mqscField(V530, "d", "", "i", "SSLCAUTH", ValsSslCAuth),
    mqscField(V530, "d", "", "s", "SSLCIPH", ValsCipherSpec),
    mqscField(V530, "d", "", "s", "SSLPEER"),
    mqscField(CHLSTATS, "d", "", "i", "STATCHL", ValsMonLevel, nullptr, MON),
    mqscField(ANY, "d", "", "i", "STATUS", ValsChlStatus),
    mqscField(ANY, "d", "", "i", "SUSPEND", ValsSuspend),
    mqscField(ANY, "d", "", "s", "TPNAME"),
    mqscField(ANY, "d", "", "i", "TRPTYPE", ValsTrpType),
    mqscField(V710, "d", "", "i", "USEDLQ", ValsUseDlq),
    mqscField(ANY, "d", "", "s", "USERID"),
    mqscField(V710, "d", "", "s", "VERSION"),
    mqscField(ANY, "d*", "", "w", "WHERE"),
    mqscField(ANY, "d", "", "s", "XMITQ", nullptr, QUEUE),
    MQSC_FIELDS_END,
};

// REFRESH CLUSTER(name) and RESET CLUSTER(name): the cluster is the operand.
MqscField ClusterFields[] = {
    mqscField(ANY, "r*", "", "i", "ACTION", ValsResetAction),
    mqscField(QSG, "F*r*", "", "q", "CMDSCOPE"),
    mqscField(ANY, "r*", "", "s", "QMID"),
    mqscField(ANY, "r*", "", "s", "QMNAME"),
    mqscField(ANY, "r*", "", "i", "QUEUES", ValsYesNo),
    mqscField(ANY, "F*", "", "i", "REPOS", ValsYesNo),
    MQSC_FIELDS_END,
};
