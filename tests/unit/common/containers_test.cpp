// Memory counters, lists and data buffers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/databuf.h"
#include "common/list.h"
#include "common/memory.h"

namespace {

TEST(Memory, CountersFollowAllocationsAndFrees) {
  CSMemCounters before = CSGetMemCounters();
  void* small = CSGetMem(100, "TEST");
  void* large = CSGetMem(5000, "TEST");
  ASSERT_TRUE(small && large);
  CSMemCounters during = CSGetMemCounters();
  EXPECT_EQ(during.blocks, before.blocks + 2);
  EXPECT_EQ(during.allocs, before.allocs + 2);
  // Each block is counted with 60 bytes over its requested size: 100 + 5000 + 120 = 5220.
  EXPECT_EQ(during.bytes, before.bytes + 100 + 5000 + 2 * 60);
  EXPECT_GE(during.highWater, during.bytes);
  CSFreeMem(small);
  // Takes the pointer's address and sets the pointer to null, so a repeated call is harmless.
  CSFreeMemInd(large);
  EXPECT_EQ(large, nullptr);
  CSFreeMemInd(large);  // already empty: nothing happens
  CSMemCounters after = CSGetMemCounters();
  EXPECT_EQ(after.blocks, before.blocks);
  EXPECT_EQ(after.bytes, before.bytes);
  // allocs counts every allocation ever made and does not drop on free, unlike blocks and bytes.
  EXPECT_EQ(after.allocs, before.allocs + 2);
  EXPECT_GE(after.highWater, during.bytes);
}

// The list header comes first so that an Item pointer serves as a list item.
struct Item {
  CSListItem header;
  char text[16];
};

TEST(List, AppendsCopiesOrTakesOverAndDeletesFromTheHead) {
  CSListAnchor anchor{};
  Item a{};
  std::strcpy(a.text, "first");
  // With flags 0 the item is copied into list-owned memory, and a is not linked.
  ASSERT_NE(CSListAdd(&anchor, "TEST", 0, &a, sizeof a), nullptr);
  auto* owned = static_cast<Item*>(CSGetMem(sizeof(Item), "TEST"));
  std::strcpy(owned->text, "second");
  // CS_LIST_TAKE_OVER links the caller's block itself and returns that same pointer.
  EXPECT_EQ(CSListAdd(&anchor, "TEST", CS_LIST_TAKE_OVER, owned, sizeof(Item)), owned);
  EXPECT_EQ(anchor.count, 2u);
  // The stored length is 32 less than the size passed in.
  EXPECT_EQ(anchor.head->length, sizeof(Item) - 32);
  EXPECT_EQ(anchor.tail, &owned->header);
  EXPECT_EQ(owned->header.anchor, &anchor);
  EXPECT_EQ(owned->header.prev, anchor.head);
  std::vector<std::string> seen;
  // Walks from head to tail, passing each item and the user pointer to the callback, then leaves
  // the anchor empty.
  CSListDelete(&anchor, [](void* it, void* out) {
    static_cast<std::vector<std::string>*>(out)->push_back(static_cast<Item*>(it)->text);
  }, &seen);
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(anchor.head, nullptr);
  EXPECT_EQ(anchor.tail, nullptr);
  EXPECT_EQ(anchor.count, 0u);
}

TEST(DataBuffer, GrowsInWholeUnitsAndMovesTheCursor) {
  CSDataBuffer buf{};
  ASSERT_EQ(CSDataCopy(&buf, "abc", 3, 10), 1);
  // Storage grows in 4096-byte units, so even 3 bytes take a whole unit.
  EXPECT_EQ(buf.allocated, 4096u);
  EXPECT_EQ(buf.used, 3u);
  char* cursor = buf.data + 2;
  ASSERT_EQ(CSDataAvailable(&buf, 4093, &cursor), 1);
  EXPECT_EQ(buf.allocated, 4096u);  // 3 + 4093 fits exactly
  // 3 + 4094 = 4097 bytes overflow one unit, so the buffer grows to two.
  ASSERT_EQ(CSDataAvailable(&buf, 4094, &cursor), 1);
  EXPECT_EQ(buf.allocated, 8192u);
  // The cursor keeps its offset of 2 into the reallocated data.
  EXPECT_EQ(cursor, buf.data + 2);
  EXPECT_EQ(std::string(buf.data, 3), "abc");
  CSDataFree(&buf);
  EXPECT_EQ(buf.allocated, 0u);
  EXPECT_EQ(buf.data, nullptr);
  EXPECT_EQ(buf.used, 0u);
}

}  // namespace
