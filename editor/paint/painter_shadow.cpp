// Shadows: the part of a shape moved 5 right and 5 down that the shape itself does not cover.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "plano/painter.h"

namespace {

// In logical units, as FillShadow draws through Polygon, which transforms the points.
constexpr int32_t kShadowOffset = 5;
constexpr size_t kMostOutlinePoints = 500;
// AddQuarter adds half this many points, so four corners give at most 400.
constexpr int32_t kMostQuarterPoints = 200;
constexpr uint32_t kStockGray = 0x808080;

int64_t Cross(int64_t ax, int64_t ay, int64_t bx, int64_t by) { return ax * by - ay * bx; }

// The crossing of segments p1-p2 and q1-q2, rounded half up.
std::optional<PaintPoint> SegmentIntersection(PaintPoint p1, PaintPoint p2, PaintPoint q1, PaintPoint q2) {
  const int64_t rx = p2.x - p1.x, ry = p2.y - p1.y;
  const int64_t sx = q2.x - q1.x, sy = q2.y - q1.y;
  const int64_t det = Cross(rx, ry, sx, sy);
  // Parallel edges, even ones lying on each other, give no crossing.
  if (det == 0) return std::nullopt;
  const int64_t sideQ1 = Cross(rx, ry, q1.x - p1.x, q1.y - p1.y);
  const int64_t sideQ2 = Cross(rx, ry, q2.x - p1.x, q2.y - p1.y);
  const int64_t sideP1 = Cross(sx, sy, p1.x - q1.x, p1.y - q1.y);
  const int64_t sideP2 = Cross(sx, sy, p2.x - q1.x, p2.y - q1.y);
  // Only ends strictly on the same side rule a crossing out, so edges that merely touch count, and
  // a touch at a corner can be found for two edges.
  if ((sideQ1 > 0 && sideQ2 > 0) || (sideQ1 < 0 && sideQ2 < 0)) return std::nullopt;
  if ((sideP1 > 0 && sideP2 > 0) || (sideP1 < 0 && sideP2 < 0)) return std::nullopt;
  const double t = double(Cross(q1.x - p1.x, q1.y - p1.y, sx, sy)) / double(det);
  return PaintPoint{int32_t(std::floor(p1.x + t * rx + 0.5)), int32_t(std::floor(p1.y + t * ry + 0.5))};
}

// Edge i runs from point i to the next, the last one back to point 0; both outlines share this
// numbering.
struct Crossing {
  size_t ownEdge;
  size_t movedEdge;
  PaintPoint at;
};

// The reversed outline, starting at its topmost point; a closing copy of the first is dropped.
std::vector<PaintPoint> Normalised(const PaintPoint* points, int32_t n) {
  std::vector<PaintPoint> p(points, points + n);
  if (p.size() > 1 && p.front() == p.back()) p.pop_back();
  std::reverse(p.begin(), p.end());
  // The topmost point lies above the whole moved copy, so the stretch of the outline inside that
  // copy never runs over the start of the list.
  auto top = std::min_element(p.begin(), p.end(), [](auto& a, auto& b) { return a.y < b.y; });
  std::rotate(p.begin(), top, p.end());
  return p;
}

// Goes along the shape from the first crossing to the last, then back along the moved copy. For a
// 10 by 10 square at (0, 0) the crossings are (5, 10) and (10, 5), and the result is (5, 10), (10,
// 10), (10, 5), (15, 5), (15, 15), (5, 15). A 4 by 4 square never meets its copy and gives an
// empty outline.
std::vector<PaintPoint> ShadowOutline(const std::vector<PaintPoint>& own) {
  const size_t n = own.size();
  std::vector<PaintPoint> moved(own);
  for (PaintPoint& p : moved) p = {p.x + kShadowOffset, p.y + kShadowOffset};
  std::vector<Crossing> crossings;
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < n; ++j)
      if (auto at = SegmentIntersection(own[i], own[(i + 1) % n], moved[j], moved[(j + 1) % n]))
        crossings.push_back({i, j, *at});
  if (crossings.empty()) return {};
  const Crossing& first = crossings.front();
  const Crossing& last = crossings.back();
  std::vector<PaintPoint> outline{first.at};
  for (size_t i = first.ownEdge + 1; i <= last.ownEdge && outline.size() <= kMostOutlinePoints; ++i)
    outline.push_back(own[i % n]);
  outline.push_back(last.at);
  const size_t stop = (first.movedEdge + 1) % n;
  for (size_t j = last.movedEdge; outline.size() <= kMostOutlinePoints; j = (j + n - 1) % n) {
    outline.push_back(moved[j]);
    if (j == stop) break;
  }
  // An outline cut off at the limit would not close properly, so none is returned.
  if (outline.size() > kMostOutlinePoints) return {};
  return outline;
}

// One quarter of a corner ellipse, from its horizontal end towards its vertical one.
void AddQuarter(std::vector<PaintPoint>& out, double cx, double cy, double rx, double ry, int32_t quadrant, int32_t q) {
  for (int32_t m = 1; m <= q / 2; ++m) {
    // The points sit at odd multiples of half a step, so the quarter's ends are left out: q = 4
    // gives 22.5 and 67.5 degrees. The sine is subtracted below because y grows downward.
    const double angle = (2 * m - 1) * std::numbers::pi / (2 * q) + quadrant * std::numbers::pi / 2;
    out.push_back({int32_t(std::lround(cx + rx * std::cos(angle))), int32_t(std::lround(cy - ry * std::sin(angle)))});
  }
}

}  // namespace

void GEPainter::FillShadow(const std::vector<PaintPoint>& outline) {
  if (outline.size() < 3) return;
  // Without a pen, the fill gets no border that would widen it.
  const PaintPen oldPen = SelectPen(PaintPen{true, 0, 0});
  const PaintBrush oldBrush = SelectBrush(PaintBrush{false, kStockGray});
  Polygon(outline.data(), int32_t(outline.size()));
  SelectBrush(oldBrush);
  SelectPen(oldPen);
}

void GEPainter::PolygonShadow(const PaintPoint* points, int32_t n) {
  if (n < 3) return;
  FillShadow(ShadowOutline(Normalised(points, n)));
}

void GEPainter::RoundShadow(int32_t cornerW, int32_t cornerH, int32_t l, int32_t t, int32_t r, int32_t b) {
  // A corner of 32 by 32 gives sqrt(16) / 2 = 2, so q = 8 and four points per corner. With either
  // size under 8, q is 0, no points arise and no shadow is drawn.
  const int32_t q = std::min(kMostQuarterPoints, 4 * int32_t(std::sqrt(double(std::min(cornerW / 2, cornerH / 2))) / 2));
  const double rx = cornerW / 2.0, ry = cornerH / 2.0;
  std::vector<PaintPoint> outline;
  AddQuarter(outline, r - rx, t + ry, rx, ry, 0, q);
  AddQuarter(outline, l + rx, t + ry, rx, ry, 1, q);
  AddQuarter(outline, l + rx, b - ry, rx, ry, 2, q);
  AddQuarter(outline, r - rx, b - ry, rx, ry, 3, q);
  if (outline.size() < 3) return;
  FillShadow(ShadowOutline(Normalised(outline.data(), int32_t(outline.size()))));
}
