// Arming a drag on a press: the state, the rubber geometry and the cursor it starts with. The
// figure is drawn at the first move.
#include "interaction/cursor_pixmaps.h"
#include "plano/editor_window.h"
#include "plano/lines.h"

namespace {

// A bend between two segments that turn the same way keeps its kind while it moves.
int32_t BendKind(const GPoint& previous, const GPoint& bend, const GPoint& next) {
  const int64_t turn = int64_t(next.x - previous.x) * (next.y - previous.y);
  if (turn > 0) return previous.x == bend.x ? 3 : 5;
  return previous.y == bend.y ? 6 : 4;
}

}  // namespace

void TGEWindow::ArmMove(const GERect& rect) {
  if (viewMode_) return;
  drag_.clickPending = true;
  rubber_.rect = rect;
  drag_.anchor = {rect.left, rect.top};
  SetState(ws_Move);
  SetCursorCode(cr_Move);
}

void TGEWindow::ArmResize(int32_t flags, const GERect& rect) {
  if (viewMode_) return;
  drag_.clickPending = true;
  rubber_.rect = rect;
  drag_.borderFlags = flags;
  SetState(ws_Resize);
  SetCursorCode(BorderCursor(flags));
}

// Dragging the first or last segment of an attached line keeps the attached end where it is:
// a copy of the end point becomes a new bend, and a new segment joins it to the moved one.
void TGEWindow::ArmSegmentDrag(GELine& line, int32_t index) {
  if (viewMode_) return;
  drag_.grabbed = index;
  line.Points().CopyTo(points_);
  if (index < 0 || index + 1 >= points_.Count()) return;
  drag_.segmentStart = points_.At(index);
  drag_.segmentEnd = points_.At(index + 1);
  const int32_t dx = drag_.segmentEnd.x - drag_.segmentStart.x;
  const int32_t dy = drag_.segmentEnd.y - drag_.segmentStart.y;
  if (dx == 0) drag_.segmentDirection = 1;
  if (dx != 0 && dy == 0) drag_.segmentDirection = 2;
  SetCursorCode(SegmentCursor(dx, dy));
  if (index == 0 && line.GetStart()) {
    points_.InsertPoint(0, drag_.segmentStart.x, drag_.segmentStart.y);
    drag_.grabbed = 1;
  }
  if (points_.Count() == drag_.grabbed + 2 && line.GetEnd()) points_.AddPoint(drag_.segmentEnd.x, drag_.segmentEnd.y);
  drag_.clickPending = true;
  SetState(line.IsRectilinear() ? ws_MoveSegment : ws_MoveFreeSegment);
}

void TGEWindow::ArmPointDrag(GELine& line, int32_t index) {
  if (viewMode_) return;
  drag_.grabbed = index;
  line.Points().CopyTo(points_);
  const int32_t last = points_.Count() - 1;
  if (index < 0 || index > last || last < 1) return;
  drag_.clickPending = true;
  if (index == 0 || index == last) {
    drag_.bend = points_.At(index);
    drag_.previous = points_.At(index == 0 ? 1 : last - 1);
    SetState(ws_MoveLineEnd);
    SetCursorCode(cr_NewLine);
    return;
  }
  SetCursorCode(cr_HandPoint);
  if (!line.IsRectilinear()) {
    drag_.anchor = points_.At(index);
    SetState(ws_MovePoint);
    return;
  }
  drag_.previous = points_.At(index - 1);
  drag_.bend = points_.At(index);
  drag_.next = points_.At(index + 1);
  if (index == 1 && line.GetStart()) {
    points_.InsertPoint(0, points_.At(0).x, points_.At(0).y);
    ++drag_.grabbed;
  }
  if (points_.Count() == drag_.grabbed + 2 && line.GetEnd()) {
    const GPoint end = points_.At(points_.Count() - 1);
    points_.AddPoint(end.x, end.y);
  }
  drag_.bendKind = BendKind(drag_.previous, drag_.bend, drag_.next);
  SetState(ws_MoveBend);
}

void TGEWindow::ArmLasso(int32_t x, int32_t y) {
  drag_.clickPending = true;
  drag_.anchor = {x, y};
  rubber_.rect = {x, y, x, y};
  SetState(ws_Lasso);
  SetCursorCode(cr_Lasso);
}

void TGEWindow::ArmPageBorder(int32_t width, int32_t height, int32_t flag) {
  rubber_.rect = {originX_, originY_, originX_ + width, originY_ + height};
  drag_.borderFlags = flag;
  drag_.segmentStart = {width, height};
  SetState(ws_PageBorder);
  SetCursorCode(flag == 4 ? cr_SizeWE : cr_SizeNS);
  ShowRubber(RubberFigure::Rectangle);
}

void TGEWindow::ArmPastePlacement(const GERect& rect) {
  rubber_.rect = rect;
  SetState(ws_WaitPaste);
  SetCursorCode(cr_HandPoint);
}
