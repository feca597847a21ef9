// The diagram container: collections, factories, registration, distances and identifiers.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "darvik/diagram.h"
#include "model/rects.h"
#include "container/distances.h"

// Holds the objects of a diagram in one list per kind plus a common list, and builds, registers,
// finds and frees them. The new... factories only create; an object belongs to the diagram once it
// is added to its kind list and to all. Since all does not number, an object's index stays its
// position in its kind list. Reading takes another path: GetObjectA looks an id up and otherwise
// creates and registers an object by type name.
GDiagram::GDiagram()
    : clusters(new TmyCollection(2, 2, true)),
      nodes(new TmyCollection(256, 256, true)),
      pathList(new TmyCollection(512, 512, true)),
      labelList(new TmyCollection(256, 256, true)),
      supports(new TmyCollection(128, 128, true)),
      all(new TmyCollection(1024, 1024, false)) {}

// Objects are deleted once, through all, while the kind lists still exist; the lists themselves go
// afterwards.
GDiagram::~GDiagram() {
  all->DeleteAll();
  delete clusters;
  delete nodes;
  delete pathList;
  delete labelList;
  delete all;
  delete supports;
}

GNode* GDiagram::newNode() { return new GNode(this); }
GPath* GDiagram::newPath() { return new GPath(this); }
GLabel* GDiagram::newLabel() { return new GLabel(this); }
GNodeLabel* GDiagram::newNodeLabel() { return new GNodeLabel(this); }
GSupport* GDiagram::newSupport(orientations o, direction, direction) { return new GSupport(this, o); }

// The father must be set before the call, as it is only looked at here to enter the node among its
// sons.
void GDiagram::AddNode(GNode* node) {
  if (node->father != nullptr) node->father->AddSon(node);
  nodes->Add(node);
  all->Add(node);
}

void GDiagram::AddSupport(GSupport* support) {
  if (support->father != nullptr) support->father->AddSon(support);
  supports->Add(support);
  all->Add(support);
}

void GDiagram::AddPath(GPath* path) {
  pathList->Add(path);
  all->Add(path);
  path->FixEnds();
}

// The lowest index wins where nodes overlap. The result is whatever node IsUnder hands back, not
// necessarily the list entry asked.
GNode* GDiagram::GetNodeXY(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < nodes->Count(); ++i) {
    if (GNode* found = static_cast<GNode*>(nodes->Get(i))->IsUnder(x, y)) return found;
  }
  return nullptr;
}

// The comparison uses the adjusted value, so Finish runs only when the stored distance really
// grew; an equal or smaller one is just stored.
void GDiagram::SetDelta(int32_t value) {
  const int32_t old = delta;
  delta = evenDistance(value);
  if (delta > old) Finish();
}

void GDiagram::SetLabelNodeDelta(int32_t value) {
  const int32_t old = labelNodeDelta;
  labelNodeDelta = evenDistance(value);
  if (labelNodeDelta > old) Finish();
}

GRectangle GDiagram::BoundingRect(bool withPathsAndLabels) {
  bool found = false;
  GRectangle bounds{0, 0, 1, 1};
  for (int32_t i = 0; i < all->Count(); ++i) {
    GVisualDiagramObject* object = all->Get(i);
    if (!withPathsAndLabels && (object->kind == ObjectKind::path || object->kind == ObjectKind::label)) continue;
    const GRectangle box = object->kind == ObjectKind::node
                               ? static_cast<GNode*>(object)->getBoundsWithConnectors()
                               : object->BoundingRect();
    // The first box replaces the starting rectangle instead of being united with it, or the origin
    // would always count as covered. With no object counted, 0, 0, 1, 1 is the answer.
    bounds = found ? unite(bounds, box) : box;
    found = true;
  }
  boundingRect = bounds;
  return bounds;
}

void GDiagram::MoveRel(int32_t dx, int32_t dy) {
  for (int32_t i = 0; i < all->Count(); ++i) all->Get(i)->MoveRel(dx, dy);
}

char* GDiagram::GetNextID(char* buffer) {
  ++lastId;
  std::sprintf(buffer, "%d", lastId);
  return buffer;
}

// Keeps GetNextID ahead of ids already in use: with lastId 5, "12ab" raises it to 12 and the next
// id is "13". Text without leading digits changes nothing.
void GDiagram::AddId(const char* text) {
  // Read as the text format reads integers: leading digits with an optional sign.
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text) return;
  if (value > lastId && value <= INT32_MAX) lastId = static_cast<int32_t>(value);
}

// While the read index exists it alone is searched, so an object is found only after
// IdentifierRead; otherwise all is scanned.
GVisualDiagramObject* GDiagram::GetObjectFromID(const char* text) const {
  if (readIndex_ == nullptr) return all->FindById(text);
  const auto found = readIndex_->find(text);
  return found == readIndex_->end() ? nullptr : found->second;
}

// Call this once the id is set, because the entry is keyed by its present value.
void GDiagram::IdentifierRead(GVisualDiagramObject* object) {
  if (readIndex_ != nullptr) readIndex_->emplace(object->id, object);
}

// Nodes and paths are listed directly, without the father link of AddNode or the FixEnds of
// AddPath, as the object is still blank. The diagram already owns the result; an unknown type
// gives null.
GVisualDiagramObject* GDiagram::GetObjectFromType(const char* typeName) {
  const std::string type = typeName;
  if (type == "node") {
    GNode* node = newNode();
    nodes->Add(node);
    all->Add(node);
    return node;
  }
  if (type == "label") {
    GLabel* label = newLabel();
    labelList->Add(label);
    all->Add(label);
    return label;
  }
  if (type == "path") {
    GPath* path = newPath();
    pathList->Add(path);
    all->Add(path);
    return path;
  }
  if (type == "cluster") {
    auto* cluster = new GCluster(this);
    clusters->Add(cluster);
    all->Add(cluster);
    return cluster;
  }
  if (type == "support") {
    GSupport* support = newSupport(orientations::horizontal, direction::any, direction::any);
    AddSupport(support);
    return support;
  }
  return nullptr;
}

// An object found by id is returned whatever its type. A new one is not given the id here.
GVisualDiagramObject* GDiagram::GetObjectA(const char* typeName, const char* id) {
  if (GVisualDiagramObject* found = GetObjectFromID(id)) return found;
  return GetObjectFromType(typeName);
}

// Must run while the object is still alive, since its kind and support count are read. It stays in
// the diagram's own lists.
void GDiagram::ForgetObject(GVisualDiagramObject* object) {
  // Clusters and associated supports only point at objects; they must not keep a deleted one.
  for (int32_t i = 0; i < clusters->Count(); ++i) {
    auto& members = static_cast<GCluster*>(clusters->Get(i))->members;
    members.erase(std::remove(members.begin(), members.end(), object), members.end());
  }
  if (object->kind != ObjectKind::path || static_cast<GPath*>(object)->associatedSupports == 0) return;
  for (int32_t i = 0; i < supports->Count(); ++i) {
    auto* support = static_cast<GSupport*>(supports->Get(i));
    if (support->associatedPath == object) support->changeAssociation(nullptr);
  }
}

GDiagram* CreDiagram(int delta, int smallMoveDist) {
  auto* diagram = new GDiagram();
  diagram->delta = evenDistance(delta);
  diagram->smallMoveDist = smallMoveDist;
  return diagram;
}

// The label distance is capped at delta: adjusted values of 20 and 30 store 20 for both.
GDiagram* CreDiagram(int delta, int smallMoveDist, int labelNodeDelta) {
  auto* diagram = new GDiagram();
  diagram->delta = evenDistance(delta);
  diagram->labelNodeDelta = std::min(evenDistance(labelNodeDelta), diagram->delta);
  diagram->smallMoveDist = smallMoveDist;
  return diagram;
}

void DelDiagram(GDiagram* diagram) { delete diagram; }

void FreeMemory(float* points) { delete[] points; }
