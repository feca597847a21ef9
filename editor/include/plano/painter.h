#pragma once
// The drawing context of one painting pass: maps diagram units to device pixels with integer
// arithmetic and draws device primitives through a back end (a QPainter, or a recorder in tests).
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/wide_string.h"
#include "plano/export.h"
#include "plano/services.h"

class GECompartment;
class GEFont;
class GEPainter;
class QImage;

// A point in diagram units or device pixels, as the call says.
struct PaintPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const PaintPoint&) const = default;
};

// A solid pen of a width in device pixels, or no pen at all. Colours are 0x00BBGGRR.
struct PaintPen {
  bool null = false;
  int32_t width = 1;
  uint32_t color = 0;
  bool operator==(const PaintPen&) const = default;
};

// A solid brush, or no fill at all.
struct PaintBrush {
  bool null = false;
  uint32_t color = 0xFFFFFF;
  bool operator==(const PaintBrush&) const = default;
};

// One character of a text placed on its own: units `from` to `to` of the text, its top-left
// corner (its bottom-left when turned upward) at `at`.
struct PlacedChar {
  int32_t from = 0;
  int32_t to = 0;
  PaintPoint at;
};

// Device primitives with the meanings of the original graphics interface: a line stops before
// its end pixel; rectangles and ellipses leave out their right and bottom edges; polygons fill
// by alternation.
class PLANO_API PaintBackEnd {
 public:
  virtual ~PaintBackEnd() = default;
  virtual void SetPen(const PaintPen& pen) = 0;
  virtual void SetBrush(const PaintBrush& brush) = 0;
  virtual void MoveTo(int32_t x, int32_t y) = 0;
  virtual void LineTo(int32_t x, int32_t y) = 0;
  virtual void Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) = 0;
  virtual void Ellipse(int32_t l, int32_t t, int32_t r, int32_t b) = 0;
  virtual void RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t w, int32_t h) = 0;
  virtual void Polygon(const PaintPoint* points, int32_t n) = 0;
  virtual void FillPixel(int32_t x, int32_t y, uint32_t color) = 0;
  // Stretches the image into the rectangle (right and bottom excluded).
  virtual void DrawImage(const QImage& image, int32_t l, int32_t t, int32_t r, int32_t b) = 0;
  // The font of the following texts, its height in device pixels; `upward` turns it by 90 degrees.
  virtual void SetFont(const GEFont& font, int32_t deviceHeight, bool upward) = 0;
  // Characters with their top-left corner at (x, y) (their bottom-left when turned upward).
  virtual void DrawText(int32_t x, int32_t y, std::u16string_view chars, uint32_t color) = 0;
  // Each character at its own place, as DrawText would draw it alone.
  virtual void DrawPlacedText(std::u16string_view text, const std::vector<PlacedChar>& chars, uint32_t color);
  // Limits the following drawing to a device rectangle (right and bottom excluded) within any
  // limit the device already has; null lifts it again.
  virtual void ClipTo(const GERect* rect) = 0;
};

// Output kinds: what the pass draws for.
enum GEPaintMode : int32_t {
  kPaintScreen = 0,
  kPaintPrintColor = 2,
  kPaintPrintBlackWhite = 3,
  kPaintMetafile = 5,
  kPaintBitmap = 7,
  kPaintOverview = 11,
};

// The session values a pass reads: option slots by code and the picture folder.
struct PLANO_API PaintSettings {
  PaintSettings();
  int32_t Option(int32_t code) const;
  std::vector<int32_t> options;
  WideString picturePath;
};

// The dash pattern of one symbol, carried from segment to segment.
struct DashState {
  int32_t counter = 0;
  int32_t period = 0;
  int32_t dashLength = 0;
  bool solid = true;
};

// Draws a compartment's text with its link markup into a device rectangle.
class PLANO_API CompartmentTextPainter {
 public:
  virtual ~CompartmentTextPainter() = default;
  // `deviceHeight` is the font height in device pixels; `upward` turns the text by 90 degrees
  // and clips it to the area.
  virtual void PaintText(GECompartment& compartment, GEPainter& painter, const GERect& deviceArea,
                         const GEFont& font, int32_t deviceHeight, bool upward) = 0;
};

class PLANO_API GEPainter {
 public:
  GEPainter(PaintBackEnd& backEnd, int32_t mode, const PaintSettings& settings);
  GEPainter(const GEPainter&) = delete;
  GEPainter& operator=(const GEPainter&) = delete;

  void SetOrigin(int32_t x, int32_t y);
  void SetDeviceOffset(int32_t x, int32_t y);
  void SetScaleDivisors(int32_t dx, int32_t dy);
  void SetScaleMultipliers(int32_t mx, int32_t my);
  void SetClipRect(int32_t l, int32_t t, int32_t r, int32_t b) { clipRect_ = {l, t, r, b}; }
  void SetDeviceClipRect(int32_t l, int32_t t, int32_t r, int32_t b) { deviceClipRect_ = {l, t, r, b}; }
  const GERect& GetClipRect() const { return clipRect_; }
  const GERect& GetDeviceClipRect() const { return deviceClipRect_; }
  int32_t GetMode() const { return mode_; }
  const PaintSettings& Settings() const { return settings_; }
  PaintBackEnd& BackEnd() { return backEnd_; }

  int32_t ToDeviceX(int32_t x) const;
  int32_t ToDeviceY(int32_t y) const;
  PaintPoint Transform(int32_t x, int32_t y) const { return {ToDeviceX(x), ToDeviceY(y)}; }
  GERect TransformRect(const GERect& rect) const;
  int32_t ScaleLength(int32_t n) const;
  int32_t ScaleLengthY(int32_t n) const;
  int32_t ScaleLengthTruncated(int32_t n) const { return MulDivInt(n, multiplierX_, divisorX_); }
  static int32_t MulDivInt(int32_t a, int32_t b, int32_t c);

  // Pens and brushes: each selection answers the one it replaces, for the caller to restore.
  PaintPen SelectPen(const PaintPen& pen);
  PaintBrush SelectBrush(const PaintBrush& brush);
  PaintPen SelectPen(int32_t width, int32_t role, uint32_t color);
  PaintPen SelectOverviewPen(int32_t width, int32_t role, uint32_t color);
  PaintPen SelectHighlightPen(int32_t width, int32_t role, int32_t extra);
  uint32_t RoleColor(int32_t role) const;

  // Primitives in diagram units.
  void MoveTo(int32_t x, int32_t y);
  void LineTo(int32_t x, int32_t y);
  void VertLine(int32_t x, int32_t y1, int32_t y2);
  void HorzLine(int32_t x1, int32_t x2, int32_t y);
  void Rectangle(int32_t l, int32_t t, int32_t r, int32_t b);
  void Ellipse(int32_t l, int32_t t, int32_t r, int32_t b);
  // The corner ellipse is given in device pixels.
  void RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t cornerW, int32_t cornerH);
  void Polygon(const PaintPoint* points, int32_t n);
  void Dot(int32_t x, int32_t y, uint32_t color);
  void DrawFrame(int32_t inflate, int32_t role, int32_t penWidth, int32_t l, int32_t t, int32_t r, int32_t b);
  void DrawLifeline(int32_t x, int32_t y, int32_t bottom);

  // Dashed drawing, in device pixels; only what may show inside the device clip is drawn, in
  // the pattern's phase along the whole line.
  DashState StartDash(int32_t dash, int32_t brk) const;
  void DashedLine(DashState& state, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void SkipDashedLine(DashState& state, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void DashedPolygon(DashState& state, const PaintPoint* points, int32_t n);

  // Shadows 5 units right and 5 down, grey with no outline; points in diagram units.
  void PolygonShadow(const PaintPoint* points, int32_t n);
  void RoundShadow(int32_t cornerW, int32_t cornerH, int32_t l, int32_t t, int32_t r, int32_t b);

  // Pictures: an unreadable or missing file draws nothing.
  WideString ResolvePicturePath(const WideString& name) const;
  void DrawPictureStretched(const WideString& name, int32_t l, int32_t t, int32_t r, int32_t b);
  void DrawPictureAt(const WideString& name, int32_t position, int32_t l, int32_t t, int32_t r, int32_t b);

  const GEFont* DefaultFont = nullptr;
  PaintPen WindowPen;
  // Compartment texts are not drawn without one.
  CompartmentTextPainter* TextPainter = nullptr;

 private:
  void DrawImageInRect(const QImage& image, GERect device);
  void FillShadow(const std::vector<PaintPoint>& outline);

  PaintBackEnd& backEnd_;
  int32_t mode_;
  const PaintSettings& settings_;
  int32_t originX_ = 0, originY_ = 0;
  int32_t offsetX_ = 0, offsetY_ = 0;
  int32_t divisorX_ = 1000, divisorY_ = 1000;
  int32_t multiplierX_ = 1000, multiplierY_ = 1000;
  GERect clipRect_;
  // Until a pass sets it, nothing is clipped.
  GERect deviceClipRect_{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
  PaintPen pen_;
  PaintBrush brush_;
};
