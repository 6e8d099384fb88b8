// How a client connection finds its queue manager: the MQCD given with MQCONNX,
// a client channel definition table (CCDT URL, or MQCHLLIB/MQCHLTAB), or MQSERVER.
// A connection name reaches a simulated queue manager when its host is this
// machine and its port is the queue manager's.
#pragma once
#include <string>

#include "mqi/mqi.h"

namespace mqsim {

struct QueueManager;

struct ClientRoute {
  QueueManager* qm = nullptr;
  std::string channel;
  std::string conName;
};

// Returns MQRC_NONE with the route, or the reason the connect fails with.
MQLONG ResolveClient(const std::string& qmName, const MQCNO* cno, ClientRoute* out);

}  // namespace mqsim
