// AVL tree with in-order threading.  Insertion and deletion recurse along one
// path (depth is logarithmic), rebalancing each node on the way back up.
#include "common/tree.h"

#include <cstring>

#include "common/memory.h"
#include "common/trace.h"

namespace {

inline const void* nodeKey(const CSTreeNode* n) { return reinterpret_cast<const char*>(n + 1); }

// Orders key against the key of node n.  For the string-pointer mode key points
// at the pointer field (as it does inside a record).
int compareKey(const void* key, const CSTreeNode* n, int keyMode) {
  if (keyMode > 0) return std::memcmp(key, nodeKey(n), static_cast<size_t>(keyMode));
  const char* a = *static_cast<const char* const*>(key);
  const char* b = *static_cast<const char* const*>(nodeKey(n));
  return std::strcmp(a, b);
}

inline int height(const CSTreeNode* n) { return n ? n->height : 0; }

inline void updateHeight(CSTreeNode* n) {
  int l = height(n->left), r = height(n->right);
  n->height = static_cast<int16_t>(1 + (l > r ? l : r));
}

void rotateRight(CSTreeNode** link) {
  CSTreeNode* n = *link;
  CSTreeNode* l = n->left;
  n->left = l->right;
  l->right = n;
  updateHeight(n);
  updateHeight(l);
  *link = l;
}

void rotateLeft(CSTreeNode** link) {
  CSTreeNode* n = *link;
  CSTreeNode* r = n->right;
  n->right = r->left;
  r->left = n;
  updateHeight(n);
  updateHeight(r);
  *link = r;
}

// Restores the AVL property at *link after one of its subtrees changed height.
void rebalance(CSTreeNode** link) {
  CSTreeNode* n = *link;
  updateHeight(n);
  int balance = height(n->left) - height(n->right);
  if (balance > 2 || balance < -2) CSTRAP(balance);
  if (balance >= 2) {
    if (height(n->left->right) > height(n->left->left)) rotateLeft(&n->left);
    rotateRight(link);
  } else if (balance <= -2) {
    if (height(n->right->left) > height(n->right->right)) rotateRight(&n->right);
    rotateLeft(link);
  }
}

// Threads a new leaf into the in-order list next to its parent.
void thread(CSTreeNode* node, CSTreeNode* parent, bool rightChild) {
  if (!parent) return;
  if (rightChild) {
    node->prev = parent;
    node->next = parent->next;
    if (parent->next) parent->next->prev = node;
    parent->next = node;
  } else {
    node->next = parent;
    node->prev = parent->prev;
    if (parent->prev) parent->prev->next = node;
    parent->prev = node;
  }
}

// Returns 1 when inserted, 0 when the key is present.
int insert(CSTreeNode** link, CSTreeNode* parent, bool rightChild, CSTreeNode* node, int keyMode) {
  CSTreeNode* n = *link;
  if (!n) {
    *link = node;
    thread(node, parent, rightChild);
    return 1;
  }
  int c = compareKey(nodeKey(node), n, keyMode);
  if (c == 0) return 0;
  int done = c < 0 ? insert(&n->left, n, false, node, keyMode)
                   : insert(&n->right, n, true, node, keyMode);
  if (done) rebalance(link);
  return done;
}

// Detaches the leftmost (or rightmost) node of the subtree at *link.
CSTreeNode* detachEdge(CSTreeNode** link, bool leftmost) {
  CSTreeNode* n = *link;
  CSTreeNode*& inner = leftmost ? n->left : n->right;
  if (!inner) {
    *link = leftmost ? n->right : n->left;
    return n;
  }
  CSTreeNode* found = detachEdge(&inner, leftmost);
  rebalance(link);
  return found;
}

// Unlinks the node matching key from the tree (not from the thread); returns it.
CSTreeNode* remove(CSTreeNode** link, const void* key, int keyMode) {
  CSTreeNode* n = *link;
  if (!n) return nullptr;
  int c = compareKey(key, n, keyMode);
  CSTreeNode* found;
  if (c < 0) {
    found = remove(&n->left, key, keyMode);
  } else if (c > 0) {
    found = remove(&n->right, key, keyMode);
  } else {
    found = n;
    CSTreeNode* repl = nullptr;
    if (height(n->right) > height(n->left)) {
      repl = detachEdge(&n->right, true);
    } else if (n->left) {
      repl = detachEdge(&n->left, false);
    }
    if (repl) {
      repl->left = n->left;
      repl->right = n->right;
      repl->height = n->height;
    }
    *link = repl;
  }
  if (found && *link) rebalance(link);
  return found;
}

}  // namespace

void* CSTreeAdd(CSTreeNode** root, const char* tag, int flags, const void* record,
                size_t totalSize, int keyMode) {
  (void)flags;
  if (!root || !record || totalSize < sizeof(CSTreeNode)) return nullptr;
  auto* node = static_cast<CSTreeNode*>(CSGetMem(totalSize, tag ? tag : "CSTREE"));
  if (!node) return nullptr;
  std::memcpy(node, record, totalSize);
  std::memset(node, 0, sizeof(CSTreeNode));
  node->height = 1;
  if (!insert(root, nullptr, false, node, keyMode)) {
    CSFreeMem(node);
    return nullptr;
  }
  return node;
}

void* CSTreeFind(CSTreeNode* root, const void* key, int keyMode) {
  // Callers of the string-pointer mode pass the string itself.
  const char* text = static_cast<const char*>(key);
  const void* probe = keyMode > 0 ? key : static_cast<const void*>(&text);
  for (CSTreeNode* n = root; n;) {
    int c = compareKey(probe, n, keyMode);
    if (c == 0) return n;
    n = c < 0 ? n->left : n->right;
  }
  return nullptr;
}

int CSTreeDeleteItem(CSTreeNode** root, CSTreeCallback callback, void* argument,
                     const void* record, int keyMode) {
  if (!root || !*root || !record) return 3;
  const void* key = static_cast<const char*>(record) + sizeof(CSTreeNode);
  CSTreeNode* node = remove(root, key, keyMode);
  if (!node) return 3;
  if (node->prev) node->prev->next = node->next;
  if (node->next) node->next->prev = node->prev;
  if (callback) callback(node, argument);
  CSFreeMem(node);
  return 0;
}

void CSTreeDelete(CSTreeNode** root, CSTreeCallback callback, void* argument) {
  if (!root) return;
  CSTreeNode* n = *root;
  *root = nullptr;
  if (!n) return;
  CSTreeNode* left = n->left;
  CSTreeNode* right = n->right;
  if (callback) callback(n, argument);
  CSFreeMem(n);
  CSTreeDelete(&left, callback, argument);
  CSTreeDelete(&right, callback, argument);
}

void* CSTreeFirst(CSTreeNode* root) {
  if (!root) return nullptr;
  while (root->left) root = root->left;
  return root;
}
