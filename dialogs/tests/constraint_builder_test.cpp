// The constraints that the builder derives from small working trees.
#include <gtest/gtest.h>

#include "constraints/constraint_builder.h"
#include "layout_test_trees.h"

namespace formara::layout {
namespace {

using testing::addChild;
using testing::addLeaf;
using testing::fakeControl;
using testing::makeRoot;

// Builds small component trees, turns them into working trees and checks the constraints that
// buildConstraints derives from them. Constraints name their variables by number, so the tests
// follow the order of allocation: four for the root's cell, four for its box, four for the inner
// box of a container, then those of the children or grid lines. Built keeps the working tree
// beside the constraint set because the tests read the variable numbers from its nodes. The
// component tree must outlive the build call, and each test holds it in a local for that.
struct Built {
  std::unique_ptr<WorkingTree> tree;
  ComponentTreeConstraints set;
};

// A width or height of -1 is stored as it is among the requested sizes and stands for a side on
// which the caller asks for no size.
std::unique_ptr<Built> build(const ComponentTreeNodeClass& root, int32_t width = -1, int32_t height = -1) {
  auto built = std::make_unique<Built>();
  built->tree = buildWorkingTree(root);
  buildConstraints(built->set, *built->tree->root(), width, height);
  return built;
}

bool hasExactGap(ComponentTreeConstraints& set, int32_t u, int32_t v, int32_t c) {
  // The counts come first because operator[] would enter a missing pair, which would change the
  // set and later checks of its size.
  return set.exactGaps.count(u) != 0 && set.exactGaps[u].count(v) != 0 && set.exactGaps[u][v] == c;
}

TEST(ConstraintBuilder, TheRootCellIsVariablesZeroToThree) {
  auto root = makeRoot(Kind::Leaf);
  root->leftMargin = 1;
  root->topMargin = 2;
  root->rightMargin = 3;
  root->bottomMargin = 4;
  auto built = build(*root, 300, -1);
  const WorkingNode& node = *built->tree->root();
  EXPECT_EQ(node.leftVar, 4);
  EXPECT_EQ(node.topVar, 5);
  EXPECT_EQ(node.rightVar, 6);
  EXPECT_EQ(node.bottomVar, 7);
  EXPECT_EQ(node.originXVar, 4);
  EXPECT_EQ(node.originYVar, 5);
  // The cell is numbered left 0, right 1, top 2, bottom 3, but the box left 4, top 5, right 6,
  // bottom 7. Each margin is an exact gap from the lower to the higher side, so the right margin
  // runs from 6 to 1 and the bottom margin from 7 to 3.
  EXPECT_TRUE(hasExactGap(built->set, 0, 4, 1));
  EXPECT_TRUE(hasExactGap(built->set, 2, 5, 2));
  EXPECT_TRUE(hasExactGap(built->set, 6, 1, 3));
  EXPECT_TRUE(hasExactGap(built->set, 7, 3, 4));
  EXPECT_EQ(built->set.requestedSizes[4][6], 300);
  EXPECT_EQ(built->set.requestedSizes[5][7], -1);
  EXPECT_EQ(built->set.variableCount, 8);
}

TEST(ConstraintBuilder, ALeafWithoutPreferredSizeBarelyPrefersZero) {
  auto root = makeRoot(Kind::Leaf);
  root->preferredHeight = 40;
  auto built = build(*root);
  const AbsoluteConstraintElement& width = built->set.absoluteElements[4][6];
  // A missing preferred width still leaves a sample of 0, but with the weight for no preference,
  // so a real preference such as the height of 40 keeps its own weight.
  EXPECT_EQ(width.preferredAverage(), 0);
  EXPECT_EQ(width.preferredWeight, kNoPreferenceWeight);
  const AbsoluteConstraintElement& height = built->set.absoluteElements[5][7];
  EXPECT_EQ(height.preferredAverage(), 40);
  EXPECT_EQ(height.preferredWeight, kPreferredSizeWeight);
}

TEST(ConstraintBuilder, AContainerWithoutChildrenHasOnlyItsBoxes) {
  auto root = makeRoot(Kind::VerticalBox);
  root->leftBorder = 2;
  root->leftPadding = 6;
  auto built = build(*root);
  EXPECT_EQ(built->set.variableCount, 12);  // cell, box, inner box
  // Border and padding are merged into one gap between box and inner box: 2 + 6 = 8.
  EXPECT_TRUE(hasExactGap(built->set, 4, 8, 8));
  EXPECT_EQ(built->set.absoluteElements.size(), 2u);
  EXPECT_TRUE(built->set.attractions.empty());
}

TEST(ConstraintBuilder, AttractionWeightsFallTenfoldWithDepth) {
  EXPECT_DOUBLE_EQ(attractionWeight(1), 10000.0);
  auto root = makeRoot(Kind::VerticalBox);
  ComponentTreeNodeClass* box = addChild(root.get(), Kind::HorizontalBox);
  addChild(box, Kind::Leaf);
  // The horizontal box lies one level deeper, so its attractions weigh 10000 / 10 = 1000. The pair
  // along a box's own direction is numbered first, which is why the cell in the vertical box
  // starts with top and bottom and the one in the horizontal box with left and right.
  auto built = build(*root);
  // Root: box 4-7, inner 8-11, child cell T12 B13 L14 R15; the inner box of the horizontal
  // box is 20-23 and its child's cell L24 R25 T26 B27.
  EXPECT_DOUBLE_EQ(built->set.attractions[8][14], 10000.0);
  EXPECT_DOUBLE_EQ(built->set.attractions[15][10], 10000.0);
  EXPECT_DOUBLE_EQ(built->set.attractions[9][12], 10000.0);
  EXPECT_DOUBLE_EQ(built->set.attractions[21][26], 1000.0);
  EXPECT_DOUBLE_EQ(built->set.attractions[20][24], 1000.0);
}

struct ScrollRoomCase {
  const char* name;
  int32_t kind;
  bool control;
  bool wrapped;
  int32_t rightGap;
  int32_t bottomGap;
  bool exact;
};

class ConstraintBuilderScrollRoom : public ::testing::TestWithParam<ScrollRoomCase> {};

// Borders 2, paddings 6 and a scroll bar of 17 around the inner box 8-11 of box 4-7.
TEST_P(ConstraintBuilderScrollRoom, ScrollBarRoomIsReservedWhereTheBoxScrolls) {
  const ScrollRoomCase& c = GetParam();
  auto root = makeRoot(c.kind);
  if (c.control) root->control = fakeControl(1);
  root->rightBorder = root->bottomBorder = 2;
  root->rightPadding = root->bottomPadding = 6;
  root->scrollBarSize = 17;
  auto tree = buildWorkingTree(*root);
  // Set on the working node after the tree is built and before the constraints are, since it
  // decides whether a one-way scroll box reserves its bar.
  tree->root()->wrapped = c.wrapped;
  ComponentTreeConstraints set;
  buildConstraints(set, *tree->root(), -1, -1);
  // The ordinary gap is read for exact cases too, so the builder has to record both kinds there;
  // the count below tells them apart.
  EXPECT_EQ(set.gaps[10][6], c.rightGap);
  EXPECT_EQ(set.gaps[11][7], c.bottomGap);
  EXPECT_EQ(set.exactGaps.count(10) != 0, c.exact);
}

// A one-way scroll box with a control leaves its paddings out and adds the bar once wrapped, on
// one side: 2 + 17 = 19 at the right for a vertical one, at the bottom for a horizontal one.
// ScrollBox adds it on both sides from the first pass. Without a control the box is a plain one
// with an exact gap of 2 + 6 = 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConstraintBuilderScrollRoom,
    ::testing::Values(ScrollRoomCase{"VerticalScrollBoxFirstPass", Kind::VerticalScrollBox, true, false, 2, 2, false},
                      ScrollRoomCase{"VerticalScrollBoxWrapped", Kind::VerticalScrollBox, true, true, 19, 2, false},
                      ScrollRoomCase{"VerticalWrapperWrapped", Kind::VerticalScrollBoxWrapper, true, true, 19, 2,
                                     false},
                      ScrollRoomCase{"HorizontalScrollBoxWrapped", Kind::HorizontalScrollBox, true, true, 2, 19, false},
                      ScrollRoomCase{"HorizontalWrapperFirstPass", Kind::HorizontalScrollBoxWrapper, true, false, 2, 2,
                                     false},
                      ScrollRoomCase{"ScrollBoxAlwaysWithoutPaddings", Kind::ScrollBox, true, false, 19, 19, false},
                      ScrollRoomCase{"ScrollBoxWithoutControlIsABox", Kind::ScrollBox, false, true, 8, 8, true},
                      ScrollRoomCase{"VerticalScrollBoxWithoutControl", Kind::VerticalScrollBox, false, true, 8, 8,
                                     true}),
    [](const ::testing::TestParamInfo<ScrollRoomCase>& info) { return info.param.name; });

TEST(ConstraintBuilder, EffectiveKinds) {
  for (int32_t kind = Kind::Leaf; kind <= Kind::TabContainer; ++kind) {
    WorkingNode node(kind);
    // Without a control, kinds 3, 5 and 6 are laid out as 1 and kinds 4 and 7 as 2; the others
    // stay. Once a control is set, each kind stands for itself.
    EXPECT_EQ(effectiveKind(node), kind == 3 || kind == 5 || kind == 6 ? 1 : kind == 4 || kind == 7 ? 2 : kind)
        << kind;
    node.control = fakeControl(1);
    EXPECT_EQ(effectiveKind(node), kind);
  }
}

TEST(ConstraintBuilder, MembersOfRowsShareGridLines) {
  auto root = makeRoot(Kind::VerticalBox);
  std::vector<ComponentTreeNodeClass*> second;
  for (int row = 0; row < 2; ++row) {
    ComponentTreeNodeClass* line = addChild(root.get(), Kind::Row);
    for (int i = 0; i < 3; ++i) {
      ComponentTreeNodeClass* leaf = addChild(line, Kind::Leaf);
      leaf->leftMargin = 1;
      if (i == 1) second.push_back(leaf);
    }
  }
  auto built = build(*root);
  // Root box 4-7, inner 8-11; three grid columns from 12, two grid rows from 18.
  const int32_t colBase = 12;
  // Each column has a start and an end line: 12 and 13, 14 and 15, 16 and 17. The second column
  // starts at 14, and one gap per row leaves that line.
  ASSERT_EQ(built->set.exactGaps[colBase + 2].size(), 2u);  // both second members start on one line
  int32_t found = 0;
  forEachChild(*built->tree->root(), [&](WorkingNode& line) {
    auto it = line.children.begin();
    ++it;
    const WorkingNode& member = *static_cast<WorkingNode*>(*it);
    EXPECT_TRUE(hasExactGap(built->set, colBase + 2, member.leftVar, 1));
    EXPECT_TRUE(hasExactGap(built->set, member.rightVar, colBase + 3, 0));
    ++found;
  });
  EXPECT_EQ(found, 2);
  // The outermost column lines are drawn to the sides 4 and 6 of the box, not to those of its
  // inner box.
  EXPECT_DOUBLE_EQ(built->set.attractions[4][colBase], 10000.0);
  EXPECT_DOUBLE_EQ(built->set.attractions[colBase + 5][6], 10000.0);
}

TEST(ConstraintBuilder, SiblingsAreSeparatedByTheSpacing) {
  auto root = makeRoot(Kind::HorizontalBox);
  root->horizontalSpacing = 9;
  addChild(root.get(), Kind::Leaf);
  addChild(root.get(), Kind::Leaf);
  auto built = build(*root);
  // Cells L12 R13 T14 B15 and L20 R21 T22 B23 (each child takes four box variables).
  EXPECT_EQ(built->set.gaps[13][20], 9);
}

}  // namespace
}  // namespace formara::layout
