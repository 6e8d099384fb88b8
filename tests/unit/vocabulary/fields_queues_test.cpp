// Consistency of the attribute tables of queues, the queue manager, names,
// publish/subscribe and the z/OS objects: well-formed rows, ordered unique names,
// value tables that end, IBM MQ's keywords all present, and the rows other parts
// of the program rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fields_check.h"
#include "vocabulary/mqsc_tables.h"
#include "vocabulary/values_mqsc_common.h"

namespace {

using fieldcheck::Bare;
using fieldcheck::Find;
using fieldcheck::Rows;
using fieldcheck::TableRef;
using fieldcheck::Values;

// Every object type of this group and its table; the queue types share QueueFields.
const std::vector<TableRef> kTables = {
    {"QLOCAL", QueueFields, 'l'},      {"QMODEL", QueueFields, 'm'},
    {"QREMOTE", QueueFields, 'r'},     {"QALIAS", QueueFields, 'a'},
    {"QUEUE", QueueFields, 'q'},       {"QCLUSTER", QClusterFields, 'a'},
    {"QSTATUS", QStatusFields, 'a'},   {"QSTATS", QStatsFields, 'a'},
    {"QMGR", QmgrFields, 'a'},         {"QMSTATUS", QmStatusFields, 'a'},
    {"NAMELIST", NamelistFields, 'n'}, {"PROCESS", ProcessFields, 'p'},
    {"TOPIC", TopicFields, 'a'},       {"TOPICSTR", TopicStrFields, 'a'},
    {"TPSTATUS", TpStatusFields, 'a'}, {"SUB", SubFields, 'a'},
    {"SBSTATUS", SbStatusFields, 'a'}, {"PUBSUB", PubSubFields, 'a'},
    {"TCLUSTER", TClusterFields, 'a'}, {"STGCLASS", StgClassFields, 'a'},
    {"CFSTRUCT", CfStructFields, 'a'}, {"CFSTATUS", CfStatusFields, 'a'},
    {"BUFFPOOL", BuffPoolFields, 'a'}, {"PSID", PsidFields, 'a'},
    {"SMDS", SmdsFields, 'a'},         {"SMDSCONN", SmdsConnFields, 'a'},
    {"LOG", LogFields, 'a'},           {"ARCHIVE", ArchiveFields, 'a'},
    {"MAXSMSGS", MaxSmsgsFields, 'a'}, {"USAGE", UsageFields, 'a'},
    {"GROUP", GroupFields, 'a'},       {"THREAD", ThreadFields, 'a'},
    {"SYSTEM", SystemFields, 'a'},
};

// Reference rows ("VERB OBJTYPE" or "VERB OBJTYPE KEYWORD") left out on purpose,
// with the reason.
const std::set<std::string> kLeftOut = {
    // START QMGR runs from the z/OS console: the queue manager, and so its command
    // server, is not running yet.
    "START QMGR",
    // PURGE and NOPURGE belong to DELETE QLOCAL only (the other queue types hold no
    // messages).
    "DELETE QALIAS PURGE", "DELETE QALIAS NOPURGE", "DELETE QMODEL PURGE",
    "DELETE QMODEL NOPURGE", "DELETE QREMOTE PURGE", "DELETE QREMOTE NOPURGE",
    // FIXED4KB is a value of PAGECLAS, not a keyword of its own.
    "DEFINE BUFFPOOL FIXED4KB",
};

TEST(FieldsQueues, RowsAreWellFormedUniqueAndAlphabetical) {
  for (const TableRef* t : fieldcheck::Distinct(kTables)) {
    EXPECT_FALSE(Rows(t->fields).empty()) << t->objType << " has no attributes";
    fieldcheck::ExpectWellFormed(*t);
    fieldcheck::ExpectUniqueAlphabetical(*t);
  }
}

// IBM MQ 9.4's keywords of every verb and object type of this group: each one is in
// the object's table, for that verb and object class, with the listed values.
TEST(FieldsQueues, ReferenceKeywordsArePresent) {
  ASSERT_FALSE(fieldcheck::ReadKeywordReference().empty()) << "mqsc-keywords.tsv not found";
  EXPECT_GT(fieldcheck::ExpectReferenceKeywords(kTables, kLeftOut, {}), 0);
}

// Rows the rest of the program depends on.
TEST(FieldsQueues, TellingRows) {
  const MqscField* curdepth = Find(QueueFields, "CURDEPTH");
  ASSERT_NE(curdepth, nullptr);
  EXPECT_STREQ(curdepth->verbs, "d");
  EXPECT_STREQ(curdepth->objects, "q l");
  EXPECT_STREQ(curdepth->type, "i");

  const MqscField* maxmsgl = Find(QueueFields, "MAXMSGL");
  ASSERT_NE(maxmsgl, nullptr);
  EXPECT_STREQ(maxmsgl->verbs, "d D*A*");
  EXPECT_EQ(maxmsgl->flags & MQSC_FLD_UNITS, MQSC_UNIT_BYTES);

  const MqscField* acctq = Find(QueueFields, "ACCTQ");
  ASSERT_NE(acctq, nullptr);
  EXPECT_EQ(acctq->level.need, 26);
  EXPECT_NE(acctq->flags & MQSC_FLD_BY_OBJECT, 0u);
  std::map<std::string, int32_t> applies;
  for (const MqscValue* v : Values(acctq->values)) applies[v->keyword] = v->objects;
  EXPECT_EQ(applies, (std::map<std::string, int32_t>{
                         {"QMGR", MQSC_VALUE_QUEUE | MQSC_VALUE_CHANNEL},
                         {"ON", MQSC_VALUE_ALL},
                         {"OFF", MQSC_VALUE_ALL},
                         {"NONE", MQSC_VALUE_QMGR}}));
}

// CURD abbreviates one queue attribute; CLUS abbreviates several.
TEST(FieldsQueues, QueueAbbreviations) {
  auto matches = [](const char* prefix) {
    std::vector<std::string> out;
    for (const MqscField* f : Rows(QueueFields))
      if (Bare(f->name).rfind(prefix, 0) == 0) out.push_back(Bare(f->name));
    return out;
  };
  EXPECT_EQ(matches("CURD"), std::vector<std::string>{"CURDEPTH"});
  std::vector<std::string> clus = matches("CLUS");
  for (const char* name : {"CLUSTER", "CLUSNL", "CLUSDATE", "CLUSTIME", "CLUSQMGR", "CLUSQT"})
    EXPECT_NE(std::find(clus.begin(), clus.end(), name), clus.end()) << name;
}

// Attributes that name other objects let completion offer cached names.
TEST(FieldsQueues, NamedObjects) {
  struct Case { MqscField* table; const char* name; const MqscObjectDesc* object; } cases[] = {
      {QueueFields, "INITQ", &ObjDescQueue},     {QueueFields, "BOQNAME", &ObjDescQueue},
      {QueueFields, "XMITQ", &ObjDescQueue},     {QueueFields, "PROCESS", &ObjDescProcess},
      {QueueFields, "CLUSNL", &ObjDescNamelist}, {QmgrFields, "DEADQ", &ObjDescQueue},
      {QmgrFields, "DEFXMITQ", &ObjDescQueue},   {QmgrFields, "REPOSNL", &ObjDescNamelist},
      {QmgrFields, "CONNAUTH", &ObjDescAuthInfo}, {TopicFields, "MDURMDL", &ObjDescQueue},
      {SubFields, "TOPICOBJ", &ObjDescTopic},    {SubFields, "DEST", &ObjDescQueue},
      {NamelistFields, "LIKE", &ObjDescNamelist}, {ProcessFields, "LIKE", &ObjDescProcess},
  };
  for (const Case& c : cases) {
    const MqscField* f = Find(c.table, c.name);
    ASSERT_NE(f, nullptr) << c.name;
    EXPECT_EQ(f->object, c.object) << c.name;
  }
}

// A value meant for some objects only is offered by object only when its attribute
// says so; the queue and queue manager tables share such value tables.
TEST(FieldsQueues, ObjectValuesNeedTheByObjectFlag) {
  for (const TableRef* t : fieldcheck::Distinct(kTables)) {
    for (const MqscField* f : Rows(t->fields)) {
      if (!f->values) continue;
      bool byObject = false;
      for (const MqscValue* v : Values(f->values))
        byObject |= v->objects != MQSC_VALUE_ALL && v->objects != MQSC_VALUE_NEVER;
      if (byObject) {
        EXPECT_NE(f->flags & MQSC_FLD_BY_OBJECT, 0u) << t->objType << " " << f->name;
      }
    }
  }
  // The queue manager is never offered QMGR for what it decides itself.
  std::map<std::string, int32_t> clwluseq;
  for (const MqscValue* v : Values(Find(QmgrFields, "CLWLUSEQ")->values))
    clwluseq[v->keyword] = v->objects;
  EXPECT_EQ(clwluseq["QMGR"], MQSC_VALUE_QUEUE);
}

// The attributes of real IBM MQ 9.x replies are all known, so the unhandled-attribute
// check stays quiet on them (DISPLAY QMGR ALL and QMSTATUS ALL of 9.4.2, QLOCAL ALL,
// QSTATUS TYPE(QUEUE) and TYPE(HANDLE)).
TEST(FieldsQueues, ReplyAttributesAreKnown) {
  struct Case { MqscField* table; const char* names; } cases[] = {
      {QmgrFields,
       "QMNAME ACCTCONO ACCTINT ACCTMQI ACCTQ ACTIVREC ACTVCONO ACTVTRC ADVCAP ALTDATE ALTTIME "
       "AMQPCAP AUTHOREV CCSID CERTLABL CERTVPOL CHAD CHADEV CHADEXIT CHLEV CHLAUTH CLWLDATA "
       "CLWLEXIT CLWLLEN CLWLMRUC CLWLUSEQ CMDEV CMDLEVEL COMMANDQ CONFIGEV CONNAUTH CRDATE "
       "CRTIME CUSTOM DEADQ DEFCLXQ DEFXMITQ DESCR DISTL IMGINTVL IMGLOGLN IMGRCOVO IMGRCOVQ "
       "IMGSCHED INHIBTEV INITKEY IPADDRV LOCALEV LOGGEREV MARKINT MAXHANDS MAXMSGL MAXPROPL "
       "MAXPRTY MAXUMSGS MONACLS MONCHL MONQ PARENT PERFMEV PLATFORM PSMODE PSCLUS PSNPMSG "
       "PSNPRES PSRTYCNT PSSYNCPT QMID REMOTEEV REPOS REPOSNL REVDNS ROUTEREC SCHINIT SCMDSERV "
       "SPLCAP SSLCRLNL SSLCRYP SSLEV SSLFIPS KEYRPWD SSLKEYR SSLRKEYC STATACLS STATCHL STATINT "
       "STATMQI STATQ STRSTPEV SUITEB SYNCPT TREELIFE TRIGINT VERSION XRCAP"},
      {QmStatusFields,
       "QMNAME TYPE STATUS AUTOCLUS CHINIT CHKPTCNT CHKPTOPS CHKPTSZ CMDSERV CONNS DATFSSZ "
       "DATFSUSE DATPATH DISKLSN GRPLSN GRPNAME GRPROLE HOSTNAME INSTANCE INSTDESC INSTNAME "
       "INSTPATH LDAPCONN LOGEXTSZ LOGFSSZ LOGFSUSE LOGINUSE LOGPATH LOGPRIM LOGSEC LOGSTRDA "
       "LOGSTRL LOGSTRTI LOGTYPE LOGUTIL QMFSSZ QMFSUSE QUORUM REUSESZ STANDBY STARTDA STARTTI "
       "UNICLUS"},
      {QueueFields,
       "QUEUE TYPE ACCTQ ALTDATE ALTTIME BOQNAME BOTHRESH CLUSNL CLUSTER CLCHNAME CLWLPRTY "
       "CLWLRANK CLWLUSEQ CRDATE CRTIME CURDEPTH CUSTOM DEFBIND DEFPRTY DEFPSIST DEFPRESP "
       "DEFREADA DEFSOPT DEFTYPE DESCR DISTL GET HARDENBO INITQ IPPROCS MAXDEPTH MAXMSGL MONQ "
       "MSGDLVSQ NOTRIGGER NPMCLASS OPPROCS PROCESS PUT PROPCTL QDEPTHHI QDEPTHLO QDPHIEV "
       "QDPLOEV QDPMAXEV QSVCIEV QSVCINT RETINTVL SCOPE SHARE STATQ TRIGDATA TRIGDPTH TRIGMPRI "
       "TRIGTYPE USAGE"},
      {QStatusFields,
       "QUEUE TYPE CURDEPTH CURFSIZE CURMAXFS IPPROCS LGETDATE LGETTIME LPUTDATE LPUTTIME "
       "MEDIALOG MONQ MSGAGE OPPROCS QTIME UNCOM APPLDESC APPLTAG APPLTYPE BROWSE CHANNEL "
       "CONNAME ASTATE HSTATE INPUT INQUIRE OUTPUT PID QMURID SET TID URID URTYPE USERID"},
  };
  for (const Case& c : cases) {
    std::istringstream names(c.names);
    std::string name;
    while (names >> name) EXPECT_NE(Find(c.table, name), nullptr) << name;
  }
}

}  // namespace
