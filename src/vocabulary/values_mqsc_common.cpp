// Value tables shared by several MQSC attribute-table families, one value per line.
#include "mqi/values.h"
#include "vocabulary/values_mqsc_common.h"

// Two-valued attributes carry 1 for YES and 0 for NO (IBM's MQSYSP_YES/MQSYSP_NO and
// the many per-attribute constants with the same values).
const MqscValue ValsYesNo[] = {
    mqscValue(MQSYSP_YES, "Yes", "YES"),
    mqscValue(MQSYSP_NO, "No", "NO"),
    MQSC_VALUES_END,
};

const MqscValue ValsEnabled[] = {
    mqscValue(MQEVR_ENABLED, "Enabled", "ENABLED"),
    mqscValue(MQEVR_DISABLED, "Disabled", "DISABLED"),
    MQSC_VALUES_END,
};

const MqscValue ValsOnOff[] = {
    mqscValue(MQMON_ON, "On", "ON"),
    mqscValue(MQMON_OFF, "Off", "OFF"),
    MQSC_VALUES_END,
};

const MqscValue ValsEvents[] = {
    mqscValue(MQEVR_ENABLED, "Enabled", "ENABLED"),
    mqscValue(MQEVR_DISABLED, "Disabled", "DISABLED"),
    MQSC_VALUES_END,
};

const MqscValue ValsEventsException[] = {
    mqscValue(MQEVR_ENABLED, "Enabled", "ENABLED"),
    mqscValue(MQEVR_EXCEPTION, "Exception", "EXCEPTION"),
    mqscValue(MQEVR_DISABLED, "Disabled", "DISABLED"),
    MQSC_VALUES_END,
};

const MqscValue ValsEventsNoDisplay[] = {
    mqscValue(MQEVR_ENABLED, "Enabled", "ENABLED"),
    mqscValue(MQEVR_NO_DISPLAY, "No display", "NODISPLAY"),
    mqscValue(MQEVR_DISABLED, "Disabled", "DISABLED"),
    MQSC_VALUES_END,
};

// Objects may defer to the queue manager's setting; the queue manager may say NONE.
const MqscValue ValsQmgrOnOff[] = {
    mqscValue(MQMON_Q_MGR, "Qmgr", "QMGR", MQSC_VALUE_QUEUE | MQSC_VALUE_CHANNEL),
    mqscValue(MQMON_ON, "On", "ON"),
    mqscValue(MQMON_OFF, "Off", "OFF"),
    mqscValue(MQMON_NONE, "None", "NONE", MQSC_VALUE_QMGR),
    MQSC_VALUES_END,
};

const MqscValue ValsMonLevel[] = {
    mqscValue(MQMON_Q_MGR, "Qmgr", "QMGR", MQSC_VALUE_QUEUE | MQSC_VALUE_CHANNEL),
    mqscValue(MQMON_OFF, "Off", "OFF"),
    mqscValue(MQMON_LOW, "Low", "LOW"),
    mqscValue(MQMON_MEDIUM, "Medium", "MEDIUM"),
    mqscValue(MQMON_HIGH, "High", "HIGH"),
    mqscValue(MQMON_NONE, "None", "NONE", MQSC_VALUE_QMGR),
    MQSC_VALUES_END,
};

// A queue manager attribute that itself may defer to another queue manager setting
// (MONACLS, STATACLS defer to MONCHL, STATCHL).
const MqscValue ValsMonLevelQmgr[] = {
    mqscValue(MQMON_Q_MGR, "Qmgr", "QMGR"),
    mqscValue(MQMON_OFF, "Off", "OFF"),
    mqscValue(MQMON_LOW, "Low", "LOW"),
    mqscValue(MQMON_MEDIUM, "Medium", "MEDIUM"),
    mqscValue(MQMON_HIGH, "High", "HIGH"),
    MQSC_VALUES_END,
};

const MqscValue ValsQsgDisp[] = {
    mqscValue(MQQSGD_Q_MGR, "Qmgr", "QMGR"),
    mqscValue(MQQSGD_COPY, "Copy", "COPY"),
    mqscValue(MQQSGD_GROUP, "Group", "GROUP"),
    mqscValue(MQQSGD_SHARED, "Shared", "SHARED"),
    mqscValue(MQQSGD_PRIVATE, "Private", "PRIVATE"),
    mqscValue(MQQSGD_LIVE, "Live", "LIVE"),
    mqscValue(MQQSGD_ALL, "All", "ALL"),
    MQSC_VALUES_END,
};

// States and types that queue, connection and handle status displays share.
// Application types as these displays name them.
const MqscValue ValsStatusApplType[] = {
    mqscValue(MQAT_BATCH, "Batch", "BATCH"),
    mqscValue(MQAT_CHANNEL_INITIATOR, "Channel initiator", "CHINIT"),
    mqscValue(MQAT_CICS, "CICS", "CICS"),
    mqscValue(MQAT_IMS, "IMS", "IMS"),
    mqscValue(MQAT_RRS_BATCH, "RRS batch", "RRSBATCH"),
    mqscValue(MQAT_QMGR, "System", "SYSTEM"),
    mqscValue(MQAT_SYSTEM_EXTENSION, "System extension", "SYSTEMEXT"),
    mqscValue(MQAT_USER, "User", "USER"),
    MQSC_VALUES_END,
};

const MqscValue ValsAsyncState[] = {
    mqscValue(MQAS_ACTIVE, "Active", "ACTIVE"),
    mqscValue(MQAS_INACTIVE, "Inactive", "INACTIVE"),
    mqscValue(MQAS_NONE, "None", "NONE"),
    mqscValue(MQAS_STARTED, "Started", "STARTED"),
    mqscValue(MQAS_START_WAIT, "Start wait", "STARTWAIT"),
    mqscValue(MQAS_STOPPED, "Stopped", "STOPPED"),
    mqscValue(MQAS_SUSPENDED, "Suspended", "SUSPENDED"),
    mqscValue(MQAS_SUSPENDED_TEMPORARY, "Suspended temporarily", "SUSPTEMP"),
    MQSC_VALUES_END,
};

const MqscValue ValsHandleState[] = {
    mqscValue(MQHSTATE_ACTIVE, "Active", "ACTIVE"),
    mqscValue(MQHSTATE_INACTIVE, "Inactive", "INACTIVE"),
    MQSC_VALUES_END,
};

const MqscValue ValsUowType[] = {
    mqscValue(MQUOWT_Q_MGR, "Qmgr", "QMGR"),
    mqscValue(MQUOWT_CICS, "CICS", "CICS"),
    mqscValue(MQUOWT_RRS, "RRS", "RRS"),
    mqscValue(MQUOWT_IMS, "IMS", "IMS"),
    mqscValue(MQUOWT_XA, "XA", "XA"),
    MQSC_VALUES_END,
};
