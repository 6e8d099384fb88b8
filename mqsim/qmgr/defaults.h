// The MQSC definitions of the objects every new queue manager starts with.
#pragma once

namespace mqsim {
extern const char* const kDefaultObjects[];  // ends with a null entry
// What makes a queue manager a z/OS one: the command server's input queue
// SYSTEM.COMMAND.INPUT, which SYSTEM.ADMIN.COMMAND.QUEUE becomes an alias of,
// and the model of its reply queues.  Run when the input queue is missing.
extern const char* const kZosObjects[];
}  // namespace mqsim
