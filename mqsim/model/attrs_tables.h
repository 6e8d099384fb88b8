// The attribute tables themselves, one per object class (each in its own file).
#pragma once
#include "model/attrs.h"

namespace mqsim {

// The alteration stamps that most object classes end with.
#define MQSIM_ALTERATION_STAMPS                                                 \
  {"ALTDATE", AttrKind::Date, kReadOnly, 0, 0, "", nullptr, 0, 10},            \
  {"ALTTIME", AttrKind::Time, kReadOnly, 0, 0, "", nullptr, 0, 8}
// The subtype list of a class without subtypes.
extern const char* const kNoSubtypes[];
extern const ClassDef kQueueClass;
extern const ClassDef kChannelClass;
extern const ClassDef kQMgrClass;
extern const ClassDef kNamelistClass;
extern const ClassDef kProcessClass;
extern const ClassDef kTopicClass;
extern const ClassDef kListenerClass;
extern const ClassDef kServiceClass;
extern const ClassDef kAuthInfoClass;
extern const ClassDef kSubClass;
extern const ClassDef kCommInfoClass;
extern const ClassDef kChlAuthClass;
extern const ClassDef kAuthRecClass;
extern const ClassDef kPolicyClass;
}  // namespace mqsim
