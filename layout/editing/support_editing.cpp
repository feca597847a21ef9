// Editing operations on supports (fork points and free line ends).
#include "darvik/diagram.h"

GSupport* GDiagram::AddSupportXY_D(int32_t x, int32_t y, orientations o, direction in, direction out) {
  GSupport* support = newSupport(o, in, out);
  // minRect keeps the requested point, while rect may end up elsewhere after MoveOutPoint.
  support->minRect = {x, y, 0, 0};
  // Set before MoveOutPoint, which would otherwise treat the node under the point as an obstacle.
  support->father = GetNodeXY(x, y);
  const GPoint at = IsManual() ? GPoint{x, y} : MoveOutPoint({x, y}, support);
  support->rect = {at.x, at.y, 0, 0};
  AddSupport(support);
  support->AdjustNested();
  return support;
}

// Takes the point as given, without MoveOutPoint, and leaves the paths to the caller, as
// MoveSupport_D shows.
void GDiagram::MoveCommonSupport_D(GSupport* support, int32_t x, int32_t y) {
  support->matrixV = support->matrixH = -1;
  support->rect.x = x;
  support->rect.y = y;
  GNode* under = GetNodeXY(x, y);
  if (under != support->father) ChangeFather(support, under);
}

void GDiagram::MoveSupport_D(GSupport* support, int32_t x, int32_t y) {
  MoveCommonSupport_D(support, x, y);
  if (IsManual()) {
    support->SetPathInvalid();
  } else {
    support->DelPathPoints();
  }
}

// A manual diagram keeps the support's place. Otherwise it is pushed out after the change of
// father, so that the new father is exempt.
void GDiagram::SetSupportFather_D(GSupport* support, GNode* father) {
  ChangeFather(support, father);
  if (!IsManual()) {
    support->matrixV = support->matrixH = -1;
    const GPoint at = MoveOutPoint({support->rect.x, support->rect.y}, support);
    support->rect.x = at.x;
    support->rect.y = at.y;
  }
  support->AdjustNested();
}

void GDiagram::ChangeSupportOrientation(GSupport* support, orientations o) {
  support->orientation = o;
  if (!IsManual()) support->DelPathPoints();
}

// The entry in the list of all objects goes last, because each step before it still uses the
// support.
void GDiagram::DelSupport(GSupport* support) {
  support->changeAssociation(nullptr);
  support->DeletePaths();
  if (support->father != nullptr) support->father->DeleteSon(support);
  supports->Remove(support);
  ForgetObject(support);
  all->Delete(support);
}
