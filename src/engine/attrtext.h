// Attribute values in the text of a reply: KEYWORD(value) pieces found by name.
#pragma once
#include <cstdint>

// The value of the attribute name (exact case) in a reply text: the name at the
// start of the text or after a blank or line end, directly followed by "(";
// the value runs to the matching ")" (a quoted value to the ")" after its
// closing quote; else quotes respected where they pair up, else plain bracket
// counting, else to the end of the text), without surrounding blanks.  A name
// inside the value of another item does not count.  0 when the text has no
// such attribute.
int mqtFindAttrText(const char* text, int length, const char* name, int nameLength,
                    const char** value, int* valueLength);
// Drops trailing blanks, then one leading and one trailing quote.
void mqtUnquoteValue(const char** value, int* length);

// The attributes of one reply text, read once so that each name is then looked
// up rather than searched for: every KEYWORD(value) piece whose keyword stands
// at the start of the text or after a blank or line end, read from left to
// right, so that a value (quotes respected as above) is never taken for
// attributes.  Values are as mqtFindAttrText gives them; a name met twice
// reads as its first occurrence.
struct MqtAttrEntry {
  const char* name;
  const char* value;
  int32_t nameLength;
  int32_t valueLength;
};

constexpr int MQT_ATTR_SLOTS = 512;   // hash slots; at most 3/4 of them are used
constexpr int MQT_ATTR_HASHED = MQT_ATTR_SLOTS * 3 / 4;

struct MqtAttrIndex {
  const char* text;        // the text read (null: none)
  int32_t length;
  int32_t count;
  int32_t capacity;
  MqtAttrEntry* entries;   // tag "MQSCATTRS", kept for the next text; the first
                           // MQT_ATTR_HASHED names are distinct
  uint32_t* slots;         // MQT_ATTR_SLOTS (tag "MQSCATTRH"): the reading's
                           // number in the high half, entry number + 1 in the low
  uint32_t reading;        // the number of this reading of a text (not 0)
  const char* damaged;     // after the "(" of a value without end: searched, not read
};

// The hash of an attribute name, as the index keeps it.
inline uint32_t mqtAttrHash(const char* name, int length) {
  uint32_t h = 2166136261u;
  for (int i = 0; i < length; i++) h = (h ^ static_cast<unsigned char>(name[i])) * 16777619u;
  return h;
}

// Reads the attributes of the text into the index; 0 when storage is short
// (the index then holds nothing and lookups search the text).
int mqtIndexAttributes(MqtAttrIndex* index, const char* text, int length);
// The value of the attribute name (exact case; hash from mqtAttrHash) in the
// indexed text, as mqtFindAttrText finds it there.  *hint is the entry tried
// first and receives the entry found, so that a name found at the same place in
// the text before costs one comparison.  0 when the text has no such attribute.
int mqtIndexFind(const MqtAttrIndex* index, const char* name, int nameLength, uint32_t hash, int* hint,
                 const char** value, int* valueLength);
// Frees what the index holds and empties it.
void mqtFreeAttrIndex(MqtAttrIndex* index);
