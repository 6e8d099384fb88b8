// Attribute table of channel status (DISPLAY CHSTATUS): the selectors CURRENT,
// SAVED, SHORT and MONITOR, the status of current and saved channel instances and
// the monitoring values of running channels.
// Columns: level, verbs, object classes, type, name, values, named object, flags.
#include "mqi/values.h"
#include "vocabulary/mqsc_tables.h"
#include "vocabulary/values_mqsc_channel.h"
#include "vocabulary/values_mqsc_common.h"

namespace {

// Every row of ChStatusFields has the verb string d, d* or d+. The d+ rows are CHLTYPE, CLIENTID,
// CONNAME and XMITQ, and the d* rows are CHLDISP, CMDSCOPE and WHERE.
constexpr MqscLevel ANY = mqscLevel();
// ZOS gates KAINT, MAXMSGL, SSLCERTU and STATCHL here. The channel table gates KAINT and MAXMSGL
// with ANY and STATCHL with CHLSTATS.
constexpr MqscLevel ZOS = mqscLevel(MQSC_CAP_ZOS);
// DIST gates only PORT.
constexpr MqscLevel DIST = mqscLevel(MQSC_CAP_DIST);
// QSG needs both z/OS and the queue-sharing-group capability. It gates CHLDISP, CMDSCOPE, QMNAME
// and SHORT.
constexpr MqscLevel QSG = mqscLevel(MQSC_CAP_ZOS, MQSC_CAP_QSG);
// AMQP gates AMQPKA, TPROOT and USECLTID.
constexpr MqscLevel AMQP = mqscLevel(MQSC_CAP_AMQP);
// MQTT pairs DIST with V710 and gates only CLIENTID in this table.
constexpr MqscLevel MQTT = mqscLevel(MQSC_CAP_DIST, MQSC_CAP_V710);
// V530 gates LOCLADDR and the SSL rows, except SSLCERTI (V700) and SSLCERTU (ZOS).
constexpr MqscLevel V530 = mqscLevel(MQSC_CAP_V530);
// V600 gates the compression and time pairs, MONCHL and the MONITOR selector.
constexpr MqscLevel V600 = mqscLevel(MQSC_CAP_V600);
constexpr MqscLevel V700 = mqscLevel(MQSC_CAP_V700);
// V800 gates RPRODUCT and RVERSION.
constexpr MqscLevel V800 = mqscLevel(MQSC_CAP_V800);

// TIME marks the date and time strings CHSTADA, CHSTATI, LSTMSGDA, LSTMSGTI, SSLKEYDA and
// SSLKEYTI.
constexpr uint32_t TIME = MQSC_FLD_TIME;
constexpr uint32_t PORT = MQSC_FLD_PORT;
// BYTES marks BYTSRCVD, BYTSSENT and MAXMSGL.
constexpr uint32_t BYTES = MQSC_UNIT_BYTES;
// SECS serves HBINT and KAINT, while MS serves AMQPKA, which shares ValsKaInt with KAINT.
constexpr uint32_t SECS = MQSC_UNIT_SECONDS;
constexpr uint32_t MS = MQSC_UNIT_MILLISECONDS;
// US marks COMPTIME, EXITTIME, NETTIME and XQTIME. A row has one flags value, so both values of
// such a pair share the unit.
constexpr uint32_t US = MQSC_UNIT_MICROSECONDS;
// PCT marks only COMPRATE.
constexpr uint32_t PCT = MQSC_UNIT_PERCENT;
// MON sits on MONCHL and STATCHL. No object-descriptor aliases are declared here, so XMITQ, the
// one row that names an object, passes &ObjDescQueue directly.
constexpr uint32_t MON = MQSC_FLD_BY_OBJECT;

// Serves INDOUBT. YES maps MQCHIDS_INDOUBT and is listed before NO.
const MqscValue ValsInDoubt[] = {
    mqscValue(MQCHIDS_INDOUBT, "Yes", "YES"),
    mqscValue(MQCHIDS_NOT_INDOUBT, "No", "NO"),
    MQSC_VALUES_END,
};

// Serves MCASTAT.
const MqscValue ValsMcaStat[] = {
    mqscValue(MQMCAS_RUNNING, "Running", "RUNNING"),
    mqscValue(MQMCAS_STOPPED, "Stopped", "STOPPED"),
    MQSC_VALUES_END,
};

// Serves SECPROT. Several keywords are shorter than the constant names, e.g. SSLV3 for
// MQSECPROT_SSLV30 and TLSV1 for MQSECPROT_TLSV10, so a keyword cannot be derived from its
// constant.
const MqscValue ValsSecProt[] = {
    mqscValue(MQSECPROT_NONE, "None", "NONE"),
    mqscValue(MQSECPROT_SSLV30, "SSL 3.0", "SSLV3"),
    mqscValue(MQSECPROT_TLSV10, "TLS 1.0", "TLSV1"),
    mqscValue(MQSECPROT_TLSV12, "TLS 1.2", "TLSV12"),
    mqscValue(MQSECPROT_TLSV13, "TLS 1.3", "TLSV13"),
    MQSC_VALUES_END,
};

// Serves STOPREQ.
const MqscValue ValsStopReq[] = {
    mqscValue(MQCHSR_STOP_REQUESTED, "Yes", "YES"),
    mqscValue(MQCHSR_STOP_NOT_REQUESTED, "No", "NO"),
    MQSC_VALUES_END,
};

// Serves SUBSTATE with twenty rows. Many keywords are abbreviated rather than copied from the
// constant, e.g. SSLHANDSHK for MQCHSSTATE_SSL_HANDSHAKING and ENDBATCH for
// MQCHSSTATE_END_OF_BATCH.
const MqscValue ValsSubState[] = {
    mqscValue(MQCHSSTATE_OTHER, "Other", "OTHER"),
    mqscValue(MQCHSSTATE_END_OF_BATCH, "End of batch", "ENDBATCH"),
    mqscValue(MQCHSSTATE_SENDING, "Sending", "SEND"),
    mqscValue(MQCHSSTATE_RECEIVING, "Receiving", "RECEIVE"),
    mqscValue(MQCHSSTATE_SERIALIZING, "Serializing", "SERIALIZE"),
    mqscValue(MQCHSSTATE_RESYNCHING, "Resynching", "RESYNCH"),
    mqscValue(MQCHSSTATE_HEARTBEATING, "Heartbeating", "HEARTBEAT"),
    mqscValue(MQCHSSTATE_IN_SCYEXIT, "In security exit", "SCYEXIT"),
    mqscValue(MQCHSSTATE_IN_RCVEXIT, "In receive exit", "RCVEXIT"),
    mqscValue(MQCHSSTATE_IN_SENDEXIT, "In send exit", "SENDEXIT"),
    mqscValue(MQCHSSTATE_IN_MSGEXIT, "In message exit", "MSGEXIT"),
    mqscValue(MQCHSSTATE_IN_MREXIT, "In retry exit", "MREXIT"),
    mqscValue(MQCHSSTATE_IN_CHADEXIT, "In auto-definition exit", "CHADEXIT"),
    mqscValue(MQCHSSTATE_NET_CONNECTING, "Connecting", "NETCONNECT"),
    mqscValue(MQCHSSTATE_SSL_HANDSHAKING, "TLS handshake", "SSLHANDSHK"),
    mqscValue(MQCHSSTATE_NAME_SERVER, "Name server", "NAMESERVER"),
    mqscValue(MQCHSSTATE_IN_MQPUT, "In MQPUT", "MQPUT"),
    mqscValue(MQCHSSTATE_IN_MQGET, "In MQGET", "MQGET"),
    mqscValue(MQCHSSTATE_IN_MQI_CALL, "In MQI call", "MQICALL"),
    mqscValue(MQCHSSTATE_COMPRESSING, "Compressing", "COMPRESS"),
    MQSC_VALUES_END,
};

}  // namespace

// Pairs (type "I", "l" with two values) hold a short-term and a long-term value,
// or the default and the last value used.
MqscField ChStatusFields[] = {
    mqscField(ANY, "d", "", "a", "ALL"),
    mqscField(AMQP, "d", "", "i", "AMQPKA", ValsKaInt, nullptr, MS),
    mqscField(ANY, "d", "", "i", "BATCHES"),
    mqscField(ANY, "d", "", "i", "BATCHSZ"),
    mqscField(ANY, "d", "", "i", "BUFSRCVD"),
    mqscField(ANY, "d", "", "i", "BUFSSENT"),
    mqscField(ANY, "d", "", "i", "BYTSRCVD", nullptr, nullptr, BYTES),
    mqscField(ANY, "d", "", "i", "BYTSSENT", nullptr, nullptr, BYTES),
    mqscField(ANY, "d", "", "R", "CHANNEL"),
    mqscField(QSG, "d*", "", "i", "CHLDISP", ValsChlDisp),
    mqscField(ANY, "d+", "", "i", "CHLTYPE", ValsChlType),
    mqscField(ANY, "d", "", "s", "CHSTADA", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "s", "CHSTATI", nullptr, nullptr, TIME),
    mqscField(MQTT, "d+", "", "s", "CLIENTID"),
    mqscField(QSG, "d*", "", "q", "CMDSCOPE"),
    mqscField(V600, "d", "", "l", "COMPHDR", ValsCompHdr),
    mqscField(V600, "d", "", "l", "COMPMSG", ValsCompMsg),
    mqscField(V600, "d", "", "I", "COMPRATE", nullptr, nullptr, PCT),
    mqscField(V600, "d", "", "I", "COMPTIME", nullptr, nullptr, US),
    mqscField(ANY, "d+", "", "s", "CONNAME"),
    mqscField(ANY, "d", "", "s", "CURLUWID"),
    mqscField(ANY, "d", "", "i", "CURMSGS"),
    mqscField(ANY, "d", "", "q", "CURRENT"),
    mqscField(ANY, "d", "", "i", "CURSEQNO", nullptr, nullptr, MQSC_FLD_IDENT),
    mqscField(V700, "d", "", "i", "CURSHCNV"),
    mqscField(V600, "d", "", "I", "EXITTIME", nullptr, nullptr, US),
    mqscField(ANY, "d", "", "i", "HBINT", nullptr, nullptr, SECS),
    mqscField(ANY, "d", "", "i", "INDOUBT", ValsInDoubt),
    mqscField(ANY, "d", "", "s", "JOBNAME"),
    mqscField(ZOS, "d", "", "i", "KAINT", ValsKaInt, nullptr, SECS),
    mqscField(V530, "d", "", "s", "LOCLADDR"),
    mqscField(ANY, "d", "", "i", "LONGRTS"),
    mqscField(ANY, "d", "", "s", "LSTLUWID"),
    mqscField(ANY, "d", "", "s", "LSTMSGDA", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "s", "LSTMSGTI", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "i", "LSTSEQNO", nullptr, nullptr, MQSC_FLD_IDENT),
    mqscField(ZOS, "d", "", "i", "MAXMSGL", nullptr, nullptr, BYTES),
    mqscField(V700, "d", "", "i", "MAXSHCNV"),
    mqscField(ANY, "d", "", "i", "MCASTAT", ValsMcaStat),
    mqscField(ANY, "d", "", "s", "MCAUSER"),
    mqscField(V600, "d", "", "i", "MONCHL", ValsMonLevel, nullptr, MON),
    mqscField(V600, "d", "", "q", "MONITOR"),
    mqscField(ANY, "d", "", "i", "MSGS"),
    mqscField(V600, "d", "", "I", "NETTIME", nullptr, nullptr, US),
    mqscField(ANY, "d", "", "i", "NPMSPEED", ValsNpmSpeed),
    mqscField(DIST, "d", "", "i", "PORT", nullptr, nullptr, PORT),
    mqscField(QSG, "d", "", "s", "QMNAME"),
    mqscField(ANY, "d", "", "s", "RAPPLTAG"),
    mqscField(V800, "d", "", "s", "RPRODUCT"),
    mqscField(ANY, "d", "", "s", "RQMNAME"),
    mqscField(V800, "d", "", "s", "RVERSION"),
    mqscField(ANY, "d", "", "q", "SAVED"),
    mqscField(ANY, "d", "", "i", "SECPROT", ValsSecProt),
    mqscField(QSG, "d", "", "q", "SHORT"),
    mqscField(ANY, "d", "", "i", "SHORTRTS"),
    mqscField(V700, "d", "", "s", "SSLCERTI"),
    mqscField(ZOS, "d", "", "s", "SSLCERTU"),
    mqscField(V530, "d", "", "s", "SSLCIPH", ValsCipherSpec),
    mqscField(V530, "d", "", "s", "SSLKEYDA", nullptr, nullptr, TIME),
    mqscField(V530, "d", "", "s", "SSLKEYTI", nullptr, nullptr, TIME),
    mqscField(V530, "d", "", "s", "SSLPEER"),
    mqscField(V530, "d", "", "i", "SSLRKEYS"),
    mqscField(ZOS, "d", "", "i", "STATCHL", ValsMonLevel, nullptr, MON),
    mqscField(ANY, "d", "", "i", "STATUS", ValsChlStatus),
    mqscField(ANY, "d", "", "i", "STOPREQ", ValsStopReq),
    mqscField(ANY, "d", "", "i", "SUBSTATE", ValsSubState),
    mqscField(AMQP, "d", "", "s", "TPROOT"),
    mqscField(AMQP, "d", "", "i", "USECLTID", ValsYesNo),
    mqscField(ANY, "d*", "", "w", "WHERE"),
    mqscField(ANY, "d", "", "I", "XBATCHSZ"),
    mqscField(ANY, "d+", "", "s", "XMITQ", nullptr, &ObjDescQueue),
    mqscField(ANY, "d", "", "i", "XQMSGSA"),
    mqscField(ANY, "d", "", "I", "XQTIME", nullptr, nullptr, US),
    MQSC_FIELDS_END,
};
