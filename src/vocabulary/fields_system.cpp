// Attribute tables of the z/OS system commands of this group: traces (ALTER,
// DISPLAY, START and STOP TRACE), the channel initiator (START, STOP and DISPLAY
// CHINIT; START CHINIT also exists on the distributed platforms), the command
// server (DISPLAY CMDSERV) and IMS bridge transaction pipes (RESET TPIPE).
// Columns: level, verbs, object classes, type, name, values, named object, flags.
#include "mqi/values.h"
#include "vocabulary/mqsc_tables.h"
#include "vocabulary/values_mqsc_channel.h"
#include "vocabulary/values_mqsc_common.h"

namespace {

constexpr MqscLevel ANY = mqscLevel();
constexpr MqscLevel ZOS = mqscLevel(MQSC_CAP_ZOS);
constexpr MqscLevel QSG = mqscLevel(MQSC_CAP_ZOS, MQSC_CAP_QSG);

// STOP CHINIT SHARED: restart the shared channels elsewhere in the group, or stop them.
const MqscValue ValsShared[] = {
    mqscValue(MQCHSH_RESTART_YES, "Restart", "RESTART"),
    mqscValue(MQCHSH_RESTART_NO, "Stop", "STOP"),
    MQSC_VALUES_END,
};

}  // namespace

// The trace type (GLOBAL, STAT, ACCTG, CHINIT) is the operand of TRACE(...).
MqscField TraceFields[] = {
    mqscField(ZOS, "d*s*S*A*", "", "l", "CLASS"),
    mqscField(QSG, "d*s*S*A*", "", "q", "CMDSCOPE"),
    mqscField(ZOS, "d*s*S*A*", "", "s", "COMMENT"),
    mqscField(ZOS, "d*s*S*", "", "l", "DEST"),
    mqscField(ZOS, "d*", "", "l", "DETAIL"),
    mqscField(ZOS, "s*A*", "", "l", "IFCID"),
    mqscField(ZOS, "d*s*S*", "", "l", "RMID"),
    mqscField(ZOS, "s*", "", "l", "TDATA"),
    mqscField(ZOS, "d*S*A*", "", "l", "TNO"),
    mqscField(ZOS, "d*s*S*", "", "l", "USERID"),
    MQSC_FIELDS_END,
};

MqscField ChinitFields[] = {
    mqscField(QSG, "d*s*S*", "", "q", "CMDSCOPE"),
    mqscField(ZOS, "s*", "", "s", "ENVPARM"),
    mqscField(ANY, "s*", "", "s", "INITQ", nullptr, &ObjDescQueue),
    mqscField(ZOS, "S*", "", "i", "SHARED", ValsShared),
    MQSC_FIELDS_END,
};

// DISPLAY CMDSERV takes no keywords and answers with a message, not attributes.
MqscField CmdServFields[] = {
    MQSC_FIELDS_END,
};

// RESET TPIPE(name) names the transaction pipe; XCFGNAME and XCFMNAME its IMS
// partner; SENDSEQ and RCVSEQ are hexadecimal sequence numbers.
MqscField TpipeFields[] = {
    mqscField(ZOS, "r*", "", "i", "ACTION", ValsCommitBackout),
    mqscField(QSG, "r*", "", "q", "CMDSCOPE"),
    mqscField(ZOS, "r*", "", "s", "RCVSEQ"),
    mqscField(ZOS, "r*", "", "s", "SENDSEQ"),
    mqscField(ZOS, "r*", "", "s", "XCFGNAME"),
    mqscField(ZOS, "r*", "", "s", "XCFMNAME"),
    MQSC_FIELDS_END,
};
