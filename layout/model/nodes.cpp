// Nodes and supports: the boxes and fork points of a layout diagram.
#include <algorithm>
#include <vector>

#include "darvik/diagram.h"
#include "model/lists.h"
#include "model/rects.h"

void GBaseNode::MoveRel(int32_t dx, int32_t dy) {
  rect.x += dx;
  rect.y += dy;
}

void GBaseNode::Del1Path(GPath* path) { eraseLast(paths, path); }

void GBaseNode::DeletePaths() {
  while (!paths.empty()) diagram->DelPath(paths.front());
}

void GBaseNode::SetPathInvalid() {
  const bool manual = diagram->IsManual();
  for (GPath* path : paths) {
    const bool atSupport = path->startNode->kind == ObjectKind::support ||
                           path->endNode->kind == ObjectKind::support;
    if (manual || !atSupport) {
      path->invalid = 1;
    } else {
      path->DelPoint();
    }
  }
}

void GBaseNode::DelPathPoints() {
  for (GPath* path : paths) path->DelPoint();
}

namespace {

// Keeps [start, start + length) inside the father's span [fatherStart, fatherStart + fatherLength):
// its far edge is taken inside first, then its near edge, which wins where the span is too short
// for it. Taken the other way round, an object too long for its father stood left of the father
// after one adjustment and a unit inside after the next, and went to and fro at every reading of
// its diagram.
int32_t keptInside(int32_t start, int32_t length, int32_t fatherStart, int32_t fatherLength) {
  if (fatherLength == 0) return start;
  const int64_t farEdgeInside = int64_t{fatherStart} + fatherLength - length - 1;
  return static_cast<int32_t>(std::max(std::min(int64_t{start}, farEdgeInside), int64_t{fatherStart} + 1));
}

}  // namespace

void GBaseNode::AdjustNested() {
  if (father == nullptr) return;
  const GRectangle& f = father->rect;
  rect.x = keptInside(rect.x, rect.l, f.x, f.l);
  rect.y = keptInside(rect.y, rect.h, f.y, f.h);
}

int32_t GBaseNode::L() const { return diagram->workspace.vertical ? rect.h : rect.l; }

bool GBaseNode::HasAncestor(const GBaseNode* ancestor) const {
  for (const GNode* up = father; up != nullptr; up = up->father) {
    if (up == ancestor) return true;
  }
  return false;
}

GNode::GNode(GDiagram* owner) : GBaseNode(owner, ObjectKind::node) {
  minRect.l = owner->delta;
  minRect.h = owner->delta;
}

GNode::~GNode() {
  for (GConnector* connector : connectors) delete connector;
}

namespace {

// Visits the node and everything inside it in the order of a walk down; the levels below wait on
// a list of their own, so a nesting however deep takes no call per level.
template <typename Visit>
void forSubtree(GNode* top, Visit visit) {
  std::vector<GBaseNode*> pending{top};
  while (!pending.empty()) {
    GBaseNode* object = pending.back();
    pending.pop_back();
    visit(*object);
    if (object->kind != ObjectKind::node) continue;
    const std::vector<GBaseNode*>& sons = static_cast<GNode*>(object)->sons;
    pending.insert(pending.end(), sons.rbegin(), sons.rend());
  }
}

}  // namespace

void GNode::DelPathPoints() {
  forSubtree(this, [](GBaseNode& object) { object.GBaseNode::DelPathPoints(); });
}

void GNode::SetPathInvalid() {
  forSubtree(this, [](GBaseNode& object) { object.GBaseNode::SetPathInvalid(); });
}

void GNode::DeleteSon(GBaseNode* son) { eraseLast(sons, son); }

void GSupport::changeAssociation(GPath* path) {
  if (associatedPath != nullptr) --associatedPath->associatedSupports;
  associatedPath = path;
  if (path != nullptr) ++path->associatedSupports;
}

// The first son under the point holds the innermost, level by level down.
GNode* GNode::IsUnder(int32_t x, int32_t y) {
  if (!rect.ContainsHalfOpen(x, y)) return nullptr;
  GNode* under = this;
  for (;;) {
    const auto inner = std::find_if(under->sons.begin(), under->sons.end(), [x, y](const GBaseNode* son) {
      return son->kind == ObjectKind::node && son->rect.ContainsHalfOpen(x, y);
    });
    if (inner == under->sons.end()) return under;
    under = static_cast<GNode*>(*inner);
  }
}

int32_t GNode::GetMinL() const { return std::max({minRect.l, leftMargin + rightMargin, nRect.l}); }

int32_t GNode::GetMinH() const { return std::max({minRect.h, topMargin + bottomMargin, nRect.h}); }

int32_t GNode::M() const {
  return std::max(diagram->workspace.vertical ? GetMinH() : GetMinL(), diagram->delta);
}

int32_t GNode::MH() const {
  return std::max(diagram->workspace.vertical ? GetMinL() : GetMinH(), diagram->delta);
}

int32_t GNode::ActualLength() const {
  const GCompactionWorkspace& w = diagram->workspace;
  auto entry = [&w](int32_t at) { return w.coordinates.at(static_cast<size_t>(at)); };
  const int32_t pair = w.columnCount + 2 * index;
  // Stored geometry may lie anywhere in 32 bits: differences are taken in 64.
  const int64_t span = int64_t{entry(pair + 1)} - entry(pair);
  auto clamped = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
  if (sons.empty()) return clamped(span);
  int64_t lowest = 0;
  int64_t highest = 0;
  bool first = true;
  for (const GBaseNode* son : sons) {
    int64_t low;
    int64_t high;
    if (son->kind == ObjectKind::node) {
      const auto* node = static_cast<const GNode*>(son);
      const int32_t sonPair = w.columnCount + 2 * node->index;
      low = entry(sonPair);
      high = entry(sonPair + 1);
      if (high - low < node->M()) {
        low -= (node->M() - (high - low)) / 2;
        high = low + node->M();
      }
    } else {
      low = high = entry(w.supportOffset + son->index);
    }
    lowest = first ? low : std::min(lowest, low);
    highest = first ? high : std::max(highest, high);
    first = false;
  }
  const int64_t margins = w.vertical ? int64_t{topMargin} + bottomMargin : int64_t{leftMargin} + rightMargin;
  return clamped(std::max(margins + highest - lowest, span));
}

void GNode::MoveRecursive(int32_t dx, int32_t dy) {
  const bool manual = diagram->IsManual();
  forSubtree(this, [&](GBaseNode& object) {
    if (&object != this) {
      if (manual) {
        object.rect.x += dx;
        object.rect.y += dy;
      } else {
        object.rect = {object.rect.x + dx + object.rect.l / 2, object.rect.y + dy + object.rect.h / 2, 0, 0};
      }
      object.matrixV = object.matrixH = -1;
    }
    if (object.kind != ObjectKind::node) return;
    for (GNodeLabel* label : static_cast<GNode&>(object).labels) label->MoveRel(dx, dy);
  });
}

void GNode::MoveNestedPaths(int32_t dx, int32_t dy, GNode* root) {
  MovePathsOfSubtree(dx, dy, root, true);
}

void GNode::MoveAdjPaths(int32_t dx, int32_t dy, GNode* root) {
  MovePathsOfSubtree(dx, dy, root, false);
}

// The subtree waits on a list of its own, so a nesting however deep takes no call per level.
void GNode::MovePathsOfSubtree(int32_t dx, int32_t dy, GNode* root, bool withInnerPaths) {
  std::vector<GNode*> pending{this};
  while (!pending.empty()) {
    GNode* node = pending.back();
    pending.pop_back();
    node->MoveOwnPaths(dx, dy, root, withInnerPaths);
    for (GBaseNode* son : node->sons) {
      if (son->kind == ObjectKind::node) pending.push_back(static_cast<GNode*>(son));
    }
  }
}

void GNode::MoveOwnPaths(int32_t dx, int32_t dy, GNode* root, bool withInnerPaths) {
  for (size_t place = 0; place < paths.size(); ++place) {
    GPath* path = paths[place];
    const bool startsHere = path->startNode == this;
    GBaseNode* other = startsHere ? path->endNode : path->startNode;
    if (other == this) {
      // A loop stands twice; it moves at its second place only.
      if (std::find(paths.begin(), paths.begin() + static_cast<long>(place), path) !=
          paths.begin() + static_cast<long>(place)) {
        path->MoveRel(dx, dy);
      }
      continue;
    }
    if (other == root || other->HasAncestor(root)) {
      // The walk visits node ends in the subtree too: the start node moves such a path.
      const bool visitedElsewhere = other->kind == ObjectKind::node;
      if (withInnerPaths && (!visitedElsewhere || startsHere)) path->MoveRel(dx, dy);
      continue;
    }
    if (path->shape != pathtype::rectilinear && path->points.size() > 1) {
      GPoint& end = startsHere ? path->points.front() : path->points.back();
      end.x += dx;
      end.y += dy;
    }
  }
}

GRectangle GNode::getBoundsWithConnectors() const {
  GRectangle bounds = rect;
  for (const GConnector* connector : connectors) bounds = unite(bounds, connector->BoundingRect());
  return bounds;
}

void GNode::DeleteLabels() {
  while (labels.Count() > 0) diagram->DelLabel(labels.Get(0));
}

GSupport::GSupport(GDiagram* owner, orientations o) : GBaseNode(owner, ObjectKind::support), orientation(o) {}
