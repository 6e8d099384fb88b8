// Attribute values read from reply texts.
#include "engine/attrtext.h"

#include <cstring>
#include <initializer_list>

#include "common/memory.h"
#include "script/replytext.h"

namespace {

inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

void trim(const char** value, int* length) {
  while (*length > 0 && isSpace(**value)) {
    (*value)++;
    (*length)--;
  }
  while (*length > 0 && isSpace((*value)[*length - 1])) (*length)--;
}

}  // namespace

int mqtFindAttrText(const char* text, int length, const char* name, int nameLength,
                    const char** value, int* valueLength) {
  return prsReplyFindAttr(text, length, name, nameLength, 0, value, valueLength);
}

void mqtUnquoteValue(const char** value, int* length) {
  while (*length > 0 && (*value)[*length - 1] == ' ') (*length)--;
  if (*length > 0 && (**value == '\'' || **value == '"')) {
    (*value)++;
    (*length)--;
  }
  if (*length > 0 && ((*value)[*length - 1] == '\'' || (*value)[*length - 1] == '"')) (*length)--;
}

namespace {

constexpr int32_t kFirstCapacity = 64;
constexpr uint32_t kSlotMask = MQT_ATTR_SLOTS - 1;

// Characters that end a keyword, and those that change how a value ends.
struct CharClasses {
  bool keywordEnd[256] = {};
  bool valueSpecial[256] = {};
  constexpr CharClasses() {
    for (unsigned char c : {' ', '\t', '\n', '\r', '('}) keywordEnd[c] = true;
    for (unsigned char c : {'\'', '"', '(', ')', '[', ']'}) valueSpecial[c] = true;
  }
};
constexpr CharClasses kClasses;

inline const char* skipBlanks(const char* p, const char* end) {
  // Reply texts line their attributes up in columns of blanks.
  constexpr uint64_t kBlanks = 0x2020202020202020ull;
  for (uint64_t w; end - p >= 8; p += 8) {
    std::memcpy(&w, p, 8);
    if (w != kBlanks) break;
  }
  while (p < end && isSpace(*p)) p++;
  return p;
}

inline bool sameName(const MqtAttrEntry& e, const char* name, int nameLength) {
  return e.nameLength == nameLength && std::memcmp(e.name, name, static_cast<size_t>(nameLength)) == 0;
}

bool grow(MqtAttrIndex* index) {
  int32_t capacity = index->capacity ? index->capacity * 2 : kFirstCapacity;
  auto* grown = static_cast<MqtAttrEntry*>(CSGetMem(sizeof(MqtAttrEntry) * static_cast<size_t>(capacity),
                                                    "MQSCATTRS"));
  if (!grown) return false;
  if (index->count) std::memcpy(grown, index->entries, sizeof(MqtAttrEntry) * static_cast<size_t>(index->count));
  CSFreeMem(index->entries);
  index->entries = grown;
  index->capacity = capacity;
  return true;
}

// The slot that holds the name in this reading, or the free slot where it would go.
uint32_t probe(const MqtAttrIndex* index, const char* name, int nameLength, uint32_t hash) {
  uint32_t h = hash & kSlotMask;
  for (uint32_t s; ((s = index->slots[h]) >> 16) == index->reading; h = (h + 1) & kSlotMask) {
    if (sameName(index->entries[(s & 0xFFFF) - 1], name, nameLength)) return h;
  }
  return h;
}

// Adds the entry; a name met before keeps its first entry.
bool addEntry(MqtAttrIndex* index, const MqtAttrEntry& entry, uint32_t hash) {
  if (index->count == index->capacity && !grow(index)) return false;
  if (index->count < MQT_ATTR_HASHED) {
    uint32_t h = probe(index, entry.name, entry.nameLength, hash);
    if ((index->slots[h] >> 16) == index->reading) return true;
    index->slots[h] = (index->reading << 16) | static_cast<uint32_t>(index->count + 1);
  }
  index->entries[index->count++] = entry;
  return true;
}

// The ")" that ends the value opened at open: the first special character when
// it is that ")" (as prsReplyValueEnd finds it then: the value is not quoted),
// else what prsReplyValueEnd finds.
inline const char* closeOf(const char* open, const char* end) {
  const char* q = open + 1;
  while (q < end && !kClasses.valueSpecial[static_cast<unsigned char>(*q)]) q++;
  return q < end && *q == ')' ? q : prsReplyValueEnd(open, end);
}

// A new reading: slots of earlier readings count as free.
bool startReading(MqtAttrIndex* index) {
  if (!index->slots) {
    index->slots = static_cast<uint32_t*>(CSGetMem(sizeof(uint32_t) * MQT_ATTR_SLOTS, "MQSCATTRH"));
    if (!index->slots) return false;
    index->reading = 0xFFFF;  // cleared below
  }
  if (++index->reading > 0xFFFF) {
    std::memset(index->slots, 0, sizeof(uint32_t) * MQT_ATTR_SLOTS);
    index->reading = 1;
  }
  return true;
}

void forget(MqtAttrIndex* index) {
  index->count = 0;
  index->damaged = index->text;
  if (index->slots) index->reading = 0xFFFF;  // the next reading clears them
}

}  // namespace

int mqtIndexAttributes(MqtAttrIndex* index, const char* text, int length) {
  index->text = text;
  index->length = text && length > 0 ? length : 0;
  index->count = 0;
  index->damaged = nullptr;
  if (!startReading(index)) {
    forget(index);
    return 0;
  }
  const char* end = text + index->length;
  for (const char* p = skipBlanks(text, end); p < end; p = skipBlanks(p, end)) {
    const char* name = p;
    uint32_t hash = 2166136261u;
    for (; p < end && !kClasses.keywordEnd[static_cast<unsigned char>(*p)]; p++)
      hash = (hash ^ static_cast<unsigned char>(*p)) * 16777619u;
    if (p >= end || *p != '(') continue;
    const char* open = p;
    const char* close = closeOf(open, end);
    // A keyword glued to what precedes it (after a value's ")") is no attribute.
    if (open > name && (name == text || isSpace(name[-1]))) {
      MqtAttrEntry entry{name, open + 1, static_cast<int32_t>(open - name), 0};
      int valueLength = static_cast<int>(close - open - 1);
      trim(&entry.value, &valueLength);
      entry.valueLength = valueLength;
      if (!addEntry(index, entry, hash)) {
        forget(index);
        return 0;
      }
    }
    if (close == end) {
      // A value without end: what follows its "(" is searched, as damaged
      // texts always were read.
      index->damaged = open + 1;
      break;
    }
    p = close + 1;
  }
  return 1;
}

int mqtIndexFind(const MqtAttrIndex* index, const char* name, int nameLength, uint32_t hash, int* hint,
                 const char** value, int* valueLength) {
  const MqtAttrEntry* found = nullptr;
  int hashed = index->count < MQT_ATTR_HASHED ? index->count : MQT_ATTR_HASHED;
  if (*hint >= 0 && *hint < hashed && sameName(index->entries[*hint], name, nameLength)) {
    found = &index->entries[*hint];
  } else if (hashed > 0 && nameLength > 0) {
    uint32_t s = index->slots[probe(index, name, nameLength, hash)];
    if ((s >> 16) == index->reading) found = &index->entries[(s & 0xFFFF) - 1];
  }
  for (int i = MQT_ATTR_HASHED; !found && i < index->count; i++) {
    if (sameName(index->entries[i], name, nameLength)) found = &index->entries[i];
  }
  if (found) {
    *hint = static_cast<int>(found - index->entries);
    *value = found->value;
    *valueLength = found->valueLength;
    return 1;
  }
  if (!index->damaged) return 0;
  // Searched from the "(" before, so that a name right after it does not count.
  const char* from = index->damaged == index->text ? index->text : index->damaged - 1;
  return mqtFindAttrText(from, static_cast<int>(index->text + index->length - from), name, nameLength, value,
                         valueLength);
}

void mqtFreeAttrIndex(MqtAttrIndex* index) {
  CSFreeMemInd(index->entries);
  CSFreeMemInd(index->slots);
  *index = MqtAttrIndex{};
}
