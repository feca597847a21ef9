// Editing operations on paths and their labels.
#include "darvik/diagram.h"

// A node may be joined to itself, a support may not and gives null. Callers must be ready for
// that.
GPath* GDiagram::addPath_D(GVisualDiagramObject* start, GVisualDiagramObject* end) {
  if (start == end && start->kind == ObjectKind::support) return nullptr;
  GPath* path = newPath();
  // A line that ends on another line ends on a new support sitting on that line.
  auto endObject = [this, path](GVisualDiagramObject* object) -> GBaseNode* {
    if (object->kind == ObjectKind::node || object->kind == ObjectKind::support) {
      return static_cast<GBaseNode*>(object);
    }
    GSupport* support = AddSupportXY_D(0, 0, orientations::any, direction::up, direction::down);
    if (object->kind == ObjectKind::path) support->changeAssociation(static_cast<GPath*>(object));
    // One end on a line is enough to make the whole path a polyline, and SetPathType refuses to
    // turn associated paths rectilinear.
    path->shape = pathtype::polyline;
    return support;
  };
  path->startNode = endObject(start);
  path->endNode = endObject(end);
  // Manual mode marks the new path for routing, except when it runs from a node to itself.
  if (IsManual() && path->startNode != path->endNode) path->invalid = 1;
  AddPath(path);
  return path;
}

// The path leaves the old end objects before the pointers are overwritten, since these are the way
// to reach them. FixEnds comes after the connectors are sorted out, so it sees the final ends.
// Both new ends are used without a null check in this function.
void GDiagram::ChangePathEnds_D(GPath* path, GBaseNode* start, GBaseNode* end) {
  path->startNode->Del1Path(path);
  path->endNode->Del1Path(path);
  path->startNode = start;
  path->endNode = end;
  // A connector of a node the path no longer touches would dangle once that node is deleted.
  if (path->beginConnector != nullptr && path->beginConnector->node != start) path->beginConnector = nullptr;
  if (path->endConnector != nullptr && path->endConnector->node != end) path->endConnector = nullptr;
  path->FixEnds();
  path->invalid = 1;
}

void GDiagram::SetPathType(GPath* path, pathtype t) {
  // The request is dropped without notice and the path keeps its former type.
  if (t == pathtype::rectilinear && path->isAssociated()) return;
  path->shape = t;
  // With fewer than two points there is no drawn route that the new type could make wrong.
  if (t == pathtype::rectilinear && path->points.size() >= 2) path->invalid = 1;
}

void GDiagram::SetPathPoint_D(GPath* path, GPoint* pointArray, int32_t n) { path->SetPoint(pointArray, n); }

// Dropping the points is how a new route is asked for; in manual mode the user's points stay.
void GDiagram::ReroutePath_D(GPath* path) {
  if (!IsManual()) path->DelPoint();
}

void GDiagram::DelPath(GPath* path) {
  path->Delete();
  pathList->Remove(path);
  ForgetObject(path);
  // As with nodes and labels, the full list deletes the object, so it must be off the other list
  // and forgotten before this.
  all->Delete(path);
}

// Shared end of the functions that add labels: the caller has put the label into its owner's own
// list, and this enters it in the diagram's two. The position is left unset here; only the size is
// known.
void GDiagram::RegisterLabel(GBaseLabel* label, GVisualDiagramObject* owner, int32_t width, int32_t height) {
  label->owner = owner;
  label->l = width;
  label->h = height;
  labelList->Add(label);
  all->Add(label);
}

GLabel* GDiagram::AddPathLabel_D(GPath* path, int32_t width, int32_t height, label_adj a) {
  GLabel* label = newLabel();
  label->adjustment = a;
  path->AddLabel(label);
  RegisterLabel(label, path, width, height);
  return label;
}

GNodeLabel* GDiagram::AddNodeOutsideLabel_D(GNode* node, int32_t width, int32_t height, nodelabel_adj a) {
  GNodeLabel* label = newNodeLabel();
  label->adjustment = a;
  node->labels.Add(label);
  RegisterLabel(label, node, width, height);
  return label;
}

GNodeLabel* GDiagram::AddConnectorLabel_D(GConnector* c, int32_t width, int32_t height, connectorlabel_adj a) {
  GNodeLabel* label = newNodeLabel();
  // The casts keep the low byte and extend its sign, so a byte of 0xFE arrives as -2 and not as
  // 254.
  label->adjustment = static_cast<nodelabel_adj>(static_cast<int16_t>(static_cast<int8_t>(a)));
  c->labels.Add(label);
  RegisterLabel(label, c, width, height);
  return label;
}

void GDiagram::SetLabelRect_D(GBaseLabel* label, GRectangle r) {
  label->x = r.x;
  label->y = r.y;
  label->l = r.l;
  label->h = r.h;
}

// The label first detaches itself while its owner is still known, then leaves the lists, and is
// deleted at the end.
void GDiagram::DelLabel(GBaseLabel* label) {
  label->Delete();
  labelList->Remove(label);
  ForgetObject(label);
  all->Delete(label);
}
