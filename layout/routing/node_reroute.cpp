// Drawing the unrouted non-rectilinear paths of one object, fanned out when several run to the
// same neighbour.
#include <algorithm>
#include <cmath>
#include <vector>

#include "darvik/diagram.h"
#include "model/rects.h"
#include "model/sorting.h"

namespace {

// Collects the paths of an object that still need drawing, groups them by the object at their
// other end, and draws each group. A path alone in its group runs straight or as a loop. Several
// to one neighbour are laid side by side around the line between the two centres, at a spacing
// that fits the narrower of the two. Grouping relies on sorting an index by neighbour number, so
// that equal numbers stand together.
struct PendingPath {
  GPath* path;
  GBaseNode* other;
};

// The width of a rectangle across the direction (dx, dy).
int32_t widthAcross(const GRectangle& r, int32_t dx, int32_t dy) {
  // Two equal centres give no direction, and the division below would be by zero; the shorter side
  // stands in.
  if (dx == 0 && dy == 0) return std::min(r.l, r.h);
  // Projects both sides onto the normal of the direction: l = 100 and h = 50 along (3, 4) give
  // (400 + 150) / 5 = 110.
  return static_cast<int32_t>((static_cast<double>(r.l) * std::abs(dy) + static_cast<double>(r.h) * std::abs(dx)) /
                              std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
}

void drawAlone(GPath* path, int32_t delta) {
  path->DelPoint();
  if (path->IsLoop()) {
    path->RouteLoop(delta);
    return;
  }
  path->makeStraight();
  if (path->shape != pathtype::linesegment) path->RoutePolyline();
}

void drawFanned(const std::vector<PendingPath>& group, GBaseNode* object, int32_t delta) {
  const auto k = static_cast<int32_t>(group.size());
  const GPoint from = centreOf(object->rect);
  const GPoint to = centreOf(group.front().other->rect);
  const int32_t dx = to.x - from.x;
  const int32_t dy = to.y - from.y;
  const int32_t room = std::min(std::max(0, widthAcross(object->rect, dx, dy) - delta),
                                std::max(0, widthAcross(group.front().other->rect, dx, dy) - delta));
  // With delta 10, three paths and room 24, 24 < 30 gives a spacing of 8 and offsets of -8, 0 and
  // 8.
  const double spacing = room < delta * k ? static_cast<double>(room) / k : delta;
  const double distance = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
  for (int32_t l = 0; l < k; ++l) {
    GPath* path = group[static_cast<size_t>(l)].path;
    if (path->IsLoop()) {
      // Loops of one object share a group, and each gets a larger size than the last unless the
      // spacing is too small to tell them apart.
      path->RouteLoop(static_cast<int32_t>((l + 1) * spacing));
      continue;
    }
    path->makeStraight();
    // The offset is divided by the distance because (dy, -dx) below is a normal of that length. It
    // is taken from object to neighbour, so paths drawn in opposite directions still fan out
    // consistently.
    const double b = distance == 0 ? 0 : (l - (k - 1) / 2.0) * spacing / distance;
    const int32_t shiftX = static_cast<int32_t>(std::floor(dy * b + 0.5));
    const int32_t shiftY = static_cast<int32_t>(std::floor(-dx * b + 0.5));
    path->MoveRel(shiftX, shiftY);
    if (path->shape != pathtype::linesegment) path->RoutePolyline();
  }
}

}  // namespace

void GDiagram::NodeReroute(GBaseNode* object) {
  std::vector<PendingPath> pending;
  for (GPath* path : object->paths) {
    if (path->shape == pathtype::rectilinear || path->points.size() >= 2 || path->diagram != this) continue;
    // A loop can stand twice in the object's list but must be drawn once.
    if (std::any_of(pending.begin(), pending.end(), [path](const PendingPath& p) { return p.path == path; })) {
      continue;
    }
    pending.push_back({path, path->startNode == object ? path->endNode : path->startNode});
  }
  // Two points for now, so that the call for the other end passes these paths over.
  for (PendingPath& p : pending) p.path->points.assign(2, GPoint{});

  const auto count = static_cast<int32_t>(pending.size());
  std::vector<int32_t> order(static_cast<size_t>(count));
  std::vector<int32_t> keys(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    order[static_cast<size_t>(i)] = i;
    keys[static_cast<size_t>(i)] = ObjectNumber(pending[static_cast<size_t>(i)].other);
  }
  SortIndexByKey(count, order.data(), keys.data());

  for (int32_t first = 0; first < count;) {
    std::vector<PendingPath> group;
    const int32_t key = keys[static_cast<size_t>(order[static_cast<size_t>(first)])];
    int32_t next = first;
    // The first entry matches its own key, so each round takes at least one path and the outer
    // loop ends.
    while (next < count && keys[static_cast<size_t>(order[static_cast<size_t>(next)])] == key) {
      group.push_back(pending[static_cast<size_t>(order[static_cast<size_t>(next)])]);
      ++next;
    }
    if (group.size() == 1) {
      drawAlone(group.front().path, delta);
    } else {
      drawFanned(group, object, delta);
    }
    first = next;
  }
}
