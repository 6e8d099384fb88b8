// Queue attributes (local, model, alias and remote queues), in IBM's display order.
#include "model/attrs_tables.h"

namespace mqsim {

namespace {
// Subtype masks: LM is local and model, LMA adds alias, and LAR is local, alias and remote with
// model left out. A mask of 0 applies to every queue type.
constexpr uint32_t LM = QL | QM, LMA = QL | QM | QA, LAR = QL | QA | QR, ALL = 0;
// LV marks live values. It is used only by CURDEPTH, IPPROCS and OPPROCS, and all three apply to
// local queues alone.
constexpr uint16_t S = kSettable, RO = kReadOnly, LV = kLive;
using K = AttrKind;

// A queue object keeps its values by row index, so inserting a row moves the slot of every row
// after it. Flag rows (HARDENBO, TRIGGER, SHARE) list a positive and a negative keyword and
// default to one of them. TRIGGER sits between MSGDLVSQ and NPMCLASS, where its NOTRIGGER form
// sorts. DEFTYPE is the only row with a nonzero fifth field. Int rows with a choice list accept
// words too: CAPEXPRY defaults to NOLIMIT with numbers from 1, and MAXFSIZE defaults to DEFAULT
// with numbers from 20.
const AttrDef kQueueAttrs[] = {
    {"QUEUE", K::Name, kKey, ALL, 0, "", nullptr, 0, 48},
    {"TYPE", K::Type, kKey, ALL, 0, "", nullptr, 0, 0},
    {"ACCTQ", K::Enum, S, LM, 0, "QMGR", "QMGR|ON|OFF", 0, 0},
    {"ALTDATE", K::Date, RO, ALL, 0, "", nullptr, 0, 10},
    {"ALTTIME", K::Time, RO, ALL, 0, "", nullptr, 0, 8},
    {"BOQNAME", K::Str, S, LM, 0, "", nullptr, 0, 48},
    {"BOTHRESH", K::Int, S, LM, 0, "0", nullptr, 0, 999999999},
    {"CAPEXPRY", K::Int, S, ALL, 0, "NOLIMIT", "NOLIMIT", 1, 999999999},
    {"CLUSNL", K::Str, S, LAR, 0, "", nullptr, 0, 48},
    {"CLUSTER", K::Str, S, LAR, 0, "", nullptr, 0, 48},
    {"CLCHNAME", K::Str, S, QL, 0, "", nullptr, 0, 48},
    {"CLWLPRTY", K::Int, S, LAR, 0, "0", nullptr, 0, 9},
    {"CLWLRANK", K::Int, S, LAR, 0, "0", nullptr, 0, 9},
    {"CLWLUSEQ", K::Enum, S, QL, 0, "QMGR", "QMGR|ANY|LOCAL", 0, 0},
    {"CRDATE", K::Date, RO, LM, 0, "", nullptr, 0, 10},
    {"CRTIME", K::Time, RO, LM, 0, "", nullptr, 0, 8},
    {"CURDEPTH", K::Int, LV, QL, 0, "0", nullptr, 0, 999999999},
    {"CUSTOM", K::Str, S, ALL, 0, "", nullptr, 0, 128},
    {"DEFBIND", K::Enum, S, LAR, 0, "OPEN", "OPEN|NOTFIXED|GROUP", 0, 0},
    {"DEFPRTY", K::Int, S, ALL, 0, "0", nullptr, 0, 9},
    {"DEFPSIST", K::Enum, S, ALL, 0, "NO", "NO|YES", 0, 0},
    {"DEFPRESP", K::Enum, S, ALL, 0, "SYNC", "SYNC|ASYNC", 0, 0},
    {"DEFREADA", K::Enum, S, LMA, 0, "NO", "NO|YES|DISABLED", 0, 0},
    {"DEFSOPT", K::Enum, S, LM, 0, "SHARED", "SHARED|EXCL", 0, 0},
    {"DEFTYPE", K::Enum, S, LM, QM, "PREDEFINED", "PREDEFINED|PERMDYN|TEMPDYN|SHAREDYN", 0, 0},
    {"DESCR", K::Str, S, ALL, 0, "", nullptr, 0, 64},
    {"DISTL", K::Enum, S, LM, 0, "NO", "NO|YES", 0, 0},
    {"GET", K::Enum, S, LMA, 0, "ENABLED", "ENABLED|DISABLED", 0, 0},
    {"HARDENBO", K::Flag, S, LM, 0, "HARDENBO", "HARDENBO|NOHARDENBO", 0, 0},
    {"IMGRCOVQ", K::Enum, S, LM, 0, "QMGR", "QMGR|NO|YES", 0, 0},
    {"INITQ", K::Str, S, LM, 0, "", nullptr, 0, 48},
    {"IPPROCS", K::Int, LV, QL, 0, "0", nullptr, 0, 999999999},
    {"MAXDEPTH", K::Int, S, LM, 0, "5000", nullptr, 0, 999999999},
    {"MAXFSIZE", K::Int, S, LM, 0, "DEFAULT", "DEFAULT", 20, 267386880},
    {"MAXMSGL", K::Int, S, LM, 0, "4194304", nullptr, 0, 104857600},
    {"MONQ", K::Enum, S, LM, 0, "QMGR", "QMGR|OFF|LOW|MEDIUM|HIGH", 0, 0},
    {"MSGDLVSQ", K::Enum, S, LM, 0, "PRIORITY", "PRIORITY|FIFO", 0, 0},
    {"TRIGGER", K::Flag, S, LM, 0, "NOTRIGGER", "TRIGGER|NOTRIGGER", 0, 0},
    {"NPMCLASS", K::Enum, S, LM, 0, "NORMAL", "NORMAL|HIGH", 0, 0},
    {"OPPROCS", K::Int, LV, QL, 0, "0", nullptr, 0, 999999999},
    {"PROCESS", K::Str, S, LM, 0, "", nullptr, 0, 48},
    {"PUT", K::Enum, S, ALL, 0, "ENABLED", "ENABLED|DISABLED", 0, 0},
    {"PROPCTL", K::Enum, S, LMA, 0, "COMPAT", "COMPAT|ALL|FORCE|NONE|V6COMPAT", 0, 0},
    {"QDEPTHHI", K::Int, S, LM, 0, "80", nullptr, 0, 100},
    {"QDEPTHLO", K::Int, S, LM, 0, "20", nullptr, 0, 100},
    {"QDPHIEV", K::Enum, S, LM, 0, "DISABLED", "ENABLED|DISABLED", 0, 0},
    {"QDPLOEV", K::Enum, S, LM, 0, "DISABLED", "ENABLED|DISABLED", 0, 0},
    {"QDPMAXEV", K::Enum, S, LM, 0, "ENABLED", "ENABLED|DISABLED", 0, 0},
    {"QSVCIEV", K::Enum, S, LM, 0, "NONE", "NONE|HIGH|OK", 0, 0},
    {"QSVCINT", K::Int, S, LM, 0, "999999999", nullptr, 0, 999999999},
    {"RETINTVL", K::Int, S, LM, 0, "999999999", nullptr, 0, 999999999},
    {"RNAME", K::Str, S, QR, 0, "", nullptr, 0, 48},
    {"RQMNAME", K::Str, S, QR, 0, "", nullptr, 0, 48},
    {"SCOPE", K::Enum, S, LAR, 0, "QMGR", "QMGR|CELL", 0, 0},
    {"SHARE", K::Flag, S, LM, 0, "SHARE", "SHARE|NOSHARE", 0, 0},
    {"STATQ", K::Enum, S, LM, 0, "QMGR", "QMGR|ON|OFF", 0, 0},
    {"STREAMQ", K::Str, S, LM, 0, "", nullptr, 0, 48},
    {"STRMQOS", K::Enum, S, LM, 0, "BESTEF", "BESTEF|MUSTDUP", 0, 0},
    {"TARGET", K::Str, S, QA, 0, "", nullptr, 0, 48},
    {"TARGTYPE", K::Enum, S, QA, 0, "QUEUE", "QUEUE|TOPIC", 0, 0},
    {"TRIGDATA", K::Str, S, LM, 0, "", nullptr, 0, 64},
    {"TRIGDPTH", K::Int, S, LM, 0, "1", nullptr, 1, 999999999},
    {"TRIGMPRI", K::Int, S, LM, 0, "0", nullptr, 0, 9},
    {"TRIGTYPE", K::Enum, S, LM, 0, "FIRST", "FIRST|EVERY|DEPTH|NONE", 0, 0},
    {"USAGE", K::Enum, S, LM, 0, "NORMAL", "NORMAL|XMITQ", 0, 0},
    {"XMITQ", K::Str, S, QR, 0, "", nullptr, 0, 48},
};
// Subtype names. kQueueClass repeats their count as the literal 4, which must stay equal to this
// list's length.
const char* const kQueueTypes[] = {"QLOCAL", "QMODEL", "QALIAS", "QREMOTE"};
}  // namespace

// The attribute count is derived from the array size, while the subtype count is the literal 4.
const ClassDef kQueueClass = {ObjClass::Queue, "QUEUE", kQueueAttrs,
                              sizeof kQueueAttrs / sizeof kQueueAttrs[0], kQueueTypes, 4};

}  // namespace mqsim
