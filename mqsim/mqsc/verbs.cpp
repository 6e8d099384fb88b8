// Verb and object-type tables of the MQSC language as the command server takes it.
#include "mqsc/verbs.h"

#include "mqi/commands.h"
#include "util/text.h"

namespace mqsim {

namespace {
constexpr uint8_t B(Verb v) { return static_cast<uint8_t>(1u << static_cast<int>(v)); }
constexpr uint8_t kDADD = B(Verb::Define) | B(Verb::Alter) | B(Verb::Delete) | B(Verb::Display);

const VerbDef kVerbs[] = {
    {Verb::Alter, "ALTER", "ALT"},     {Verb::Clear, "CLEAR", ""},
    {Verb::Define, "DEFINE", "DEF"},   {Verb::Delete, "DELETE", ""},
    {Verb::Display, "DISPLAY", "DIS"}, {Verb::Ping, "PING", ""},
    {Verb::Reset, "RESET", ""},
};

const ObjTypeDef kObjTypes[] = {
    {"AUTHINFO", "", Target::Object, ObjClass::AuthInfo, 0, kDADD, true},
    {"CHANNEL", "CHL", Target::Object, ObjClass::Channel, 0, kDADD, true},
    {"CHSTATUS", "CHS", Target::ChStatus, ObjClass::Channel, 0, B(Verb::Display), true},
    {"CONN", "", Target::Conn, ObjClass::QMgr, 0, B(Verb::Display), true},
    {"LISTENER", "LSTR", Target::Object, ObjClass::Listener, 0, kDADD, true},
    {"LSSTATUS", "", Target::LsStatus, ObjClass::Listener, 0, B(Verb::Display), true},
    {"NAMELIST", "NL", Target::Object, ObjClass::Namelist, 0, kDADD, true},
    {"PROCESS", "PRO", Target::Object, ObjClass::Process, 0, kDADD, true},
    {"QALIAS", "QA", Target::Object, ObjClass::Queue, QA, kDADD, true},
    {"QLOCAL", "QL", Target::Object, ObjClass::Queue, QL, kDADD | B(Verb::Clear), true},
    {"QMGR", "", Target::QMgr, ObjClass::QMgr, 0,
     B(Verb::Alter) | B(Verb::Display) | B(Verb::Ping), false},
    {"QMODEL", "QM", Target::Object, ObjClass::Queue, QM, kDADD, true},
    {"QMSTATUS", "", Target::QmStatus, ObjClass::QMgr, 0, B(Verb::Display), false},
    {"QREMOTE", "QR", Target::Object, ObjClass::Queue, QR, kDADD, true},
    {"QSTATUS", "QS", Target::QStatus, ObjClass::Queue, 0, B(Verb::Display), true},
    {"QUEUE", "Q", Target::Object, ObjClass::Queue, 0, B(Verb::Display), true},
    {"SERVICE", "", Target::Object, ObjClass::Service, 0, kDADD, true},
    {"SUB", "", Target::Object, ObjClass::Sub, 0, kDADD, false},
    {"TOPIC", "", Target::Object, ObjClass::Topic, 0, kDADD, true},
};
}  // namespace

const VerbDef* FindVerb(std::string_view word) {
  for (const VerbDef& v : kVerbs)
    if (EqualNoCase(v.word, word) || (*v.abbr && EqualNoCase(v.abbr, word))) return &v;
  return nullptr;
}

const ObjTypeDef* FindObjType(std::string_view word) {
  if (EqualNoCase(word, "PROC")) word = "PROCESS";
  for (const ObjTypeDef& o : kObjTypes)
    if (EqualNoCase(o.word, word) || (*o.abbr && EqualNoCase(o.abbr, word))) return &o;
  return nullptr;
}

const ObjTypeDef* ObjTypes(int* count) {
  *count = static_cast<int>(sizeof kObjTypes / sizeof kObjTypes[0]);
  return kObjTypes;
}

const VerbDef* Verbs(int* count) {
  *count = static_cast<int>(sizeof kVerbs / sizeof kVerbs[0]);
  return kVerbs;
}

namespace {
// Command codes per object class: create, change, delete, inquire.
struct ClassCommands { MQLONG create, change, del, inquire; };
ClassCommands CommandsOf(ObjClass cls) {
  switch (cls) {
    case ObjClass::Queue: return {MQCMD_CREATE_Q, MQCMD_CHANGE_Q, MQCMD_DELETE_Q, MQCMD_INQUIRE_Q};
    case ObjClass::Channel:
      return {MQCMD_CREATE_CHANNEL, MQCMD_CHANGE_CHANNEL, MQCMD_DELETE_CHANNEL, MQCMD_INQUIRE_CHANNEL};
    case ObjClass::Namelist:
      return {MQCMD_CREATE_NAMELIST, MQCMD_CHANGE_NAMELIST, MQCMD_DELETE_NAMELIST,
              MQCMD_INQUIRE_NAMELIST};
    case ObjClass::Process:
      return {MQCMD_CREATE_PROCESS, MQCMD_CHANGE_PROCESS, MQCMD_DELETE_PROCESS, MQCMD_INQUIRE_PROCESS};
    case ObjClass::Topic:
      return {MQCMD_CREATE_TOPIC, MQCMD_CHANGE_TOPIC, MQCMD_DELETE_TOPIC, MQCMD_INQUIRE_TOPIC};
    case ObjClass::Listener:
      return {MQCMD_CREATE_LISTENER, MQCMD_CHANGE_LISTENER, MQCMD_DELETE_LISTENER,
              MQCMD_INQUIRE_LISTENER};
    case ObjClass::Service:
      return {MQCMD_CREATE_SERVICE, MQCMD_CHANGE_SERVICE, MQCMD_DELETE_SERVICE, MQCMD_INQUIRE_SERVICE};
    case ObjClass::AuthInfo:
      return {MQCMD_CREATE_AUTH_INFO, MQCMD_CHANGE_AUTH_INFO, MQCMD_DELETE_AUTH_INFO,
              MQCMD_INQUIRE_AUTH_INFO};
    case ObjClass::Sub:
      return {MQCMD_CREATE_SUBSCRIPTION, MQCMD_CHANGE_SUBSCRIPTION, MQCMD_DELETE_SUBSCRIPTION,
              MQCMD_INQUIRE_SUBSCRIPTION};
    case ObjClass::QMgr: break;
  }
  return {MQCMD_ESCAPE, MQCMD_CHANGE_Q_MGR, MQCMD_ESCAPE, MQCMD_INQUIRE_Q_MGR};
}
}  // namespace

MQLONG PcfCommandOf(Verb verb, const ObjTypeDef* obj) {
  if (!obj) return MQCMD_ESCAPE;
  switch (obj->target) {
    case Target::QStatus: return MQCMD_INQUIRE_Q_STATUS;
    case Target::ChStatus: return MQCMD_INQUIRE_CHANNEL_STATUS;
    case Target::Conn: return MQCMD_INQUIRE_CONNECTION;
    case Target::QmStatus: return MQCMD_INQUIRE_Q_MGR_STATUS;
    case Target::LsStatus: return MQCMD_INQUIRE_LISTENER_STATUS;
    case Target::QStats: return MQCMD_RESET_Q_STATS;
    case Target::QMgr:
      return verb == Verb::Ping ? MQCMD_PING_Q_MGR
             : verb == Verb::Alter ? MQCMD_CHANGE_Q_MGR : MQCMD_INQUIRE_Q_MGR;
    case Target::Object: break;
  }
  ClassCommands c = CommandsOf(obj->cls);
  switch (verb) {
    case Verb::Define: return c.create;
    case Verb::Alter: return c.change;
    case Verb::Delete: return c.del;
    case Verb::Display: return c.inquire;
    case Verb::Clear: return MQCMD_CLEAR_Q;
    default: return MQCMD_ESCAPE;
  }
}

}  // namespace mqsim
