#pragma once
// The two painting back ends: one over a QPainter (widget, image, printer, metafile writer) and
// one that records each primitive as a line of text, for tests.
#include <QColor>
#include <QList>
#include <QPalette>
#include <QPen>
#include <QPointF>
#include <QRegion>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "plano/painter.h"

// A colour kept as 0x00BBGGRR, as the painter and the stored diagrams keep it.
inline QColor ToQColor(uint32_t colorRef) {
  return QColor(int(colorRef & 0xFF), int((colorRef >> 8) & 0xFF), int((colorRef >> 16) & 0xFF));
}

// A negative colour names a system colour: the palette's base colour stands for them.
inline QColor ColorOrBase(int32_t color, const QPalette& palette) {
  return color < 0 ? palette.color(QPalette::Base) : ToQColor(uint32_t(color));
}

class QPainter;

class PLANO_API QPainterBackEnd final : public PaintBackEnd {
 public:
  // Turns antialiasing off: the pictures are pixel for pixel those of the original drawing.
  explicit QPainterBackEnd(QPainter& painter);
  void SetPen(const PaintPen& pen) override;
  void SetBrush(const PaintBrush& brush) override;
  void MoveTo(int32_t x, int32_t y) override;
  void LineTo(int32_t x, int32_t y) override;
  void Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) override;
  void Ellipse(int32_t l, int32_t t, int32_t r, int32_t b) override;
  void RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t w, int32_t h) override;
  void Polygon(const PaintPoint* points, int32_t n) override;
  void FillPixel(int32_t x, int32_t y, uint32_t color) override;
  void DrawImage(const QImage& image, int32_t l, int32_t t, int32_t r, int32_t b) override;
  void SetFont(const GEFont& font, int32_t deviceHeight, bool upward) override;
  void DrawText(int32_t x, int32_t y, std::u16string_view chars, uint32_t color) override;
  // Runs of plain characters go out as one glyph run at the characters' own places.
  void DrawPlacedText(std::u16string_view text, const std::vector<PlacedChar>& chars, uint32_t color) override;
  void ClipTo(const GERect* rect) override;

 private:
  struct TextFont;
  void ApplyPen();
  void DrawString(int32_t x, int32_t y, std::u16string_view chars);
  void DrawGlyphs(const QList<quint32>& glyphs, const QList<QPointF>& positions);

  QPainter& painter_;
  // What the painter was last given; text drawing borrows the pen and gives it back.
  PaintPen pen_;
  bool penApplied_ = false;
  PaintBrush brush_;
  bool brushApplied_ = false;
  PaintPoint current_;
  // The fonts of this pass by what they are made of, and the one in use.
  std::map<std::tuple<WideString, int32_t, int32_t, bool>, std::shared_ptr<TextFont>> fonts_;
  std::shared_ptr<TextFont> font_;
  bool upward_ = false;
  bool clipped_ = false;
  QRegion clipBefore_;
  bool clippedBefore_ = false;
};

class PLANO_API RecordingBackEnd final : public PaintBackEnd {
 public:
  void SetPen(const PaintPen& pen) override;
  void SetBrush(const PaintBrush& brush) override;
  void MoveTo(int32_t x, int32_t y) override;
  void LineTo(int32_t x, int32_t y) override;
  void Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) override;
  void Ellipse(int32_t l, int32_t t, int32_t r, int32_t b) override;
  void RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t w, int32_t h) override;
  void Polygon(const PaintPoint* points, int32_t n) override;
  void FillPixel(int32_t x, int32_t y, uint32_t color) override;
  void DrawImage(const QImage& image, int32_t l, int32_t t, int32_t r, int32_t b) override;
  void SetFont(const GEFont& font, int32_t deviceHeight, bool upward) override;
  void DrawText(int32_t x, int32_t y, std::u16string_view chars, uint32_t color) override;
  void ClipTo(const GERect* rect) override;

  // The drawing primitives only, without pen and brush changes.
  std::vector<std::string> Shapes() const;
  // Everything, "pen 1 0000FF" and "brush FFFFFF" (or "pen null", "brush null") included.
  std::vector<std::string> calls;
};
