// Counting heap allocator.  Each block carries a hidden header with its gross
// size and the pool tag of the attempt that succeeded.
#include "common/memory.h"

#include <atomic>
#include <cstdlib>

#include "common/trace.h"

namespace {

// The hidden header; its size is kept at a multiple of 16 so that the caller's
// bytes stay aligned for any type.
struct BlockHeader {
  uint32_t grossSize;
  uint32_t pool;  // 1 small-block attempt, 2 large-block attempt
  uint64_t spare;
};
static_assert(sizeof(BlockHeader) % 16 == 0, "block header keeps alignment");

constexpr uint32_t kSmallLimit = 1024;

// Relaxed atomics: the counts are statistics, never used for control.
std::atomic<int32_t> gBlocks{0};
std::atomic<int32_t> gAllocs{0};
std::atomic<int32_t> gBytes{0};
std::atomic<int32_t> gHigh{0};

void* allocate(size_t gross, uint32_t& pool) {
  if (gross < kSmallLimit) {
    if (void* p = std::malloc(gross)) {
      pool = 1;
      return p;
    }
  }
  pool = 2;
  return std::malloc(gross);
}

}  // namespace

void* CSGetMem(size_t size, const char* tag) {
  (void)tag;
  CSTraceIn(CS_TRC_MEMORY, "CSGetMem");
  if (size > 0x7FFFFFFFu - CS_MEM_OVERHEAD) {
    CSTraceOut(CS_TRC_MEMORY, "CSGetMem", 0);
    return nullptr;
  }
  uint32_t gross = static_cast<uint32_t>(size) + CS_MEM_OVERHEAD;
  uint32_t pool = 0;
  auto* header = static_cast<BlockHeader*>(allocate(sizeof(BlockHeader) + size, pool));
  void* block = nullptr;
  if (header) {
    header->grossSize = gross;
    header->pool = pool;
    block = header + 1;
    gBlocks.fetch_add(1, std::memory_order_relaxed);
    gAllocs.fetch_add(1, std::memory_order_relaxed);
    int32_t now = gBytes.fetch_add(static_cast<int32_t>(gross), std::memory_order_relaxed) +
                  static_cast<int32_t>(gross);
    int32_t high = gHigh.load(std::memory_order_relaxed);
    while (now > high && !gHigh.compare_exchange_weak(high, now, std::memory_order_relaxed)) {
    }
  }
  if (CSTraceComponents() & CS_TRC_MEMORY) CSPrintf(0, "CSGetMem Ptr:%p\n", block);
  CSTraceOut(CS_TRC_MEMORY, "CSGetMem", 0);
  return block;
}

void CSFreeMem(void* block) {
  if (!block) return;
  CSTraceIn(CS_TRC_MEMORY, "CSFreeMem");
  auto* header = static_cast<BlockHeader*>(block) - 1;
  gBlocks.fetch_sub(1, std::memory_order_relaxed);
  gBytes.fetch_sub(static_cast<int32_t>(header->grossSize), std::memory_order_relaxed);
  if (CSTraceComponents() & CS_TRC_MEMORY) CSPrintf(0, "CSFreeMem Ptr:%p\n", block);
  std::free(header);
  CSTraceOut(CS_TRC_MEMORY, "CSFreeMem", 0);
}

CSMemCounters CSGetMemCounters() {
  return {gBlocks.load(std::memory_order_relaxed), gAllocs.load(std::memory_order_relaxed),
          gBytes.load(std::memory_order_relaxed), gHigh.load(std::memory_order_relaxed)};
}
