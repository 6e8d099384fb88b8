// Short names of the command-level conditions, flags and named objects that the rows of the
// queue, queue manager, names, publish/subscribe and z/OS attribute tables use,
// so that each row stays on one line.  Included by those table files only.
#pragma once
#include "vocabulary/mqsc_tables.h"
#include "vocabulary/values_mqsc_common.h"

namespace fieldlevel {

constexpr MqscLevel ANY = mqscLevel();
constexpr MqscLevel ZOS = mqscLevel(MQSC_CAP_ZOS);
constexpr MqscLevel DIST = mqscLevel(MQSC_CAP_DIST);
constexpr MqscLevel QSG = mqscLevel(MQSC_CAP_ZOS, MQSC_CAP_QSG);
constexpr MqscLevel CLUS = mqscLevel(MQSC_CAP_CLUSTER);
constexpr MqscLevel STRMQ = mqscLevel(MQSC_CAP_STREAMQ);
constexpr MqscLevel V530 = mqscLevel(MQSC_CAP_V530);
constexpr MqscLevel V600 = mqscLevel(MQSC_CAP_V600);
constexpr MqscLevel V700 = mqscLevel(MQSC_CAP_V700);
constexpr MqscLevel V710 = mqscLevel(MQSC_CAP_V710);
constexpr MqscLevel V750 = mqscLevel(MQSC_CAP_V750);
constexpr MqscLevel V800 = mqscLevel(MQSC_CAP_V800);
constexpr MqscLevel V911 = mqscLevel(MQSC_CAP_V911);
constexpr MqscLevel V930 = mqscLevel(MQSC_CAP_V930);
constexpr MqscLevel V943 = mqscLevel(MQSC_CAP_V943);
constexpr MqscLevel ZOS600 = mqscLevel(MQSC_CAP_ZOS, MQSC_CAP_V600);
constexpr MqscLevel ZOS710 = mqscLevel(MQSC_CAP_ZOS, MQSC_CAP_V710);
constexpr MqscLevel ZOS800 = mqscLevel(MQSC_CAP_ZOS, MQSC_CAP_V800);
constexpr MqscLevel DIST600 = mqscLevel(MQSC_CAP_DIST, MQSC_CAP_V600);
constexpr MqscLevel DIST710 = mqscLevel(MQSC_CAP_DIST, MQSC_CAP_V710);
constexpr MqscLevel DIST800 = mqscLevel(MQSC_CAP_DIST, MQSC_CAP_V800);
constexpr MqscLevel DIST902 = mqscLevel(MQSC_CAP_DIST, MQSC_CAP_V902);
constexpr MqscLevel DIST915 = mqscLevel(MQSC_CAP_DIST, MQSC_CAP_V915);

constexpr uint32_t TIME = MQSC_FLD_TIME;
constexpr uint32_t BY_OBJECT = MQSC_FLD_BY_OBJECT;

constexpr const MqscObjectDesc* QUEUE = &ObjDescQueue;
constexpr const MqscObjectDesc* NAMELIST = &ObjDescNamelist;
constexpr const MqscObjectDesc* PROCESS = &ObjDescProcess;
constexpr const MqscObjectDesc* TOPIC = &ObjDescTopic;

}  // namespace fieldlevel
