/*
 * Copies by value what a layout run may overwrite and writes it back on request. The constructor
 * records the lists first and then the geometry of the objects found in them; Restore works in the
 * same order. Objects are held by pointer, so a recorded object must still exist when Restore
 * runs.
 */
#include "driver/layout_snapshot.h"

#include "darvik/diagram.h"

LayoutSnapshot::LayoutSnapshot(GDiagram& diagram)
    : d_(diagram),
      layoutStyle_(diagram.currentLayoutStyle),
      keepPlacement_(diagram.keepPlacement),
      bounds_(diagram.boundingRect) {
  // The full list has to stay last here: the loop below takes lists_.back() as the objects to
  // record.
  for (TmyCollection* list : {diagram.nodes, diagram.pathList, diagram.labelList, diagram.supports, diagram.all}) {
    ListState& state = lists_.emplace_back(ListState{list, {}});
    for (int32_t i = 0; i < list->Count(); ++i) state.items.push_back(list->Get(i));
  }
  for (GVisualDiagramObject* object : lists_.back().items) Keep(object);
}

void LayoutSnapshot::Keep(GVisualDiagramObject* object) {
  switch (object->kind) {
    case ObjectKind::node: {
      auto* node = static_cast<GNode*>(object);
      baseNodes_.push_back({node, node->rect, node->nRect, node->father, node->sons, node->matrixV, node->matrixH});
      break;
    }
    case ObjectKind::support: {
      auto* support = static_cast<GSupport*>(object);
      // The content rectangle and the sons stay empty for a support; Restore skips both unless the
      // object is a node.
      baseNodes_.push_back({support, support->rect, {}, support->father, {}, support->matrixV, support->matrixH});
      break;
    }
    case ObjectKind::path: {
      auto* path = static_cast<GPath*>(object);
      paths_.push_back({path, path->points, path->invalid});
      break;
    }
    case ObjectKind::label: {
      auto* label = static_cast<GBaseLabel*>(object);
      labels_.push_back({label, {label->x, label->y, label->l, label->h}, label->segment});
      break;
    }
    default:
      break;
  }
}

void LayoutSnapshot::Restore() const {
  for (const ListState& state : lists_) {
    state.list->Clear();
    for (GVisualDiagramObject* object : state.items) {
      state.list->Add(object);
      // Cutting into components points an object at its sub-diagram, so the old owner is set again
      // along with the list entry.
      object->diagram = &d_;
    }
  }
  for (const BaseNodeState& s : baseNodes_) {
    s.object->rect = s.rect;
    s.object->father = s.father;
    s.object->matrixV = s.matrixV;
    s.object->matrixH = s.matrixH;
    if (s.object->kind != ObjectKind::node) continue;
    auto* node = static_cast<GNode*>(s.object);
    node->nRect = s.content;
    node->sons = s.sons;
  }
  for (const PathState& s : paths_) {
    s.path->points = s.points;
    s.path->invalid = s.invalid;
  }
  for (const LabelState& s : labels_) {
    s.label->x = s.place.x;
    s.label->y = s.place.y;
    s.label->l = s.place.l;
    s.label->h = s.place.h;
    s.label->segment = s.segment;
  }
  d_.currentLayoutStyle = layoutStyle_;
  d_.keepPlacement = keepPlacement_;
  d_.boundingRect = bounds_;
}
