// Attribute descriptions of every object class the simulated queue manager keeps:
// the MQSC keyword, its kind, where it applies, its built-in default and its place
// in the display order (the table order).
#pragma once
#include <cstdint>
#include <string_view>

namespace mqsim {

enum class ObjClass : uint8_t {
  Queue, Channel, Namelist, Process, Topic, Listener, Service, AuthInfo, Sub, QMgr,
  CommInfo, ChlAuth, AuthRec, Policy
};
constexpr int kClassCount = 14;

enum class AttrKind : uint8_t {
  Name,   // the object's own name (first key item)
  Type,   // the subtype keyword (TYPE, CHLTYPE, AUTHTYPE)
  Int,    // integer in [minv, maxv]; `values` may add words such as NOLIMIT
  Str,    // text of at most maxv characters
  Enum,   // one keyword of `values`
  Flag,   // bare keyword: values "SHARE|NOSHARE", the first meaning on
  List,   // comma-separated names, shown one per line (NAMES)
  Multi,  // an item given and shown once per entry (a policy's RECIP); kept joined by kKeySeparator
  Date,   // yyyy-mm-dd stamp kept by the queue manager
  Time,   // hh.mm.ss stamp kept by the queue manager
};

enum AttrFlag : uint16_t {
  kSettable = 1,    // may be given on DEFINE and ALTER
  kDefineOnly = 2,  // may be given on DEFINE only
  kLive = 4,        // computed when displayed (CURDEPTH ...)
  kKey = 8,         // shown in every display of the object
  kSecret = 16,     // shown masked (passwords)
  kReadOnly = 32,   // kept by the queue manager, never given by the user
};

struct AttrDef {
  const char* name;      // MQSC keyword
  AttrKind kind;
  uint16_t flags;        // AttrFlag bits
  uint32_t applies;      // subtype bits where shown; 0 = every subtype
  uint32_t settable;     // subtype bits where it may be set; 0 = same as applies
  const char* dflt;      // built-in default, as displayed
  const char* values;    // Enum/Flag keywords, or extra Int words, "|"-separated
  int32_t minv, maxv;    // Int range; for texts maxv is the longest value
};

struct ClassDef {
  ObjClass cls;
  const char* objKeyword;        // MQSC object type word used in saved DEFINEs
  const AttrDef* attrs;
  int count;
  const char* const* subtypes;   // subtype keywords, bit i = subtypes[i]
  int subtypeCount;
};

const ClassDef& ClassOf(ObjClass cls);
// Index of the attribute with this keyword (case-insensitive), or -1.
int FindAttr(const ClassDef& cd, std::string_view keyword);
// True when `word` is one of the "|"-separated keywords of `list`
// (case-insensitive); the canonical spelling is stored in *canon when given.
bool ListHas(const char* list, std::string_view word, std::string_view* canon = nullptr);
// Subtype bit of the keyword (QLOCAL, SDR ...), or 0.
uint32_t SubtypeBit(const ClassDef& cd, std::string_view keyword);
// Keyword of the lowest subtype bit set.
const char* SubtypeName(const ClassDef& cd, uint32_t bit);
inline bool AppliesTo(const AttrDef& a, uint32_t sub) { return a.applies == 0 || (a.applies & sub); }
inline bool SettableFor(const AttrDef& a, uint32_t sub) {
  if (!(a.flags & (kSettable | kDefineOnly))) return false;
  return a.settable ? (a.settable & sub) != 0 : AppliesTo(a, sub);
}

// Queue subtypes.
constexpr uint32_t QL = 1, QM = 2, QA = 4, QR = 8;
// Channel subtypes.
constexpr uint32_t CSDR = 1, CSVR = 2, CRCVR = 4, CRQSTR = 8, CCLNT = 16, CSVRCONN = 32,
                   CCLUSSDR = 64, CCLUSRCVR = 128;
// Authentication information subtypes.
constexpr uint32_t AICRL = 1, AIOCSP = 2, AIIDPWOS = 4, AIIDPWLDAP = 8;
// Channel authentication record subtypes.
constexpr uint32_t CABLOCKUSER = 1, CABLOCKADDR = 2, CASSLPEERMAP = 4, CAADDRESSMAP = 8, CAUSERMAP = 16,
                   CAQMGRMAP = 32;

}  // namespace mqsim
