// Setting up and tearing down the routing structure: while it exists every length of the
// diagram is doubled, so that a route can run exactly halfway between two objects.
#include <cstdint>

#include "darvik/diagram.h"
#include "model/lists.h"
#include "darvik/error.h"
#include "model/rects.h"
#include "routing/route_search.h"
#include "routing/route_structure.h"

namespace {

// Every doubled value, and the routing box around them, must stay inside 32 bits.
void checkRange(int64_t value) {
  if (!InCoordinateRange(value)) throw GLayoutError("coordinates out of range");
}

void checkRect(const GRectangle& r) {
  checkRange(r.x);
  checkRange(r.y);
  // The sum is formed in 64 bits, since in 32 bits it could overflow before checkRange sees it.
  checkRange(int64_t{r.x} + r.l);
  checkRange(int64_t{r.y} + r.h);
}

// The shift rounds down on both sides of zero, where division would round towards it: half(-3) is
// -2, not -1.
int32_t half(int32_t v) { return v >> 1; }

}  // namespace

// All checks run before the first doubling, so a value out of range throws while the diagram is
// still unchanged.
void GDiagram::InitRouteStructSpec_s() {
  checkRange(delta);
  for (int32_t i = 0; i < nodes->Count(); ++i) {
    const GNode* n = itemAt<GNode>(nodes, i);
    for (const GRectangle& r : {n->rect, n->minRect, n->nRect}) checkRect(r);
    for (int32_t m : {n->topMargin, n->bottomMargin, n->leftMargin, n->rightMargin}) checkRange(m);
  }
  for (int32_t i = 0; i < supports->Count(); ++i) checkRect(itemAt<GSupport>(supports, i)->rect);
  for (int32_t i = 0; i < pathList->Count(); ++i) {
    for (const GPoint& p : itemAt<GPath>(pathList, i)->points) {
      checkRange(p.x);
      checkRange(p.y);
    }
  }

  delta *= 2;
  for (int32_t i = 0; i < nodes->Count(); ++i) {
    GNode* n = itemAt<GNode>(nodes, i);
    n->rect = {n->rect.x * 2, n->rect.y * 2, n->rect.l * 2, n->rect.h * 2};
    // Only the sizes of minRect and nRect are doubled; their x and y stay as they are, here and in
    // DoneRouteStruct.
    n->minRect.l *= 2;
    n->minRect.h *= 2;
    n->nRect.l *= 2;
    n->nRect.h *= 2;
    n->topMargin *= 2;
    n->bottomMargin *= 2;
    n->leftMargin *= 2;
    n->rightMargin *= 2;
  }
  for (int32_t i = 0; i < supports->Count(); ++i) {
    GSupport* s = itemAt<GSupport>(supports, i);
    // The support's own size is overwritten, not doubled, so DoneRouteStruct cannot halve it back
    // and sets it to 0.
    s->rect = {s->rect.x * 2, s->rect.y * 2, 2, 2};
  }
  for (int32_t i = 0; i < pathList->Count(); ++i) {
    for (GPoint& p : itemAt<GPath>(pathList, i)->points) p = {p.x * 2, p.y * 2};
  }
}

traserect* GDiagram::InitRouteStruct() {
  InitRouteStructSpec_s();
  return BuildRouteStruct(*this);
}

traserect* BuildRouteStruct(GDiagram& diagram) {
  TmyCollection* const nodes = diagram.nodes;
  TmyCollection* const supports = diagram.supports;
  // delta is doubled already: a distance of 10 arrives as 20, and the box is widened by 40.
  const GRectangle box = widened(diagram.BoundingRect(false), 2 * diagram.delta);
  const int32_t objectCount = nodes->Count() + supports->Count();
  auto* structure = new traserect(box.Left(), box.Top(), box.Right(), box.Bottom(), objectCount * 6 + 5);
  try {
    for (int32_t i = 0; i < objectCount; ++i) {
      const bool node = i < nodes->Count();
      // Objects are numbered nodes first, then supports: with 3 nodes, object 3 is item 0 of
      // supports.
      const GRectangle& r = node ? itemAt<GBaseNode>(nodes, i)->rect : itemAt<GBaseNode>(supports, i - nodes->Count())->rect;
      structure->InsertRect(r.Left(), r.Top(), r.Right(), r.Bottom(), i);
    }
    structure->MergeAll();
    structure->SetLineCoords();
    structure->BuildObjectSides(objectCount);
    structure->LayOut();
    for (int32_t i = 0; i < nodes->Count(); ++i) {
      if (itemAt<GNode>(nodes, i)->swimlane != 0) structure->SetAnySwimlane(true);
    }
  } catch (...) {
    // The caller has no pointer yet, so the structure must be freed here before the exception goes
    // on.
    delete structure;
    throw;
  }
  return structure;
}

void GDiagram::DoneRouteStruct(traserect* structure) {
  delete structure;
  for (int32_t i = 0; i < supports->Count(); ++i) {
    GSupport* s = itemAt<GSupport>(supports, i);
    // This comes before Normalize_internal, which therefore meets the supports without extent, in
    // lengths still doubled.
    s->rect.l = 0;
    s->rect.h = 0;
  }
  Normalize_internal(false, true);
  delta = half(delta);
  for (int32_t i = 0; i < nodes->Count(); ++i) {
    GNode* n = itemAt<GNode>(nodes, i);
    const GRectangle r = n->rect;
    // Both edges are halved and the size is their difference, so edges that coincide still do
    // afterwards: x 3 and l 3 have edges 3 and 6, which become 1 and 3, a width of 2 where half(3)
    // would give 1.
    n->rect = {half(r.x), half(r.y), half(r.x + r.l) - half(r.x), half(r.y + r.h) - half(r.y)};
    n->minRect.l = half(n->minRect.l);
    n->minRect.h = half(n->minRect.h);
    n->nRect.l = half(n->nRect.l);
    n->nRect.h = half(n->nRect.h);
    n->topMargin = half(n->topMargin);
    n->bottomMargin = half(n->bottomMargin);
    n->leftMargin = half(n->leftMargin);
    n->rightMargin = half(n->rightMargin);
  }
  for (int32_t i = 0; i < supports->Count(); ++i) {
    GSupport* s = itemAt<GSupport>(supports, i);
    s->rect.x = half(s->rect.x);
    s->rect.y = half(s->rect.y);
  }
  for (int32_t i = 0; i < pathList->Count(); ++i) {
    // The same rounding as for the node edges, so a point on an edge stays on it.
    for (GPoint& p : itemAt<GPath>(pathList, i)->points) p = {half(p.x), half(p.y)};
  }
  BoundingRect(true);
}
