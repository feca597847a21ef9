// Releases of the mouse buttons and Esc: each ends the gesture of its state with the operation
// that completes it.
#include <QPointer>

#include "plano/beep.h"
#include "plano/diagram.h"
#include "plano/editor_window.h"
#include "plano/session.h"

// The right button has its own path because it does not end a drawing gesture: it adds a bend or
// reports a click.
void TGEWindow::MouseRelease(bool left) {
  if (left) return LeftMouseUp();
  RightMouseUp();
}

void TGEWindow::LeftMouseUp() {
  // Handlers called below may delete this window. QPointer turns null when that happens, and the
  // test further down then returns before any member is touched.
  QPointer<TGEWindow> self(this);
  if (drag_.clickPending) {
    drag_.clickPending = false;
    // The window is idle again before the callback runs, so a handler that starts a new action
    // does not find the old state.
    SetState(ws_Idle);
    GEDiagram* diagram = session_->GetActiveDiagram();
    GEGraphicalSymbol* active = diagram ? diagram->GetActiveSymbol() : nullptr;
    GECallbackRecord& record = session_->Record();
    record = {0, mouseX_, mouseY_, active ? active->GetId() : 0};
    session_->FireCallback(cbt_LeftMouseUp, record);
  } else {
    ReleaseInState();
  }
  if (!self) return;
  SetState(ws_Idle);
  TrackIdleCursor();
}

void TGEWindow::ReleaseInState() {
  // State, rectangle and grabbed index are copied before HideRubber, so the cases work with the
  // values the gesture ended with.
  const uint8_t state = state_;
  const GERect rect = rubber_.rect;
  const int32_t grabbed = drag_.grabbed;
  HideRubber();
  switch (state) {
    case ws_DrawRectilinear:
      if (points_.Count() > 1) points_.AddRectilinearPoint(mouseX_, mouseY_);
      points_.AddPoint(mouseX_, mouseY_);
      // The release point can repeat the point before it, for instance when the mouse has not
      // moved since the last bend.
      points_.RemoveDuplicates();
      SetState(ws_Idle);
      return session_->FireNewLine(kRectilinearLine);
    case ws_DrawPolyline:
      points_.AddPoint(mouseX_, mouseY_);
      points_.RemoveClosePoints();
      SetState(ws_Idle);
      return session_->FireNewLine(kPolyline);
    case ws_Move:
      // The move is the distance from the anchor to the rectangle's corner: with the anchor at
      // (100, 50) and the corner at (130, 45), the boxes move by 30 and -5.
      return session_->EndMoveBoxes(rect.left - drag_.anchor.x, rect.top - drag_.anchor.y, rect);
    case ws_Resize:
      return session_->EndResizeBox(rect);
    case ws_Lasso:
      return session_->LassoSelect(rect);
    case ws_MoveSegment:
    case ws_MoveBend:
      points_.RemoveDuplicates();
      return session_->EndMoveLine(grabbed, false);
    case ws_MoveLineEnd:
      // The end goes to the stored bend position, not to the raw mouse position.
      points_.SetPoint(grabbed, drag_.bend.x, drag_.bend.y);
      points_.RemoveClosePoints();
      return session_->EndMoveLine(grabbed, true);
    case ws_MovePoint:
    case ws_MoveFreeSegment:
      points_.RemoveClosePoints();
      return session_->EndMoveLine(grabbed, false);
    case ws_PlaceNewBox:
      SetState(ws_Idle);
      return session_->FireNewBox();
    case ws_PlacePaste:
      return session_->PastePlaced(rect.left - drag_.anchor.x, rect.top - drag_.anchor.y, rect);
    case ws_PageBorder:
      return session_->FitPrintZoom(rect.right - rect.left, rect.bottom - rect.top);
    default:
      return;
  }
}

void TGEWindow::RightMouseUp() {
  switch (state_) {
    case ws_DrawRectilinear:
      // This runs while points_ still describes the figure on screen; the new point is added
      // afterwards.
      RepaintRubber();
      points_.AddRectilinearPoint(mouseX_, mouseY_);
      return DrawNewLineRubber();
    case ws_DrawPolyline:
      points_.AddPoint(mouseX_, mouseY_);
      return DrawNewLineRubber();
    case ws_WaitPaste:
      // A waiting paste is dropped, then the click is reported as in the idle state.
      HideRubber();
      SetState(ws_Idle);
      [[fallthrough]];
    case ws_Idle: {
      GEDiagram* diagram = session_->GetActiveDiagram();
      GEGraphicalSymbol* active = diagram ? diagram->GetActiveSymbol() : nullptr;
      const bool nothingSelected = !diagram || diagram->GetSelectionSize() == 0;
      const QPoint screen = viewport()->mapToGlobal(QPoint(mousePixelX_, mousePixelY_));
      GECallbackRecord& record = session_->Record();
      // The symbol's id is passed only if nothing is selected; otherwise it is 0.
      record = {0, screen.x(), screen.y(), active && nothingSelected ? active->GetId() : 0};
      session_->FireCallback(cbt_RightMouseUp, record);
      return;
    }
    case ws_MoveFreeSegment:
      RepaintRubber();
      // The new point follows the grabbed one: with 2 grabbed it is inserted at index 3, and the
      // drag goes on with that single point.
      ++drag_.grabbed;
      points_.InsertPoint(drag_.grabbed, mouseX_, mouseY_);
      drag_.anchor = {mouseX_, mouseY_};
      ShowRubber(RubberFigure::Polyline);
      SetCursorCode(cr_HandPoint);
      return SetState(ws_MovePoint);
    default:
      return GEBeep();
  }
}

void TGEWindow::CancelAction() {
  // A pending click has no rubber figure to hide and is dropped without a callback.
  if (drag_.clickPending) {
    drag_.clickPending = false;
  } else {
    HideRubber();
    switch (state_) {
      case ws_DrawRectilinear:
      case ws_DrawPolyline:
      case ws_WaitNewBox:
      case ws_PlaceNewBox:
      case ws_WaitRectilinear:
      case ws_WaitPolyline: {
        QPointer<TGEWindow> self(this);
        GECallbackRecord record;
        session_->FireCallback(cbt_CancelNew, record);
        if (!self) return;
        break;
      }
      default:
        break;
    }
  }
  TrackIdleCursor();
  SetState(ws_Idle);
}

void TGEWindow::TrackIdleCursor() { SetCursorCode(session_->TrackMouse(mouseX_, mouseY_)); }
