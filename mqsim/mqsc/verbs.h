// The MQSC verbs and object types the command server knows, with IBM's
// abbreviations, and which verb applies to which object type.
#pragma once
#include <string_view>

#include "model/attrs.h"
#include "mqi/types.h"

namespace mqsim {

enum class Verb : uint8_t { Alter, Clear, Define, Delete, Display, Ping, Reset, Set, Count };

enum class Target : uint8_t {
  Object,    // a stored object of `cls` (subtype 0 means any subtype)
  QMgr,      // the queue manager object
  QStatus, ChStatus, Conn, QmStatus, LsStatus, QStats,
  PubSub, SbStatus, SvStatus, TpStatus, AuthServ,  // publish/subscribe and service status
  ChlAuth, AuthRec,                                // records set with SET, several per name
  ClusQmgr, QCluster, TCluster,                    // what the queue manager knows of its clusters
};

struct VerbDef {
  Verb verb;
  const char* word;
  const char* abbr;  // "" when none
};

struct ObjTypeDef {
  const char* word;
  const char* abbr;
  Target target;
  ObjClass cls;
  uint32_t subtype;     // QL ... for the queue words; 0 = from the command
  uint8_t verbs;        // bit per Verb that accepts it
  bool nameRequired;    // the object word carries "(name)"
};

const VerbDef* FindVerb(std::string_view word);
const ObjTypeDef* FindObjType(std::string_view word);
// All object types, for the valid-syntax text of a verb.
const ObjTypeDef* ObjTypes(int* count);
const VerbDef* Verbs(int* count);
inline bool Accepts(const ObjTypeDef& o, Verb v) { return o.verbs & (1u << static_cast<int>(v)); }
// The PCF command code that IBM MQ puts in the reply header for this command.
MQLONG PcfCommandOf(Verb verb, const ObjTypeDef* obj);

}  // namespace mqsim
