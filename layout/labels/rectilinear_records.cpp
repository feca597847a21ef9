// The working records of the rectilinear-label stage: obstacles and the used part of each path.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <unordered_map>

#include "darvik/diagram.h"
#include "labels/label_geometry.h"
#include "labels/rectilinear_labels.h"

namespace labels {

namespace {

// Turns the rectilinear paths of a diagram into segment records, their labels in range into
// slightly enlarged boxes, and nodes and supports into obstacle boxes. The widenings are computed
// first, from all these paths, and then only read: they enlarge the support obstacles and shorten
// the path segments beside them, so both steps must use the same map. The enumerators index the
// four entries of a Widening.
enum Side { kToLeft = 0, kToRight = 1, kUpward = 2, kDownward = 3 };
using Widening = std::array<int32_t, 4>;

int32_t sideOf(GPoint from, GPoint to) {
  // Smaller y is up. Two equal points come out as downward, which does no harm in widen because
  // their length is 0.
  if (from.x == to.x) return to.y < from.y ? kUpward : kDownward;
  return to.x < from.x ? kToLeft : kToRight;
}

int32_t lengthOf(GPoint a, GPoint b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

bool isSupport(const GBaseNode* object) { return object != nullptr && object->kind == ObjectKind::support; }
bool isNode(const GBaseNode* object) { return object != nullptr && object->kind == ObjectKind::node; }

std::vector<GPath*> rectilinearPaths(const GDiagram& diagram) {
  std::vector<GPath*> paths;
  for (int32_t i = 0; i < diagram.pathList->Count(); ++i) {
    auto* path = static_cast<GPath*>(diagram.pathList->Get(i));
    // At least two points means at least one segment, which pathRecord relies on when it computes
    // n - 2 and reads arcs.back().
    if (path->shape == pathtype::rectilinear && path->points.size() >= 2) paths.push_back(path);
  }
  return paths;
}

// A support is widened on each side by the longest end segment that leaves it toward that side.
std::unordered_map<const GBaseNode*, Widening> supportWidenings(const std::vector<GPath*>& paths) {
  std::unordered_map<const GBaseNode*, Widening> widenings;
  auto widen = [&](const GBaseNode* support, GPoint at, GPoint next) {
    // A support seen for the first time gets four zeros from operator[], so the maximum starts at
    // 0.
    int32_t& side = widenings[support][static_cast<size_t>(sideOf(at, next))];
    side = std::max(side, lengthOf(at, next));
  };
  for (const GPath* path : paths) {
    const std::vector<GPoint>& p = path->points;
    if (p.size() <= 2) continue;
    if (isSupport(path->startNode)) widen(path->startNode, p[0], p[1]);
    if (isSupport(path->endNode)) widen(path->endNode, p.back(), p[p.size() - 2]);
  }
  return widenings;
}

Box boxOf(const GRectangle& r, const Widening& w) {
  // A rect with x 100 and l 40, widened by 20 to the left and 5 to the right, spans 80 to 145.
  return {r.x - w[kToLeft], r.y - w[kUpward], r.x + r.l + w[kToRight], r.y + r.h + w[kDownward]};
}

void collectObstacles(const GDiagram& diagram, const std::unordered_map<const GBaseNode*, Widening>& widenings,
                      RectilinearLayout& layout) {
  for (int32_t i = 0; i < diagram.nodes->Count(); ++i) {
    layout.obstacles.push_back(boxOf(static_cast<const GNode*>(diagram.nodes->Get(i))->rect, {}));
  }
  for (int32_t i = 0; i < diagram.supports->Count(); ++i) {
    const auto* support = static_cast<const GSupport*>(diagram.supports->Get(i));
    const auto found = widenings.find(support);
    layout.obstacles.push_back(boxOf(support->rect, found == widenings.end() ? Widening{} : found->second));
  }
}

// The widening of the support at `end` on the side toward which the segment leaves it.
int32_t shortening(const std::unordered_map<const GBaseNode*, Widening>& widenings, const GBaseNode* support,
                   GPoint end, GPoint other) {
  const auto found = widenings.find(support);
  // Equal points must be caught here, since sideOf would call them downward and return a widening
  // that has nothing to do with the segment.
  if (found == widenings.end() || end == other) return 0;
  return found->second[static_cast<size_t>(sideOf(end, other))];
}

GPoint towards(GPoint from, GPoint to, int32_t by) {
  const int32_t sx = (to.x > from.x) - (to.x < from.x);
  const int32_t sy = (to.y > from.y) - (to.y < from.y);
  // Only the sign of each difference counts, so an axis-parallel segment changes in one
  // coordinate. Nothing stops a step past `to`; the callers check the remaining length first.
  return {from.x + sx * by, from.y + sy * by};
}

// Segments that run alongside a widened support lose the part beside it, while delta remains.
void shortenAtSupports(const GPath* path, PathRecord& record, int32_t delta,
                       const std::unordered_map<const GBaseNode*, Widening>& widenings) {
  UsedSegment& first = record.segments.front();
  UsedSegment& last = record.segments.back();
  const int32_t atStart = isSupport(path->startNode) ? shortening(widenings, path->startNode, first.a, first.b) : 0;
  const int32_t atEnd = isSupport(path->endNode) ? shortening(widenings, path->endNode, last.b, last.a) : 0;
  // With one segment, first and last are the same record, so both cuts are tested together: length
  // 100 with cuts of 30 and 20 leaves 50, which must reach delta. Otherwise neither end is cut.
  if (record.segments.size() == 1 && atStart > 0 && atEnd > 0) {
    if (lengthOf(first.a, first.b) - atStart - atEnd < delta) return;
    first.a = towards(first.a, first.b, atStart);
    first.arcStart += atStart;
    first.b = towards(first.b, first.a, atEnd);
    return;
  }
  if (atStart > 0 && lengthOf(first.a, first.b) - atStart >= delta) {
    first.a = towards(first.a, first.b, atStart);
    // arcStart moves with the start point, so arc positions still count from the beginning of the
    // whole path. Cutting the far end needs no such change.
    first.arcStart += atStart;
  }
  if (atEnd > 0 && lengthOf(last.a, last.b) - atEnd >= delta) last.b = towards(last.b, last.a, atEnd);
}

PathRecord pathRecord(GPath* path, int32_t delta, const std::unordered_map<const GBaseNode*, Widening>& widenings) {
  const std::vector<GPoint>& p = path->points;
  const size_t n = p.size();
  // The segment at a support is dropped only if another remains. With three points the other end
  // must be a node, so both ends can't drop one; with four points both may, leaving the middle
  // segment.
  const bool outAtStart = isSupport(path->startNode) && (n > 3 || (n > 2 && isNode(path->endNode)));
  const bool outAtEnd = isSupport(path->endNode) && (n > 3 || (n > 2 && isNode(path->startNode)));
  PathRecord record;
  record.path = path;
  record.leftOut = outAtStart ? 1 : 0;
  // Segments are numbered 0 to n - 2. Five points with both ends left out use segments 1 and 2.
  const size_t lastUsed = n - 2 - (outAtEnd ? 1 : 0);
  const std::vector<ArcSegment> arcs = ArcSegmentsOf(p);
  // The length covers the left-out segments too, so the middle of a path doesn't depend on which
  // segments are used.
  record.length = arcs.back().end;
  for (size_t s = static_cast<size_t>(record.leftOut); s <= lastUsed; ++s) {
    record.segments.push_back({arcs[s].a, arcs[s].b, arcs[s].start, {}});
  }
  shortenAtSupports(path, record, delta, widenings);
  return record;
}

void collectLabels(PathRecord& record, int32_t pathNumber, RectilinearLayout& layout) {
  for (GLabel* label : record.path->labels) {
    if (!LabelInRange(*label)) continue;
    LabelRecord r;
    r.label = label;
    // The record is one unit larger than the label on every side: a placed label at x 10 with l 30
    // spans 9 to 41. An unplaced one keeps its x unshifted, because PlaceInRegions compares it
    // with kUnplaced.
    r.x = IsPlaced(*label) ? label->x - 1 : label->x;
    r.y = IsPlaced(*label) ? label->y - 1 : label->y;
    r.w = label->l + 2;
    r.h = label->h + 2;
    r.path = pathNumber;
    r.bits = PathLabelBits(*label);
    layout.labels.push_back(r);
  }
}

}  // namespace

// Applies the same path and label tests as CollectRectilinearLayout, so it is true exactly when
// that would collect a label.
bool HasRectilinearLabels(const GDiagram& diagram) {
  const std::vector<GPath*> paths = rectilinearPaths(diagram);
  return std::any_of(paths.begin(), paths.end(), [](const GPath* path) {
    return std::any_of(path->labels.begin(), path->labels.end(), [](const GLabel* l) { return LabelInRange(*l); });
  });
}

RectilinearLayout CollectRectilinearLayout(const GDiagram& diagram) {
  RectilinearLayout layout;
  const std::vector<GPath*> paths = rectilinearPaths(diagram);
  // Must see all paths before any obstacle or record is built, since a later path can still raise
  // a support's widening.
  const auto widenings = supportWidenings(paths);
  collectObstacles(diagram, widenings, layout);
  for (GPath* path : paths) {
    layout.paths.push_back(pathRecord(path, diagram.delta, widenings));
    collectLabels(layout.paths.back(), static_cast<int32_t>(layout.paths.size()) - 1, layout);
  }
  return layout;
}

}  // namespace labels
