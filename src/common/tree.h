// Ordered tree (AVL) whose nodes are also threaded in key order, so callers walk
// it from CSTreeFirst along each node's next pointer.
#pragma once
#include <cstddef>
#include <cstdint>

// Header at the front of every tree node; the caller's record follows it and the
// key starts at the first byte after it.
struct CSTreeNode {
  CSTreeNode* left;
  CSTreeNode* right;
  CSTreeNode* prev;  // previous node in key order
  CSTreeNode* next;  // next node in key order
  int16_t height;    // a leaf has height 1
};

// Key modes: a positive N compares the first N bytes after the header as
// unsigned bytes; CS_KEY_STRPTR compares the NUL-terminated strings that the
// first field after the header points to.
constexpr int CS_KEY_STRPTR = -3;

using CSTreeCallback = void (*)(void* node, void* argument);

// Copies record (totalSize bytes, header room included) into a new node and
// links it in; null when the key is present already or memory is short.
void* CSTreeAdd(CSTreeNode** root, const char* tag, int flags, const void* record,
                size_t totalSize, int keyMode);
// The node whose key equals key (for positive modes: N bytes of key), or null.
void* CSTreeFind(CSTreeNode* root, const void* key, int keyMode);
// Deletes the node whose key equals the key inside record (at the same place as
// in a node), calling callback(node, argument) first; 0 when deleted, 3 when
// nothing matched.
int CSTreeDeleteItem(CSTreeNode** root, CSTreeCallback callback, void* argument,
                     const void* record, int keyMode);
// Frees the whole tree (callback on each node, parent before children).
void CSTreeDelete(CSTreeNode** root, CSTreeCallback callback, void* argument);
// The first node in key order, or null.
void* CSTreeFirst(CSTreeNode* root);

// The caller's fields of a node: the bytes after the header.
template <class T = char>
inline T* CSTreeData(void* node) {
  return reinterpret_cast<T*>(static_cast<char*>(node) + sizeof(CSTreeNode));
}
// The node after this one in key order, or null.
inline void* CSTreeNext(void* node) { return static_cast<CSTreeNode*>(node)->next; }
