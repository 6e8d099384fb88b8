// The attribute tables of the local "=" commands (their keywords, for completion
// and number rewriting) and the MQMD attribute table of message displays.
#pragma once
#include "vocabulary/mqsc.h"

// fields_local.cpp: one table per local command that takes keywords.
extern MqscField LocalCacheFields[];    // =cache
extern MqscField LocalCcdtFields[];     // =ccdt, =ccdtj
extern MqscField LocalClearFields[];    // =clear, and its internal queue-depth step
extern MqscField LocalColourFields[];   // =colour
extern MqscField LocalConnFields[];     // =conn
extern MqscField LocalCountFields[];    // =count
extern MqscField LocalEchoFields[];     // =echo
extern MqscField LocalImportFields[];   // =import
extern MqscField LocalKeyFields[];      // =key(keyname)
extern MqscField LocalKeynameFields[];  // =keyname(name)
extern MqscField LocalMergeFields[];    // =merge
extern MqscField LocalPyloFields[];     // =pylo
extern MqscField LocalOutputFields[];   // =output
extern MqscField LocalRepeatFields[];   // =repeat
extern MqscField LocalSetFields[];      // =set
extern MqscField LocalShowFields[];     // =show
extern MqscField LocalSynFields[];      // =syn(name)

// fields_mqmd.cpp: the fields of a message descriptor, by IBM's field names.
extern MqscField MQMDFields[];
