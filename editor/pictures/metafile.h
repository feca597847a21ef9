#pragma once
// Metafiles drawn by the painter: a back end that keeps the device primitives of a pass, and
// the two file forms written from them (a placeable Windows metafile, an enhanced metafile).
#include <QFont>
#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "plano/objects.h"
#include "plano/painter.h"

struct MetafileRecord {
  enum Kind { Pen, Brush, Font, MoveTo, LineTo, Rectangle, Ellipse, RoundRect, Polygon, Pixel, Image, Text, Clip, Unclip };
  Kind kind = MoveTo;
  // Points and rectangles in device pixels; a round rectangle's corner in the last two.
  int32_t v[6] = {};
  PaintPen pen;
  PaintBrush brush;
  uint32_t color = 0;
  LogFont font;
  std::vector<PaintPoint> points;
  std::u16string text;
  // The advance of each character of the text, in device pixels.
  std::vector<int32_t> advances;
  QImage image;
};

class MetafileRecorder final : public PaintBackEnd {
 public:
  MetafileRecorder(int32_t width, int32_t height) : width_(width), height_(height) {}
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

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  const std::vector<MetafileRecord>& Records() const { return records_; }

 private:
  MetafileRecord& Add(MetafileRecord::Kind kind, std::initializer_list<int32_t> values = {});

  int32_t width_;
  int32_t height_;
  std::vector<MetafileRecord> records_;
  QFont qfont_;
  bool clipped_ = false;
};

// The largest side a Windows metafile's 16-bit coordinates can hold.
constexpr int32_t kMaxWmfSide = 32767;

// A Windows metafile with its placeable header, at 96 units per inch.
std::vector<uint8_t> EncodeWmf(const MetafileRecorder& metafile);
// An enhanced metafile framed at 96 pixels per inch.
std::vector<uint8_t> EncodeEmf(const MetafileRecorder& metafile);
