// Consistency of the attribute tables of channels, channel status, clusters,
// listeners and services, security, connections and the z/OS system objects:
// well-formed rows, ordered unique names, IBM MQ's keywords all present, the
// command-level conditions by platform and mode (client channel tables, weak
// CipherSpecs), and the rows other parts of the program rely on.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "fields_check.h"
#include "mqi/values.h"
#include "vocabulary/cmdlevel.h"
#include "vocabulary/mqsc_lookup.h"
#include "vocabulary/mqsc_tables.h"
#include "vocabulary/values_mqsc_channel.h"
#include "vocabulary/values_mqsc_common.h"

namespace {

using fieldcheck::Find;
using fieldcheck::TableRef;

const std::vector<TableRef> kTables = {
    {"CHANNEL", ChannelFields, 'c'},   {"CHSTATUS", ChStatusFields, 'a'},
    {"CHLAUTH", ChlAuthFields, 'a'},   {"CLUSQMGR", ClusQmgrFields, 'a'},
    {"CLUSTER", ClusterFields, 'a'},   {"LISTENER", ListenerFields, 'a'},
    {"LSSTATUS", LsStatusFields, 'a'}, {"SERVICE", ServiceFields, 'a'},
    {"SVSTATUS", SvStatusFields, 'a'}, {"AUTHINFO", AuthInfoFields, 'a'},
    {"AUTHREC", AuthRecFields, 'a'},   {"AUTHSERV", AuthServFields, 'a'},
    {"ENTAUTH", EntAuthFields, 'a'},   {"COMMINFO", CommInfoFields, 'a'},
    {"CONN", ConnFields, 'a'},         {"APSTATUS", ApStatusFields, 'a'},
    {"POLICY", PolicyFields, 'a'},     {"SECURITY", SecurityFields, 'a'},
    {"TRACE", TraceFields, 'a'},       {"CHINIT", ChinitFields, 'a'},
    {"CMDSERV", CmdServFields, 'a'},   {"CERT", CertFields, 'a'},
    {"TPIPE", TpipeFields, 'a'},
};

// Reference rows left out on purpose, with the reason.
const std::set<std::string> kLeftOut = {
    // DEFREADA is a queue attribute; DISPLAY CONN shows READA for each handle.
    "DISPLAY CONN DEFREADA",
    // The trace types are the operand of TRACE(...), not keywords of their own.
    "START TRACE GLOBAL", "START TRACE STAT", "START TRACE ACCTG", "START TRACE CHINIT",
    // DEFINE and ALTER SERVICE share one syntax diagram; ALTER takes no LIKE or REPLACE.
    "ALTER SERVICE LIKE", "ALTER SERVICE NOREPLACE", "ALTER SERVICE REPLACE",
};

// Capability flags of a queue manager, or of client channel table mode (every
// flag but those of z/OS, IBM i and two reserved identifiers).
struct Flags {
  unsigned char f[PCF_CMDLEVEL_COUNT] = {};
};

Flags qmgr(int32_t platform, int32_t level) {
  Flags out;
  PCFSetCmdLevel(out.f, platform, level);
  return out;
}

Flags clientTable() {
  Flags out;
  PCFSetAllCmdLevels(out.f);
  for (int id : {14, 15, 19, 27}) PCFRmvCmdLevel(out.f, id);
  return out;
}

bool available(const MqscLevel& level, const Flags& flags) {
  const unsigned char triple[3] = {level.need, level.need2, level.exclude};
  return PCFCheckCmdLevelFn(nullptr, flags.f, triple) == 1;
}

const MqscField& row(const MqscField* table, const char* name) {
  const MqscField* f = Find(table, name);
  EXPECT_NE(f, nullptr) << name;
  static const MqscField none = MQSC_FIELDS_END;
  return f ? *f : none;
}

const MqscValue* value(const MqscValue* table, const char* keyword) {
  for (const MqscValue* v : fieldcheck::Values(table))
    if (std::string(v->keyword) == keyword) return v;
  ADD_FAILURE() << "value " << keyword;
  return nullptr;
}

TEST(FieldsChannels, RowsAreWellFormedUniqueAndOrdered) {
  for (const TableRef* t : fieldcheck::Distinct(kTables)) {
    fieldcheck::ExpectWellFormed(*t);
    fieldcheck::ExpectUniqueAlphabetical(*t);
  }
}

TEST(FieldsChannels, ReferenceKeywordsArePresent) {
  ASSERT_FALSE(fieldcheck::ReadKeywordReference().empty()) << "mqsc-keywords.tsv not found";
  EXPECT_GT(fieldcheck::ExpectReferenceKeywords(kTables, kLeftOut, {}), 0);
}

// Value-to-name look-ups take the first row with a value, so two keywords of one
// table must not share an MQ number (CipherSpecs have none).
TEST(FieldsChannels, ValueNumbersAreDistinct) {
  for (const TableRef* t : fieldcheck::Distinct(kTables)) {
    for (const MqscField* f : fieldcheck::Rows(t->fields)) {
      if (!f->values || f->values == ValsCipherSpec) continue;
      std::map<int64_t, std::string> seen;
      for (const MqscValue* v : fieldcheck::Values(f->values)) {
        auto [it, fresh] = seen.emplace(v->value, v->keyword);
        EXPECT_TRUE(fresh) << t->objType << " " << f->name << ": " << v->keyword << " and "
                           << it->second << " are both " << v->value;
      }
    }
  }
}

// Client channel tables hold CLNTCONN channels: every attribute they can carry is
// available in client-table mode and can be defined and altered; the attributes
// of JSON tables exist only there.
TEST(FieldsChannels, ClientTableChannels) {
  Flags client = clientTable();
  const char* settable[] = {
      "AFFINITY", "CERTLABL", "CHLTYPE",  "CLNTWGHT", "COMPHDR",  "COMPMSG",  "CONNAME",
      "DEFRECON", "DESCR",    "HBINT",    "KAINT",    "LOCLADDR", "MAXINST",  "MAXINSTC",
      "MAXMSGL",  "MODENAME", "PASSWORD", "PROPCTL",  "QMNAME",   "RCVDATA",  "RCVEXIT",
      "SCYDATA",  "SCYEXIT",  "SENDDATA", "SENDEXIT", "SHARECNV", "SSLCIPH",  "SSLPEER",
      "TPNAME",   "TRPTYPE",  "USERID",   "INDEX",    "POSITION", "VERSION",
  };
  for (const char* name : settable) {
    const MqscField& f = row(ChannelFields, name);
    EXPECT_TRUE(available(f.level, client)) << name;
    EXPECT_TRUE(fieldcheck::TakesVerb(f, 'D') && fieldcheck::TakesVerb(f, 'A')) << name;
    EXPECT_TRUE(fieldcheck::TakesVerb(f, 'd')) << name;
  }
  for (const char* name : {"CHANNEL", "ALTDATE", "ALTTIME", "TYPE", "NEWPOS", "WHERE"})
    EXPECT_TRUE(available(row(ChannelFields, name).level, client)) << name;
  EXPECT_TRUE(fieldcheck::TakesVerb(row(ChannelFields, "NEWPOS"), 'M'));
  EXPECT_TRUE(fieldcheck::TakesVerb(row(ChannelFields, "POSITION"), 'M'));

  Flags unix943 = qmgr(MQPL_UNIX, MQCMDL_LEVEL_943);
  for (const char* name : {"INDEX", "POSITION", "NEWPOS", "VERSION"})
    EXPECT_FALSE(available(row(ChannelFields, name).level, unix943)) << name;
  for (const char* name : {"CMDSCOPE", "QSGDISP", "DEFCDISP", "SPLPROT", "CHLDISP"})
    EXPECT_FALSE(available(row(ChannelFields, name).level, client)) << name;
  EXPECT_TRUE(available(value(ValsChlType, "CLNTCONN")->level, client));
}

// Client channel tables also hold CRLLDAP and OCSP authentication information.
TEST(FieldsChannels, ClientTableAuthInfo) {
  Flags client = clientTable();
  const MqscField& type = row(AuthInfoFields, "AUTHTYPE");
  EXPECT_TRUE(available(type.level, client));
  for (const char* keyword : {"CRLLDAP", "OCSP"}) {
    const MqscValue* v = value(type.values, keyword);
    if (v) {
      EXPECT_TRUE(available(v->level, client)) << keyword;
    }
  }
  for (const char* name : {"CONNAME", "LDAPUSER", "LDAPPWD", "OCSPURL", "DESCR"}) {
    const MqscField& f = row(AuthInfoFields, name);
    EXPECT_TRUE(available(f.level, client)) << name;
    EXPECT_TRUE(fieldcheck::TakesVerb(f, 'D') && fieldcheck::TakesVerb(f, 'A')) << name;
  }
}

// Attributes that exist on some platforms or from some release only.
TEST(FieldsChannels, PlatformAndReleaseConditions) {
  const Flags zos = qmgr(MQPL_ZOS, MQCMDL_LEVEL_943);
  const Flags unix943 = qmgr(MQPL_UNIX, MQCMDL_LEVEL_943);
  const Flags windows = qmgr(MQPL_WINDOWS_NT, MQCMDL_LEVEL_943);
  const Flags ibmi = qmgr(MQPL_OS400, MQCMDL_LEVEL_943);
  const Flags unix700 = qmgr(MQPL_UNIX, MQCMDL_LEVEL_700);
  struct Case {
    const MqscField* table;
    const char* name;
    bool onZos, onLinux, onWindows, onIbmi, onLinux700;
  } cases[] = {
      {ChannelFields, "CMDSCOPE", true, false, false, false, false},
      {ChannelFields, "DEFCDISP", true, false, false, false, false},
      {ChannelFields, "SPLPROT", true, false, false, false, false},
      {ChannelFields, "CHLTABLE", false, false, false, true, false},
      {ChannelFields, "AMQPKA", false, true, true, false, false},
      {ChannelFields, "SHARECNV", true, true, true, true, true},
      {ChannelFields, "CERTLABL", true, true, true, true, false},
      {ChannelFields, "STATCHL", true, true, true, true, true},
      {ChStatusFields, "SHORT", true, false, false, false, false},
      {ListenerFields, "CONTROL", false, true, true, true, true},
      {ListenerFields, "ADAPTER", false, false, true, false, false},
      {ListenerFields, "PORT", true, true, true, true, true},
      {ListenerFields, "INDISP", true, false, false, false, false},
      {ChlAuthFields, "TYPE", true, true, true, true, false},
      {AuthRecFields, "PROFILE", false, true, true, true, false},
      {CommInfoFields, "GRPADDR", false, true, true, true, false},
      {ConnFields, "PID", false, true, true, true, true},
      {ConnFields, "ASID", true, false, false, false, false},
      {ApStatusFields, "BALSTATE", false, true, true, true, false},
      {SecurityFields, "TIMEOUT", true, false, false, false, false},
      {TraceFields, "CLASS", true, false, false, false, false},
      {TpipeFields, "XCFGNAME", true, false, false, false, false},
      {CertFields, "CERT", false, false, false, false, false},  // monitoring component only
  };
  for (const Case& c : cases) {
    const MqscLevel& level = row(c.table, c.name).level;
    EXPECT_EQ(available(level, zos), c.onZos) << c.name << " on z/OS";
    EXPECT_EQ(available(level, unix943), c.onLinux) << c.name << " on Linux";
    EXPECT_EQ(available(level, windows), c.onWindows) << c.name << " on Windows";
    EXPECT_EQ(available(level, ibmi), c.onIbmi) << c.name << " on IBM i";
    EXPECT_EQ(available(level, unix700), c.onLinux700) << c.name << " on Linux 7.0";
  }

  // Values too: NetBIOS only on Windows, ONLYMCA only on z/OS.
  EXPECT_FALSE(available(value(ValsTrpType, "NETBIOS")->level, unix943));
  EXPECT_TRUE(available(value(ValsTrpType, "NETBIOS")->level, windows));
  EXPECT_TRUE(available(value(ValsPutAut, "ONLYMCA")->level, zos));
  EXPECT_FALSE(available(value(ValsPutAut, "ONLYMCA")->level, unix943));
  EXPECT_EQ(value(ValsTrpType, "DECNET")->objects, MQSC_VALUE_NEVER);
}

// Weak and deprecated CipherSpecs are offered only while the weakciph setting adds
// its capability flag.
TEST(FieldsChannels, WeakCipherSpecsNeedTheSetting) {
  Flags unix943 = qmgr(MQPL_UNIX, MQCMDL_LEVEL_943);
  Flags weak = unix943;
  PCFAddCmdLevel(weak.f, MQSC_CAP_WEAKCIPH);
  EXPECT_EQ(row(ChannelFields, "SSLCIPH").values, ValsCipherSpec);
  for (const char* strong : {"ANY_TLS13_OR_HIGHER", "TLS_AES_256_GCM_SHA384",
                             "ECDHE_RSA_AES_256_GCM_SHA384"}) {
    EXPECT_TRUE(available(value(ValsCipherSpec, strong)->level, unix943)) << strong;
  }
  for (const char* old : {"TLS_RSA_WITH_AES_128_CBC_SHA", "TRIPLE_DES_SHA_US", "NULL_MD5",
                          "ECDHE_RSA_RC4_128_SHA256"}) {
    EXPECT_FALSE(available(value(ValsCipherSpec, old)->level, unix943)) << old;
    EXPECT_TRUE(available(value(ValsCipherSpec, old)->level, weak)) << old;
  }
}

// Units, reply forms and display hints that response formatting reads.
TEST(FieldsChannels, UnitsAndReplyForms) {
  struct Case {
    const MqscField* table;
    const char* name;
    const char* type;
    uint32_t flags;
  } cases[] = {
      {ChannelFields, "MAXMSGL", "i", MQSC_UNIT_BYTES},
      {ChannelFields, "HBINT", "i", MQSC_UNIT_SECONDS},
      {ChannelFields, "BATCHINT", "i", MQSC_UNIT_MILLISECONDS},
      {ChannelFields, "BATCHLIM", "i", MQSC_UNIT_KILOBYTES},
      {ChannelFields, "PORT", "i", MQSC_FLD_PORT},
      {ChannelFields, "MONCHL", "i", MQSC_FLD_BY_OBJECT},
      {ChannelFields, "COMPMSG", "l", 0},
      {ChStatusFields, "NETTIME", "I", MQSC_UNIT_MICROSECONDS},
      {ChStatusFields, "XQTIME", "I", MQSC_UNIT_MICROSECONDS},
      {ChStatusFields, "COMPRATE", "I", MQSC_UNIT_PERCENT},
      {ChStatusFields, "XBATCHSZ", "I", 0},
      {ChStatusFields, "BYTSSENT", "i", MQSC_UNIT_BYTES},
      {ChStatusFields, "LSTMSGTI", "s", MQSC_FLD_TIME},
      {ListenerFields, "PORT", "i", MQSC_FLD_PORT},
      {CommInfoFields, "PORT", "i", MQSC_FLD_PORT},
      {CommInfoFields, "MSGHIST", "i", MQSC_UNIT_KILOBYTES},
      {SecurityFields, "INTERVAL", "i", MQSC_UNIT_MINUTES},
      {CertFields, "DAYSLEFT", "i", MQSC_UNIT_DAYS},
  };
  for (const Case& c : cases) {
    const MqscField& f = row(c.table, c.name);
    EXPECT_STREQ(f.type, c.type) << c.name;
    EXPECT_EQ(f.flags, c.flags) << c.name;
  }
}

// Attributes whose value names another object let completion offer cached names.
TEST(FieldsChannels, NamedObjects) {
  struct Case {
    const MqscField* table;
    const char* name;
    const MqscObjectDesc* object;
  } cases[] = {
      {ChannelFields, "XMITQ", &ObjDescQueue},     {ChannelFields, "CLUSNL", &ObjDescNamelist},
      {ChannelFields, "LIKE", &ObjDescChannel},    {ChannelFields, "TMPMODEL", &ObjDescQueue},
      {ChStatusFields, "XMITQ", &ObjDescQueue},    {ClusQmgrFields, "CHANNEL", &ObjDescChannel},
      {AuthInfoFields, "LIKE", &ObjDescAuthInfo},  {ChinitFields, "INITQ", &ObjDescQueue},
      {ConnFields, "CHANNEL", &ObjDescChannel},
  };
  for (const Case& c : cases) EXPECT_EQ(row(c.table, c.name).object, c.object) << c.name;
}

// Keyword look-ups walk the tables in order: a whole name wins, an abbreviation
// takes the last match or reports several.
TEST(FieldsChannels, Abbreviations) {
  struct Case {
    MqscField* table;
    const char* typed;
    const char* found;  // null: ambiguous
  } cases[] = {
      {ChannelFields, "MODE", "MODE"},         {ChannelFields, "MODEN", "MODENAME"},
      {ChannelFields, "SSLCI", "SSLCIPH"},     {ChannelFields, "MAXINST", "MAXINST"},
      {ChannelFields, "CHLT", nullptr},        {ChStatusFields, "SUBS", "SUBSTATE"},
      {ChStatusFields, "SSLK", nullptr},       {ConnFields, "UOWSTA", "UOWSTATE"},
      {ListenerFields, "TRP", "TRPTYPE"},      {AuthInfoFields, "AUTH", nullptr},
  };
  for (const Case& c : cases) {
    int ambiguous = 0;
    MqscField* f = mqscFindFieldDirect(c.table, c.typed, -1, 0, &ambiguous);
    if (c.found) {
      ASSERT_NE(f, nullptr) << c.typed;
      EXPECT_STREQ(f->name, c.found) << c.typed;
    } else {
      EXPECT_EQ(f, nullptr) << c.typed;
      EXPECT_EQ(ambiguous, 1) << c.typed;
    }
  }
}

}  // namespace
