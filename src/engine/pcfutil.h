// Small helpers shared by the PCF builder and parser: MQ-style results and
// 32-bit words read and written at any alignment.
#pragma once
#include <cstring>

#include "mqi/mqi.h"

namespace pcf {

constexpr char kCursorId[4] = {'M', 'Q', 'P', 'P'};

inline void Fail(PMQLONG compCode, PMQLONG reason, MQLONG why) {
  *compCode = MQCC_FAILED;
  *reason = why;
}

inline void Ok(PMQLONG compCode, PMQLONG reason) {
  *compCode = MQCC_OK;
  *reason = MQRC_NONE;
}

inline void Put32(MQBYTE* at, MQLONG value) { std::memcpy(at, &value, sizeof value); }

inline MQLONG Get32(const MQBYTE* at) {
  MQLONG value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

}  // namespace pcf
