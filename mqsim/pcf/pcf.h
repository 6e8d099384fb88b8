// PCF messages of the command server: a reader that checks every length against
// the message before it trusts it, and a writer for responses.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "mqi/pcf.h"

namespace mqsim {

struct PcfParam {
  MQLONG type = 0;
  MQLONG id = 0;
  MQLONG value = 0;                  // MQCFIN
  std::string str;                   // MQCFST, MQCFBS (trailing blanks removed for MQCFST)
  std::vector<MQLONG> ints;          // MQCFIL
  std::vector<std::string> strs;     // MQCFSL
};

struct PcfRequest {
  MQCFH hdr{};
  std::vector<PcfParam> params;
  const PcfParam* Find(MQLONG id) const;
};

// Reads a PCF command; returns MQRC_NONE or the MQRCCF_* reason that IBM MQ's
// command server gives for the fault.  hdr is filled as far as it could be read.
MQLONG ParsePcf(const void* data, size_t length, PcfRequest* out);

class PcfWriter {
 public:
  // Starts a response: type MQCFT_RESPONSE, version of the request.
  PcfWriter(MQLONG command, MQLONG version, MQLONG seq, MQLONG control, MQLONG compCode, MQLONG reason);
  void Int(MQLONG id, MQLONG value);
  // A string parameter; padTo > 0 pads with blanks to that length (MQ names).
  void Str(MQLONG id, std::string_view value, size_t padTo = 0);
  void IntList(MQLONG id, const std::vector<MQLONG>& values);
  // A string list, every entry padded with blanks to `width`.
  void StrList(MQLONG id, const std::vector<std::string>& values, size_t width);
  void SetControl(MQLONG control);
  const std::string& Data();

 private:
  std::string buf_;
  MQLONG count_ = 0;
};

}  // namespace mqsim
