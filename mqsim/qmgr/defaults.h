// The MQSC definitions of the objects every new queue manager starts with.
#pragma once

namespace mqsim {
extern const char* const kDefaultObjects[];  // ends with a null entry
}  // namespace mqsim
