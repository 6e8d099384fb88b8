// Release table and the "-V" / version() choice of the MQCD version.
#include "channeltables/releases.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/linestore.h"
#include "startup/options.h"
#include "startup/settings.h"

// Rows are scanned in order up to the null-release row. Rows without REL_LISTED are still accepted
// by name but are left out of listedReleases. Several releases share a version, so
// chlGetMQCDRelease(10) gives "7.1", the first row with 10.
const MQCDRelease MQCDVersions[] = {
    {"5.0", 4, REL_LISTED},   {"5.1", 5, REL_LISTED},   {"5.2", 6, REL_LISTED},
    {"5.3", 7, REL_LISTED},   {"6.0", 8, REL_LISTED},   {"7.0", 9, REL_LISTED},
    {"7.1", 10, REL_LISTED},  {"7.5", 10, REL_LISTED},  {"8.0", 11, REL_LISTED},
    {"9.0", 11, REL_LISTED},  {"9.0.0", 11, 0},         {"9.0.1", 11, 0},         {"9.0.2", 11, 0},
    {"9.0.3", 11, 0},         {"9.0.4", 11, 0},         {"9.0.5", 11, 0},
    {"9.1", 11, REL_LISTED},  {"9.1.0", 11, 0},         {"9.1.1", 11, 0},         {"9.1.2", 11, 0},
    {"9.1.3", 12, 0},         {"9.1.4", 12, 0},         {"9.1.5", 12, 0},
    {"9.2", 12, REL_LISTED},  {"9.2.0", 12, 0},         {"9.2.1", 12, 0},
    {"9.2.2", 12, 0},         {"9.2.3", 12, 0},         {"9.2.4", 12, 0},
    {"9.2.5", 12, 0},         {"9.3", 12, REL_LISTED},  {"9.3.0", 12, 0},
    {"9.3.1", 12, 0},         {"9.3.2", 12, 0},         {"9.3.3", 12, 0},
    {"9.3.4", 12, 0},         {"9.3.5", 12, 0},         {"9.4", 12, REL_LISTED},
    {"9.4.0", 12, 0},         {"9.4.1", 12, 0},         {"9.4.2", 12, 0},
    {"9.4.3", 12, 0},         {nullptr, 0, 0},
};

int32_t OutputMQCDVersion = 0;

namespace {

// The match is exact and case-sensitive, so "9.1" finds only its own row and never "9.1.0".
const MQCDRelease* findRelease(const char* text) {
  for (const MQCDRelease* r = MQCDVersions; r->release; r++) {
    if (std::strcmp(r->release, text) == 0) return r;
  }
  return nullptr;
}

// Writes a message of one or more lines.
void report(CslConsole* ctx, const std::string& message) {
  // Without a console the whole message goes out in one write, to cslMessageStream when set, else
  // to standard error.
  if (!ctx) {
    std::fputs(message.c_str(), cslMessageStream ? cslMessageStream : stderr);
    return;
  }
  size_t start = 0;
  // Each newline-separated piece becomes one console line. A trailing newline adds no empty line,
  // because start then equals the size, so "a\nb\n" gives the lines "a" and "b".
  while (start < message.size()) {
    size_t end = message.find('\n', start);
    if (end == std::string::npos) end = message.size();
    cslAddLine(ctx, nullptr, nullptr, message.c_str() + start, static_cast<int>(end - start),
               CSL_LT_LOCALERR, CSL_CURRENT_GROUP);
    start = end + 1;
  }
}

std::string listedReleases() {
  std::string text = "Value values for -V parameter are :\n   ";
  bool first = true;
  for (const MQCDRelease* r = MQCDVersions; r->release; r++) {
    if (!chlReleaseReportable(r)) continue;
    if (!first) text += ", ";
    text += r->release;
    first = false;
  }
  return text + "\n";
}

// A version number after "s" or "0": digits only (none means 0).
bool readVersion(const char* digits, int32_t* version) {
  // Empty digits pass and atoi gives 0, so "s" or "0" alone chooses version 0. More than four
  // characters are refused before atoi, and "s13" fails the check below because 13 exceeds
  // MQCD_LATEST_VERSION.
  if (*digits && (!IsValidInt(digits) || std::strlen(digits) > 4)) return false;
  *version = std::atoi(digits);
  return *version <= MQCD_LATEST_VERSION;
}

}  // namespace

int chlGetMQCDVersion(const char* release) {
  if (!release) return -1;
  if (const MQCDRelease* r = findRelease(release)) return r->version;
  // A fix level "a.b.c.d" belongs to release "a.b.c".
  std::string text(release);
  size_t dot = text.rfind('.');
  if (dot == std::string::npos || std::count(text.begin(), text.end(), '.') != 3) return -1;
  if (!IsValidInt(text.c_str() + dot + 1)) return -1;
  const MQCDRelease* r = findRelease(text.substr(0, dot).c_str());
  return r ? r->version : -1;
}

const char* chlGetMQCDRelease(int32_t version) {
  for (const MQCDRelease* r = MQCDVersions; r->release; r++) {
    if (r->version == version) return r->release;
  }
  return "";
}

int chlReleaseReportable(const MQCDRelease* release) {
  return (release->flags & REL_LISTED) != 0;
}

int SetMQCDVersion(CslConsole* ctx, const char* text) {
  if (!text) text = "";
  int32_t version = 0;
  // A leading "0" is read as a prefix like "s", so "012" means version 12, the same as "s12".
  if (text[0] == 's' || text[0] == '0') {
    if (!readVersion(text + 1, &version)) {
      char message[100];
      std::snprintf(message, sizeof message,
                    "The supported range MQCD Versions is between 0 and %d (inclusive)\n",
                    MQCD_LATEST_VERSION);
      report(ctx, message);
      return 0;
    }
  } else {
    version = chlGetMQCDVersion(text);
    if (version < 0) {
      report(ctx, listedReleases());
      return 0;
    }
  }
  // Only reached on success, so a rejected text leaves the earlier choice in place.
  OutputMQCDVersion = version;
  return 1;
}
