// Fuzzes the PCF parser with arbitrary messages: every value it returns must lie
// inside the message, a damaged message must end in a reason, and whatever it
// parses must come back the same after being rebuilt with the PCF builder.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/memory.h"
#include "engine/pcf.h"

namespace {

struct Item {
  MQLONG type, parameter, count;
  std::string bytes;
  bool operator==(const Item&) const = default;
};

void Check(bool ok) {
  if (!ok) std::abort();
}

// Parses the message, touching every value byte; false when the loop ended on
// a failure other than the end of the parameters.
bool ParseAll(const MQBYTE* msg, MQLONG length, std::vector<Item>& items, bool skipGroups) {
  MQPCFCursor c;
  MQLONG command, cc, rc, type, parm, len, count;
  void* value;
  MQPCFQueryHeader(&c, 850, msg, length, &command, &cc, &rc);
  if (cc != MQCC_OK) return false;
  for (int guard = 0; guard < 100000; ++guard) {
    MQPCFQueryParm(&c, &type, &parm, &value, &len, &count, &cc, &rc);
    if (cc != MQCC_OK) return rc == MQPCF_END_OF_PARMS;
    Check(c.Position <= length && c.Depth >= 0 && c.Depth <= MQPCF_MAX_DEPTH);
    const auto* v = static_cast<const MQBYTE*>(value);
    if (v) Check(v >= msg && len >= 0 && v + len <= msg + length);
    std::string bytes;
    if (type == MQCFT_INTEGER_LIST) len = 4 * count;  // values only, not padding
    if (type == MQCFT_INTEGER64_LIST) len = 8 * count;
    if (type != MQCFT_GROUP && v) bytes.assign(reinterpret_cast<const char*>(v), len);
    items.push_back({type, parm, type == MQCFT_GROUP ? 0 : count, bytes});
    // Sometimes leave a group early, as a caller that needs only its start would.
    if (skipGroups && type == MQCFT_GROUP && (parm & 1)) {
      MQPCFEndGroup(&c, &cc, &rc);
      if (cc != MQCC_OK) return false;
      items.push_back({MQPCFT_END_GROUP, parm, 0, ""});
    }
  }
  return true;
}

// Rebuilds parsed items; false when an item has no builder form.
bool Rebuild(const std::vector<Item>& items, MQBYTE** area, MQLONG* length) {
  MQPCFCursor c;
  MQLONG cc, rc;
  MQPCFSetHeader(&c, area, 1, 0, 0, MQCMD_ESCAPE, &cc, &rc);
  Check(cc == MQCC_OK);
  for (const Item& it : items) {
    if (it.type == MQCFT_INTEGER64_LIST) return false;
    MQLONG len = static_cast<MQLONG>(it.bytes.size());
    bool list = it.type == MQCFT_STRING_LIST || it.type == MQPCFT_ALIAS_STRING_LIST ||
                it.type == MQCFT_INTEGER_LIST;
    MQPCFSetParm(&c, it.type, it.parameter, it.bytes.data(), len, list ? it.count : 0, &cc, &rc);
    Check(cc == MQCC_OK);
  }
  *length = c.Length;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 20) return 0;
  // An exact-size copy, so that any read past the end is caught.
  std::vector<MQBYTE> msg(data, data + size);
  MQLONG length = static_cast<MQLONG>(size);
  std::vector<Item> items;
  bool complete = ParseAll(msg.data(), length, items, false);
  std::vector<Item> skipped;
  ParseAll(msg.data(), length, skipped, true);

  void* value;
  MQLONG valueLength, type;
  for (MQLONG parm : {1, 3, 2016, 3014, 8001})
    if (MQPCFFindFieldInd(msg.data(), length, parm, 1, &value, &valueLength, &type))
      Check(static_cast<MQBYTE*>(value) >= msg.data() &&
            static_cast<MQBYTE*>(value) + valueLength <= msg.data() + length);

  if (!complete) return 0;
  MQBYTE* area = nullptr;
  MQLONG rebuiltLength = 0;
  if (Rebuild(items, &area, &rebuiltLength)) {
    std::vector<Item> again;
    Check(ParseAll(area, rebuiltLength, again, false));
    Check(again == items);
  }
  CSFreeMem(area);
  return 0;
}
