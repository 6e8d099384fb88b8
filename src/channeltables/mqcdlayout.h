// Channel definitions in memory and their records in binary channel tables: an
// MQCD in the layout of one MQCD version with 4-byte pointer fields, then an
// extension, the exit lists area and the SSL peer name.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "mqi/cd.h"

constexpr int CHL_NAME_LENGTH = 20;
constexpr int CHL_MAX_EXIT_LISTS = 10000;  // bytes of the exit lists area
constexpr int CHL_MAX_PEER_NAME = 1024;

// The fixed part of a channel definition in memory (2128 bytes).
struct ChannelDefinition {
  MQCD cd;
  int32_t newSequenceNumber;
  int32_t encrypted;        // 1: UserIdentifier and Password are encrypted in the record
  int32_t exitListsLength;  // bytes of the exit lists area
  int32_t flags;
  char clusterName[48];
  int64_t alterTime;        // seconds since the epoch
  char longMCAUserId[64];
};
static_assert(sizeof(ChannelDefinition) == 2128, "channel definition layout");

// The six exit lists, in the order of the area.
enum ExitList { MsgExits, MsgUserData, SendExits, SendUserData, ReceiveExits, ReceiveUserData };
constexpr int CHL_EXIT_LISTS = 6;

// A whole channel definition: the fixed part, then the variable part.
struct ChannelEntry {
  ChannelDefinition def;
  std::string exitLists;  // the exit lists area (bytes 2 after items, 1 after lists)
  std::string peerName;   // SSLPeerNameLength bytes
};

// Field kinds of the record layout.
enum class FieldKind { Bytes = 1, Integers = 2, Pointer = 3, Time = 4, EndOfMQCD = 5, Secret = 6 };

// One field of the record layout, in record order.
struct MQCDField {
  int32_t version;  // first MQCD version that holds it
  int32_t attribute;  // PCF attribute, 0 none
  FieldKind kind;
  int32_t length;   // bytes (Bytes, Secret) or element count (Integers)
  const char* name;
  size_t offset;    // in ChannelDefinition
};
extern const MQCDField MQCDDesc[];
extern const size_t MQCDDescCount;

// The MQCD length in memory of a version (1 to 12).
int32_t chlMQCDLength(int32_t version);
// A client-connection definition with IBM's defaults, of the latest version.
ChannelEntry chlDefaultEntry();
// An MQCD of a version reads its later fields as IBM's defaults.
ChannelEntry chlDefaultsForReading();

// The record of a definition written as MQCD version `version` (1 to 12);
// false with the reason in error.
bool chlRecordFromEntry(const ChannelEntry& entry, int32_t version, std::string* record,
                        std::string* error);
// A definition from its record; false with the reason in error.
bool chlEntryFromRecord(const std::string& record, ChannelEntry* entry, std::string* error);

// The single exit and user-data field of the MQCD that goes with each list.
struct ExitField {
  size_t offset;  // in MQCD
  size_t length;
};
extern const ExitField ChannelExitFields[CHL_EXIT_LISTS];

// The exit lists area from six lists of items, and back.
std::string chlBuildExitLists(const std::vector<std::string> (&lists)[CHL_EXIT_LISTS]);
void chlParseExitLists(const std::string& area, std::vector<std::string> (&lists)[CHL_EXIT_LISTS]);
// Text of a fixed-length field without its trailing blanks and NULs.
std::string chlFieldText(const char* field, size_t length);
// Sets a fixed-length field: the text, then blanks.
void chlSetField(char* field, size_t length, const std::string& text);
