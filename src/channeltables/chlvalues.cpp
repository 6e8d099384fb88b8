// Setting and showing channel attributes, and the definition check.
#include "channeltables/chlvalues.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <vector>

#include "channeltables/channelfile.h"
#include "channeltables/clientparse.h"
#include "channeltables/releases.h"
#include "mqi/values.h"

namespace {

// Shown by chlAttrText in place of a non-empty Secret value; an empty secret is shown as empty
// text.
constexpr const char* kSecretShown = "*****";
// Marks unused slots of a compression list. setChoiceList fills the tail with it, choiceListText
// stops at the first one, and validCompression accepts it in either list.
constexpr int32_t kNotAvailable = MQCOMPRESS_NOT_AVAILABLE;

// Attribute fields are found by adding the ClientAttr offset to the start of the entry's
// ChannelDefinition. This is the same base the CD macro of the attribute table measures from.
char* field(ChannelEntry* e, const ClientAttr* a) { return reinterpret_cast<char*>(&e->def) + a->offset; }
const char* field(const ChannelEntry& e, const ClientAttr* a) {
  return reinterpret_cast<const char*>(&e.def) + a->offset;
}

// Typed view of an MQLONG field or array, used for writing; integerAt is the reading counterpart.
int32_t* integers(ChannelEntry* e, const ClientAttr* a) { return reinterpret_cast<int32_t*>(field(e, a)); }
// Reads the i-th 4-byte integer through memcpy, so the field needs no int32_t alignment. i is 0
// for single values and counts entries for compression lists.
int32_t integerAt(const ChannelEntry& e, const ClientAttr* a, int i) {
  int32_t v;
  std::memcpy(&v, field(e, a) + 4 * i, 4);
  return v;
}

// Formats at most one string and one number into a 300-byte buffer, and snprintf truncates longer
// text. Patterns without %d ignore the number.
std::string message(const char* pattern, const std::string& keyword, int number = 0) {
  char text[300];
  std::snprintf(text, sizeof text, pattern, keyword.c_str(), number);
  return text;
}

// Text and Secret values are read from their brackets and limited to the row's length, which is
// the MQCD field size when the row uses FLD. They are then stored by chlSetField into the
// fixed-length field.
bool setText(ChannelEntry* e, const ClientAttr* a, const std::string& raw, std::string* error) {
  std::string value;
  if (!chlReadValue(raw, &value, error)) return false;
  if (value.size() > static_cast<size_t>(a->length)) {
    *error = message("AMQ8427: The maximum length of attribute '%s' is %d characters.", chlDisplayKeyword(a),
                     a->length);
    return false;
  }
  chlSetField(field(e, a), static_cast<size_t>(a->length), value);
  return true;
}

// Looks up a single word in the attribute's value table, in any case, and stores its MQLONG; for
// example TRPTYPE(tcp) stores MQXPT_TCP.
bool setChoice(ChannelEntry* e, const ClientAttr* a, const std::string& raw, std::string* error) {
  std::string value;
  if (!chlReadValue(raw, &value, error)) return false;
  const ClientChoice* c = chlFindChoice(a->choices, value);
  if (!c) {
    *error = message("AMQ8427: Unrecognised value '%s'.\n", value);
    return false;
  }
  *integers(e, a) = c->value;
  return true;
}

// Turns a comma list of value words into an MQLONG array of a->length slots (2 for COMPHDR, 16 for
// COMPMSG). Each word must be known and may appear only once.
bool setChoiceList(ChannelEntry* e, const ClientAttr* a, const std::string& raw, std::string* error) {
  std::vector<std::string> items;
  if (!chlReadList(raw, &items, error)) return false;
  if (items.size() > static_cast<size_t>(a->length)) {
    *error = "AMQ8427: Too many values.\n";
    return false;
  }
  std::vector<int32_t> values;
  for (const std::string& item : items) {
    const ClientChoice* c = chlFindChoice(a->choices, item);
    if (!c) {
      *error = message("AMQ8427: Unrecognised list  value '%s'.\n", item);
      return false;
    }
    // Duplicates are found by stored value, not by word.
    for (int32_t v : values) {
      if (v == c->value) {
        *error = message("AMQ8411: Duplicate keyword error '%s'.\n", item);
        return false;
      }
    }
    values.push_back(c->value);
  }
  // An empty list is stored as a single NONE entry.
  if (values.empty()) values.push_back(MQCOMPRESS_NONE);
  int32_t* list = integers(e, a);
  // Slots after the given values get kNotAvailable, replacing every slot of the previous list. For
  // example COMPMSG(ZLIBFAST,RLE) stores ZLIBFAST, RLE and then 14 kNotAvailable entries.
  for (int i = 0; i < a->length; i++) list[i] = i < static_cast<int>(values.size()) ? values[static_cast<size_t>(i)] : kNotAvailable;
  return true;
}

// Sets one list of the shared exit lists area. It takes at most a->length items (100 in the
// table), each at most a->maximum characters (128 for exit names, 32 for user data).
bool setExitList(ChannelEntry* e, const ClientAttr* a, const std::string& raw, std::string* error) {
  std::vector<std::string> items;
  if (!chlReadList(raw, &items, error)) return false;
  if (items.size() > static_cast<size_t>(a->length)) {
    *error = "AMQ8427: Too many values.\n";
    return false;
  }
  for (const std::string& item : items) {
    if (item.size() > static_cast<size_t>(a->maximum)) {
      *error = message("AMQ8427: The maximum length of attribute '%s' is %d characters.", chlDisplayKeyword(a),
                       a->maximum);
      return false;
    }
  }
  // The area is parsed into its CHL_EXIT_LISTS lists, only this attribute's list is replaced, and
  // the area is rebuilt. The other lists therefore keep their values.
  std::vector<std::string> lists[CHL_EXIT_LISTS];
  chlParseExitLists(e->exitLists, lists);
  lists[a->exitList] = items;
  e->exitLists = chlBuildExitLists(lists);
  // The size limit applies to the rebuilt area, whose size then becomes exitListsLength.
  if (e->exitLists.size() > static_cast<size_t>(CHL_MAX_EXIT_LISTS)) {
    *error = "Exit lists too large";
    return false;
  }
  e->def.exitListsLength = static_cast<int32_t>(e->exitLists.size());
  // A list with more than one entry raises the MQCD version to at least 4; a single entry leaves
  // the version alone.
  if (items.size() > 1 && e->def.cd.Version < MQCD_VERSION_4) e->def.cd.Version = MQCD_VERSION_4;
  return true;
}

// The peer name is kept in the entry's own string, not in the MQCD. Its length goes into
// SSLPeerNameLength, and chlValidateChannel checks that the two agree.
bool setPeer(ChannelEntry* e, const ClientAttr* a, const std::string& raw, std::string* error) {
  std::string value;
  if (!chlReadValue(raw, &value, error)) return false;
  if (value.size() > static_cast<size_t>(a->length)) {
    *error = message("AMQ8427: The maximum length of attribute '%s' is %d characters.", "SSLPEER", a->length);
    return false;
  }
  e->peerName = value;
  e->def.cd.SSLPeerNameLength = static_cast<int32_t>(value.size());
  return true;
}

// A value containing a dot is taken as a release and mapped to its MQCD version, where a negative
// result means unknown. Any other value is a plain number checked against the row's range, which
// is 1 to MQCD_CURRENT_VERSION in the table.
bool setVersion(ChannelEntry* e, const ClientAttr* a, const std::string& raw, std::string* error) {
  std::string value;
  if (!chlReadValue(raw, &value, error)) return false;
  int32_t version = 0;
  if (value.find('.') != std::string::npos) {
    version = chlGetMQCDVersion(value.c_str());
    if (version < 0) {
      *error = message("AMQ8427: Invalid value for '%s'.\n", "VERSION");
      return false;
    }
  } else if (!ParseIntValue(a, value, &version, error)) {
    return false;
  }
  e->def.cd.Version = version;
  return true;
}

// Dispatches on the attribute type. Name, AltDate, AltTime and Position reach the default and
// cannot be set.
bool setValue(ChannelEntry* e, const ClientAttr* a, const std::string& raw, std::string* error) {
  std::string value;
  switch (a->type) {
    case AttrType::Text:
    case AttrType::Secret: return setText(e, a, raw, error);
    case AttrType::Choice: return setChoice(e, a, raw, error);
    case AttrType::ChoiceList: return setChoiceList(e, a, raw, error);
    case AttrType::ExitList: return setExitList(e, a, raw, error);
    case AttrType::Peer: return setPeer(e, a, raw, error);
    case AttrType::Version: return setVersion(e, a, raw, error);
    case AttrType::Integer:
      // Integer values are read and then parsed against the row's minimum and maximum, straight
      // into the MQLONG field.
      return chlReadValue(raw, &value, error) && ParseIntValue(a, value, integers(e, a), error);
    default:
      *error = message("AMQ8427: You can not set the value of attribute '%s'", chlDisplayKeyword(a));
      return false;
  }
}

// Gives the value word of a stored number, or the number itself when the table has no word for it.
std::string choiceText(const ClientAttr* a, int32_t value) {
  const char* k = chlChoiceKeyword(a->choices, value);
  return k ? k : std::to_string(value);
}

// Joins items with commas and no spaces; an empty list gives empty text.
std::string listText(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : ",") + item;
  return out;
}

// Reads slots until the first kNotAvailable, so the padding written by setChoiceList is never
// shown.
std::string choiceListText(const ChannelEntry& e, const ClientAttr* a) {
  std::vector<std::string> items;
  for (int i = 0; i < a->length; i++) {
    int32_t v = integerAt(e, a, i);
    if (v == kNotAvailable) break;
    items.push_back(choiceText(a, v));
  }
  return listText(items);
}

// Formats the alteration time in local time; a zero or negative time gives empty text. The 20-byte
// buffer fits both formats used here.
std::string timeText(const ChannelEntry& e, const char* format) {
  auto t = static_cast<time_t>(e.def.alterTime);
  if (t <= 0) return "";
  struct tm local;
  localtime_r(&t, &local);
  char text[20];
  std::strftime(text, sizeof text, format, &local);
  return text;
}

}  // namespace

// Once the value is set, VERSION itself only reports through *versionSet. Any other attribute
// raises a nonzero MQCD version to the row's version. For example, version 6 plus CERTLABL
// (version 11) gives 11, while version 0 stays 0.
bool chlSetAttr(ChannelEntry* entry, const ClientAttr* attr, const std::string& raw, bool* versionSet,
                std::string* error) {
  if (!setValue(entry, attr, raw, error)) return false;
  if (attr->type == AttrType::Version) {
    *versionSet = true;
  } else if (entry->def.cd.Version != 0 && entry->def.cd.Version < attr->version) {
    entry->def.cd.Version = attr->version;
  }
  return true;
}

// Builds the display text by type; Position attributes hold no stored value and show empty.
std::string chlAttrText(const ChannelEntry& e, const ClientAttr* a) {
  switch (a->type) {
    case AttrType::Name:
    case AttrType::Text: return chlFieldText(field(e, a), static_cast<size_t>(a->length));
    case AttrType::Secret: return chlFieldText(field(e, a), static_cast<size_t>(a->length)).empty() ? "" : kSecretShown;
    case AttrType::Choice: return choiceText(a, integerAt(e, a, 0));
    case AttrType::Integer:
    case AttrType::Version: return std::to_string(integerAt(e, a, 0));
    case AttrType::ChoiceList: return choiceListText(e, a);
    case AttrType::ExitList: {
      std::vector<std::string> lists[CHL_EXIT_LISTS];
      chlParseExitLists(e.exitLists, lists);
      return listText(lists[a->exitList]);
    }
    case AttrType::Peer: return e.peerName;
    case AttrType::AltDate: return timeText(e, "%Y-%m-%d");
    case AttrType::AltTime: return timeText(e, "%H.%M.%S");
    case AttrType::Position: return "";
  }
  return "";
}

// Copies the first entry of each exit list into the matching single exit field of the MQCD, or
// blanks it when the list is empty. The three Defined counts come from the list sizes.
void chlConvertExitLists(ChannelEntry* entry) {
  std::vector<std::string> lists[CHL_EXIT_LISTS];
  chlParseExitLists(entry->exitLists, lists);
  MQCD& cd = entry->def.cd;
  for (int i = 0; i < CHL_EXIT_LISTS; i++) {
    char* field = reinterpret_cast<char*>(&cd) + ChannelExitFields[i].offset;
    chlSetField(field, ChannelExitFields[i].length, lists[i].empty() ? "" : lists[i][0]);
  }
  cd.MsgExitsDefined = static_cast<MQLONG>(lists[MsgExits].size());
  cd.SendExitsDefined = static_cast<MQLONG>(lists[SendExits].size());
  cd.ReceiveExitsDefined = static_cast<MQLONG>(lists[ReceiveExits].size());
  entry->def.exitListsLength = static_cast<int32_t>(entry->exitLists.size());
}

namespace {

// The text fields of the MQCD: blanks from the first NUL to the end.
void padTextFields(ChannelEntry* e) {
  // Only byte and secret fields lying inside the MQCD are padded, and the two security id fields
  // are skipped. A field with no NUL has used equal to its length, so nothing is written.
  for (size_t i = 0; i < MQCDDescCount; i++) {
    const MQCDField& f = MQCDDesc[i];
    bool text = (f.kind == FieldKind::Bytes || f.kind == FieldKind::Secret) && f.offset < sizeof(MQCD) &&
                std::strcmp(f.name, "MCASecurityId") != 0 && std::strcmp(f.name, "RemoteSecurityId") != 0;
    if (!text) continue;
    char* p = reinterpret_cast<char*>(&e->def) + f.offset;
    size_t used = strnlen(p, static_cast<size_t>(f.length));
    std::memset(p + used, ' ', static_cast<size_t>(f.length) - used);
  }
}

// One scalar rule: value extracts a number from the MQCD or the entry, and valid tests that
// number, possibly depending on the channel type.
struct Check {
  const char* field;
  std::function<int64_t(const MQCD&, const ChannelEntry&)> value;
  std::function<bool(const MQCD&, int64_t)> valid;
};

// Simple linear membership test.
bool oneOf(int64_t v, std::initializer_list<int64_t> set) {
  for (int64_t s : set) {
    if (v == s) return true;
  }
  return false;
}

bool isType(const MQCD& cd, std::initializer_list<int64_t> types) { return oneOf(cd.ChannelType, types); }

// Upper bound shared by the count and interval rules.
constexpr int64_t kMax9 = 999999999;

// V and OK build captureless lambdas; the (void) casts keep unused parameters from causing
// warnings.
#define V(expr) [](const MQCD& cd, const ChannelEntry& e) -> int64_t { (void)cd; (void)e; return expr; }
#define OK(expr) [](const MQCD& cd, int64_t v) -> bool { (void)cd; return expr; }

// The list is built once, on first use, and its order is the order fields are reported in. A rule
// "!isType(...) || range" applies the range only to those channel types, while "isType(...) ||
// range" exempts them. For example, BatchSize 0 passes on a CLNTCONN.
const std::vector<Check>& checks() {
  static const std::vector<Check> list = {
      {"SSLPeerNameLength", V(static_cast<int64_t>(e.peerName.size())), OK(v <= CHL_MAX_PEER_NAME && v == cd.SSLPeerNameLength)},
      {"SSLClientAuth", V(cd.SSLClientAuth), OK(v == 0 || v == 1)},
      {"TransportType", V(cd.TransportType), OK(v >= 0 && v <= MQXPT_UDP)},
      {"ChannelName", V(chlFieldText(cd.ChannelName, sizeof cd.ChannelName).empty() ? 0 : 1), OK(v == 1)},
      {"SeqNumberWrap", V(cd.SeqNumberWrap), OK(isType(cd, {MQCHT_CLNTCONN, MQCHT_SVRCONN}) || (v >= 100 && v <= kMax9))},
      {"BatchSize", V(cd.BatchSize), OK(isType(cd, {MQCHT_CLNTCONN, MQCHT_SVRCONN}) || (v >= 1 && v <= 9999))},
      {"MaxMsgLength", V(cd.MaxMsgLength), OK(v >= 0 && v <= 104857600)},
      {"PutAuthority", V(cd.PutAuthority), OK(!isType(cd, {MQCHT_RECEIVER, MQCHT_CLUSRCVR}) || v == 1 || v == 2)},
      {"NonPersistentMsgSpeed", V(cd.NonPersistentMsgSpeed), OK(!isType(cd, {MQCHT_RECEIVER, MQCHT_CLUSRCVR, MQCHT_CLUSSDR}) || v == 1 || v == 2)},
      {"MsgRetryCount", V(cd.MsgRetryCount), OK(!isType(cd, {MQCHT_RECEIVER, MQCHT_CLUSRCVR}) || (v >= 0 && v <= kMax9))},
      {"MsgRetryInterval", V(cd.MsgRetryInterval), OK(!isType(cd, {MQCHT_RECEIVER, MQCHT_CLUSRCVR}) || (v >= 0 && v <= kMax9))},
      {"DataConversion", V(cd.DataConversion), OK(!isType(cd, {MQCHT_CLUSSDR}) || v == 0 || v == 1)},
      {"ShortRetryCount", V(cd.ShortRetryCount), OK(!isType(cd, {MQCHT_CLUSSDR}) || (v >= 0 && v <= kMax9))},
      {"ShortRetryInterval", V(cd.ShortRetryInterval), OK(!isType(cd, {MQCHT_CLUSSDR}) || (v >= 0 && v <= kMax9))},
      {"LongRetryCount", V(cd.LongRetryCount), OK(!isType(cd, {MQCHT_CLUSSDR}) || (v >= 0 && v <= kMax9))},
      {"LongRetryInterval", V(cd.LongRetryInterval), OK(!isType(cd, {MQCHT_CLUSSDR}) || (v >= 0 && v <= kMax9))},
      {"DiscInterval", V(cd.DiscInterval), OK(!isType(cd, {MQCHT_CLUSSDR}) || (v >= 0 && v <= 999999))},
      {"MCAType", V(cd.MCAType), OK(!isType(cd, {MQCHT_CLUSSDR}) || v == 1 || v == 2)},
      {"BatchInterval", V(cd.BatchInterval), OK(!isType(cd, {MQCHT_CLUSSDR}) || (v >= 0 && v <= kMax9))},
      {"NetworkPriority", V(cd.NetworkPriority), OK(!isType(cd, {MQCHT_CLUSSDR, MQCHT_CLUSRCVR}) || (v >= 0 && v <= 9))},
      {"HeartbeatInterval", V(cd.HeartbeatInterval), OK(v >= 0 && v <= 999999)},
      {"ExitNameLength", V(cd.ExitNameLength), OK(v == MQ_EXIT_NAME_LENGTH)},
      {"ExitDataLength", V(cd.ExitDataLength), OK(v == 32)},
      {"MsgExitsDefined", V(cd.MsgExitsDefined), OK(v >= 0 && v <= 100)},
      {"SendExitsDefined", V(cd.SendExitsDefined), OK(v >= 0 && v <= 100)},
      {"ReceiveExitsDefined", V(cd.ReceiveExitsDefined), OK(v >= 0 && v <= 100)},
      {"CLWLChannelRank", V(cd.CLWLChannelRank), OK(v >= 0 && v <= 9)},
      {"CLWLChannelPriority", V(cd.CLWLChannelPriority), OK(v >= 0 && v <= 9)},
      {"CLWLChannelWeight", V(cd.CLWLChannelWeight), OK(v >= 1 && v <= 99)},
      {"ChannelMonitoring", V(cd.ChannelMonitoring), OK(oneOf(v, {-3, 0, 17, 33, 65}))},
      {"ChannelStatistics", V(cd.ChannelStatistics), OK(oneOf(v, {-3, 0, 17, 33, 65}))},
  };
  return list;
}

#undef V
#undef OK

// Header lists accept only SYSTEM besides NONE and the padding value. Message lists accept the
// listed algorithms instead, so SYSTEM in MsgCompList is rejected.
bool validCompression(int32_t v, bool header) {
  if (v == kNotAvailable || v == MQCOMPRESS_NONE) return true;
  if (header) return v == MQCOMPRESS_SYSTEM;
  return oneOf(v, {MQCOMPRESS_RLE, MQCOMPRESS_ZLIBFAST, MQCOMPRESS_ZLIBHIGH, MQCOMPRESS_LZ4FAST,
                   MQCOMPRESS_LZ4HIGH, MQCOMPRESS_ANY});
}

// Formats the value with %lld and returns CHL_INVALID, so callers can return the result directly.
int invalid(const char* field, int64_t value, std::string* error) {
  char text[200];
  std::snprintf(text, sizeof text, "Invalid MQCD, field '%s' have value '%lld'", field,
                static_cast<long long>(value));
  *error = text;
  return CHL_INVALID;
}

}  // namespace

// Padding runs first and changes the entry, so even a rejected definition comes back blank-padded.
// Scalar rules are checked before the two compression lists, and 0 means every rule passed.
int chlValidateChannel(ChannelEntry* entry, std::string* error) {
  padTextFields(entry);
  const MQCD& cd = entry->def.cd;
  for (const Check& c : checks()) {
    int64_t v = c.value(cd, *entry);
    if (!c.valid(cd, v)) return invalid(c.field, v, error);
  }
  // Every slot of each array is checked, including the kNotAvailable padding.
  for (int32_t v : cd.HdrCompList) {
    if (!validCompression(v, true)) return invalid("HdrCompList", v, error);
  }
  for (int32_t v : cd.MsgCompList) {
    if (!validCompression(v, false)) return invalid("MsgCompList", v, error);
  }
  return 0;
}
