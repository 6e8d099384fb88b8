// Attribute tables of the z/OS storage objects: storage classes, coupling facility
// structures and their status, buffer pools, page sets, shared message data sets
// and their connections.
// Columns: level, verbs, object classes, type, name, values, named object, flags.
#include "mqi/parameters.h"
#include "mqi/values.h"
#include "vocabulary/fields_levels.h"
#include "vocabulary/mqsc_tables.h"
#include "vocabulary/values_mqsc_common.h"

namespace {

using namespace fieldlevel;

// The allowed values of CFCONLOS, which only DEFINE, ALTER and DISPLAY CFSTRUCT take, and only at
// level V710 or later. Each entry pairs a constant with a label and with the keyword as written in
// MQSC, and every list in this file ends with MQSC_VALUES_END.
const MqscValue ValsCfConLos[] = {
    mqscValue(MQCFCONLOS_ASQMGR, "As queue manager", "ASQMGR"),
    mqscValue(MQCFCONLOS_TERMINATE, "Terminate", "TERMINATE"),
    mqscValue(MQCFCONLOS_TOLERATE, "Tolerate", "TOLERATE"),
    MQSC_VALUES_END,
};

// The data set block sizes for DSBLOCK of a CF structure, in ascending order from 8K to 1M. The
// MQSC keyword, such as 16K, is spelt differently from its label, such as 16 KB, so the two
// strings are kept apart.
const MqscValue ValsDsBlock[] = {
    mqscValue(MQDSB_8K, "8 KB", "8K"),
    mqscValue(MQDSB_16K, "16 KB", "16K"),
    mqscValue(MQDSB_32K, "32 KB", "32K"),
    mqscValue(MQDSB_64K, "64 KB", "64K"),
    mqscValue(MQDSB_128K, "128 KB", "128K"),
    mqscValue(MQDSB_256K, "256 KB", "256K"),
    mqscValue(MQDSB_512K, "512 KB", "512K"),
    mqscValue(MQDSB_1M, "1 MB", "1M"),
    MQSC_VALUES_END,
};

// DSBUFS is an integer field in both CfStructFields and SmdsFields. DEFAULT is the one keyword
// listed for it.
const MqscValue ValsDsBufs[] = {
    mqscValue(MQDSB_DEFAULT, "Default", "DEFAULT"),
    MQSC_VALUES_END,
};

// DSEXPAND values. CfStructFields and SmdsFields share them, so a change here alters both the
// CFSTRUCT and the SMDS commands.
const MqscValue ValsDsExpand[] = {
    mqscValue(MQDSE_YES, "Yes", "YES"),
    mqscValue(MQDSE_NO, "No", "NO"),
    mqscValue(MQDSE_DEFAULT, "Default", "DEFAULT"),
    MQSC_VALUES_END,
};

// Offload targets. The same list serves OFFLOAD, which is set on a CF structure, and OFFLDUSE,
// which is displayed in CFSTATUS, so both attributes show the same keywords.
const MqscValue ValsOffload[] = {
    mqscValue(MQCFOFFLD_DB2, "Db2", "DB2"),
    mqscValue(MQCFOFFLD_SMDS, "Shared message data sets", "SMDS"),
    mqscValue(MQCFOFFLD_BOTH, "Both", "BOTH"),
    mqscValue(MQCFOFFLD_NONE, "None", "NONE"),
    MQSC_VALUES_END,
};

// RECAUTO values for CF structures, at level V710 or later.
const MqscValue ValsRecAuto[] = {
    mqscValue(MQRECAUTO_YES, "Yes", "YES"),
    mqscValue(MQRECAUTO_NO, "No", "NO"),
    MQSC_VALUES_END,
};

// RECOVER values for CF structures. They use MQCFR_ constants rather than the generic yes/no list,
// so the numeric codes sent are the MQCFR ones.
const MqscValue ValsCfRecover[] = {
    mqscValue(MQCFR_YES, "Yes", "YES"),
    mqscValue(MQCFR_NO, "No", "NO"),
    MQSC_VALUES_END,
};

// Access states. DISPLAY CFSTATUS shows them (ACCESS is a V710 field there), and RESET SMDS sets
// them through ACCESS.
const MqscValue ValsCfAccess[] = {
    mqscValue(MQCFACCESS_ENABLED, "Enabled", "ENABLED"),
    mqscValue(MQCFACCESS_SUSPENDED, "Suspended", "SUSPENDED"),
    mqscValue(MQCFACCESS_DISABLED, "Disabled", "DISABLED"),
    MQSC_VALUES_END,
};

// CFTYPE values, which appear only in DISPLAY CFSTATUS output.
const MqscValue ValsCfType[] = {
    mqscValue(MQCFTYPE_ADMIN, "Administration", "ADMIN"),
    mqscValue(MQCFTYPE_APPL, "Application", "APPL"),
    MQSC_VALUES_END,
};

// Every structure or data set status that DISPLAY CFSTATUS can report, listed in keyword order. A
// keyword need not match its constant's name: MQCFSTATUS_IN_BACKUP is written INBACKUP and
// MQCFSTATUS_NOT_FOUND is written NOTFOUND.
const MqscValue ValsCfStatus[] = {
    mqscValue(MQCFSTATUS_ACTIVE, "Active", "ACTIVE"),
    mqscValue(MQCFSTATUS_EMPTY, "Empty", "EMPTY"),
    mqscValue(MQCFSTATUS_FAILED, "Failed", "FAILED"),
    mqscValue(MQCFSTATUS_IN_BACKUP, "In backup", "INBACKUP"),
    mqscValue(MQCFSTATUS_IN_RECOVER, "In recovery", "INRECOVER"),
    mqscValue(MQCFSTATUS_NEW, "New", "NEW"),
    mqscValue(MQCFSTATUS_NONE, "None", "NONE"),
    mqscValue(MQCFSTATUS_NOT_FOUND, "Not found", "NOTFOUND"),
    mqscValue(MQCFSTATUS_RECOVERED, "Recovered", "RECOVERED"),
    mqscValue(MQCFSTATUS_UNKNOWN, "Unknown", "UNKNOWN"),
    MQSC_VALUES_END,
};

// RESET SMDS STATUS: mark a data set failed, or recovered after repair.
const MqscValue ValsSmdsResetStatus[] = {
    mqscValue(MQCFSTATUS_FAILED, "Failed", "FAILED"),
    mqscValue(MQCFSTATUS_RECOVERED, "Recovered", "RECOVERED"),
    MQSC_VALUES_END,
};

// The operand of TYPE on DISPLAY CFSTATUS. These are MQIACF_ constants rather than a value family
// of their own, and they select which kind of status rows the command returns.
const MqscValue ValsCfStatusType[] = {
    mqscValue(MQIACF_CF_STATUS_SUMMARY, "Summary", "SUMMARY"),
    mqscValue(MQIACF_CF_STATUS_CONNECT, "Connections", "CONNECT"),
    mqscValue(MQIACF_CF_STATUS_BACKUP, "Backup", "BACKUP"),
    mqscValue(MQIACF_CF_STATUS_SMDS, "Shared message data sets", "SMDS"),
    MQSC_VALUES_END,
};

// LOCATION of a buffer pool, accepted on DEFINE and ALTER BUFFPOOL at level V800 or later.
const MqscValue ValsBpLocation[] = {
    mqscValue(MQBPLOCATION_ABOVE, "Above the bar", "ABOVE"),
    mqscValue(MQBPLOCATION_BELOW, "Below the bar", "BELOW"),
    MQSC_VALUES_END,
};

// PAGECLAS of a buffer pool, at level V800 or later. FIXED4KB is the fixed-page variant of 4KB.
const MqscValue ValsPageClass[] = {
    mqscValue(MQPAGECLAS_4KB, "4 KB pageable", "4KB"),
    mqscValue(MQPAGECLAS_FIXED4KB, "4 KB fixed", "FIXED4KB"),
    MQSC_VALUES_END,
};

// EXPAND of a page set, given on DEFINE or ALTER PSID. It uses the MQUSAGE_EXPAND_ constants.
const MqscValue ValsPsidExpand[] = {
    mqscValue(MQUSAGE_EXPAND_USER, "User", "USER"),
    mqscValue(MQUSAGE_EXPAND_SYSTEM, "System", "SYSTEM"),
    mqscValue(MQUSAGE_EXPAND_NONE, "None", "NONE"),
    MQSC_VALUES_END,
};

}  // namespace

// Verbs: D DEFINE, A ALTER, X DELETE, d DISPLAY.
MqscField StgClassFields[] = {
    mqscField(ANY, "d", "", "a", "ALL"),
    mqscField(ANY, "d", "", "s", "ALTDATE", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "s", "ALTTIME", nullptr, nullptr, TIME),
    mqscField(QSG, "d*D*A*X*", "", "q", "CMDSCOPE"),
    mqscField(ANY, "d D*A*", "", "s", "DESCR"),
    mqscField(ANY, "D*", "", "q", "LIKE"),
    mqscField(ANY, "D", "", "q", "NOREPLACE"),
    mqscField(ANY, "d D*A*", "", "s", "PASSTKTA"),
    mqscField(ANY, "d*D*A*", "", "i", "PSID", nullptr, nullptr, MQSC_FLD_IDENT),
    mqscField(QSG, "d*D*A*X*", "", "i", "QSGDISP", ValsQsgDisp),
    mqscField(ANY, "D", "", "q", "REPLACE"),
    mqscField(ANY, "d", "", "R", "STGCLASS"),
    mqscField(ANY, "d*", "", "w", "WHERE"),
    mqscField(ANY, "d D*A*", "", "s", "XCFGNAME"),
    mqscField(ANY, "d D*A*", "", "s", "XCFMNAME"),
    MQSC_FIELDS_END,
};

// Coupling facility structures; also BACKUP (B), RECOVER (R) and RESET (r) CFSTRUCT.
MqscField CfStructFields[] = {
    mqscField(ANY, "r*", "", "s", "ACTION"),
    mqscField(ANY, "d", "", "a", "ALL"),
    mqscField(ANY, "d", "", "s", "ALTDATE", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "s", "ALTTIME", nullptr, nullptr, TIME),
    mqscField(V710, "d D*A*", "", "i", "CFCONLOS", ValsCfConLos),
    mqscField(ANY, "d D*A*", "", "i", "CFLEVEL", nullptr, nullptr, MQSC_FLD_IDENT),
    mqscField(ANY, "d", "", "R", "CFSTRUCT"),
    mqscField(QSG, "B*R*", "", "q", "CMDSCOPE"),
    mqscField(ANY, "d D*A*", "", "s", "DESCR"),
    mqscField(V710, "d D*A*", "", "i", "DSBLOCK", ValsDsBlock),
    mqscField(V710, "d D*A*", "", "i", "DSBUFS", ValsDsBufs),
    mqscField(V710, "d D*A*", "", "i", "DSEXPAND", ValsDsExpand),
    mqscField(V710, "d D*A*", "", "s", "DSGROUP"),
    mqscField(V710, "B*", "", "i", "EXCLINT", nullptr, nullptr, MQSC_UNIT_SECONDS),
    mqscField(ANY, "D*", "", "q", "LIKE"),
    mqscField(ANY, "D", "", "q", "NOREPLACE"),
    mqscField(V710, "d D*A*", "", "s", "OFFLD1SZ"),
    mqscField(V710, "d D*A*", "", "i", "OFFLD1TH", nullptr, nullptr, MQSC_UNIT_PERCENT),
    mqscField(V710, "d D*A*", "", "s", "OFFLD2SZ"),
    mqscField(V710, "d D*A*", "", "i", "OFFLD2TH", nullptr, nullptr, MQSC_UNIT_PERCENT),
    mqscField(V710, "d D*A*", "", "s", "OFFLD3SZ"),
    mqscField(V710, "d D*A*", "", "i", "OFFLD3TH", nullptr, nullptr, MQSC_UNIT_PERCENT),
    mqscField(V710, "d D*A*", "", "i", "OFFLOAD", ValsOffload),
    mqscField(V710, "d D*A*", "", "i", "RECAUTO", ValsRecAuto),
    mqscField(ANY, "d D*A*", "", "i", "RECOVER", ValsCfRecover),
    mqscField(ANY, "D", "", "q", "REPLACE"),
    mqscField(ANY, "R*", "", "s", "TYPE"),
    mqscField(ANY, "d*", "", "w", "WHERE"),
    MQSC_FIELDS_END,
};

// DISPLAY CFSTATUS: TYPE SUMMARY, CONNECT, BACKUP or SMDS.
MqscField CfStatusFields[] = {
    mqscField(V710, "d", "", "i", "ACCESS", ValsCfAccess),
    mqscField(ANY, "d", "", "s", "BKUPDATE", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "s", "BKUPERBA"),
    mqscField(ANY, "d", "", "i", "BKUPSIZE", nullptr, nullptr, MQSC_UNIT_MEGABYTES),
    mqscField(ANY, "d", "", "s", "BKUPSRBA"),
    mqscField(ANY, "d", "", "s", "BKUPTIME", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "R", "CFSTATUS"),
    mqscField(ANY, "d", "", "i", "CFTYPE", ValsCfType),
    mqscField(ANY, "d", "", "i", "ENTSMAX"),
    mqscField(ANY, "d", "", "i", "ENTSUSED"),
    mqscField(ANY, "d", "", "s", "FAILDATE", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "s", "FAILTIME", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "l", "LOGS"),
    mqscField(V710, "d", "", "i", "OFFLDUSE", ValsOffload),
    mqscField(ANY, "d", "", "s", "QMNAME"),
    mqscField(V710, "d", "", "s", "RCVDATE", nullptr, nullptr, TIME),
    mqscField(V710, "d", "", "s", "RCVTIME", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "i", "SIZEMAX", nullptr, nullptr, MQSC_UNIT_KILOBYTES),
    mqscField(ANY, "d", "", "i", "SIZEUSED", nullptr, nullptr, MQSC_UNIT_PERCENT),
    mqscField(V710, "d", "", "s", "SMDS"),
    mqscField(ANY, "d", "", "i", "STATUS", ValsCfStatus),
    mqscField(ANY, "d", "", "s", "SYSNAME"),
    mqscField(ANY, "d*", "", "i", "TYPE", ValsCfStatusType),
    mqscField(ANY, "d*", "", "w", "WHERE"),
    MQSC_FIELDS_END,
};

// DEFINE, ALTER and DELETE BUFFPOOL.
MqscField BuffPoolFields[] = {
    mqscField(ANY, "D*A*", "", "i", "BUFFERS"),
    mqscField(V800, "D*A*", "", "i", "LOCATION", ValsBpLocation),
    mqscField(ANY, "D", "", "q", "NOREPLACE"),
    mqscField(V800, "D*A*", "", "i", "PAGECLAS", ValsPageClass),
    mqscField(ANY, "D", "", "q", "REPLACE"),
    MQSC_FIELDS_END,
};

// DEFINE, ALTER and DELETE PSID (page sets).
MqscField PsidFields[] = {
    mqscField(ANY, "D*", "", "i", "BUFFPOOL", nullptr, nullptr, MQSC_FLD_IDENT),
    mqscField(ANY, "D*", "", "s", "DSN"),
    mqscField(ANY, "D*A*", "", "i", "EXPAND", ValsPsidExpand),
    MQSC_FIELDS_END,
};

// ALTER, DISPLAY and RESET SMDS.
MqscField SmdsFields[] = {
    mqscField(ANY, "r*", "", "i", "ACCESS", ValsCfAccess),
    mqscField(ANY, "d", "", "a", "ALL"),
    mqscField(ANY, "d*A*r*", "", "s", "CFSTRUCT"),
    mqscField(ANY, "d A*", "", "i", "DSBUFS", ValsDsBufs),
    mqscField(ANY, "d A*", "", "i", "DSEXPAND", ValsDsExpand),
    mqscField(ANY, "d", "", "R", "SMDS"),
    mqscField(ANY, "r*", "", "i", "STATUS", ValsSmdsResetStatus),
    mqscField(ANY, "d*", "", "w", "WHERE"),
    MQSC_FIELDS_END,
};

// DISPLAY, START and STOP SMDSCONN.
MqscField SmdsConnFields[] = {
    mqscField(ANY, "d", "", "a", "ALL"),
    mqscField(ANY, "d", "", "s", "AVAIL"),
    mqscField(ANY, "d*s*S*", "", "s", "CFSTRUCT"),
    mqscField(QSG, "d*s*S*", "", "q", "CMDSCOPE"),
    mqscField(ANY, "d", "", "s", "EXPANDST"),
    mqscField(ANY, "d", "", "s", "OPENMODE"),
    mqscField(ANY, "d", "", "R", "SMDSCONN"),
    mqscField(ANY, "d", "", "s", "STATUS"),
    mqscField(ANY, "d*", "", "w", "WHERE"),
    MQSC_FIELDS_END,
};
