// Keeping the device primitives of a painting pass for a metafile.
#include <QFontMetrics>
#include <cstdlib>

#include "pictures/metafile.h"

// The returned reference points into records_ and holds only until the next Add, which may move
// the records. Values fill v from the front and the rest stay 0; v has six places, as many as
// RoundRect passes.
MetafileRecord& MetafileRecorder::Add(MetafileRecord::Kind kind, std::initializer_list<int32_t> values) {
  MetafileRecord& record = records_.emplace_back();
  record.kind = kind;
  int32_t i = 0;
  for (int32_t v : values) record.v[i++] = v;
  return record;
}

void MetafileRecorder::SetPen(const PaintPen& pen) { Add(MetafileRecord::Pen).pen = pen; }

void MetafileRecorder::SetBrush(const PaintBrush& brush) { Add(MetafileRecord::Brush).brush = brush; }

void MetafileRecorder::MoveTo(int32_t x, int32_t y) { Add(MetafileRecord::MoveTo, {x, y}); }

void MetafileRecorder::LineTo(int32_t x, int32_t y) { Add(MetafileRecord::LineTo, {x, y}); }

void MetafileRecorder::Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) {
  Add(MetafileRecord::Rectangle, {l, t, r, b});
}

void MetafileRecorder::Ellipse(int32_t l, int32_t t, int32_t r, int32_t b) { Add(MetafileRecord::Ellipse, {l, t, r, b}); }

void MetafileRecorder::RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t w, int32_t h) {
  Add(MetafileRecord::RoundRect, {l, t, r, b, w, h});
}

// The points are copied, so the caller's array need not outlive the call.
void MetafileRecorder::Polygon(const PaintPoint* points, int32_t n) {
  if (n > 0) Add(MetafileRecord::Polygon).points.assign(points, points + n);
}

void MetafileRecorder::FillPixel(int32_t x, int32_t y, uint32_t color) { Add(MetafileRecord::Pixel, {x, y}).color = color; }

void MetafileRecorder::DrawImage(const QImage& image, int32_t l, int32_t t, int32_t r, int32_t b) {
  if (image.isNull() || r <= l || b <= t) return;
  // RGB32 gives the 32-bit pixels that DibRow reads as QRgb.
  Add(MetafileRecord::Image, {l, t, r, b}).image = image.convertToFormat(QImage::Format_RGB32);
}

void MetafileRecorder::SetFont(const GEFont& font, int32_t deviceHeight, bool upward) {
  MetafileRecord& record = Add(MetafileRecord::Font);
  record.font = upward ? font.CreateVerticalFont(-std::abs(deviceHeight)) : font.GetLogFont(0);
  // A negative height in a LogFont asks for a character height, not a cell height. A deviceHeight
  // of 12 or -12 gives -12 here and 12 pixels in qfont_; 0 becomes 1, as Qt refuses a pixel size
  // of 0.
  record.font.height = -std::max(1, std::abs(deviceHeight));
  qfont_ = font.CreateQFont();
  qfont_.setPixelSize(std::max(1, std::abs(deviceHeight)));
}

void MetafileRecorder::DrawText(int32_t x, int32_t y, std::u16string_view chars, uint32_t color) {
  if (chars.empty()) return;
  MetafileRecord& record = Add(MetafileRecord::Text, {x, y});
  record.color = color;
  record.text = chars;
  const QFontMetrics metrics(qfont_);
  // Each UTF-16 unit is measured alone in the font of the last SetFont, so advances has exactly
  // one entry per unit of text.
  for (char16_t c : chars) record.advances.push_back(metrics.horizontalAdvance(QChar(c)));
}

// Clips don't nest: a second one is recorded without an Unclip between, and the encoder restores
// the state before applying it. Unclip is recorded only while a clip is in force.
void MetafileRecorder::ClipTo(const GERect* rect) {
  if (!rect) {
    if (clipped_) Add(MetafileRecord::Unclip);
    clipped_ = false;
    return;
  }
  clipped_ = true;
  Add(MetafileRecord::Clip, {rect->left, rect->top, rect->right, rect->bottom});
}
