// Object descriptors of the name caches: the PCF inquiry that lists a kind of
// object and the attribute that carries each name.
#include "mqi/commands.h"
#include "mqi/parameters.h"
#include "vocabulary/mqsc_tables.h"

const MqscObjectDesc ObjDescQueue = {"queue", MQCMD_INQUIRE_Q, MQIACF_Q_ATTRS, MQCA_Q_NAME, 0};
const MqscObjectDesc ObjDescChannel = {"channel", MQCMD_INQUIRE_CHANNEL, MQIACF_CHANNEL_ATTRS,
                                       MQCACH_CHANNEL_NAME, 0};
const MqscObjectDesc ObjDescNamelist = {"namelist", MQCMD_INQUIRE_NAMELIST, MQIACF_NAMELIST_ATTRS,
                                        MQCA_NAMELIST_NAME, 0};
const MqscObjectDesc ObjDescProcess = {"process", MQCMD_INQUIRE_PROCESS, MQIACF_PROCESS_ATTRS,
                                       MQCA_PROCESS_NAME, 0};
const MqscObjectDesc ObjDescAuthInfo = {"authinfo", MQCMD_INQUIRE_AUTH_INFO, MQIACF_AUTH_INFO_ATTRS,
                                        MQCA_AUTH_INFO_NAME, 0};
const MqscObjectDesc ObjDescTopic = {"topic", MQCMD_INQUIRE_TOPIC, MQIACF_TOPIC_ATTRS,
                                     MQCA_TOPIC_NAME, 0};
