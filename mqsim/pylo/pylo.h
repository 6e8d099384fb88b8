// The companion event processor (Pylo): a program beside the queue manager that
// reads its event queues into streams.  Here it is its command queue
// (KESTA.PYLO.COMMAND.QUEUE) with a server that answers the command-level query,
// the name inquiries of its objects, a few DISPLAY commands and STOP EV.
#pragma once

namespace mqsim {

struct QueueManager;

// Starts the event processor of a queue manager whose settings ask for one
// (MQSIM_PYLO), defining its command queue when missing.
void StartEventProcessor(QueueManager& qm);

}  // namespace mqsim
