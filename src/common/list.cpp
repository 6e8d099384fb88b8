// Doubly linked list of CSListItem-headed blocks.
#include "common/list.h"

#include <cstring>

#include "common/memory.h"

void* CSListAdd(CSListAnchor* anchor, const char* tag, int flags, void* item, size_t length) {
  // The block must hold at least the header, and its data length must fit the 16-bit length field.
  if (!anchor || !item || length < sizeof(CSListItem) || length - sizeof(CSListItem) > 0xFFFF)
    return nullptr;
  CSListItem* it;
  if (flags & CS_LIST_TAKE_OVER) {
    // A taken-over block is linked in place and later freed with CSFreeMem, so it must come from
    // CSGetMem.
    it = static_cast<CSListItem*>(item);
  } else {
    it = static_cast<CSListItem*>(CSGetMem(length, tag ? tag : "CSLIST"));
    if (!it) return nullptr;
    // The whole item is copied, header room included, and its header fields are then overwritten.
    std::memcpy(it, item, length);
  }
  it->next = nullptr;
  it->prev = anchor->tail;
  it->length = static_cast<uint16_t>(length - sizeof(CSListItem));
  it->spare = 0;
  it->anchor = anchor;
  if (anchor->tail) {
    anchor->tail->next = it;
  } else {
    anchor->head = it;
  }
  anchor->tail = it;
  anchor->count++;
  return it;
}

void CSListRemove(CSListAnchor* anchor, void* item) {
  auto* it = static_cast<CSListItem*>(item);
  if (!anchor || !it) return;
  if (it->prev) it->prev->next = it->next; else anchor->head = it->next;
  if (it->next) it->next->prev = it->prev; else anchor->tail = it->prev;
  anchor->count--;
  CSFreeMem(it);
}

void CSListDelete(CSListAnchor* anchor, CSListCallback callback, void* argument) {
  if (!anchor) return;
  CSListItem* it = anchor->head;
  while (it) {
    // next is saved first because the item is freed before moving on. The callback sees each item
    // while it is still valid.
    CSListItem* next = it->next;
    if (callback) callback(it, argument);
    CSFreeMem(it);
    it = next;
  }
  anchor->head = anchor->tail = nullptr;
  anchor->count = 0;
}
