// Attribute values read from reply texts.
#include "engine/attrtext.h"

#include <cstring>

#include "common/memory.h"
#include "common/text.h"
#include "script/scan.h"

namespace {

inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

const char* valueEnd(const char* open, const char* end) {
  if (const char* close = prsFindNextChar(open + 1, end, ')')) return close;
  if (const char* close = end > open + 1 ? prsFindClosingBracket(open + 1, end - 1) : nullptr) {
    return close;
  }
  return end;
}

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
  if (!text || length <= 0 || nameLength <= 0) return 0;
  const char* end = text + length;
  for (const char* p = text; p < end;) {
    const char* at = memfind(p, static_cast<int>(end - p), name, nameLength);
    if (!at) return 0;
    const char* open = at + nameLength;
    if ((at == text || isSpace(at[-1])) && open < end && *open == '(') {
      const char* close = valueEnd(open, end);
      *value = open + 1;
      *valueLength = static_cast<int>(close - open - 1);
      trim(value, valueLength);
      return 1;
    }
    p = at + 1;
  }
  return 0;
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

// From the first and last eight bytes of the name.
inline uint32_t hashName(const char* name, int length) {
  uint64_t head = 0, tail = 0;
  size_t n = static_cast<size_t>(length < 8 ? length : 8);
  std::memcpy(&head, name, n);
  std::memcpy(&tail, name + length - static_cast<int>(n), n);
  uint64_t h = (head * 0x9E3779B97F4A7C15ull) ^ (tail * 0xC2B2AE3D27D4EB4Full) ^ static_cast<uint64_t>(length);
  return static_cast<uint32_t>(h >> 40) & (MQT_ATTR_SLOTS - 1);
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

// The slot that holds the name, or the free slot where it would go.
uint32_t probe(const MqtAttrIndex* index, const char* name, int nameLength) {
  uint32_t h = hashName(name, nameLength);
  while (uint16_t n = index->slots[h]) {
    if (sameName(index->entries[n - 1], name, nameLength)) return h;
    h = (h + 1) & (MQT_ATTR_SLOTS - 1);
  }
  return h;
}

// Adds the entry; a name met before keeps its first entry.
bool addEntry(MqtAttrIndex* index, const MqtAttrEntry& entry) {
  if (index->count == index->capacity && !grow(index)) return false;
  if (index->count < MQT_ATTR_HASHED) {
    uint32_t h = probe(index, entry.name, entry.nameLength);
    if (index->slots[h]) return true;
    index->slots[h] = static_cast<uint16_t>(index->count + 1);
  }
  index->entries[index->count++] = entry;
  return true;
}

// A value without end is read as far as it goes; what follows it is searched.
const char* readPiece(MqtAttrIndex* index, const char* name, const char* open, const char* end) {
  const char* close = valueEnd(open, end);
  if (close == end) index->damaged = open + 1;
  bool standsAlone = name == index->text || isSpace(name[-1]);
  if (!standsAlone || open == name) return close;
  MqtAttrEntry entry{name, open + 1, static_cast<int32_t>(open - name), static_cast<int32_t>(close - open - 1)};
  int valueLength = entry.valueLength;
  trim(&entry.value, &valueLength);
  entry.valueLength = valueLength;
  return addEntry(index, entry) ? close : nullptr;
}

}  // namespace

int mqtIndexAttributes(MqtAttrIndex* index, const char* text, int length) {
  index->text = text;
  index->length = text && length > 0 ? length : 0;
  index->count = 0;
  index->damaged = nullptr;
  if (!index->slots) {
    index->slots = static_cast<uint16_t*>(CSGetMem(sizeof(uint16_t) * MQT_ATTR_SLOTS, "MQSCATTRH"));
    if (!index->slots) {
      index->damaged = text;
      return 0;
    }
  }
  std::memset(index->slots, 0, sizeof(uint16_t) * MQT_ATTR_SLOTS);
  const char* end = text + index->length;
  for (const char* p = text; p < end && !index->damaged;) {
    while (p < end && isSpace(*p)) p++;
    const char* name = p;
    while (p < end && !isSpace(*p) && *p != '(') p++;
    if (p >= end || *p != '(') continue;
    const char* close = readPiece(index, name, p, end);
    if (!close) {
      index->count = 0;
      std::memset(index->slots, 0, sizeof(uint16_t) * MQT_ATTR_SLOTS);
      index->damaged = text;
      return 0;
    }
    p = close + 1;
  }
  return 1;
}

int mqtIndexFind(const MqtAttrIndex* index, const char* name, int nameLength, const char** value,
                 int* valueLength) {
  const MqtAttrEntry* found = nullptr;
  if (index->slots && nameLength > 0) {
    if (uint16_t n = index->slots[probe(index, name, nameLength)]) found = &index->entries[n - 1];
  }
  for (int i = MQT_ATTR_HASHED; !found && i < index->count; i++) {
    if (sameName(index->entries[i], name, nameLength)) found = &index->entries[i];
  }
  if (found) {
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
