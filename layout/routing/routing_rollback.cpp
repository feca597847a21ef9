/*
 * Copies a diagram's geometry on construction and writes it back on Restore. The copies carry no
 * object pointers: both walks go through nodes, supports, paths and labels in list order and match
 * them by position. Between the two, the diagram must stay alive and its lists must keep their
 * objects and order.
 */
#include "routing/routing_rollback.h"

#include "model/lists.h"

RoutingRollback::RoutingRollback(GDiagram& diagram)
    : diagram_(diagram), delta_(diagram.delta), boundingRect_(diagram.boundingRect) {
  for (int32_t i = 0; i < diagram.nodes->Count(); ++i) {
    const GNode* n = itemAt<GNode>(diagram.nodes, i);
    nodes_.push_back({n->rect, n->minRect, n->nRect, {n->topMargin, n->bottomMargin, n->leftMargin, n->rightMargin}});
  }
  for (int32_t i = 0; i < diagram.supports->Count(); ++i) supports_.push_back(itemAt<GSupport>(diagram.supports, i)->rect);
  for (int32_t i = 0; i < diagram.pathList->Count(); ++i) {
    const GPath* path = itemAt<GPath>(diagram.pathList, i);
    points_.push_back(path->points);
    // Labels of all paths share one flat list: if the first path has 2, the second path's start at
    // index 2.
    for (const GLabel* label : path->labels) labels_.push_back({label->x, label->y, label->l, label->h});
  }
}

void RoutingRollback::Restore() const {
  diagram_.delta = delta_;
  diagram_.boundingRect = boundingRect_;
  for (int32_t i = 0; i < diagram_.nodes->Count(); ++i) {
    GNode* n = itemAt<GNode>(diagram_.nodes, i);
    const NodeState& s = nodes_[static_cast<size_t>(i)];
    n->rect = s.rect;
    n->minRect = s.minRect;
    n->nRect = s.nRect;
    n->topMargin = s.margins[0];
    n->bottomMargin = s.margins[1];
    n->leftMargin = s.margins[2];
    n->rightMargin = s.margins[3];
  }
  for (int32_t i = 0; i < diagram_.supports->Count(); ++i) {
    itemAt<GSupport>(diagram_.supports, i)->rect = supports_[static_cast<size_t>(i)];
  }
  size_t label = 0;
  for (int32_t i = 0; i < diagram_.pathList->Count(); ++i) {
    GPath* path = itemAt<GPath>(diagram_.pathList, i);
    // Replaces the whole list, so the route may have gained or lost points meanwhile.
    path->points = points_[static_cast<size_t>(i)];
    for (GLabel* l : path->labels) {
      // The counter runs on across paths, in the order the constructor stored them.
      const LabelState& s = labels_[label++];
      l->x = s.x;
      l->y = s.y;
      l->l = s.l;
      l->h = s.h;
    }
  }
}
