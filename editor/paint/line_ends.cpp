/*
 * Draws the symbols attached to a line, such as arrows, diamonds and crow's feet, and reports how
 * far those at its ends reach. DrawLineEnd selects the shape's own colours, builds an EndFrame
 * that turns distances back along and across the line into diagram points, and lets EndDrawer draw
 * by code. Because most strokes are given in that frame, the same recipe serves lines of different
 * directions. LineEndArea turns LineEndExtent into a square around the end point. Drawing and
 * extent both take missing sizes from DefaultsOf, which keeps them in step.
 */
#include "paint/line_ends.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "model/symbol_drawing.h"
#include "plano/symbol_painting.h"

namespace {

enum LineEndCode : int32_t {
  kArrow = 2,
  kPureArrow = 3,
  kCircle = 4,
  kBigCircle = 5,
  kHalfArrow = 6,
  kDiamond = 10,
  kTriangle = 11,
  kBoxedArrow = 12,
  kDoubleBox = 13,
  kFilledBoxArrow = 14,
  kSquare = 15,
  kCard0toN = 16,
  kCard1toN = 17,
  kCard1to1 = 18,
  kCard0to1 = 19,
  kSlash = 20,
  kDiamondSlash = 21,
};

struct Defaults {
  int32_t s, w;
};

Defaults DefaultsOf(int32_t code) {
  switch (code) {
    case kArrow: case kPureArrow: case kHalfArrow: return {6, 3};
    case kCircle: return {3, 0};
    case kBigCircle: case kDiamond: case kSlash: case kDiamondSlash: return {5, 5};
    default: return {10, 5};
  }
}

// P, the unit vector B back along the line and n = B turned a quarter to its right.
class EndFrame {
 public:
  EndFrame(PaintPoint p, PaintPoint from) : p_(p) {
    const double dx = from.x - p.x, dy = from.y - p.y;
    const double length = std::hypot(dx, dy);
    // When p and from are equal both components stay 0, so there is no division by zero and every
    // offset lands on P.
    bx_ = length > 0 ? dx / length : 0;
    by_ = length > 0 ? dy / length : 0;
    alongX_ = from.y == p.y;
    axis_ = alongX_ || from.x == p.x;
  }
  // a units back along the line and b units across, each offset rounded on its own.
  PaintPoint At(double a, double b) const {
    // For P (100, 50) and a line from (0, 50), B is (-1, 0), so At(10, 5) is (90, 55) and At(10,
    // -5) is (90, 45).
    return {p_.x + int32_t(std::lround(a * bx_)) + int32_t(std::lround(b * by_)),
            p_.y + int32_t(std::lround(a * by_)) + int32_t(std::lround(-b * bx_))};
  }
  bool Axis() const { return axis_; }
  bool AlongX() const { return alongX_; }
  PaintPoint P() const { return p_; }

 private:
  PaintPoint p_;
  double bx_ = 0, by_ = 0;
  bool axis_ = false, alongX_ = false;
};

class EndDrawer {
 public:
  EndDrawer(GEPainter& painter, const EndFrame& f) : painter_(painter), f_(f) {}

  void Draw(int32_t code, int32_t s, int32_t w) {
    switch (code) {
      case kArrow: case kTriangle: return Fill({f_.At(s, w), f_.P(), f_.At(s, -w)});
      case kPureArrow: return OpenArrow(f_.P(), 0, s, w);
      case kCircle: case kBigCircle: return Circle(s);
      // The single barb changes its side for horizontal lines: arriving at (100, 50) from (0, 50)
      // with s = 6 and w = 3, it starts at (94, 47).
      case kHalfArrow: return Line(f_.At(s, f_.AlongX() ? -w : w), f_.P());
      case kDiamond: return Diamond(s, w);
      // The arrow's tip sits on the far side of the box. With s = 10 and w = 5 the half width is
      // rounded up to 3, so the barbs start 16 back and 3 to either side.
      case kBoxedArrow: DoubleBox(s, w); return OpenArrow(f_.At(s, 0), s, 2 * ((w + 1) / 2), (w + 1) / 2);
      case kDoubleBox: return DoubleBox(s, w);
      case kFilledBoxArrow: Box(0, s, w); return OpenArrow(f_.At(s, 0), s, 2 * ((w + 1) / 2), (w + 1) / 2);
      case kSquare: return Box(0, s, w);
      case kCard0toN: CrowsFoot(); return CardCircle();
      case kCard1toN: Bar(8); CrowsFoot(); return CardCircle();
      case kCard1to1: return Bar(4);
      case kCard0to1: Bar(4); return CardCircle();
      case kSlash: return Line(f_.At(s, -(w - 1)), f_.At(2 * s, w - 1));
      // The slash starts one unit behind the diamond's far corner: with s = 5 and w = 5 it runs
      // from 11 to 16 back and from -4 to 4 across.
      case kDiamondSlash: Diamond(s, w); return Line(f_.At(2 * s + 1, -(w - 1)), f_.At(3 * s + 1, w - 1));
      default: return;
    }
  }

 private:
  void Fill(std::vector<PaintPoint> points) { painter_.Polygon(points.data(), int32_t(points.size())); }
  void Line(PaintPoint a, PaintPoint b) {
    painter_.MoveTo(a.x, a.y);
    painter_.LineTo(b.x, b.y);
  }
  // Barbs from `length` behind the tip (which lies `back` behind P) to the tip.
  void OpenArrow(PaintPoint tip, int32_t back, int32_t length, int32_t halfWidth) {
    Line(f_.At(back + length, halfWidth), tip);
    Line(f_.At(back + length, -halfWidth), tip);
  }
  void Circle(int32_t r) { painter_.Ellipse(f_.P().x - r, f_.P().y - r, f_.P().x + r, f_.P().y + r); }
  void Diamond(int32_t s, int32_t w) { Fill({f_.At(2 * s, 0), f_.At(s, -w), f_.P(), f_.At(s, w)}); }
  void Box(int32_t inset, int32_t s, int32_t w) {
    Fill({f_.At(inset, -(w - inset)), f_.At(inset, w - inset), f_.At(s - inset, w - inset), f_.At(s - inset, -(w - inset))});
  }
  void DoubleBox(int32_t s, int32_t w) {
    Box(0, s, w);
    // The inner box has to come second, or filling the outer one would cover it. With s = 10 and w
    // = 5 it spans 2 to 8 back and 3 to either side.
    const PaintBrush old = painter_.SelectBrush(PaintBrush{true, 0});
    Box(2, s, w);
    painter_.SelectBrush(old);
  }
  void Bar(int32_t back) { Line(f_.At(back, -3), f_.At(back, 3)); }
  void CrowsFoot() {
    const PaintPoint join = f_.At(f_.Axis() ? 5 : 4, 0);
    Line(join, f_.At(0, 4));
    Line(join, f_.At(0, -4));
  }
  void CardCircle() {
    const PaintPoint p = f_.P();
    if (!f_.Axis()) {
      const PaintPoint c = f_.At(8, 0);
      return painter_.Ellipse(c.x - 2, c.y - 2, c.x + 3, c.y + 3);
    }
    // The circle begins one unit behind the crow's foot, which joins at 5. For a line arriving at
    // x = 100 from the left, near is 94 and far is 89, hence the min and max that keep the corners
    // in order.
    const PaintPoint near = f_.At(6, 0), far = f_.At(11, 0);
    if (f_.AlongX())
      return painter_.Ellipse(std::min(near.x, far.x), p.y - 2, std::max(near.x, far.x), p.y + 3);
    painter_.Ellipse(p.x - 2, std::min(near.y, far.y), p.x + 3, std::max(near.y, far.y));
  }

  GEPainter& painter_;
  const EndFrame& f_;
};

int32_t Root(int64_t squared) { return int32_t(std::sqrt(double(squared))); }

}  // namespace

void DrawLineEnd(GEPainter& painter, const GEShape& shape, PaintPoint p, PaintPoint from) {
  const int32_t code = shape.GetShapeCode();
  if (code <= 1) return;
  const Defaults d = DefaultsOf(code);
  int32_t s = 0, w = 0, bkg = 0, line = 0;
  shape.GetDashBreak(s, w);
  shape.GetColors(bkg, line);
  const PaintBrush oldBrush = painter.SelectBrush(PaintBrush{false, uint32_t(bkg)});
  const PaintPen oldPen = painter.SelectPen(PaintPen{false, painter.ScaleLength(shape.GetLineWidth()), uint32_t(line)});
  const EndFrame frame(p, from);
  // Zero means unset, for each size on its own: an arrow with s = 0 and w = 4 is drawn with 6 and
  // 4.
  EndDrawer(painter, frame).Draw(code, s ? s : d.s, w ? w : d.w);
  painter.SelectPen(oldPen);
  painter.SelectBrush(oldBrush);
}

int32_t LineEndExtent(const GEShape& shape) {
  const int32_t code = shape.GetShapeCode();
  int32_t s = 0, w = 0;
  shape.GetDashBreak(s, w);
  const Defaults d = DefaultsOf(code);
  // Widened to 64 bits so that large sizes do not overflow when squared.
  const int64_t a = s ? s : d.s, b = w ? w : d.w;
  switch (code) {
    case kArrow: case kPureArrow: case kHalfArrow: case kTriangle: case kDoubleBox: case kSquare:
      return Root(a * a + b * b);
    case kCircle: case kBigCircle: return int32_t(a);
    case kDiamond: case kDiamondSlash: {
      const int32_t c = Root(a * a + b * b);
      // The far corner lies 2 * a from P and must be covered too: 5 and 5 give c = 7, less than
      // 10, hence 14, while a = 2 and b = 10 give 10.
      return c < 2 * a ? 2 * c : c;
    }
    case kBoxedArrow: case kFilledBoxArrow: return Root((a + b) * (a + b) + b * b);
    default: return 0;
  }
}

// Returns false and leaves the area untouched when the end has no extent or the line has no
// points. An arrow of 6 and 3 reaches Root(45) = 6, so its square runs 6 units each way.
bool LineEndArea(const GELine& line, bool atStart, GERect& area) {
  const int32_t extent = LineEndExtent(atStart ? line.GetStartShape() : line.GetEndShape());
  if (extent == 0 || line.Points().Count() == 0) return false;
  int32_t x = 0, y = 0;
  if (atStart) line.Points().GetFirstPoint(x, y);
  else line.Points().GetLastPoint(x, y);
  area = {x - extent, y - extent, x + extent, y + extent};
  return true;
}
