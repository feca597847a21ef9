/*
 * Checks MulDiv against a table of products and quotients, then the growing of a memory block.
 * MulDiv reports both a zero divisor and a result outside 32 bits as -1.
 */
#include "platform/muldiv.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/memory_block.h"

namespace {

using platform::MulDiv;

TEST(MulDiv, RoundsHalfAwayFromZeroAndRefusesWhatDoesNotFit) {
  struct Case {
    int32_t a, b, c, expected;
  };
  // -13 * 72 / 96 is -9.75 and gives -10. The smallest int32_t divided by -1 is one more than the
  // largest, so it counts as not fitting.
  const Case cases[] = {
      {10, 96, 72, 13},    // 13.33
      {11, 96, 72, 15},    // 14.67
      {3, 1, 2, 2},        // 1.5 rounds up
      {-3, 1, 2, -2},      // -1.5 rounds away from zero
      {3, -1, 2, -2},
      {3, 1, -2, -2},
      {-3, -1, -2, -2},
      {5, 7, 0, -1},       // no divisor
      {std::numeric_limits<int32_t>::max(), 2, 1, -1},
      {std::numeric_limits<int32_t>::min(), 1, -1, -1},
      {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(),
       std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()},  // 64-bit product
      {-13, 72, 96, -10},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << " * " << c.b << " / " << c.c;
  }
}

TEST(MulDiv, FontHeightsUseTheFixedScreenResolution) {
  EXPECT_EQ(platform::kScreenPixelsPerInch, 96);
  // 10 points are 13.33 pixels at 96 per inch; the sign is applied after rounding.
  EXPECT_EQ(-MulDiv(10, platform::kScreenPixelsPerInch, 72), -13);
}

TEST(MemoryBlock, GrowsKeepingContentsWithAZeroedTail) {
  auto block = platform::MemoryBlock::allocate(4);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->size(), 4u);
  EXPECT_EQ(block->data()[3], 0);
  block->data()[0] = 7;
  ASSERT_TRUE(block->resize(10));
  EXPECT_EQ(block->data()[0], 7);
  for (size_t i = 4; i < 10; ++i) EXPECT_EQ(block->data()[i], 0) << i;
}

}  // namespace
