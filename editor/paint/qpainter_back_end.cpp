#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "plano/objects.h"

#include "plano/paint_back_ends.h"

namespace {

QColor ToQColor(uint32_t colorRef) {
  return QColor(int(colorRef & 0xFF), int((colorRef >> 8) & 0xFF), int((colorRef >> 16) & 0xFF));
}

// The rectangle whose stroked outline covers l..r-1 and t..b-1 with a one-pixel pen; filled
// without a pen it covers one pixel less, as the original drawing does.
QRect InnerRect(int32_t l, int32_t t, int32_t r, int32_t b) { return QRect(l, t, r - l - 1, b - t - 1); }

}  // namespace

QPainterBackEnd::QPainterBackEnd(QPainter& painter) : painter_(painter) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setBackgroundMode(Qt::TransparentMode);
}

void QPainterBackEnd::SetPen(const PaintPen& pen) {
  pen_ = pen;
  if (pen.null) {
    painter_.setPen(Qt::NoPen);
    return;
  }
  // A thin line leaves out its end pixel; a wide one has round ends and joins.
  const bool thin = pen.width <= 1;
  painter_.setPen(QPen(ToQColor(pen.color), thin ? 1 : pen.width, Qt::SolidLine, thin ? Qt::FlatCap : Qt::RoundCap,
                       Qt::RoundJoin));
}

void QPainterBackEnd::SetBrush(const PaintBrush& brush) {
  painter_.setBrush(brush.null ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.color)));
}

void QPainterBackEnd::MoveTo(int32_t x, int32_t y) { current_ = {x, y}; }

void QPainterBackEnd::LineTo(int32_t x, int32_t y) {
  if (!pen_.null && (current_.x != x || current_.y != y)) painter_.drawLine(current_.x, current_.y, x, y);
  current_ = {x, y};
}

void QPainterBackEnd::Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) {
  if (pen_.null)
    painter_.fillRect(InnerRect(l, t, r, b), painter_.brush());
  else
    painter_.drawRect(InnerRect(l, t, r, b));
}

void QPainterBackEnd::Ellipse(int32_t l, int32_t t, int32_t r, int32_t b) { painter_.drawEllipse(InnerRect(l, t, r, b)); }

void QPainterBackEnd::RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t w, int32_t h) {
  painter_.drawRoundedRect(InnerRect(l, t, r, b), w / 2.0, h / 2.0, Qt::AbsoluteSize);
}

void QPainterBackEnd::Polygon(const PaintPoint* points, int32_t n) {
  QPolygon polygon(n);
  for (int32_t i = 0; i < n; ++i) polygon.setPoint(i, points[i].x, points[i].y);
  painter_.drawPolygon(polygon, Qt::OddEvenFill);
}

void QPainterBackEnd::FillPixel(int32_t x, int32_t y, uint32_t color) { painter_.fillRect(x, y, 1, 1, ToQColor(color)); }

void QPainterBackEnd::DrawImage(const QImage& image, int32_t l, int32_t t, int32_t r, int32_t b) {
  painter_.drawImage(QRect(l, t, r - l, b - t), image);
}

void QPainterBackEnd::SetFont(const GEFont& font, int32_t deviceHeight, bool upward) {
  QFont qfont = font.CreateQFont();
  qfont.setPixelSize(std::max(1, std::abs(deviceHeight)));
  painter_.setFont(qfont);
  upward_ = upward;
}

void QPainterBackEnd::DrawText(int32_t x, int32_t y, std::u16string_view chars, uint32_t color) {
  painter_.setPen(ToQColor(color));
  const QString text = QString::fromUtf16(chars.data(), qsizetype(chars.size()));
  const int ascent = painter_.fontMetrics().ascent();
  if (!upward_) {
    painter_.drawText(x, y + ascent, text);
  } else {
    painter_.save();
    painter_.translate(x, y);
    painter_.rotate(-90);
    painter_.drawText(0, ascent, text);
    painter_.restore();
  }
  SetPen(pen_);
}
