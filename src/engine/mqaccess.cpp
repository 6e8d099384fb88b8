// Run-time access to the MQI: library choice, entry-point tables and the
// fallbacks for optional entry points.
#include "engine/mqaccess.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "common/files.h"

MQApi ApiC;
MQApi ApiM;

namespace {

constexpr const char* kServerLibrary = "libmqm_r.so";
constexpr const char* kClientLibrary = "libmqic_r.so";
constexpr const char* kDefaultDirectory = "/opt/mqm/lib64";

// Serialises loading, so that two connections of one binding kind never fill
// the same table at once.
std::mutex accessLock;

char ClientPath[4096];
char ServerPath[4096];

// Stores the address of `name` in `slot`; false when the library lacks it
// (said on standard output when MQACCESS_DEBUG is set, like the loader's notes).
template <class Fn>
bool LookUp(void* handle, const char* name, Fn& slot) {
  slot = reinterpret_cast<Fn>(CSAccessProc(handle, name));
  if (!slot && std::getenv("MQACCESS_DEBUG")) std::printf("Entry point '%s' not found\n", name);
  return slot != nullptr;
}

// Looks up an optional entry point, putting its fallback in the slot when the
// library lacks it.
template <class Fn>
void LookUpOptional(void* handle, const char* name, Fn& slot, Fn fallback) {
  if (!LookUp(handle, name, slot)) slot = fallback;
}

// The entry points without which a library is refused, in look-up order.
bool FillRequired(void* handle, MQApi& t) {
  return LookUp(handle, "MQCONN", t.MQCONN) && LookUp(handle, "MQDISC", t.MQDISC) &&
         LookUp(handle, "MQCMIT", t.MQCMIT) && LookUp(handle, "MQBACK", t.MQBACK) &&
         LookUp(handle, "MQPUT", t.MQPUT) && LookUp(handle, "MQGET", t.MQGET) &&
         LookUp(handle, "MQPUT1", t.MQPUT1) && LookUp(handle, "MQINQ", t.MQINQ) &&
         LookUp(handle, "MQSET", t.MQSET) && LookUp(handle, "MQOPEN", t.MQOPEN);
}

void FillOptional(void* handle, MQApi& t) {
  LookUpOptional(handle, "MQCONNX", t.MQCONNX, &NotSupportedMQCONNX);
  LookUpOptional(handle, "MQSUB", t.MQSUB, &NotSupportedMQSUB);
  LookUpOptional(handle, "MQSUBRQ", t.MQSUBRQ, &NotSupportedMQSUBRQ);
  LookUpOptional(handle, "MQCB", t.MQCB, &NotSupportedMQCB);
  LookUpOptional(handle, "MQCTL", t.MQCTL, &NotSupportedMQCTL);
  LookUpOptional(handle, "MQCRTMH", t.MQCRTMH, &NotSupportedMQCRTMH);
  LookUpOptional(handle, "MQDLTMH", t.MQDLTMH, &NotSupportedMQDLTMH);
  LookUpOptional(handle, "MQINQMP", t.MQINQMP, &NotSupportedMQINQMP);
  LookUpOptional(handle, "MQSETMP", t.MQSETMP, &NotSupportedMQSETMP);
  LookUpOptional(handle, "MQDLTMP", t.MQDLTMP, &NotSupportedMQDLTMP);
  LookUpOptional(handle, "MQBUFMH", t.MQBUFMH, &NotSupportedMQBUFMH);
  LookUpOptional(handle, "MQMHBUF", t.MQMHBUF, &NotSupportedMQMHBUF);
  LookUpOptional(handle, "MQSTAT", t.MQSTAT, &NotSupportedMQSTAT);
  LookUpOptional(handle, "MQXCNVC", t.MQXCNVC, &NotSupportedMQXCNVC);
}

// A table whose required slots are all null does not count as loaded, so a
// library refused for a missing call is never called through.
void ClearRequired(MQApi& t) {
  t.MQCONN = nullptr;
  t.MQDISC = nullptr;
  t.MQCMIT = nullptr;
  t.MQBACK = nullptr;
  t.MQPUT = nullptr;
  t.MQGET = nullptr;
  t.MQPUT1 = nullptr;
  t.MQINQ = nullptr;
  t.MQSET = nullptr;
  t.MQOPEN = nullptr;
  t.MQCLOSE = nullptr;
}

// Loads one library and fills `table` from it; 0, a loader error or 11.
int LoadTable(const char* name, const char* directory, MQApi* table, char* errorText,
              size_t errorLength) {
  void* handle = nullptr;
  int rc = CSAccessLibrary(name, directory, errorText, errorLength, &handle);
  if (rc != 0) return rc;
  MQApi t{};
  if (!FillRequired(handle, t)) {
    *table = MQApi{};
    return MQACCESS_MISSING_ENTRY;
  }
  bool haveClose = LookUp(handle, "MQCLOSE", t.MQCLOSE);
  FillOptional(handle, t);
  if (!haveClose) ClearRequired(t);
  *table = t;
  return haveClose ? 0 : MQACCESS_MISSING_ENTRY;
}

}  // namespace

const char* GetInstallPath(bool client) {
  const char* install = std::getenv("MQ_INSTALLATION_PATH");
  if (!install) return nullptr;
  char* buffer = client ? ClientPath : ServerPath;
  int n = std::snprintf(buffer, sizeof ClientPath, "%s/lib64", install);
  // A path too long for the buffer is not used rather than used cut short.
  if (n < 0 || static_cast<size_t>(n) >= sizeof ClientPath) return nullptr;
  return buffer;
}

const char* GetServerPath() {
  if (const char* dir = std::getenv("MQM_DLL_PATH")) return dir;
  if (const char* dir = GetInstallPath(false)) return dir;
  return kDefaultDirectory;
}

const char* GetClientPath() {
  if (const char* dir = std::getenv("MQIC_DLL_PATH")) return dir;
  if (const char* dir = GetInstallPath(true)) return dir;
  return kDefaultDirectory;
}

int MQAccess(const char* library, MQApi* table, char* errorText, size_t errorLength) {
  std::lock_guard<std::mutex> guard(accessLock);
  if (table->MQCONN) return 0;
  if (!library || !*library) {
    if (LoadTable(kServerLibrary, GetServerPath(), table, errorText, errorLength) == 0) return 0;
    return LoadTable(kClientLibrary, GetClientPath(), table, errorText, errorLength);
  }
  if (std::strstr(library, "mqic")) {
    bool standard = std::strcmp(library, "mqic") == 0 || std::strcmp(library, "mqic32") == 0;
    return LoadTable(standard ? kClientLibrary : library, GetClientPath(), table, errorText,
                     errorLength);
  }
  bool standard = std::strcmp(library, "mqm") == 0;
  return LoadTable(standard ? kServerLibrary : library, GetServerPath(), table, errorText,
                   errorLength);
}

bool MQAccessLoaded(const MQApi* table) {
  std::lock_guard<std::mutex> guard(accessLock);
  return table->MQCONN != nullptr;
}

// ---- Fallbacks ----------------------------------------------------------------

namespace {
void NotSupported(PMQLONG pCompCode, PMQLONG pReason) {
  *pCompCode = MQCC_FAILED;
  *pReason = MQRC_FUNCTION_NOT_SUPPORTED;
}
}  // namespace

void NotSupportedMQCONNX(PMQCHAR, PMQCNO, PMQHCONN, PMQLONG pCompCode, PMQLONG pReason) {
  NotSupported(pCompCode, pReason);
}
void NotSupportedMQSUB(MQHCONN, PMQVOID, PMQHOBJ, PMQHOBJ, PMQLONG pCompCode, PMQLONG pReason) {
  NotSupported(pCompCode, pReason);
}
void NotSupportedMQSUBRQ(MQHCONN, MQHOBJ, MQLONG, PMQVOID, PMQLONG pCompCode, PMQLONG pReason) {
  NotSupported(pCompCode, pReason);
}
void NotSupportedMQCB(MQHCONN, MQLONG, PMQVOID, MQHOBJ, PMQVOID, PMQVOID, PMQLONG pCompCode,
                      PMQLONG pReason) {
  NotSupported(pCompCode, pReason);
}
void NotSupportedMQCTL(MQHCONN, MQLONG, PMQVOID, PMQLONG pCompCode, PMQLONG pReason) {
  NotSupported(pCompCode, pReason);
}
void NotSupportedMQCRTMH(MQHCONN, PMQVOID, PMQHMSG, PMQLONG pCompCode, PMQLONG pReason) {
  NotSupported(pCompCode, pReason);
}
void NotSupportedMQDLTMH(MQHCONN, PMQHMSG, PMQVOID, PMQLONG pCompCode, PMQLONG pReason) {
  NotSupported(pCompCode, pReason);
}
void NotSupportedMQINQMP(MQHCONN, MQHMSG, PMQVOID, PMQVOID, PMQVOID, PMQLONG, MQLONG, PMQVOID,
                         PMQLONG, PMQLONG pCompCode, PMQLONG pReason) {
  NotSupported(pCompCode, pReason);
}
void NotSupportedMQSETMP(MQHCONN, MQHMSG, PMQVOID, PMQVOID, PMQVOID, MQLONG, MQLONG, PMQVOID,
                         PMQLONG pCompCode, PMQLONG pReason) {
  NotSupported(pCompCode, pReason);
}
void NotSupportedMQDLTMP(MQHCONN, MQHMSG, PMQVOID, PMQVOID, PMQLONG pCompCode, PMQLONG pReason) {
  NotSupported(pCompCode, pReason);
}
void NotSupportedMQBUFMH(MQHCONN, MQHMSG, PMQVOID, PMQVOID, MQLONG, PMQVOID, PMQLONG,
                         PMQLONG pCompCode, PMQLONG pReason) {
  NotSupported(pCompCode, pReason);
}
void NotSupportedMQMHBUF(MQHCONN, MQHMSG, PMQVOID, PMQVOID, PMQVOID, MQLONG, PMQVOID, PMQLONG,
                         PMQLONG pCompCode, PMQLONG pReason) {
  NotSupported(pCompCode, pReason);
}
void NotSupportedMQSTAT(MQHCONN, MQLONG, PMQVOID, PMQLONG pCompCode, PMQLONG pReason) {
  NotSupported(pCompCode, pReason);
}
void NotSupportedMQXCNVC(MQHCONN, MQLONG, MQLONG, MQLONG, PMQCHAR, MQLONG, MQLONG, PMQCHAR,
                         PMQLONG, PMQLONG pCompCode, PMQLONG pReason) {
  NotSupported(pCompCode, pReason);
}
