/*
 * Finds by recursion a floor for the room a subtree takes along one axis, working from the leaves
 * up. The children's needs, margins included, are summed with spacing where the kind lines them up
 * on that axis, and otherwise reduced to the largest one. The sums are formed in 64 bits, so int
 * settings that add up past the int range do not wrap.
 */
#include "tree/least_extent.h"

#include <algorithm>

#include "constraints/constraint_builder.h"
#include "tree/node_kinds.h"

namespace formara::layout {
namespace {

int64_t margins(const WorkingNode& node, bool horizontal) {
  return horizontal ? int64_t{node.leftMargin} + node.rightMargin : int64_t{node.topMargin} + node.bottomMargin;
}

int64_t frame(const WorkingNode& node, bool horizontal) {
  return horizontal ? int64_t{node.leftBorder} + node.leftPadding + node.rightPadding + node.rightBorder
                    : int64_t{node.topBorder} + node.topPadding + node.bottomPadding + node.bottomBorder;
}

bool childrenMayLeave(int32_t kind) {
  return kind == Kind::VerticalScrollBox || kind == Kind::HorizontalScrollBox || kind == Kind::ScrollBox ||
         kind == Kind::VerticalScrollBoxWrapper || kind == Kind::HorizontalScrollBoxWrapper;
}

}  // namespace

int64_t leastExtent(const WorkingNode& node, bool horizontal) {
  const int64_t own = horizontal ? node.minimumWidth : node.minimumHeight;
  const int32_t kind = effectiveKind(node);
  if (kind == Kind::Leaf || childrenMayLeave(kind) || node.children.empty()) return own;
  const bool sideBySide = kind != Kind::TabContainer && (horizontal ? isHorizontalKind(kind) : isVerticalKind(kind));
  int64_t content = 0;
  forEachChild(node, [&](const WorkingNode& child) {
    const int64_t needed = leastExtent(child, horizontal) + margins(child, horizontal);
    content = sideBySide ? content + needed : std::max(content, needed);
  });
  if (sideBySide) {
    const int32_t spacing = horizontal ? node.horizontalSpacing : node.verticalSpacing;
    // The early return for an empty list keeps size() - 1 from wrapping.
    content += int64_t{spacing} * static_cast<int64_t>(node.children.size() - 1);
  }
  // Children needing 40 and 60 with spacing 6 and a frame of 10 give 116 along the axis and 70
  // across it.
  return std::max(own, content + frame(node, horizontal));
}

}  // namespace formara::layout
