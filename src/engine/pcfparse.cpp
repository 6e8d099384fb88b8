// Parsing PCF messages: header, parameters one by one through nested groups,
// and look-up of a parameter by identifier.  Every length and count read from
// the message is checked against the bytes that are really there.
#include <cstdint>
#include <cstring>

#include "engine/pcf.h"
#include "engine/pcfutil.h"

namespace {

using pcf::Fail;
using pcf::Get32;
using pcf::kCursorId;
using pcf::Ok;

// The parameter types the parser accepts: their smallest StrucLength and the
// reason given when a structure is shorter.
struct TypeRule {
  MQLONG type;
  MQLONG minLength;
  MQLONG lengthReason;
};

constexpr TypeRule kTypeRules[] = {
    {MQCFT_INTEGER, MQCFIN_STRUC_LENGTH, MQRCCF_CFIN_LENGTH_ERROR},
    {MQCFT_INTEGER64, MQCFIN64_STRUC_LENGTH, MQRCCF_CFIN_LENGTH_ERROR},
    {MQCFT_INTEGER_LIST, MQCFIL_STRUC_LENGTH_FIXED, MQRCCF_CFIL_LENGTH_ERROR},
    {MQCFT_INTEGER64_LIST, MQCFIL64_STRUC_LENGTH_FIXED, MQRCCF_CFIL_LENGTH_ERROR},
    {MQCFT_STRING, MQCFST_STRUC_LENGTH_FIXED, MQRCCF_CFST_LENGTH_ERROR},
    {MQPCFT_ALIAS_STRING, MQCFST_STRUC_LENGTH_FIXED, MQRCCF_CFST_LENGTH_ERROR},
    {MQCFT_STRING_LIST, MQCFSL_STRUC_LENGTH_FIXED, MQRCCF_CFSL_LENGTH_ERROR},
    {MQPCFT_ALIAS_STRING_LIST, MQCFSL_STRUC_LENGTH_FIXED, MQRCCF_CFSL_LENGTH_ERROR},
    {MQCFT_BYTE_STRING, MQCFBS_STRUC_LENGTH_FIXED, MQRCCF_CFBS_LENGTH_ERROR},
    {MQCFT_GROUP, MQCFGR_STRUC_LENGTH, MQRCCF_CFGR_LENGTH_ERROR},
};

const TypeRule* FindRule(MQLONG type) {
  for (const auto& rule : kTypeRules)
    if (rule.type == type) return &rule;
  return nullptr;
}

// One parameter as the caller sees it.
struct Item {
  MQLONG type = 0;
  MQLONG parameter = 0;
  MQBYTE* value = nullptr;
  MQLONG length = 0;
  MQLONG count = 0;
  MQLONG ccsid = 0;  // strings only
};

// Decodes the structure at p, whose StrucLength `size` is known to fit the
// message and to reach its type's minimum; returns 0 or a reason.
MQLONG Decode(MQBYTE* p, MQLONG size, Item& it) {
  it.type = Get32(p);
  it.parameter = Get32(p + 8);
  it.count = 1;
  switch (it.type) {
    case MQCFT_INTEGER:
      it.value = p + 12, it.length = 4;
      return 0;
    case MQCFT_INTEGER64:
      it.value = p + 16, it.length = 8;
      return 0;
    case MQCFT_INTEGER_LIST:
    case MQCFT_INTEGER64_LIST: {
      int64_t width = it.type == MQCFT_INTEGER_LIST ? 4 : 8;
      it.count = Get32(p + 12);
      if (it.count < 0 || 16 + width * it.count > size) return MQRCCF_CFIL_COUNT_ERROR;
      it.value = p + 16, it.length = size - 16;
      return 0;
    }
    case MQCFT_STRING:
    case MQPCFT_ALIAS_STRING:
      it.ccsid = Get32(p + 12);
      it.length = Get32(p + 16);
      if (it.length < 0 || int64_t{MQCFST_STRUC_LENGTH_FIXED} + it.length > size)
        return MQRCCF_CFST_STRING_LENGTH_ERR;
      it.value = p + MQCFST_STRUC_LENGTH_FIXED;
      return 0;
    case MQCFT_STRING_LIST:
    case MQPCFT_ALIAS_STRING_LIST: {
      it.ccsid = Get32(p + 12);
      it.count = Get32(p + 16);
      MQLONG each = Get32(p + 20);
      if (it.count < 0) return MQRCCF_CFSL_COUNT_ERROR;
      if (each < 0) return MQRCCF_CFSL_STRING_LENGTH_ERR;
      int64_t total = int64_t{it.count} * each;
      if (MQCFSL_STRUC_LENGTH_FIXED + total > size) return MQRCCF_CFSL_TOTAL_LENGTH_ERROR;
      it.value = p + MQCFSL_STRUC_LENGTH_FIXED, it.length = static_cast<MQLONG>(total);
      return 0;
    }
    case MQCFT_BYTE_STRING:
      it.length = Get32(p + 12);
      if (it.length < 0 || int64_t{MQCFBS_STRUC_LENGTH_FIXED} + it.length > size)
        return MQRCCF_CFBS_STRING_LENGTH_ERR;
      it.value = p + MQCFBS_STRUC_LENGTH_FIXED;
      return 0;
    default:  // MQCFT_GROUP
      it.count = Get32(p + 12);
      if (it.count < 0) return MQRCCF_CFGR_PARM_COUNT_ERROR;
      it.value = p, it.length = 0;
      return 0;
  }
}

// Parameters still to read at the current level.
MQLONG& LevelRemaining(MQPCFCursor* c) {
  return c->Depth > 0 ? c->Level[c->Depth - 1].Remaining : c->Remaining;
}

// Closes the innermost group whose parameters are all read and reports it.
void CloseGroup(MQPCFCursor* c, Item& it) {
  it = Item{};
  it.type = MQPCFT_END_GROUP;
  it.parameter = c->Level[--c->Depth].Parameter;
  c->GroupParm = c->Depth > 0 ? c->Level[c->Depth - 1].Parameter : 0;
}

// Reads the next item into `it`; 0, MQPCF_END_OF_PARMS or a reason.
MQLONG NextItem(MQPCFCursor* c, Item& it) {
  for (;;) {
    if (LevelRemaining(c) == 0) {
      if (c->Depth == 0) return MQPCF_END_OF_PARMS;
      CloseGroup(c, it);
      return 0;
    }
    MQLONG left = c->Length - c->Position;
    MQBYTE* p = c->Msg + c->Position;
    if (left < 4) return MQRCCF_MSG_LENGTH_ERROR;
    if (Get32(p) == MQPCFT_MARKER) {  // a bare marker word is skipped
      c->Position += 4;
      LevelRemaining(c)--;
      continue;
    }
    const TypeRule* rule = FindRule(Get32(p));
    if (!rule) return MQRCCF_CFH_TYPE_ERROR;
    if (left < 8) return MQRCCF_MSG_LENGTH_ERROR;
    MQLONG size = Get32(p + 4);
    if (size < rule->minLength) return rule->lengthReason;
    if (size > left) return MQRCCF_MSG_LENGTH_ERROR;
    if (MQLONG why = Decode(p, size, it)) return why;
    if (it.type == MQCFT_GROUP && c->Depth >= MQPCF_MAX_DEPTH) return MQRC_FORMAT_NOT_SUPPORTED;
    LevelRemaining(c)--;
    c->Position += size;
    if (it.type == MQCFT_GROUP) {
      c->Level[c->Depth++] = MQPCFLevel{c->Position - size, it.parameter, it.count};
      c->GroupParm = it.parameter;
    }
    return 0;
  }
}

}  // namespace

void MQPCFQueryHeader(MQPCFCursor* cursor, MQLONG ccsid, const void* data, MQLONG length,
                      PMQLONG command, PMQLONG compCode, PMQLONG reason) {
  *cursor = MQPCFCursor{};
  std::memcpy(cursor->StrucId, kCursorId, sizeof kCursorId);
  cursor->Parsing = 1;
  *command = 0;
  if (!data || length < MQCFH_STRUC_LENGTH)
    return Fail(compCode, reason, MQRC_STORAGE_NOT_AVAILABLE);
  auto* msg = static_cast<MQBYTE*>(const_cast<void*>(data));
  if (Get32(msg + 4) != MQCFH_STRUC_LENGTH) return Fail(compCode, reason, MQRCCF_CFH_LENGTH_ERROR);
  if (Get32(msg + 32) < 0) return Fail(compCode, reason, MQRCCF_CFH_PARM_COUNT_ERROR);
  cursor->Msg = msg;
  cursor->Length = length;
  cursor->Capacity = length;
  cursor->Position = MQCFH_STRUC_LENGTH;
  cursor->MsgCCSID = ccsid;
  cursor->Remaining = Get32(msg + 32);
  *command = Get32(msg + 12);
  Ok(compCode, reason);
}

void MQPCFQueryParm(MQPCFCursor* cursor, PMQLONG type, PMQLONG parameter, void** value,
                    PMQLONG length, PMQLONG count, PMQLONG compCode, PMQLONG reason) {
  Item it;
  MQLONG why = MQRCCF_STRUCTURE_TYPE_ERROR;
  if (std::memcmp(cursor->StrucId, kCursorId, sizeof kCursorId) == 0 && cursor->Parsing &&
      cursor->Msg) {
    MQPCFCursor before = *cursor;
    why = NextItem(cursor, it);
    if (why != 0) *cursor = before;  // a damaged structure leaves the cursor in place
  }
  bool isString = it.type == MQCFT_STRING || it.type == MQCFT_STRING_LIST ||
                  it.type == MQPCFT_ALIAS_STRING || it.type == MQPCFT_ALIAS_STRING_LIST;
  if (why == 0 && isString) cursor->LastCCSID = it.ccsid != 0 ? it.ccsid : cursor->MsgCCSID;
  *type = it.type;
  *parameter = it.parameter;
  *value = it.value;
  *length = it.length;
  *count = it.count;
  if (why != 0) return Fail(compCode, reason, why);
  Ok(compCode, reason);
}

void MQPCFEndGroup(MQPCFCursor* cursor, PMQLONG compCode, PMQLONG reason) {
  MQPCFCursor* c = cursor;
  if (c->Depth <= 0) return Fail(compCode, reason, MQPCF_NOT_IN_GROUP);
  if (!c->Parsing) {
    c->Depth--;
    c->GroupParm = c->Depth > 0 ? c->Level[c->Depth - 1].Parameter : 0;
    return Ok(compCode, reason);
  }
  // Read on to this group's end item; nested groups open and close on the way.
  MQPCFCursor before = *c;
  MQLONG target = c->Depth - 1;
  Item it;
  do {
    if (MQLONG why = NextItem(c, it)) {
      *c = before;
      return Fail(compCode, reason, why);
    }
  } while (!(it.type == MQPCFT_END_GROUP && c->Depth == target));
  Ok(compCode, reason);
}

int MQPCFFindFieldInd(const void* message, MQLONG length, MQLONG parameter, MQLONG index,
                      void** value, PMQLONG valueLength, PMQLONG type) {
  MQPCFCursor c;
  MQLONG command, cc, rc;
  MQPCFQueryHeader(&c, 0, message, length, &command, &cc, &rc);
  Item it;
  while (cc == MQCC_OK && NextItem(&c, it) == 0) {
    if (it.type == MQPCFT_END_GROUP || it.parameter != parameter || index-- > 0) continue;
    *value = it.value;
    // Integer lists give the bytes of their values, not of the structure.
    if (it.type == MQCFT_INTEGER_LIST) it.length = 4 * it.count;
    if (it.type == MQCFT_INTEGER64_LIST) it.length = 8 * it.count;
    *valueLength = it.length;
    if (type) *type = it.type;
    return 1;
  }
  return 0;
}

int MQPCFFindField(const void* message, MQLONG length, MQLONG parameter, void** value,
                   PMQLONG valueLength) {
  return MQPCFFindFieldInd(message, length, parameter, 0, value, valueLength, nullptr);
}
