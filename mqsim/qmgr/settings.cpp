// Per-queue-manager values of environment variables.
#include "qmgr/settings.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <sstream>

#include "mqi/reasons.h"
#include "util/text.h"

namespace mqsim {

// The value is a whitespace-separated list; an item NAME=value for this queue manager returns at
// once, while a bare item is only remembered, so with "250 QM1=500" QM1 gets "500" and QM2 gets
// "250"; of several bare items the last one counts.
std::string SettingValue(const char* var, const std::string& qm) {
  const char* e = getenv(var);
  if (!e) return "";
  std::istringstream in(e);
  std::string item, general;
  while (in >> item) {
    size_t eq = item.find('=');
    if (eq == std::string::npos) general = item;
    else if (item.compare(0, eq, qm) == 0 && eq == qm.size()) return item.substr(eq + 1);
  }
  return general;
}

namespace {

// Writes a complaint about a setting to standard error, once per process.
void ReportOnce(const std::string& text) {
  static auto* mu = new std::mutex;  // never destroyed: other threads may still report
  static auto* told = new std::set<std::string>;
  std::lock_guard<std::mutex> l(*mu);
  // insert().second is false for text already reported, so each distinct complaint is written once
  // however many queue managers read the same setting.
  if (told->insert(text).second) fprintf(stderr, "mqsim: %s\n", text.c_str());
}

}  // namespace

long SettingNumber(const char* var, const std::string& qm, long dflt) {
  std::string v = SettingValue(var, qm);
  if (v.empty()) return dflt;
  long long n = 0;
  // A value ParseInt rejects, such as "5ms" or one above about 10^12 in size, is reported and the
  // default is used.
  if (ParseInt(v, &n)) return static_cast<long>(n);
  ReportOnce(std::string(var) + ": '" + v + "' is not a number; " + std::to_string(dflt) + " is used");
  return dflt;
}

bool SettingNames(const char* var, const std::string& qm) {
  const char* e = getenv(var);
  if (!e) return false;
  std::istringstream in(e);
  std::string item;
  // Items are compared whole, so an item of the form NAME=value never names this queue manager.
  while (in >> item)
    if (item == qm || item == "*") return true;
  return false;
}

namespace {

void BadWord(const char* var, const std::string& word) {
  ReportOnce(std::string(var) + ": '" + word + "' is not understood and is ignored");
}

void ReadRefusals(const std::string& qm, QmSettings* s) {
  std::string v = SettingValue("MQSIM_REFUSE", qm);
  // Words are compared after upper-casing, so "applname" works; an unknown word is reported once
  // and the other words still apply.
  for (const std::string& w : SplitComma(v)) {
    std::string u = Upper(w);
    if (u == "APPLNAME") s->refuseApplName = true;
    else if (u == "ACCOUNTING") s->refuseAccounting = true;
    else if (u == "BINDING") s->refuseBinding = true;
    else BadWord("MQSIM_REFUSE", w);
  }
}

// "level" or "level:features".
void ReadTervin(const std::string& qm, QmSettings* s) {
  std::string v = SettingValue("MQSIM_TERVIN", qm);
  if (v.empty()) return;
  // Without a colon, substr(0, npos) takes the whole value and features stays 0: "5" gives level
  // 5, "5:3" gives level 5 and features 3; on a bad value neither field is changed.
  size_t colon = v.find(':');
  long long level = 0, features = 0;
  if (!ParseInt(v.substr(0, colon), &level) ||
      (colon != std::string::npos && !ParseInt(v.substr(colon + 1), &features)))
    return BadWord("MQSIM_TERVIN", v);
  s->tervinLevel = static_cast<long>(level);
  s->tervinFeatures = static_cast<long>(features);
}

}  // namespace

QmSettings ReadQmSettings(const std::string& qm) {
  QmSettings s;
  s.qsg = SettingValue("MQSIM_QSG", qm);
  // qsg is read first because a queue-sharing group implies z/OS even when MQSIM_ZOS does not name
  // this queue manager.
  s.zos = SettingNames("MQSIM_ZOS", qm) || !s.qsg.empty();
  s.cmdLevel = SettingNumber("MQSIM_CMDLEVEL", qm, 0);
  s.replyDelayMs = SettingNumber("MQSIM_REPLY_DELAY", qm, 0);
  s.silent = SettingNames("MQSIM_SILENT", qm);
  s.breakAfter = SettingNumber("MQSIM_BREAK_AFTER", qm, 0);
  s.breakReason = static_cast<MQLONG>(SettingNumber("MQSIM_BREAK_REASON", qm, MQRC_CONNECTION_BROKEN));
  s.connectFail = static_cast<MQLONG>(SettingNumber("MQSIM_CONNECT_FAIL", qm, 0));
  ReadRefusals(qm, &s);
  s.replyPad = SettingNumber("MQSIM_REPLY_PAD", qm, 0);
  s.pack = SettingNumber("MQSIM_PACK", qm, 0);
  ReadTervin(qm, &s);
  s.pyloLevel = SettingNumber("MQSIM_PYLO", qm, 0);
  s.objects = SettingNumber("MQSIM_OBJECTS", qm, 0);
  s.cluster = SettingValue("MQSIM_CLUSTER", qm);
  return s;
}

}  // namespace mqsim
