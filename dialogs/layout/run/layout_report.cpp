/*
 * Turns solved edge variables into pixel places by walking the tree and appending a place for each
 * node that has a control. Positions are measured from the node's origin variables with its
 * offsets added. The list is returned only after the whole walk, so a throw on the way yields no
 * places.
 */
#include "run/layout_report.h"

#include <cstddef>

#include "tree/pixels.h"

namespace formara::layout {

namespace {

double at(const std::vector<double>& x, int32_t variable) { return x[static_cast<std::size_t>(variable)]; }

ComponentTreeNodeLayout placeOf(WorkingNode& node, const std::vector<double>& x) {
  ComponentTreeNodeLayout place;
  place.control = node.control;
  place.node = &node;
  place.left = roundedPixels(at(x, node.leftVar) - at(x, node.originXVar) + node.offsetX);
  place.top = roundedPixels(at(x, node.topVar) - at(x, node.originYVar) + node.offsetY);
  // The difference is rounded once: edges at 10.4 and 20.6 give 10, where edges rounded separately
  // would give 11.
  place.width = roundedPixels(at(x, node.rightVar) - at(x, node.leftVar));
  place.height = roundedPixels(at(x, node.bottomVar) - at(x, node.topVar));
  // Zero means that no content size was recorded, and the node's own size is used.
  const int64_t width = node.contentWidth != 0 ? node.contentWidth : place.width;
  const int64_t height = node.contentHeight != 0 ? node.contentHeight : place.height;
  place.contentWidth = checkedPixels(width - node.leftBorder - node.rightBorder);
  place.contentHeight = checkedPixels(height - node.topBorder - node.bottomBorder);
  // A plain scroll box scrolls over its content box with the frame around it.
  if (node.contentRightVar >= 0) {
    // With the content's right edge 300 from the node's left and a right border of 4, this gives
    // 304.
    place.contentWidth = checkedPixels(int64_t{roundedPixels(at(x, node.contentRightVar) - at(x, node.leftVar))} +
                                       node.rightBorder);
    place.contentHeight = checkedPixels(int64_t{roundedPixels(at(x, node.contentBottomVar) - at(x, node.topVar))} +
                                        node.bottomBorder);
  }
  return place;
}

void collect(WorkingNode& node, const std::vector<double>& x, std::vector<ComponentTreeNodeLayout>& places) {
  // A node without a control gets no place, but its children are still visited.
  if (node.control != nullptr) places.push_back(placeOf(node, x));
  forEachChild(node, [&](WorkingNode& child) { collect(child, x, places); });
}

}  // namespace

std::vector<ComponentTreeNodeLayout> collectLayouts(WorkingNode& root, const std::vector<double>& x) {
  std::vector<ComponentTreeNodeLayout> places;
  collect(root, x, places);
  return places;
}

}  // namespace formara::layout
