// PCF messages of the command server: a reader that checks every length against
// the message before it trusts it, and a writer for responses.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "mqi/pcf.h"

namespace mqsim {

// Identifiers of the companions that run beside a queue manager (its monitoring
// component and the event processor); they are theirs, not IBM MQ's.
constexpr MQLONG kControlPacked = 0x10000;       // MQCFH.Control: several responses follow
constexpr MQLONG kResponseDelimiter = 40000;     // separates packed responses
constexpr MQLONG kTervinCmdLevel = 20000;        // monitoring component's command level
constexpr MQLONG kTervinFeatures = 20001;        // and its feature bits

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
  // Starts a response of the given type (MQCFT_RESPONSE, MQCFT_XR_ITEM ...).
  PcfWriter(MQLONG type, MQLONG command, MQLONG version, MQLONG seq, MQLONG control, MQLONG compCode,
            MQLONG reason);
  void Int(MQLONG id, MQLONG value);
  void Bytes(MQLONG id, std::string_view value);
  // A string parameter; padTo > 0 pads with blanks to that length (MQ names).
  void Str(MQLONG id, std::string_view value, size_t padTo = 0);
  void IntList(MQLONG id, const std::vector<MQLONG>& values);
  // A string list, every entry padded with blanks to `width`.
  void StrList(MQLONG id, const std::vector<std::string>& values, size_t width);
  void SetControl(MQLONG control);
  void SetCompletion(MQLONG compCode, MQLONG reason);
  const MQCFH& Header() const { return *reinterpret_cast<const MQCFH*>(buf_.data()); }
  const std::string& Data();

 private:
  std::string buf_;
  MQLONG count_ = 0;
};

// Packs several complete responses into one message, as the monitoring component
// that runs inside a queue manager sends them: the first response's header with
// kControlPacked added to its control field (and MQCFC_LAST when the final response
// has it), a parameter count of every parameter in the message, then the
// parameters of each response, consecutive responses separated by an MQCFIN
// kResponseDelimiter whose value is the header type of the response that follows.
std::string PackResponses(const std::vector<std::string>& responses);

}  // namespace mqsim
