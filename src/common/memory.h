// Counting heap allocator: every tagged record of the program comes from here, so
// that "=show memory" can report live blocks, allocations and bytes.
#pragma once
#include <cstddef>
#include <cstdint>

// Process-wide heap counters; updated without a lock, so approximate while
// several threads allocate at once.
struct CSMemCounters {
  int32_t blocks;     // live blocks
  int32_t allocs;     // allocations since start
  int32_t bytes;      // live gross bytes (request + header overhead)
  int32_t highWater;  // highest value of bytes so far
};

// Gross bytes a block costs beyond its requested size.
constexpr uint32_t CS_MEM_OVERHEAD = 60;

// A block of at least size bytes, or null when the heap is exhausted.  The tag
// names the purpose ("CSDATA", "LINE" ...).  Contents are not initialised.
void* CSGetMem(size_t size, const char* tag);
// Returns a block obtained from CSGetMem; null is ignored.
void CSFreeMem(void* block);
// The heap counters as they are now.
CSMemCounters CSGetMemCounters();

// Frees what an owned optional field holds, if anything, and clears the field.
template <class T>
inline void CSFreeMemInd(T*& field) {
  if (field) {
    CSFreeMem(const_cast<void*>(static_cast<const void*>(field)));
    field = nullptr;
  }
}
