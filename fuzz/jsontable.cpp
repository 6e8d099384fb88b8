// Fuzzes the JSON channel table reader with arbitrary files: reading must end
// in channels and messages, never a crash or a hang; what was read, written
// back with every member or with the least, must read again without a
// message to the same channels (a channel without a connection name is
// reported as such again).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "channeltables/clientattrs.h"
#include "channeltables/chlvalues.h"
#include "channeltables/jsontext.h"
#include "channeltables/mqcdlayout.h"

namespace {

void Check(bool ok, const std::string& what = "") {
  if (ok) return;
  std::fprintf(stderr, "round trip differs: %s\n", what.c_str());
  std::abort();
}

std::string Shown(const ChannelEntry& e) {
  std::string out;
  for (const ClientAttr* a = FldMQSCChl; a->keyword; a++) out += chlAttrText(e, a) + "\n";
  return out;
}

void RoundTrip(const std::vector<JsonDefinition>& read, int fields) {
  std::vector<JsonDefinition> again;
  std::vector<std::string> messages;
  jsnReadText(jsnWriteText(read, fields), "fuzz.json", &again, &messages);
  size_t unconnected = 0;
  for (const JsonDefinition& d : read) unconnected += chlFieldText(d.entry.def.cd.ConnectionName, 264).empty() ? 1 : 0;
  std::string text = jsnWriteText(read, fields);
  Check(messages.size() == unconnected, text + (messages.empty() ? "" : messages[0]));
  for (const std::string& m : messages) Check(m.find("has not specified a connection name") != std::string::npos);
  Check(again.size() == read.size());
  for (size_t i = 0; i < read.size(); i++) {
    Check(again[i].index == read[i].index);
    if (fields == JSON_FIELDS_MIN) again[i].entry.def.alterTime = read[i].entry.def.alterTime;
    Check(Shown(again[i].entry) == Shown(read[i].entry), Shown(again[i].entry) + "----\n" + Shown(read[i].entry));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<JsonDefinition> channels;
  std::vector<std::string> messages;
  jsnReadText(text, "fuzz.json", &channels, &messages);
  RoundTrip(channels, JSON_FIELDS_ALL);
  RoundTrip(channels, JSON_FIELDS_MIN);
  return 0;
}
