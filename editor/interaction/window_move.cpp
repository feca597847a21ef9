// Mouse moves: the first move of a drag asks the host, later ones move the rubber figure, and
// the idle mouse gets its cursor from what lies under it.
#include <QPointer>
#include <algorithm>

#include "plano/editor_window.h"
#include "plano/session.h"

namespace {

// The edge band that scrolls while dragging, and the step.
constexpr int32_t kAutoScrollBand = 5;
constexpr int32_t kAutoScrollStep = 20;
constexpr int32_t kMinimumSize = 10;

// The states in which a drag may run past the visible area. Resizes and the moves of segments,
// bends and points are not among them.
bool Scrolls(uint8_t state) {
  switch (state) {
    case ws_DrawRectilinear:
    case ws_DrawPolyline:
    case ws_Move:
    case ws_Lasso:
    case ws_MoveLineEnd:
    case ws_PlaceNewBox:
    case ws_PlacePaste:
      return true;
    default:
      return false;
  }
}

void Shift(GPoint& p, int32_t dx, int32_t dy) {
  p.x += dx;
  p.y += dy;
}

}  // namespace

// The distances are in the same units as mouseX_ and mouseY_, which already hold the new position.
// A move of zero leaves the pending click untouched, so it neither asks the host nor starts the
// drag.
void TGEWindow::MouseMove(int32_t dx, int32_t dy) {
  const int32_t pendingCode = session_->Record().EventType;
  if (dx == 0 && dy == 0) return;
  if (drag_.clickPending) {
    // Cleared before the host is asked, so the question is put once per press even if further
    // moves arrive during the callback.
    drag_.clickPending = false;
    if (!StartPendingDrag(pendingCode)) return;
  }
  MoveInState(dx, dy);
}

// The host may refuse the drag it is told about; nothing has been drawn yet.
bool TGEWindow::StartPendingDrag(int32_t pendingCode) {
  if (pendingCode == 0) return true;
  // The callback may destroy the window. The QPointer then turns null, and no member may be
  // touched any more.
  QPointer<TGEWindow> self(this);
  // A local record preset to yes carries the question, so the session's shared record keeps what
  // the press stored in it.
  GECallbackRecord record{0, mouseX_, mouseY_, kPresetYes};
  const bool goOn = session_->FireCallback(pendingCode, record);
  if (!self) return false;
  if (goOn) return true;
  SetCursorCode(cr_Default);
  SetState(ws_Idle);
  return false;
}

// Applies one step to the state's figure. Each drawing case repaints the old figure's area before
// changing its data and lets ShowRubber repaint the new one; changing the data first would leave
// the old figure on screen. Scrolling comes before that, as it can enlarge dx and dy.
void TGEWindow::MoveInState(int32_t& dx, int32_t& dy) {
  if (Scrolls(state_)) AutoScroll(dx, dy);
  switch (state_) {
    case ws_Idle:
      return TrackIdleCursor();
    case ws_DrawRectilinear:
    case ws_DrawPolyline:
      RepaintRubber();
      return DrawNewLineRubber();
    case ws_Move:
    case ws_PlacePaste:
      RepaintRubber();
      rubber_.rect = {rubber_.rect.left + dx, rubber_.rect.top + dy, rubber_.rect.right + dx, rubber_.rect.bottom + dy};
      return ShowRubber(RubberFigure::RectangleWithCross);
    case ws_Resize: {
      RepaintRubber();
      GERect& r = rubber_.rect;
      // The bits are tested separately, so a corner moves two edges at once. An edge stops 10
      // units short of the opposite one, which stays put: with right at 200, left goes no further
      // than 190 and the rectangle never turns over.
      if (drag_.borderFlags & 2) r.left = std::min(mouseX_, r.right - kMinimumSize);
      if (drag_.borderFlags & 4) r.right = std::max(mouseX_, r.left + kMinimumSize);
      if (drag_.borderFlags & 8) r.top = std::min(mouseY_, r.bottom - kMinimumSize);
      if (drag_.borderFlags & 16) r.bottom = std::max(mouseY_, r.top + kMinimumSize);
      return ShowRubber(RubberFigure::RectangleWithCross);
    }
    case ws_Lasso:
      RepaintRubber();
      // Sorting the anchor and the mouse keeps left <= right and top <= bottom in whichever
      // direction the lasso is pulled.
      rubber_.rect = {std::min(drag_.anchor.x, mouseX_), std::min(drag_.anchor.y, mouseY_),
                      std::max(drag_.anchor.x, mouseX_), std::max(drag_.anchor.y, mouseY_)};
      return ShowRubber(RubberFigure::Rectangle);
    case ws_MoveSegment:
    case ws_MoveFreeSegment: {
      RepaintRubber();
      const bool free = state_ == ws_MoveFreeSegment;
      // Direction 1 lets the segment follow only dx and direction 2 only dy, while a free segment
      // follows both. Both ends shift alike, so its length and slope stay the same.
      const int32_t mx = free || drag_.segmentDirection == 1 ? dx : 0;
      const int32_t my = free || drag_.segmentDirection == 2 ? dy : 0;
      Shift(drag_.segmentStart, mx, my);
      Shift(drag_.segmentEnd, mx, my);
      // The grabbed index names the segment's first point, so index + 1 must be a point of the
      // line too.
      points_.SetPoint(drag_.grabbed, drag_.segmentStart.x, drag_.segmentStart.y);
      points_.SetPoint(drag_.grabbed + 1, drag_.segmentEnd.x, drag_.segmentEnd.y);
      return ShowRubber(RubberFigure::Polyline);
    }
    case ws_MoveBend:
      return MoveBend(dx, dy);
    case ws_MoveLineEnd:
      RepaintRubber();
      Shift(drag_.bend, dx, dy);
      rubber_.from = drag_.previous;
      rubber_.to = drag_.bend;
      return ShowRubber(RubberFigure::Segment);
    case ws_MovePoint:
      RepaintRubber();
      Shift(drag_.anchor, dx, dy);
      points_.SetPoint(drag_.grabbed, drag_.anchor.x, drag_.anchor.y);
      return ShowRubber(RubberFigure::Polyline);
    case ws_WaitNewBox:
    case ws_WaitRectilinear:
    case ws_WaitPolyline:
      return SetCursorCode(cr_HandPoint);
    case ws_PageBorder:
      return MovePageBorder();
    default:
      return;
  }
}

// The segments on both sides of a rectilinear bend stay vertical or horizontal.
void TGEWindow::MoveBend(int32_t dx, int32_t dy) {
  RepaintRubber();
  Shift(drag_.bend, dx, dy);
  if (drag_.bendKind == 3 || drag_.bendKind == 4) {
    drag_.previous.x = drag_.bend.x;
    drag_.next.y = drag_.bend.y;
  } else {
    drag_.previous.y = drag_.bend.y;
    drag_.next.x = drag_.bend.x;
  }
  // The bend must be an inner point, because its neighbours at g - 1 and g + 1 are written as
  // well.
  const int32_t g = drag_.grabbed;
  points_.SetPoint(g - 1, drag_.previous.x, drag_.previous.y);
  points_.SetPoint(g, drag_.bend.x, drag_.bend.y);
  points_.SetPoint(g + 1, drag_.next.x, drag_.next.y);
  ShowRubber(RubberFigure::Polyline);
}

// The dragged page keeps the proportions of the printer's page.
void TGEWindow::MovePageBorder() {
  RepaintRubber();
  GERect& r = rubber_.rect;
  // During this drag segmentStart holds the page's width and height, not a point. At least 1 is
  // used because both serve as divisors, and 64 bits keep the products below from overflowing.
  const int64_t pageWidth = std::max(1, drag_.segmentStart.x);
  const int64_t pageHeight = std::max(1, drag_.segmentStart.y);
  int64_t w = 0, h = 0;
  if (drag_.borderFlags == 4) {
    w = std::max(kMinimumSize, mouseX_ - r.left);
    // Half the divisor is added to round to the nearest unit: on a 200 by 300 page, w = 101 gives
    // (30300 + 100) / 200 = 152.
    h = (w * pageHeight + pageWidth / 2) / pageWidth;
  } else {
    h = std::max(kMinimumSize, mouseY_ - r.top);
    w = (h * pageWidth + pageHeight / 2) / pageHeight;
  }
  r.right = int32_t(r.left + w);
  r.bottom = int32_t(r.top + h);
  ShowRubber(RubberFigure::Rectangle);
}

// Scrolls one step along one axis, vertical first, and only when the mouse moves towards the edge
// whose band it is in. In a view 400 pixels high, the bands are pixels 0 to 4 and those from 396
// on.
void TGEWindow::AutoScroll(int32_t& dx, int32_t& dy) {
  const int32_t width = viewport()->width();
  const int32_t height = viewport()->height();
  int32_t* grown = nullptr;
  if (dy > 0 && mousePixelY_ > height - kAutoScrollBand) {
    SetVpos(Vpos() + kAutoScrollStep);
    grown = &dy;
  } else if (dy < 0 && mousePixelY_ <= kAutoScrollBand - 1) {
    SetVpos(Vpos() - kAutoScrollStep);
    grown = &dy;
  } else if (dx > 0 && mousePixelX_ > width - kAutoScrollBand) {
    SetHpos(Hpos() + kAutoScrollStep);
    grown = &dx;
  } else if (dx < 0 && mousePixelX_ <= kAutoScrollBand - 1) {
    SetHpos(Hpos() - kAutoScrollStep);
    grown = &dx;
  }
  if (!grown) return;
  const int32_t oldX = mouseX_, oldY = mouseY_;
  // The mouse stays at its pixel while the diagram slides beneath it, so its diagram position is
  // worked out anew. The measured difference goes into the caller's dx or dy: a dy of 3 with 20
  // units scrolled becomes 23, and the figure stays under the mouse.
  StoreMousePixel(mousePixelX_, mousePixelY_);
  *grown += grown == &dy ? mouseY_ - oldY : mouseX_ - oldX;
  session_->RepaintOverview();
  RepaintAll();
}
