// DoLayout through its exported entry, with a recording callback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout_test_trees.h"

namespace formara::layout {
namespace {

using testing::addChild;
using testing::addLeaf;
using testing::fakeControl;
using testing::layOut;
using testing::makeRoot;
using testing::Place;
using Kind = ComponentTreeNodeKind;

// Builds small trees of layout nodes, runs DoLayout over them through layOut and compares the
// rectangles that the recording callback collected. Passing -1 for both sizes asks for the natural
// size, while a positive pair gives the space to fill. Places arrive in pre-order and only for
// nodes with a control, so an index into places depends on which containers were given one. A
// child's left and top start inside its box's border, and the expected numbers contain a spacing
// of 6 between neighbours.
struct Rect {
  int32_t left, top, width, height;
  bool operator==(const Rect&) const = default;
};

// GoogleTest prints a failed comparison with this operator; it is found by argument-dependent
// lookup, so it has to stay in the same namespace as Rect.
std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << "(" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << ")";
}

// Drops the control and the content size, which tests compare separately where they matter.
Rect rectOf(const Place& p) { return Rect{p.left, p.top, p.width, p.height}; }


// A form (vertical box with a control) holding a 100 x 20 and a 50 x 30 leaf of fixed width.
testing::Tree twoLeafForm(int32_t horizontalAlignment) {
  auto root = makeRoot(Kind::VerticalBox);
  root->control = fakeControl(1);
  root->horizontalAlignment = horizontalAlignment;
  addLeaf(root.get(), 2, 100, 20)->maximumWidth = 100;
  // The cap keeps this leaf at 50 inside a box 100 wide; without it the leaf could grow to the
  // full width and no alignment would show.
  addLeaf(root.get(), 3, 50, 30)->maximumWidth = 50;
  return root;
}

// One alignment value with the left edge it should give the narrower second leaf: of the 50 spare
// pixels, -1 leaves 0 in front, 0 leaves 25 and 1 leaves 50.
struct AlignmentCase {
  const char* name;
  int32_t alignment;
  int32_t secondLeft;
};

class DoLayoutAlignment : public ::testing::TestWithParam<AlignmentCase> {};

TEST_P(DoLayoutAlignment, ANarrowChildIsAlignedAcrossTheBox) {
  auto root = twoLeafForm(GetParam().alignment);
  std::vector<Place> places;
  ASSERT_EQ(layOut(root.get(), -1, -1, places), 1);
  ASSERT_EQ(places.size(), 3u);
  // The width is that of the wider leaf, and the height is 20 + 6 + 30 = 56. The second leaf
  // therefore starts at 20 + 6 = 26.
  EXPECT_EQ(rectOf(places[0]), (Rect{0, 0, 100, 56}));
  EXPECT_EQ(rectOf(places[1]), (Rect{0, 0, 100, 20}));
  EXPECT_EQ(rectOf(places[2]), (Rect{GetParam().secondLeft, 26, 50, 30}));
}

// The lambda turns the case name into the suffix of the test name, so names must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, DoLayoutAlignment,
                         ::testing::Values(AlignmentCase{"Left", -1, 0}, AlignmentCase{"Centre", 0, 25},
                                           AlignmentCase{"Right", 1, 50}),
                         [](const ::testing::TestParamInfo<AlignmentCase>& info) { return info.param.name; });

TEST(DoLayout, AGivenSizeStretchesWhatMayGrow) {
  auto root = twoLeafForm(0);
  std::vector<Place> places;
  ASSERT_EQ(layOut(root.get(), 300, 200, places), 1);
  EXPECT_EQ(rectOf(places[0]), (Rect{0, 0, 100, 200}));  // no wider than its widest child
  // The second leaf has no height cap here and takes the extra height: 200 - 26 = 174 instead of
  // 30. Its width stays at 50, still centred at 25.
  EXPECT_EQ(rectOf(places[2]), (Rect{25, 26, 50, 174}));
  EXPECT_EQ(places[0].contentWidth, 100);
  EXPECT_EQ(places[0].contentHeight, 200);
}

TEST(DoLayout, NaturalSizeAgainstAGivenSize) {
  auto root = makeRoot(Kind::VerticalBox);
  root->control = fakeControl(1);
  // Border and padding are given different sizes so that a mix-up between them changes the
  // expected numbers.
  root->leftBorder = root->rightBorder = root->topBorder = root->bottomBorder = 2;
  root->leftPadding = root->rightPadding = root->topPadding = root->bottomPadding = 6;
  addLeaf(root.get(), 2, 100, 20);
  std::vector<Place> places;
  ASSERT_EQ(layOut(root.get(), -1, -1, places), 1);
  // Width is 100 + 2 * 6 padding + 2 * 2 border = 116, and height is 20 + 12 + 4 = 36. The content
  // width of 112 includes the padding but not the border.
  EXPECT_EQ(rectOf(places[0]), (Rect{0, 0, 116, 36}));
  EXPECT_EQ(places[0].contentWidth, 112);
  EXPECT_EQ(rectOf(places[1]), (Rect{6, 6, 100, 20}));  // inside the border, in the client area
  // The same vector is used again, and its first entry must now be the new root place, so layOut
  // has to start the list afresh. The uncapped leaf fills what is left: 300 - 4 - 12 = 284 by 200
  // - 4 - 12 = 184.
  ASSERT_EQ(layOut(root.get(), 300, 200, places), 1);
  EXPECT_EQ(rectOf(places[0]), (Rect{0, 0, 300, 200}));
  EXPECT_EQ(rectOf(places[1]), (Rect{6, 6, 284, 184}));
}

TEST(DoLayout, MarginsAddToTheSpacing) {
  auto root = makeRoot(Kind::HorizontalBox);
  root->control = fakeControl(1);
  for (intptr_t c : {2, 3}) {
    ComponentTreeNodeClass* leaf = addLeaf(root.get(), c, 40, 20);
    leaf->maximumWidth = 40;
    leaf->leftMargin = leaf->rightMargin = leaf->topMargin = leaf->bottomMargin = 3;
  }
  std::vector<Place> places;
  ASSERT_EQ(layOut(root.get(), -1, -1, places), 1);
  EXPECT_EQ(rectOf(places[1]), (Rect{3, 3, 40, 20}));
  // Margins do not collapse into the spacing: the first leaf ends at 3 + 40 = 43, then come its
  // right margin 3, spacing 6 and the left margin 3, giving 55. The box ends at 55 + 40 + 3 = 98.
  EXPECT_EQ(rectOf(places[2]), (Rect{55, 3, 40, 20}));
  EXPECT_EQ(rectOf(places[0]), (Rect{0, 0, 98, 26}));
}

TEST(DoLayout, RowsShareTheirColumns) {
  auto root = makeRoot(Kind::VerticalBox);
  root->control = fakeControl(1);
  root->horizontalAlignment = -1;
  // The wider cell is in the first row for one column and in the second row for the other, so
  // neither row alone can give the right column widths.
  const int32_t widths[2][2] = {{50, 30}, {40, 60}};
  for (int row = 0; row < 2; ++row) {
    // The rows get no control, so they are not reported: places holds the root, then the two
    // leaves of the first row, then those of the second.
    ComponentTreeNodeClass* line = addChild(root.get(), Kind::Row);
    line->horizontalAlignment = -1;
    for (int column = 0; column < 2; ++column) {
      ComponentTreeNodeClass* leaf = addLeaf(line, 10 * (row + 1) + column, widths[row][column], 20);
      leaf->maximumWidth = widths[row][column];
      leaf->horizontalAlignment = -1;
    }
  }
  std::vector<Place> places;
  ASSERT_EQ(layOut(root.get(), -1, -1, places), 1);
  ASSERT_EQ(places.size(), 5u);
  EXPECT_EQ(rectOf(places[0]), (Rect{0, 0, 116, 46}));  // columns 50 and 60, spacing 6
  EXPECT_EQ(places[1].left, 0);
  EXPECT_EQ(places[3].left, 0);
  EXPECT_EQ(places[2].left, places[4].left);
  // The second column starts after the widest cell of the first, 50 + 6, even in the row whose own
  // first cell is only 40 wide.
  EXPECT_EQ(places[2].left, 56);
  EXPECT_EQ(places[3].top, 26);
}

TEST(DoLayout, ColumnsShareTheirRows) {
  auto root = makeRoot(Kind::HorizontalBox);
  root->control = fakeControl(1);
  for (int column = 0; column < 2; ++column) {
    ComponentTreeNodeClass* line = addChild(root.get(), Kind::Column);
    for (int row = 0; row < 2; ++row) {
      // The product is zero except for the last cell, so three leaves are 20 high and the last one
      // is 30.
      ComponentTreeNodeClass* leaf = addLeaf(line, 10 * (column + 1) + row, 30, 20 + 10 * column * row);
      leaf->maximumHeight = 20 + 10 * column * row;
    }
  }
  std::vector<Place> places;
  ASSERT_EQ(layOut(root.get(), -1, -1, places), 1);
  ASSERT_EQ(places.size(), 5u);
  EXPECT_EQ(places[2].top, places[4].top);  // the second row starts on one line
  EXPECT_EQ(places[1].left, places[2].left);
  EXPECT_EQ(places[3].left, 36);
}

// Pages lie on top of each other instead of side by side, so the container is sized by the largest
// page and the smaller one is widened to match.
TEST(DoLayout, TabPagesFillTheWholeInnerArea) {
  auto root = makeRoot(Kind::TabContainer);
  root->control = fakeControl(1);
  root->leftBorder = 2;
  root->topBorder = 24;
  root->rightBorder = root->bottomBorder = 2;
  for (intptr_t page : {2, 3}) {
    ComponentTreeNodeClass* box = addChild(root.get(), Kind::VerticalBox);
    box->control = fakeControl(page);
    addLeaf(box, page * 10, 80 * page, 20);
  }
  std::vector<Place> places;
  ASSERT_EQ(layOut(root.get(), -1, -1, places), 1);
  ASSERT_EQ(places.size(), 5u);
  // The pages need 160 and 240, so the width is 240 + 2 + 2 = 244. The height is 24 + 20 + 2 = 46,
  // with the uneven top border counted once.
  EXPECT_EQ(rectOf(places[0]), (Rect{0, 0, 244, 46}));
  EXPECT_EQ(rectOf(places[1]), (Rect{0, 0, 240, 20}));
  EXPECT_EQ(rectOf(places[3]), (Rect{0, 0, 240, 20}));
}

TEST(DoLayout, AFlowScrollBoxWrapsOnce) {
  auto root = makeRoot(Kind::VerticalBox);
  root->control = fakeControl(1);
  root->horizontalAlignment = -1;
  root->verticalAlignment = -1;
  ComponentTreeNodeClass* scroll = addChild(root.get(), Kind::VerticalScrollBox);
  scroll->control = fakeControl(2);
  scroll->scrollBarSize = 17;
  scroll->maximumWidth = 130;
  scroll->maximumHeight = 60;
  for (intptr_t c : {10, 11, 12}) addLeaf(scroll, c, 60, 40);
  std::vector<Place> places;
  ASSERT_EQ(layOut(root.get(), 300, 200, places), 1);
  ASSERT_EQ(places.size(), 5u);
  EXPECT_EQ(rectOf(places[1]), (Rect{0, 0, 130, 60}));
  // The scroll bar takes 17 of the 130 pixels. Two leaves side by side would need 60 + 6 + 60 =
  // 126, more than the 113 left, so each leaf gets its own line and the content height is 3 * 40 +
  // 2 * 6 = 132.
  EXPECT_EQ(places[1].contentWidth, 113);
  EXPECT_EQ(places[1].contentHeight, 132);
  EXPECT_EQ(rectOf(places[2]), (Rect{0, 0, 60, 40}));
  EXPECT_EQ(rectOf(places[3]), (Rect{0, 46, 60, 40}));
  EXPECT_EQ(rectOf(places[4]), (Rect{0, 92, 60, 40}));
  // Exactly one entry is expected, so a second wrapping pass would fail here even if the
  // rectangles came out the same.
  EXPECT_EQ(testing::debugLog(), std::vector<std::string>{"recalculate"});
}

// The root and the horizontal box have no control and must be skipped without hiding their
// children; the group has one and comes before its own leaf 4.
TEST(DoLayout, ControlsAreReportedInPreOrder) {
  auto root = makeRoot(Kind::VerticalBox);
  ComponentTreeNodeClass* box = addChild(root.get(), Kind::HorizontalBox);
  addLeaf(box, 2, 10, 10);
  ComponentTreeNodeClass* group = addChild(box, Kind::VerticalBox);
  group->control = fakeControl(3);
  addLeaf(group, 4, 10, 10);
  addLeaf(root.get(), 5, 10, 10);
  std::vector<Place> places;
  ASSERT_EQ(layOut(root.get(), -1, -1, places), 1);
  std::vector<QWidget*> order;
  for (const Place& p : places) order.push_back(p.control);
  EXPECT_EQ(order, (std::vector<QWidget*>{fakeControl(2), fakeControl(3), fakeControl(4), fakeControl(5)}));
}

TEST(DoLayout, ARootLeafIsReportedOnce) {
  auto root = makeRoot(Kind::Leaf);
  root->control = fakeControl(1);
  root->minimumWidth = 30;
  root->minimumHeight = 10;
  root->kind = 42;  // a kind from a broken definition is a leaf
  std::vector<Place> places;
  ASSERT_EQ(layOut(root.get(), -1, -1, places), 1);
  ASSERT_EQ(places.size(), 1u);
  EXPECT_EQ(rectOf(places[0]), (Rect{0, 0, 30, 10}));
  // The callback is optional: without one the layout still runs and returns 1.
  EXPECT_EQ(DoLayout(root.get(), -1, -1, nullptr), 1);
}

TEST(DoLayout, WithoutSolutionNothingIsReported) {
  // Wider than anything the solver can hold.
  auto root = makeRoot(Kind::VerticalBox);
  root->control = fakeControl(1);
  addLeaf(root.get(), 2, 20000000, 10);
  std::vector<Place> places;
  // A failed layout returns 0 before any place is reported, so a caller never sees half a form.
  EXPECT_EQ(layOut(root.get(), -1, -1, places), 0);
  EXPECT_TRUE(places.empty());
  EXPECT_EQ(testing::debugLog(),
            (std::vector<std::string>{"1(a) NULL solution",
                                      "Formara: the form needs 20000000 pixels in width, more than the 16777215 "
                                      "pixels its layout can hold"}));
  // A null tree counts as a failure too, with the same return value of 0.
  EXPECT_EQ(DoLayout(nullptr, -1, -1, testing::record), 0);
}

// Far beyond the 9999 that stands for "no limit" in a node's settings.
TEST(DoLayout, AFormTallerThanTheNoLimitValueIsLaidOut) {
  auto root = makeRoot(Kind::VerticalBox);
  root->control = fakeControl(1);
  root->verticalAlignment = -1;
  // Makes 600 leaves, each taking 23 + 6 = 29 pixels with its spacing, so the leaf at places[i]
  // starts at (i - 1) * 29.
  for (intptr_t c = 2; c < 602; ++c) addLeaf(root.get(), c, 100, 23);
  addLeaf(root.get(), 602, 100, 15000)->maximumHeight = 15000;
  std::vector<Place> places;
  ASSERT_EQ(layOut(root.get(), -1, -1, places), 1);
  ASSERT_EQ(places.size(), 602u);
  EXPECT_EQ(rectOf(places[600]), (Rect{0, 599 * 29, 100, 23}));
  EXPECT_EQ(rectOf(places[601]), (Rect{0, 600 * 29, 100, 15000}));
  EXPECT_EQ(places[0].height, 600 * 29 + 15000);
}

// A plain scroll box is as large as its own settings and place allow, not as its children: the
// content beyond is reported for its bars.
TEST(DoLayout, APlainScrollBoxTakesItsPlaceAndReportsItsContent) {
  // The first value leaves the height unlimited; the second is well below the content height of
  // 288, so the box has to be cut while its content is not.
  for (const int32_t maximumHeight : {9999, 100}) {
    SCOPED_TRACE(maximumHeight);
    auto root = makeRoot(Kind::VerticalBox);
    root->control = fakeControl(1);
    ComponentTreeNodeClass* scroll = addChild(root.get(), Kind::ScrollBox);
    scroll->control = fakeControl(2);
    scroll->scrollBarSize = 17;
    scroll->leftBorder = scroll->rightBorder = scroll->topBorder = scroll->bottomBorder = 2;
    scroll->verticalAlignment = scroll->horizontalAlignment = -1;
    scroll->maximumHeight = maximumHeight;
    for (intptr_t c = 10; c < 20; ++c) addLeaf(scroll, c, 50, 23)->maximumWidth = 50;
    std::vector<Place> places;
    ASSERT_EQ(layOut(root.get(), -1, -1, places), 1);
    ASSERT_EQ(places.size(), 12u);
    const Place& box = places[1];
    EXPECT_EQ(box.contentHeight, 2 + 10 * 23 + 9 * 6 + 2);
    EXPECT_EQ(box.contentWidth, 2 + 50 + 2);
    // Unlimited, the box is 288 + 17 = 305 high, which leaves room for a horizontal bar. The cap
    // replaces the whole sum, bar included. The width is 54 + 17 = 71 in both runs.
    EXPECT_EQ(box.height, maximumHeight == 100 ? 100 : box.contentHeight + 17);
    EXPECT_EQ(box.width, 2 + 50 + 2 + 17);
    EXPECT_EQ(rectOf(places[11]), (Rect{0, 9 * 29, 50, 23}));
  }
}

TEST(DoLayout, AHugeGridFailsInsteadOfExhaustingMemory) {
  auto root = makeRoot(Kind::VerticalBox);
  ComponentTreeNodeClass* line = addChild(root.get(), Kind::Row);
  for (intptr_t c : {2, 3}) {
    ComponentTreeNodeClass* leaf = addLeaf(line, c, 10, 10);
    // Two such spans in one row add up to 4000000000 columns, beyond a 32-bit signed integer, so
    // the grid must be refused before its size is computed carelessly or its cells are allocated.
    leaf->horizontalSpan = leaf->verticalSpan = 2000000000;
  }
  std::vector<Place> places;
  EXPECT_EQ(layOut(root.get(), -1, -1, places), 0);
  EXPECT_TRUE(places.empty());
}

TEST(DoLayout, ALineOutsideItsGridContainerStillGetsCells) {
  auto root = makeRoot(Kind::TabContainer);
  ComponentTreeNodeClass* line = addChild(root.get(), Kind::Row);
  addLeaf(line, 2, 30, 10)->maximumWidth = 30;
  addLeaf(line, 3, 30, 10)->maximumWidth = 30;
  std::vector<Place> places;
  ASSERT_EQ(layOut(root.get(), -1, -1, places), 1);
  ASSERT_EQ(places.size(), 2u);
  // The root has no control, so places[0] is the first leaf. The row must still put its leaves in
  // separate columns, 30 + 6 = 36 apart, rather than on top of each other as pages.
  EXPECT_EQ(places[1].left - places[0].left, 36);
}

// Spot checks on a group number, a span and the child count show that the layout keeps its working
// values out of the nodes it was given, so a caller can lay out the same tree again.
TEST(DoLayout, TheCallersTreeIsUnchanged) {
  auto root = twoLeafForm(0);
  ComponentTreeNodeClass* leaf = root->children.front();
  std::vector<Place> places;
  ASSERT_EQ(layOut(root.get(), -1, -1, places), 1);
  EXPECT_EQ(root->relativeWidthGroup, 0);
  EXPECT_EQ(leaf->horizontalSpan, 1);
  EXPECT_EQ(root->children.size(), 2u);
}

}  // namespace
}  // namespace formara::layout
