#include "trees/org_objects.h"

#include <algorithm>

#include "trees/org_tree.h"

namespace {

// The son goes to the right of what `row` holds, tops aligned.
void beside(OrgFrame& row, OrgBaseNode& son) {
  son.relativeX = -row.width - son.frame.anchorX;
  son.relativeY = -son.frame.anchorY;
  row.width += son.frame.width;
  row.height = std::max(row.height, son.frame.height);
}

// The son goes below what `column` holds; offsets are taken from the column's right edge.
void leftColumn(OrgFrame& column, OrgBaseNode& son) {
  son.relativeX = son.frame.width - son.frame.anchorX;
  son.relativeY = -column.height - son.frame.anchorY;
  column.width = std::max(column.width, son.frame.width);
  column.height += son.frame.height;
}

// The son goes below what `column` holds, right of a trunk of the given width.
void rightColumn(OrgFrame& column, OrgBaseNode& son, int trunk) {
  leftColumn(column, son);
  son.relativeX = -trunk - son.frame.anchorX;
}

void sideBySide(OrgFrame& a, const OrgFrame& b) {
  a.width += b.width;
  a.height = std::max(a.height, b.height);
}

bool arrangeAll(const std::vector<OrgBaseNode*>& sons) {
  return std::all_of(sons.begin(), sons.end(), [](OrgBaseNode* son) { return son->Arrange(); });
}

}  // namespace

void OrgBaseNode::standOn(const OrgFrame& below, int at) {
  const int offset = at - frame.anchorX;
  OrgFrame combined = below;
  combined.width = std::max(below.width, frame.width + offset) - std::min(offset, 0);
  combined.height = below.height + frame.height;
  combined.anchorX = std::max(frame.anchorX, at);
  combined.anchorY = frame.anchorY;
  frame = combined;
}

void OrgBaseNode::shiftSons(const std::vector<OrgBaseNode*>& sons, int dx, int dy) {
  for (OrgBaseNode* son : sons) {
    son->relativeX += dx;
    son->relativeY += dy;
  }
}

OrgNode::OrgNode(OrgTree& tree, int number, int width, int height, int m)
    : OrgBaseNode(tree, number, OrgFrame(width + 2 * m, height + 2 * m, m, m)), width_(width), height_(height) {}

// The supports hang side by side below the node, the first lowest and each next 2m higher.
bool OrgNode::Arrange() {
  const std::vector<OrgBaseNode*> sons = tree.Sons(number);
  if (sons.empty()) return true;
  const int step = 2 * tree.Half();
  const int n = static_cast<int>(sons.size());
  OrgFrame row(0, 0, 0, 0);
  for (int i = 0; i < n; ++i) {
    OrgBaseNode& son = *sons[i];
    if (!son.IsSupport() || !son.Arrange()) return false;
    beside(row, son);
    const int lowered = step * (n - 1 - i);
    son.relativeY -= lowered;
    row.height = std::max(row.height, lowered + son.frame.height);
  }
  const int at = leftEdgeOverFirstSon(*sons.front());
  const int drop = frame.anchorY - frame.height;
  standOn(row, at);
  shiftSons(sons, at, drop);
  return true;
}

// The node's left edge in the row of its supports: centred over the first support's point,
// or flush with the side on which that support's sons hang.
int OrgNode::leftEdgeOverFirstSon(OrgBaseNode& first) const {
  const bool hasLeft = !tree.LeftSons(first.number).empty();
  const bool hasRight = !tree.RightSons(first.number).empty();
  if (first.IsHSupport() || (hasLeft && hasRight)) return first.frame.anchorX - width_ / 2;
  if (hasLeft) return first.frame.width - width_;
  return 0;
}

// The sons in one row, the support's point centred over it.
bool OrgHSupport::Arrange() {
  const std::vector<OrgBaseNode*> sons = tree.Sons(number);
  if (sons.empty()) return true;
  if (!arrangeAll(sons)) return false;
  OrgFrame row(0, 0, 0, 0);
  for (OrgBaseNode* son : sons) beside(row, *son);
  const int centre = row.width / 2;
  const int drop = frame.anchorY - frame.height;
  standOn(row, centre);
  shiftSons(sons, centre, drop);
  return true;
}

bool OrgVSupport::Arrange() {
  const std::vector<OrgBaseNode*> left = tree.LeftSons(number);
  const std::vector<OrgBaseNode*> right = tree.RightSons(number);
  continuationDistance_ = 2 * tree.Half();
  if ((!left.empty() || !right.empty()) && !arrangeSides(left, right)) return false;
  if (continuation == nullptr) return true;
  if (!continuation->Arrange()) return false;
  continuation->relativeX = 0;
  continuation->relativeY = -continuationDistance_;
  return true;
}

// A trunk 2m wide with the left column's right edge and the right column's left edge on it.
bool OrgVSupport::arrangeSides(const std::vector<OrgBaseNode*>& left, const std::vector<OrgBaseNode*>& right) {
  if (!arrangeAll(left) || !arrangeAll(right)) return false;
  const int m = tree.Half();
  OrgFrame leftFrame(0, 0, 0, 0);
  OrgFrame rightFrame(0, 0, 0, 0);
  for (OrgBaseNode* son : left) leftColumn(leftFrame, *son);
  for (OrgBaseNode* son : right) rightColumn(rightFrame, *son, 2 * m);
  int lowest = 0;
  if (!left.empty()) lowest = left.back()->relativeY;
  if (!right.empty()) lowest = left.empty() ? right.back()->relativeY : std::min(lowest, right.back()->relativeY);
  const OrgFrame trunk(2 * m, 2 * m - lowest, 0, 0);
  OrgFrame combined(0, 0, 0, 0);
  int at = 0;
  int shift = 0;
  if (!left.empty()) {
    combined = leftFrame;
    at = leftFrame.width + m;
    shift = m;
  }
  sideBySide(combined, trunk);
  if (!right.empty()) sideBySide(combined, rightFrame);
  const int drop = frame.anchorY - frame.height;
  standOn(combined, at);
  continuationDistance_ = frame.height;
  shiftSons(left, shift, drop);
  shiftSons(right, shift, drop);
  return true;
}
