// The end of a move: the active symbol, one of its compartments or labels, a fork at a line's
// end, or the whole selection; a dropped box may get a new father.
#include <cstdlib>
#include <vector>

#include "darvik/diagram.h"
#include "darvik/objects.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/editor_window.h"
#include "plano/lines.h"
#include "plano/session.h"

namespace {

// Shorter moves are taken for a shaky click.
constexpr int32_t kMinimumMove = 3;

// Invalidated before and after the move, so that both the old place and the new one are repainted.
void MoveCompartment(GECompartment& c, int32_t dx, int32_t dy, RepaintSink& window) {
  c.Invalidate(window);
  c.MoveBy(dx, dy);
  c.Invalidate(window);
}

// A moved outside label takes the side of its owner that it now lies on.
void FollowNewSide(GECompartment& c, int32_t side) {
  // Only a positive adjustment is replaced, and only by a positive side; a side of 0 leaves the
  // label's adjustment as it is.
  if (c.GetAdjustment() > 0 && side > 0 && side != c.GetAdjustment()) c.SetAdjustment(side);
}

int32_t IdOf(const GEObject* object) { return object ? object->GetId() : 0; }

// Null when the box has no owner or its owner is not a box, so a box at the top level compares
// equal to a null new father.
GEBox* FatherBox(const GEBox& box) {
  GEObject* owner = box.GetOwner();
  return owner && owner->IsBox() ? static_cast<GEBox*>(owner) : nullptr;
}

}  // namespace

void GESession::EndMoveBoxes(int32_t dx, int32_t dy, const GERect& rect) {
  GEDiagram* diagram = active_;
  // Both distances must be short for the move to be dropped: (2, 2) is ignored, while (2, 3)
  // counts.
  if (!diagram || (std::abs(dx) < kMinimumMove && std::abs(dy) < kMinimumMove)) return;
  // The father is sought from the dropped rectangle before any box moves. It is only a candidate:
  // the code below passes it on and looks it up again by id after each callback.
  GEBox* father = diagram->FatherFor(rect.left, rect.top, rect.right, rect.bottom);
  if (GEGraphicalSymbol* symbol = diagram->GetActiveSymbol()) {
    if (!EndMoveActive(*symbol, dx, dy, father)) return;
  } else {
    EndMoveSelection(dx, dy, father);
  }
  if (active_ == diagram && OverviewOpen()) RepaintOverview();
}

// False when the host refused the move or took the symbol away meanwhile.
bool GESession::EndMoveActive(GEGraphicalSymbol& symbol, int32_t dx, int32_t dy, GEBox* father) {
  GEDiagram* diagram = active_;
  RepaintSink& window = Window();
  // For a line, -2 stands for the fork at its start and any other negative index for the one at
  // its end. From 0 on, the index names a compartment. Without a window it is -1.
  const int32_t grabbed = window_ ? window_->GrabbedIndex() : -1;
  const int32_t id = symbol.GetId();
  // Only this move's own callbacks may ask to skip the refresh and the undo state.
  bool hostSkips = false;
  if (symbol.IsLine()) {
    auto& line = static_cast<GELine&>(symbol);
    if (grabbed < 0) {
      if (GEGraphicalSymbol* fork = grabbed == -2 ? line.GetStart() : line.GetEnd()) {
        fork->Invalidate(window);
        fork->MoveBy(dx, dy);
      }
    } else if (GECompartment* label = line.GetCompartment(grabbed)) {
      MoveCompartment(*label, dx, dy, window);
    }
  } else if (symbol.IsFork()) {
    symbol.MoveBy(dx, dy);
  } else if (symbol.IsFreeComment()) {
    symbol.Invalidate(window);
    symbol.MoveBy(dx, dy);
  } else if (symbol.IsPin()) {
    auto& pin = static_cast<GEPin&>(symbol);
    if (grabbed < 0) {
      pin.MoveBy(dx, dy);
    } else if (GECompartment* label = pin.GetCompartment(grabbed)) {
      MoveCompartment(*label, dx, dy, window);
      FollowNewSide(*label, pin.LabelSideTowards(*label));
      // Repainted once more, because the side may have changed after MoveCompartment invalidated
      // the label.
      label->Invalidate(window);
    }
  } else if (symbol.IsBox() && grabbed >= 0) {
    if (GECompartment* c = symbol.GetCompartment(grabbed)) {
      MoveCompartment(*c, dx, dy, window);
      FollowNewSide(*c, static_cast<GEBox&>(symbol).RegionOf(*c));
      c->Invalidate(window);
    }
  } else if (symbol.IsBox()) {
    // The father is kept as an id across the callback, since the host may delete that box while it
    // answers. The lookup afterwards then gives null instead of a dangling pointer.
    const int32_t fatherId = IdOf(father);
    record_ = {0, dx, dy, id};
    if (!FireCallback(cbt_EndMoveBox, record_)) return false;
    // The host's answer comes back in SymbolId; 1 asks to leave out the refresh and the undo
    // state, though the box still moves.
    hostSkips = record_.SymbolId == 1;
    auto* box = dynamic_cast<GEBox*>(FindObject(id));
    if (active_ != diagram || !box || box->FindDiagram() != diagram) return false;
    father = dynamic_cast<GEBox*>(FindObject(fatherId));
    box->Invalidate(window);
    diagram->MoveBoxWithSubtree(box, dx, dy);
    GEBox* oldFather = FatherBox(*box);
    // The old father is read only after the host has answered, so a change it made itself counts
    // here. In a restricted window the box moves but keeps its father.
    if (!window_->Restricted() && father != oldFather) {
      record_ = {0, IdOf(oldFather), IdOf(father), id};
      FireCallback(cbt_ChangeParent, record_);
      const int32_t answer = record_.SymbolId;
      hostSkips = answer == 1;
      box = dynamic_cast<GEBox*>(FindObject(id));
      if (active_ != diagram || !box) return false;
      // Answers 0, 1 and 2 leave the father alone; any other, such as 3, moves the box to the new
      // one. The father is looked up once more, and null takes the box out of its old father.
      // Answer 1 also sets hostSkips, which replaces the value from the first callback.
      if (answer < 0 || answer > 2) box->ChangeFather(dynamic_cast<GEBox*>(FindObject(fatherId)));
    }
  }
  if (hostSkips) return true;
  diagram->Refresh();
  diagram->SaveForUndo(ut_MoveBox);
  if (auto* moved = dynamic_cast<GEGraphicalSymbol*>(FindObject(id)); moved && active_ == diagram) {
    moved->Invalidate(Window());
  }
  ScrollToCurrent();
  return true;
}

void GESession::EndMoveSelection(int32_t dx, int32_t dy, GEBox* father) {
  GEDiagram* diagram = active_;
  if (diagram->GetSelectionSize() == 0) return;
  InvalidateSelection();
  // Ids rather than pointers are collected, and before the loop, because the callbacks inside it
  // may delete boxes or change the selection.
  std::vector<int32_t> boxes;
  for (int32_t i = 0; i < diagram->GetSelectedCount(kClassBox); ++i) boxes.push_back(IdOf(diagram->GetSelected(kClassBox, i)));
  const int32_t fatherId = IdOf(father);
  for (const int32_t id : boxes) {
    // The host may have deleted boxes or the diagram while it answered.
    auto* box = dynamic_cast<GEBox*>(FindObject(id));
    if (active_ != diagram) return;
    if (!box || box->FindDiagram() != diagram) continue;
    diagram->MoveBoxWithSubtree(box, dx, dy);
    GEBox* oldFather = FatherBox(*box);
    // A box whose father is selected too stays with that father, as both are dropped together; the
    // host is not asked about it.
    if (window_->Restricted() || (oldFather && oldFather->Selected)) continue;
    auto* newFather = dynamic_cast<GEBox*>(FindObject(fatherId));
    if (newFather == oldFather) continue;
    record_ = {0, IdOf(oldFather), IdOf(newFather), id};
    // The box is fetched again in the condition, after the host's consent, so a box deleted during
    // the callback is skipped.
    if (FireCallback(cbt_ChangeParent, record_) && (box = dynamic_cast<GEBox*>(FindObject(id)))) {
      box->ChangeFather(dynamic_cast<GEBox*>(FindObject(fatherId)));
    }
  }
  if (active_ != diagram) return;
  for (int32_t i = 0; i < diagram->GetSelectedCount(kClassFork); ++i) diagram->GetSelected(kClassFork, i)->MoveBy(dx, dy);
  for (int32_t i = 0; i < diagram->GetSelectedCount(kClassFreeComment); ++i) {
    diagram->GetSelected(kClassFreeComment, i)->MoveBy(dx, dy);
  }
  for (auto& line : diagram->Lines()) {
    if (!line->EndsSelected()) continue;
    line->MoveBy(dx, dy);
    GDiagram* layout = diagram->LayoutDiagram();
    if (!layout || line->Points().Count() == 0) continue;
    int32_t x = 0, y = 0;
    line->Points().GetFirstPoint(x, y);
    // A support is the layout's own record of a free end and does not follow the line's points by
    // itself. A first point moved from (10, 20) to (15, 20) puts the start support at (15, 20);
    // without this the layout would keep the old place.
    if (line->StartSupport) layout->MoveSupport_D(line->StartSupport, x, y);
    line->Points().GetLastPoint(x, y);
    if (line->EndSupport) layout->MoveSupport_D(line->EndSupport, x, y);
  }
  diagram->Refresh();
  diagram->SaveForUndo(ut_MoveBox);
  // The call at the start covered the selection's old area; this one covers the new area, so it
  // has to follow the moves.
  InvalidateSelection();
}
