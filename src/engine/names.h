// The object-name cache refresh: a PCF name inquiry with the generic name "*",
// whose replies fill the name tree of the request.
#pragma once
#include <cstdint>
#include <ctime>

#include "mqi/mqi.h"

struct CslConsole;
struct ConnectionDef;
struct CSTreeNode;
struct MqscObjectCache;

// What the name refresh is asked for (the context of the internal request
// "refreshnames"); owned by its caller, which keeps it while replies may come.
struct MqtNamesRequest {
  MqscObjectCache* cache;  // the cache being refreshed (its time is set), or null
  MQLONG command;          // PCF inquiry, e.g. MQCMD_INQUIRE_Q_NAMES
  MQLONG nameParm;         // parameter of the generic name, e.g. MQCA_Q_NAME
  MQLONG listParm;         // parameter of the names in the replies, e.g. MQCACF_Q_NAMES
  uint32_t request;        // request number whose names are held
  time_t filled;           // when they were received
  CSTreeNode* names;       // the names (tag "OBJNAME"), keys are NUL-terminated
};

// Puts the name inquiry of names; 1 put.
int mqtCmdRefreshNames(CslConsole* ctx, ConnectionDef* def, MqtNamesRequest* names);
// Frees the names of a names request.
void mqtFreeNames(MqtNamesRequest* names);
