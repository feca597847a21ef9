/*
 * Turns drawing calls in logical coordinates into calls on a back end in device coordinates, using
 * the painter's origin, scale and offset. The painter keeps its own copy of the current pen and
 * brush, so selecting a new one can hand back the old one, which the caller selects again when
 * done. Colours come either from the caller or from the settings, depending on the role and the
 * paint mode.
 */
#include "plano/painter.h"

#include "platform/muldiv.h"

using platform::MulDiv;

namespace {

constexpr int32_t kOptionCount = 68;
constexpr uint32_t kLighten = 0x707070;

}  // namespace

// Each entry covers the characters from `from` up to, but not including, `to`, and is drawn as a
// text of its own. `from` must not lie past the end of the text, or substr throws.
void PaintBackEnd::DrawPlacedText(std::u16string_view text, const std::vector<PlacedChar>& chars, uint32_t color) {
  for (const PlacedChar& c : chars) DrawText(c.at.x, c.at.y, text.substr(size_t(c.from), size_t(c.to - c.from)), color);
}

// Options not set here stay 0; RoleColor reads 7, 8 and 9.
PaintSettings::PaintSettings() : options(kOptionCount, 0) {
  options[7] = 0x0000FF;
  options[8] = 0xFF0000;
  options[9] = 0xC0C0C0;
  options[10] = 0x008000;
  options[11] = 0xFF0000;
  options[13] = 0xFF0000;
}

int32_t PaintSettings::Option(int32_t code) const {
  return code >= 0 && code < int32_t(options.size()) ? options[size_t(code)] : 0;
}

GEPainter::GEPainter(PaintBackEnd& backEnd, int32_t mode, const PaintSettings& settings)
    : backEnd_(backEnd), mode_(mode), settings_(settings) {
  // The back end gets the initial pen and brush at once, so that it agrees with pen_ and brush_
  // from the start.
  backEnd_.SetPen(pen_);
  backEnd_.SetBrush(brush_);
}

void GEPainter::SetOrigin(int32_t x, int32_t y) {
  originX_ = x;
  originY_ = y;
}

void GEPainter::SetDeviceOffset(int32_t x, int32_t y) {
  offsetX_ = x;
  offsetY_ = y;
}

void GEPainter::SetScaleDivisors(int32_t dx, int32_t dy) {
  divisorX_ = dx;
  divisorY_ = dy;
}

void GEPainter::SetScaleMultipliers(int32_t mx, int32_t my) {
  multiplierX_ = mx;
  multiplierY_ = my;
}

// The offset comes off after scaling, so it is in device units, while the origin is in logical
// ones. With origin 10, multiplier 1, divisor 2 and offset 5, x = 110 gives 100 / 2 - 5 = 45.
int32_t GEPainter::ToDeviceX(int32_t x) const { return MulDiv(x - originX_, multiplierX_, divisorX_) - offsetX_; }

int32_t GEPainter::ToDeviceY(int32_t y) const { return MulDiv(y - originY_, multiplierY_, divisorY_) - offsetY_; }

GERect GEPainter::TransformRect(const GERect& rect) const {
  return {ToDeviceX(rect.left), ToDeviceY(rect.top), ToDeviceX(rect.right), ToDeviceY(rect.bottom)};
}

int32_t GEPainter::ScaleLength(int32_t n) const { return MulDiv(n, multiplierX_, divisorX_); }

int32_t GEPainter::ScaleLengthY(int32_t n) const { return MulDiv(n, multiplierY_, divisorY_); }

int32_t GEPainter::MulDivInt(int32_t a, int32_t b, int32_t c) {
  // The product is taken in 64 bits, and the quotient is cut towards zero: 7 * 1 / 2 gives 3 and
  // -7 * 1 / 2 gives -3.
  return c == 0 ? 0 : int32_t(int64_t(a) * b / c);
}

PaintPen GEPainter::SelectPen(const PaintPen& pen) {
  PaintPen old = pen_;
  pen_ = pen;
  backEnd_.SetPen(pen);
  return old;
}

PaintBrush GEPainter::SelectBrush(const PaintBrush& brush) {
  PaintBrush old = brush_;
  brush_ = brush;
  backEnd_.SetBrush(brush);
  return old;
}

uint32_t GEPainter::RoleColor(int32_t role) const {
  if (role == 1) return uint32_t(settings_.Option(7));
  if (role == 2) return uint32_t(settings_.Option(8));
  return uint32_t(settings_.Option(9));
}

// Role 3 takes its colour from the settings in every mode, roles 1 and 2 only on screen or in the
// overview; otherwise the caller's colour stands. The width follows the horizontal scale.
PaintPen GEPainter::SelectPen(int32_t width, int32_t role, uint32_t color) {
  const bool onScreen = mode_ == kPaintScreen || mode_ == kPaintOverview;
  if (role == 3 || ((role == 1 || role == 2) && onScreen)) color = RoleColor(role);
  return SelectPen(PaintPen{false, ScaleLength(width), color});
}

PaintPen GEPainter::SelectOverviewPen(int32_t width, int32_t role, uint32_t color) {
  return SelectPen(width, role, color | kLighten);
}

// `extra` is added after scaling, so it stays the same number of device units at any zoom. Outside
// the screen and overview modes, roles 1 and 2 turn to colour 0.
PaintPen GEPainter::SelectHighlightPen(int32_t width, int32_t role, int32_t extra) {
  const bool onScreen = mode_ == kPaintScreen || mode_ == kPaintOverview;
  uint32_t color = RoleColor(role);
  if ((role == 1 || role == 2) && !onScreen) color = 0;
  return SelectPen(PaintPen{false, ScaleLength(width) + extra, color});
}

void GEPainter::MoveTo(int32_t x, int32_t y) { backEnd_.MoveTo(ToDeviceX(x), ToDeviceY(y)); }

void GEPainter::LineTo(int32_t x, int32_t y) { backEnd_.LineTo(ToDeviceX(x), ToDeviceY(y)); }

void GEPainter::VertLine(int32_t x, int32_t y1, int32_t y2) {
  MoveTo(x, y1);
  LineTo(x, y2);
}

void GEPainter::HorzLine(int32_t x1, int32_t x2, int32_t y) {
  MoveTo(x1, y);
  LineTo(x2, y);
}

void GEPainter::Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) {
  backEnd_.Rectangle(ToDeviceX(l), ToDeviceY(t), ToDeviceX(r), ToDeviceY(b));
}

void GEPainter::Ellipse(int32_t l, int32_t t, int32_t r, int32_t b) {
  backEnd_.Ellipse(ToDeviceX(l), ToDeviceY(t), ToDeviceX(r), ToDeviceY(b));
}

// The corner sizes go through unscaled, so callers give them in device units.
void GEPainter::RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t cornerW, int32_t cornerH) {
  backEnd_.RoundRect(ToDeviceX(l), ToDeviceY(t), ToDeviceX(r), ToDeviceY(b), cornerW, cornerH);
}

void GEPainter::Polygon(const PaintPoint* points, int32_t n) {
  std::vector<PaintPoint> device(points, points + n);
  for (PaintPoint& p : device) p = Transform(p.x, p.y);
  backEnd_.Polygon(device.data(), n);
}

void GEPainter::Dot(int32_t x, int32_t y, uint32_t color) { backEnd_.FillPixel(ToDeviceX(x), ToDeviceY(y) - 1, color); }

// The rectangle is transformed first, so `inflate` and `penWidth` are in device units. The four
// lines end where they began, which closes the frame.
void GEPainter::DrawFrame(int32_t inflate, int32_t role, int32_t penWidth, int32_t l, int32_t t, int32_t r,
                          int32_t b) {
  GERect d = TransformRect({l, t, r, b});
  d = {d.left - inflate, d.top - inflate, d.right + inflate, d.bottom + inflate};
  const PaintPen old = SelectPen(PaintPen{false, penWidth, RoleColor(role == 1 || role == 2 ? role : 3)});
  backEnd_.MoveTo(d.left, d.bottom);
  backEnd_.LineTo(d.right, d.bottom);
  backEnd_.LineTo(d.right, d.top);
  backEnd_.LineTo(d.left, d.top);
  backEnd_.LineTo(d.left, d.bottom);
  SelectPen(old);
}

void GEPainter::DrawLifeline(int32_t x, int32_t y, int32_t bottom) {
  // Role 3 replaces the colour 0 given here with option 9.
  const PaintPen old = SelectPen(5, 3, 0);
  VertLine(x, y, bottom);
  SelectPen(old);
}
