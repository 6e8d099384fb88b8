// Reply messages for tests: PCF responses built parameter by parameter, and
// the z/OS text messages of a command.
#pragma once
#include <cstring>
#include <string>
#include <vector>

#include "mqi/mqi.h"

class PcfReply {
 public:
  PcfReply(MQLONG command, MQLONG compCode, MQLONG reason, MQLONG control, MQLONG type = MQCFT_RESPONSE) {
    MQLONG header[9] = {type, MQCFH_STRUC_LENGTH, MQCFH_VERSION_1, command, 1, control, compCode, reason, 0};
    append(header, sizeof header);
  }
  PcfReply& integer(MQLONG parameter, MQLONG value) {
    MQLONG p[4] = {MQCFT_INTEGER, MQCFIN_STRUC_LENGTH, parameter, value};
    append(p, sizeof p);
    return counted();
  }
  PcfReply& string(MQLONG parameter, const std::string& text) {
    auto length = static_cast<MQLONG>(text.size());
    MQLONG size = (MQCFST_STRUC_LENGTH_FIXED + length + 3) / 4 * 4;
    MQLONG p[5] = {MQCFT_STRING, size, parameter, 0, length};
    append(p, sizeof p);
    append(text.data(), text.size());
    bytes.resize(bytes.size() + static_cast<size_t>(size - MQCFST_STRUC_LENGTH_FIXED - length));
    return counted();
  }
  PcfReply& escape(const std::string& text) { return string(MQCACF_ESCAPE_TEXT, text); }
  // Appends the parameters of another response after a response delimiter
  // whose value is that response's type (a packed message).
  PcfReply& pack(const PcfReply& next, MQLONG delimiter = 40000) {
    MQLONG nextType;
    std::memcpy(&nextType, next.bytes.data(), 4);
    integer(delimiter, nextType);
    bytes.insert(bytes.end(), next.bytes.begin() + MQCFH_STRUC_LENGTH, next.bytes.end());
    setCount(count() + next.count());
    return *this;
  }
  void setControl(MQLONG control) { std::memcpy(bytes.data() + 20, &control, 4); }
  MQLONG count() const {
    MQLONG n;
    std::memcpy(&n, bytes.data() + 32, 4);
    return n;
  }
  // The message as the reply thread hands it over: followed by a NUL.
  std::vector<MQBYTE> message() const {
    std::vector<MQBYTE> m = bytes;
    m.push_back(0);
    return m;
  }
  std::vector<MQBYTE> bytes;

 private:
  void append(const void* data, size_t n) {
    const auto* p = static_cast<const MQBYTE*>(data);
    bytes.insert(bytes.end(), p, p + n);
  }
  void setCount(MQLONG n) { std::memcpy(bytes.data() + 32, &n, 4); }
  PcfReply& counted() {
    setCount(count() + 1);
    return *this;
  }
};

inline std::vector<MQBYTE> textMessage(const std::string& text) {
  std::vector<MQBYTE> m(text.begin(), text.end());
  m.push_back(0);
  return m;
}
