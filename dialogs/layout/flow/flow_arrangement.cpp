/*
 * Moves the children of every node to their final offsets once the solver has given the boxes
 * their sizes. checkRecalculation walks the tree from parent to child: arrange places a node's
 * children, then inherited and scrolling offsets are added, and only then are the children
 * visited. A flow that overflows for the first time sets wrapped and makes the walk answer false,
 * since its constraints must then be rebuilt with room for a scroll bar.
 */
#include "flow/flow_arrangement.h"

#include <algorithm>
#include <cstddef>

#include "run/debug_log.h"
#include "tree/node_kinds.h"
#include "tree/pixels.h"

namespace formara::layout {

namespace {

// One direction of a node: its box's variables, frame, spacing, and the children's offset in it.
struct Axis {
  int32_t WorkingNode::*startVar;
  int32_t WorkingNode::*endVar;
  int32_t WorkingNode::*startBorder;
  int32_t WorkingNode::*endBorder;
  int32_t WorkingNode::*startPadding;
  int32_t WorkingNode::*endPadding;
  int32_t WorkingNode::*spacing;
  int32_t WorkingNode::*offset;
  int32_t WorkingNode::*content;
};

constexpr Axis kHorizontal{&WorkingNode::leftVar,      &WorkingNode::rightVar,          &WorkingNode::leftBorder,
                           &WorkingNode::rightBorder,  &WorkingNode::leftPadding,       &WorkingNode::rightPadding,
                           &WorkingNode::horizontalSpacing, &WorkingNode::offsetX,     &WorkingNode::contentWidth};
constexpr Axis kVertical{&WorkingNode::topVar,        &WorkingNode::bottomVar,       &WorkingNode::topBorder,
                         &WorkingNode::bottomBorder,  &WorkingNode::topPadding,      &WorkingNode::bottomPadding,
                         &WorkingNode::verticalSpacing, &WorkingNode::offsetY,     &WorkingNode::contentHeight};

double at(const std::vector<double>& x, int32_t variable) { return x[static_cast<std::size_t>(variable)]; }

// A box's extent along the axis, rounded.
int32_t extent(const WorkingNode& node, const Axis& axis, const std::vector<double>& x) {
  return roundedPixels(at(x, node.*axis.endVar) - at(x, node.*axis.startVar));
}

// The room inside the frame along the axis, rounded only after the frame is taken off.
int64_t room(const WorkingNode& node, const Axis& axis, const std::vector<double>& x) {
  // Adding 0.5 before the cut rounds to the nearest pixel: an extent of 200.6 with a frame of 10
  // gives 191.1 and so 191.
  const int64_t frame = int64_t{node.*axis.startBorder} + node.*axis.endBorder + node.*axis.startPadding +
                        node.*axis.endPadding;
  return truncatedPixels(at(x, node.*axis.endVar) - at(x, node.*axis.startVar) + 0.5 - static_cast<double>(frame));
}

void shift(WorkingNode& child, const Axis& axis, int64_t by) {
  child.*axis.offset = checkedPixels(child.*axis.offset + by);
}

// Children run along the main axis and wrap into further lines across it.
bool arrangeFlow(WorkingNode& node, const Axis& main, const Axis& cross, const std::vector<double>& x) {
  // With 100 pixels, spacings of 5 and children 40, 40 and 30 wide and 20 high, the first two
  // start at 0 and 45. The third would end at 90 + 30 = 120, so it opens a line at 20 + 5 = 25,
  // and the lines end at 45.
  int64_t avail = room(node, main, x);
  if (node.wrapped) avail -= node.scrollBarSize;
  int64_t linePos = 0, along = 0, lineSize = 0;
  forEachChild(node, [&](WorkingNode& child) {
    const int64_t mainSize = extent(child, main, x);
    const int64_t crossSize = extent(child, cross, x);
    if (avail < along + mainSize) {
      linePos = lineSize + node.*cross.spacing + linePos;
      shift(child, cross, linePos);
      lineSize = crossSize;
      along = mainSize + node.*main.spacing;
    } else {
      shift(child, cross, linePos);
      shift(child, main, along);
      lineSize = std::max(lineSize, crossSize);
      // The spacing counts only toward a next child, so the last one in a line may end exactly at
      // the edge.
      along += mainSize + node.*main.spacing;
    }
  });
  node.*cross.content = checkedPixels(node.*cross.startPadding + linePos + lineSize + node.*cross.endPadding);
  node.*main.content = checkedPixels(node.*main.startPadding + avail + node.*main.endPadding);
  // A flow already wrapped is accepted as it is, so each flow asks for a new pass at most once
  // while wrapped stays set.
  if (node.wrapped || room(node, cross, x) >= linePos + lineSize) return true;
  node.wrapped = true;
  appendDebugLine("recalculate");
  return false;
}

bool arrange(WorkingNode& node, const std::vector<double>& x) {
  switch (node.kind) {
    case Kind::HorizontalScrollBox:
    case Kind::HorizontalScrollBoxWrapper:
      return arrangeFlow(node, kVertical, kHorizontal, x);
    case Kind::VerticalScrollBox:
    case Kind::VerticalScrollBoxWrapper:
      return arrangeFlow(node, kHorizontal, kVertical, x);
    default:
      // build measures these children from the outer corner of a box with a control, so the border
      // is taken off here.
      forEachChild(node, [&](WorkingNode& child) {
        shift(child, kHorizontal, -int64_t{node.leftBorder});
        shift(child, kVertical, -int64_t{node.topBorder});
      });
      return true;
  }
}

}  // namespace

bool checkRecalculation(WorkingNode& node, const std::vector<double>& x) {
  bool passes = arrange(node, x);
  forEachChild(node, [&](WorkingNode& child) {
    // Children of a pure layout box stay relative to the nearest ancestor with a control.
    if (node.control == nullptr) {
      // The node's own offset is complete by now, because its parent shifted it before descending.
      shift(child, kHorizontal, node.offsetX);
      shift(child, kVertical, node.offsetY);
    }
    shift(child, kHorizontal, -int64_t{node.childOffsetX});
    shift(child, kVertical, -int64_t{node.childOffsetY});
    // The walk goes on after a failure, so that every overflowing flow is marked in the same pass.
    if (!checkRecalculation(child, x)) passes = false;
  });
  return passes;
}

}  // namespace formara::layout
