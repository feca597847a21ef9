// Presses of the mouse buttons and the double click, by interaction state.
#include <QMouseEvent>
#include <QPointer>

#include "plano/compartment_text.h"
#include "plano/diagram.h"
#include "plano/editor_window.h"
#include "plano/session.h"

void TGEWindow::MousePress(bool left, Qt::KeyboardModifiers modifiers) {
  if (left) return LeftMouseDown(modifiers & Qt::ShiftModifier);
  RightMouseDown();
}

// The waiting states go over to their placing or drawing state at this press; in the idle state
// the session decides what the press means. Presses in other states do nothing.
void TGEWindow::LeftMouseDown(bool shift) {
  switch (state_) {
    case ws_Idle:
      if (shift) return session_->ShiftClickAt(mouseX_, mouseY_);
      return session_->LeftMouseDownAt(mouseX_, mouseY_);
    case ws_WaitNewBox: {
      QPointer<TGEWindow> self(this);
      if (GEDiagram* diagram = session_->GetActiveDiagram()) {
        GEGraphicalSymbol* hit = nullptr;
        diagram->AnySymbolAt(mouseX_, mouseY_, hit);
        // Called only for a real change, and with null over empty ground, which deactivates the
        // old symbol. The window may be gone afterwards, hence the check of self before the state
        // is set.
        if (hit != diagram->GetActiveSymbol()) diagram->SetActiveSymbol(hit);
      }
      if (!self) return;
      SetState(ws_PlaceNewBox);
      return SetCursorCode(cr_NewBox);
    }
    case ws_WaitRectilinear:
    case ws_WaitPolyline:
      SetState(state_ == ws_WaitRectilinear ? ws_DrawRectilinear : ws_DrawPolyline);
      SetCursorCode(cr_NewLine);
      // The drawn line starts with the pressed point alone; the rubber line runs from the
      // collected points to the mouse.
      points_.ClearPoints(0);
      points_.AddPoint(mouseX_, mouseY_);
      return;
    case ws_WaitPaste:
      SetState(ws_PlacePaste);
      // The anchor keeps the rectangle's original corner while the rectangle jumps to the mouse
      // with its size unchanged: {10,20,60,50} pressed at (100,200) becomes {100,200,150,230},
      // with (10,20) in the anchor.
      drag_.anchor = {rubber_.rect.left, rubber_.rect.top};
      rubber_.rect = {mouseX_, mouseY_, mouseX_ + rubber_.rect.right - rubber_.rect.left,
                      mouseY_ + rubber_.rect.bottom - rubber_.rect.top};
      SetCursorCode(cr_NewBox);
      return ShowRubber(RubberFigure::RectangleWithCross);
    default:
      return;
  }
}

void TGEWindow::RightMouseDown() {
  if (state_ == ws_Idle) session_->RightMouseDownAt(mouseX_, mouseY_);
}

void TGEWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // Stored first, since the double click works with mouseX_ and mouseY_.
  StoreMousePixel(p.x(), p.y());
  if (event->button() == Qt::LeftButton) Guarded("double click", [&] { DoubleClick(); });
}

// Reports the double click, returns the window to idle, and then reports an action on the active
// symbol if there is one. The active symbol is read only after the first callback, because the
// host may have changed it there.
void TGEWindow::DoubleClick() {
  QPointer<TGEWindow> self(this);
  GECallbackRecord record{0, mouseX_, mouseY_, 0};
  session_->FireCallback(cbt_MouseDblClick, record);
  if (!self) return;
  SetCursorCode(cr_Default);
  SetState(ws_Idle);
  // Without this, the next mouse move would still take the press before the double click as the
  // start of a drag.
  drag_.clickPending = false;
  GEDiagram* diagram = session_->GetActiveDiagram();
  GEGraphicalSymbol* active = diagram ? diagram->GetActiveSymbol() : nullptr;
  if (!active) return;
  const int32_t compartment = active->CompartmentAt(mouseX_, mouseY_);
  GECallbackRecord& shared = session_->Record();
  // For this event MouseX and MouseY carry no position but the compartment's index and the index
  // of the link in it.
  shared.MouseX = compartment;
  shared.MouseY = LinkIndexAt(*active, compartment, mouseX_, mouseY_);
  shared.SymbolId = active->GetId();
  session_->FireCallback(cbt_CallAction, shared);
}

// Gives -1 when no compartment was hit or its text is empty; the text engine is asked only for a
// compartment with text.
int32_t TGEWindow::LinkIndexAt(GEGraphicalSymbol& symbol, int32_t compartment, int32_t x, int32_t y) {
  GECompartment* c = compartment >= 0 ? symbol.GetCompartment(compartment) : nullptr;
  if (!c || c->GetText().empty()) return -1;
  return textEngine_->LinkAtDiagramPoint(*c, x, y);
}
