// What a press in the idle window means: a drag of the active symbol (a move, a resize, a line
// drag), a move of the selection, another symbol made active, a lasso or the page border.
#include <cstdlib>

#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/editor_window.h"
#include "plano/lines.h"
#include "plano/session.h"
#include "plano/symbol_painting.h"

namespace {

// A press inside a box that lies over another symbol hands the drag on to that one; nesting
// is never this deep.
constexpr int32_t kMaxHandOvers = 32;

GERect BoundsOf(const GEGraphicalObject& symbol) {
  return {symbol.X, symbol.Y, symbol.X + symbol.Width, symbol.Y + symbol.Height};
}

bool IsBoxLike(const GEGraphicalSymbol& symbol) { return symbol.IsBox() || symbol.IsPin() || symbol.IsFreeComment(); }

// Null when nothing lies at the point, because the result starts as null before the diagram is
// asked.
GEGraphicalSymbol* SymbolUnder(const GEDiagram& diagram, int32_t x, int32_t y) {
  GEGraphicalSymbol* hit = nullptr;
  diagram.AnySymbolAt(x, y, hit);
  return hit;
}

// Without a fork the rectangle stays as GERect constructs it, so callers need no null check of
// their own.
GERect ForkBounds(GEGraphicalSymbol* fork) {
  GERect bounds;
  if (fork) fork->GetBounds(bounds);
  return bounds;
}

}  // namespace

// The active symbol gets the first chance at the press. If it does not take it, it is deactivated
// and the symbol under the mouse decides: a selected one arms a move of the whole selection,
// another is made active and tried at once, and empty ground clears the selection and arms a lasso
// or page border. SetActiveSymbol may leave another diagram active, so active_ is compared with
// the local pointer after each call before going on.
void GESession::LeftMouseDownAt(int32_t x, int32_t y) {
  GEDiagram* diagram = active_;
  if (!diagram || !window_) return;
  // The window reads this code at the first mouse move and asks the host with it. Zero means no
  // question, so a code left from an earlier press must not survive here.
  record_.EventType = 0;
  if (diagram->GetActiveSymbol()) {
    if (StartDragOnActive(x, y)) return;
    if (active_ != diagram) return;
    diagram->SetActiveSymbol(nullptr);
    if (active_ != diagram) return;
  }
  GEGraphicalSymbol* hit = SymbolUnder(*diagram, x, y);
  if (hit && hit->Selected && diagram->GetSelectionSize() > 0) {
    record_.SymbolId = hit->GetId();
    record_.EventType = cbt_StartMoveBox;
    // The rubber rectangle spans the whole selection, not just the symbol that was hit.
    GERect rect;
    diagram->GetSelectionRect(rect);
    window_->ArmMove(rect);
  } else if (hit) {
    diagram->SetActiveSymbol(hit);
    // Only the pointer is compared until the symbol is known to be active, so a symbol that did
    // not become active is not touched.
    if (active_ == diagram && diagram->GetActiveSymbol() == hit) StartDragOnActive(x, y);
  } else {
    ClearSelectionArea();
    if (active_ == diagram) ArmLassoOrPageBorder(x, y);
  }
}

// Needs an active diagram with an active symbol. True means the press is used up, even if no drag
// was armed; false lets the caller look for another symbol. The record gets the symbol and point
// here, before the branches add their event code.
bool GESession::StartDragOnActive(int32_t x, int32_t y) {
  GEGraphicalSymbol* symbol = active_->GetActiveSymbol();
  record_.SymbolId = symbol->GetId();
  record_.MouseX = x;
  record_.MouseY = y;
  if (IsBoxLike(*symbol)) return StartDragOnBox(symbol, x, y);
  if (symbol->IsLine()) return StartDragOnLine(*static_cast<GELine*>(symbol), x, y);
  return false;
}

// Each round tests the current box: outside its border area (0) only a compartment can take the
// press, on an edge or corner a resize starts, and inside (1) the box moves unless another symbol
// is found at the point. That symbol then becomes active and is tested in the next round.
bool GESession::StartDragOnBox(GEGraphicalSymbol*& symbol, int32_t x, int32_t y) {
  GEDiagram* diagram = active_;
  for (int32_t handOvers = 0; handOvers < kMaxHandOvers; ++handOvers) {
    // Reset in every round, since -1 marks a drag of the symbol itself rather than of one of its
    // compartments.
    window_->Drag().grabbed = -1;
    const GERect bounds = BoundsOf(*symbol);
    const int32_t flags = BorderTest(bounds, x, y);
    if (flags == 0) {
      const int32_t index = symbol->CompartmentAt(x, y);
      return index >= 0 && StartDragOnCompartment(*symbol, index, x, y);
    }
    if (flags != 1) {
      record_.EventType = cbt_StartResizeBox;
      window_->ArmResize(flags, bounds);
      return true;
    }
    GEGraphicalSymbol* hit = SymbolUnder(*diagram, x, y);
    if (!hit || hit == symbol) {
      record_.EventType = cbt_StartMoveBox;
      window_->ArmMove(bounds);
      return true;
    }
    diagram->SetActiveSymbol(hit);
    // The activation ended elsewhere, so the press counts as handled. Answering false would make
    // the caller deactivate whatever is active now.
    if (active_ != diagram || diagram->GetActiveSymbol() != hit) return true;
    record_.SymbolId = hit->GetId();
    symbol = hit;
    if (hit->IsLine()) return StartDragOnLine(*static_cast<GELine*>(hit), x, y);
    if (!IsBoxLike(*hit)) return false;
  }
  // Reached after 32 hand-overs: the press ends here with nothing armed, which keeps symbols that
  // keep handing over to each other from looping forever.
  return true;
}

// Answers true: a press on a compartment is handled even where it arms nothing.
bool GESession::StartDragOnCompartment(GEGraphicalSymbol& symbol, int32_t index, int32_t x, int32_t y) {
  window_->Drag().grabbed = index;
  const GERect rect = symbol.GetCompartment(index)->GetRect();
  const int32_t flags = BorderTest(rect, x, y);
  if (flags == 0) return true;
  // Besides the inside (1), the top edge alone (8) and the bottom edge alone (16) also move the
  // compartment. A resize therefore needs the left or right edge, possibly as part of a corner,
  // such as 2 or 4 + 16 = 20.
  if (flags == 1 || flags == 8 || flags == 16) {
    record_.EventType = cbt_StartMoveBox;
    window_->ArmMove(rect);
  } else {
    record_.EventType = cbt_StartResizeBox;
    window_->ArmResize(flags, rect);
  }
  return true;
}

// Maps the part of the line that was hit to a drag. False means the line was missed, so the caller
// may try other symbols.
bool GESession::StartDragOnLine(GELine& line, int32_t x, int32_t y) {
  int32_t index = 0;
  const int32_t hit = LineHitTest(line, x, y, false, index);
  if (hit == kHitNothing) return false;
  // The press stays with the line, but no event code is set and no drag is armed.
  if (hit == kHitSplineCurve) return true;
  record_.EventType = cbt_StartMoveLine;
  switch (hit) {
    case kHitFirstPoint:
    case kHitLastPoint:
    case kHitInnerPoint:
      window_->ArmPointDrag(line, index);
      return true;
    case kHitSegment:
      window_->ArmSegmentDrag(line, index);
      return true;
    case kHitCompartment:
      return StartDragOnCompartment(line, index, x, y);
    case kHitFirstPointAtFork:
      // At a fork the whole fork moves instead of the line's point. The grabbed index tells the
      // ends apart: -2 for the fork at the start, -1 for the one at the end.
      window_->Drag().grabbed = -2;
      window_->ArmMove(ForkBounds(line.GetStart()));
      return true;
    case kHitLastPointAtFork:
      window_->Drag().grabbed = -1;
      window_->ArmMove(ForkBounds(line.GetEnd()));
      return true;
    default:
      return true;
  }
}

// Answers 16 near the bottom border, 4 near the right one and 0 otherwise, the same bits a resize
// uses for those edges. With the origin at 0 and a page height of 800, y from 797 to 803 counts as
// near. The bottom is tested first, so it wins at the corner.
int32_t GESession::PageBorderNear(int32_t x, int32_t y) const {
  if (!window_ || settings_.Option(2) == 0 || pageWidth_ <= 0 || pageHeight_ <= 0) return 0;
  if (std::abs(y - (window_->OriginY() + pageHeight_)) < 4) return 16;
  if (std::abs(x - (window_->OriginX() + pageWidth_)) < 4) return 4;
  return 0;
}

void GESession::ArmLassoOrPageBorder(int32_t x, int32_t y) {
  if (const int32_t flag = PageBorderNear(x, y)) return window_->ArmPageBorder(pageWidth_, pageHeight_, flag);
  window_->ArmLasso(x, y);
}

// Turns the active symbol into a member of the selection, toggles the clicked one, and finally
// lets the diagram activate a selection of a single symbol.
void GESession::ShiftClickAt(int32_t x, int32_t y) {
  GEDiagram* diagram = active_;
  GEGraphicalSymbol* hit = diagram ? SymbolUnder(*diagram, x, y) : nullptr;
  if (!hit) return;
  if (GEGraphicalSymbol* active = diagram->GetActiveSymbol()) {
    diagram->SetActiveSymbol(nullptr);
    if (active_ != diagram) return;
    // The clicked symbol is left out here, because selecting it first would make the toggle below
    // take it out again.
    if (active != hit) diagram->Select(active);
  }
  // Runs before and after the toggle, so the symbol is repainted whether it loses or gains its
  // selected look.
  auto invalidate = [&] {
    if (hit->Selected) hit->Invalidate(Window());
  };
  invalidate();
  diagram->ToggleSelection(hit);
  if (active_ != diagram) return;
  invalidate();
  diagram->ActivateSingleSelection();
}

void GESession::RightMouseDownAt(int32_t x, int32_t y) {
  GEDiagram* diagram = active_;
  if (!diagram) return;
  if (GEGraphicalSymbol* active = diagram->GetActiveSymbol()) {
    // A click on the active symbol keeps it active and leaves the selection alone.
    if (RightClickHits(active, x, y) || active_ != diagram) return;
    diagram->SetActiveSymbol(nullptr);
    if (active_ != diagram) return;
  }
  GEGraphicalSymbol* hit = SymbolUnder(*diagram, x, y);
  if (!hit) {
    ClearSelectionArea();
  } else if (!hit->Selected) {
    diagram->SetActiveSymbol(hit);
    if (active_ == diagram && diagram->GetActiveSymbol() == hit) RightClickHits(hit, x, y);
  }
}

// Follows the same hand-over as a left press, but arms nothing. Only the inside of a box counts
// (1); its edges do not. A line counts wherever the hit test finds any part of it.
bool GESession::RightClickHits(GEGraphicalSymbol* symbol, int32_t x, int32_t y) {
  GEDiagram* diagram = active_;
  record_.SymbolId = symbol->GetId();
  record_.MouseX = x;
  record_.MouseY = y;
  auto boxLike = [](const GEGraphicalSymbol& s) { return s.IsBox() || s.IsFreeComment(); };
  for (int32_t handOvers = 0; handOvers < kMaxHandOvers && boxLike(*symbol); ++handOvers) {
    if (BorderTest(BoundsOf(*symbol), x, y) != 1) return false;
    GEGraphicalSymbol* hit = SymbolUnder(*diagram, x, y);
    if (!hit || hit == symbol) return true;
    diagram->SetActiveSymbol(hit);
    if (active_ != diagram || diagram->GetActiveSymbol() != hit) return true;
    symbol = hit;
  }
  if (!symbol->IsLine()) return false;
  int32_t index = 0;
  return LineHitTest(*static_cast<GELine*>(symbol), x, y, false, index) != kHitNothing;
}
