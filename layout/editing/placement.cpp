// Placing objects: the free-spot search, the placing of new objects and fathers of supports.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "circles/block_circle_drawing.h"
#include "darvik/diagram.h"
#include "darvik/error.h"
#include "engines/spring_layout.h"
#include "model/rects.h"

namespace {

// Whether p must leave the node's widened rectangle for an object `moving`.
bool pushes(GNode* node, GBaseNode* moving) {
  // The object's own rectangle is no obstacle to it, and when no moving object is given, every
  // node is one.
  if (node == moving) return false;
  if (moving == nullptr) return true;
  // Nesting in either direction exempts the node: an object may stay inside its fathers, and a
  // node may lie over its own sons.
  return !moving->HasAncestor(node) && !node->HasAncestor(moving);
}

// Expects p inside r and changes one coordinate only, the one with the shorter way to a side. With
// r from (0, 0) to (100, 40) and p = (10, 15), the left side is 10 away and the top 15, so p
// becomes (0, 15). Equal distances take the vertical branch, and there the bottom.
GPoint pushedOut(GPoint p, const GRectangle& r) {
  const int32_t toLeft = p.x - r.Left();
  const int32_t toRight = r.Right() - p.x;
  const int32_t toTop = p.y - r.Top();
  const int32_t toBottom = r.Bottom() - p.y;
  const int32_t horizontal = std::min(toLeft, toRight);
  const int32_t vertical = std::min(toTop, toBottom);
  if (horizontal < vertical) {
    p.x = toLeft < toRight ? r.Left() : r.Right();
  } else {
    p.y = toTop < toBottom ? r.Top() : r.Bottom();
  }
  return p;
}

// The object must be one of the path's ends. A path from an object to itself yields its own
// centre.
GPoint otherEndCentre(const GPath* path, const GBaseNode* object) {
  const GBaseNode* other = path->startNode == object ? path->endNode : path->startNode;
  return centreOf(other->rect);
}

}  // namespace

GPoint GDiagram::MoveOutPoint(GPoint p, GBaseNode* moving) {
  if (p.x == lastQueryX && p.y == lastQueryY) return {lastAnswerX, lastAnswerY};
  lastQueryX = p.x;
  lastQueryY = p.y;
  // One pass in list order: each node tests the point where the nodes before it left it.
  for (int32_t i = 0; i < nodes->Count(); ++i) {
    auto* node = static_cast<GNode*>(nodes->Get(i));
    // Widening could give a node without size an area, so it is skipped before that.
    if (node->rect.l == 0 && node->rect.h == 0) continue;
    const GRectangle area = widened(node->rect, delta / 2);
    if (area.Contains(p.x, p.y) && pushes(node, moving)) p = pushedOut(p, area);
  }
  lastAnswerX = p.x;
  lastAnswerY = p.y;
  return p;
}

// Each object takes the mean of its neighbours' centres, some already moved in the same pass, so
// three passes let new objects that are joined to each other settle together. Neighbours centred
// at x = 100 and x = 200 give x = 150. Pushing out waits for the second loop, since a later mean
// would overwrite it.
void GDiagram::PositionNew(GBaseNode** objects, int32_t n) {
  for (int pass = 0; pass < 3; ++pass) {
    for (int32_t i = 0; i < n; ++i) {
      GBaseNode* object = objects[i];
      if (object->paths.empty()) continue;
      int32_t sumX = 0;
      int32_t sumY = 0;
      for (const GPath* path : object->paths) {
        const GPoint c = otherEndCentre(path, object);
        sumX += c.x;
        sumY += c.y;
      }
      object->rect.x = sumX / object->PathCount();
      object->rect.y = sumY / object->PathCount();
    }
  }
  for (int32_t i = 0; i < n; ++i) {
    GBaseNode* object = objects[i];
    object->matrixV = object->matrixH = -1;
    // The father comes first because MoveOutPoint exempts the support's ancestors; in the other
    // order the support could be pushed out of the node that is about to hold it.
    if (object->kind == ObjectKind::support) SupportFather(static_cast<GSupport*>(object));
    const GPoint at = MoveOutPoint({object->rect.x, object->rect.y}, object);
    object->rect.x = at.x;
    object->rect.y = at.y;
    object->AdjustNested();
  }
}

namespace {

// The object and its fathers, innermost first.
std::vector<const GBaseNode*> selfAndAncestors(const GBaseNode* object) {
  // The order matters to SupportFather: the first entry that survives its filtering is the
  // innermost common one.
  std::vector<const GBaseNode*> chain{object};
  for (const GNode* up = object->father; up != nullptr; up = up->father) chain.push_back(up);
  return chain;
}

}  // namespace

void GDiagram::SupportFather(GSupport* support) {
  std::vector<const GBaseNode*> neighbours;
  for (const GPath* path : support->paths) {
    const GBaseNode* other = path->startNode == support ? path->endNode : path->startNode;
    // Parallel paths to one neighbour count once, so the case of a single neighbour below is
    // recognised.
    if (std::find(neighbours.begin(), neighbours.end(), other) == neighbours.end()) neighbours.push_back(other);
  }
  GNode* father = nullptr;
  if (neighbours.size() == 1) {
    // The support goes beside its only neighbour, not into it.
    father = neighbours.front()->father;
  } else if (!neighbours.empty()) {
    // Intersects the chains of all neighbours. A chain starts with the neighbour itself, so if B
    // lies in A and both are neighbours, {A} and {B, A} leave A as the father.
    std::vector<const GBaseNode*> common = selfAndAncestors(neighbours.front());
    for (size_t i = 1; i < neighbours.size(); ++i) {
      const std::vector<const GBaseNode*> chain = selfAndAncestors(neighbours[i]);
      std::erase_if(common, [&chain](const GBaseNode* candidate) {
        return std::find(chain.begin(), chain.end(), candidate) == chain.end();
      });
    }
    // A chain may begin with a support, so the kind is checked before the cast to a node. With
    // nothing in common the father stays null.
    if (!common.empty() && common.front()->kind == ObjectKind::node) {
      father = const_cast<GNode*>(static_cast<const GNode*>(common.front()));
    }
  }
  ChangeFather(support, father);
}

bool GDiagram::Oneconnl(int32_t variant) {
  const int32_t nodeCount = nodes->Count();
  const int32_t n = nodeCount + supports->Count();
  std::vector<int32_t> x(n), y(n), w(n), h(n);
  auto objectAt = [&](int32_t i) -> GBaseNode* {
    return static_cast<GBaseNode*>(i < nodeCount ? nodes->Get(i) : supports->Get(i - nodeCount));
  };
  // Inverse of objectAt, provided that index is the object's position in its own list. With 5
  // nodes, the support of index 2 gets number 7.
  auto listPosition = [nodeCount](const GBaseNode* object) {
    return object->kind == ObjectKind::node ? object->index : nodeCount + object->index;
  };
  for (int32_t i = 0; i < n; ++i) {
    GBaseNode* object = objectAt(i);
    x[i] = object->rect.x;
    y[i] = object->rect.y;
    if (object->kind == ObjectKind::node) {
      auto* node = static_cast<GNode*>(object);
      w[i] = node->minRect.l;
      h[i] = node->minRect.h;
      node->nRect.l = node->nRect.h = 0;
    } else {
      // A support has no size of its own; this width exists for the engine only, and the final
      // loop sets the size back to 0.
      w[i] = 2 * delta;
      h[i] = 0;
    }
  }
  std::vector<int32_t> from, to, weight;
  for (int32_t i = 0; i < pathList->Count(); ++i) {
    auto* path = static_cast<GPath*>(pathList->Get(i));
    from.push_back(listPosition(path->startNode));
    to.push_back(listPosition(path->endNode));
    weight.push_back(path->weight);
  }
  // Nesting becomes an extra edge of weight 1 from a node to its father. Only the spring engine
  // receives the weights.
  for (int32_t i = 0; i < nodeCount; ++i) {
    auto* node = static_cast<GNode*>(nodes->Get(i));
    if (node->father == nullptr) continue;
    from.push_back(i);
    to.push_back(node->father->index);
    weight.push_back(1);
  }
  const auto m = static_cast<int32_t>(from.size());
  if (variant == 0) {
    if (BlockCircleDrawing(delta, n, m, x.data(), y.data(), w.data(), h.data(), from.data(), to.data()) != 1) {
      return false;
    }
  } else {
    try {
      TSpringLay spring(n, m);
      spring.Layout(delta, x.data(), y.data(), w.data(), h.data(), from.data(), to.data(), weight.data(),
                    variant != 1);
    } catch (const GLayoutError& e) {
      lastLayoutError = e.what();
      return false;
    }
  }
  // Reached only on success, so a failed layout leaves each rect as it was, though nRect has been
  // zeroed by then.
  for (int32_t i = 0; i < n; ++i) {
    GBaseNode* object = objectAt(i);
    const bool isNode = object->kind == ObjectKind::node;
    object->rect = {x[i], y[i], isNode ? object->minRect.l : 0, isNode ? object->minRect.h : 0};
  }
  return true;
}
