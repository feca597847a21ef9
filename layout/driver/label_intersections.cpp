// After the universal style: the drawing compacted, and nodes and path labels moved apart.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "darvik/diagram.h"
#include "engines/overlap_removal.h"

namespace {

bool hasNestedNode(const GDiagram& d) {
  for (int32_t i = 0; i < d.nodes->Count(); ++i) {
    if (static_cast<GNode*>(d.nodes->Get(i))->father != nullptr) return true;
  }
  return false;
}

int32_t rectilinearCount(const GDiagram& d) {
  int32_t count = 0;
  for (int32_t i = 0; i < d.pathList->Count(); ++i) {
    if (static_cast<GPath*>(d.pathList->Get(i))->shape == pathtype::rectilinear) ++count;
  }
  return count;
}

// A label's box with its signed width and height made positive.
GRectangle labelBox(const GBaseLabel& label) {
  return {std::min(label.x, label.x + label.l), std::min(label.y, label.y + label.h), std::abs(label.l),
          std::abs(label.h)};
}

}  // namespace

void GDiagram::RemoveLabelIntersections() {
  // Leaves the drawing alone if more than half of the paths are rectilinear: of 5 paths, 2 still
  // pass and 3 do not, as 5 / 2 gives 2.
  if (supports->Count() > 0 || hasNestedNode(*this) || pathList->Count() / 2 < rectilinearCount(*this)) return;
  if (labelList->Count() == 0) {
    Compress(1, -0.7f);
    return;
  }
  Compress(1, -1.0f);
  // Compressing moves the nodes, so paths and labels are brought up to date before the label boxes
  // are read below.
  Reroute();
  AdjustPathLabels();
  const int32_t nodeCount = nodes->Count();
  const int32_t n = nodeCount + labelList->Count();
  std::vector<int32_t> x(n), y(n), w(n), h(n);
  // Nodes and labels share the arrays, nodes first, so that they are also kept clear of each
  // other.
  for (int32_t i = 0; i < n; ++i) {
    const GRectangle box = i < nodeCount ? static_cast<GNode*>(nodes->Get(i))->rect
                                         : labelBox(*static_cast<GBaseLabel*>(labelList->Get(i - nodeCount)));
    x[i] = box.x;
    y[i] = box.y;
    w[i] = box.l;
    h[i] = box.h;
  }
  // RemoveOverlaps changes x and y in place, and the labels need the difference.
  const std::vector<int32_t> oldX = x;
  const std::vector<int32_t> oldY = y;
  RemoveOverlaps(delta, n, x.data(), w.data(), y.data(), h.data());
  for (int32_t i = 0; i < nodeCount; ++i) {
    auto* node = static_cast<GNode*>(nodes->Get(i));
    node->rect.x = x[i];
    node->rect.y = y[i];
  }
  for (int32_t i = nodeCount; i < n; ++i) {
    auto* label = static_cast<GBaseLabel*>(labelList->Get(i - nodeCount));
    // Labels are moved by the shift, because the box may start elsewhere than the label. With x at
    // 50 and l at -20 the box starts at 30; if it moves to 36, the label goes to 56.
    label->x += x[i] - oldX[i];
    label->y += y[i] - oldY[i];
  }
}
