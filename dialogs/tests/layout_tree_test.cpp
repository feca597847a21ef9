// The caller's tree and the working copy that each layout run makes of it.
#include <gtest/gtest.h>

#include <vector>

#include "layout_test_trees.h"
#include "tree/layout_failure.h"
#include "tree/working_tree.h"

namespace formara::layout {
namespace {

using testing::addChild;
using testing::makeRoot;

// A fresh node is checked without a window or a layout run. The nonzero settings matter to
// callers: -1 for the preferred width, 9999 for the limits and 6 for a box's spacings hold until
// the caller sets them.
TEST(ComponentTreeEntries, NewNodeHasTheInitialSettings) {
  auto node = makeRoot(Kind::VerticalBox);
  EXPECT_EQ(node->control, nullptr);
  EXPECT_EQ(node->kind, Kind::VerticalBox);
  EXPECT_EQ(node->preferredWidth, -1);
  EXPECT_EQ(node->maximumHeight, 9999);
  EXPECT_EQ(node->maximumRelativeWidth, 9999.0);
  EXPECT_EQ(node->maximumVerticalGrowFactor, 9999.0);
  EXPECT_EQ(node->horizontalSpacing, 6);
  EXPECT_EQ(node->verticalSpacing, 6);
  EXPECT_EQ(node->horizontalSpan, 1);
  EXPECT_EQ(node->parent, nullptr);
  EXPECT_TRUE(node->children.empty());
}

TEST(ComponentTreeEntries, LeavesAndUnknownKindsHaveNoSpacing) {
  // makeRoot narrows the kind to uint8_t, so 255 is the largest number that reaches the entry
  // unchanged; 256 would arrive as 0. Of the three, 11 and 255 must fall back to a leaf instead of
  // being stored as they came.
  for (int kind : {0, 11, 255}) {
    auto node = makeRoot(kind);
    EXPECT_EQ(node->kind, Kind::Leaf) << kind;
    EXPECT_EQ(node->horizontalSpacing, 0) << kind;
    EXPECT_EQ(node->verticalSpacing, 0) << kind;
  }
}

TEST(ComponentTreeEntries, ChildrenKeepTheOrderOfAttachment) {
  auto root = makeRoot(Kind::HorizontalBox);
  ComponentTreeNodeClass* a = addChild(root.get(), Kind::Leaf);
  // b starts without a parent and is held by a raw pointer. Once attached it belongs to the root's
  // tree, which the deleter of `root` destroys as a whole, so the test must not destroy b itself.
  ComponentTreeNodeClass* b = CreateComponentTreeNode(Kind::Leaf);
  EXPECT_EQ(AttachComponentTreeChildNode(root.get(), b), b);
  EXPECT_EQ(a->parent, root.get());
  EXPECT_EQ(b->parent, root.get());
  EXPECT_EQ(std::vector<ComponentTreeNodeClass*>(root->children.begin(), root->children.end()),
            (std::vector<ComponentTreeNodeClass*>{a, b}));
}

// The entries answer null or do nothing on a null argument. A refused attachment must also leave
// no null entry in the list, since code that walks the children dereferences them.
TEST(ComponentTreeEntries, NullArgumentsAreIgnored) {
  EXPECT_EQ(CreateComponentTreeChildNode(nullptr, Kind::Leaf), nullptr);
  auto root = makeRoot(Kind::VerticalBox);
  EXPECT_EQ(AttachComponentTreeChildNode(root.get(), nullptr), nullptr);
  EXPECT_TRUE(root->children.empty());
  DestroyComponentTreeNode(nullptr);
  DestroyComponentTree(nullptr);
  DestroyComponentTreeNodeSubTrees(nullptr);
}

TEST(ComponentTreeEntries, DestroyingANodeLeavesItsChildrenAlive) {
  // Raw pointers are used here because the box is destroyed on its own. A Tree would destroy it a
  // second time at the end of the test, and the child, which outlives its parent, needs a destroy
  // call of its own.
  ComponentTreeNodeClass* box = CreateComponentTreeNode(Kind::VerticalBox);
  ComponentTreeNodeClass* child = addChild(box, Kind::Leaf);
  DestroyComponentTreeNode(box);
  child->minimumWidth = 5;  // still alive: the sanitizer build would catch a freed node
  DestroyComponentTree(child);
}

TEST(ComponentTreeEntries, DestroyingSubtreesEmptiesTheList) {
  auto root = makeRoot(Kind::VerticalBox);
  ComponentTreeNodeClass* box = addChild(root.get(), Kind::HorizontalBox);
  addChild(box, Kind::Leaf);
  addChild(root.get(), Kind::Leaf);
  // The root itself survives and is still owned by `root`. Its list has to be emptied, or the
  // deleter would later walk to children that are already freed.
  DestroyComponentTreeNodeSubTrees(root.get());
  EXPECT_TRUE(root->children.empty());
}

TEST(ComponentTreeEntries, AVeryDeepTreeIsDestroyedWithoutRecursion) {
  ComponentTreeNodeClass* root = CreateComponentTreeNode(Kind::VerticalBox);
  ComponentTreeNodeClass* node = root;
  // addChild returns the new node, so each pass goes one level deeper and the result is a single
  // chain. One stack frame per level would exhaust an ordinary stack at this depth. The depth
  // limit does not come into play, because no working tree is built.
  for (int i = 0; i < 200000; ++i) node = addChild(node, Kind::VerticalBox);
  DestroyComponentTree(root);
}

// The kinds of a working node's children, in order.
std::vector<int32_t> childKinds(const WorkingNode& node) {
  std::vector<int32_t> kinds;
  forEachChild(node, [&](const WorkingNode& child) { kinds.push_back(child.kind); });
  return kinds;
}

// `index` must be below the number of children, as nothing checks it. The cast is unchecked too
// and holds only for nodes of a tree from buildWorkingTree, not for a caller's tree.
const WorkingNode& childAt(const WorkingNode& node, std::size_t index) {
  auto it = node.children.begin();
  std::advance(it, static_cast<std::ptrdiff_t>(index));
  return *static_cast<const WorkingNode*>(*it);
}

TEST(WorkingTree, RowsOfAHorizontalBoxGoUnderAnInnerBoxBetweenRuns) {
  auto root = makeRoot(Kind::HorizontalBox);
  // The two alignments differ from each other and are set explicitly, so an inner box that swapped
  // them or kept its own initial values would fail below.
  root->horizontalAlignment = -1;
  root->verticalAlignment = 1;
  addChild(root.get(), Kind::Leaf);       // A
  addChild(root.get(), Kind::Row);        // R1
  addChild(root.get(), Kind::Leaf);       // B
  addChild(root.get(), Kind::Leaf);       // C
  addChild(root.get(), Kind::Row);        // R2
  // The children A, R1, B, C, R2 become one vertical inner box with four children: a horizontal
  // box with A, then R1, a horizontal box with B and C, then R2. Each row ends the current run,
  // and the next plain child opens a new one.
  auto tree = buildWorkingTree(*root);
  const WorkingNode& top = *tree->root();
  ASSERT_EQ(childKinds(top), std::vector<int32_t>{Kind::VerticalBox});
  const WorkingNode& inner = childAt(top, 0);
  EXPECT_EQ(inner.horizontalAlignment, -1);
  EXPECT_EQ(inner.verticalAlignment, 1);
  EXPECT_EQ(inner.horizontalSpacing, inner.verticalSpacing);
  EXPECT_EQ(childKinds(inner),
            (std::vector<int32_t>{Kind::HorizontalBox, Kind::Row, Kind::HorizontalBox, Kind::Row}));
  EXPECT_EQ(childKinds(childAt(inner, 0)), std::vector<int32_t>{Kind::Leaf});
  EXPECT_EQ(childKinds(childAt(inner, 2)), (std::vector<int32_t>{Kind::Leaf, Kind::Leaf}));
}

// The mirrored case: the column stays a direct child of the inner box, and the leaf after it is
// wrapped in a vertical box, even though it is a run of one.
TEST(WorkingTree, ColumnsOfVerticalContainersGoUnderAHorizontalInnerBox) {
  for (int32_t kind : {Kind::VerticalBox, Kind::ScrollBox}) {
    auto root = makeRoot(kind);
    addChild(root.get(), Kind::Column);
    addChild(root.get(), Kind::Leaf);
    auto tree = buildWorkingTree(*root);
    const WorkingNode& inner = childAt(*tree->root(), 0);
    EXPECT_EQ(inner.kind, Kind::HorizontalBox);
    EXPECT_EQ(childKinds(inner), (std::vector<int32_t>{Kind::Column, Kind::VerticalBox}));
  }
}

TEST(WorkingTree, GroupNumbersComeFromTheRunCounter) {
  auto root = makeRoot(Kind::HorizontalBox);
  addChild(root.get(), Kind::Leaf)->relativeWidthGroup = 77;
  addChild(root.get(), Kind::Row);
  auto tree = buildWorkingTree(*root);
  const WorkingNode& top = *tree->root();
  // The expected numbers follow one rule: a seed s gives the width group 2s and the height group
  // 2s + 1. Seed -1 gives the root -2 and -1, and seed -4 gives the inner box -8 and -7. Widths
  // are thus even and heights odd, so the two never share a group.
  EXPECT_EQ(top.relativeWidthGroup, -2);
  EXPECT_EQ(top.relativeHeightGroup, -1);
  const WorkingNode& inner = childAt(top, 0);  // counter -4 after the root took -3
  EXPECT_EQ(inner.relativeWidthGroup, -8);
  EXPECT_EQ(inner.relativeHeightGroup, -7);
  const WorkingNode& run = childAt(inner, 0);  // made after its first member took -5
  EXPECT_EQ(run.relativeWidthGroup, -12);
  const WorkingNode& leaf = childAt(run, 0);
  // A group set by the caller is kept, while the untouched height group is filled in. The leaf now
  // sits under the run, yet it still draws on the seed of the container it came from: 2 x -3 + 1 =
  // -5. The row beside it gets 2 x -3 = -6 for its width.
  EXPECT_EQ(leaf.relativeWidthGroup, 77);
  EXPECT_EQ(leaf.relativeHeightGroup, -5);  // the root's seed -3
  EXPECT_EQ(childAt(inner, 1).relativeWidthGroup, -6);
}

TEST(WorkingTree, TheCallersTreeIsNotChanged) {
  auto root = makeRoot(Kind::HorizontalBox);
  addChild(root.get(), Kind::Row);
  auto tree = buildWorkingTree(*root);
  EXPECT_EQ(root->relativeWidthGroup, 0);
  EXPECT_EQ(root->children.size(), 1u);
  EXPECT_EQ(root->children.front()->kind, Kind::Row);
}

// One container and the maximum expected for it. Both maximums are measured across the direction
// in which the box lines up its children.
struct CapCase {
  const char* name;
  int32_t kind;
  int32_t childCount;
  int32_t ownMaximum;
  int32_t expectedMaximum;
};

class WorkingTreeCaps : public ::testing::TestWithParam<CapCase> {};

// Children of maximum extent 80 and 100 across the box's direction, borders 2 and paddings 6.
TEST_P(WorkingTreeCaps, AContainerIsCappedByWhatItsChildrenCanUse) {
  const CapCase& c = GetParam();
  auto root = makeRoot(c.kind);
  // Only a vertical box is tested by its width. Every other kind, the tab container included, has
  // its height set and checked.
  const bool vertical = c.kind == Kind::VerticalBox;
  (vertical ? root->maximumWidth : root->maximumHeight) = c.ownMaximum;
  root->leftBorder = root->rightBorder = root->topBorder = root->bottomBorder = 2;
  root->leftPadding = root->rightPadding = root->topPadding = root->bottomPadding = 6;
  for (int32_t i = 0; i < c.childCount; ++i) {
    ComponentTreeNodeClass* leaf = addChild(root.get(), Kind::Leaf);
    (vertical ? leaf->maximumWidth : leaf->maximumHeight) = i == 0 ? 100 : 80;
  }
  auto tree = buildWorkingTree(*root);
  const WorkingNode& top = *tree->root();
  EXPECT_EQ(vertical ? top.maximumWidth : top.maximumHeight, c.expectedMaximum);
}

// The widest child decides: 100 + 2 x 2 + 2 x 6 = 116. An own maximum of 90 is already smaller and
// stays, and so does -1. A single child, or a tab container, leaves the 9999 alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorkingTreeCaps,
    ::testing::Values(CapCase{"VerticalTwoChildren", Kind::VerticalBox, 2, 9999, 116},
                      CapCase{"VerticalOwnSmaller", Kind::VerticalBox, 2, 90, 90},
                      CapCase{"VerticalOneChildNotCapped", Kind::VerticalBox, 1, 9999, 9999},
                      CapCase{"VerticalOwnMinusOneStays", Kind::VerticalBox, 2, -1, -1},
                      CapCase{"HorizontalTwoChildren", Kind::HorizontalBox, 2, 9999, 116},
                      CapCase{"TabContainerNotCapped", Kind::TabContainer, 2, 9999, 9999}),
    [](const ::testing::TestParamInfo<CapCase>& info) { return info.param.name; });

TEST(WorkingTree, UnlimitedChildrenLeaveTheMaximumAlone) {
  auto root = makeRoot(Kind::VerticalBox);
  root->maximumWidth = 500;
  addChild(root.get(), Kind::Leaf);
  addChild(root.get(), Kind::Leaf);
  auto tree = buildWorkingTree(*root);
  EXPECT_EQ(tree->root()->maximumWidth, 500);
  EXPECT_EQ(tree->root()->childMaxWidth, 500);
}

TEST(WorkingTree, TreesDeeperThanTheLimitAreRefused) {
  auto root = makeRoot(Kind::VerticalBox);
  ComponentTreeNodeClass* node = root.get();
  // The root plus kMaxTreeDepth nested boxes make one level more than the constant. The caller's
  // tree is still freed after the throw, because `root` owns it.
  for (int i = 0; i < kMaxTreeDepth; ++i) node = addChild(node, Kind::VerticalBox);
  EXPECT_THROW(buildWorkingTree(*root), LayoutFailure);
}

}  // namespace
}  // namespace formara::layout
