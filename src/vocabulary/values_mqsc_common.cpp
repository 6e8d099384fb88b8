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
