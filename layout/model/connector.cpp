// Connectors: ports on a node's border where paths may end.
#include <algorithm>
#include <cmath>

#include "darvik/diagram.h"
#include "darvik/error.h"
#include "model/rects.h"

GConnector::GConnector(GNode* owner) : GVisualDiagramObject(owner->diagram, ObjectKind::connector), node(owner) {}

GConnector::~GConnector() {
  // Labels outlive their connector when the caller did not delete them first; they must not
  // point at it afterwards.
  for (GNodeLabel* label : labels) label->owner = nullptr;
}

// Puts the offsets, counted in half sides from the node's centre, on the border: the larger one
// becomes 1 or -1 and the other is clamped, not scaled. So (0.5, -3) becomes (0.5, -1) on the top
// side; a tie goes to top or bottom, and (0, 0) becomes (0, 1), the middle of the bottom.
void GConnector::normalizeOffsets() {
  if (std::fabs(proportionalY) >= std::fabs(proportionalX)) {
    proportionalY = proportionalY >= 0 ? 1.0f : -1.0f;
    proportionalX = std::clamp(proportionalX, -1.0f, 1.0f);
  } else {
    proportionalX = proportionalX >= 0 ? 1.0f : -1.0f;
    proportionalY = std::clamp(proportionalY, -1.0f, 1.0f);
  }
}

void GConnector::setAlignment(ConnectorAlignment a) {
  alignment = a;
  normalizeOffsets();
}

void GConnector::setSize(int32_t w, int32_t h) {
  width = w;
  height = h;
  normalizeOffsets();
}

void GConnector::setOffsets(float px, float py) {
  proportionalX = px;
  proportionalY = py;
  normalizeOffsets();
}

namespace {

// A node side of length 0 has no proportional position: the connector is put at its middle.
float proportionAlong(int32_t at, int32_t start, int32_t length) {
  const float half = static_cast<float>(length) / 2.0f;
  if (half == 0.0f) return 0.0f;
  return (static_cast<float>(at) - (static_cast<float>(start) + half)) / half;
}

}  // namespace

// Stores the point as proportions, so it follows the node when that moves or grows. On a node with
// x 10 and length 40, x 20 gives (20 - 30) / 20 = -0.5.
void GConnector::setPosition(int32_t x, int32_t y) {
  proportionalX = proportionAlong(x, node->rect.x, node->rect.l);
  proportionalY = proportionAlong(y, node->rect.y, node->rect.h);
  normalizeOffsets();
}

void GConnector::borderPoint(double& x, double& y) const {
  const GRectangle& r = node->rect;
  x = r.l * static_cast<double>(proportionalX) / 2 + r.x + r.l / 2;
  y = r.h * static_cast<double>(proportionalY) / 2 + r.y + r.h / 2;
}

void GConnector::getCenter(int32_t& x, int32_t& y) const {
  double bx;
  double by;
  borderPoint(bx, by);
  // Rounding halves up makes up for the integer halving in borderPoint: a node at 0 with length 5
  // gives 2 + 2.5 = 4.5 on its right side, hence 5, and 2 - 2.5 = -0.5 on its left, hence 0.
  x = roundHalfUp(bx);
  y = roundHalfUp(by);
  const GRectangle& r = node->rect;
  if (x != r.Left() && x != r.Right() && y != r.Top() && y != r.Bottom()) {
    throw GLayoutError("not on bounds");
  }
}

GRectangle GConnector::BoundingRect() const {
  double cx;
  double cy;
  borderPoint(cx, cy);
  GRectangle box{roundHalfUp(cx - width / 2), roundHalfUp(cy - height / 2), width, height};
  if (alignment == ConnectorAlignment::centre) return box;
  const bool inside = alignment == ConnectorAlignment::inside;
  const GRectangle& r = node->rect;
  // Same tie rule as in normalizeOffsets, so a corner counts as top or bottom; only the axis
  // across that side is moved. With the bottom at 20 and height 6, y is 14 inside, 20 outside and
  // 17 centred.
  if (std::fabs(proportionalY) >= std::fabs(proportionalX)) {
    if (proportionalY > 0) {
      box.y = inside ? r.Bottom() - height : r.Bottom();
    } else {
      box.y = inside ? r.Top() : r.Top() - height;
    }
  } else if (proportionalX > 0) {
    box.x = inside ? r.Right() - width : r.Right();
  } else {
    box.x = inside ? r.Left() : r.Left() - width;
  }
  return box;
}

void GConnector::SetPathInvalid() {
  for (GPath* path : node->paths) {
    if (path->beginConnector == this || path->endConnector == this) path->invalid = 1;
  }
}

void GConnector::DeleteLabels() {
  while (labels.Count() > 0) diagram->DelLabel(labels.Get(0));
}
