// Object descriptors of the name caches: the PCF inquiry that lists a kind of
// object and the attribute that carries each name.
#include "mqi/commands.h"
#include "mqi/parameters.h"
#include "vocabulary/mqsc_pylo.h"
#include "vocabulary/mqsc_tables.h"

// Fields in order: the kind's label, the PCF inquiry that lists that kind, the attribute-list
// selector the inquiry takes, and the parameter that carries each returned name. The last field is
// 0 for the queue manager's own kinds and 1 for the event processor's kinds.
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

// The event processor's objects, listed by its own inquiries.
const MqscObjectDesc ObjDescEvQmgr = {"evqmgr", KST_CMD_INQUIRE_EVQMGR, KST_ATTR_EVQMGR_ATTRS,
                                      KST_ATTR_EVQMGR_NAME, 1};
// The event-queue descriptor pairs inquiry 9002 with selector 39102 and name parameter 39202. Each
// processor kind keeps the same last digit across its three numbers, as the constants in
// mqsc_pylo.h show.
const MqscObjectDesc ObjDescEvQ = {"evq", KST_CMD_INQUIRE_EVQ, KST_ATTR_EVQ_ATTRS,
                                   KST_ATTR_EVQ_NAME, 1};
// Streams and emitters, like the alert rules below, belong to processor levels marked by
// MQSC_CAP_PYLO921 and MQSC_CAP_PYLO922. The descriptors themselves carry no level.
const MqscObjectDesc ObjDescEvStream = {"evstream", KST_CMD_INQUIRE_EVSTREAM,
                                        KST_ATTR_EVSTREAM_ATTRS, KST_ATTR_EVSTREAM_NAME, 1};
const MqscObjectDesc ObjDescEvEmit = {"evemit", KST_CMD_INQUIRE_EVEMIT, KST_ATTR_EVEMIT_ATTRS,
                                      KST_ATTR_EVEMIT_NAME, 1};
const MqscObjectDesc ObjDescEvAlert = {"evalert", KST_CMD_INQUIRE_EVALERT,
                                       KST_ATTR_EVALERT_ATTRS, KST_ATTR_EVALERT_NAME, 1};
