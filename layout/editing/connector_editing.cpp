// Editing operations on connectors.
#include "darvik/diagram.h"

GConnector* GDiagram::addConnector_D(GNode* node) {
  auto* connector = new GConnector(node);
  node->connectors.Add(connector);
  return connector;
}

// The setters here share one pattern: change the connector, then mark the paths at it invalid so
// that they are routed to its new shape or place.
void GDiagram::setConnectorAlignment_D(GConnector* c, ConnectorAlignment a) {
  c->setAlignment(a);
  c->SetPathInvalid();
}

void GDiagram::setConnectorOffsets_D(GConnector* c, float px, float py) {
  c->setOffsets(px, py);
  c->SetPathInvalid();
}

void GDiagram::setConnectorPosition_D(GConnector* c, int32_t x, int32_t y) {
  c->setPosition(x, y);
  c->SetPathInvalid();
}

void GDiagram::setConnectorSize_D(GConnector* c, int32_t w, int32_t h) {
  c->setSize(w, h);
  c->SetPathInvalid();
}

void GDiagram::setPathBeginConnector_D(GPath* path, GConnector* c) {
  path->setBeginConnector(c);
  // Null is a legal argument and is passed on to the path; it just leaves no connector whose paths
  // could be marked.
  if (c != nullptr) c->SetPathInvalid();
}

void GDiagram::setPathEndConnector_D(GPath* path, GConnector* c) {
  path->setEndConnector(c);
  if (c != nullptr) c->SetPathInvalid();
}

// Paths refer to the connector by plain pointer, so the references at both ends are cleared before
// it is deleted. The two tests are independent because a path from the node back to itself may use
// the connector at both ends.
void GDiagram::delConnector_D(GConnector* c) {
  for (GPath* path : c->node->paths) {
    if (path->beginConnector == c) {
      path->beginConnector = nullptr;
      path->invalid = 1;
    }
    if (path->endConnector == c) {
      path->endConnector = nullptr;
      path->invalid = 1;
    }
  }
  c->node->connectors.Remove(c);
  delete c;
}
