// Closing a batch of edits and the operations on the whole diagram.
#include <algorithm>
#include <cstdlib>

#include "darvik/diagram.h"
#include "driver/polylines_on_tracks.h"
#include "geometry/segments.h"

namespace {

// Raises the diagram's keepPlacement counter for as long as it lives.
class PlacementKept {
 public:
  // A counter rather than a flag lets keepers nest: with two alive it goes 0, 1, 2, and the inner
  // one leaving brings it to 1, so the placement stays kept for the outer one.
  PlacementKept(GDiagram& diagram, bool active) : diagram_(diagram), active_(active) {
    if (active_) ++diagram_.keepPlacement;
  }
  // Lowering the counter here also covers a layout step that throws.
  ~PlacementKept() {
    if (active_) --diagram_.keepPlacement;
  }
  PlacementKept(const PlacementKept&) = delete;
  PlacementKept& operator=(const PlacementKept&) = delete;

 private:
  GDiagram& diagram_;
  bool active_;
};

template <typename Action>
void forEachPath(TmyCollection* paths, Action action) {
  // Walks by index over the live list, so the action may change a path but must not add or remove
  // one.
  for (int32_t i = 0; i < paths->Count(); ++i) action(static_cast<GPath*>(paths->Get(i)));
}

// Halves are rounded by integer division: {10, 20, 30, 41} becomes {25, 40, 0, 0}.
void shrinkToCentre(GBaseNode* object) {
  object->rect = {object->rect.x + object->rect.l / 2, object->rect.y + object->rect.h / 2, 0, 0};
}

// Touching counts as meeting.
bool meets(const GRectangle& a, const GRectangle& b) {
  return a.x <= b.Right() && b.x <= a.Right() && a.y <= b.Bottom() && b.y <= a.Bottom();
}

GRectangle grownBy(const GRectangle& r, int32_t by) { return {r.x - by, r.y - by, r.l + 2 * by, r.h + 2 * by}; }

// The points may come in either order. A horizontal or vertical segment gives a rectangle without
// height or width, which meets can still hit because touching counts.
GRectangle segmentRect(const GPoint& a, const GPoint& b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

// The normalisation keeps a free node's centre and gives it at least its minimum length; the
// span is exact when the centre and the length leave no half unit to round.
bool normalSpan(int32_t low, int32_t length, int32_t minimum, int32_t& newLow, int32_t& newLength) {
  // With low 10, length 10 and minimum 16 the span becomes low 7, length 16. With minimum 15 the
  // growth of 5 cannot be split evenly and the result is false; newLength has been written by
  // then, so the outputs count only on success.
  newLength = std::max(length, minimum);
  if ((newLength - length) % 2 != 0) return false;
  newLow = low - (newLength - length) / 2;
  return true;
}

}  // namespace

// Both guards live until the function ends, so in matrix mode the paths are finished with the
// placement kept and the polylines still switched. The polylines get their type back on leaving,
// also when a step throws.
void GDiagram::Finish() {
  PlacementKept kept(*this, mode == layoutMode::matrix);
  // The matrix draws its rows together as far as the routes between them let it: polylines drawn
  // straight would let them close up to a spacing.
  const PolylinesOnTracks onTracks(*this, mode == layoutMode::matrix);
  Normalize_i();
  FinishPath_i();
}

// Tells whether a new node can simply take its normal size where it stands, without normalising
// the whole diagram. Nesting, paths, labels or connectors rule that out at once. The diagram is
// not changed, and the rectangle handed back is meaningful only when the answer is true.
bool GDiagram::NormalRectApart(const GNode* node, GRectangle& normal) const {
  if (node->father != nullptr || !node->sons.empty() || !node->paths.empty() || node->labels.Count() != 0 ||
      node->connectors.Count() != 0 || labelList->Count() != 0) {
    return false;
  }
  const GRectangle& r = node->rect;
  if (!normalSpan(r.x, r.l, std::max(node->GetMinL(), delta), normal.x, normal.l) ||
      !normalSpan(r.y, r.h, std::max(node->GetMinH(), delta), normal.y, normal.h)) {
    return false;
  }
  // Growing by delta demands a gap larger than delta. With delta 10 and a right edge at 50, a
  // neighbour starting at 60 still counts as meeting, one at 61 does not.
  const GRectangle area = grownBy(normal, delta);
  for (const TmyCollection* objects : {nodes, supports}) {
    for (int32_t i = 0; i < objects->Count(); ++i) {
      const auto* other = static_cast<const GBaseNode*>(objects->Get(i));
      if (other == node) continue;
      // The rows of a layered layout move as one: a node sharing the new node's top joins its row.
      if (meets(area, other->rect) || (layeredRoutes && (other->rect.y == r.y || other->rect.y == normal.y))) {
        return false;
      }
    }
  }
  for (int32_t i = 0; i < pathList->Count(); ++i) {
    const std::vector<GPoint>& points = static_cast<const GPath*>(pathList->Get(i))->points;
    // Starting at 1 pairs each point with the one before it, so a path with fewer than two points
    // has no segment to test.
    for (size_t k = 1; k < points.size(); ++k) {
      if (meets(area, segmentRect(points[k - 1], points[k]))) return false;
    }
  }
  return true;
}

// A shortcut past Finish for automatic mode: if the added nodes are clear of everything and of one
// another, their rectangles are set directly. A single failed test falls back to the full Finish,
// and until then nothing in the diagram has been touched, since the results collect in a local
// vector.
void GDiagram::FinishAdded(GNode* const* added, int32_t count) {
  // A negative count would turn into a huge size without the max.
  std::vector<GRectangle> normal(static_cast<size_t>(std::max(count, 0)));
  bool apart = mode == layoutMode::automatic;
  for (int32_t i = 0; apart && i < count; ++i) apart = NormalRectApart(added[i], normal[static_cast<size_t>(i)]);
  // Each was measured against the others where they stand now; they grow as well.
  for (size_t i = 0; apart && i < normal.size(); ++i) {
    // Growing one of the two is enough to ask for more than delta between them; growing both would
    // ask for twice that.
    for (size_t k = i + 1; apart && k < normal.size(); ++k) apart = !meets(grownBy(normal[i], delta), normal[k]);
  }
  if (!apart) return Finish();
  lastQueryX = lastQueryY = kNoQuery;
  for (int32_t i = 0; i < count; ++i) added[i]->rect = normal[static_cast<size_t>(i)];
  layoutCoefficients[0] = layoutCoefficients[1] = kLayoutCoefficient;
  workspace.vertical = 1;
}

// Switching to manual leaves everything where it is. Matrix lays out from the present rectangles,
// while the other modes first collapse the objects to their centres.
void GDiagram::SetLayoutStyle(layoutMode m) {
  if (m == mode) return;
  mode = m;
  if (m == layoutMode::matrix) {
    Finish();
  } else if (m != layoutMode::manual) {
    MakeDiagramCorrect();
  }
}

void GDiagram::ReroutePaths() {
  if (IsManual()) return;
  // Here the placement is kept in every mode that gets this far, so that the boxes hold still
  // while the paths are routed anew.
  PlacementKept kept(*this, true);
  Reroute();
  AdjustPathLabels();
}

void GDiagram::CompressDiagram(int32_t kind, float factor) {
  if (mode == layoutMode::matrix) return;
  Compress(kind, factor);
  // A path from a node to itself loses its points after the compression and before Finish, the
  // same call ReroutePath_D uses to have a path routed again.
  forEachPath(pathList, [](GPath* path) {
    if (path->startNode == path->endNode) path->DelPoint();
  });
  Finish();
}

// Collapsing to the centre throws away sizes and keeps positions; the normalisation in Finish then
// grows the nodes back to at least their minimum lengths. The paths are marked because their ends
// no longer fit the boxes.
void GDiagram::MakeDiagramCorrect() {
  for (TmyCollection* objects : {nodes, supports}) {
    for (int32_t i = 0; i < objects->Count(); ++i) {
      auto* object = static_cast<GBaseNode*>(objects->Get(i));
      shrinkToCentre(object);
      object->SetPathInvalid();
    }
  }
  Finish();
}

void GDiagram::MakeNodesCorrect() {
  for (int32_t i = 0; i < nodes->Count(); ++i) shrinkToCentre(static_cast<GNode*>(nodes->Get(i)));
  // With the path list emptied the normalisation places the nodes without regard to paths. The
  // list must be put back on the throwing route too, or the diagram would lose its paths.
  std::vector<GVisualDiagramObject*> hidden = pathList->Hide();
  try {
    Normalize_i();
  } catch (...) {
    pathList->Restore(std::move(hidden));
    throw;
  }
  pathList->Restore(std::move(hidden));
}

void GDiagram::make2connect() {
  forEachPath(pathList, [](GPath* path) { path->makeStraight(); });
}

void GDiagram::ConnectPathEnds() {
  forEachPath(pathList, [](GPath* path) {
    if (path->shape != pathtype::rectilinear) path->NormalizePoint();
  });
  AdjustAssociatedSupports();
}

void GDiagram::StraightenPaths() {
  forEachPath(pathList, [](GPath* path) { path->Straighten(); });
  Finish();
}

bool GDiagram::isFreeSegment(GPath* path, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return SegmentIsFree({x1, y1}, {x2, y2}, path->GetNodeRect());
}

// This and the functions below are the single-step forms: the edit with the _D suffix followed by
// Finish. For several edits in a row it is cheaper to call the _D forms and Finish once at the
// end.
GNode* GDiagram::AddNodeXY(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  GNode* node = AddNodeXY_D(x1, y1, x2, y2);
  Finish();
  return node;
}

GSupport* GDiagram::AddSupportXY(int32_t x, int32_t y, orientations o, direction in, direction out) {
  GSupport* support = AddSupportXY_D(x, y, o, in, out);
  Finish();
  return support;
}

void GDiagram::MoveNode(GNode* node, int32_t cx, int32_t cy) {
  MoveNode_D(node, cx, cy);
  Finish();
}

void GDiagram::MoveSupport(GSupport* support, int32_t x, int32_t y) {
  MoveSupport_D(support, x, y);
  Finish();
}

void GDiagram::ResizeNode(GNode* node, GRectangle r) {
  ResizeNode_D(node, r);
  Finish();
}

void GDiagram::SetPathPoint(GPath* path, GPoint* pointArray, int32_t n) {
  SetPathPoint_D(path, pointArray, n);
  Finish();
}

// The result is null when a support is joined to itself; Finish runs even then.
GPath* GDiagram::addPath(GVisualDiagramObject* start, GVisualDiagramObject* end) {
  GPath* path = addPath_D(start, end);
  Finish();
  return path;
}
