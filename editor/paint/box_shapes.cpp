/*
 * Draws the outline of a box or pin for each shape code, with its shadow, copy, 3-D and dash
 * styles. ShapeDrawer sends six codes to drawing methods of their own and the rest to
 * StyledPolygon, where PolygonOutline supplies the corner points and the edges that get 3-D faces.
 * Painting goes from back to front, since later fills cover what lies under them. Coordinates grow
 * right and down, so a positive x and negative y shift lands up and to the right.
 */
#include "paint/box_shapes.h"

#include <algorithm>
#include <vector>

namespace {

// Codes with no entry, such as 0, 1 and 25, which SetShapeCode accepts, end in PolygonOutline's
// default and are drawn as a plain rectangle.
enum BoxShapeCode : int32_t {
  kRoundRectangle = 2,
  kParallelogram = 3,
  kArrow = 4,
  kEllipse = 5,
  kHexagon = 6,
  kTrapeze = 7,
  kDownwardTrapeze = 8,
  kDiamond = 9,
  kTriangle = 10,
  kNote = 11,
  kInArrow = 12,
  kOutArrow = 13,
  kOctagon = 14,
  kLittleMan = 15,
  kPackage = 16,
  kActivityState = 17,
  kBigArrow = 18,
  kBlackLine = 19,
  kComponent = 20,
  kVertCylinder = 21,
  kHorzCylinder = 22,
  kVertBlackLine = 23,
  kSandGlass = 24,
};

constexpr int32_t kMultipleShift = 3;
constexpr int32_t kDepth = 5;
constexpr int32_t kRoundCorner = 20;

using Points = std::vector<PaintPoint>;

Points Moved(const Points& points, int32_t dx, int32_t dy) {
  Points moved(points);
  for (PaintPoint& p : moved) p = {p.x + dx, p.y + dy};
  return moved;
}

// A polygon outline and the edges whose 3-D faces go behind it and in front of it.
struct Outline {
  Points points;
  // Edge i runs from point i to point i + 1, and the last edge closes back to point 0. A face
  // listed here can be partly covered by the outline's fill.
  std::vector<int32_t> facesBefore;
  std::vector<int32_t> facesAfter;
};

struct Box {
  int32_t L, T, R, B, hw, hh;
};

// Faces are pushed right and up at 45 degrees, so an edge shows one only if it faces that way.
// Level tops and upright right sides do; for slanted edges the size tests decide, as their
// steepness changes with the box.
Outline PolygonOutline(int32_t code, const Box& b) {
  const auto [L, T, R, B, hw, hh] = b;
  switch (code) {
    case kParallelogram: {
      const int32_t k = 10;
      // The right side leans by 10 units and shows its face when the shape is taller than that: at
      // height 40 the list is 2, then 1.
      std::vector<int32_t> after;
      if ((B - T) + 8 < k) after.push_back(0);
      else if (k < B - T) after.push_back(2);
      after.push_back(1);
      return {{{L, B}, {L + k, T}, {R, T}, {R - k, B}}, {}, after};
    }
    case kArrow: {
      const int32_t k = 8;
      std::vector<int32_t> before, after;
      if (hh + 8 < k) before.push_back(0);
      if (k < hh) after.push_back(4);
      after.insert(after.end(), {2, 3});
      return {{{L, B}, {L + k, T + hh}, {L, T}, {R - k, T}, {R, T + hh}, {R - k, B}}, before, after};
    }
    case kHexagon: {
      const int32_t k = 8;
      std::vector<int32_t> after;
      if (hh + 8 < k) after.push_back(1);
      else if (k < hh) after.push_back(4);
      after.insert(after.end(), {2, 3});
      return {{{L + k, B}, {L, T + hh}, {L + k, T}, {R - k, T}, {R, T + hh}, {R - k, B}}, {}, after};
    }
    case kTrapeze:
      return {{{L + 14, T}, {R - 14, T}, {R, B}, {L, B}}, {}, {0, 1}};
    case kDownwardTrapeze: {
      std::vector<int32_t> after{0};
      if (14 < B - T) after.push_back(1);
      return {{{L, T}, {R, T}, {R - 14, B}, {L + 14, B}}, {}, after};
    }
    case kDiamond: {
      std::vector<int32_t> after;
      // A flat diamond shows its upper left edge, a steep one its lower right: hw 30 with hh 10
      // gives 0 and 1, hw 10 with hh 30 gives 2 and 1, and equal halves give just 1.
      if (hh + 8 < hw) after.push_back(0);
      else if (hw < hh) after.push_back(2);
      after.push_back(1);
      return {{{L, T + hh}, {L + hw, T}, {R, T + hh}, {L + hw, B}}, {}, after};
    }
    case kTriangle: {
      std::vector<int32_t> after;
      if ((B - T) + 8 < hw) after.push_back(0);
      after.push_back(1);
      return {{{L, B}, {L + hw, T}, {R, B}}, {}, after};
    }
    case kNote:
      return {{{L, B}, {L, T}, {R - 8, T}, {R, T + 8}, {R, B}}, {}, {1, 2, 3}};
    case kInArrow: {
      std::vector<int32_t> before;
      if (hh + 8 < 8) before.push_back(3);
      return {{{L, T}, {R, T}, {R, B}, {L, B}, {L + 8, T + hh}}, before, {0, 1}};
    }
    case kOutArrow: {
      std::vector<int32_t> after{0, 1};
      if (8 < hh) after.push_back(2);
      return {{{L, T}, {R - 8, T}, {R, T + hh}, {R - 8, B}, {L, B}}, {}, after};
    }
    case kOctagon: {
      const int32_t k = 8;
      // The corners are cut at 45 degrees, the direction in which faces are pushed, so the lower
      // right edge 3 would give a face with no area and is not listed.
      return {{{L + k, T}, {R - k, T}, {R, T + k}, {R, B - k}, {R - k, B}, {L + k, B}, {L, B - k}, {L, T + k}},
              {},
              {0, 1, 2}};
    }
    case kPackage: {
      const int32_t k = 8;
      // The tab takes half the width up to 30 units: width 40 gives 20, width 100 gives 30.
      // DrawExtras repeats this formula for the line under the tab, so both must change together.
      const int32_t t = std::min((R - L) / 2, 30);
      return {{{L, T}, {L + t, T}, {L + t, T + k}, {R, T + k}, {R, B}, {L, B}}, {}, {0, 1, 2, 3}};
    }
    case kBigArrow: {
      const int32_t k = 14;
      std::vector<int32_t> after{2};
      if (2 * k < hh) after.push_back(3);
      // Edge 0, the top of the shaft, gets its face first because that face reaches 5 units into
      // the arrow head, whose fill then covers the overlap.
      return {{{L, T + k}, {R - 2 * k, T + k}, {R - 2 * k, T}, {R, T + hh}, {R - 2 * k, B}, {R - 2 * k, B - k}, {L, B - k}},
              {0},
              after};
    }
    case kBlackLine:
      return {{{L, T + hh - 2}, {R, T + hh - 2}, {R, T + hh + 2}, {L, T + hh + 2}}, {}, {0, 1}};
    case kComponent:
      return {{{L + 8, T}, {R, T}, {R, B}, {L + 8, B}}, {}, {0, 1}};
    case kVertBlackLine:
      return {{{L + hw - 2, T}, {L + hw + 2, T}, {L + hw + 2, B}, {L + hw - 2, B}}, {}, {0, 1}};
    case kSandGlass: {
      // Half the waist is a sixteenth of the width: width 64 gives e 28 and a waist of 8.
      const int32_t e = (R - L) / 2 - (R - L) / 16;
      std::vector<int32_t> before{3, 1};
      if (e < hh) before.push_back(2);
      return {{{L + e, T + hh}, {L, T}, {R, T}, {R - e, T + hh}, {R, B}, {L, B}}, before, {}};
    }
    default:
      return {{{L, T}, {R, T}, {R, B}, {L, B}}, {}, {0, 1}};
  }
}

class ShapeDrawer {
 public:
  ShapeDrawer(GEPainter& painter, const GEShape& shape) : painter_(painter) {
    shape.GetDashBreak(dash_, break_);
    style_ = shape.GetShapeStyle();
  }

  void Draw(int32_t code, Box b) {
    switch (code) {
      case kRoundRectangle: return RoundRectangle(b);
      case kEllipse: return EllipseShape(b);
      case kActivityState: return Activity(b);
      case kLittleMan: return LittleMan(b);
      case kVertCylinder: return VertCylinder(b);
      case kHorzCylinder: return HorzCylinder(b);
      default: return StyledPolygon(code, b);
    }
  }

 private:
  bool Has(int32_t bit) const { return (style_ & bit) != 0; }

  // Draws diagram-unit points dashed or plain with the dash state of the symbol.
  void OutlinePolygon(const Points& points) {
    if (dash_ == 0) return painter_.Polygon(points.data(), int32_t(points.size()));
    // DashedPolygon gets points already put through Transform, while Polygon gets diagram units.
    Points device(points);
    for (PaintPoint& p : device) p = painter_.Transform(p.x, p.y);
    painter_.DashedPolygon(dashState_, device.data(), int32_t(device.size()));
  }

  void Faces(const Points& points, const std::vector<int32_t>& edges) {
    if (!Has(kStyle3D)) return;
    const size_t n = points.size();
    for (int32_t edge : edges) {
      const PaintPoint a = points[size_t(edge) % n], b = points[size_t(edge + 1) % n];
      // An edge from (100, 0) to (90, 40) gives the face (100, 0), (90, 40), (95, 35), (105, -5).
      const Points face{a, b, {b.x + kDepth, b.y - kDepth}, {a.x + kDepth, a.y - kDepth}};
      painter_.Polygon(face.data(), 4);
    }
  }

  void StyledPolygon(int32_t code, const Box& b) {
    const Outline outline = PolygonOutline(code, b);
    const Points& points = outline.points;
    // The dash state must be started before the first OutlinePolygon call, which may be the copy
    // below.
    if (dash_ != 0) dashState_ = painter_.StartDash(dash_, break_);
    if (Has(kStyleMultiple)) {
      const Points copy = Moved(points, kMultipleShift, -kMultipleShift);
      if (Has(kStyleShadow)) painter_.PolygonShadow(copy.data(), int32_t(copy.size()));
      OutlinePolygon(copy);
    } else if (Has(kStyleShadow)) {
      // The faces reach 5 units further right, so the shadow moves by that much too. With the
      // multiple style the copy casts the shadow instead.
      const Points cast = Has(kStyle3D) ? Moved(points, kDepth, 0) : points;
      painter_.PolygonShadow(cast.data(), int32_t(cast.size()));
    }
    Faces(points, outline.facesBefore);
    OutlinePolygon(points);
    Faces(points, outline.facesAfter);
    DrawExtras(code, b);
  }

  // Lines and parts drawn over some polygon shapes.
  void DrawExtras(int32_t code, const Box& b) {
    const auto [L, T, R, B, hw, hh] = b;
    if (code == kNote) {
      painter_.MoveTo(R, T + 8);
      painter_.LineTo(R - 8, T + 8);
      painter_.LineTo(R - 8, T);
    } else if (code == kPackage) {
      painter_.MoveTo(L, T + 8);
      painter_.LineTo(L + std::min((R - L) / 2, 30), T + 8);
    } else if (code == kComponent) {
      // Height 80 gives s 10 and tabs from 20 to 40 and from 50 to 70 below the top. Below height
      // 8 integer division makes s 0 and both tabs go flat.
      const int32_t s = (B - T) / 8;
      painter_.Rectangle(L, T + 2 * s, L + 16, T + 4 * s);
      painter_.Rectangle(L, T + 5 * s, L + 16, T + 7 * s);
    }
  }

  // Stands in for the rounded rectangle when dashes are on, as dashing works on polygon points;
  // corners span 10 units, half of kRoundCorner.
  static Points RoundedPolygon(const Box& b) {
    const auto [L, T, R, B, hw, hh] = b;
    return {{L + 10, B},     {L + 5, B - 2},  {L + 2, B - 5},  {L, B - 10},     {L, T + 10},     {L + 2, T + 5},
            {L + 5, T + 2},  {L + 10, T},     {R - 10, T},     {R - 5, T + 2},  {R - 2, T + 5},  {R, T + 10},
            {R, B - 10},     {R - 2, B - 5},  {R - 5, B - 2},  {R - 10, B}};
  }

  void RoundRectangleAt(const Box& b, int32_t dx, int32_t dy) {
    if (dash_ != 0) return OutlinePolygon(Moved(RoundedPolygon(b), dx, dy));
    const int32_t corner = painter_.ScaleLength(kRoundCorner);
    painter_.RoundRect(b.L + dx, b.T + dy, b.R + dx, b.B + dy, corner, corner);
  }

  void RoundCopyShadow(const Box& b, int32_t dx, int32_t dy) {
    if (!Has(kStyleShadow)) return;
    if (dash_ != 0) {
      const Points copy = Moved(RoundedPolygon(b), dx, dy);
      return painter_.PolygonShadow(copy.data(), int32_t(copy.size()));
    }
    painter_.RoundShadow(kRoundCorner, kRoundCorner, b.L + dx, b.T + dy, b.R + dx, b.B + dy);
  }

  void RoundRectangle(const Box& b) {
    if (dash_ != 0) dashState_ = painter_.StartDash(dash_, break_);
    if (Has(kStyleMultiple) || Has(kStyle3D)) {
      // Both styles draw one shifted copy behind the shape, and the multiple shift of 3 wins when
      // both are set.
      const int32_t shift = Has(kStyleMultiple) ? kMultipleShift : kDepth;
      RoundCopyShadow(b, shift, -shift);
      RoundRectangleAt(b, shift, -shift);
    } else if (Has(kStyleShadow)) {
      painter_.RoundShadow(kRoundCorner, kRoundCorner, b.L, b.T, b.R, b.B);
    }
    RoundRectangleAt(b, 0, 0);
  }

  void EllipseShape(const Box& b) {
    // 3-D wins over multiple here, and a curve has no straight edges for faces, so a copy moved by
    // 5 gives the depth.
    if (Has(kStyle3D)) {
      painter_.Ellipse(b.L + kDepth, b.T - kDepth, b.R + kDepth, b.B - kDepth);
    } else if (Has(kStyleMultiple)) {
      const int32_t s = kMultipleShift;
      if (Has(kStyleShadow)) painter_.RoundShadow(b.R - b.L, b.B - b.T, b.L + s, b.T - s, b.R + s, b.B - s);
      painter_.Ellipse(b.L + s, b.T - s, b.R + s, b.B - s);
    } else if (Has(kStyleShadow)) {
      painter_.RoundShadow(b.R - b.L, b.B - b.T, b.L, b.T, b.R, b.B);
    }
    painter_.Ellipse(b.L, b.T, b.R, b.B);
  }

  void Activity(const Box& b) {
    // The smaller side serves as corner size, which rounds the short ends fully: R - L of 100 and
    // B - T of 40 give 41 before scaling.
    int32_t corner = painter_.ScaleLength(std::min(b.R - b.L + 1, b.B - b.T + 1));
    auto draw = [&](int32_t dx, int32_t dy) {
      painter_.RoundRect(b.L + dx, b.T + dy, b.R + 1 + dx, b.B + 1 + dy, corner, corner);
    };
    if (Has(kStyle3D)) {
      corner -= 2;
      draw(kDepth, -kDepth);
    } else if (Has(kStyleMultiple)) {
      const int32_t s = kMultipleShift;
      if (Has(kStyleShadow)) painter_.RoundShadow(corner, corner, b.L + s, b.T - s, b.R + 1 + s, b.B + 1 - s);
      if (dash_ == 0) draw(s, -s);
    } else if (Has(kStyleShadow)) {
      painter_.RoundShadow(corner, corner, b.L, b.T, b.R + 1, b.B + 1);
    }
    draw(0, 0);
  }

  void Polyline(std::initializer_list<PaintPoint> points) {
    painter_.MoveTo(points.begin()->x, points.begin()->y);
    for (auto p = points.begin() + 1; p != points.end(); ++p) painter_.LineTo(p->x, p->y);
  }

  void LittleMan(const Box& b) {
    const auto [L, T, R, B, hw, hh] = b;
    const int32_t e = (R - L) / 4, f = (B - T) / 3;
    const int32_t g = T + f / 2, m = L + (R - L) / 2, n = T + (B - T) / 2;
    painter_.Ellipse(L + e / 2, T, R - e / 2, T + f);
    painter_.Ellipse(L + e, g - 3, L + e + 3, g);
    painter_.Ellipse(R - e - 3, g - 3, R - e, g);
    Polyline({{m - 3, g + 3}, {m + 3, g + 3}});
    // One stroke runs neck, left arm, right arm, trunk, left leg and foot, going back over itself
    // at the arms.
    Polyline({{m, T + f}, {m, n}, {L + 4, n}, {R - 4, n}, {m, n}, {m, T + 2 * f}, {L + 4, B}, {L, B - 4}});
    Polyline({{m, T + 2 * f}, {R, B - 4}, {R - 4, B}});
  }

  void BodyWithoutPen(int32_t l, int32_t t, int32_t r, int32_t b) {
    // Without a pen the body's own border adds no line across the ellipses; the callers draw the
    // two long sides.
    const PaintPen old = painter_.SelectPen(PaintPen{true, 0, 0});
    painter_.Rectangle(l, t, r, b);
    painter_.SelectPen(old);
  }

  void VertCylinder(const Box& b) {
    const auto [L, T, R, B, hw, hh] = b;
    const int32_t e = (B - T) / 8;
    // The lid must come last to lie whole over the body. Height 80 gives ellipses 10 high and a
    // body from 5 below the top to 5 above the bottom.
    painter_.Ellipse(L, B - e, R, B);
    BodyWithoutPen(L, T + e / 2, R, B - e / 2);
    Polyline({{L, T + e / 2}, {L, B - e / 2}});
    Polyline({{R, T + e / 2}, {R, B - e / 2}});
    painter_.Ellipse(L, T, R, T + e);
  }

  void HorzCylinder(const Box& b) {
    const auto [L, T, R, B, hw, hh] = b;
    const int32_t e = (R - L) / 8;
    painter_.Ellipse(L, T, L + e, B);
    BodyWithoutPen(L + e / 2, T, R - e / 2, B);
    Polyline({{L + e / 2, T}, {R - e / 2, T}});
    Polyline({{L + e / 2, B}, {R - e / 2, B}});
    // Here the right end is the one shown whole, so it is drawn last.
    painter_.Ellipse(R - e, T, R, B);
  }

  GEPainter& painter_;
  int32_t dash_ = 0;
  int32_t break_ = 0;
  int32_t style_ = 0;
  DashState dashState_;
};

}  // namespace

void DrawBoxShape(GEPainter& painter, const GEShape& shape, GERect rect) {
  if ((shape.GetShapeStyle() & kStyle3D) != 0) {
    // Makes some room for the parts that stand out above and to the right. The half sizes below
    // use the reduced rectangle: height 40 becomes 38 and hh 19.
    rect.top += 2;
    rect.right -= 2;
  }
  const Box box{rect.left, rect.top, rect.right, rect.bottom, (rect.right - rect.left) >> 1,
                (rect.bottom - rect.top) >> 1};
  ShapeDrawer(painter, shape).Draw(shape.GetShapeCode(), box);
}
