// MQ date and time texts, calendar time and the local time-zone offset.
#pragma once
#include <ctime>

// Calendar time from "YYYY-MM-DD" (used when dateLength >= 10) and "HH.MM.SS"
// (used when timeLength >= 8); missing parts count as 1970-01-01 00:00:00.
time_t ConvertToTime(const char* date, int dateLength, const char* time, int timeLength);
// Calendar time from "YYYYMMDD" and "HHMMSS" as local standard time; -1 if missing.
time_t ConvertToTime88(const char* date8, const char* time6);
// Local "YYYY-MM-DD" into date10 and "HH.MM.SS" into time8 (no terminators);
// null when means now.
void Get108Time(const time_t* when, char* date10, char* time8);

// Offsets from UTC in minutes, set once by CSGetTimeZone at start-up.
struct CSTimeZoneInfo {
  int zoneWithDst;    // local offset including daylight saving
  int dstCorrection;  // 60 while daylight saving is in effect, else 0
  int standard;       // zoneWithDst - dstCorrection
};
void CSGetTimeZone();
const CSTimeZoneInfo& CSTimeZone();
