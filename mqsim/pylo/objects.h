// The objects of the simulated event processor: the processor itself (EV), the
// queue managers and event queues it reads (EVQMGR, EVQ), its streams (EVSTREAM),
// emitters (EVEMIT) and alert rules (EVALERT), each a few plausible instances.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "mqi/types.h"

namespace mqsim {

struct QueueManager;

struct PyloKind {
  const char* word;         // EV, EVQMGR ...
  const char* what;         // for the detail message: "event queue" ...
  long minLevel;            // the processor level that offers it (above this)
  MQLONG listCommand;       // PCF inquiry that lists their names (0: none)
  MQLONG nameParam;         // parameter that carries a name
};

struct PyloObject {
  const PyloKind* kind;
  std::string name;         // "" for the processor itself
  std::vector<std::pair<std::string, std::string>> attrs;  // in display order
};

// The kind of an object word, or null.
const PyloKind* FindPyloKind(const std::string& word);
const PyloKind* PyloKinds(int* count);
// The objects of a new event processor of this queue manager.
std::vector<PyloObject> MakePyloObjects(const QueueManager& qm, long level);

}  // namespace mqsim
