// MQ date/time texts and the local time-zone offset.
#include "common/timeutil.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Filled by CSGetTimeZone and read through CSTimeZone; all offsets are zero before that.
CSTimeZoneInfo gZone{};

int digits(const char* p, int n) {
  int v = 0;
  // A non-digit counts as 0 instead of stopping the scan, so "20x4" reads as 2004.
  for (int i = 0; i < n; i++) v = v * 10 + (p[i] >= '0' && p[i] <= '9' ? p[i] - '0' : 0);
  return v;
}

}  // namespace

time_t ConvertToTime(const char* date, int dateLength, const char* time, int timeLength) {
  tm t{};
  t.tm_year = 70;
  t.tm_mday = 1;
  if (date && dateLength >= 10) {
    // Fields are read at fixed offsets 0, 5 and 8; the separators are not checked.
    t.tm_year = digits(date, 4) - 1900;
    t.tm_mon = digits(date + 5, 2) - 1;
    t.tm_mday = digits(date + 8, 2);
  }
  if (time && timeLength >= 8) {
    t.tm_hour = digits(time, 2);
    t.tm_min = digits(time + 3, 2);
    t.tm_sec = digits(time + 6, 2);
  }
  // -1 lets mktime decide whether daylight saving applies on that date.
  t.tm_isdst = -1;
  return mktime(&t);
}

time_t ConvertToTime88(const char* date8, const char* time6) {
  if (!date8 || !time6) return -1;
  tm t{};
  // Fewer than three converted fields in either text gives -1.
  if (std::sscanf(date8, "%4d%2d%2d", &t.tm_year, &t.tm_mon, &t.tm_mday) != 3) return -1;
  if (std::sscanf(time6, "%2d%2d%2d", &t.tm_hour, &t.tm_min, &t.tm_sec) != 3) return -1;
  t.tm_year -= 1900;
  t.tm_mon -= 1;
  t.tm_isdst = 0;
  return mktime(&t);
}

void Get108Time(const time_t* when, char* date10, char* time8) {
  time_t now = ::time(nullptr);
  time_t t = when ? *when : now;
  // The variable is looked up on every call, so it can be set while the program runs.
  bool debug = std::getenv("MQ_TIMEDEBUG") != nullptr;
  tm local{};
  char buf[32];
  // When the time cannot be converted, zero texts are written in the same layout.
  if (!localtime_r(&t, &local)) {
    if (debug) std::printf("Invalid time received : %d (Now is %d)\n", static_cast<int>(t), static_cast<int>(now));
    std::memcpy(date10, "0000-00-00", 10);
    std::memcpy(time8, "00.00.00", 8);
    return;
  }
  if (debug && when) std::printf("Time passed  : %d (Now is %d)\n", static_cast<int>(t), static_cast<int>(now));
  std::snprintf(buf, sizeof buf, "%4.4d-%2.2d-%2.2d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  std::memcpy(date10, buf, 10);
  std::snprintf(buf, sizeof buf, "%2.2d.%2.2d.%2.2d", local.tm_hour, local.tm_min, local.tm_sec);
  std::memcpy(time8, buf, 8);
}

void CSGetTimeZone() {
  time_t now = ::time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  int isDst = local.tm_isdst > 0;
  // timegm reads the local fields as if they were UTC, so at UTC+2 asUtc - now is 7200 seconds,
  // which gives 120 minutes.
  time_t asUtc = timegm(&local);
  gZone.zoneWithDst = static_cast<int>((asUtc - now) / 60);
  gZone.dstCorrection = isDst ? 60 : 0;
  gZone.standard = gZone.zoneWithDst - gZone.dstCorrection;
}

const CSTimeZoneInfo& CSTimeZone() { return gZone; }
