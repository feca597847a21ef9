/*
 * Builds the normalised copy of a caller's tree in one depth-first pass. Going down, Copier
 * creates each node in the WorkingTree, fills in missing group numbers and gathers grid members
 * under an inner box. Coming back up, it works out from the children how much extent a node can
 * use. Nodes belong to the WorkingTree, and the links between them are plain pointers.
 */
#include "tree/working_tree.h"

#include <algorithm>

#include "tree/layout_failure.h"
#include "tree/node_kinds.h"

namespace formara::layout {

// The first node created is what root() answers, so the copy of the caller's root must come before
// any other. Each node is allocated separately, so its address holds while the vector grows.
WorkingNode* WorkingTree::create(int32_t kind) {
  nodes_.push_back(std::make_unique<WorkingNode>(kind));
  return nodes_.back().get();
}

namespace {

void attach(WorkingNode& parent, WorkingNode& child) {
  child.parent = &parent;
  parent.children.push_back(&child);
}

// The cap of a node's extent across its direction by what its content can use.
int32_t cappedExtent(int32_t childMax, int32_t maximum, int64_t before, int64_t after) {
  // No child (-1) or an unbounded one (9999 and up) gives no cap. With childMax 200 and 10 on each
  // side, a maximum of 9999 becomes 220 and one of 150 stays; a negative result, as from a maximum
  // of -1, becomes 9999.
  if (childMax < 0 || childMax > 9998) return maximum;
  const int64_t content = int64_t{before} + childMax + after;
  const int32_t capped = static_cast<int32_t>(std::min<int64_t>(maximum, content));
  return capped < 0 ? 9999 : capped;
}

// A maximum of -1 means none is set; std::min would keep the -1 instead of taking the cap.
int32_t cappedMaximum(int32_t maximum, int32_t childMax) {
  return maximum != -1 ? std::min(maximum, childMax) : childMax;
}

class Copier {
 public:
  explicit Copier(WorkingTree& tree) : tree_(tree) {}

  WorkingNode* copy(const ComponentTreeNodeClass& node, int32_t seed, int32_t depth) {
    if (depth > kMaxTreeDepth) throw LayoutFailure("no solution");
    WorkingNode& work = *tree_.create(Kind::Leaf);
    // Assigns the ComponentTreeNode part alone, so members added by the derived classes keep their
    // initial values. It also brings in the raw kind, which is why knownKind follows.
    static_cast<ComponentTreeNode&>(work) = node;
    work.kind = knownKind(node.kind);
    // The seed is the parent's number, so siblings without a group share one. Widths get even and
    // heights odd numbers, which keeps the two apart: seed -3 gives -6 and -5.
    if (work.relativeWidthGroup == 0) work.relativeWidthGroup = 2 * seed;
    if (work.relativeHeightGroup == 0) work.relativeHeightGroup = 2 * seed + 1;
    const int32_t own = counter_--;
    WorkingNode* inner = needsGridNormalisation(node) ? &innerNode(work) : nullptr;
    // The initial 9999 would survive every std::max in copyChildren, so gathering starts from -1.
    work.childMaxWidth = -1;
    work.childMaxHeight = -1;
    copyChildren(node, work, inner, own, depth);
    limitByContent(work);
    return &work;
  }

 private:
  static bool hasChildOfKind(const ComponentTreeNodeClass& node, int32_t kind) {
    return std::any_of(node.children.begin(), node.children.end(),
                       [kind](const ComponentTreeNodeClass* c) { return knownKind(c->kind) == kind; });
  }

  // The kind of grid member that this node gathers under an inner box, or -1.
  static int32_t gridChildKind(const ComponentTreeNodeClass& node) {
    const int32_t kind = knownKind(node.kind);
    if (kind == Kind::HorizontalBox) return Kind::Row;
    if (kind == Kind::VerticalBox || kind == Kind::ScrollBox) return Kind::Column;
    return -1;
  }

  static bool needsGridNormalisation(const ComponentTreeNodeClass& node) {
    const int32_t gridKind = gridChildKind(node);
    return gridKind != -1 && hasChildOfKind(node, gridKind);
  }

  WorkingNode& groupedNode(int32_t kind) {
    WorkingNode& node = *tree_.create(kind);
    node.relativeWidthGroup = 2 * counter_;
    node.relativeHeightGroup = 2 * counter_ + 1;
    --counter_;
    return node;
  }

  WorkingNode& innerNode(WorkingNode& work) {
    WorkingNode& inner = groupedNode(work.kind == Kind::HorizontalBox ? Kind::VerticalBox : Kind::HorizontalBox);
    inner.horizontalAlignment = work.horizontalAlignment;
    inner.verticalAlignment = work.verticalAlignment;
    inner.horizontalSpacing = inner.verticalSpacing;
    attach(work, inner);
    return inner;
  }

  // With an inner box, neighbours that are not grid members share one run box, and each grid
  // member ends the run. In a HorizontalBox, the children Row, A, B, Row, C become Row, box(A, B),
  // Row, box(C), in the caller's order.
  void copyChildren(const ComponentTreeNodeClass& node, WorkingNode& work, WorkingNode* inner, int32_t own,
                    int32_t depth) {
    const int32_t gridKind = gridChildKind(node);
    const int32_t runKind = work.kind == Kind::HorizontalBox ? Kind::HorizontalBox : Kind::VerticalBox;
    WorkingNode* run = nullptr;
    for (const ComponentTreeNodeClass* child : node.children) {
      WorkingNode* copied = copy(*child, own, depth + 1);
      if (inner == nullptr) {
        attach(work, *copied);
      } else if (copied->kind == gridKind) {
        attach(*inner, *copied);
        run = nullptr;
      } else {
        if (run == nullptr) {
          run = &groupedNode(runKind);
          attach(*inner, *run);
        }
        attach(*run, *copied);
      }
      work.childMaxWidth = std::max(work.childMaxWidth, copied->childMaxWidth);
      work.childMaxHeight = std::max(work.childMaxHeight, copied->childMaxHeight);
    }
  }

  // Across its direction a container is no larger than its content can use.
  static void capAcross(int32_t& childMax, int32_t& maximum, int64_t before, int64_t after, bool severalChildren) {
    childMax = cappedExtent(childMax, maximum, before, after);
    if (severalChildren && childMax < 9999) maximum = cappedMaximum(maximum, childMax);
  }

  static void limitByContent(WorkingNode& work) {
    // A node with an inner box has just that one child here, so its own maximum stays as set while
    // childMax still goes up to the parent.
    const bool severalChildren = work.children.size() > 1;
    if (work.kind == Kind::Leaf) {
      work.childMaxWidth = work.maximumWidth;
      work.childMaxHeight = work.maximumHeight;
    } else if (isVerticalKind(work.kind)) {
      // A plain scroll box keeps the room of its bar beside what its content can use.
      const int64_t bar = work.kind == Kind::ScrollBox ? work.scrollBarSize : 0;
      capAcross(work.childMaxWidth, work.maximumWidth, work.leftBorder + int64_t{work.leftPadding},
                work.rightPadding + int64_t{work.rightBorder} + bar, severalChildren);
    } else if (isHorizontalKind(work.kind)) {
      capAcross(work.childMaxHeight, work.maximumHeight, work.topBorder + int64_t{work.topPadding},
                work.bottomPadding + int64_t{work.bottomBorder}, severalChildren);
    }
  }

  WorkingTree& tree_;
  // Starts below the root's seed of -1 and only falls, so no number is given out twice.
  int32_t counter_ = -3;
};

}  // namespace

std::unique_ptr<WorkingTree> buildWorkingTree(const ComponentTreeNodeClass& root) {
  auto tree = std::make_unique<WorkingTree>();
  Copier(*tree).copy(root, -1, 1);
  return tree;
}

}  // namespace formara::layout
