// The MQ attribute selectors (MQIA_*, MQCA_*) of queues and of the queue manager:
// which stored attribute each one reads and how its value is coded.  MQINQ and
// the PCF inquiries both answer from this one table.
#pragma once
#include <string>

#include "qmgr/qmgr.h"

namespace mqsim {

struct Selector {
  MQLONG id;
  const char* attr;   // attribute keyword of the object tables
  int charLen;        // length of a character attribute; 0 for an integer
  const char* on;     // two-valued attributes: the keyword that means ifOn
  MQLONG ifOn, ifOff;
};

// The selectors of a class (queues or the queue manager), in a fixed order.
const Selector* Selectors(ObjClass cls, int* count);
const Selector* FindSelector(ObjClass cls, MQLONG id);
// The value of a selector for an object (integers in *number, characters in
// *text); false when the selector does not apply to the object's type.
// Caller holds qm.mu.
bool SelectorValue(const QueueManager& qm, const MqObject& o, const Selector& s, MQLONG* number,
                   std::string* text);

}  // namespace mqsim
