// Value tables shared by the queue and the queue manager attribute tables.
#include "mqi/values.h"
#include "vocabulary/values_mqsc_common.h"
#include "vocabulary/values_mqsc_queues.h"

// A queue may defer to the queue manager's setting.
const MqscValue ValsClwlUseQ[] = {
    mqscValue(MQCLWL_USEQ_AS_Q_MGR, "Qmgr", "QMGR", MQSC_VALUE_QUEUE),
    mqscValue(MQCLWL_USEQ_ANY, "Any", "ANY"),
    mqscValue(MQCLWL_USEQ_LOCAL, "Local", "LOCAL"),
    MQSC_VALUES_END,
};

const MqscValue ValsImgRcovQ[] = {
    mqscValue(MQIMGRCOV_AS_Q_MGR, "Qmgr", "QMGR", MQSC_VALUE_QUEUE),
    mqscValue(MQIMGRCOV_YES, "Yes", "YES"),
    mqscValue(MQIMGRCOV_NO, "No", "NO"),
    MQSC_VALUES_END,
};

const MqscValue ValsDistL[] = {
    mqscValue(MQDL_SUPPORTED, "Yes", "YES"),
    mqscValue(MQDL_NOT_SUPPORTED, "No", "NO"),
    MQSC_VALUES_END,
};
