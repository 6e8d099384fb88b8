// Attribute tables of the z/OS system commands: logs, archiving, shared message
// limits, page set usage, queue-sharing group, threads and system parameters.
// Columns: level, verbs, object classes, type, name, values, named object, flags.
#include "mqi/parameters.h"
#include "mqi/values.h"
#include "vocabulary/fields_levels.h"
#include "vocabulary/mqsc_tables.h"
#include "vocabulary/values_mqsc_common.h"

namespace {

using namespace fieldlevel;

// Log compression choices for COMPLOG, which SET LOG accepts only at level V800 or later. The
// keyword RLE differs from its label, Run-length encoding, so a display shows the label and
// parsing matches the keyword.
const MqscValue ValsLogCompression[] = {
    mqscValue(MQCOMPRESS_NONE, "None", "NONE"),
    mqscValue(MQCOMPRESS_RLE, "Run-length encoding", "RLE"),
    mqscValue(MQCOMPRESS_ANY, "Any", "ANY"),
    MQSC_VALUES_END,
};

// MODE of ARCHIVE LOG, the verb coded v. QUIESCE is its one listed value. The related TIME and
// WAIT fields use the same v verb code.
const MqscValue ValsArchiveMode[] = {
    mqscValue(MQMODE_QUIESCE, "Quiesce", "QUIESCE"),
    MQSC_VALUES_END,
};

// ALCUNIT of SET ARCHIVE. The keywords BLK, CYL and TRK map to the MQSYSP_ALLOC_ constants, and
// the labels spell out the units.
const MqscValue ValsAllocUnit[] = {
    mqscValue(MQSYSP_ALLOC_BLK, "Blocks", "BLK"),
    mqscValue(MQSYSP_ALLOC_CYL, "Cylinders", "CYL"),
    mqscValue(MQSYSP_ALLOC_TRK, "Tracks", "TRK"),
    MQSC_VALUES_END,
};

// TSTAMP of SET ARCHIVE. Beyond yes and no it has an extended form whose keyword is the
// abbreviation EXT, not EXTENDED, so parsing must match EXT.
const MqscValue ValsTimeStamp[] = {
    mqscValue(MQSYSP_YES, "Yes", "YES"),
    mqscValue(MQSYSP_NO, "No", "NO"),
    mqscValue(MQSYSP_EXTENDED, "Extended", "EXT"),
    MQSC_VALUES_END,
};

// TYPE of DISPLAY USAGE. It mixes MQIACF_ALL with the three MQIACF_USAGE_ selectors, so ALL is an
// explicit value here rather than the separate ALL field used by other DISPLAY tables.
const MqscValue ValsUsageType[] = {
    mqscValue(MQIACF_ALL, "All", "ALL"),
    mqscValue(MQIACF_USAGE_DATA_SET, "Data sets", "DATASET"),
    mqscValue(MQIACF_USAGE_PAGESET, "Page sets", "PAGESET"),
    mqscValue(MQIACF_USAGE_SMDS, "Shared message data sets", "SMDS"),
    MQSC_VALUES_END,
};

}  // namespace

// Verbs: v ARCHIVE LOG, D DEFINE LOG, d DISPLAY LOG, t SET LOG.
MqscField LogFields[] = {
    mqscField(DIST902, "t*", "", "s", "ARCHIVED"),
    mqscField(QSG, "d*D*t*v*", "", "q", "CMDSCOPE"),
    mqscField(ANY, "d", "", "s", "COMMANDS"),
    mqscField(V800, "t*", "", "i", "COMPLOG", ValsLogCompression),
    mqscField(ANY, "D*", "", "i", "COPY"),
    mqscField(ANY, "t*", "", "i", "DEALLCT", nullptr, nullptr, MQSC_UNIT_MINUTES),
    mqscField(ANY, "t", "", "q", "DEFAULT"),
    mqscField(ANY, "D*", "", "s", "DSNAME"),
    mqscField(ANY, "t*", "", "i", "MAXARCH"),
    mqscField(ANY, "t*", "", "i", "MAXCNOFF"),
    mqscField(ANY, "t*", "", "i", "MAXRTU"),
    mqscField(ANY, "v*", "", "i", "MODE", ValsArchiveMode),
    mqscField(ANY, "v*", "", "i", "TIME", nullptr, nullptr, MQSC_UNIT_SECONDS),
    mqscField(ANY, "v*", "", "i", "WAIT", ValsYesNo),
    mqscField(ANY, "t*", "", "i", "WRTHRSH"),
    mqscField(ANY, "t*", "", "i", "ZHYLINK", ValsYesNo),
    mqscField(ANY, "t*", "", "i", "ZHYWRITE", ValsYesNo),
    MQSC_FIELDS_END,
};

// Verbs: t SET ARCHIVE, d DISPLAY ARCHIVE.
MqscField ArchiveFields[] = {
    mqscField(ANY, "t*", "", "i", "ALCUNIT", ValsAllocUnit),
    mqscField(ANY, "t*", "", "s", "ARCPFX1"),
    mqscField(ANY, "t*", "", "s", "ARCPFX2"),
    mqscField(ANY, "t*", "", "i", "ARCRETN", nullptr, nullptr, MQSC_UNIT_DAYS),
    mqscField(ANY, "t*", "", "l", "ARCWRTC"),
    mqscField(ANY, "t*", "", "i", "ARCWTOR", ValsYesNo),
    mqscField(ANY, "t*", "", "i", "BLKSIZE", nullptr, nullptr, MQSC_UNIT_BYTES),
    mqscField(ANY, "t*", "", "i", "CATALOG", ValsYesNo),
    mqscField(QSG, "d*t*", "", "q", "CMDSCOPE"),
    mqscField(ANY, "t*", "", "i", "COMPACT", ValsYesNo),
    mqscField(ANY, "t", "", "q", "DEFAULT"),
    mqscField(ANY, "t*", "", "i", "PRIQTY"),
    mqscField(ANY, "t*", "", "i", "PROTECT", ValsYesNo),
    mqscField(ANY, "t*", "", "i", "QUIESCE", nullptr, nullptr, MQSC_UNIT_SECONDS),
    mqscField(ANY, "t*", "", "i", "SECQTY"),
    mqscField(ANY, "t*", "", "i", "TSTAMP", ValsTimeStamp),
    mqscField(ANY, "t*", "", "s", "UNIT"),
    mqscField(ANY, "t*", "", "s", "UNIT2"),
    MQSC_FIELDS_END,
};

// DEFINE and DISPLAY MAXSMSGS.
MqscField MaxSmsgsFields[] = {
    mqscField(QSG, "d*D*", "", "q", "CMDSCOPE"),
    mqscField(ANY, "d", "", "i", "MAXSMSGS"),
    MQSC_FIELDS_END,
};

// DISPLAY USAGE: page sets, buffer pools, log data sets and shared message data sets.
MqscField UsageFields[] = {
    mqscField(QSG, "d*", "", "q", "CMDSCOPE"),
    mqscField(ANY, "d*", "", "i", "PSID", nullptr, nullptr, MQSC_FLD_IDENT),
    mqscField(ANY, "d*", "", "i", "TYPE", ValsUsageType),
    MQSC_FIELDS_END,
};

// DISPLAY GROUP: the queue-sharing group.
MqscField GroupFields[] = {
    mqscField(ANY, "d*", "", "i", "OBSMSGS", ValsYesNo),
    MQSC_FIELDS_END,
};

// DISPLAY THREAD.
MqscField ThreadFields[] = {
    mqscField(QSG, "d*", "", "q", "CMDSCOPE"),
    mqscField(ANY, "d*", "", "s", "QMNAME"),
    mqscField(ANY, "d*", "", "s", "TYPE"),
    MQSC_FIELDS_END,
};

// Verbs: t SET SYSTEM, d DISPLAY SYSTEM.
MqscField SystemFields[] = {
    mqscField(ANY, "t*", "", "i", "ACCTIME"),
    mqscField(ANY, "d t*", "", "i", "ACELIM", nullptr, nullptr, MQSC_UNIT_KILOBYTES),
    mqscField(ANY, "d", "", "s", "CLCACHE"),
    mqscField(QSG, "d*t*", "", "q", "CMDSCOPE"),
    mqscField(ANY, "t", "", "q", "DEFAULT"),
    mqscField(ANY, "t*", "", "l", "EXCLMSG"),
    mqscField(ANY, "t*", "", "i", "LOGLOAD"),
    mqscField(ANY, "t*", "", "s", "SERVICE"),
    mqscField(ANY, "d", "", "s", "SPLCAP"),
    mqscField(ANY, "t*", "", "i", "STATIME", nullptr, nullptr, MQSC_UNIT_MINUTES),
    mqscField(ANY, "t*", "", "i", "TRACTBL", nullptr, nullptr, MQSC_UNIT_4K_BLOCKS),
    MQSC_FIELDS_END,
};
