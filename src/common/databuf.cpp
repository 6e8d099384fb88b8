// Growable data buffers in whole units of 4096 bytes.
#include "common/databuf.h"

#include <cstring>

#include "common/memory.h"

// Rounds up to the next multiple of 4096: 5000 gives 8192, 4096 stays 4096 and 0 stays 0.
static size_t roundUp(size_t n) { return (n + CS_DATA_UNIT - 1) / CS_DATA_UNIT * CS_DATA_UNIT; }

int CSDataAvailable(CSDataBuffer* buffer, size_t extra, char** cursor) {
  size_t need = static_cast<size_t>(buffer->used) + extra;
  if (buffer->allocated >= need) return 1;
  size_t size = roundUp(need);
  // allocated is 32-bit, so a rounded size beyond its range is refused rather than truncated.
  if (size > 0xFFFFFFFFu) return 0;
  char* bytes = static_cast<char*>(CSGetMem(size, "CSDATA"));
  if (!bytes) return 0;
  if (buffer->used) std::memcpy(bytes, buffer->data, buffer->used);
  // The cursor is rebased from its offset in the old bytes before those are freed below.
  if (cursor && *cursor && buffer->data) *cursor = bytes + (*cursor - buffer->data);
  if (buffer->allocated) CSFreeMem(buffer->data);
  buffer->data = bytes;
  buffer->allocated = static_cast<uint32_t>(size);
  return 1;
}

int CSDataCopy(CSDataBuffer* buffer, const void* source, size_t length, size_t extra) {
  // Existing contents are not carried over when growing, since they are replaced anyway.
  if (buffer->allocated < length + extra) {
    size_t size = roundUp(length + extra);
    if (size > 0xFFFFFFFFu) return 0;
    char* bytes = static_cast<char*>(CSGetMem(size, "CSDATA"));
    if (!bytes) return 0;
    if (buffer->allocated) CSFreeMem(buffer->data);
    buffer->data = bytes;
    buffer->allocated = static_cast<uint32_t>(size);
  }
  if (length) std::memcpy(buffer->data, source, length);
  buffer->used = static_cast<uint32_t>(length);
  return 1;
}

void CSDataFree(CSDataBuffer* buffer) {
  // A block is owned only while allocated is nonzero. The record is then zeroed, so a repeated
  // call frees nothing.
  if (buffer->allocated) CSFreeMem(buffer->data);
  *buffer = CSDataBuffer{};
}
