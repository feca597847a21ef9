// Finding the symbol under a point: lists are searched from the last entry, so the topmost
// symbol wins; a rectangle holds the points on its edges.
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/lines.h"
#include "plano/symbol_painting.h"

namespace {

// Only compartments with a positive adjustment count, the same ones that SyncNodeLabel gives an
// outside label; a hit on one with zero or less is left to the test of the symbol's own area.
bool OutsideHit(const GEGraphicalSymbol& symbol, int32_t x, int32_t y) {
  for (int32_t i = 0; i < symbol.GetCompartmentCount(); ++i) {
    const GECompartment& c = *symbol.GetCompartment(i);
    if (c.GetAdjustment() > 0 && c.HitTest(x, y)) return true;
  }
  return false;
}

// The list may hold raw or owning pointers, as both are dereferenced to the element. The front()
// in the return type is never evaluated, so an empty list is fine and gives null.
template <typename List, typename Test>
auto LastWhere(const List& list, Test test) -> decltype(&*list.front()) {
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (test(**it)) return &**it;
  }
  return nullptr;
}

// In a sequence diagram a lifeline hits its box at any height.
constexpr int32_t kLifelineReach = 5;

}  // namespace

GEPin* GEBox::PinAt(int32_t x, int32_t y) const {
  return LastWhere(pins_, [&](const GEPin& pin) { return pin.ContainsPoint(x, y); });
}

// Each pin is tested together with its labels, so the label of a later pin wins over the body of
// an earlier one.
GEPin* GEBox::PinOrPinLabelAt(int32_t x, int32_t y) const {
  return LastWhere(pins_, [&](const GEPin& pin) { return pin.ContainsPoint(x, y) || OutsideHit(pin, x, y); });
}

// The searches go down the nesting a level a step: a box that holds the point answers for it, so
// no level is looked at twice, and boxes nested however deep cost no stack.

GEGraphicalSymbol* GEBox::InnermostAt(int32_t x, int32_t y) {
  // The caller has already tested this box: neither its own area nor its own pins are looked at
  // here, and the result is never null.
  GEBox* box = this;
  while (true) {
    GEBox* deeper = nullptr;
    // The loop ends at the first inner box that holds the point, so pins of siblings earlier in
    // the list are not reached once a later sibling covers them.
    for (auto it = box->contained_.rbegin(); it != box->contained_.rend() && !deeper; ++it) {
      if (GEPin* pin = (*it)->PinAt(x, y)) return pin;
      if ((*it)->ContainsPoint(x, y)) deeper = *it;
    }
    if (!deeper) return box;
    box = deeper;
  }
}

GEBox* GEBox::InnermostBoxAt(int32_t x, int32_t y) {
  GEBox* box = this;
  while (GEBox* deeper = LastWhere(box->contained_, [&](const GEBox& inner) { return inner.ContainsPoint(x, y); })) {
    box = deeper;
  }
  return box;
}

// The outer box must hold the point before anything inside it is searched, so an inner pin or
// label that sticks out of this box is not found. Null means that neither the box nor its own pins
// and labels were hit.
GEGraphicalSymbol* GEBox::SymbolAt(int32_t x, int32_t y) {
  if (GEPin* pin = PinOrPinLabelAt(x, y)) return pin;
  if (OutsideHit(*this, x, y)) return this;
  if (!ContainsPoint(x, y)) return nullptr;
  GEBox* box = this;
  while (true) {
    GEBox* deeper = nullptr;
    for (auto it = box->contained_.rbegin(); it != box->contained_.rend() && !deeper; ++it) {
      GEBox& inner = **it;
      // Pins and outside labels may lie beyond the inner box's area, so they are tested before it
      // and without needing it.
      if (GEPin* pin = inner.PinOrPinLabelAt(x, y)) return pin;
      if (OutsideHit(inner, x, y)) return &inner;
      if (inner.ContainsPoint(x, y)) deeper = &inner;
    }
    if (!deeper) return box;
    box = deeper;
  }
}

GEBox* GEBox::FatherFor(int32_t l, int32_t t, int32_t r, int32_t b) {
  const auto holds = [&](const GEBox& inner) {
    // The comparisons are strict: a box from 0 to 100 holds 1 to 99 but not 0 to 99. Skipping an
    // active or selected box also rules out everything nested in it.
    return !inner.Active && !inner.Selected && inner.X < l && r < inner.X + inner.Width && inner.Y < t &&
           b < inner.Y + inner.Height;
  };
  GEBox* box = this;
  while (GEBox* deeper = LastWhere(box->contained_, holds)) box = deeper;
  return box;
}

GEGraphicalSymbol* GEDiagram::BoxOrPinAt(int32_t x, int32_t y) const {
  for (auto it = boxes_.rbegin(); it != boxes_.rend(); ++it) {
    GEBox& box = **it;
    // The diagram's list also has boxes owned by other boxes; those are reached through their
    // owner.
    if (box.GetOwner() != this) continue;
    if (GEPin* pin = box.PinOrPinLabelAt(x, y)) return pin;
    if (box.ContainsPoint(x, y)) return box.InnermostAt(x, y);
  }
  return nullptr;
}

namespace {

// The height is ignored. With X 100 and Width 80 the centre is 140, and x from 136 to 144 hits, as
// both bounds are exclusive.
GEBox* LifelineAt(const GEDiagram& diagram, int32_t x) {
  if (diagram.Layout != kSequenceLayout) return nullptr;
  return LastWhere(diagram.Boxes(), [&](const GEBox& box) {
    const int32_t centre = box.X + box.Width / 2;
    return box.GetOwner() == &diagram && centre - kLifelineReach < x && x < centre + kLifelineReach;
  });
}

}  // namespace

GEBox* GEDiagram::SymbolAt(int32_t x, int32_t y) const {
  if (GEBox* lifeline = LifelineAt(*this, x)) return lifeline;
  for (auto it = boxes_.rbegin(); it != boxes_.rend(); ++it) {
    GEBox& box = **it;
    if (box.GetOwner() == this && box.ContainsPoint(x, y)) return box.InnermostBoxAt(x, y);
  }
  return nullptr;
}

GEGraphicalSymbol* GEDiagram::SymbolWithLabelsAt(int32_t x, int32_t y) const {
  // The lifeline comes before pins and labels, so close to it the box itself is returned.
  if (GEBox* lifeline = LifelineAt(*this, x)) return lifeline;
  for (auto it = boxes_.rbegin(); it != boxes_.rend(); ++it) {
    if ((*it)->GetOwner() != this) continue;
    if (GEGraphicalSymbol* found = (*it)->SymbolAt(x, y)) return found;
  }
  return nullptr;
}

GEFreeComment* GEDiagram::FreeCommentAt(int32_t x, int32_t y) const {
  return LastWhere(freeComments_, [&](const GEFreeComment& c) {
    // Unlike the box searches, the right and bottom edges are outside: X 10 with Width 20 covers
    // 10 to 29.
    return c.X <= x && x < c.X + c.Width && c.Y <= y && y < c.Y + c.Height;
  });
}

GEFork* GEDiagram::ForkAt(int32_t x, int32_t y) const {
  return LastWhere(forks_, [&](const GEFork& fork) { return fork.HitTest(x, y); });
}

GELine* GEDiagram::LineAt(int32_t x, int32_t y, const GELine* except) const {
  return LastWhere(lines_, [&](GELine& line) {
    // LineHitTest needs somewhere to put an index; it is dropped here. A null `except` leaves out
    // no line.
    int32_t index = 0;
    return &line != except && LineHitTest(line, x, y, false, index) != kHitNothing;
  });
}

GELine* GEDiagram::LineNear(int32_t x, int32_t y, const GELine* except) const {
  return LastWhere(lines_, [&](GELine& line) { return &line != except && LineNearPoint(line, x, y) != kHitNothing; });
}

bool GEDiagram::AnySymbolAt(int32_t x, int32_t y, GEGraphicalSymbol*& found) const {
  // Lines come first, so a line drawn across a box can be picked; free comments come last. Forks
  // are not searched, and `found` is null after a miss.
  found = LineAt(x, y, nullptr);
  if (!found) found = SymbolWithLabelsAt(x, y);
  if (!found) found = FreeCommentAt(x, y);
  return found != nullptr;
}

GEBox* GEDiagram::FatherFor(int32_t l, int32_t t, int32_t r, int32_t b) const {
  // Only the middle half of the rectangle has to fit: 0 to 100 becomes 25 to 75. Both sizes are
  // taken before the edges move, and the reduced rectangle is also what the nested search gets.
  const int32_t w = r - l, h = b - t;
  l += w / 4;
  r -= w / 4;
  t += h / 4;
  b -= h / 4;
  for (auto it = boxes_.rbegin(); it != boxes_.rend(); ++it) {
    GEBox& box = **it;
    if (box.GetOwner() != this || box.Active || box.Selected) continue;
    if (box.X < l && r < box.X + box.Width && box.Y < t && b < box.Y + box.Height) return box.FatherFor(l, t, r, b);
  }
  return nullptr;
}
