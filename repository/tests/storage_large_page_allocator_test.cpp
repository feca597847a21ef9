/*
 * Tests an allocator that places blocks of 2 MiB and more on large-page boundaries, both through a
 * growing vector and by taking and giving back raw blocks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "repository/large_page_allocator.h"

namespace {

constexpr size_t kLargePage = size_t{2} << 20;

using LongList = std::vector<int64_t, LargePageAllocator<int64_t>>;

bool OnLargePageBoundary(const void* block) { return reinterpret_cast<uintptr_t>(block) % kLargePage == 0; }

// The list passes through blocks of every kind as it doubles: from the general allocator, mapped
// whole, and on large pages.
TEST(LargePageAllocator, AListGrowingThroughEveryKindOfBlockKeepsItsEntries) {
  LongList list;
  // 3 * 2097152 / 8 = 786432 entries, or 6 MiB, so the list grows well past one large page; the
  // boundary check starts at a capacity of 262144 entries.
  const auto count = static_cast<int64_t>(3 * kLargePage / sizeof(int64_t));
  for (int64_t i = 0; i < count; ++i) {
    list.push_back(i * 7 + 1);
    if (list.capacity() * sizeof(int64_t) >= kLargePage) {
      ASSERT_TRUE(OnLargePageBoundary(list.data())) << i;
    }
  }
  for (int64_t i = 0; i < count; ++i) ASSERT_EQ(list[static_cast<size_t>(i)], i * 7 + 1) << i;
  // Half the entries go, leaving 3 MiB, so that shrinking can move the rest to a smaller block.
  list.erase(list.begin(), list.begin() + count / 2);
  list.shrink_to_fit();
  EXPECT_EQ(list.front(), (count / 2) * 7 + 1);
  EXPECT_EQ(list.back(), (count - 1) * 7 + 1);
}

TEST(LargePageAllocator, BlocksOfALargePageOrMoreAreFreshZeroPagesOnTheirBoundary) {
  // Exactly one page, one byte over, and 8 bytes short of three, so sizes that are not whole pages
  // are covered.
  for (const size_t bytes : {kLargePage, kLargePage + 1, 3 * kLargePage - 8}) {
    auto* block = static_cast<unsigned char*>(LargePageBlocks::Take(bytes));
    EXPECT_TRUE(OnLargePageBoundary(block)) << bytes;
    EXPECT_EQ(block[0], 0);
    EXPECT_EQ(block[bytes - 1], 0);
    block[bytes - 1] = 1;
    LargePageBlocks::Give(block, bytes);
  }
}

}  // namespace
