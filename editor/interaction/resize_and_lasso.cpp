// The end of a resize and of a lasso.
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/editor_window.h"
#include "plano/session.h"

namespace {

// Compartments of symbols without a layout object keep places relative to their symbol.
void PlaceCompartment(GECompartment& c, const GERect& rect) {
  // A compartment that has a layout object keeps the rectangle's diagram coordinates as they are.
  // Without one, the owner's corner is subtracted: a rectangle starting at x 130 on an owner at X
  // 100 is stored as X 30.
  int32_t left = rect.left, top = rect.top;
  const auto* owner = dynamic_cast<const GEGraphicalObject*>(c.GetOwner());
  if (!c.LayoutObject && owner) {
    left -= owner->X;
    top -= owner->Y;
  }
  c.X = left;
  c.Y = top;
  c.Width = rect.right - rect.left;
  c.Height = rect.bottom - rect.top;
  c.SetFlag(kChangedPosition | kChangedSize);
}

}  // namespace

// Ends a resize of either the whole box or one compartment, told apart by the window's grabbed
// index, where -1 means the box itself. Lines go the compartment way whatever the index, since
// only their labels can be resized.
void GESession::EndResizeBox(const GERect& rect) {
  GEDiagram* diagram = active_;
  GEGraphicalSymbol* symbol = diagram ? diagram->GetActiveSymbol() : nullptr;
  if (!symbol) return;
  // The identifier outlives the pointer: the host callback and the refresh may remove the symbol,
  // so it is looked up again by id after each of them.
  const int32_t id = symbol->GetId();
  symbol->Invalidate(Window());
  const int32_t w = rect.right - rect.left, h = rect.bottom - rect.top;
  const int32_t grabbed = window_ ? window_->GrabbedIndex() : -1;
  if (symbol->IsLine() || grabbed != -1) {
    GECompartment* c = symbol->GetCompartment(grabbed);
    if (!c) return;
    PlaceCompartment(*c, rect);
    if (textLayout_) symbol->IsLine() ? textLayout_->LayOutLineLabel(*c, w) : textLayout_->LayOut(*c, w);
  } else {
    record_ = {0, window_ ? window_->MouseX() : 0, window_ ? window_->MouseY() : 0, id};
    // A host that refuses leaves the box with its old position and size, and nothing is saved for
    // undo.
    if (!FireCallback(cbt_EndResizeBox, record_)) return;
    auto* box = dynamic_cast<GEAbstractBox*>(FindObject(id));
    if (active_ != diagram || !box) return;
    box->SetFlag(kChangedSize);
    box->SetPosition(rect.left, rect.top);
    // Width and DW are written together, and only when the width really changed, so a drag of the
    // bottom edge alone leaves both untouched. The height is handled the same way.
    if (w != box->Width) box->Width = box->DW = w;
    if (h != box->Height) box->Height = box->DH = h;
    box->ArrangeCompartments(*diagram);
    symbol = box;
  }
  diagram->Refresh();
  // Saved after the refresh, so the undo state is taken from the diagram as laid out with the new
  // size.
  diagram->SaveForUndo(ut_ResizeBox);
  if (auto* resized = dynamic_cast<GEGraphicalSymbol*>(FindObject(id)); resized && active_ == diagram) {
    resized->Invalidate(Window());
  }
  if (OverviewOpen()) RepaintOverview();
}

void GESession::LassoSelect(const GERect& rect) {
  if (!active_) return;
  active_->SelectInRect(rect.left, rect.top, rect.right, rect.bottom, GetOption(5));
  InvalidateSelection();
}
