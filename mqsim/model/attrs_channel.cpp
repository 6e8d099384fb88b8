// Channel attributes for the eight channel types, in IBM's display order
// (CHANNEL and CHLTYPE first, the rest alphabetical).
#include "model/attrs_tables.h"

namespace mqsim {

namespace {
// One-letter aliases for the eight channel subtype bits, listed in the same order as the names in
// kChannelTypes. Each row's subtype mask below is built from them.
constexpr uint32_t S_ = CSDR, V_ = CSVR, R_ = CRCVR, Q_ = CRQSTR, C_ = CCLNT, N_ = CSVRCONN,
                   D_ = CCLUSSDR, U_ = CCLUSRCVR;
// Here SENDERS means sender, server, cluster sender and also cluster receiver. Rows such as
// BATCHHB, CONVERT and SHORTRTY therefore apply to all four of these types.
constexpr uint32_t SENDERS = S_ | V_ | D_ | U_;          // message channels that send
// Adds receiver and requester to SENDERS but leaves out client and server connection channels, so
// BATCHSZ and SEQWRAP are not listed for CLNTCONN or SVRCONN.
constexpr uint32_t MSGCHL = SENDERS | R_ | Q_;          // every message channel
// Every channel type except receiver and server connection.
constexpr uint32_t OUTBOUND = S_ | V_ | Q_ | C_ | D_ | U_;  // channels with a CONNAME
// Cluster sender and cluster receiver, used by the CLUS* and CLWL* rows.
constexpr uint32_t CLUS = D_ | U_;
// A mask of 0 stands for every channel type, as for CHANNEL, DESCR and HBINT.
constexpr uint32_t ALL = 0;
// Short flag names. Flags are bits and combine, as in PASSWORD's S | kSecret.
constexpr uint16_t S = kSettable, RO = kReadOnly;
using K = AttrKind;

// Each row gives, in order: keyword, kind, flags, subtype mask, a field that is 0 in every row
// here, default text, '|'-separated choices or nullptr, and two numbers (BATCHSZ has 1 and 9999,
// with default 50). An object keeps its values by position in this table, so a row's index is its
// value slot and inserting a row moves every later one. An Int row may carry choices too: KAINT
// defaults to the word AUTO, so an Int value is not always digits. TPNAME's mask OUTBOUND & ~U_
// works out to S_, V_, Q_, C_ and D_.
const AttrDef kChannelAttrs[] = {
    {"CHANNEL", K::Name, kKey, ALL, 0, "", nullptr, 0, 20},
    {"CHLTYPE", K::Type, kKey, ALL, 0, "", nullptr, 0, 0},
    {"AFFINITY", K::Enum, S, C_, 0, "PREFERRED", "PREFERRED|NONE", 0, 0},
    {"ALTDATE", K::Date, RO, ALL, 0, "", nullptr, 0, 10},
    {"ALTTIME", K::Time, RO, ALL, 0, "", nullptr, 0, 8},
    {"BATCHHB", K::Int, S, SENDERS, 0, "0", nullptr, 0, 999999999},
    {"BATCHINT", K::Int, S, SENDERS, 0, "0", nullptr, 0, 999999999},
    {"BATCHLIM", K::Int, S, SENDERS, 0, "5000", nullptr, 0, 999999},
    {"BATCHSZ", K::Int, S, MSGCHL, 0, "50", nullptr, 1, 9999},
    {"CERTLABL", K::Str, S, ALL, 0, "", nullptr, 0, 64},
    {"CLNTWGHT", K::Int, S, C_, 0, "0", nullptr, 0, 99},
    {"CLUSNL", K::Str, S, CLUS, 0, "", nullptr, 0, 48},
    {"CLUSTER", K::Str, S, CLUS, 0, "", nullptr, 0, 48},
    {"CLWLPRTY", K::Int, S, CLUS, 0, "0", nullptr, 0, 9},
    {"CLWLRANK", K::Int, S, CLUS, 0, "0", nullptr, 0, 9},
    {"CLWLWGHT", K::Int, S, CLUS, 0, "50", nullptr, 1, 99},
    {"COMPHDR", K::Enum, S, ALL, 0, "NONE", "NONE|SYSTEM", 0, 0},
    {"COMPMSG", K::Enum, S, ALL, 0, "NONE", "NONE|RLE|ZLIBFAST|ZLIBHIGH|LZ4FAST|LZ4HIGH|ANY", 0, 0},
    {"CONNAME", K::Str, S, OUTBOUND, 0, "", nullptr, 0, 264},
    {"CONVERT", K::Enum, S, SENDERS, 0, "NO", "NO|YES", 0, 0},
    {"DEFRECON", K::Enum, S, C_, 0, "NO", "NO|YES|QMGR|DISABLED", 0, 0},
    {"DESCR", K::Str, S, ALL, 0, "", nullptr, 0, 64},
    {"DISCINT", K::Int, S, SENDERS | N_, 0, "6000", nullptr, 0, 999999},
    {"HBINT", K::Int, S, ALL, 0, "300", nullptr, 0, 999999},
    {"KAINT", K::Int, S, ALL, 0, "AUTO", "AUTO", 0, 99999},
    {"LOCLADDR", K::Str, S, OUTBOUND, 0, "", nullptr, 0, 48},
    {"LONGRTY", K::Int, S, SENDERS, 0, "999999999", nullptr, 0, 999999999},
    {"LONGTMR", K::Int, S, SENDERS, 0, "1200", nullptr, 0, 999999},
    {"MAXINST", K::Int, S, N_, 0, "999999999", nullptr, 0, 999999999},
    {"MAXINSTC", K::Int, S, N_, 0, "999999999", nullptr, 0, 999999999},
    {"MAXMSGL", K::Int, S, ALL, 0, "4194304", nullptr, 0, 104857600},
    {"MCANAME", K::Str, S, S_ | V_ | Q_ | CLUS, 0, "", nullptr, 0, 20},
    {"MCATYPE", K::Enum, S, S_ | V_ | Q_ | CLUS, 0, "PROCESS", "PROCESS|THREAD", 0, 0},
    {"MCAUSER", K::Str, S, MSGCHL | N_, 0, "", nullptr, 0, 64},
    {"MODENAME", K::Str, S, OUTBOUND, 0, "", nullptr, 0, 8},
    {"MONCHL", K::Enum, S, MSGCHL | N_, 0, "QMGR", "QMGR|OFF|LOW|MEDIUM|HIGH", 0, 0},
    {"MRDATA", K::Str, S, R_ | Q_ | U_, 0, "", nullptr, 0, 32},
    {"MREXIT", K::Str, S, R_ | Q_ | U_, 0, "", nullptr, 0, 128},
    {"MRRTY", K::Int, S, R_ | Q_ | U_, 0, "10", nullptr, 0, 999999999},
    {"MRTMR", K::Int, S, R_ | Q_ | U_, 0, "1000", nullptr, 0, 999999999},
    {"MSGDATA", K::Str, S, MSGCHL, 0, "", nullptr, 0, 999},
    {"MSGEXIT", K::Str, S, MSGCHL, 0, "", nullptr, 0, 999},
    {"NETPRTY", K::Int, S, U_, 0, "0", nullptr, 0, 9},
    {"NPMSPEED", K::Enum, S, MSGCHL, 0, "FAST", "FAST|NORMAL", 0, 0},
    {"PASSWORD", K::Str, S | kSecret, S_ | V_ | Q_ | C_ | D_, 0, "", nullptr, 0, 12},
    {"PROPCTL", K::Enum, S, SENDERS, 0, "COMPAT", "COMPAT|NONE|ALL", 0, 0},
    {"PUTAUT", K::Enum, S, R_ | Q_ | U_, 0, "DEF", "DEF|CTX|ONLYMCA|ALTMCA", 0, 0},
    {"QMNAME", K::Str, S, C_, 0, "", nullptr, 0, 48},
    {"RCVDATA", K::Str, S, ALL, 0, "", nullptr, 0, 999},
    {"RCVEXIT", K::Str, S, ALL, 0, "", nullptr, 0, 999},
    {"RESETSEQ", K::Enum, RO, MSGCHL, 0, "NO", "NO", 0, 0},
    {"SCYDATA", K::Str, S, ALL, 0, "", nullptr, 0, 32},
    {"SCYEXIT", K::Str, S, ALL, 0, "", nullptr, 0, 128},
    {"SENDDATA", K::Str, S, ALL, 0, "", nullptr, 0, 999},
    {"SENDEXIT", K::Str, S, ALL, 0, "", nullptr, 0, 999},
    {"SEQWRAP", K::Int, S, MSGCHL, 0, "999999999", nullptr, 100, 999999999},
    {"SHARECNV", K::Int, S, C_ | N_, 0, "10", nullptr, 0, 999999999},
    {"SHORTRTY", K::Int, S, SENDERS, 0, "10", nullptr, 0, 999999999},
    {"SHORTTMR", K::Int, S, SENDERS, 0, "60", nullptr, 0, 999999},
    {"SSLCAUTH", K::Enum, S, V_ | R_ | Q_ | N_ | U_, 0, "REQUIRED", "REQUIRED|OPTIONAL", 0, 0},
    {"SSLCIPH", K::Str, S, ALL, 0, "", nullptr, 0, 32},
    {"SSLPEER", K::Str, S, ALL, 0, "", nullptr, 0, 1024},
    {"STATCHL", K::Enum, S, MSGCHL, 0, "QMGR", "QMGR|OFF|LOW|MEDIUM|HIGH", 0, 0},
    {"TPNAME", K::Str, S, OUTBOUND & ~U_, 0, "", nullptr, 0, 64},
    {"TRPTYPE", K::Enum, S, ALL, 0, "TCP", "TCP|LU62|NETBIOS|SPX", 0, 0},
    {"USEDLQ", K::Enum, S, MSGCHL, 0, "YES", "YES|NO", 0, 0},
    {"USERID", K::Str, S, S_ | V_ | Q_ | C_ | D_, 0, "", nullptr, 0, 12},
    {"XMITQ", K::Str, S, S_ | V_, 0, "", nullptr, 0, 48},
};
// Subtype names, in the order of the aliases above. The literal 8 in kChannelClass must stay equal
// to this list's length.
const char* const kChannelTypes[] = {"SDR", "SVR", "RCVR", "RQSTR",
                                     "CLNTCONN", "SVRCONN", "CLUSSDR", "CLUSRCVR"};
}  // namespace

// The attribute count is derived from the array size, so adding a row needs no other change here.
// The subtype count is the literal 8.
const ClassDef kChannelClass = {ObjClass::Channel, "CHANNEL", kChannelAttrs,
                                sizeof kChannelAttrs / sizeof kChannelAttrs[0], kChannelTypes, 8};

}  // namespace mqsim
