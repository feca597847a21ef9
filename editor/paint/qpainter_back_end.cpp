#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QRawFont>
#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "plano/objects.h"

#include "plano/paint_back_ends.h"

namespace {


// The rectangle whose stroked outline covers l..r-1 and t..b-1 with a one-pixel pen; filled
// without a pen it covers one pixel less, as the original drawing does.
QRect InnerRect(int32_t l, int32_t t, int32_t r, int32_t b) { return QRect(l, t, r - l - 1, b - t - 1); }

}  // namespace

QPainterBackEnd::QPainterBackEnd(QPainter& painter) : painter_(painter) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setBackgroundMode(Qt::TransparentMode);
}

void QPainterBackEnd::SetPen(const PaintPen& pen) {
  if (penApplied_ && pen == pen_) return;
  pen_ = pen;
  ApplyPen();
}

void QPainterBackEnd::ApplyPen() {
  penApplied_ = true;
  if (pen_.null) {
    painter_.setPen(Qt::NoPen);
    return;
  }
  // A thin line leaves out its end pixel; a wide one has round ends and joins.
  const bool thin = pen_.width <= 1;
  painter_.setPen(QPen(ToQColor(pen_.color), thin ? 1 : pen_.width, Qt::SolidLine, thin ? Qt::FlatCap : Qt::RoundCap,
                       Qt::RoundJoin));
}

void QPainterBackEnd::SetBrush(const PaintBrush& brush) {
  if (brushApplied_ && brush == brush_) return;
  brush_ = brush;
  brushApplied_ = true;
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

// A font of the pass with what drawing its characters one by one needs.
struct QPainterBackEnd::TextFont {
  QFont font;
  QRawFont raw;
  int ascent = 0;
  // Underlined and struck-out characters get their lines one by one, so such fonts draw alone.
  bool decorated = false;
  std::unordered_map<char16_t, quint32> glyphs;

  // The glyph that drawing the character alone shows, or 0 when it must be drawn alone: only
  // characters that no shaping changes, found in the font itself, go into glyph runs.
  quint32 GlyphOf(char16_t c) {
    if (decorated || c < 0x20 || c >= kFirstShapedCharacter) return 0;
    auto found = glyphs.find(c);
    if (found != glyphs.end()) return found->second;
    const QChar ch(c);
    quint32 glyph = 0;
    int count = 1;
    if (!raw.glyphIndexesForChars(&ch, 1, &glyph, &count) || count != 1) glyph = 0;
    return glyphs.emplace(c, glyph).first->second;
  }

  static constexpr char16_t kFirstShapedCharacter = 0x0300;  // combining marks and beyond
};

void QPainterBackEnd::SetFont(const GEFont& font, int32_t deviceHeight, bool upward) {
  const int32_t pixels = std::max(1, std::abs(deviceHeight));
  auto& known = fonts_[{font.GetFaceName(), pixels, font.Style, font.Pitch == 1}];
  if (!known) {
    known = std::make_shared<TextFont>();
    known->font = font.CreateQFont();
    known->font.setPixelSize(pixels);
    known->raw = QRawFont::fromFont(known->font);
    known->decorated = known->font.underline() || known->font.strikeOut() || !known->raw.isValid();
    known->ascent = QFontMetrics(known->font, painter_.device()).ascent();
  }
  font_ = known;
  painter_.setFont(font_->font);
  upward_ = upward;
}

void QPainterBackEnd::DrawString(int32_t x, int32_t y, std::u16string_view chars) {
  const QString text = QString::fromUtf16(chars.data(), qsizetype(chars.size()));
  const int ascent = font_ ? font_->ascent : painter_.fontMetrics().ascent();
  if (!upward_) {
    painter_.drawText(x, y + ascent, text);
  } else {
    painter_.save();
    painter_.translate(x, y);
    painter_.rotate(-90);
    painter_.drawText(0, ascent, text);
    painter_.restore();
  }
}

void QPainterBackEnd::DrawText(int32_t x, int32_t y, std::u16string_view chars, uint32_t color) {
  painter_.setPen(ToQColor(color));
  DrawString(x, y, chars);
  ApplyPen();
}

// Turned upward, a point (x, y) of the device is (-y, x) in the turned coordinates.
void QPainterBackEnd::DrawGlyphs(const QList<quint32>& glyphs, const QList<QPointF>& positions) {
  QGlyphRun run;
  run.setRawFont(font_->raw);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  if (!upward_) return painter_.drawGlyphRun(QPointF(0, 0), run);
  painter_.save();
  painter_.rotate(-90);
  painter_.drawGlyphRun(QPointF(0, 0), run);
  painter_.restore();
}

void QPainterBackEnd::DrawPlacedText(std::u16string_view text, const std::vector<PlacedChar>& chars, uint32_t color) {
  if (!font_) return PaintBackEnd::DrawPlacedText(text, chars, color);
  painter_.setPen(ToQColor(color));
  QList<quint32> glyphs;
  QList<QPointF> positions;
  for (const PlacedChar& c : chars) {
    const quint32 glyph = c.to - c.from == 1 ? font_->GlyphOf(text[size_t(c.from)]) : 0;
    if (glyph == 0) {
      DrawString(c.at.x, c.at.y, text.substr(size_t(c.from), size_t(c.to - c.from)));
      continue;
    }
    glyphs.push_back(glyph);
    positions.push_back(upward_ ? QPointF(-c.at.y, c.at.x + font_->ascent) : QPointF(c.at.x, c.at.y + font_->ascent));
  }
  if (!glyphs.empty()) DrawGlyphs(glyphs, positions);
  ApplyPen();
}

void QPainterBackEnd::ClipTo(const GERect* rect) {
  if (!rect) {
    if (!clipped_) return;
    painter_.setClipRegion(clipBefore_);
    painter_.setClipping(clippedBefore_);
    clipped_ = false;
    return;
  }
  if (!clipped_) {
    clippedBefore_ = painter_.hasClipping();
    clipBefore_ = painter_.clipRegion();
  }
  clipped_ = true;
  const QRect area(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
  if (clippedBefore_) {
    painter_.setClipRegion(clipBefore_);
    painter_.setClipRect(area, Qt::IntersectClip);
  } else {
    painter_.setClipRect(area);
  }
}
