// The fields of a message descriptor (MQMD version 2) as message displays show
// them, one field per line under IBM's field name, in alphabetical order.  They
// appear in displays and may be used in WHERE clauses.
#include "mqi/md.h"
#include "mqi/values.h"
#include "vocabulary/mqsc_local.h"
#include "vocabulary/mqsc_tables.h"
#include "vocabulary/values_mqsc_common.h"

namespace {

// Every descriptor row gets this one verb usage, so no field in this table can be accepted by a
// different set of verbs than the others. A field that needs its own usage must call mqscField
// directly instead of md().
constexpr const char* kShown = "d W ";

// Builds a row at the condition-free level (mqscLevel() with no arguments) with an empty
// object-class column. The value table, named object and flags default to none, so EXPIRY has to
// pass two nullptrs to reach its unit flag.
constexpr MqscField md(const char* type, const char* name, const MqscValue* values = nullptr,
                       const MqscObjectDesc* object = nullptr, uint32_t flags = 0) {
  return mqscField(mqscLevel(), kShown, "", type, name, values, object, flags);
}

// MSGTYPE's values, each shown by its label and accepted under its upper-case keyword; only these
// four message types have names here.
const MqscValue kMsgType[] = {
    mqscValue(MQMT_REQUEST, "Request", "REQUEST"),
    mqscValue(MQMT_REPLY, "Reply", "REPLY"),
    mqscValue(MQMT_REPORT, "Report", "REPORT"),
    mqscValue(MQMT_DATAGRAM, "Datagram", "DATAGRAM"),
    MQSC_VALUES_END,
};

// PERSISTENCE's values; the shown labels differ from the keywords, so "Persistent" displays while
// YES is the keyword.
const MqscValue kPersistence[] = {
    mqscValue(MQPER_NOT_PERSISTENT, "Not persistent", "NO"),
    mqscValue(MQPER_PERSISTENT, "Persistent", "YES"),
    MQSC_VALUES_END,
};

// PUTAPPLTYPE's values. MQAT_WINDOWS reads "Windows" here but "Windows 3.1" in the process table
// of fields_names.cpp, because each table carries its own labels for the same constant.
const MqscValue kApplType[] = {
    mqscValue(MQAT_NO_CONTEXT, "No context", "NOCONTEXT"),
    mqscValue(MQAT_CICS, "CICS", "CICS"),
    mqscValue(MQAT_ZOS, "z/OS", "ZOS"),
    mqscValue(MQAT_IMS, "IMS", "IMS"),
    mqscValue(MQAT_UNIX, "Unix", "UNIX"),
    mqscValue(MQAT_QMGR, "Queue manager", "QMGR"),
    mqscValue(MQAT_OS400, "IBM i", "OS400"),
    mqscValue(MQAT_WINDOWS, "Windows", "WINDOWS"),
    mqscValue(MQAT_WINDOWS_NT, "Windows NT", "WINDOWSNT"),
    mqscValue(MQAT_NSK, "NSK", "NSK"),
    mqscValue(MQAT_USER, "User", "USER"),
    mqscValue(MQAT_BROKER, "Broker", "BROKER"),
    mqscValue(MQAT_JAVA, "Java", "JAVA"),
    mqscValue(MQAT_DQM, "Channel agent", "DQM"),
    mqscValue(MQAT_CHANNEL_INITIATOR, "Channel initiator", "CHINIT"),
    mqscValue(MQAT_BATCH, "Batch", "BATCH"),
    mqscValue(MQAT_RRS_BATCH, "RRS batch", "RRSBATCH"),
    mqscValue(MQAT_SYSTEM_EXTENSION, "System extension", "SYSTEMEXT"),
    mqscValue(MQAT_AMQP, "AMQP", "AMQP"),
    MQSC_VALUES_END,
};

}  // namespace

// The byte identifiers ACCOUNTINGTOKEN, CORRELID, GROUPID and MSGID share type "sb", and MSGFLAGS
// and REPORT share "ix". PUTTIME alone is "t" while PUTDATE stays a plain string. EXPIRY carries
// MQSC_UNIT_TENTHS because the descriptor counts expiry in tenths of a second.
MqscField MQMDFields[] = {
    md("sb", "ACCOUNTINGTOKEN"),
    md("s", "APPLIDENTITYDATA"),
    md("s", "APPLORIGINDATA"),
    md("i", "BACKOUTCOUNT"),
    md("i", "CODEDCHARSETID"),
    md("sb", "CORRELID"),
    md("i", "ENCODING"),
    md("i", "EXPIRY", nullptr, nullptr, MQSC_UNIT_TENTHS),
    md("i", "FEEDBACK"),
    md("s", "FORMAT"),
    md("sb", "GROUPID"),
    md("ix", "MSGFLAGS"),
    md("sb", "MSGID"),
    md("i", "MSGSEQNUMBER"),
    md("i", "MSGTYPE", kMsgType),
    md("i", "OFFSET"),
    md("i", "ORIGINALLENGTH"),
    md("i", "PERSISTENCE", kPersistence),
    md("i", "PRIORITY"),
    md("s", "PUTAPPLNAME"),
    md("i", "PUTAPPLTYPE", kApplType),
    md("s", "PUTDATE"),
    md("t", "PUTTIME"),
    md("s", "REPLYTOQ", nullptr, &ObjDescQueue),
    md("s", "REPLYTOQMGR"),
    md("ix", "REPORT"),
    md("s", "USERIDENTIFIER"),
    md("i", "VERSION"),
    MQSC_FIELDS_END,
};
