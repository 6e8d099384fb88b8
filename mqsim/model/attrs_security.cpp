// Attributes of multicast communication information objects, channel
// authentication records, authority records and message protection policies,
// each table in display order.  Records that a queue manager keeps several of
// under one name (channel authentication and authority records) are stored
// under a key of their identifying values (see RecordKey).
#include "model/attrs_tables.h"

namespace mqsim {

namespace {
constexpr uint16_t S = kSettable, RO = kReadOnly;
using K = AttrKind;
// The same ALTDATE and ALTTIME rows as in other tables. COMMINFO places them right after its key,
// CHLAUTH puts them at its end, and AUTHREC and POLICY do without them.
#define STAMPS MQSIM_ALTERATION_STAMPS
const char* const* const kOneType = kNoSubtypes;

// TYPE is read-only, with MULTICAST as its only value. PORT starts at 1 with default 1414, while
// CCSID allows 0.
const AttrDef kCommInfoAttrs[] = {
    {"COMMINFO", K::Name, kKey, 0, 0, "", nullptr, 0, 48},
    STAMPS,
    {"BRIDGE", K::Enum, S, 0, 0, "ENABLED", "ENABLED|DISABLED", 0, 0},
    {"CCSID", K::Int, S, 0, 0, "0", nullptr, 0, 65535},
    {"COMMEV", K::Enum, S, 0, 0, "DISABLED", "DISABLED|ENABLED|EXCEPTION", 0, 0},
    {"DESCR", K::Str, S, 0, 0, "", nullptr, 0, 64},
    {"ENCODING", K::Enum, S, 0, 0, "AS_PUBLISHED", "AS_PUBLISHED|NORMAL|REVERSED|S390|TNS", 0, 0},
    {"GRPADDR", K::Str, S, 0, 0, "239.0.0.0", nullptr, 0, 264},
    {"MCHBINT", K::Int, S, 0, 0, "2000", nullptr, 0, 999999},
    {"MCPROP", K::Enum, S, 0, 0, "REDUCED", "ALL|REDUCED|RFH2|NONE|COMPAT", 0, 0},
    {"MONINT", K::Int, S, 0, 0, "60", nullptr, 0, 999999},
    {"MSGHIST", K::Int, S, 0, 0, "100", nullptr, 0, 999999999},
    {"NSUBHIST", K::Enum, S, 0, 0, "NONE", "NONE|ALL", 0, 0},
    {"PORT", K::Int, S, 0, 0, "1414", nullptr, 1, 65535},
    {"TYPE", K::Enum, RO, 0, 0, "MULTICAST", "MULTICAST", 0, 0},
};

// The four mapping record types. The two blocking types are left out; they are served only by
// USERLIST and ADDRLIST.
constexpr uint32_t MAPS = CASSLPEERMAP | CAADDRESSMAP | CAUSERMAP | CAQMGRMAP;
// TYPE is the subtype row. Rows with a mask show only for those types: SSLPEER and SSLCERTI for
// SSLPEERMAP, CLNTUSER for USERMAP, and QMNAME for QMGRMAP. WARN, DESCR and CUSTOM apply to all
// six.
const AttrDef kChlAuthAttrs[] = {
    {"CHLAUTH", K::Name, kKey, 0, 0, "", nullptr, 0, 48},
    {"TYPE", K::Type, kKey, 0, 0, "", nullptr, 0, 0},
    {"DESCR", K::Str, S, 0, 0, "", nullptr, 0, 64},
    {"CUSTOM", K::Str, S, 0, 0, "", nullptr, 0, 128},
    {"ADDRESS", K::Str, S, MAPS, 0, "", nullptr, 0, 264},
    {"CLNTUSER", K::Str, S, CAUSERMAP, 0, "", nullptr, 0, 1024},
    {"QMNAME", K::Str, S, CAQMGRMAP, 0, "", nullptr, 0, 48},
    {"SSLPEER", K::Str, S, CASSLPEERMAP, 0, "", nullptr, 0, 1024},
    {"SSLCERTI", K::Str, S, CASSLPEERMAP, 0, "", nullptr, 0, 1024},
    {"MCAUSER", K::Str, S, MAPS, 0, "", nullptr, 0, 64},
    {"USERSRC", K::Enum, S, MAPS, 0, "MAP", "MAP|NOACCESS|CHANNEL", 0, 0},
    {"CHCKCLNT", K::Enum, S, MAPS, 0, "ASQMGR", "ASQMGR|REQUIRED|REQDADM", 0, 0},
    {"USERLIST", K::List, S, CABLOCKUSER, 0, "", nullptr, 0, 64},
    {"ADDRLIST", K::List, S, CABLOCKADDR, 0, "", nullptr, 0, 264},
    {"WARN", K::Enum, S, 0, 0, "NO", "NO|YES", 0, 0},
    STAMPS,
};
// Six subtype names. The literal 6 in kChlAuthClass must stay equal to this list's length.
const char* const kChlAuthTypes[] = {"BLOCKUSER", "BLOCKADDR", "SSLPEERMAP", "ADDRESSMAP", "USERMAP", "QMGRMAP"};

// Every row is either a key or read-only. PROFILE, ENTITY, ENTTYPE and OBJTYPE are keys, and
// AUTHLIST is read-only text defaulting to NONE.
const AttrDef kAuthRecAttrs[] = {
    {"PROFILE", K::Name, kKey, 0, 0, "", nullptr, 0, 48},
    {"ENTITY", K::Str, kKey | RO, 0, 0, "", nullptr, 0, 1024},
    {"ENTTYPE", K::Enum, kKey | RO, 0, 0, "GROUP", "PRINCIPAL|GROUP", 0, 0},
    {"OBJTYPE", K::Enum, kKey | RO, 0, 0, "QUEUE",
     "AUTHINFO|CHANNEL|CLNTCONN|COMMINFO|LISTENER|NAMELIST|PROCESS|QUEUE|QMGR|RQMNAME|SERVICE|TOPIC", 0, 0},
    {"AUTHLIST", K::Str, RO, 0, 0, "NONE", nullptr, 0, 1024},
};

// SIGNER and RECIP are Multi rows. KEYREUSE is an Int that also accepts DISABLED or UNLIMITED,
// defaults to DISABLED, and takes numbers from 1 to 9999999.
const AttrDef kPolicyAttrs[] = {
    {"POLICY", K::Name, kKey, 0, 0, "", nullptr, 0, 48},
    {"SIGNALG", K::Enum, S, 0, 0, "NONE", "NONE|MD5|SHA1|SHA256|SHA384|SHA512", 0, 0},
    {"ENCALG", K::Enum, S, 0, 0, "NONE", "NONE|RC2|DES|3DES|AES128|AES256", 0, 0},
    {"SIGNER", K::Multi, S, 0, 0, "", nullptr, 0, 1024},
    {"RECIP", K::Multi, S, 0, 0, "", nullptr, 0, 1024},
    {"ENFORCE", K::Flag, S, 0, 0, "ENFORCE", "ENFORCE|TOLERATE", 0, 0},
    {"KEYREUSE", K::Int, S, 0, 0, "DISABLED", "DISABLED|UNLIMITED", 1, 9999999},
};
#undef STAMPS

// The same compile-time element count as in attrs_other.cpp. Each copy sits in its own anonymous
// namespace, so the two do not clash.
template <size_t N>
constexpr int Count(const AttrDef (&)[N]) { return static_cast<int>(N); }
}  // namespace

// Only CHLAUTH has subtypes here. The other three classes use the shared one-entry list with count
// 1.
const ClassDef kCommInfoClass = {ObjClass::CommInfo, "COMMINFO", kCommInfoAttrs, Count(kCommInfoAttrs),
                                 kOneType, 1};
const ClassDef kChlAuthClass = {ObjClass::ChlAuth, "CHLAUTH", kChlAuthAttrs, Count(kChlAuthAttrs),
                                kChlAuthTypes, 6};
const ClassDef kAuthRecClass = {ObjClass::AuthRec, "AUTHREC", kAuthRecAttrs, Count(kAuthRecAttrs), kOneType, 1};
const ClassDef kPolicyClass = {ObjClass::Policy, "POLICY", kPolicyAttrs, Count(kPolicyAttrs), kOneType, 1};

}  // namespace mqsim
