// Attributes of namelists, processes, topics, listeners, services, authentication
// information objects and subscriptions, each table in display order.
#include "model/attrs_tables.h"

namespace mqsim {

namespace {
// Flag shorthands. DO marks attributes such as TOPICSTR, SELECTOR and WSCHEMA that carry the
// define-only flag.
constexpr uint16_t S = kSettable, RO = kReadOnly, DO = kDefineOnly;
using K = AttrKind;
// Expands to the ALTDATE and ALTTIME rows, which take the table position where the macro appears.
// In kTopicAttrs that position is mid-table, just before PMSGDLV.
#define STAMPS MQSIM_ALTERATION_STAMPS
// Subtype list used by every class in this file except AUTHINFO, and always paired with a subtype
// count of 1.
const char* const* const kOneType = kNoSubtypes;

// NAMCOUNT is flagged live rather than settable, with range 0..256 and default 0. NAMES is the one
// List row.
const AttrDef kNamelistAttrs[] = {
    {"NAMELIST", K::Name, kKey, 0, 0, "", nullptr, 0, 48},
    {"NAMCOUNT", K::Int, kLive, 0, 0, "0", nullptr, 0, 256},
    {"NAMES", K::List, S, 0, 0, "", nullptr, 0, 48},
    {"DESCR", K::Str, S, 0, 0, "", nullptr, 0, 64},
    STAMPS,
};

// No row carries a subtype mask, so every attribute applies to every process. APPLTYPE defaults to
// UNIX.
const AttrDef kProcessAttrs[] = {
    {"PROCESS", K::Name, kKey, 0, 0, "", nullptr, 0, 48},
    {"DESCR", K::Str, S, 0, 0, "", nullptr, 0, 64},
    {"APPLICID", K::Str, S, 0, 0, "", nullptr, 0, 256},
    {"USERDATA", K::Str, S, 0, 0, "", nullptr, 0, 128},
    {"ENVRDATA", K::Str, S, 0, 0, "", nullptr, 0, 128},
    {"APPLTYPE", K::Enum, S, 0, 0, "UNIX",
     "UNIX|CICS|DEF|DOS|IMS|MVS|NSK|OS2|OS400|VMS|WINDOWS|WINDOWSNT", 0, 0},
    STAMPS,
};

// Shorthand for the ASPARENT default that most topic rows share. It is undefined right after the
// table.
#define AP "ASPARENT"
// TYPE is both a key and read-only, with LOCAL as its only choice, and TOPICSTR can be set only at
// define time. DEFPRTY and CAPEXPRY are Int rows whose choice lists hold the words accepted
// besides numbers, so their stored default is ASPARENT rather than digits. CAPEXPRY's numeric
// range starts at 1.
const AttrDef kTopicAttrs[] = {
    {"TOPIC", K::Name, kKey, 0, 0, "", nullptr, 0, 48},
    {"TYPE", K::Enum, RO | kKey, 0, 0, "LOCAL", "LOCAL", 0, 0},
    {"TOPICSTR", K::Str, DO, 0, 0, "", nullptr, 0, 10240},
    {"DESCR", K::Str, S, 0, 0, "", nullptr, 0, 64},
    {"CLUSTER", K::Str, S, 0, 0, "", nullptr, 0, 48},
    {"CLROUTE", K::Enum, S, 0, 0, "DIRECT", "DIRECT|TOPICHOST", 0, 0},
    {"DURSUB", K::Enum, S, 0, 0, AP, "ASPARENT|NO|YES", 0, 0},
    {"PUB", K::Enum, S, 0, 0, AP, "ASPARENT|ENABLED|DISABLED", 0, 0},
    {"SUB", K::Enum, S, 0, 0, AP, "ASPARENT|ENABLED|DISABLED", 0, 0},
    {"DEFPSIST", K::Enum, S, 0, 0, AP, "ASPARENT|NO|YES", 0, 0},
    {"DEFPRTY", K::Int, S, 0, 0, AP, "ASPARENT", 0, 9},
    {"DEFPRESP", K::Enum, S, 0, 0, AP, "ASPARENT|SYNC|ASYNC", 0, 0},
    STAMPS,
    {"PMSGDLV", K::Enum, S, 0, 0, AP, "ASPARENT|ALL|ALLAVAIL|ALLDUR", 0, 0},
    {"NPMSGDLV", K::Enum, S, 0, 0, AP, "ASPARENT|ALL|ALLAVAIL|ALLDUR", 0, 0},
    {"PUBSCOPE", K::Enum, S, 0, 0, AP, "ASPARENT|QMGR|ALL", 0, 0},
    {"SUBSCOPE", K::Enum, S, 0, 0, AP, "ASPARENT|QMGR|ALL", 0, 0},
    {"PROXYSUB", K::Enum, S, 0, 0, "FIRSTUSE", "FIRSTUSE|FORCE", 0, 0},
    {"WILDCARD", K::Enum, S, 0, 0, "PASSTHRU", "PASSTHRU|BLOCK", 0, 0},
    {"MDURMDL", K::Str, S, 0, 0, "", nullptr, 0, 48},
    {"MNDURMDL", K::Str, S, 0, 0, "", nullptr, 0, 48},
    {"MCAST", K::Enum, S, 0, 0, AP, "ASPARENT|ENABLED|DISABLED|ONLY", 0, 0},
    {"COMMINFO", K::Str, S, 0, 0, "", nullptr, 0, 48},
    {"USEDLQ", K::Enum, S, 0, 0, AP, "ASPARENT|NO|YES", 0, 0},
    {"CUSTOM", K::Str, S, 0, 0, "", nullptr, 0, 128},
    {"CAPEXPRY", K::Int, S, 0, 0, AP, "ASPARENT|NOLIMIT", 1, 999999999},
};
#undef AP

// TRPTYPE offers TCP alone, and PORT is bounded to 0..65535 with default 0.
const AttrDef kListenerAttrs[] = {
    {"LISTENER", K::Name, kKey, 0, 0, "", nullptr, 0, 48},
    {"CONTROL", K::Enum, S, 0, 0, "MANUAL", "MANUAL|QMGR|STARTONLY", 0, 0},
    {"TRPTYPE", K::Enum, S, 0, 0, "TCP", "TCP", 0, 0},
    {"PORT", K::Int, S, 0, 0, "0", nullptr, 0, 65535},
    {"IPADDR", K::Str, S, 0, 0, "", nullptr, 0, 48},
    {"BACKLOG", K::Int, S, 0, 0, "0", nullptr, 0, 999999999},
    {"DESCR", K::Str, S, 0, 0, "", nullptr, 0, 64},
    STAMPS,
};

// The SERVICE name is held to 32, not the 48 of the other names in this file. The command,
// argument and output rows share a limit of 255.
const AttrDef kServiceAttrs[] = {
    {"SERVICE", K::Name, kKey, 0, 0, "", nullptr, 0, 32},
    {"CONTROL", K::Enum, S, 0, 0, "MANUAL", "MANUAL|QMGR|STARTONLY", 0, 0},
    {"SERVTYPE", K::Enum, S, 0, 0, "COMMAND", "COMMAND|SERVER", 0, 0},
    {"STARTCMD", K::Str, S, 0, 0, "", nullptr, 0, 255},
    {"STARTARG", K::Str, S, 0, 0, "", nullptr, 0, 255},
    {"STOPCMD", K::Str, S, 0, 0, "", nullptr, 0, 255},
    {"STOPARG", K::Str, S, 0, 0, "", nullptr, 0, 255},
    {"STDOUT", K::Str, S, 0, 0, "", nullptr, 0, 255},
    {"STDERR", K::Str, S, 0, 0, "", nullptr, 0, 255},
    {"DESCR", K::Str, S, 0, 0, "", nullptr, 0, 64},
    STAMPS,
};

// Masks over the four authentication information types. IDPW covers both user id and password
// types, while OCSPURL and AUTHENMD name AIOCSP and AIIDPWOS directly.
constexpr uint32_t IDPW = AIIDPWOS | AIIDPWLDAP, LDAP = AIIDPWLDAP, CRL = AICRL;
// AUTHTYPE is the subtype row, and each row's mask decides which types show it. For example,
// CONNAME, LDAPUSER and LDAPPWD apply to CRLLDAP and IDPWLDAP, but not to OCSP or IDPWOS.
const AttrDef kAuthInfoAttrs[] = {
    {"AUTHINFO", K::Name, kKey, 0, 0, "", nullptr, 0, 48},
    {"AUTHTYPE", K::Type, kKey, 0, 0, "", nullptr, 0, 0},
    {"ADOPTCTX", K::Enum, S, IDPW, 0, "NO", "NO|YES", 0, 0},
    {"DESCR", K::Str, S, 0, 0, "", nullptr, 0, 64},
    {"CONNAME", K::Str, S, CRL | LDAP, 0, "", nullptr, 0, 264},
    {"CHCKCLNT", K::Enum, S, IDPW, 0, "REQDADM", "NONE|OPTIONAL|REQUIRED|REQDADM", 0, 0},
    {"CHCKLOCL", K::Enum, S, IDPW, 0, "OPTIONAL", "NONE|OPTIONAL|REQUIRED|REQDADM", 0, 0},
    {"CLASSGRP", K::Str, S, LDAP, 0, "", nullptr, 0, 128},
    {"CLASSUSR", K::Str, S, LDAP, 0, "", nullptr, 0, 128},
    {"FAILDLAY", K::Int, S, IDPW, 0, "1", nullptr, 0, 60},
    {"FINDGRP", K::Str, S, LDAP, 0, "", nullptr, 0, 128},
    {"BASEDNG", K::Str, S, LDAP, 0, "", nullptr, 0, 1024},
    {"BASEDNU", K::Str, S, LDAP, 0, "", nullptr, 0, 1024},
    {"LDAPUSER", K::Str, S, CRL | LDAP, 0, "", nullptr, 0, 1024},
    {"LDAPPWD", K::Str, S | kSecret, CRL | LDAP, 0, "", nullptr, 0, 32},
    {"SHORTUSR", K::Str, S, LDAP, 0, "", nullptr, 0, 128},
    {"GRPFIELD", K::Str, S, LDAP, 0, "", nullptr, 0, 128},
    {"USRFIELD", K::Str, S, LDAP, 0, "", nullptr, 0, 128},
    {"AUTHORMD", K::Enum, S, IDPW, 0, "OS", "OS|SEARCHGRP|SEARCHUSR|SRCHGRPSN", 0, 0},
    {"NESTGRP", K::Enum, S, LDAP, 0, "NO", "NO|YES", 0, 0},
    {"SECCOMM", K::Enum, S, LDAP, 0, "NO", "NO|YES|ANON", 0, 0},
    {"OCSPURL", K::Str, S, AIOCSP, 0, "", nullptr, 0, 256},
    {"AUTHENMD", K::Enum, S, AIIDPWOS, 0, "OS", "OS|PAM", 0, 0},
    STAMPS,
};
// Subtype names. The literal 4 in kAuthInfoClass must stay equal to this list's length.
const char* const kAuthTypes[] = {"CRLLDAP", "OCSP", "IDPWOS", "IDPWLDAP"};

// There are two key rows: SUBID, which is also read-only, and SUB, whose name may run to 10240.
// PUBACCT and DESTCORL default to runs of zeros that fill their 64- and 48-character limits.
// PUBPRTY is an Enum whose choices include the digits 0 to 9, so priorities are checked as words.
// SUBLEVEL, by contrast, is an Int fixed at define time within 0..9.
const AttrDef kSubAttrs[] = {
    {"SUBID", K::Str, kKey | RO, 0, 0, "", nullptr, 0, 48},
    {"SUB", K::Name, kKey, 0, 0, "", nullptr, 0, 10240},
    {"TOPICSTR", K::Str, DO, 0, 0, "", nullptr, 0, 10240},
    {"TOPICOBJ", K::Str, DO, 0, 0, "", nullptr, 0, 48},
    {"DISTYPE", K::Enum, RO, 0, 0, "RESOLVED", "RESOLVED", 0, 0},
    {"DEST", K::Str, S, 0, 0, "", nullptr, 0, 48},
    {"DESTQMGR", K::Str, S, 0, 0, "", nullptr, 0, 48},
    {"PUBAPPID", K::Str, S, 0, 0, "", nullptr, 0, 32},
    {"SELECTOR", K::Str, DO, 0, 0, "", nullptr, 0, 10240},
    {"SELTYPE", K::Enum, RO, 0, 0, "NONE", "NONE|STANDARD|EXTENDED", 0, 0},
    {"USERDATA", K::Str, S, 0, 0, "", nullptr, 0, 10240},
    {"PUBACCT", K::Str, S, 0, 0, "0000000000000000000000000000000000000000000000000000000000000000",
     nullptr, 0, 64},
    {"DESTCORL", K::Str, S, 0, 0, "000000000000000000000000000000000000000000000000", nullptr, 0, 48},
    {"DESTCLAS", K::Enum, DO, 0, 0, "PROVIDED", "PROVIDED|MANAGED", 0, 0},
    {"DURABLE", K::Enum, RO, 0, 0, "YES", "YES|NO", 0, 0},
    {"EXPIRY", K::Int, S, 0, 0, "UNLIMITED", "UNLIMITED", 0, 999999999},
    {"PSPROP", K::Enum, S, 0, 0, "MSGPROP", "NONE|COMPAT|MSGPROP|RFH2", 0, 0},
    {"PUBPRTY", K::Enum, S, 0, 0, "ASPUB", "ASPUB|ASQDEF|0|1|2|3|4|5|6|7|8|9", 0, 0},
    {"REQONLY", K::Enum, S, 0, 0, "NO", "NO|YES", 0, 0},
    {"SUBSCOPE", K::Enum, DO, 0, 0, "ALL", "ALL|QMGR", 0, 0},
    {"SUBLEVEL", K::Int, DO, 0, 0, "1", nullptr, 0, 9},
    {"SUBTYPE", K::Enum, RO, 0, 0, "ADMIN", "ADMIN|API|PROXY", 0, 0},
    {"VARUSER", K::Enum, S, 0, 0, "ANY", "ANY|FIXED", 0, 0},
    {"WSCHEMA", K::Enum, DO, 0, 0, "TOPIC", "TOPIC|CHAR", 0, 0},
    {"SUBUSER", K::Str, S, 0, 0, "", nullptr, 0, 12},
    {"CRDATE", K::Date, RO, 0, 0, "", nullptr, 0, 10},
    {"CRTIME", K::Time, RO, 0, 0, "", nullptr, 0, 8},
    STAMPS,
};
#undef STAMPS

// Element count of a table, deduced from the array type at compile time and returned as int.
// Passing a pointer instead of an array does not compile.
template <size_t N>
constexpr int Count(const AttrDef (&)[N]) { return static_cast<int>(N); }
}  // namespace

// Each class pairs its table and attribute count with its subtype names and their number.
const ClassDef kNamelistClass = {ObjClass::Namelist, "NAMELIST", kNamelistAttrs,
                                 Count(kNamelistAttrs), kOneType, 1};
const ClassDef kProcessClass = {ObjClass::Process, "PROCESS", kProcessAttrs,
                                Count(kProcessAttrs), kOneType, 1};
const ClassDef kTopicClass = {ObjClass::Topic, "TOPIC", kTopicAttrs, Count(kTopicAttrs),
                              kOneType, 1};
const ClassDef kListenerClass = {ObjClass::Listener, "LISTENER", kListenerAttrs,
                                 Count(kListenerAttrs), kOneType, 1};
const ClassDef kServiceClass = {ObjClass::Service, "SERVICE", kServiceAttrs,
                                Count(kServiceAttrs), kOneType, 1};
// The only class in this file with subtypes, and it has four of them.
const ClassDef kAuthInfoClass = {ObjClass::AuthInfo, "AUTHINFO", kAuthInfoAttrs,
                                 Count(kAuthInfoAttrs), kAuthTypes, 4};
const ClassDef kSubClass = {ObjClass::Sub, "SUB", kSubAttrs, Count(kSubAttrs), kOneType, 1};

}  // namespace mqsim
