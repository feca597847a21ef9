// Labels of paths, nodes and connectors.
#include "darvik/diagram.h"
#include "darvik/error.h"

void GBaseLabel::MoveRel(int32_t dx, int32_t dy) {
  x += dx;
  y += dy;
}

void GLabel::Delete() {
  if (owner == nullptr || owner->kind != ObjectKind::path) throw GLayoutError("not path label");
  static_cast<GPath*>(owner)->Delete1Label(this);
}

void GNodeLabel::Delete() {
  // A connector's destructor sets the owner of its remaining labels to null, so such a label has
  // no list to leave and this returns quietly, where GLabel::Delete throws.
  if (owner == nullptr) return;
  if (owner->kind == ObjectKind::node) {
    static_cast<GNode*>(owner)->Delete1Label(this);
  } else if (owner->kind == ObjectKind::connector) {
    static_cast<GConnector*>(owner)->Delete1Label(this);
  }
}
