// The queue managers of this process: where they live (MQSIM_HOME), which exist
// (folders there and MQSIM_QMGRS), loading them on first use and creating new
// ones with IBM MQ's default objects.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sstream>

#include "mqsc/exec.h"
#include "pylo/pylo.h"
#include "qmgr/cluster.h"
#include "qmgr/cmdserver.h"
#include "qmgr/defaults.h"
#include "qmgr/generate.h"
#include "qmgr/persist.h"
#include "qmgr/qmgr.h"
#include "qmgr/shared.h"
#include "util/text.h"

namespace mqsim {

namespace {


// The folder of this library, for the default MQSIM_HOME.
std::string LibraryDir() {
  Dl_info info;
  // dladdr on one of this library's own functions gives the path of the loaded file; with no path
  // or no slash in it, the current directory is used.
  if (dladdr(reinterpret_cast<void*>(&LibraryDir), &info) && info.dli_fname) {
    std::string p = info.dli_fname;
    size_t slash = p.rfind('/');
    if (slash != std::string::npos) return p.substr(0, slash);
  }
  return ".";
}

std::string Home() {
  const char* h = getenv("MQSIM_HOME");
  // An unset MQSIM_HOME and an empty one both fall back to the qmgrs folder beside the library.
  return h && *h ? std::string(h) : LibraryDir() + "/qmgrs";
}

std::vector<std::string> ConfiguredNames() {
  const char* e = getenv("MQSIM_QMGRS");
  // With MQSIM_QMGRS unset the configured names are QM1 and QM2; a set but empty value configures
  // none.
  std::istringstream in(e ? e : "QM1 QM2");
  std::vector<std::string> out;
  std::string w;
  while (in >> w) {
    // Names longer than 48 characters or not valid as object names are skipped, and only the first
    // such name in the process is reported.
    if (w.size() <= 48 && ValidObjectName(w)) {
      out.push_back(w);
    } else {
      static std::atomic<bool> told{false};  // once per process
      if (!told.exchange(true))
        fprintf(stderr, "mqsim: MQSIM_QMGRS names '%s', which is not a queue manager name\n", w.c_str());
    }
  }
  return out;
}

bool MakeDirs(const std::string& path) {
  // Creates every prefix ending at a slash, then the whole path; "/a/b" makes "/a" and then
  // "/a/b". Starting at 1 skips the root's slash, and a folder that already exists is not an
  // error.
  for (size_t i = 1; i <= path.size(); ++i) {
    if (i < path.size() && path[i] != '/') continue;
    std::string part = path.substr(0, i);
    if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  return true;
}

bool IsDir(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Reads "Key=value" lines of qm.ini.
void ReadIdentity(QueueManager& qm) {
  std::string text;
  if (!ReadFile(qm.dir + "/qm.ini", &text)) return;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // Lines without '=' and unknown keys are ignored, and a missing file leaves all four fields as
    // they were.
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string k(Trim(line.substr(0, eq))), v(Trim(line.substr(eq + 1)));
    // atoi gives 0 for a value that is not a number, which PortOf treats as no port set.
    if (k == "Port") qm.port = atoi(v.c_str());
    else if (k == "QMID") qm.qmid = v;
    else if (k == "CreationDate") qm.crDate = v;
    else if (k == "CreationTime") qm.crTime = v;
  }
}

void WriteIdentity(const QueueManager& qm) {
  std::string text = "Name=" + qm.name + "\nPort=" + std::to_string(qm.port) + "\nQMID=" + qm.qmid +
                     "\nCreationDate=" + qm.crDate + "\nCreationTime=" + qm.crTime + "\n";
  if (!WriteFileAtomic(qm.dir + "/qm.ini", text))
    fprintf(stderr, "mqsim: cannot write %s/qm.ini: %s\n", qm.dir.c_str(), strerror(errno));
}

void ApplyIdentity(QueueManager& qm) {
  if (MqObject* q = qm.store.Find(ObjClass::QMgr, qm.name)) {
    q->Set("QMID", qm.qmid);
    q->Set("CRDATE", qm.crDate);
    q->Set("CRTIME", qm.crTime);
    // ALTDATE and ALTTIME start at the creation stamp only when no alteration date was loaded.
    if (q->Get("ALTDATE").empty()) {
      q->Set("ALTDATE", qm.crDate);
      q->Set("ALTTIME", qm.crTime);
    }
  }
}

// Fills a new queue manager with the default objects.
void CreateDefaults(QueueManager& qm, int index) {
  NowStamps(&qm.crDate, &qm.crTime);
  qm.qmid = qm.name + "_" + qm.crDate + "_" + qm.crTime;
  // The configured queue manager at place n gets port 1414 plus n, so by default QM1 gets 1414 and
  // QM2 gets 1415.
  qm.port = 1414 + index;
  qm.store.Insert(NewObject(ObjClass::QMgr, 1, qm.name));
  MqObject* q = qm.store.Find(ObjClass::QMgr, qm.name);
  // The certificate label is the fixed prefix followed by the queue manager name in lower case.
  q->Set("CERTLABL", "ibmwebspheremq" + [&] {
    std::string s = qm.name;
    for (char& ch : s) ch = static_cast<char>(tolower(static_cast<unsigned char>(ch)));
    return s;
  }());
  q->Set("SSLKEYR", qm.dir + "/ssl/key");
  for (const char* const* d = kDefaultObjects; *d; ++d) {
    std::string error;
    if (!RunMqscQuiet(qm, *d, &error)) fprintf(stderr, "mqsim: default object: %s\n", error.c_str());
  }
  WriteIdentity(qm);
}

std::unique_ptr<QueueManager> Load(const std::string& name, int index) {
  auto qm = std::make_unique<QueueManager>();
  qm->name = name;
  qm->dir = Home() + "/" + name;
  qm->settings = ReadQmSettings(name);
  qm->platform = qm->settings.zos ? MQPL_ZOS : MQPL_UNIX;
  // A command level given in the settings wins; otherwise z/OS gets 940 and other platforms get
  // 942.
  qm->cmdLevel = qm->settings.cmdLevel > 0 ? qm->settings.cmdLevel : qm->settings.zos ? 940 : 942;
  if (!MakeDirs(qm->dir)) {
    fprintf(stderr, "mqsim: cannot create %s: %s\n", qm->dir.c_str(), strerror(errno));
    return nullptr;
  }
  NowStamps(&qm->startDate, &qm->startTime);
  // Seeding the counter from the clock makes message identifiers differ from those made before a
  // restart.
  qm->msgIdCounter = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  std::lock_guard<std::mutex> lock(qm->mu);
  // While loading is set, SaveDefinitions returns at once, so the many commands run here write
  // nothing; a single save follows at the end.
  qm->loading = true;
  std::string text, file = qm->dir + "/objects.mqsc";
  // Whether objects.mqsc exists decides between loading an existing queue manager and creating a
  // new one with the default objects.
  if (ReadFile(file, &text)) {
    ReadIdentity(*qm);
    if (qm->crDate.empty()) NowStamps(&qm->crDate, &qm->crTime);
    if (qm->qmid.empty()) qm->qmid = qm->name + "_" + qm->crDate + "_" + qm->crTime;
    // The queue manager object must exist before the definitions run, since they change it with
    // ALTER QMGR rather than defining it.
    qm->store.Insert(NewObject(ObjClass::QMgr, 1, qm->name));
    LoadDefinitions(*qm, text, file);
  } else {
    CreateDefaults(*qm, index < 0 ? 0 : index);
    if (qm->settings.objects > 0) GenerateObjects(*qm, qm->settings.objects);
    for (const std::string& command : ClusterJoinCommands(*qm)) {
      std::string error;
      if (!RunMqscQuiet(*qm, command, &error)) fprintf(stderr, "mqsim: cluster: %s\n", error.c_str());
    }
  }
  // Runs after loading, so the identity from qm.ini or the new creation stamp replaces QMID and
  // the creation date and time in the definitions.
  ApplyIdentity(*qm);
  // The z/OS objects are added only when SYSTEM.COMMAND.INPUT is missing, so a loaded z/OS queue
  // manager does not get them again.
  if (qm->platform == MQPL_ZOS && !FindQueue(*qm, "SYSTEM.COMMAND.INPUT"))
    for (const char* const* d = kZosObjects; *d; ++d) RunMqscQuiet(*qm, *d, nullptr);
  qm->loading = false;
  SaveDefinitions(*qm);
  return qm;
}

}  // namespace

std::vector<std::string> KnownQueueManagers() {
  std::vector<std::string> names = ConfiguredNames();
  if (DIR* d = opendir(Home().c_str())) {
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      // Entries starting with a dot and non-folders are skipped, configured names come first, and
      // no name is listed twice.
      if (n[0] == '.' || !IsDir(Home() + "/" + n)) continue;
      if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
    }
    closedir(d);
  }
  return names;
}

QueueManager* FindQueueManager(const std::string& wanted) {
  std::vector<std::string> configured = ConfiguredNames();
  std::string name = wanted;
  if (name.empty()) {
    if (configured.empty()) return nullptr;
    name = configured[0];
  }
  QueueManager* raw = nullptr;
  {
    std::lock_guard<std::mutex> lock(Shared().registryMu);
    auto& reg = Shared().registry;
    auto it = reg.find(name);
    if (it != reg.end()) return it->second.get();
    auto pos = std::find(configured.begin(), configured.end(), name);
    // A name that is not configured is accepted only when it is a valid object name with a folder
    // under MQSIM_HOME.
    if (pos == configured.end() && !(ValidObjectName(name) && IsDir(Home() + "/" + name))) return nullptr;
    // A name that is not configured gets the place after all configured ones, which decides its
    // default port.
    int index = pos == configured.end() ? static_cast<int>(configured.size()) : static_cast<int>(pos - configured.begin());
    std::unique_ptr<QueueManager> qm = Load(name, index);
    if (!qm) return nullptr;
    raw = qm.get();
    // The queue manager is registered before its cluster peers are looked up after the lock is
    // released (FindQueueManager takes it again), so partners that name each other find each other
    // already loaded instead of recursing.
    reg[name] = std::move(qm);
    StartCommandServer(*raw);
    StartEventProcessor(*raw);
  }
  // Cluster partners come up together, so that each knows of the others.
  for (const std::string& peer : ClusterPeers(*raw)) FindQueueManager(peer);
  return raw;
}

std::vector<QueueManager*> LoadedQueueManagers() {
  std::lock_guard<std::mutex> lock(Shared().registryMu);
  std::vector<QueueManager*> out;
  for (auto& [n, qm] : Shared().registry) out.push_back(qm.get());
  return out;
}

bool SaveDefinitions(QueueManager& qm) {
  // Reports success while loading, since nothing is written then.
  if (qm.loading) return true;
  PublishCluster(qm);
  std::string file = qm.dir + "/objects.mqsc";
  if (WriteFileAtomic(file, DefinitionsText(qm))) return true;
  fprintf(stderr, "mqsim: cannot write %s: %s\n", file.c_str(), strerror(errno));
  return false;
}

MqObject* FindQueue(QueueManager& qm, const std::string& name) {
  return qm.store.Find(ObjClass::Queue, name);
}

void AttachRuntime(MqObject& obj) {
  obj.rt = std::make_shared<QueueRuntime>();
  SyncRuntime(obj);
}

void SyncRuntime(const MqObject& obj) {
  // Only GET(DISABLED) inhibits gets; any other GET value allows them.
  if (obj.rt) obj.rt->getInhibited = obj.Get("GET") == "DISABLED";
}

void NewMessageId(QueueManager& qm, MQBYTE* id) {
  // "AMQ " + the queue manager name (12 characters) + 8 bytes unique in the process.
  memcpy(id, "AMQ ", 4);
  char name[12];
  ToField(name, 12, qm.name);
  memcpy(id + 4, name, 12);
  // The counter is atomic, so concurrent callers on one queue manager each get a different value;
  // its 8 bytes are copied in the machine's byte order.
  uint64_t n = ++qm.msgIdCounter;
  memcpy(id + 16, &n, 8);
}

}  // namespace mqsim

namespace mqsim {

int PortOf(const std::string& name) {
  QueueManager probe;
  probe.dir = Home() + "/" + name;
  ReadIdentity(probe);
  // A Port from qm.ini wins; 0 means none was read.
  if (probe.port) return probe.port;
  std::vector<std::string> configured = ConfiguredNames();
  auto pos = std::find(configured.begin(), configured.end(), name);
  // Otherwise the place in MQSIM_QMGRS decides: with "QM1 QM2", QM2 gets 1415, and a name not
  // listed gets 1414 plus the number of names, which is 1416.
  return 1414 + static_cast<int>(pos - configured.begin());
}

std::string QueueManagerOnPort(int port) {
  // Reads each known queue manager's qm.ini in turn and returns the first match in
  // KnownQueueManagers order.
  for (const std::string& name : KnownQueueManagers())
    if (PortOf(name) == port) return name;
  return "";
}

std::map<std::string, std::string> ReadUsers(const QueueManager& qm) {
  std::map<std::string, std::string> users;
  std::string text;
  if (!ReadFile(qm.dir + "/users", &text)) return users;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string user, password;
    // Blank lines and lines whose first word starts with '#' are skipped; a user with no password
    // gets an empty one, and a later line for the same user replaces the earlier one.
    if (!(words >> user) || user[0] == '#') continue;
    words >> password;
    users[user] = password;
  }
  return users;
}

}  // namespace mqsim
