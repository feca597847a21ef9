// Connected components moved out of a diagram into sub-diagrams and handed back. The objects
// themselves never change: the editor holds pointers to them.
#include "driver/sub_diagrams.h"

#include <deque>
#include <unordered_set>
#include <vector>

#include "darvik/diagram.h"

namespace {

// Works for the source diagram and a sub-diagram alike, which lets the callers pair up the two
// lists of one kind. Other kinds give null, and the cutting functions leave such objects where
// they are.
TmyCollection* listOfKind(GDiagram& d, ObjectKind kind) {
  switch (kind) {
    case ObjectKind::node:
      return d.nodes;
    case ObjectKind::path:
      return d.pathList;
    case ObjectKind::label:
      return d.labelList;
    case ObjectKind::support:
      return d.supports;
    default:
      return nullptr;
  }
}

// Breadth-first walk over nodes and supports; visited flags by collection index.
class ComponentWalk {
 public:
  // The flags start at zero, meaning unseen, and are sized once. The diagram's lists must
  // therefore keep their numbering between calls of From on the same walk, which is why
  // CutIntoComponents filters them at the end.
  explicit ComponentWalk(GDiagram& d)
      : d_(d),
        nodeSeen_(static_cast<size_t>(d.nodes->Count())),
        supportSeen_(static_cast<size_t>(d.supports->Count())),
        pathSeen_(static_cast<size_t>(d.pathList->Count())) {
    objects_.reserve(static_cast<size_t>(d.all->Count()));
  }

  // An object is marked when it is queued, not when it is taken out, so two paths between the same
  // nodes cannot queue the far node twice. The result is moved out of objects_; the clear at the
  // next call makes the vector usable again.
  std::vector<GVisualDiagramObject*> From(GBaseNode* start) {
    objects_.clear();
    Queue(start);
    while (!queue_.empty()) {
      GBaseNode* object = queue_.front();
      queue_.pop_front();
      objects_.push_back(object);
      if (object->kind == ObjectKind::node) TakeNodeParts(static_cast<GNode*>(object));
      // Together with the sons queued in TakeNodeParts this keeps nesting whole: entering at a son
      // brings in its father, and through the father the other sons.
      Queue(object->father);
      for (GPath* path : object->paths) TakePath(path, object);
    }
    return std::move(objects_);
  }

 private:
  void TakeNodeParts(GNode* node) {
    // Labels need no seen flag, since they are reached through their owner and a node leaves the
    // queue once.
    for (GNodeLabel* label : node->labels) objects_.push_back(label);
    for (GBaseNode* son : node->sons) Queue(son);
    for (GConnector* connector : node->connectors) {
      for (GNodeLabel* label : connector->labels) objects_.push_back(label);
    }
  }

  void TakePath(GPath* path, const GBaseNode* from) {
    // A path that does not affect the layout joins nothing: it and its labels stay behind, and the
    // walk does not cross it. It is also left unmarked.
    if (path->affectsLayout == 0 || !Unseen(pathSeen_, path)) return;
    objects_.push_back(path);
    for (GLabel* label : path->labels) objects_.push_back(label);
    // Coming from A along a path A to B queues B. For a path from A to A this gives A again, which
    // Queue drops as already seen.
    Queue(path->startNode == from ? path->endNode : path->startNode);
  }

  void Queue(GBaseNode* object) {
    if (object == nullptr) return;
    if (!Unseen(object->kind == ObjectKind::node ? nodeSeen_ : supportSeen_, object)) return;
    queue_.push_back(object);
  }

  // Marks the object; false when it was marked already or is no object of this diagram.
  bool Unseen(std::vector<uint8_t>& seen, const GVisualDiagramObject* object) {
    // The owner is tested before the index, because an index counts within the owner's list and
    // would pick a wrong flag for an object of another diagram.
    if (object->diagram != &d_ || object->index < 0 || static_cast<size_t>(object->index) >= seen.size()) return false;
    uint8_t& mark = seen[static_cast<size_t>(object->index)];
    if (mark != 0) return false;
    mark = 1;
    return true;
  }

  GDiagram& d_;
  std::vector<uint8_t> nodeSeen_, supportSeen_, pathSeen_;
  std::deque<GBaseNode*> queue_;
  std::vector<GVisualDiagramObject*> objects_;
};

// A sub-diagram laid out as the diagram is, still empty.
GDiagram* emptySubOf(const GDiagram& d) {
  auto* sub = new GDiagram();
  sub->delta = d.delta;
  sub->mode = d.mode;
  sub->detourWork = d.detourWork;
  return sub;
}

// A sub-diagram holding the objects, which the diagram still lists.
GDiagram* moveOut(GDiagram& d, const std::vector<GVisualDiagramObject*>& objects,
                  std::unordered_set<const GVisualDiagramObject*>& moved) {
  GDiagram* sub = emptySubOf(d);
  for (GVisualDiagramObject* object : objects) {
    if (listOfKind(d, object->kind) == nullptr) continue;
    listOfKind(*sub, object->kind)->Add(object);
    sub->all->Add(object);
    object->diagram = sub;
    moved.insert(object);
  }
  return sub;
}

}  // namespace

// The callback runs while the diagram still lists the objects it has been given. A component must
// not be handed back from inside the callback, since the filter below would drop it again.
void CutIntoComponents(GDiagram& d, const std::function<void(GDiagram*)>& take) {
  ComponentWalk walk(d);
  std::unordered_set<const GVisualDiagramObject*> moved;
  for (TmyCollection* starts : {d.nodes, d.supports}) {
    for (int32_t i = 0; i < starts->Count(); ++i) {
      auto* start = static_cast<GBaseNode*>(starts->Get(i));
      // Being moved out changes the owner, so this test skips starts already taken. With nodes A,
      // B, C and a path from A to B, the start A takes A and B, B is skipped, and C opens the
      // second component.
      if (start->diagram == &d) take(moveOut(d, walk.From(start), moved));
    }
  }
  for (TmyCollection* list : {d.nodes, d.pathList, d.labelList, d.supports, d.all}) {
    std::vector<GVisualDiagramObject*> items = list->Hide();
    for (GVisualDiagramObject* object : items) {
      if (moved.count(object) == 0) list->Add(object);
    }
  }
}

GDiagram* GDiagram::GetConnectedComponent(GBaseNode* start) {
  std::vector<GVisualDiagramObject*> objects = ComponentWalk(*this).From(start);
  return GetSubDiagram(objects.data(), static_cast<int32_t>(objects.size()));
}

// Unlike moveOut, this takes the objects off the diagram's lists at once, so the diagram is
// consistent after the call, at the price of a removal from two lists per object.
GDiagram* GDiagram::GetSubDiagram(GVisualDiagramObject** objects, int32_t count) {
  GDiagram* sub = emptySubOf(*this);
  for (int32_t i = 0; i < count; ++i) {
    GVisualDiagramObject* object = objects[i];
    TmyCollection* kindList = listOfKind(*this, object->kind);
    if (kindList == nullptr) continue;
    all->Remove(object);
    kindList->Remove(object);
    listOfKind(*sub, object->kind)->Add(object);
    sub->all->Add(object);
    object->diagram = sub;
  }
  return sub;
}

// Takes over the sub-diagram and deletes it, so the caller's pointer is dead afterwards. The shift
// comes first, while the sub-diagram still holds just its own objects. They are appended kind by
// kind, so their order in the full list can differ from the one before the cut.
void GDiagram::AddSubDiagram(GDiagram* sub, int32_t dx, int32_t dy) {
  sub->MoveRel(dx, dy);
  for (ObjectKind kind : {ObjectKind::node, ObjectKind::path, ObjectKind::support, ObjectKind::label}) {
    const TmyCollection* from = listOfKind(*sub, kind);
    for (int32_t i = 0; i < from->Count(); ++i) {
      GVisualDiagramObject* object = from->Get(i);
      object->diagram = this;
      listOfKind(*this, kind)->Add(object);
      all->Add(object);
    }
  }
  // The sub-diagram only borrowed the objects: destroying it must delete none of them.
  sub->all->Clear();
  delete sub;
}

void GDiagram::clearMatrixInfo() {
  for (TmyCollection* list : {nodes, supports}) {
    for (int32_t i = 0; i < list->Count(); ++i) {
      auto* object = static_cast<GBaseNode*>(list->Get(i));
      object->matrixV = object->matrixH = -1;
    }
  }
}
