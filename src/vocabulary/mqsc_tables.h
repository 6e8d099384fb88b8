// The attribute tables of the MQSC object kinds and the object descriptors of
// the name caches.  Each family of tables lives in its own fields_*.cpp file,
// one attribute per line.
#pragma once
#include "vocabulary/mqsc.h"

// Object descriptors for the object-name caches.
extern const MqscObjectDesc ObjDescQueue;
extern const MqscObjectDesc ObjDescChannel;
extern const MqscObjectDesc ObjDescNamelist;
extern const MqscObjectDesc ObjDescProcess;
extern const MqscObjectDesc ObjDescAuthInfo;
extern const MqscObjectDesc ObjDescTopic;

// Queues, the queue manager, publish/subscribe, names and z/OS storage
// (fields_queue.cpp, fields_qmgr.cpp, fields_pubsub.cpp, fields_zos.cpp ...).
extern MqscField QueueFields[];      // QLOCAL QMODEL QREMOTE QALIAS QUEUE; CLEAR/MOVE QLOCAL
extern MqscField QStatusFields[];    // DISPLAY QSTATUS
extern MqscField QStatsFields[];     // RESET QSTATS
extern MqscField QmgrFields[];       // ALTER/DISPLAY QMGR and the QMGR actions (PING, REFRESH, RESET, RESUME, SUSPEND, STOP)
extern MqscField QmStatusFields[];   // DISPLAY QMSTATUS
extern MqscField NamelistFields[];
extern MqscField ProcessFields[];
extern MqscField TopicFields[];
extern MqscField TopicStrFields[];   // CLEAR TOPICSTR
extern MqscField TpStatusFields[];   // DISPLAY TPSTATUS
extern MqscField SubFields[];
extern MqscField SbStatusFields[];   // DISPLAY SBSTATUS
extern MqscField PubSubFields[];     // DISPLAY PUBSUB
extern MqscField TClusterFields[];   // DISPLAY TCLUSTER
extern MqscField QClusterFields[];   // DISPLAY QCLUSTER
extern MqscField StgClassFields[];
extern MqscField CfStructFields[];
extern MqscField CfStatusFields[];
extern MqscField BuffPoolFields[];
extern MqscField PsidFields[];
extern MqscField SmdsFields[];
extern MqscField SmdsConnFields[];
extern MqscField LogFields[];
extern MqscField ArchiveFields[];
extern MqscField MaxSmsgsFields[];
extern MqscField UsageFields[];
extern MqscField GroupFields[];
extern MqscField ThreadFields[];
extern MqscField SystemFields[];

// Channels, security, network, services and connections
// (fields_channel.cpp, fields_security.cpp, fields_services.cpp ...).
extern MqscField ChannelFields[];    // every channel verb (DEFINE ... PING, START, STOP, RESET, RESOLVE, MOVE)
extern MqscField ChStatusFields[];   // DISPLAY CHSTATUS
extern MqscField ChlAuthFields[];
extern MqscField ClusQmgrFields[];
extern MqscField ClusterFields[];    // REFRESH/RESET CLUSTER
extern MqscField ListenerFields[];
extern MqscField LsStatusFields[];
extern MqscField ServiceFields[];
extern MqscField SvStatusFields[];
extern MqscField AuthInfoFields[];
extern MqscField AuthRecFields[];
extern MqscField AuthServFields[];
extern MqscField EntAuthFields[];
extern MqscField CommInfoFields[];
extern MqscField ConnFields[];       // DISPLAY/STOP CONN
extern MqscField ApStatusFields[];
extern MqscField PolicyFields[];
extern MqscField SecurityFields[];
extern MqscField TraceFields[];
extern MqscField ChinitFields[];
extern MqscField CmdServFields[];
extern MqscField CertFields[];
extern MqscField TpipeFields[];
