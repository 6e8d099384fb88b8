// Settings of the simulated queue managers taken from environment variables,
// each variable holding values for one or more queue managers: "QM1=500 QM2=0"
// sets two, a bare "250" sets every queue manager that no item names.
#pragma once
#include <string>

#include "mqi/types.h"

namespace mqsim {

// What a queue manager is told to do besides behaving as IBM MQ does: its
// platform, the faults it shows, how its command server packs replies, and the
// companions that run beside it.  Read from the environment when it is loaded.
struct QmSettings {
  bool zos = false;            // MQSIM_ZOS: a z/OS queue manager
  std::string qsg;             // MQSIM_QSG: its queue-sharing group
  long cmdLevel = 0;           // MQSIM_CMDLEVEL (0: the platform's own)
  long replyDelayMs = 0;       // MQSIM_REPLY_DELAY: wait before each reply message
  bool silent = false;         // MQSIM_SILENT: the command server never reads its queue
  long breakAfter = 0;         // MQSIM_BREAK_AFTER: MQI calls before connections break
  MQLONG breakReason = 0;      // MQSIM_BREAK_REASON: what broken connections get
  MQLONG connectFail = 0;      // MQSIM_CONNECT_FAIL: reason of every MQCONN/MQCONNX
  bool refuseApplName = false, refuseAccounting = false, refuseBinding = false;  // MQSIM_REFUSE
  long replyPad = 0;           // MQSIM_REPLY_PAD: smallest reply message, in bytes
  long pack = 0;               // MQSIM_PACK: PCF responses packed into one message
  long tervinLevel = 0;        // MQSIM_TERVIN: monitoring component level[:features]
  long tervinFeatures = 0;
  long pyloLevel = 0;          // MQSIM_PYLO: event processor command level (0: none)
  long objects = 0;            // MQSIM_OBJECTS: objects generated at creation
  std::string cluster;         // MQSIM_CLUSTER: the cluster it joins at creation
};

QmSettings ReadQmSettings(const std::string& qm);

// The value of a variable for a queue manager; "" when it has none.
std::string SettingValue(const char* var, const std::string& qm);
// A numeric value, or `dflt` when there is none; a value that is not a number
// is reported on standard error once and `dflt` is used.
long SettingNumber(const char* var, const std::string& qm, long dflt);
// True when a variable that lists queue manager names names this one ("*": all).
bool SettingNames(const char* var, const std::string& qm);

}  // namespace mqsim
