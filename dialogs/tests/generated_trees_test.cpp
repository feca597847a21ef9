// Random trees of boxes and leaves: whatever the settings, children stay inside their
// parent's inner box and siblings keep their spacing.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "layout_test_trees.h"

namespace formara::layout {
namespace {

using testing::Place;
using Kind = ComponentTreeNodeKind;

class TreeGenerator {
 public:
  // A failing seed gives the same tree again on the same standard library;
  // uniform_int_distribution may map the numbers differently on another.
  explicit TreeGenerator(uint32_t seed) : random_(seed) {}

  // The root is a container, never a leaf, so the tree has at least one child to check.
  testing::Tree generate() {
    testing::Tree root = testing::makeRoot(containerKind());
    fill(root.get(), 1);
    return root;
  }

  const std::map<QWidget*, ComponentTreeNodeClass*>& nodes() const { return nodes_; }

 private:
  // Both ends are included.
  int32_t between(int32_t low, int32_t high) { return std::uniform_int_distribution<int32_t>(low, high)(random_); }

  int32_t containerKind() {
    const int32_t kinds[] = {Kind::VerticalBox, Kind::HorizontalBox, Kind::TabContainer};
    return kinds[between(0, 2)];
  }

  // The control is a made-up pointer that serves as the key back to its node. The count before
  // insertion plus one keeps it unique and starts it at 1.
  void settle(ComponentTreeNodeClass* node) {
    node->control = testing::fakeControl(static_cast<intptr_t>(nodes_.size()) + 1);
    nodes_[node->control] = node;
    node->leftMargin = between(0, 3);
    node->topMargin = between(0, 3);
    node->rightMargin = between(0, 3);
    node->bottomMargin = between(0, 3);
  }

  // Builds the tree depth first. Below depth 3 a child is a leaf in two of three cases; from depth
  // 3 on it has to be one, which ends the recursion at four levels and at most 1 + 4 + 16 + 64 =
  // 85 nodes.
  void fill(ComponentTreeNodeClass* node, int32_t depth) {
    settle(node);
    if (node->kind == Kind::Leaf) {
      node->minimumWidth = node->preferredWidth = between(10, 120);
      node->minimumHeight = node->preferredHeight = between(10, 40);
      // Half of the leaves are fixed in width, and independently half in height; the others keep
      // the default maximum.
      if (between(0, 1) == 1) node->maximumWidth = node->minimumWidth;
      if (between(0, 1) == 1) node->maximumHeight = node->minimumHeight;
      return;
    }
    node->horizontalAlignment = between(-1, 1);
    node->verticalAlignment = between(-1, 1);
    node->horizontalSpacing = between(0, 10);
    node->verticalSpacing = between(0, 10);
    node->leftBorder = node->rightBorder = between(0, 2);
    node->topBorder = node->bottomBorder = between(0, 2);
    node->leftPadding = between(0, 8);
    node->topPadding = between(0, 8);
    node->rightPadding = between(0, 8);
    node->bottomPadding = between(0, 8);
    const int32_t count = between(1, 4);
    for (int32_t i = 0; i < count; ++i) {
      const bool leaf = depth >= 3 || between(0, 2) != 0;
      fill(testing::addChild(node, leaf ? Kind::Leaf : containerKind()), depth + 1);
    }
  }

  std::mt19937 random_;
  std::map<QWidget*, ComponentTreeNodeClass*> nodes_;
};

class GeneratedTrees : public ::testing::TestWithParam<uint32_t> {};

TEST_P(GeneratedTrees, ChildrenStayInsideAndApart) {
  TreeGenerator generator(GetParam());
  testing::Tree root = generator.generate();
  std::vector<Place> places;
  ASSERT_EQ(testing::layOut(root.get(), -1, -1, places), 1);
  // The layout must report one place for every node, the root included; otherwise the lookups
  // below would throw.
  ASSERT_EQ(places.size(), generator.nodes().size());
  std::map<const ComponentTreeNodeClass*, Place> placeOf;
  for (const Place& p : places) placeOf[generator.nodes().at(p.control)] = p;

  for (const auto& [node, parentPlace] : placeOf) {
    const Place* previous = nullptr;
    const ComponentTreeNodeClass* previousNode = nullptr;
    // Children are placed relative to the inside of their parent's border, so both borders come
    // off the width. With width 100, borders of 2 and right padding 8 the limit is 88, and the
    // check accepts 89 because one pixel of rounding is allowed.
    const int32_t innerRight = parentPlace.width - node->leftBorder - node->rightBorder - node->rightPadding;
    const int32_t innerBottom = parentPlace.height - node->topBorder - node->bottomBorder - node->bottomPadding;
    for (const ComponentTreeNodeClass* child : node->children) {
      const Place& p = placeOf.at(child);
      EXPECT_GE(p.left - child->leftMargin, node->leftPadding - 1);
      EXPECT_GE(p.top - child->topMargin, node->topPadding - 1);
      EXPECT_LE(p.left + p.width + child->rightMargin, innerRight + 1);
      EXPECT_LE(p.top + p.height + child->bottomMargin, innerBottom + 1);
      // The gap is the spacing plus the two margins that meet in it: spacing 5, bottom margin 2
      // and top margin 3 give 10, and 9 to 11 pass. The pages of a tab container get no such
      // check.
      if (previous != nullptr && node->kind == Kind::VerticalBox) {
        EXPECT_NEAR(p.top - (previous->top + previous->height),
                    node->verticalSpacing + previousNode->bottomMargin + child->topMargin, 1);
      }
      if (previous != nullptr && node->kind == Kind::HorizontalBox) {
        EXPECT_NEAR(p.left - (previous->left + previous->width),
                    node->horizontalSpacing + previousNode->rightMargin + child->leftMargin, 1);
      }
      previous = &p;
      previousNode = child;
    }
  }
}

// Range leaves its end out, so the seeds are 1 to 40.
INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedTrees, ::testing::Range(1u, 41u));

}  // namespace
}  // namespace formara::layout
