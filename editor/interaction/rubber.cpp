// The rubber figure of a drag: drawn by the paint event over the diagram, so showing, moving
// and hiding it repaints the area it covers before and after.
#include <algorithm>

#include "plano/editor_window.h"

namespace {

// The pen's width and the cross of a moved rectangle reach beyond the figure's points.
constexpr int32_t kRubberReach = 12;

GERect Around(const GERect& a, const GPoint& p) {
  return {std::min(a.left, p.x), std::min(a.top, p.y), std::max(a.right, p.x), std::max(a.bottom, p.y)};
}

}  // namespace

void TGEWindow::RepaintRubber() {
  GERect area = rubber_.rect;
  switch (rubber_.kind) {
    case RubberFigure::None:
      return;
    case RubberFigure::Polyline:
    case RubberFigure::PolylineTo:
      if (points_.Count() == 0) return;
      points_.GetBounds(area);
      if (rubber_.kind == RubberFigure::PolylineTo) area = Around(area, rubber_.to);
      break;
    case RubberFigure::Segment:
      area = Around({rubber_.from.x, rubber_.from.y, rubber_.from.x, rubber_.from.y}, rubber_.to);
      break;
    default:
      break;
  }
  const QRect pixels(QPoint(DiagramToClientX(area.left), DiagramToClientY(area.top)),
                     QPoint(DiagramToClientX(area.right), DiagramToClientY(area.bottom)));
  RepaintPixels(pixels.normalized().adjusted(-kRubberReach, -kRubberReach, kRubberReach, kRubberReach));
}

void TGEWindow::ShowRubber(RubberFigure::Kind kind) {
  rubber_.kind = kind;
  RepaintRubber();
}

void TGEWindow::HideRubber() {
  RepaintRubber();
  rubber_.kind = RubberFigure::None;
}

void TGEWindow::DrawNewLineRubber() {
  rubber_.to = {mouseX_, mouseY_};
  ShowRubber(RubberFigure::PolylineTo);
}
