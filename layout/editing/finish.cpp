// Closing a batch of edits and the operations on the whole diagram.
#include "darvik/diagram.h"
#include "geometry/segments.h"

namespace {

// Raises the diagram's keepPlacement counter for as long as it lives.
class PlacementKept {
 public:
  PlacementKept(GDiagram& diagram, bool active) : diagram_(diagram), active_(active) {
    if (active_) ++diagram_.keepPlacement;
  }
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
  for (int32_t i = 0; i < paths->Count(); ++i) action(static_cast<GPath*>(paths->Get(i)));
}

void shrinkToCentre(GBaseNode* object) {
  object->rect = {object->rect.x + object->rect.l / 2, object->rect.y + object->rect.h / 2, 0, 0};
}

}  // namespace

void GDiagram::Finish() {
  PlacementKept kept(*this, mode == layoutMode::matrix);
  Normalize_i();
  FinishPath_i();
}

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
  PlacementKept kept(*this, true);
  Reroute();
  AdjustPathLabels();
}

void GDiagram::CompressDiagram(int32_t kind, float factor) {
  if (mode == layoutMode::matrix) return;
  Compress(kind, factor);
  forEachPath(pathList, [](GPath* path) {
    if (path->startNode == path->endNode) path->DelPoint();
  });
  Finish();
}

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

GPath* GDiagram::addPath(GVisualDiagramObject* start, GVisualDiagramObject* end) {
  GPath* path = addPath_D(start, end);
  Finish();
  return path;
}
