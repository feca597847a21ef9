// Painting the active diagram, the page borders and the rubber figure, and repaint requests.
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "plano/animation.h"
#include "plano/compartment_text.h"
#include "plano/diagram.h"
#include "plano/editor_window.h"
#include "plano/paint_back_ends.h"
#include "plano/session.h"
#include "plano/warnings.h"

namespace {

// Colours are written as 0xRRGGBB, so the borders are green and the rubber figure a dark grey that
// is combined with the picture by exclusive or.
constexpr uint32_t kPageBorderColor = 0x008000;
constexpr uint32_t kRubberColor = 0x3F3F3F;
constexpr int32_t kRubberCross = 10;

// A GERect ends one past its last pixel, while a QRect built from two corners includes both, hence
// the subtraction: 0 to 10 becomes the pixels 0 to 9.
QRect ToQRect(const GERect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

// The pixels from (left, top) to (right, bottom), both taken, as far as they reach into the
// viewport: a far end, which may lie at the end of the int range, is cut to a pixel beyond the
// viewport before the rectangle is built, so that no widening leaves the int range.
QRect NearViewport(const QWidget& viewport, int64_t left, int64_t top, int64_t right, int64_t bottom) {
  // Pixels run from 0 to width - 1, so both bounds lie just outside. In a viewport 500 wide a far
  // end becomes 500, and a span wholly to the left shrinks to column -1, which repaints nothing.
  auto x = [&](int64_t v) { return int(std::clamp<int64_t>(v, -1, viewport.width())); };
  auto y = [&](int64_t v) { return int(std::clamp<int64_t>(v, -1, viewport.height())); };
  return QRect(QPoint(x(left), y(top)), QPoint(x(right), y(bottom)));
}

}  // namespace

void TGEWindow::paintEvent(QPaintEvent* event) {
  QPainter qpainter(viewport());
  // Filled before the guarded part, so a painting that fails still leaves a fresh background.
  qpainter.fillRect(event->rect(), ColorOrBase(background_, palette()));
  const QRect area = event->rect();
  // A painting that fails is logged; it changes nothing, so the window stays as it is.
  plano::RunGuarded("editor window: paint", [&] { PaintArea(qpainter, area); });
}

void TGEWindow::PaintArea(QPainter& qpainter, const QRect& area) {
  // QRect's right and bottom are the last pixels inside, so one is added to get the exclusive ends
  // of a GERect.
  GERect visible = ClientToDiagramRect({area.left(), area.top(), area.right() + 1, area.bottom() + 1});
  if (session_->GetOption(2) != 0) PaintPageBorders(qpainter, visible);
  if (GEDiagram* diagram = session_->GetActiveDiagram()) {
    QPainterBackEnd backEnd(qpainter);
    GEPainter painter(backEnd, kPaintScreen, session_->Settings());
    painter.SetOrigin(originX_, originY_);
    // The zoom counts in thousandths: 1500 over the divisor 1000 draws at one and a half times the
    // size.
    painter.SetScaleMultipliers(zoom_, zoom_);
    painter.SetScaleDivisors(1000, 1000);
    painter.SetDeviceOffset(Hpos(), Vpos());
    painter.SetDeviceClipRect(area.left(), area.top(), area.right() + 1, area.bottom() + 1);
    // Widened only now, after the page borders have used the exact area; the clip and the
    // diagram's own choice of what to paint both take the wider one.
    visible = {visible.left - 1, visible.top - 1, visible.right + 1, visible.bottom + 1};
    painter.SetClipRect(visible.left, visible.top, visible.right, visible.bottom);
    painter.WindowPen = PaintPen{false, 3, kRubberColor};
    painter.TextPainter = textEngine_.get();
    // Set at each painting, since the engine belongs to the window but the font to whichever
    // diagram is active.
    textEngine_->DefaultFont = &diagram->DefaultFont();
    diagram->PaintWithSelection(painter, session_->GetOption(6) != 0, visible);
  }
  // Markers and rubber figure are painted even without an active diagram, and the rubber comes
  // last because it inverts what is already there.
  session_->Animator().PaintMarkers(qpainter, *this);
  PaintRubber(qpainter);
}

// Dotted lines where the printed pages meet, from the origin.
void TGEWindow::PaintPageBorders(QPainter& painter, const GERect& visible) {
  const int64_t pageWidth = session_->PageWidth();
  const int64_t pageHeight = session_->PageHeight();
  // A size of zero would divide by zero below and keep the loops from advancing.
  if (pageWidth <= 0 || pageHeight <= 0) return;
  // Rounds up to whole pages, but an overhang of less than 10 units starts no new page: with pages
  // of 1000, an extent of 2009 gives 2000 and one of 2010 gives 3000.
  const int64_t width = (extentWidth_ + pageWidth - 10) / pageWidth * pageWidth;
  const int64_t height = (extentHeight_ + pageHeight - 10) / pageHeight * pageHeight;
  painter.save();
  painter.setPen(QPen(ToQColor(kPageBorderColor), 0, Qt::DotLine));
  const int32_t top = DiagramToClientY(originY_);
  const int32_t bottom = DiagramToClientY(int32_t(std::min<int64_t>(originY_ + height, visible.bottom)));
  const int32_t left = DiagramToClientX(originX_);
  const int32_t right = DiagramToClientX(int32_t(std::min<int64_t>(originX_ + width, visible.right)));
  // Steps from the origin to keep the lines on page multiples, skipping those before the visible
  // part. The 64-bit counter cannot wrap, and stopping at the visible edge keeps the casts in
  // range.
  for (int64_t x = originX_; x <= originX_ + width && x <= visible.right; x += pageWidth) {
    if (x >= visible.left) painter.drawLine(DiagramToClientX(int32_t(x)), top, DiagramToClientX(int32_t(x)), bottom);
  }
  for (int64_t y = originY_; y <= originY_ + height && y <= visible.bottom; y += pageHeight) {
    if (y >= visible.top) painter.drawLine(left, DiagramToClientY(int32_t(y)), right, DiagramToClientY(int32_t(y)));
  }
  painter.restore();
}

void TGEWindow::PaintRubber(QPainter& painter) {
  if (rubber_.kind == RubberFigure::None) return;
  painter.save();
  painter.setPen(QPen(ToQColor(kRubberColor), 3));
  painter.setBrush(Qt::NoBrush);
  // Exclusive or keeps the figure visible on light and dark alike: white turns to 0xC0C0C0. The
  // restore at the end takes this mode off the shared painter again.
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  auto segment = [&](const GPoint& a, const GPoint& b) {
    painter.drawLine(DiagramToClientX(a.x), DiagramToClientY(a.y), DiagramToClientX(b.x), DiagramToClientY(b.y));
  };
  if (rubber_.kind == RubberFigure::Segment) {
    segment(rubber_.from, rubber_.to);
  } else if (rubber_.kind == RubberFigure::Polyline || rubber_.kind == RubberFigure::PolylineTo) {
    // Fewer than two points give no segment here; with a single point, PolylineTo still draws the
    // line from it to the moving end.
    for (int32_t i = 1; i < points_.Count(); ++i) segment(points_.At(i - 1), points_.At(i));
    if (rubber_.kind == RubberFigure::PolylineTo && points_.Count() > 0) segment(points_.At(points_.Count() - 1), rubber_.to);
  } else {
    const QRect r = ToQRect(DiagramToClientRect(rubber_.rect));
    painter.drawRect(r);
    if (rubber_.kind == RubberFigure::RectangleWithCross) {
      // The cross is laid out in pixels after the conversion, so its arms stay 10 long at every
      // zoom.
      const QPoint c = r.center();
      painter.drawLine(c.x() - kRubberCross, c.y(), c.x() + kRubberCross, c.y());
      painter.drawLine(c.x(), c.y() - kRubberCross, c.x(), c.y() + kRubberCross);
    }
  }
  painter.restore();
}

void TGEWindow::RepaintAll() { viewport()->update(); }

// Corners may come in either order; unnormalized, a reversed rectangle would count as empty and
// nothing would be repainted.
void TGEWindow::RepaintPixels(const QRect& rect) { viewport()->update(rect.normalized()); }

void TGEWindow::RepaintRect(const GERect& rect, int32_t margin, bool) {
  // The margin is in diagram units, added before the conversion, so it grows with the zoom.
  const GERect r{rect.left - margin, rect.top - margin, rect.right + margin + 1, rect.bottom + margin + 1};
  const GERect c = DiagramToClientRect(r);
  RepaintPixels(NearViewport(*viewport(), c.left, c.top, c.right, c.bottom));
}

void TGEWindow::RepaintSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t penWidth) {
  // Widens by at least 4 pixels, however thin the pen or small the zoom.
  const int64_t widen = std::max(4, LengthToPixels(std::max(5, penWidth)));
  // The braces matter: minmax of a list returns values, while the form with two arguments would
  // return references to temporaries.
  const auto [left, right] = std::minmax({DiagramToClientX(x1), DiagramToClientX(x2)});
  const auto [top, bottom] = std::minmax({DiagramToClientY(y1), DiagramToClientY(y2)});
  RepaintPixels(NearViewport(*viewport(), left - widen, top - widen, right + widen, bottom + widen));
}

void TGEWindow::RepaintRing(const GERect& rect, int32_t width) {
  // The pixel added to the converted width covers rounding. With a width of 2 pixels, client
  // columns 10 to 20 (end excluded) give 7 to 22, inside included.
  const int64_t widen = int64_t(LengthToPixels(width)) + 1;
  const GERect c = DiagramToClientRect(rect);
  RepaintPixels(NearViewport(*viewport(), c.left - widen, c.top - widen, int64_t(c.right) - 1 + widen,
                             int64_t(c.bottom) - 1 + widen));
}
