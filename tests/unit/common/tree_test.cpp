// Ordered tree: balance, key order and threading through heavy random use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/memory.h"
#include "common/tree.h"

namespace {

// Number of key bytes the tree compares; keys are fixed-size fields padded with NULs.
constexpr int kKeyLen = 12;

// The CSTreeNode header comes first, so the node pointers the tree returns can be cast straight to
// NameNode; CSTreeData of a node yields this key text, as the order checks show.
struct NameNode {
  CSTreeNode header;
  char key[kKeyLen];
  int value;
};

// n{} zeroes the key, and at most 11 bytes are copied, so the key always ends in NUL; longer names
// are cut.
NameNode makeNode(const std::string& name, int value = 0) {
  NameNode n{};
  std::memcpy(n.key, name.c_str(), std::min(name.size(), sizeof n.key - 1));
  n.value = value;
  return n;
}

// Checks heights and balance; returns the subtree height.
int checkAvl(CSTreeNode* n) {
  if (!n) return 0;
  int l = checkAvl(n->left), r = checkAvl(n->right);
  EXPECT_LE(std::abs(l - r), 1) << "unbalanced at " << CSTreeData(n);
  int h = 1 + std::max(l, r);
  EXPECT_EQ(n->height, h);
  return h;
}

void collectInOrder(CSTreeNode* n, std::vector<CSTreeNode*>& out) {
  if (!n) return;
  collectInOrder(n->left, out);
  out.push_back(n);
  collectInOrder(n->right, out);
}

// The threaded list must match the in-order walk of the tree, both ways.
void checkThreading(CSTreeNode* root) {
  std::vector<CSTreeNode*> inOrder;
  collectInOrder(root, inOrder);
  std::vector<CSTreeNode*> walked;
  for (void* n = CSTreeFirst(root); n; n = CSTreeNext(n)) walked.push_back(static_cast<CSTreeNode*>(n));
  ASSERT_EQ(walked, inOrder);
  for (size_t i = 0; i < walked.size(); i++) {
    EXPECT_EQ(walked[i]->prev, i ? walked[i - 1] : nullptr);
  }
}

// 100000 operations on 50000 possible keys, about a third of them deletes; std::set mirrors the
// contents, so deletes must return 0 when the key is present and 3 when it is absent, and adds
// return null for a duplicate. The fixed seed repeats the same sequence every run, and the full
// checks, which walk the whole tree, run only every 20000 operations.
TEST(Tree, StaysBalancedAndOrderedThroughRandomInsertsAndDeletes) {
  CSTreeNode* root = nullptr;
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> pick(0, 49999);
  std::set<int> present;
  auto keyOf = [](int k) { char b[kKeyLen]; std::snprintf(b, sizeof b, "K%08d", k); return std::string(b); };
  for (int i = 0; i < 100000; i++) {
    int k = pick(rng);
    NameNode rec = makeNode(keyOf(k), k);
    if (rng() % 3 == 0) {
      int rc = CSTreeDeleteItem(&root, nullptr, nullptr, &rec, kKeyLen);
      EXPECT_EQ(rc, present.erase(k) ? 0 : 3);
    } else {
      // rec is a local reused each iteration, so the tree keeps its own allocated block tagged
      // "TEST"; CSTreeDelete later frees one counted block per node.
      void* added = CSTreeAdd(&root, "TEST", 0, &rec, sizeof rec, kKeyLen);
      EXPECT_EQ(added != nullptr, present.insert(k).second);
    }
    if (i % 20000 == 0) {
      checkAvl(root);
      checkThreading(root);
    }
  }
  checkAvl(root);
  checkThreading(root);
  std::vector<int> walked;
  for (void* n = CSTreeFirst(root); n; n = CSTreeNext(n)) walked.push_back(static_cast<NameNode*>(n)->value);
  EXPECT_EQ(walked, std::vector<int>(present.begin(), present.end()));
  // CSTreeDelete calls the callback once per node with arg, frees every node and sets root to
  // null; the block counter must drop by exactly that count.
  int beforeBlocks = CSGetMemCounters().blocks;
  int freed = 0;
  CSTreeDelete(&root, [](void*, void* arg) { ++*static_cast<int*>(arg); }, &freed);
  EXPECT_EQ(root, nullptr);
  EXPECT_EQ(freed, static_cast<int>(present.size()));
  EXPECT_EQ(CSGetMemCounters().blocks, beforeBlocks - freed);
}

// Keys compare as 12-byte NUL-padded fields, so "AB" followed by NULs sorts before "ABC", and
// uppercase sorts before lowercase, putting "ab" last. A duplicate add is refused and the first
// node keeps its value 0.
TEST(Tree, PaddedNamesSortBeforeTheirExtensionsAndDuplicatesAreRefused) {
  CSTreeNode* root = nullptr;
  for (const char* name : {"ABC", "AB", "B", "A", "ab"}) {
    NameNode rec = makeNode(name);
    ASSERT_NE(CSTreeAdd(&root, nullptr, 0, &rec, sizeof rec, kKeyLen), nullptr);
  }
  NameNode dup = makeNode("AB", 99);
  EXPECT_EQ(CSTreeAdd(&root, nullptr, 0, &dup, sizeof dup, kKeyLen), nullptr);
  std::vector<std::string> order;
  for (void* n = CSTreeFirst(root); n; n = CSTreeNext(n)) order.push_back(CSTreeData(n));
  EXPECT_EQ(order, (std::vector<std::string>{"A", "AB", "ABC", "B", "ab"}));
  // The search key is NUL-padded to the full length, so it compares equal to the stored "AB".
  char key[kKeyLen] = "AB";
  auto* found = static_cast<NameNode*>(CSTreeFind(root, key, kKeyLen));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->value, 0);  // the first node stays
  CSTreeDelete(&root, nullptr, nullptr);
}

// CSTreeDeleteItem returns 0 after removing a node and 3 when there is nothing to remove,
// including on an empty tree and with a null item.
TEST(Tree, DeletingFirstAndOnlyNodes) {
  CSTreeNode* root = nullptr;
  NameNode only = makeNode("ONLY");
  CSTreeAdd(&root, nullptr, 0, &only, sizeof only, kKeyLen);
  EXPECT_EQ(CSTreeDeleteItem(&root, nullptr, nullptr, &only, kKeyLen), 0);
  EXPECT_EQ(root, nullptr);
  EXPECT_EQ(CSTreeDeleteItem(&root, nullptr, nullptr, &only, kKeyLen), 3);
  EXPECT_EQ(CSTreeDeleteItem(&root, nullptr, nullptr, nullptr, kKeyLen), 3);

  for (const char* name : {"C", "A", "B", "D"}) {
    NameNode rec = makeNode(name);
    CSTreeAdd(&root, nullptr, 0, &rec, sizeof rec, kKeyLen);
  }
  // In key order, first is "A" and second is "B"; deleting "A" must make "B" the first node and
  // clear its prev.
  void* first = CSTreeFirst(root);
  void* second = CSTreeNext(first);
  NameNode a = makeNode("A");
  std::string seen;
  // The callback gets the node and arg before the node is freed, so its key can still be read.
  EXPECT_EQ(CSTreeDeleteItem(&root, [](void* n, void* s) { *static_cast<std::string*>(s) += CSTreeData(n); },
                             &seen, &a, kKeyLen),
            0);
  EXPECT_EQ(seen, "A");
  EXPECT_EQ(CSTreeFirst(root), second);
  EXPECT_EQ(static_cast<CSTreeNode*>(second)->prev, nullptr);
  checkThreading(root);
  CSTreeDelete(&root, nullptr, nullptr);
}

// With CS_KEY_STRPTR the text the pointer points at is compared, not the pointer: dup has a
// different pointer with the same text, yet its add is refused and its delete removes the stored
// node.
struct StrNode {
  CSTreeNode header;
  const char* text;
};

TEST(Tree, StringPointerKeys) {
  CSTreeNode* root = nullptr;
  const char* texts[] = {"DISPLAY QMGR", "ALTER QL(A)", "PING QMGR"};
  for (const char* t : texts) {
    StrNode rec{{}, t};
    ASSERT_NE(CSTreeAdd(&root, "CAPREQ", 0, &rec, sizeof rec, CS_KEY_STRPTR), nullptr);
  }
  std::string copy = "ALTER QL(A)";
  StrNode dup{{}, copy.c_str()};
  EXPECT_EQ(CSTreeAdd(&root, nullptr, 0, &dup, sizeof dup, CS_KEY_STRPTR), nullptr);
  auto* found = static_cast<StrNode*>(CSTreeFind(root, "PING QMGR", CS_KEY_STRPTR));
  ASSERT_NE(found, nullptr);
  EXPECT_STREQ(found->text, "PING QMGR");
  // Ordered by text: "ALTER" < "DISPLAY" < "PING".
  EXPECT_STREQ(static_cast<StrNode*>(CSTreeFirst(root))->text, "ALTER QL(A)");
  EXPECT_EQ(CSTreeDeleteItem(&root, nullptr, nullptr, &dup, CS_KEY_STRPTR), 0);
  EXPECT_EQ(CSTreeFind(root, "ALTER QL(A)", CS_KEY_STRPTR), nullptr);
  CSTreeDelete(&root, nullptr, nullptr);
}

}  // namespace
