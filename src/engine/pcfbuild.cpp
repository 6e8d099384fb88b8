// Building PCF messages: header, parameters, groups and area growth.
#include <cstdint>
#include <cstring>

#include "common/memory.h"
#include "engine/pcf.h"
#include "engine/pcfutil.h"

namespace {

using pcf::Fail;
using pcf::Get32;
using pcf::kCursorId;
using pcf::Ok;
using pcf::Put32;

// Sizes are computed in 64 bits and compared with this ceiling, so no length is narrowed to MQLONG
// after it has overflowed.
constexpr int64_t kMaxArea = INT32_MAX;

// Pads to a multiple of 4: 25 becomes 28, and 28 stays 28.
int64_t RoundUp4(int64_t n) { return (n + 3) & ~int64_t{3}; }

// Length of a string argument: -1 up to the NUL, -2 with the NUL, null value
// empty; -1 when the length is not valid.
int64_t StringLength(const void* value, MQLONG length) {
  // A null value gives an empty string whatever the length is.
  if (!value) return 0;
  if (length == -1) return static_cast<int64_t>(std::strlen(static_cast<const char*>(value)));
  if (length == -2) return static_cast<int64_t>(std::strlen(static_cast<const char*>(value))) + 1;
  return length < 0 ? -1 : length;
}

// What one parameter needs: its size in bytes, or a failure reason.
struct ParmShape {
  int64_t size = 0;
  int64_t valueLength = 0;  // strings: characters; string lists: each string
  MQLONG reason = MQRC_NONE;
};

ParmShape ShapeParm(const MQPCFCursor* c, MQLONG type, const void* value, MQLONG length,
                    MQLONG count) {
  ParmShape s;
  // A reason is recorded while the size is still computed; MQPCFSetParm checks the reason before
  // it uses the size.
  switch (type) {
    case MQCFT_INTEGER:
      s.size = MQCFIN_STRUC_LENGTH;
      break;
    case MQCFT_INTEGER64:
      s.size = MQCFIN64_STRUC_LENGTH;
      break;
    case MQCFT_INTEGER_LIST:
      if (count < 0) s.reason = MQRCCF_CFIL_COUNT_ERROR;
      s.size = MQCFIL_STRUC_LENGTH_FIXED + 4 * int64_t{count};
      break;
    case MQCFT_STRING:
    case MQPCFT_ALIAS_STRING:
      s.valueLength = StringLength(value, length);
      if (s.valueLength < 0) s.reason = MQRCCF_CFST_STRING_LENGTH_ERR;
      // For example, a 5-character string needs MQCFST_STRUC_LENGTH_FIXED + 5 bytes, rounded up to
      // 4; the padding bytes stay zero because MQPCFSetParm clears the area first.
      s.size = RoundUp4(MQCFST_STRUC_LENGTH_FIXED + s.valueLength);
      break;
    case MQCFT_BYTE_STRING:
      s.valueLength = value ? length : 0;
      if (s.valueLength < 0) s.reason = MQRCCF_CFBS_STRING_LENGTH_ERR;
      s.size = RoundUp4(MQCFBS_STRUC_LENGTH_FIXED + s.valueLength);
      break;
    case MQCFT_STRING_LIST:
    case MQPCFT_ALIAS_STRING_LIST: {
      int64_t total = StringLength(value, length);
      if (count < 0) s.reason = MQRCCF_CFSL_COUNT_ERROR;
      if (total < 0) s.reason = MQRCCF_CFSL_STRING_LENGTH_ERR;
      // Each string's length is total / count: a total of 12 with count 3 gives strings of 4 bytes
      // and a size of MQCFSL_STRUC_LENGTH_FIXED + 12.
      s.valueLength = count > 0 && total > 0 ? total / count : 0;
      s.size = RoundUp4(MQCFSL_STRUC_LENGTH_FIXED + int64_t{count} * s.valueLength);
      break;
    }
    case MQCFT_GROUP:
      // This check makes the 11th nested group fail before anything is written.
      if (c->Depth >= MQPCF_MAX_DEPTH) s.reason = MQRC_FORMAT_NOT_SUPPORTED;
      s.size = MQCFGR_STRUC_LENGTH;
      break;
    case MQPCFT_MARKER:
      s.size = 4;
      break;
    // Its size stays 0: closing a group writes no bytes.
    case MQPCFT_END_GROUP:
      if (c->Depth == 0) s.reason = MQRC_INCOMPLETE_GROUP;
      break;
    default:
      s.reason = MQRCCF_CFH_TYPE_ERROR;
  }
  if (s.reason == MQRC_NONE && s.size > kMaxArea) s.reason = MQRC_STORAGE_NOT_AVAILABLE;
  return s;
}

// Writes the parameter's structure at p (already zeroed) and returns where its
// value is.
MQBYTE* WriteParm(MQBYTE* p, MQLONG type, MQLONG parameter, const void* value, MQLONG count,
                  const ParmShape& s) {
  const auto* bytes = static_cast<const MQBYTE*>(value);
  // A marker is a bare word, with no length or parameter fields.
  if (type == MQPCFT_MARKER) {
    Put32(p, MQPCFT_MARKER);
    return p;
  }
  Put32(p, type);
  // StrucLength is the padded size that ShapeParm computed.
  Put32(p + 4, static_cast<MQLONG>(s.size));
  Put32(p + 8, parameter);
  switch (type) {
    case MQCFT_INTEGER:
      if (bytes) std::memcpy(p + 12, bytes, 4);
      return p + 12;
    case MQCFT_INTEGER64:
      if (bytes) std::memcpy(p + 16, bytes, 8);
      return p + 16;
    case MQCFT_INTEGER_LIST:
      Put32(p + 12, count);
      if (bytes) std::memcpy(p + 16, bytes, 4 * static_cast<size_t>(count));
      return p + 16;
    case MQCFT_STRING:
    case MQPCFT_ALIAS_STRING:
      Put32(p + 16, static_cast<MQLONG>(s.valueLength));
      if (bytes) std::memcpy(p + 20, bytes, static_cast<size_t>(s.valueLength));
      return p + 20;
    case MQCFT_BYTE_STRING:
      Put32(p + 12, static_cast<MQLONG>(s.valueLength));
      if (bytes) std::memcpy(p + 16, bytes, static_cast<size_t>(s.valueLength));
      return p + 16;
    case MQCFT_STRING_LIST:
    case MQPCFT_ALIAS_STRING_LIST:
      Put32(p + 16, count);
      Put32(p + 20, static_cast<MQLONG>(s.valueLength));
      if (bytes) std::memcpy(p + 24, bytes, static_cast<size_t>(count * s.valueLength));
      return p + 24;
    // The group's parameter count at p + 12 starts at zero from the memset, and CountParm raises
    // it as members are added.
    default:  // MQCFT_GROUP: its count grows as parameters join it
      return p;
  }
}

// Counts one more parameter in the innermost open group, or in the header.
void CountParm(MQPCFCursor* c) {
  // The header keeps its ParameterCount at offset 32 and an MQCFGR keeps its count at offset 12,
  // so members of an open group do not raise the header's count.
  MQBYTE* counter = c->Depth > 0 ? c->Msg + c->Level[c->Depth - 1].Offset + 12 : c->Msg + 32;
  Put32(counter, Get32(counter) + 1);
}

}  // namespace

void MQPCFSetHeader(MQPCFCursor* cursor, MQBYTE** area, MQLONG growable, MQLONG capacity,
                    MQLONG reserve, MQLONG command, PMQLONG compCode, PMQLONG reason) {
  *cursor = MQPCFCursor{};
  std::memcpy(cursor->StrucId, kCursorId, sizeof kCursorId);
  cursor->Area = area;
  cursor->Growable = growable ? 1 : 0;
  // A negative reserve is taken as 0.
  cursor->Reserve = reserve > 0 ? reserve : 0;
  if (!area) return Fail(compCode, reason, MQRC_STORAGE_NOT_AVAILABLE);
  // A growable cursor replaces a missing area, or one smaller than the header, by a fresh area of
  // MQPCF_AREA_SIZE bytes plus the reserve.
  if (!*area || capacity < MQCFH_STRUC_LENGTH) {
    // The reserve is checked first so that reserve + MQPCF_AREA_SIZE cannot overflow kMaxArea.
    if (!growable || cursor->Reserve > kMaxArea - MQPCF_AREA_SIZE)
      return Fail(compCode, reason, MQRC_STORAGE_NOT_AVAILABLE);
    auto* fresh = static_cast<MQBYTE*>(CSGetMem(cursor->Reserve + MQPCF_AREA_SIZE, "MQPCF Area"));
    if (!fresh) return Fail(compCode, reason, MQRC_STORAGE_NOT_AVAILABLE);
    // The owner's old area is released here, so it must have come from CSGetMem.
    CSFreeMem(*area);
    *area = fresh;
    capacity = MQPCF_AREA_SIZE;
  }
  cursor->Msg = *area;
  cursor->Capacity = capacity;
  MQCFH header = MQCFH_DEFAULT;
  header.Command = command;
  std::memcpy(cursor->Msg, &header, sizeof header);
  // Parameters are appended from the end of the header onward.
  cursor->Length = MQCFH_STRUC_LENGTH;
  Ok(compCode, reason);
}

void* MQPCFSetParm(MQPCFCursor* cursor, MQLONG type, MQLONG parameter, const void* value,
                   MQLONG length, MQLONG count, PMQLONG compCode, PMQLONG reason) {
  MQPCFCursor* c = cursor;
  // Only a cursor set up by MQPCFSetHeader, not one that is parsing, may build.
  if (std::memcmp(c->StrucId, kCursorId, sizeof kCursorId) != 0 || c->Parsing || !c->Msg) {
    Fail(compCode, reason, MQRCCF_STRUCTURE_TYPE_ERROR);
    return nullptr;
  }
  ParmShape s = ShapeParm(c, type, value, length, count);
  if (s.reason != MQRC_NONE) {
    Fail(compCode, reason, s.reason);
    return nullptr;
  }
  // ShapeParm has already made sure Depth > 0; the group's MQCFGR is returned, and later
  // parameters count in the enclosing level.
  if (type == MQPCFT_END_GROUP) {
    MQBYTE* group = c->Msg + c->Level[--c->Depth].Offset;
    c->GroupParm = c->Depth > 0 ? c->Level[c->Depth - 1].Parameter : 0;
    Ok(compCode, reason);
    return group;
  }
  // For example, with length 4090 and capacity 4096, a 28-byte parameter makes the area grow
  // first.
  if (c->Length + s.size > c->Capacity) {
    MQPCFRealloc(c, static_cast<MQLONG>(s.size), compCode, reason);
    if (*compCode != MQCC_OK) return nullptr;
  }
  MQBYTE* p = c->Msg + c->Length;
  std::memset(p, 0, static_cast<size_t>(s.size));
  MQBYTE* stored = WriteParm(p, type, parameter, value, count, s);
  // A group is counted before Depth is raised at 435, so it counts in its enclosing level and not
  // in itself.
  CountParm(c);
  if (type == MQCFT_GROUP) {
    // Offset is Length before this parameter's size is added, that is, the start of the group's
    // MQCFGR.
    c->Level[c->Depth++] = MQPCFLevel{c->Length, parameter, 0};
    c->GroupParm = parameter;
  }
  c->Length += static_cast<MQLONG>(s.size);
  Ok(compCode, reason);
  return stored;
}

void MQPCFRealloc(MQPCFCursor* cursor, MQLONG needed, PMQLONG compCode, PMQLONG reason) {
  MQPCFCursor* c = cursor;
  // The capacity at least doubles: 4096 with 28 needed becomes 8192, and 4096 with 10000 needed
  // becomes 14096.
  int64_t grow = needed > c->Capacity ? needed : c->Capacity;
  int64_t capacity = int64_t{c->Capacity} + grow;
  // The check is done in 64 bits so that capacity plus reserve cannot wrap.
  if (!c->Growable || capacity + c->Reserve > kMaxArea)
    return Fail(compCode, reason, MQRC_STORAGE_NOT_AVAILABLE);
  auto* fresh = static_cast<MQBYTE*>(CSGetMem(static_cast<size_t>(capacity + c->Reserve), "MQPCF Area"));
  if (!fresh) return Fail(compCode, reason, MQRC_STORAGE_NOT_AVAILABLE);
  // Only the bytes written so far are copied.
  std::memcpy(fresh, c->Msg, static_cast<size_t>(c->Length));
  CSFreeMem(c->Msg);
  c->Msg = fresh;
  // The owner's pointer follows the move, so the caller holds the new area.
  if (c->Area) *c->Area = fresh;
  c->Capacity = static_cast<MQLONG>(capacity);
  Ok(compCode, reason);
}
