// Attribute table of channels: DEFINE, ALTER, DELETE, DISPLAY, PING, START, STOP,
// RESET, RESOLVE, PURGE and MOVE CHANNEL, for every channel type (SDR, SVR, RCVR,
// RQSTR, CLNTCONN, SVRCONN, CLUSSDR, CLUSRCVR, MQTT, AMQP).  The client channel
// table commands use the same table; INDEX, POSITION, NEWPOS and VERSION exist
// only there.
// Columns: level, verbs, object classes, type, name, values, named object, flags.
#include "mqi/values.h"
#include "vocabulary/mqsc_tables.h"
#include "vocabulary/values_mqsc_channel.h"
#include "vocabulary/values_mqsc_common.h"

namespace {

// ANY is the one level that passes no capability to mqscLevel, and most rows of ChannelFields use
// it. Every other level names the capabilities its rows depend on.
constexpr MqscLevel ANY = mqscLevel();
// DIST gates only the PORT row.
constexpr MqscLevel DIST = mqscLevel(MQSC_CAP_DIST);
// IBMI gates only the CHLTABLE row.
constexpr MqscLevel IBMI = mqscLevel(MQSC_CAP_IBMI);
// QSG combines the z/OS and queue-sharing-group capabilities, so its rows need both. Those rows
// are CHLDISP, CMDSCOPE, DEFCDISP and QSGDISP.
constexpr MqscLevel QSG = mqscLevel(MQSC_CAP_ZOS, MQSC_CAP_QSG);
// CLIENT gates exactly four rows: INDEX, NEWPOS, POSITION and VERSION.
constexpr MqscLevel CLIENT = mqscLevel(MQSC_CAP_CLIENT_TABLE);
// AMQP gates AMQPKA, TMPMODEL, TMPQPRFX, TPROOT and USECLTID.
constexpr MqscLevel AMQP = mqscLevel(MQSC_CAP_AMQP);
// CHLSTATS gates STATCHL. MONCHL uses the same value list and MON flag but is gated by V600
// instead.
constexpr MqscLevel CHLSTATS = mqscLevel(MQSC_CAP_CHLSTATS);
// MQTT is not a capability of its own: it pairs DIST with V710. Its six rows (BACKLOG, CLIENTID,
// JAASCFG, PROTOCOL, SSLKEYP, SSLKEYR) therefore need both.
constexpr MqscLevel MQTT = mqscLevel(MQSC_CAP_DIST, MQSC_CAP_V710);
// Each version level carries a single capability. For example, V530 gates LOCLADDR, SSLCAUTH,
// SSLCIPH and SSLPEER.
constexpr MqscLevel V530 = mqscLevel(MQSC_CAP_V530);
constexpr MqscLevel V600 = mqscLevel(MQSC_CAP_V600);
constexpr MqscLevel V700 = mqscLevel(MQSC_CAP_V700);
// V701 gates AFFINITY, CLNTWGHT and DEFRECON.
constexpr MqscLevel V701 = mqscLevel(MQSC_CAP_V701);
constexpr MqscLevel V710 = mqscLevel(MQSC_CAP_V710);
constexpr MqscLevel V800 = mqscLevel(MQSC_CAP_V800);
// V911 gates only IGNSTATE.
constexpr MqscLevel V911 = mqscLevel(MQSC_CAP_V911);
// ZOS913 pairs z/OS with V913 and gates only SPLPROT.
constexpr MqscLevel ZOS913 = mqscLevel(MQSC_CAP_ZOS, MQSC_CAP_V913);

// TIME and PORT are MQSC_FLD_ flags, while the next four are MQSC_UNIT_ units; all of them go into
// the same last column. TIME marks ALTDATE and ALTTIME.
constexpr uint32_t TIME = MQSC_FLD_TIME;
constexpr uint32_t PORT = MQSC_FLD_PORT;
// BYTES marks DATALEN and MAXMSGL, and KB marks BATCHLIM.
constexpr uint32_t BYTES = MQSC_UNIT_BYTES;
constexpr uint32_t KB = MQSC_UNIT_KILOBYTES;
// The unit is what tells two rows apart when they share a value list. KAINT takes ValsKaInt with
// SECS, while AMQPKA takes the same list with MS.
constexpr uint32_t SECS = MQSC_UNIT_SECONDS;
constexpr uint32_t MS = MQSC_UNIT_MILLISECONDS;
// MON sits on MONCHL and STATCHL next to ValsMonLevel. SEQNUM passes MQSC_FLD_IDENT directly, as
// no short alias exists for it.
constexpr uint32_t MON = MQSC_FLD_BY_OBJECT;

// These are the named-object column values: QUEUE for XMITQ and TMPMODEL, CHANNEL for LIKE, and
// NAMELIST for CLUSNL. Rows that name no object pass nullptr there.
const MqscObjectDesc* const QUEUE = &ObjDescQueue;
const MqscObjectDesc* const CHANNEL = &ObjDescChannel;
const MqscObjectDesc* const NAMELIST = &ObjDescNamelist;

// Each row pairs an MQ constant with a mixed-case text and an upper-case keyword. Like every list
// here, it ends with MQSC_VALUES_END. This one serves AFFINITY, gated by V701.
const MqscValue ValsAffinity[] = {
    mqscValue(MQCAFTY_PREFERRED, "Preferred", "PREFERRED"),
    mqscValue(MQCAFTY_NONE, "None", "NONE"),
    MQSC_VALUES_END,
};

// Serves only CHLTABLE, a row gated by IBMI.
const MqscValue ValsChlTable[] = {
    mqscValue(MQCHTAB_Q_MGR, "Queue manager table", "QMGRTBL"),
    mqscValue(MQCHTAB_CLNTCONN, "Client table", "CLNTTBL"),
    MQSC_VALUES_END,
};

// DEFCDISP uses this local three-value list, whereas CHLDISP uses the shared ValsChlDisp.
const MqscValue ValsDefCDisp[] = {
    mqscValue(MQCHLD_PRIVATE, "Private", "PRIVATE"),
    mqscValue(MQCHLD_FIXSHARED, "Fixed shared", "FIXSHARED"),
    mqscValue(MQCHLD_SHARED, "Shared", "SHARED"),
    MQSC_VALUES_END,
};

// Serves DEFRECON, gated by V701. Unlike a yes/no list, it also offers QMGR and DISABLED.
const MqscValue ValsDefRecon[] = {
    mqscValue(MQRCN_NO, "No", "NO"),
    mqscValue(MQRCN_YES, "Yes", "YES"),
    mqscValue(MQRCN_Q_MGR, "Same queue manager", "QMGR"),
    mqscValue(MQRCN_DISABLED, "Disabled", "DISABLED"),
    MQSC_VALUES_END,
};

// The MQTT protocols a telemetry channel accepts.
const MqscValue ValsProtocol[] = {
    mqscValue(MQPROTO_MQTTV311, "MQTT 3.1.1", "MQTTV311"),
    mqscValue(MQPROTO_MQTTV3, "MQTT 3", "MQTTV3"),
    mqscValue(MQPROTO_HTTP, "HTTP", "HTTP"),
    MQSC_VALUES_END,
};

// RESETSEQ shows NO, or the sequence number of a pending RESET CHANNEL.
const MqscValue ValsResetSeq[] = {
    mqscValue(MQCHRR_RESET_NOT_REQUESTED, "No", "NO"),
    MQSC_VALUES_END,
};

// Serves SPLPROT, the one row that needs both z/OS and V913.
const MqscValue ValsSplProt[] = {
    mqscValue(MQSPL_PASSTHRU, "Pass through", "PASSTHRU"),
    mqscValue(MQSPL_REMOVE, "Remove", "REMOVE"),
    mqscValue(MQSPL_AS_POLICY, "As policy", "ASPOLICY"),
    MQSC_VALUES_END,
};

// Serves the MODE row; it has three stop modes, and TERMINATE is listed after FORCE.
const MqscValue ValsStopMode[] = {
    mqscValue(MQMODE_QUIESCE, "Quiesce", "QUIESCE"),
    mqscValue(MQMODE_FORCE, "Force", "FORCE"),
    mqscValue(MQMODE_TERMINATE, "Terminate", "TERMINATE"),
    MQSC_VALUES_END,
};

// The STATUS row of ChannelFields accepts just these two channel states, not the full
// ValsChlStatus list used by the channel status table.
const MqscValue ValsStopStatus[] = {
    mqscValue(MQCHS_STOPPED, "Stopped", "STOPPED"),
    mqscValue(MQCHS_INACTIVE, "Inactive", "INACTIVE"),
    MQSC_VALUES_END,
};

}  // namespace

// Rows are kept in alphabetical order of name, closed by MQSC_FIELDS_END. CHANNEL is the R-typed
// row. The verb strings are letters, most followed by '*'. Three rows differ: NOREPLACE and
// REPLACE carry a bare "D", and TYPE and WHERE carry only "d*". The type column uses i, s, l, q,
// a, w and R.
MqscField ChannelFields[] = {
    mqscField(ANY, "o*", "", "i", "ACTION", ValsCommitBackout),
    mqscField(V701, "d D*A*", "", "i", "AFFINITY", ValsAffinity),
    mqscField(ANY, "d", "", "a", "ALL"),
    mqscField(ANY, "d", "", "s", "ALTDATE", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "s", "ALTTIME", nullptr, nullptr, TIME),
    mqscField(AMQP, "d D*A*", "", "i", "AMQPKA", ValsKaInt, nullptr, MS),
    mqscField(ANY, "d D*A*", "", "i", "AUTOSTART", ValsEnabled),
    mqscField(MQTT, "d D*A*", "", "i", "BACKLOG"),
    mqscField(ANY, "d D*A*", "", "i", "BATCHHB", nullptr, nullptr, MS),
    mqscField(ANY, "d D*A*", "", "i", "BATCHINT", nullptr, nullptr, MS),
    mqscField(V710, "d D*A*", "", "i", "BATCHLIM", nullptr, nullptr, KB),
    mqscField(ANY, "d D*A*", "", "i", "BATCHSZ"),
    mqscField(V800, "d D*A*", "", "s", "CERTLABL"),
    mqscField(ANY, "d", "", "R", "CHANNEL"),
    mqscField(QSG, "s*S*P*r*o*", "", "i", "CHLDISP", ValsChlDisp),
    mqscField(IBMI, "X*", "", "i", "CHLTABLE", ValsChlTable),
    mqscField(ANY, "d D*A*S*p*", "", "i", "CHLTYPE", ValsChlType),
    mqscField(MQTT, "S*p*", "", "s", "CLIENTID"),
    mqscField(V701, "d D*A*", "", "i", "CLNTWGHT"),
    mqscField(ANY, "d D*A*", "", "s", "CLUSNL", nullptr, NAMELIST),
    mqscField(ANY, "d D*A*", "", "s", "CLUSTER"),
    mqscField(V600, "d D*A*", "", "i", "CLWLPRTY"),
    mqscField(V600, "d D*A*", "", "i", "CLWLRANK"),
    mqscField(V600, "d D*A*", "", "i", "CLWLWGHT"),
    mqscField(QSG, "d*D*A*X*s*S*P*r*o*", "", "q", "CMDSCOPE"),
    mqscField(V600, "d D*A*", "", "l", "COMPHDR", ValsCompHdr),
    mqscField(V600, "d D*A*", "", "l", "COMPMSG", ValsCompMsg),
    mqscField(ANY, "d D*A*S*", "", "s", "CONNAME"),
    mqscField(ANY, "d D*A*", "", "i", "CONVERT", ValsConvert),
    mqscField(ANY, "P*", "", "i", "DATALEN", nullptr, nullptr, BYTES),
    mqscField(QSG, "d D*A*", "", "i", "DEFCDISP", ValsDefCDisp),
    mqscField(V701, "d D*A*", "", "i", "DEFRECON", ValsDefRecon),
    mqscField(ANY, "d D*A*", "", "s", "DESCR"),
    mqscField(ANY, "d D*A*", "", "i", "DISCINT", nullptr, nullptr, SECS),
    mqscField(ANY, "d D*A*", "", "i", "HBINT", nullptr, nullptr, SECS),
    mqscField(V911, "X*s*S*", "", "q", "IGNSTATE", ValsYesNo),
    mqscField(CLIENT, "d D*A*X*M*", "", "i", "INDEX"),
    mqscField(MQTT, "d D*A*", "", "s", "JAASCFG"),
    mqscField(ANY, "d D*A*", "", "i", "KAINT", ValsKaInt, nullptr, SECS),
    mqscField(ANY, "D*", "", "q", "LIKE", nullptr, CHANNEL),
    mqscField(V530, "d D*A*", "", "s", "LOCLADDR"),
    mqscField(ANY, "d D*A*", "", "i", "LONGRTY"),
    mqscField(ANY, "d D*A*", "", "i", "LONGTMR", nullptr, nullptr, SECS),
    mqscField(V700, "d D*A*", "", "i", "MAXINST"),
    mqscField(V700, "d D*A*", "", "i", "MAXINSTC"),
    mqscField(ANY, "d D*A*", "", "i", "MAXMSGL", nullptr, nullptr, BYTES),
    mqscField(ANY, "d D*A*", "", "s", "MCANAME"),
    mqscField(ANY, "d D*A*", "", "i", "MCATYPE", ValsMcaType),
    mqscField(ANY, "d D*A*", "", "s", "MCAUSER"),
    mqscField(ANY, "S*", "", "i", "MODE", ValsStopMode),
    mqscField(ANY, "d D*A*", "", "s", "MODENAME"),
    mqscField(V600, "d D*A*", "", "i", "MONCHL", ValsMonLevel, nullptr, MON),
    mqscField(ANY, "d D*A*", "", "s", "MRDATA"),
    mqscField(ANY, "d D*A*", "", "s", "MREXIT"),
    mqscField(ANY, "d D*A*", "", "i", "MRRTY"),
    mqscField(ANY, "d D*A*", "", "i", "MRTMR", nullptr, nullptr, MS),
    mqscField(ANY, "d D*A*", "", "l", "MSGDATA"),
    mqscField(ANY, "d D*A*", "", "l", "MSGEXIT"),
    mqscField(ANY, "d D*A*", "", "i", "NETPRTY"),
    mqscField(CLIENT, "M*", "", "i", "NEWPOS"),
    mqscField(ANY, "D", "", "q", "NOREPLACE"),
    mqscField(ANY, "d D*A*", "", "i", "NPMSPEED", ValsNpmSpeed),
    mqscField(ANY, "d D*A*", "", "s", "PASSWORD"),
    mqscField(DIST, "d D*A*", "", "i", "PORT", nullptr, nullptr, PORT),
    mqscField(CLIENT, "d D*A*X*M*", "", "i", "POSITION"),
    mqscField(V700, "d D*A*", "", "i", "PROPCTL", ValsChlPropCtl),
    mqscField(MQTT, "d D*A*", "", "l", "PROTOCOL", ValsProtocol),
    mqscField(ANY, "d D*A*", "", "i", "PUTAUT", ValsPutAut),
    mqscField(ANY, "d D*A*S*", "", "s", "QMNAME"),
    mqscField(QSG, "d*D*A*X*", "", "i", "QSGDISP", ValsQsgDisp),
    mqscField(ANY, "d D*A*", "", "l", "RCVDATA"),
    mqscField(ANY, "d D*A*", "", "l", "RCVEXIT"),
    mqscField(ANY, "D", "", "q", "REPLACE"),
    mqscField(ANY, "d", "", "i", "RESETSEQ", ValsResetSeq),
    mqscField(ANY, "d D*A*", "", "s", "SCYDATA"),
    mqscField(ANY, "d D*A*", "", "s", "SCYEXIT"),
    mqscField(ANY, "d D*A*", "", "l", "SENDDATA"),
    mqscField(ANY, "d D*A*", "", "l", "SENDEXIT"),
    mqscField(ANY, "r*", "", "i", "SEQNUM", nullptr, nullptr, MQSC_FLD_IDENT),
    mqscField(ANY, "d D*A*", "", "i", "SEQWRAP"),
    mqscField(V700, "d D*A*", "", "i", "SHARECNV"),
    mqscField(ANY, "d D*A*", "", "i", "SHORTRTY"),
    mqscField(ANY, "d D*A*", "", "i", "SHORTTMR", nullptr, nullptr, SECS),
    mqscField(ZOS913, "d D*A*", "", "i", "SPLPROT", ValsSplProt),
    mqscField(V530, "d D*A*", "", "i", "SSLCAUTH", ValsSslCAuth),
    mqscField(V530, "d D*A*", "", "s", "SSLCIPH", ValsCipherSpec),
    mqscField(MQTT, "d D*A*", "", "s", "SSLKEYP"),
    mqscField(MQTT, "d D*A*", "", "s", "SSLKEYR"),
    mqscField(V530, "d D*A*", "", "s", "SSLPEER"),
    mqscField(CHLSTATS, "d D*A*", "", "i", "STATCHL", ValsMonLevel, nullptr, MON),
    mqscField(ANY, "S*", "", "i", "STATUS", ValsStopStatus),
    mqscField(AMQP, "d D*A*", "", "s", "TMPMODEL", nullptr, QUEUE),
    mqscField(AMQP, "d D*A*", "", "s", "TMPQPRFX"),
    mqscField(ANY, "d D*A*", "", "s", "TPNAME"),
    mqscField(AMQP, "d D*A*", "", "s", "TPROOT"),
    mqscField(ANY, "d D*A*", "", "i", "TRPTYPE", ValsTrpType),
    mqscField(ANY, "d*", "", "i", "TYPE", ValsChlTypeAll),
    mqscField(AMQP, "d D*A*", "", "i", "USECLTID", ValsYesNo),
    mqscField(V710, "d D*A*", "", "i", "USEDLQ", ValsUseDlq),
    mqscField(ANY, "d D*A*", "", "s", "USERID"),
    mqscField(CLIENT, "d D*A*", "", "s", "VERSION"),
    mqscField(ANY, "d*", "", "w", "WHERE"),
    mqscField(ANY, "d D*A*", "", "s", "XMITQ", nullptr, QUEUE),
    MQSC_FIELDS_END,
};
