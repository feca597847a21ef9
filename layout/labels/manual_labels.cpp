/*
 * Gives labels without a place a position by fixed rules, with no check for overlaps.
 * PlaceNewLabelsByRules goes through the paths first, then through each node and its connectors. A
 * path label is put at an arc position and shifted to its side, a node label goes to a spot beside
 * the rectangle, and a connector's labels are stacked in two groups. Labels that are already
 * placed or beyond the size limits are skipped.
 */
#include "labels/manual_labels.h"

#include <algorithm>
#include <array>
#include <utility>

#include "darvik/diagram.h"
#include "labels/label_geometry.h"

namespace labels {

namespace {

bool waitsForPlace(const GBaseLabel* label) { return !IsPlaced(*label) && LabelInRange(*label); }

// Where an unplaced label without start, middle or end bit goes: 10 further along than the last.
double arcPosition(uint8_t bits, double length, int32_t delta, double& running) {
  // The middle bit wins over start, and start over end. With length 100 and delta 10 they give 50,
  // 10 and 90; on a path shorter than 20, start and end labels go to the very ends.
  if (bits & kMiddle) return length / 2;
  if (bits & kStart) return length < 2.0 * delta ? 0 : delta;
  if (bits & kEnd) return length < 2.0 * delta ? length : length - delta;
  // On a path of length 25 successive labels get 10, 20, 25 and 25: once the end is reached they
  // share it.
  const double e = std::min(length, running);
  running = e + 10;
  return e;
}

// Turns the anchor into the label's top-left corner, on the side its bits ask for.
void putBeside(GLabel* label, uint8_t bits, int32_t code) {
  // The anchor begins as the top-left corner. A left label on a segment running right (code 2)
  // moves up by its height to sit above the line; on code 1 both shifts apply and its bottom-right
  // corner meets the point. Without a side bit only codes 3 and 7 move it, where the line would
  // otherwise run through it.
  const bool left = bits & kLeft;
  const bool right = bits & kRight;
  if ((left && IsAnyOf(code, 0, 1, 7)) || (right && IsAnyOf(code, 3, 4, 5))) label->x -= label->l;
  if ((left && IsAnyOf(code, 1, 2, 3)) || (right && IsAnyOf(code, 5, 6, 7)) ||
      (!left && !right && (code == 3 || code == 7))) {
    label->y -= label->h;
  }
}

void placePathLabels(const GDiagram& diagram, GPath* path) {
  // The size test also keeps segments.back() below from being called on an empty vector.
  if (path->points.size() < 2 || std::none_of(path->labels.begin(), path->labels.end(), waitsForPlace)) return;
  const std::vector<ArcSegment> segments = ArcSegmentsOf(path->points);
  const double length = segments.back().end;
  const bool fromSupport = path->startNode != nullptr && path->startNode->kind == ObjectKind::support;
  // On a path of more than two points from a support the count starts after the first segment: if
  // that is 40 long, the first label goes to 50.
  double running = path->points.size() > 2 && fromSupport ? segments.front().Length() + 10 : 10;
  for (GLabel* label : path->labels) {
    if (!waitsForPlace(label)) continue;
    const uint8_t bits = PathLabelBits(*label);
    const ArcPoint at = PointAtArc(segments, arcPosition(bits, length, diagram.delta, running), 0.0001);
    const ArcSegment& segment = segments[static_cast<size_t>(at.segment)];
    label->segment = at.segment;
    label->x = static_cast<int32_t>(at.x);
    label->y = static_cast<int32_t>(at.y);
    putBeside(label, bits, DirectionCode(segment.a, segment.b));
  }
}

void placeNodeLabel(GNodeLabel* label, const GRectangle& r) {
  const int32_t w = label->l;
  const int32_t h = label->h;
  const int32_t left = r.x - w;
  const int32_t right = r.x + r.l;
  const int32_t middleX = (r.x - w + r.x + r.l - w) / 2;
  const int32_t above = r.y - h;
  const int32_t below = r.y + r.h;
  const int32_t middleY = (r.y - h + r.y + r.h - h) / 2;
  const std::array<std::pair<int32_t, GPoint>, 7> places{{{1, {left, middleY}},
                                                          {2, {middleX, above}},
                                                          {4, {right, middleY}},
                                                          {16, {left, above}},
                                                          {32, {right, above}},
                                                          {64, {left, below}},
                                                          {128, {right, below}}}};
  // The bits must equal a listed value exactly, so 8, -1 and combinations keep this place below
  // the node.
  GPoint at{middleX, below};
  for (const auto& [bits, place] : places) {
    if (NodeLabelBits(*label) == bits) at = place;
  }
  label->x = at.x;
  label->y = at.y;
}

// The totals are gathered before start is set, so that a group can be put left of or above an edge
// without reaching over it.
struct LabelStack {
  std::vector<GNodeLabel*> labels;
  int32_t widest = 0;
  int32_t height = 0;
  GPoint start;
};

void stack(const LabelStack& group) {
  int32_t y = group.start.y;
  for (GNodeLabel* label : group.labels) {
    label->x = group.start.x;
    label->y = y;
    y += label->h;
  }
}

// How far the labels stand off the node edge: half the connector across its middle, all of it
// outside, nothing inside.
int32_t outward(ConnectorAlignment alignment, int32_t size) {
  if (alignment == ConnectorAlignment::centre) return size / 2;
  return alignment == ConnectorAlignment::outside ? size : 0;
}

// Group 1 holds the labels with adjustment exactly 1, group 2 the others; each is stacked
// downward beside the connector, on the sides the connector's node edge gives.
void placeConnectorLabels(GConnector* c) {
  LabelStack one;
  LabelStack two;
  for (GNodeLabel* label : c->labels) {
    if (!waitsForPlace(label)) continue;
    LabelStack& group = NodeLabelBits(*label) == 1 ? one : two;
    group.labels.push_back(label);
    group.widest = std::max(group.widest, label->l);
    group.height += label->h;
  }
  if (one.labels.empty() && two.labels.empty()) return;
  int32_t cx = 0;
  int32_t cy = 0;
  c->getCenter(cx, cy);
  const GRectangle& r = c->node->rect;
  const int32_t w = c->getWidth();
  const int32_t h = c->getHeight();
  const ConnectorAlignment alignment = c->getAlignment();
  const int32_t outX = outward(alignment, w);
  const int32_t outY = outward(alignment, h);
  // Looking outward from the node, group 1 goes to the left of the connector and group 2 to the
  // right. For a centre-aligned 10 by 6 connector at (100, 50) on the left edge, cx becomes 95; a
  // group 1 that is 20 wide starts at (75, 53), and a group 2 that is 30 wide and 24 high starts
  // at (65, 23) and ends at 47, the connector's upper edge.
  if (cx == r.Left()) {
    cx -= outX;
    one.start = {cx - one.widest, cy + h / 2};
    two.start = {cx - two.widest, cy - h / 2 - two.height};
  } else if (cx == r.Right()) {
    cx += outX;
    one.start = {cx, cy - h / 2 - one.height};
    two.start = {cx, cy + h / 2};
  } else if (cy == r.Top()) {
    cy -= outY;
    one.start = {cx - w / 2 - one.widest, cy - one.height};
    two.start = {cx + w / 2, cy - two.height};
  } else {
    // Taken by any centre that matches none of the other three edges, not only by one exactly on
    // the bottom.
    cy += outY;
    one.start = {cx + w / 2, cy};
    two.start = {cx - w / 2 - two.widest, cy};
  }
  stack(one);
  stack(two);
}

}  // namespace

void PlaceNewLabelsByRules(GDiagram& diagram) {
  for (int32_t i = 0; i < diagram.pathList->Count(); ++i) {
    placePathLabels(diagram, static_cast<GPath*>(diagram.pathList->Get(i)));
  }
  for (int32_t i = 0; i < diagram.nodes->Count(); ++i) {
    auto* node = static_cast<GNode*>(diagram.nodes->Get(i));
    for (GNodeLabel* label : node->labels) {
      if (waitsForPlace(label)) placeNodeLabel(label, node->rect);
    }
    for (GConnector* c : node->connectors) placeConnectorLabels(c);
  }
}

}  // namespace labels
