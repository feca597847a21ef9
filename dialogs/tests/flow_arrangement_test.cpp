// Flow arrangement of scroll boxes and the offsets it gives children.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flow/flow_arrangement.h"
#include "layout_test_trees.h"
#include "tree/layout_failure.h"

namespace formara::layout {
namespace {

// A node with its box given directly as solved coordinates.
class FlowFixture : public ::testing::Test {
 protected:
  // The variables are indices into x_, the solved coordinates that check passes on, so right and
  // bottom are stored as edges (left + width, top + height) and not as sizes. The node is pushed
  // before its control is made, so control numbers start at 1. nodes_ owns the node; the parent
  // gets a raw pointer, which stays valid when the vector grows because the node has its own
  // allocation.
  WorkingNode& node(int32_t kind, double left, double top, double width, double height, WorkingNode* parent) {
    nodes_.push_back(std::make_unique<WorkingNode>(kind));
    WorkingNode& n = *nodes_.back();
    n.control = testing::fakeControl(static_cast<intptr_t>(nodes_.size()));
    n.leftVar = variable(left);
    n.topVar = variable(top);
    n.rightVar = variable(left + width);
    n.bottomVar = variable(top + height);
    if (parent != nullptr) parent->children.push_back(&n);
    return n;
  }

  // Appends one coordinate and returns its index in x_; the first call returns 0.
  int32_t variable(double value) {
    x_.push_back(value);
    return static_cast<int32_t>(x_.size()) - 1;
  }

  bool check(WorkingNode& root) { return checkRecalculation(root, x_); }


  std::vector<std::unique_ptr<WorkingNode>> nodes_;
  std::vector<double> x_;
};

struct Offsets {
  int32_t x, y;
  bool operator==(const Offsets&) const = default;
};

Offsets offsetsOf(const WorkingNode& n) { return Offsets{n.offsetX, n.offsetY}; }

// The children are all solved at 0,0, so an offset is the whole move. With 6 pixels between
// neighbours the second starts at 40 + 6 = 46 and ends at 86. The third would end at 92 + 40 =
// 132, past the 100 of room, so it opens a column at 30 + 6 = 36.
TEST_F(FlowFixture, ColumnFlowFillsColumnsTopToBottom) {
  WorkingNode& box = node(Kind::HorizontalScrollBox, 0, 0, 200, 100, nullptr);
  std::vector<WorkingNode*> children;
  for (int i = 0; i < 3; ++i) children.push_back(&node(Kind::Leaf, 0, 0, 30, 40, &box));
  EXPECT_TRUE(check(box));
  EXPECT_EQ(offsetsOf(*children[0]), (Offsets{0, 0}));
  EXPECT_EQ(offsetsOf(*children[1]), (Offsets{0, 46}));
  EXPECT_EQ(offsetsOf(*children[2]), (Offsets{36, 0}));
  // The width reaches the right edge of the last column, 36 + 30; the height is the box's own 100,
  // not the 86 that the fuller column takes.
  EXPECT_EQ(box.contentWidth, 66);
  EXPECT_EQ(box.contentHeight, 100);
  EXPECT_FALSE(box.wrapped);
  EXPECT_TRUE(testing::debugLog().empty());
}

// A column filled to the last pixel, in a box exactly as wide as the column, needs neither a
// second column nor a scroll bar; the paddings frame the content on all four sides.
TEST_F(FlowFixture, AChildThatFitsExactlyStaysInItsColumn) {
  // The paddings leave 109 - 4 - 5 = 100 of height, exactly 40 + 6 + 54, and 35 - 2 - 3 = 30 of
  // width, exactly one child. A comparison that broke the line on equality would fail here.
  WorkingNode& box = node(Kind::HorizontalScrollBox, 0, 0, 35, 109, nullptr);
  box.leftPadding = 2;
  box.rightPadding = 3;
  box.topPadding = 4;
  box.bottomPadding = 5;
  WorkingNode& first = node(Kind::Leaf, 0, 0, 30, 40, &box);
  WorkingNode& second = node(Kind::Leaf, 0, 0, 30, 54, &box);
  EXPECT_TRUE(check(box));
  // Offsets leave the paddings out: the first child stays at 0,0 although the content starts 2
  // right and 4 down.
  EXPECT_EQ(offsetsOf(first), (Offsets{0, 0}));
  EXPECT_EQ(offsetsOf(second), (Offsets{0, 46}));
  EXPECT_EQ(box.contentWidth, 35);
  EXPECT_EQ(box.contentHeight, 109);
  EXPECT_FALSE(box.wrapped);
  EXPECT_TRUE(testing::debugLog().empty());
}

// The line breaks even while it is still empty, so the child lands behind an empty line of size 0
// plus the gap of 6. The second half checks the same rule with the axes swapped.
TEST_F(FlowFixture, AChildLongerThanTheRoomStartsANewLineAtOnce) {
  WorkingNode& columns = node(Kind::HorizontalScrollBox, 0, 0, 200, 30, nullptr);
  WorkingNode& tall = node(Kind::Leaf, 0, 0, 30, 40, &columns);
  EXPECT_TRUE(check(columns));
  EXPECT_EQ(offsetsOf(tall), (Offsets{6, 0}));
  WorkingNode& rows = node(Kind::VerticalScrollBoxWrapper, 0, 0, 30, 200, nullptr);
  WorkingNode& wide = node(Kind::Leaf, 0, 0, 40, 30, &rows);
  EXPECT_TRUE(check(rows));
  EXPECT_EQ(offsetsOf(wide), (Offsets{0, 6}));
}

// The left padding leaves 98 of width: two children take 40 + 6 + 40 = 86, and the third would end
// at 132, so it starts a row at 20 + 6 = 26.
TEST_F(FlowFixture, RowFlowThatDoesNotFitAsksOnceForARecalculation) {
  WorkingNode& box = node(Kind::VerticalScrollBox, 0, 0, 100, 45, nullptr);
  box.scrollBarSize = 17;
  box.leftPadding = 2;
  box.bottomPadding = 3;
  std::vector<WorkingNode*> children;
  for (int i = 0; i < 3; ++i) children.push_back(&node(Kind::Leaf, 0, 0, 40, 20, &box));
  EXPECT_FALSE(check(box));  // rows at 0 and 26: 46 high in 42 of room
  EXPECT_TRUE(box.wrapped);
  EXPECT_EQ(testing::debugLog(), std::vector<std::string>{"recalculate"});
  EXPECT_EQ(offsetsOf(*children[1]), (Offsets{46, 0}));
  EXPECT_EQ(offsetsOf(*children[2]), (Offsets{0, 26}));
  EXPECT_EQ(box.contentWidth, 2 + 98 + 0);
  EXPECT_EQ(box.contentHeight, 0 + 46 + 3);

  // The second pass starts from zero offsets like the first, while wrapped stays set and makes the
  // difference.
  for (WorkingNode* child : children) child->offsetX = child->offsetY = 0;
  EXPECT_TRUE(check(box));  // wrapped: the scroll bar's room is gone, and it never asks again
  // The scroll bar takes 17 of the 98, and 81 is too narrow for two children (86), so the rows
  // start at 0, 26 and 52.
  EXPECT_EQ(offsetsOf(*children[1]), (Offsets{0, 26}));
  EXPECT_EQ(offsetsOf(*children[2]), (Offsets{0, 52}));
  EXPECT_EQ(box.contentWidth, 2 + 81);
  EXPECT_EQ(testing::debugLog(), std::vector<std::string>{"recalculate"});
}

// A child's place counts from inside its parent's border, so the border is taken off: 0 - 2 and 0
// - 3.
TEST_F(FlowFixture, ContainersMoveChildrenInsideTheirBorders) {
  WorkingNode& box = node(Kind::VerticalBox, 0, 0, 100, 100, nullptr);
  box.leftBorder = 2;
  box.topBorder = 3;
  WorkingNode& child = node(Kind::Leaf, 0, 0, 10, 10, &box);
  EXPECT_TRUE(check(box));
  EXPECT_EQ(offsetsOf(child), (Offsets{-2, -3}));
}

// The box comes second in the flow, at 10 + 6 = 16. Having no control of its own, it hands that
// offset down to its child, less its childOffsetX: 0 - 1 across and 16 down.
TEST_F(FlowFixture, APureLayoutBoxPassesItsOffsetsOn) {
  WorkingNode& scroll = node(Kind::VerticalScrollBox, 0, 0, 100, 100, nullptr);
  WorkingNode& first = node(Kind::Leaf, 0, 0, 60, 10, &scroll);
  WorkingNode& box = node(Kind::VerticalBox, 0, 0, 60, 10, &scroll);
  box.control = nullptr;
  box.childOffsetX = 1;
  WorkingNode& inner = node(Kind::Leaf, 0, 0, 10, 10, &box);
  EXPECT_TRUE(check(scroll));
  EXPECT_EQ(offsetsOf(first), (Offsets{0, 0}));
  EXPECT_EQ(offsetsOf(box), (Offsets{0, 16}));
  EXPECT_EQ(offsetsOf(inner), (Offsets{-1, 16}));
}

// A height of 1e12 is a valid double but far above the roughly 2.1e9 that an int32_t holds, so the
// conversion has to throw instead of wrapping round.
TEST_F(FlowFixture, ASizeBeyondPixelsFails) {
  WorkingNode& box = node(Kind::HorizontalScrollBox, 0, 0, 100, 1e12, nullptr);
  EXPECT_THROW(check(box), LayoutFailure);
}

}  // namespace
}  // namespace formara::layout
