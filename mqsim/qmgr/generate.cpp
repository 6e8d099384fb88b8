// Generated objects: every value follows from the object's number, so that
// each run makes the same queue manager.
#include "qmgr/generate.h"

#include <cstdio>
#include <cstring>

#include "qmgr/messaging.h"
#include "qmgr/qmgr.h"
#include "util/text.h"

namespace mqsim {

namespace {

// Names index these by i % 5 and i % 7, so a department and subject pair repeats every 35 objects.
const char* const kDepartments[] = {"FIN", "HR", "OPS", "SALES", "IT"};
const char* const kSubjects[] = {"ORDERS", "PAYMENTS", "EVENTS", "AUDIT", "REPLY", "BATCH", "ALERTS"};

// One creation stamp taken once and shared by every generated object.
struct Stamps {
  std::string date, time;
};

// A new object with the creation stamps and a description.
std::unique_ptr<MqObject> Make(ObjClass cls, uint32_t sub, std::string name, const Stamps& s, long i) {
  auto o = NewObject(cls, sub, std::move(name));
  // Altered and created stamps are equal on a new object.
  for (const char* k : {"ALTDATE", "CRDATE"}) o->Set(k, s.date);
  for (const char* k : {"ALTTIME", "CRTIME"}) o->Set(k, s.time);
  o->Set("DESCR", "Generated object " + std::to_string(i));
  return o;
}

std::string QueueName(long i) {
  char buf[48];
  // i = 12 gives OPS.BATCH.000012; the number keeps names unique and is zero-padded to six digits.
  snprintf(buf, sizeof buf, "%s.%s.%06ld", kDepartments[i % 5], kSubjects[i % 7], i);
  return buf;
}

// Local queues hold i % 13 messages when i is a multiple of 4.
void Fill(QueueManager& qm, MqObject& q, long i, const MQMD& tmpl) {
  // i = 12 gets 12 messages, i = 24 gets 11, and i = 52 gets none because 52 % 13 is 0.
  if (i % 4 != 0) return;
  QueueRuntime& rt = *q.rt;
  for (long k = 0; k < i % 13; ++k) {
    StoredMessage m;
    m.md = tmpl;
    // Priorities cycle from 0 to 9 over the messages of a queue.
    m.md.Priority = static_cast<MQLONG>(k % 10);
    NewMessageId(qm, m.md.MsgId);
    m.data = "message " + std::to_string(k) + " of " + q.name;
    // Inserted in priority order, as Enqueue does for a queue delivering by priority.
    rt.Insert(std::move(m), true);
  }
  rt.enqCount = 0;  // the statistics start after creation
}

void Queues(QueueManager& qm, long count, const Stamps& s) {
  // Indexed below by i % 4 and i % 3.
  static const char* const depths[] = {"5000", "10000", "50000", "999999999"};
  static const char* const lengths[] = {"4194304", "1048576", "104857600"};
  MQMD tmpl = MQMD_DEFAULT;
  tmpl.Version = MQMD_VERSION_2;
  memcpy(tmpl.Format, MQFMT_STRING, 8);
  StampContext(tmpl, "mqsim generator", "mqm");
  // Alias queues target the most recent local queue; the first alias, i = 14, targets the queue of
  // i = 13.
  std::string lastLocal = "SYSTEM.DEFAULT.LOCAL.QUEUE";
  for (long i = 0; i < count; ++i) {
    long kind = i % 20;  // 14 local, 3 alias, 2 remote, 1 model in 20
    // i = 0 to 13 are local, 14 to 16 alias, 17 and 18 remote and 19 model, then the pattern
    // repeats.
    uint32_t sub = kind < 14 ? QL : kind < 17 ? QA : kind < 19 ? QR : QM;
    auto q = Make(ObjClass::Queue, sub, QueueName(i), s, i);
    q->Set("DEFPRTY", std::to_string(i % 10));
    q->Set("DEFPSIST", i % 3 == 0 ? "YES" : "NO");
    // Every 29th queue is put-disabled; with the 31st and 50th rules below, i = 0, a local queue,
    // gets all three.
    if (i % 29 == 0) q->Set("PUT", "DISABLED");
    if (sub == QL || sub == QM) {
      q->Set("MAXDEPTH", depths[i % 4]);
      q->Set("MAXMSGL", lengths[i % 3]);
      if (i % 31 == 0) q->Set("GET", "DISABLED");
      if (i % 50 == 0) q->Set("USAGE", "XMITQ");
      if (sub == QM) q->Set("DEFTYPE", i % 2 ? "PERMDYN" : "TEMPDYN");
    } else if (sub == QA) {
      q->Set("TARGET", lastLocal);
    } else {
      q->Set("RNAME", "REMOTE." + std::to_string(i));
      // RQMNAME cycles QMR0 to QMR8, the same names the sender channels' transmission queues use.
      q->Set("RQMNAME", "QMR" + std::to_string(i % 9));
    }
    if (sub == QL) {
      lastLocal = q->name;
      // Only local queues get a runtime, so only they are filled.
      AttachRuntime(*q);
      Fill(qm, *q, i, tmpl);
    }
    qm.store.Insert(std::move(q));
  }
}

void Channels(QueueManager& qm, long count, const Stamps& s) {
  static const uint32_t types[] = {CSDR, CSVR, CRCVR, CRQSTR, CSVRCONN, CCLNT};
  for (long i = 0; i < count; ++i) {
    // Types cycle every six: i = 4 is a server connection and i = 5 a client connection.
    uint32_t sub = types[i % 6];
    char name[32];  // at most 20 characters: 10 of prefix, up to 10 digits
    // i = 7 gives OPS.CHL.00007.
    snprintf(name, sizeof name, "%s.CHL.%05ld", kDepartments[i % 5], i);
    auto c = Make(ObjClass::Channel, sub, name, s, i);
    // Heartbeat intervals run from 60 to 600 in steps of 60.
    c->Set("HBINT", std::to_string(60 * (1 + i % 10)));
    c->Set("MAXMSGL", i % 2 ? "4194304" : "104857600");
    if (sub == CSDR || sub == CSVR || sub == CRQSTR || sub == CCLNT)
      c->Set("CONNAME", "host" + std::to_string(i % 17) + ".example.com(" + std::to_string(1414 + i % 5) + ")");
    if (sub == CSDR || sub == CSVR) c->Set("XMITQ", "XMIT.QMR" + std::to_string(i % 9));
    if (sub != CSVRCONN && sub != CCLNT) c->Set("BATCHSZ", std::to_string(1 + i % 100));
    if (sub == CSVRCONN) c->Set("MAXINST", std::to_string(10 + i % 90));
    // Client channels name the queue manager being generated.
    if (sub == CCLNT) c->Set("QMNAME", qm.name);
    qm.store.Insert(std::move(c));
  }
}

// Namelists, processes and topics.
void Others(QueueManager& qm, long count, const Stamps& s) {
  for (long i = 0; i < count; ++i) {
    std::string n = std::to_string(i);
    // Each i adds a namelist, a process and a topic with the same department prefix; the namelist
    // holds the names of queues i and i + 1.
    auto nl = Make(ObjClass::Namelist, 1, std::string(kDepartments[i % 5]) + ".NL." + n, s, i);
    nl->Set("NAMES", QueueName(i) + "," + QueueName(i + 1));
    qm.store.Insert(std::move(nl));
    auto p = Make(ObjClass::Process, 1, std::string(kDepartments[i % 5]) + ".PROC." + n, s, i);
    p->Set("APPLICID", "/opt/app/bin/worker" + std::to_string(i % 7));
    qm.store.Insert(std::move(p));
    auto t = Make(ObjClass::Topic, 1, std::string(kDepartments[i % 5]) + ".TOPIC." + n, s, i);
    t->Set("TOPICSTR", std::string(kDepartments[i % 5]) + "/" + kSubjects[i % 7] + "/" + n);
    qm.store.Insert(std::move(t));
  }
}

}  // namespace

void GenerateObjects(QueueManager& qm, long count) {
  Stamps s;
  NowStamps(&s.date, &s.time);
  Queues(qm, count, s);
  // count 1000 gives 100 channels and 10 each of namelists, processes and topics; below 100 there
  // are none of the latter.
  Channels(qm, count / 10, s);
  Others(qm, count / 100, s);
}

}  // namespace mqsim
