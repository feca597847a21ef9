// Paths: the lines between nodes and supports, with their labels and connectors.
#include <algorithm>

#include "darvik/diagram.h"
#include "darvik/error.h"
#include "model/lists.h"

// A path without points keeps the start values, so the result is {100000, 100000, -200000,
// -200000}, with a negative size.
GRectangle GPath::BoundingRect() const {
  int32_t left = 100000;
  int32_t top = 100000;
  int32_t right = -100000;
  int32_t bottom = -100000;
  for (const GPoint& p : points) {
    left = std::min(left, p.x);
    top = std::min(top, p.y);
    right = std::max(right, p.x);
    bottom = std::max(bottom, p.y);
  }
  return {left, top, right - left, bottom - top};
}

void GPath::MoveRel(int32_t dx, int32_t dy) {
  for (GPoint& p : points) {
    p.x += dx;
    p.y += dy;
  }
}

// Null detaches the path from its connector; for any other, startNode must be set first, since the
// connector has to belong to it.
void GPath::setBeginConnector(GConnector* c) {
  if (c != nullptr && c->node != startNode) throw GLayoutError("not right node");
  beginConnector = c;
}

void GPath::setEndConnector(GConnector* c) {
  if (c != nullptr && c->node != endNode) throw GLayoutError("not right node");
  endConnector = c;
}

bool GPath::isAssociated() const {
  auto associated = [](const GBaseNode* end) {
    return end != nullptr && end->kind == ObjectKind::support &&
           static_cast<const GSupport*>(end)->associatedPath != nullptr;
  };
  return associated(startNode) || associated(endNode);
}

void GPath::Delete1Label(GLabel* label) { eraseFirst(labels, label); }

void GPath::DeleteLabels() {
  while (!labels.empty()) diagram->DelLabel(labels.front());
}

// Unlinks the path but does not free it. A loop has one node at both ends and stands twice in its
// list, so each of the two Del1Path calls takes out one entry.
void GPath::Delete() {
  DeleteLabels();
  if (startNode != nullptr) startNode->Del1Path(this);
  if (endNode != nullptr) endNode->Del1Path(this);
}

void GPath::DelPoint() {
  points.clear();
  invalid = 0;
}

void GPath::FixEnds() {
  startNode->AddPath(this);
  endNode->AddPath(this);
}

// Two null connectors are equal too, but a path between two different connectors of one node is no
// loop here.
bool GPath::IsLoop() const { return startNode == endNode && beginConnector == endConnector; }
