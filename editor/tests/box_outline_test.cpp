/*
 * Checks the corner points and arc flags that BoxOutline gives for each shape code, and the point
 * where OutlinePoint puts a line end on a box. The outline cases share one box of 150 by 50, with
 * a few other sizes for the limits.
 */
#include <gtest/gtest.h>

#include <vector>

#include "plano/box_outline.h"
#include "plano/boxes.h"

namespace {

TEST(BoxOutline, PerShapeCode) {
  // The three lists run in parallel, one entry per corner. They are empty for codes without an
  // outline, which includes the unknown code 99.
  struct Case {
    int32_t code;
    std::vector<int> xs, ys, arcs;
  };
  // A box from (0, 0) to (150, 50).
  const Case cases[] = {
      {1, {}, {}, {}},
      {2, {}, {}, {}},
      {3, {0, 10, 150, 140}, {50, 0, 0, 50}, {0, 0, 0, 0}},
      {4, {0, 8, 0, 142, 150, 142}, {50, 25, 0, 0, 25, 50}, {0, 0, 0, 0, 0, 0}},
      {5, {0, 75, 150, 75}, {25, 0, 25, 50}, {-1, -1, -1, -1}},
      {7, {0, 14, 136, 150}, {50, 0, 0, 50}, {0, 0, 0, 0}},
      {8, {14, 0, 150, 136}, {50, 0, 0, 50}, {0, 0, 0, 0}},
      {10, {0, 75, 150}, {50, 0, 50}, {0, 0, 0}},
      {11, {}, {}, {}},
      {14, {}, {}, {}},
      {15, {}, {}, {}},
      {16, {0, 30, 30, 150, 150, 0}, {0, 0, 8, 8, 50, 50}, {0, 0, 0, 0, 0, 0}},
      {17, {0, 25, 125, 150, 125, 25}, {25, 0, 0, 25, 50, 50}, {-1, 0, -1, -1, 0, -1}},
      {18, {0, 122, 122, 150, 122, 122, 0}, {14, 14, 0, 25, 50, 36, 36}, {0, 0, 0, 0, 0, 0, 0}},
      {19, {0, 150, 150, 0}, {23, 23, 27, 27}, {0, 0, 0, 0}},
      {21, {0, 75, 150, 150, 75, 0}, {3, 0, 3, 47, 50, 47}, {-1, -1, 0, -1, -1, 0}},
      {22, {0, 9, 141, 150, 141, 9}, {25, 0, 0, 25, 50, 50}, {-1, 0, -1, -1, 0, -1}},
      {23, {73, 77, 77, 73}, {0, 0, 50, 50}, {0, 0, 0, 0}},
      {24, {66, 0, 150, 84, 150, 0}, {25, 0, 0, 25, 50, 50}, {0, 0, 0, 0, 0, 0}},
      {99, {}, {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BoxOutline(c.code, 0, 0, 150, 50), (BoxOutlinePoints{c.xs, c.ys, c.arcs})) << c.code;
  }
  EXPECT_EQ(BoxOutline(20, 0, 0, 100, 80).xs.size(), 12u);
  // The tab is 30 wide on the wide box above, but half the width here: 50 / 2 = 25.
  EXPECT_EQ(BoxOutline(16, 0, 0, 50, 50).xs[1], 25) << "a narrow package has a tab half its width";
  EXPECT_EQ(BoxOutline(17, 0, 0, 50, 50).arcs, (std::vector<int>{-1, -1, -1, -1})) << "round";
  // The rounding takes half of the shorter side: 40 / 2 = 20 here, against 50 / 2 = 25 in the
  // table.
  EXPECT_EQ(BoxOutline(17, 0, 0, 40, 100).ys[0], 20) << "standing";
}

TEST(BoxOutline, LineEndsMeetTheOutline) {
  GEBox diamond;
  diamond.SetSize(100, 100);
  diamond.GetShape().SetShapeCode(9);
  EXPECT_EQ(OutlinePoint(diamond, {100, 50}, {200, 50}), (GPoint{100, 50}));
  // The ray starts at the centre and leaves through the top corner.
  EXPECT_EQ(OutlinePoint(diamond, {50, 50}, {50, -100}), (GPoint{50, 0})) << "where the ray enters";
  // The second point leads away from the diamond, so the line is followed backwards: from (0, 0)
  // it meets the upper left edge, where x + y = 50, at (25, 25).
  EXPECT_EQ(OutlinePoint(diamond, {0, 0}, {-100, -100}), (GPoint{25, 25}));
  EXPECT_EQ(OutlinePoint(diamond, {0, 0}, {0, 0}), (GPoint{0, 0})) << "one point gives no direction";
  GEBox rectangle;
  // A box without a special shape gives the first point back.
  EXPECT_EQ(OutlinePoint(rectangle, {20, 0}, {20, -50}), (GPoint{20, 0}));
}

}  // namespace
