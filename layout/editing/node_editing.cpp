// Editing operations on nodes.
#include <cstdlib>

#include "darvik/diagram.h"

namespace {

void leaveFather(GBaseNode* object) {
  if (object->father != nullptr) object->father->DeleteSon(object);
}

}  // namespace

// The wanted size goes into minRect in any mode. Outside manual mode the node itself starts as a
// point at a free spot and gets its size from the normalisation: corners (10, 20) and (50, 60)
// give a minimum of 40 by 40 and a search from (30, 40).
void GDiagram::PlaceNewNode(GNode* node, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  node->minRect = {x1, y1, x2 - x1, y2 - y1};
  if (IsManual()) {
    node->rect = node->minRect;
  } else {
    const GPoint at = MoveOutPoint({x1 + (x2 - x1) / 2, y1 + (y2 - y1) / 2}, node);
    node->rect = {at.x, at.y, 0, 0};
  }
}

GNode* GDiagram::AddNodeXY_D(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  GNode* node = newNode();
  PlaceNewNode(node, x1, y1, x2, y2);
  AddNode(node);
  return node;
}

GNode* GDiagram::AddNestedNodeXY_D(int32_t x1, int32_t y1, int32_t x2, int32_t y2, GNode* father) {
  GNode* node = newNode();
  // The father is known before the free spot is searched, so that it does not push its son out.
  node->father = father != nullptr ? father : GetNodeXY(x1 + (x2 - x1) / 2, y1 + (y2 - y1) / 2);
  // The father's own list of sons is not touched in this function before AddNode; just the pointer
  // is set for the search.
  PlaceNewNode(node, x1, y1, x2, y2);
  AddNode(node);
  node->AdjustNested();
  return node;
}

// The node is created at the origin, so with a null father the father is looked up at (w/2, h/2).
// Pass the father whenever a particular one is meant.
GNode* GDiagram::AddNodeInsideLabel_D(int32_t w, int32_t h, float px, float py, GNode* father) {
  GNode* node = AddNestedNodeXY_D(0, 0, w, h, father);
  node->nodeType = 6;
  node->insideX = px;
  node->insideY = py;
  return node;
}

// Manual mode keeps the size and puts the centre where asked; otherwise the node shrinks to a
// point at the nearest spot MoveOutPoint returns. A large move drops the path points outside
// manual mode, while the remaining cases just mark the paths invalid.
void GDiagram::MoveNodeBy(GNode* node, int32_t cx, int32_t cy, bool large) {
  node->matrixV = node->matrixH = -1;
  if (IsManual()) {
    node->rect.x = cx - node->rect.l / 2;
    node->rect.y = cy - node->rect.h / 2;
    if (large) node->SetPathInvalid();
  } else {
    const GPoint at = MoveOutPoint({cx, cy}, node);
    node->rect = {at.x, at.y, 0, 0};
    if (large) node->DelPathPoints();
  }
  if (!large) node->SetPathInvalid();
}

void GDiagram::LargeMoveNode_D(GNode* node, int32_t cx, int32_t cy) { MoveNodeBy(node, cx, cy, true); }

void GDiagram::SmallMoveNode_D(GNode* node, int32_t cx, int32_t cy) { MoveNodeBy(node, cx, cy, false); }

void GDiagram::MoveNode_D(GNode* node, int32_t cx, int32_t cy) {
  const int32_t oldX = node->rect.x + node->rect.l / 2;
  const int32_t oldY = node->rect.y + node->rect.h / 2;
  // The distance is the sum of both axes, and the limit itself is still small: with a limit of 10,
  // a move by (4, 6) is small and one by (5, 6) is large.
  const bool large = smallMoveDist < std::abs(oldX - cx) + std::abs(oldY - cy);
  MoveNodeBy(node, cx, cy, large);
  node->AdjustNested();
  // The shift is measured again instead of taken from the arguments, because MoveOutPoint and
  // AdjustNested may have put the node elsewhere. Asked to go from x 100 to 130 but placed at 140,
  // it moves its contents by 40, so they stay in place relative to it.
  const int32_t dx = node->rect.x + node->rect.l / 2 - oldX;
  const int32_t dy = node->rect.y + node->rect.h / 2 - oldY;
  node->MoveRecursive(dx, dy);
  node->MoveNestedPaths(dx, dy, node);
}

void GDiagram::MoveNodeFather_D(GNode* node, int32_t cx, int32_t cy, GNode* father) {
  // The father changes first, so that the move and the nested adjustment already work with the new
  // one.
  ChangeFather(node, father);
  MoveNode_D(node, cx, cy);
}

void GDiagram::ResizeNode_D(GNode* node, GRectangle r) {
  node->minRect = r;
  // The content rectangle is cut down to the new size but not enlarged with it.
  if (r.l < node->nRect.l) node->nRect.l = r.l;
  if (r.h < node->nRect.h) node->nRect.h = r.h;
  if (!IsManual()) return;
  node->rect = r;
  // The rectangle is already set, so the old and the wanted centre agree and this is a small move
  // of distance zero. It is made for its side effects: matrix places cleared, paths marked and the
  // nesting adjusted.
  MoveNode_D(node, r.x + r.l / 2, r.y + r.h / 2);
}

void GDiagram::SetMinSize_D(GNode* node, int32_t w, int32_t h) {
  node->minRect.l = w;
  node->minRect.h = h;
}

void GDiagram::SetNodeMargins(GNode* node, int32_t top, int32_t bottom, int32_t left, int32_t right) {
  node->topMargin = top;
  node->bottomMargin = bottom;
  node->leftMargin = left;
  node->rightMargin = right;
  // The minimum is raised to fit the margins and not lowered: margins of 5 and 7 lift a minimum
  // length of 10 to 12, while 20 stays.
  if (node->minRect.l < left + right) node->minRect.l = left + right;
  if (node->minRect.h < top + bottom) node->minRect.h = top + bottom;
}

void GDiagram::SetNodeSwimlane(GNode* node, bool swimlane) { node->swimlane = swimlane ? 1 : 0; }

void GDiagram::SetNodeInOutDir_D(GBaseNode* object, direction in, direction out) {
  auto directionBits = [](direction d) {
    const auto bits = static_cast<uint8_t>(d);
    // A value without a known direction bit means no restriction, so that an object does not end
    // up with no side for its paths.
    return (bits & kAllDirections) == 0 ? kAllDirections : bits;
  };
  object->inPathDir = directionBits(in);
  object->outPathDir = directionBits(out);
}

void GDiagram::DelNode(GNode* node) {
  node->DeletePaths();
  node->DeleteLabels();
  // Deleting a son takes it out of this list, so the loop starts from the front again each time;
  // an iterator would not survive. Termination depends on both delete functions detaching the son
  // from its father.
  while (!node->sons.empty()) {
    GBaseNode* son = node->sons.front();
    if (son->kind == ObjectKind::node) {
      DelNode(static_cast<GNode*>(son));
    } else {
      DelSupport(static_cast<GSupport*>(son));
    }
  }
  leaveFather(node);
  nodes->Remove(node);
  ForgetObject(node);
  // This comes last because the steps before it still need the node.
  all->Delete(node);
}

// A null father makes the object top-level. The old father has to be left while the pointer still
// names it.
void GDiagram::ChangeFather(GBaseNode* object, GNode* father) {
  leaveFather(object);
  object->father = father;
  if (father != nullptr) father->AddSon(object);
}
