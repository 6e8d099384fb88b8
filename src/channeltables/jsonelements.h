// The element tables of JSON channel tables: one row per member of a channel
// object, with its kind, the table of its members or of its value names, the
// field it fills and the PCF attribute of that field.  Reading and writing
// walk the same rows.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class JsonKind {
  Object,       // an object of the members in `members`
  ObjectArray,  // an array of such objects, each one an item
  Text,         // a text into a fixed-length field
  Number,       // an MQLONG in [minimum, maximum]
  Choice,       // an MQLONG named by a value of `choices`
  NumberOrChoice,  // a number, or a name of `choices`
  ChoiceList,   // an array of names into an MQLONG array of `length` entries
  Special,      // handled by the reader and writer themselves (`special`)
};

// Where a value goes: a field of the channel definition, or of the item being
// read (an entry of a connection, local address or exit array).
enum class JsonTarget { Definition, Item };

// The members handled apart from the tables.
enum class JsonSpecial {
  None, Altered, PeerName, Connections, LocalAddresses, PortRange, SecurityExit, SendExits, ReceiveExits
};

struct JsonChoice {
  const char* name;
  int32_t value;
};

struct JsonElement {
  JsonKind kind;
  const char* member;
  const JsonElement* members;  // Object, ObjectArray: ends with a null member
  const JsonChoice* choices;   // ends with a null name
  int32_t attribute;           // PCF attribute of the field, 0 none
  JsonTarget target;
  size_t offset;               // in ChannelDefinition or JsonItem
  int32_t length;              // bytes of a text, entries of a list
  int32_t minimum;
  int32_t maximum;
  JsonSpecial special;
};

// One entry of an array of objects: a connection, a local address or an exit.
constexpr int kJsonHostLength = 264;
struct JsonItem {
  char host[kJsonHostLength + 1];
  char name[129];
  char userData[33];
  int32_t port;
  int32_t low;
  int32_t high;
  uint32_t given;  // JSON_GIVEN_* of the members present
};
constexpr uint32_t JSON_GIVEN_PORT = 1;
constexpr uint32_t JSON_GIVEN_LOW = 2;
constexpr uint32_t JSON_GIVEN_HIGH = 4;
constexpr uint32_t JSON_GIVEN_RANGE = 8;

// The connection or local address of entries: "host(port)", "host(low,high)"
// for a port range, or "host", separated by ",".
std::string jsnAddressList(const std::vector<JsonItem>& items);

// The members of a channel object, in the order they are written.
extern const JsonElement JsonChannelElements[];
extern const JsonChoice JsonHeaderCompression[];
extern const JsonChoice JsonMessageCompression[];
