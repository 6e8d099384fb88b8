// Verb and object-type tables of the MQSC language as the command server takes it.
#include "mqsc/verbs.h"

#include "mqi/commands.h"
#include "util/text.h"

namespace mqsim {

namespace {
// Turns a Verb into its bit in ObjTypeDef::verbs by shifting 1 by the enum's position, the same
// bit that Accepts tests. Example: Define is position 2, so B(Verb::Define) is 4. Only the eight
// verbs before Count fit in the uint8_t mask.
constexpr uint8_t B(Verb v) { return static_cast<uint8_t>(1u << static_cast<int>(v)); }
// The mask for object types that take DEFINE, ALTER, DELETE and DISPLAY: bits 2, 0, 3 and 4, which
// give 4 + 1 + 8 + 16 = 29.
constexpr uint8_t kDADD = B(Verb::Define) | B(Verb::Alter) | B(Verb::Delete) | B(Verb::Display);

// FindVerb searches this table in order. Only ALTER, DEFINE and DISPLAY accept a short form (ALT,
// DEF, DIS); the others have "" as abbr.
const VerbDef kVerbs[] = {
    {Verb::Alter, "ALTER", "ALT"},     {Verb::Clear, "CLEAR", ""},
    {Verb::Define, "DEFINE", "DEF"},   {Verb::Delete, "DELETE", ""},
    {Verb::Display, "DISPLAY", "DIS"}, {Verb::Ping, "PING", ""},
    {Verb::Reset, "RESET", ""},        {Verb::Set, "SET", ""},
};

// The mask for types taken by SET, DELETE and DISPLAY: 128 + 8 + 16 = 152.
constexpr uint8_t kSetDel = B(Verb::Set) | B(Verb::Delete) | B(Verb::Display);
// The mask for display-only types. Some rows write B(Verb::Display) directly, which has the same
// value.
constexpr uint8_t kDis = B(Verb::Display);

// Columns are word, abbreviation, target, class, subtype, verb mask and nameRequired. Rows with
// Target::Object name stored objects. The four specific queue words fix the subtype (QL, QM, QA,
// QR), while QUEUE has 0, so the subtype comes from the command. Only QLOCAL adds CLEAR, and only
// QMGR takes PING. PcfCommandOf turns a row and a verb into the reply's command code.
const ObjTypeDef kObjTypes[] = {
    {"AUTHINFO", "", Target::Object, ObjClass::AuthInfo, 0, kDADD, true},
    {"AUTHREC", "", Target::AuthRec, ObjClass::AuthRec, 0, kSetDel, false},
    {"AUTHSERV", "", Target::AuthServ, ObjClass::QMgr, 0, kDis, false},
    {"CHANNEL", "CHL", Target::Object, ObjClass::Channel, 0, kDADD, true},
    {"CHLAUTH", "", Target::ChlAuth, ObjClass::ChlAuth, 0, B(Verb::Set) | kDis, true},
    {"CHSTATUS", "CHS", Target::ChStatus, ObjClass::Channel, 0, B(Verb::Display), true},
    {"CLUSQMGR", "", Target::ClusQmgr, ObjClass::Channel, 0, kDis, true},
    {"COMMINFO", "", Target::Object, ObjClass::CommInfo, 0, kDADD, true},
    {"CONN", "", Target::Conn, ObjClass::QMgr, 0, B(Verb::Display), true},
    {"LISTENER", "LSTR", Target::Object, ObjClass::Listener, 0, kDADD, true},
    {"LSSTATUS", "", Target::LsStatus, ObjClass::Listener, 0, B(Verb::Display), true},
    {"NAMELIST", "NL", Target::Object, ObjClass::Namelist, 0, kDADD, true},
    {"POLICY", "", Target::Object, ObjClass::Policy, 0, kSetDel, true},
    {"PROCESS", "PRO", Target::Object, ObjClass::Process, 0, kDADD, true},
    {"PUBSUB", "", Target::PubSub, ObjClass::QMgr, 0, kDis, false},
    {"QALIAS", "QA", Target::Object, ObjClass::Queue, QA, kDADD, true},
    {"QCLUSTER", "QC", Target::QCluster, ObjClass::Queue, 0, kDis, true},
    {"QLOCAL", "QL", Target::Object, ObjClass::Queue, QL, kDADD | B(Verb::Clear), true},
    {"QMGR", "", Target::QMgr, ObjClass::QMgr, 0,
     B(Verb::Alter) | B(Verb::Display) | B(Verb::Ping), false},
    {"QMODEL", "QM", Target::Object, ObjClass::Queue, QM, kDADD, true},
    {"QMSTATUS", "", Target::QmStatus, ObjClass::QMgr, 0, B(Verb::Display), false},
    {"QREMOTE", "QR", Target::Object, ObjClass::Queue, QR, kDADD, true},
    {"QSTATUS", "QS", Target::QStatus, ObjClass::Queue, 0, B(Verb::Display), true},
    {"QUEUE", "Q", Target::Object, ObjClass::Queue, 0, B(Verb::Display), true},
    {"SBSTATUS", "", Target::SbStatus, ObjClass::Sub, 0, kDis, false},
    {"SERVICE", "", Target::Object, ObjClass::Service, 0, kDADD, true},
    {"SUB", "", Target::Object, ObjClass::Sub, 0, kDADD, false},
    {"SVSTATUS", "", Target::SvStatus, ObjClass::Service, 0, kDis, true},
    {"TCLUSTER", "", Target::TCluster, ObjClass::Topic, 0, kDis, true},
    {"TOPIC", "", Target::Object, ObjClass::Topic, 0, kDADD, true},
    {"TPSTATUS", "TPS", Target::TpStatus, ObjClass::Topic, 0, kDis, true},
};
}  // namespace

// A linear, case-insensitive search on the full word, or on the abbreviation when abbr is
// non-empty; the *v.abbr test means a word is never compared with an empty abbreviation. It
// returns a pointer into the static table, or nullptr when nothing matches.
const VerbDef* FindVerb(std::string_view word) {
  for (const VerbDef& v : kVerbs)
    if (EqualNoCase(v.word, word) || (*v.abbr && EqualNoCase(v.abbr, word))) return &v;
  return nullptr;
}

// PROC is accepted as a second short form of PROCESS, besides PRO in the table, by rewriting the
// word before the search. Each row holds only one abbreviation. Matching otherwise works as in
// FindVerb.
const ObjTypeDef* FindObjType(std::string_view word) {
  if (EqualNoCase(word, "PROC")) word = "PROCESS";
  for (const ObjTypeDef& o : kObjTypes)
    if (EqualNoCase(o.word, word) || (*o.abbr && EqualNoCase(o.abbr, word))) return &o;
  return nullptr;
}

// Returns the whole table and writes its row count (31) through count, which must point to an int.
const ObjTypeDef* ObjTypes(int* count) {
  *count = static_cast<int>(sizeof kObjTypes / sizeof kObjTypes[0]);
  return kObjTypes;
}

// Same as ObjTypes for the verb table, whose count is 8.
const VerbDef* Verbs(int* count) {
  *count = static_cast<int>(sizeof kVerbs / sizeof kVerbs[0]);
  return kVerbs;
}

namespace {
// Command codes per object class: create, change, delete, inquire.
struct ClassCommands { MQLONG create, change, del, inquire; };
// Maps a class to its create, change, delete and inquire codes. Policy and AuthRec use their SET
// code for both create and change. ChlAuth uses its SET code for delete as well.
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
    case ObjClass::CommInfo:
      return {MQCMD_CREATE_COMM_INFO, MQCMD_CHANGE_COMM_INFO, MQCMD_DELETE_COMM_INFO, MQCMD_INQUIRE_COMM_INFO};
    case ObjClass::Policy:
      return {MQCMD_SET_PROT_POLICY, MQCMD_SET_PROT_POLICY, MQCMD_DELETE_PROT_POLICY, MQCMD_INQUIRE_PROT_POLICY};
    case ObjClass::ChlAuth:
      return {MQCMD_SET_CHLAUTH_REC, MQCMD_SET_CHLAUTH_REC, MQCMD_SET_CHLAUTH_REC, MQCMD_INQUIRE_CHLAUTH_RECS};
    case ObjClass::AuthRec:
      return {MQCMD_SET_AUTH_REC, MQCMD_SET_AUTH_REC, MQCMD_DELETE_AUTH_REC, MQCMD_INQUIRE_AUTH_RECS};
    // The queue manager can only be changed and inquired. It shares the fallback return below,
    // which puts MQCMD_ESCAPE in the create and delete slots.
    case ObjClass::QMgr: break;
  }
  return {MQCMD_ESCAPE, MQCMD_CHANGE_Q_MGR, MQCMD_ESCAPE, MQCMD_INQUIRE_Q_MGR};
}
}  // namespace

// The order of resolution is this. A null obj gives MQCMD_ESCAPE. Status, pub/sub and cluster
// targets give one fixed code whatever the verb. QMGR chooses by verb. Object, ChlAuth and AuthRec
// rows go through CommandsOf, with the verb picking the slot.
MQLONG PcfCommandOf(Verb verb, const ObjTypeDef* obj) {
  if (!obj) return MQCMD_ESCAPE;
  switch (obj->target) {
    case Target::QStatus: return MQCMD_INQUIRE_Q_STATUS;
    case Target::ChStatus: return MQCMD_INQUIRE_CHANNEL_STATUS;
    case Target::Conn: return MQCMD_INQUIRE_CONNECTION;
    case Target::QmStatus: return MQCMD_INQUIRE_Q_MGR_STATUS;
    case Target::LsStatus: return MQCMD_INQUIRE_LISTENER_STATUS;
    case Target::QStats: return MQCMD_RESET_Q_STATS;
    case Target::PubSub: return MQCMD_INQUIRE_PUBSUB_STATUS;
    case Target::SbStatus: return MQCMD_INQUIRE_SUB_STATUS;
    case Target::SvStatus: return MQCMD_INQUIRE_SERVICE_STATUS;
    case Target::TpStatus: return MQCMD_INQUIRE_TOPIC_STATUS;
    case Target::AuthServ: return MQCMD_INQUIRE_AUTH_SERVICE;
    case Target::ClusQmgr: return MQCMD_INQUIRE_CLUSTER_Q_MGR;
    // Cluster queue and cluster topic displays reuse the plain inquire-queue and inquire-topic
    // codes.
    case Target::QCluster: return MQCMD_INQUIRE_Q;
    case Target::TCluster: return MQCMD_INQUIRE_TOPIC;
    case Target::ChlAuth:
    case Target::AuthRec: break;
    // For QMGR, PING and ALTER have their own codes. Every other verb, which in the table can only
    // be DISPLAY, gives the inquiry.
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
    // CLEAR gives the clear-queue code whatever the class; in the table only QLOCAL accepts CLEAR.
    case Verb::Clear: return MQCMD_CLEAR_Q;
    // SET uses the create slot, which holds the SET code for Policy, ChlAuth and AuthRec.
    case Verb::Set: return c.create;
    // Reset, Count, and Ping on any type other than QMGR all end here.
    default: return MQCMD_ESCAPE;
  }
}

}  // namespace mqsim
