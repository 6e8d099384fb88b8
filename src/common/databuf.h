// Growable byte buffer whose allocation is always a whole multiple of 4096.
#pragma once
#include <cstddef>
#include <cstdint>

struct CSDataBuffer {
  uint32_t allocated;  // 0: owns nothing
  uint32_t used;
  char* data;
};

constexpr uint32_t CS_DATA_UNIT = 4096;

// Ensures room for used + extra bytes, moving *cursor (a pointer into the old
// bytes, may be null) to the same offset in the new ones; 0 when memory is short.
int CSDataAvailable(CSDataBuffer* buffer, size_t extra, char** cursor);
// Replaces the contents with length bytes of source, with room for extra more.
int CSDataCopy(CSDataBuffer* buffer, const void* source, size_t length, size_t extra);
// Frees the bytes and zeroes the record.
void CSDataFree(CSDataBuffer* buffer);
