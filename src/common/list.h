// Plain doubly linked list: an anchor with head, tail and count; every item
// starts with a CSListItem header followed by the caller's data.
#pragma once
#include <cstddef>
#include <cstdint>

struct CSListAnchor;

struct CSListItem {
  CSListItem* next;
  CSListItem* prev;
  uint16_t length;  // data length: total item length less the header
  uint16_t spare;   // always 0
  CSListAnchor* anchor;
};
static_assert(sizeof(CSListItem) == 32, "list item header is 32 bytes");

struct CSListAnchor {
  CSListItem* head;
  CSListItem* tail;
  uint32_t count;
};

// Flag for CSListAdd: take over the caller's block (from CSGetMem) in place.
constexpr int CS_LIST_TAKE_OVER = 64;

using CSListCallback = void (*)(void* item, void* argument);

// Appends a whole item of the given total length (header room included) at the
// tail; copied into a new block unless CS_LIST_TAKE_OVER.  Null when memory is short.
void* CSListAdd(CSListAnchor* anchor, const char* tag, int flags, void* item, size_t length);
// Calls callback on each item from the head, frees it, and empties the anchor.
void CSListDelete(CSListAnchor* anchor, CSListCallback callback, void* argument);
// Unlinks one item from its anchor and frees it.
void CSListRemove(CSListAnchor* anchor, void* item);

template <class T = char>
inline T* CSListData(void* item) {
  return reinterpret_cast<T*>(static_cast<char*>(item) + sizeof(CSListItem));
}
