// The record layout of channel definitions (MQCDDesc) and the conversion of a
// definition to and from its record.
#include "channeltables/mqcdlayout.h"

#include <cstdio>
#include <cstring>

#include "mqi/parameters.h"

namespace {

// Offsets are measured from the start of ChannelDefinition, so the same fieldAt serves both MQCD
// fields and the extension fields.
#define CD(field) offsetof(ChannelDefinition, cd) + offsetof(MQCD, field)
#define EXT(field) offsetof(ChannelDefinition, field)
// An entry gives the version that brings the field, a parameter identifier (0 for none), the kind,
// a length (bytes for Bytes and Secret, 4-byte words for Integers), the field name as text and its
// offset.
#define TEXT(v, attr, field) {v, attr, FieldKind::Bytes, sizeof(MQCD::field), #field, CD(field)}
#define SECRET(v, field) {v, 0, FieldKind::Secret, sizeof(MQCD::field), #field, CD(field)}
#define LONG(v, attr, field) {v, attr, FieldKind::Integers, 1, #field, CD(field)}
// Pointers take four zero bytes in a record and are cleared again on reading.
#define PTR(v, field) {v, 0, FieldKind::Pointer, 1, #field, CD(field)}

}  // namespace

// Table order is record order: a version v record holds every entry whose version is at most v, in
// this order. A version 4 record thus has the MQCD fields of versions 1 to 4, then
// NewSequenceNumber, EncryptFlag and ExitListsLength, without Flags, ClusterName, AlterationTime
// or LongMCAUserId.
const MQCDField MQCDDesc[] = {
    TEXT(1, MQCACH_CHANNEL_NAME, ChannelName),
    LONG(1, 0, Version),
    LONG(1, MQIACH_CHANNEL_TYPE, ChannelType),
    LONG(1, MQIACH_XMIT_PROTOCOL_TYPE, TransportType),
    TEXT(1, MQCACH_DESC, Desc),
    TEXT(1, MQCA_Q_MGR_NAME, QMgrName),
    TEXT(1, MQCACH_XMIT_Q_NAME, XmitQName),
    TEXT(1, 0, ShortConnectionName),
    TEXT(1, MQCACH_MCA_NAME, MCAName),
    TEXT(1, MQCACH_MODE_NAME, ModeName),
    TEXT(1, MQCACH_TP_NAME, TpName),
    LONG(1, MQIACH_BATCH_SIZE, BatchSize),
    LONG(1, MQIACH_DISC_INTERVAL, DiscInterval),
    LONG(1, MQIACH_SHORT_RETRY, ShortRetryCount),
    LONG(1, MQIACH_SHORT_TIMER, ShortRetryInterval),
    LONG(1, MQIACH_LONG_RETRY, LongRetryCount),
    LONG(1, MQIACH_LONG_TIMER, LongRetryInterval),
    TEXT(1, MQCACH_SEC_EXIT_NAME, SecurityExit),
    TEXT(1, MQCACH_MSG_EXIT_NAME, MsgExit),
    TEXT(1, MQCACH_SEND_EXIT_NAME, SendExit),
    TEXT(1, MQCACH_RCV_EXIT_NAME, ReceiveExit),
    LONG(1, MQIACH_SEQUENCE_NUMBER_WRAP, SeqNumberWrap),
    LONG(1, MQIACH_MAX_MSG_LENGTH, MaxMsgLength),
    LONG(1, MQIACH_PUT_AUTHORITY, PutAuthority),
    LONG(1, MQIACH_DATA_CONVERSION, DataConversion),
    TEXT(1, MQCACH_SEC_EXIT_USER_DATA, SecurityUserData),
    TEXT(1, MQCACH_MSG_EXIT_USER_DATA, MsgUserData),
    TEXT(1, MQCACH_SEND_EXIT_USER_DATA, SendUserData),
    TEXT(1, MQCACH_RCV_EXIT_USER_DATA, ReceiveUserData),
    TEXT(2, MQCACH_USER_ID, UserIdentifier),
    SECRET(2, Password),
    TEXT(2, MQCACH_MCA_USER_ID, MCAUserIdentifier),
    LONG(2, MQIACH_MCA_TYPE, MCAType),
    TEXT(2, MQCACH_CONNECTION_NAME, ConnectionName),
    TEXT(2, 0, RemoteUserIdentifier),
    SECRET(2, RemotePassword),
    TEXT(3, MQCACH_MR_EXIT_NAME, MsgRetryExit),
    TEXT(3, MQCACH_MR_EXIT_USER_DATA, MsgRetryUserData),
    LONG(3, MQIACH_MR_COUNT, MsgRetryCount),
    LONG(3, MQIACH_MR_INTERVAL, MsgRetryInterval),
    LONG(4, MQIACH_HB_INTERVAL, HeartbeatInterval),
    LONG(4, MQIACH_BATCH_INTERVAL, BatchInterval),
    LONG(4, MQIACH_NPM_SPEED, NonPersistentMsgSpeed),
    LONG(4, 0, StrucLength),
    LONG(4, 0, ExitNameLength),
    LONG(4, 0, ExitDataLength),
    LONG(4, 0, MsgExitsDefined),
    LONG(4, 0, SendExitsDefined),
    LONG(4, 0, ReceiveExitsDefined),
    PTR(4, MsgExitPtr),
    PTR(4, MsgUserDataPtr),
    PTR(4, SendExitPtr),
    PTR(4, SendUserDataPtr),
    PTR(4, ReceiveExitPtr),
    PTR(4, ReceiveUserDataPtr),
    PTR(5, ClusterPtr),
    LONG(5, 0, ClustersDefined),
    LONG(5, MQIACH_NETWORK_PRIORITY, NetworkPriority),
    LONG(6, 0, LongMCAUserIdLength),
    LONG(6, 0, LongRemoteUserIdLength),
    PTR(6, LongMCAUserIdPtr),
    PTR(6, LongRemoteUserIdPtr),
    TEXT(6, 0, MCASecurityId),
    TEXT(6, 0, RemoteSecurityId),
    TEXT(7, MQCACH_SSL_CIPHER_SPEC, SSLCipherSpec),
    PTR(7, SSLPeerNamePtr),
    LONG(7, 0, SSLPeerNameLength),
    LONG(7, MQIACH_SSL_CLIENT_AUTH, SSLClientAuth),
    LONG(7, MQIACH_KEEP_ALIVE_INTERVAL, KeepAliveInterval),
    TEXT(7, MQCACH_LOCAL_ADDRESS, LocalAddress),
    LONG(7, MQIACH_BATCH_HB, BatchHeartbeat),
    {8, MQIACH_HDR_COMPRESSION, FieldKind::Integers, 2, "HdrCompList", CD(HdrCompList)},
    {8, MQIACH_MSG_COMPRESSION, FieldKind::Integers, 16, "MsgCompList", CD(MsgCompList)},
    LONG(8, MQIACH_CLWL_CHANNEL_RANK, CLWLChannelRank),
    LONG(8, MQIACH_CLWL_CHANNEL_PRIORITY, CLWLChannelPriority),
    LONG(8, MQIACH_CLWL_CHANNEL_WEIGHT, CLWLChannelWeight),
    LONG(8, 0, ChannelMonitoring),
    LONG(8, 0, ChannelStatistics),
    LONG(9, 0, SharingConversations),
    LONG(9, 0, PropertyControl),
    LONG(9, 0, MaxInstances),
    LONG(9, 0, MaxInstancesPerClient),
    LONG(9, 0, ClientChannelWeight),
    LONG(9, 0, ConnectionAffinity),
    LONG(10, 0, BatchDataLimit),
    LONG(10, 0, UseDLQ),
    LONG(10, 0, DefReconnect),
    TEXT(11, 0, CertificateLabel),
    LONG(12, 0, SPLProtection),
    {1, 0, FieldKind::EndOfMQCD, 0, "EndOfMQCD", 0},
    {1, 0, FieldKind::Integers, 1, "NewSequenceNumber", EXT(newSequenceNumber)},
    {1, 0, FieldKind::Integers, 1, "EncryptFlag", EXT(encrypted)},
    {4, 0, FieldKind::Integers, 1, "ExitListsLength", EXT(exitListsLength)},
    {5, 0, FieldKind::Integers, 1, "Flags", EXT(flags)},
    {5, 0, FieldKind::Bytes, 48, "ClusterName", EXT(clusterName)},
    {5, 0, FieldKind::Time, 1, "AlterationTime", EXT(alterTime)},
    {6, 0, FieldKind::Bytes, 64, "LongMCAUserId", EXT(longMCAUserId)},
};
const size_t MQCDDescCount = sizeof MQCDDesc / sizeof MQCDDesc[0];

// One entry for each of the six single exit fields, in the same order as the exit lists in the
// area.
const ExitField ChannelExitFields[CHL_EXIT_LISTS] = {
    {offsetof(MQCD, MsgExit), sizeof(MQCD::MsgExit)},
    {offsetof(MQCD, MsgUserData), sizeof(MQCD::MsgUserData)},
    {offsetof(MQCD, SendExit), sizeof(MQCD::SendExit)},
    {offsetof(MQCD, SendUserData), sizeof(MQCD::SendUserData)},
    {offsetof(MQCD, ReceiveExit), sizeof(MQCD::ReceiveExit)},
    {offsetof(MQCD, ReceiveUserData), sizeof(MQCD::ReceiveUserData)},
};

namespace {

// Indexed by version; index 0 is never used, because chlMQCDLength checks the range first.
constexpr int32_t kLengths[] = {0,           MQCD_LENGTH_1, MQCD_LENGTH_2,  MQCD_LENGTH_3, MQCD_LENGTH_4,
                                MQCD_LENGTH_5, MQCD_LENGTH_6, MQCD_LENGTH_7, MQCD_LENGTH_8, MQCD_LENGTH_9,
                                MQCD_LENGTH_10, MQCD_LENGTH_11, MQCD_LENGTH_12};
constexpr int32_t kPadBefore = 9;  // records of earlier versions pad a tiny exit area to 8
// In the exit lists area each item ends with kItemEnd and each of the lists with kListEnd.
constexpr char kItemEnd = '\x02';
constexpr char kListEnd = '\x01';

unsigned char* fieldAt(ChannelEntry* e, const MQCDField& f) {
  return reinterpret_cast<unsigned char*>(&e->def) + f.offset;
}

const unsigned char* fieldAt(const ChannelEntry& e, const MQCDField& f) {
  return reinterpret_cast<const unsigned char*>(&e.def) + f.offset;
}

// Little-endian whatever the host's order: 0x01020304 is written as 04 03 02 01.
void appendWord(std::string* out, uint32_t v) {
  for (int i = 0; i < 4; i++) out->push_back(static_cast<char>(v >> (8 * i)));
}

// The caller makes sure four bytes remain from at.
uint32_t readWord(const std::string& in, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; i--) v = (v << 8) | static_cast<unsigned char>(in[at + static_cast<size_t>(i)]);
  return v;
}

// Bytes a field takes in the record.
size_t recordSize(const MQCDField& f) {
  // A time takes four bytes in the record though it is held in 64 bits; the end marker takes none.
  switch (f.kind) {
    case FieldKind::Bytes:
    case FieldKind::Secret: return static_cast<size_t>(f.length);
    case FieldKind::Integers: return 4 * static_cast<size_t>(f.length);
    case FieldKind::Pointer:
    case FieldKind::Time: return 4;
    case FieldKind::EndOfMQCD: return 0;
  }
  return 0;
}

void writeField(const ChannelEntry& e, const MQCDField& f, std::string* out, size_t* strucLengthAt) {
  const unsigned char* p = fieldAt(e, f);
  switch (f.kind) {
    case FieldKind::Bytes:
    case FieldKind::Secret: out->append(reinterpret_cast<const char*>(p), static_cast<size_t>(f.length)); break;
    case FieldKind::Integers:
      for (int i = 0; i < f.length; i++) {
        int32_t v;
        std::memcpy(&v, p + 4 * i, 4);
        appendWord(out, static_cast<uint32_t>(v));
      }
      break;
    case FieldKind::Pointer: appendWord(out, 0); break;
    case FieldKind::Time: {
      int64_t t;
      std::memcpy(&t, p, sizeof t);
      // Only the low 32 bits of the time are kept.
      appendWord(out, static_cast<uint32_t>(t));
      break;
    }
    case FieldKind::EndOfMQCD:
      // StrucLength is replaced by the bytes written so far, which is the length of the MQCD part;
      // 0 means StrucLength was not written (versions 1 to 3). Because the channel name comes
      // first, StrucLength can never sit at offset 0.
      if (*strucLengthAt) {
        std::string length;
        appendWord(&length, static_cast<uint32_t>(out->size()));
        out->replace(*strucLengthAt, 4, length);
      }
      break;
  }
  // The position is recorded just after StrucLength itself is written, for the end marker to fill
  // in later.
  if (f.offset == CD(StrucLength) && f.kind == FieldKind::Integers) *strucLengthAt = out->size() - 4;
}

// The caller has already checked that recordSize(f) bytes remain from at.
void readField(const std::string& in, size_t at, const MQCDField& f, ChannelEntry* e) {
  unsigned char* p = fieldAt(e, f);
  switch (f.kind) {
    case FieldKind::Bytes:
    case FieldKind::Secret: std::memcpy(p, in.data() + at, static_cast<size_t>(f.length)); break;
    case FieldKind::Integers:
      for (int i = 0; i < f.length; i++) {
        auto v = static_cast<int32_t>(readWord(in, at + 4 * static_cast<size_t>(i)));
        std::memcpy(p + 4 * i, &v, 4);
      }
      break;
    case FieldKind::Pointer: std::memset(p, 0, sizeof(MQPTR)); break;
    case FieldKind::Time: {
      // The word is read unsigned, so the time is never negative.
      int64_t t = readWord(in, at);
      std::memcpy(p, &t, sizeof t);
      break;
    }
    case FieldKind::EndOfMQCD: break;
  }
}

std::string nameOf(const ChannelEntry& e) {
  return chlFieldText(e.def.cd.ChannelName, sizeof e.def.cd.ChannelName);
}

// Always false, so a caller can return it directly.
bool tooShort(const ChannelEntry& e, std::string* error) {
  *error = "Channel record '" + nameOf(e) + "' is shorter than its MQCD version needs";
  return false;
}

// Before version 4 a record has no exit lists: they come from the single fields.
void exitListsFromFields(ChannelEntry* e) {
  // Each non-blank single field becomes a list of one item; a blank field gives an empty list.
  const char* cd = reinterpret_cast<const char*>(&e->def.cd);
  std::vector<std::string> lists[CHL_EXIT_LISTS];
  for (int i = 0; i < CHL_EXIT_LISTS; i++) {
    std::string text = chlFieldText(cd + ChannelExitFields[i].offset, ChannelExitFields[i].length);
    if (!text.empty()) lists[i].push_back(text);
  }
  e->exitLists = chlBuildExitLists(lists);
  e->def.exitListsLength = static_cast<int32_t>(e->exitLists.size());
}

// The exit lists area and the peer name after the extension.
bool readVariablePart(const std::string& in, size_t at, int32_t version, ChannelEntry* e,
                      std::string* error) {
  // Records before version 4 have no exit lists area and no peer name, so the peer name stays
  // empty.
  if (version < 4) {
    exitListsFromFields(e);
    return true;
  }
  int32_t lists = e->def.exitListsLength;
  // The length comes from the record, so it is checked against the bytes left before use.
  if (lists < 0 || lists > CHL_MAX_EXIT_LISTS || at + static_cast<size_t>(lists) > in.size()) {
    *error = "Channel record '" + nameOf(*e) + "' has an exit lists length that does not fit it";
    return false;
  }
  e->exitLists = in.substr(at, static_cast<size_t>(lists));
  at += static_cast<size_t>(lists);
  // Only records of version 7 or later carry a peer name.
  int32_t peer = version >= 7 ? e->def.cd.SSLPeerNameLength : 0;
  if (peer < 0 || peer > CHL_MAX_PEER_NAME) {
    *error = "Channel record '" + nameOf(*e) + "' has an SSL peer name length out of range";
    return false;
  }
  // Up to two NUL pad bytes are skipped, but only while more bytes remain than the peer name
  // needs. For example, with 12 bytes left and a peer name of 10, two bytes are skipped; with
  // exactly 10 left, none are.
  for (int skip = 0; skip < 2 && in.size() - at > static_cast<size_t>(peer) && in[at] == '\0'; skip++) at++;
  if (at + static_cast<size_t>(peer) > in.size()) {
    *error = "Channel record '" + nameOf(*e) + "' has an SSL peer name that runs past its end";
    return false;
  }
  e->peerName = in.substr(at, static_cast<size_t>(peer));
  // For older versions the length field was never read, so it is set to match the empty peer name.
  if (version < 7) e->def.cd.SSLPeerNameLength = 0;
  return true;
}

}  // namespace

int32_t chlMQCDLength(int32_t version) {
  // Any version outside 1 to MQCD_CURRENT_VERSION gives 0.
  return version >= 1 && version <= MQCD_CURRENT_VERSION ? kLengths[version] : 0;
}

// Fields absent from an older record keep these values: MQCD_DEFAULT, a zeroed extension and an
// empty exit area.
ChannelEntry chlDefaultsForReading() {
  ChannelEntry e{};
  e.def.cd = MQCD_DEFAULT;
  return e;
}

// The entry used for a new channel and as the comparison base in the JSON writer. It is a
// current-version client connection over TCP, with its text fields blank-filled except the two
// security identifiers.
ChannelEntry chlDefaultEntry() {
  ChannelEntry e = chlDefaultsForReading();
  MQCD& cd = e.def.cd;
  cd.Version = MQCD_CURRENT_VERSION;
  cd.ChannelType = MQCHT_CLNTCONN;
  cd.TransportType = MQXPT_TCP;
  cd.StrucLength = MQCD_CURRENT_LENGTH;
  for (size_t i = 0; i < MQCDDescCount; i++) {
    const MQCDField& f = MQCDDesc[i];
    if (f.kind == FieldKind::Bytes && f.offset < sizeof(MQCD) && f.offset != CD(MCASecurityId) &&
        f.offset != CD(RemoteSecurityId)) {
      std::memset(fieldAt(&e, f), ' ', static_cast<size_t>(f.length));
    }
  }
  // The passwords are Secret fields, which the loop skips, so they are blanked here.
  std::memset(cd.Password, ' ', sizeof cd.Password);
  std::memset(cd.RemotePassword, ' ', sizeof cd.RemotePassword);
  std::memset(e.def.clusterName, ' ', sizeof e.def.clusterName);
  std::memset(e.def.longMCAUserId, ' ', sizeof e.def.longMCAUserId);
  std::vector<std::string> none[CHL_EXIT_LISTS];
  // Six empty lists give six list-end bytes, so exitListsLength is 6.
  e.exitLists = chlBuildExitLists(none);
  e.def.exitListsLength = static_cast<int32_t>(e.exitLists.size());
  return e;
}

bool chlRecordFromEntry(const ChannelEntry& entry, int32_t version, std::string* record,
                        std::string* error) {
  if (version < 1 || version > MQCD_CURRENT_VERSION) {
    *error = "MQCD version out of range";
    return false;
  }
  if (entry.exitLists.size() > static_cast<size_t>(CHL_MAX_EXIT_LISTS)) {
    *error = "Exit lists too large";
    return false;
  }
  // The copy lets the version and the lengths be set without changing the caller's entry.
  ChannelEntry e = entry;
  e.def.cd.Version = version;
  e.def.exitListsLength = static_cast<int32_t>(e.exitLists.size());
  // Both lengths come from the strings themselves, so stored lengths that disagree with them are
  // not written.
  e.def.cd.SSLPeerNameLength = static_cast<int32_t>(e.peerName.size());
  record->clear();
  size_t strucLengthAt = 0;
  for (size_t i = 0; i < MQCDDescCount; i++) {
    if (MQCDDesc[i].version <= version) writeField(e, MQCDDesc[i], record, &strucLengthAt);
  }
  if (version < 4) return true;
  record->append(e.exitLists);
  // Below version 9, an area of 6 or 7 bytes is padded to 8: the empty area of six list ends gets
  // two NULs, which readVariablePart skips.
  if (version < kPadBefore && e.exitLists.size() >= 6 && e.exitLists.size() < 8) {
    record->append(8 - e.exitLists.size(), '\0');
  }
  if (version >= 7) record->append(e.peerName);
  return true;
}

bool chlEntryFromRecord(const std::string& in, ChannelEntry* entry, std::string* error) {
  ChannelEntry e = chlDefaultsForReading();
  // The first bytes hold the channel name and then the version word, so this much is needed to
  // read the version.
  if (in.size() < offsetof(MQCD, ChannelType)) {
    *error = "Channel record too short";
    return false;
  }
  std::memcpy(e.def.cd.ChannelName, in.data(), CHL_NAME_LENGTH);
  auto version = static_cast<int32_t>(readWord(in, offsetof(MQCD, Version)));
  if (version < 1 || version > MQCD_CURRENT_VERSION) {
    char text[100];
    std::snprintf(text, sizeof text,
                  "AMQ8427: Sorry, this program does not support reading version %d channel records",
                  version);
    *error = text;
    return false;
  }
  size_t at = 0;
  for (size_t i = 0; i < MQCDDescCount; i++) {
    const MQCDField& f = MQCDDesc[i];
    if (f.version > version) continue;
    size_t size = recordSize(f);
    // Each field is checked before it is read, so a short record ends here with its name in the
    // message.
    if (at + size > in.size()) return tooShort(e, error);
    readField(in, at, f, &e);
    at += size;
  }
  if (!readVariablePart(in, at, version, &e, error)) return false;
  // StrucLength is set to the length for the version, not the value stored in the record.
  e.def.cd.StrucLength = chlMQCDLength(version);
  *entry = std::move(e);
  return true;
}

// For example, lists {"a"}, {}, {"b","c"} and three empty ones give
// a\x02\x01\x01b\x02c\x02\x01\x01\x01\x01.
std::string chlBuildExitLists(const std::vector<std::string> (&lists)[CHL_EXIT_LISTS]) {
  std::string area;
  for (const auto& list : lists) {
    for (const std::string& item : list) {
      area += item;
      area += kItemEnd;
    }
    area += kListEnd;
  }
  return area;
}

// An item that ends at kListEnd without kItemEnd is still kept, anything after the sixth list end
// is ignored, and text after the last list end is dropped.
void chlParseExitLists(const std::string& area, std::vector<std::string> (&lists)[CHL_EXIT_LISTS]) {
  for (auto& list : lists) list.clear();
  int which = 0;
  std::string item;
  for (char c : area) {
    if (which >= CHL_EXIT_LISTS) break;
    if (c == kItemEnd) {
      lists[which].push_back(chlFieldText(item.data(), item.size()));
      item.clear();
    } else if (c == kListEnd) {
      if (!item.empty()) lists[which].push_back(chlFieldText(item.data(), item.size()));
      item.clear();
      which++;
    } else {
      item += c;
    }
  }
}

std::string chlFieldText(const char* field, size_t length) {
  // The text stops at the first NUL within length, then trailing blanks and NULs are cut: "AB  "
  // of length 4 gives "AB".
  size_t n = strnlen(field, length);
  while (n > 0 && (field[n - 1] == ' ' || field[n - 1] == '\0')) n--;
  return std::string(field, n);
}

void chlSetField(char* field, size_t length, const std::string& text) {
  // Too-long text is cut to length and shorter text is padded with blanks, with no NUL added:
  // "ABC" into 5 bytes gives "ABC  ".
  size_t n = text.size() < length ? text.size() : length;
  std::memcpy(field, text.data(), n);
  std::memset(field + n, ' ', length - n);
}
