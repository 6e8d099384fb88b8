// A simulated queue manager: its object definitions (saved as MQSC DEFINE
// commands in its folder), the run-time state of its queues, its connections and
// open handles, and its command server thread.
#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "model/object.h"
#include "mqi/mqi.h"
#include "qmgr/queue.h"
#include "qmgr/settings.h"

namespace mqsim {

struct QueueManager;

// One open object of a connection.
struct ObjHandle {
  MQHOBJ hobj = 0;
  MQLONG objType = 0;              // MQOT_Q, MQOT_Q_MGR ...
  MQLONG options = 0;              // MQOO_* as opened
  std::string objName;             // name as opened
  std::string qName;               // local queue that it resolves to (queues)
  std::string remoteQm;            // queue manager named on the open, when not this one
  QueueManager* target = nullptr;  // queue manager owning qName (may be another one)
  std::shared_ptr<QueueRuntime> rt;
  bool tempDynamic = false;        // a temporary dynamic queue made by this open
  bool aliasGetInhibited = false;  // opened through an alias queue with GET(DISABLED)
  uint64_t browseSeq = 0;          // browse cursor (0: before the first message)
};

// One connection handle.
struct Connection {
  MQHCONN hconn = 0;
  QueueManager* qm = nullptr;
  std::mutex call;                 // held while an MQI call runs on this handle
  MQLONG shareOption = 0;          // MQCNO_HANDLE_SHARE_*
  std::thread::id owner;           // creating thread (MQCNO_HANDLE_SHARE_NONE)
  std::atomic<bool> ending{false}; // MQDISC in progress: waiting getters return
  std::atomic<MQLONG> broken{0};   // the queue manager ended the connection: the reason its calls get
  std::mutex hmu;                  // guards handles against readers on other threads
  std::map<MQHOBJ, std::unique_ptr<ObjHandle>> handles;
  MQHOBJ nextHobj = 1;
  // What DISPLAY CONN shows.
  std::string connId;              // 16 hex digits
  std::string applName, userId, channel, conName;
  MQLONG cnoOptions = 0;
  bool client = false;
  bool system = false;             // the command server's own connection
  long pid = 0, tid = 0;
  // Messages put or got under syncpoint and not yet committed.
  struct UowGet {
    std::shared_ptr<QueueRuntime> rt;
    StoredMessage msg;
  };
  std::vector<std::pair<std::shared_ptr<QueueRuntime>, uint64_t>> uowPuts;  // (queue, seq)
  std::vector<UowGet> uowGets;
  std::atomic<bool> inUow{false};  // a unit of work is open (read by DISPLAY CONN)
  // The queue of a blocked MQGET, guarded by waitMu, a lock taken last (inside a
  // queue's lock by the getter) and never held while another is taken.
  std::mutex waitMu;
  std::shared_ptr<QueueRuntime> waitingOn;
};

struct QueueManager {
  std::string name;
  std::string dir;                 // its folder under MQSIM_HOME
  int port = 0;                    // TCP port that client connections name
  MQLONG platform = MQPL_UNIX;     // decides the command server's reply format
  MQLONG cmdLevel = 942;           // MQIA_COMMAND_LEVEL
  QmSettings settings;             // platform, faults and companions (environment)
  std::atomic<long> calls{0};      // MQI calls since the connections last broke
  std::string qmid, crDate, crTime;
  std::mutex mu;                   // definitions, connections, persistence
  ObjectStore store;
  std::vector<Connection*> conns;
  std::map<std::string, std::string> users;  // user id -> password
  std::thread server;              // the command server
  std::atomic<bool> stopping{false};
  std::string startDate, startTime;
  std::atomic<uint64_t> msgIdCounter{0};
  uint64_t dynCounter = 0;
  bool loading = false;            // definitions are being read: no saving
};

// The queue the command server reads: SYSTEM.COMMAND.INPUT on z/OS (where
// SYSTEM.ADMIN.COMMAND.QUEUE is an alias of it), SYSTEM.ADMIN.COMMAND.QUEUE elsewhere.
inline const char* CommandQueueName(const QueueManager& qm) {
  return qm.platform == MQPL_ZOS ? "SYSTEM.COMMAND.INPUT" : "SYSTEM.ADMIN.COMMAND.QUEUE";
}

// Finds a queue manager by name, loading or creating it on first use; an empty
// name means the default (first of MQSIM_QMGRS).  Null when it does not exist.
QueueManager* FindQueueManager(const std::string& name);
// Every queue manager loaded so far.
std::vector<QueueManager*> LoadedQueueManagers();
// Every queue manager that exists (folders under MQSIM_HOME and MQSIM_QMGRS).
std::vector<std::string> KnownQueueManagers();

// Writes the definitions of the queue manager to its folder (caller holds qm.mu).
bool SaveDefinitions(QueueManager& qm);

// The local queue object of a name, or null (caller holds qm.mu).
MqObject* FindQueue(QueueManager& qm, const std::string& name);
// Makes a new local queue's run-time state.
void AttachRuntime(MqObject& obj);
// Copies the definition's attributes that gets check into its run-time state.
void SyncRuntime(const MqObject& obj);

// A new 24-byte message identifier of this queue manager.
void NewMessageId(QueueManager& qm, MQBYTE* id);

}  // namespace mqsim

namespace mqsim {
// The TCP port of a queue manager (its qm.ini Port, or for one not created yet
// 1414 plus its place in MQSIM_QMGRS).
int PortOf(const std::string& name);
// The queue manager that listens on a TCP port (its qm.ini Port, or for one not
// created yet 1414 plus its place in MQSIM_QMGRS); "" when none.
std::string QueueManagerOnPort(int port);
// The users and passwords set for a queue manager (file "users" in its folder:
// one "user password" pair a line).
std::map<std::string, std::string> ReadUsers(const QueueManager& qm);
}  // namespace mqsim
