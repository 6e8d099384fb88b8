// The cache of parsed expressions (parse flag 8): thirty slots, the least
// recently used one giving way when all are taken.  Process-wide; main thread only.
#include <cstring>

#include "common/memory.h"
#include "script/expinternal.h"

namespace {

constexpr int kSlots = 30;

struct CacheSlot {
  char* text;  // tag "EXPCACHE"
  int length;
  uint64_t stamp;
  ExpContext* ctx;
};

CacheSlot gSlots[kSlots];
uint64_t gUses = 0;

void emptySlot(CacheSlot& slot) {
  CSFreeMem(slot.text);
  slot.ctx->flags &= ~EXP_CACHED;
  expDeleteExpression(&slot.ctx);
  slot = {};
}

// A free slot, else the least recently used one that is not being evaluated
// (emptied), else null.
CacheSlot* slotForNewEntry() {
  CacheSlot* oldest = nullptr;
  for (CacheSlot& slot : gSlots) {
    if (!slot.ctx) return &slot;
    if (slot.ctx->busy == 0 && (!oldest || slot.stamp < oldest->stamp)) oldest = &slot;
  }
  if (oldest) emptySlot(*oldest);
  return oldest;
}

}  // namespace

ExpContext* expCacheFind(const char* text, int length, uint32_t flags, const ExpOperator* operators,
                         ExpVariableLookup lookup, ExpUserFunction userFunction) {
  for (CacheSlot& slot : gSlots) {
    ExpContext* ctx = slot.ctx;
    if (!ctx || slot.length != length || std::memcmp(slot.text, text, static_cast<size_t>(length)) != 0)
      continue;
    // The same text parsed another way is another expression.
    if (ctx->flags != flags || ctx->operators != operators || ctx->lookup != lookup ||
        ctx->userFunction != userFunction)
      continue;
    slot.stamp = ++gUses;
    return ctx;
  }
  return nullptr;
}

int expCacheAdd(ExpContext* ctx, const char* text, int length) {
  char* copy = static_cast<char*>(CSGetMem(static_cast<size_t>(length) + 1, "EXPCACHE"));
  if (!copy) return 0;
  CacheSlot* slot = slotForNewEntry();
  if (!slot) {
    CSFreeMem(copy);
    return 0;
  }
  std::memcpy(copy, text, static_cast<size_t>(length));
  copy[length] = '\0';
  *slot = {copy, length, ++gUses, ctx};
  return 1;
}

void expClearCache() {
  for (CacheSlot& slot : gSlots)
    if (slot.ctx && slot.ctx->busy == 0) emptySlot(slot);
}
