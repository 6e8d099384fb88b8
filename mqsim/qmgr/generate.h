// Objects generated when a queue manager is created with MQSIM_OBJECTS, for
// benchmarks and for sorting and filtering tests: queues of every type with
// varied attributes and depths, channels of several types, namelists,
// processes and topics, each group with its own name prefix.
#pragma once

namespace mqsim {

struct QueueManager;

// Adds `count` queues (and a tenth as many channels, a hundredth as many
// namelists, processes and topics) to a new queue manager (caller holds qm.mu).
void GenerateObjects(QueueManager& qm, long count);

}  // namespace mqsim
