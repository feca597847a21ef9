/*
 * Paints lines, their highlights and a simplified form, and finds which part of a line lies at a
 * point. PaintLine selects the line's pen and hands the spline samples, or the points when there
 * are none, to a LineDrawer, which cuts polyline segments to a work area, rounds right-angled
 * bends and adds the shapes. The drawer carries the dash state from piece to piece, so segments
 * must come in order and hidden stretches still count. GELine::Paint traces the same geometry
 * twice with highlight pens and no decoration. The hit tests work on the same points and samples.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "darvik/diagram.h"
#include "darvik/objects.h"
#include "paint/line_ends.h"
#include "plano/lines.h"
#include "plano/point_collection.h"
#include "plano/symbol_painting.h"

namespace {

constexpr int32_t kMargin = 10;
constexpr int32_t kBendRadius = 6;
constexpr int32_t kBendCut = 2;
constexpr int32_t kMostWalkRounds = 64;
constexpr int32_t kHighlightOuter = 4;
constexpr int32_t kHighlightInner = 2;

using Point = PaintPoint;

bool Inside(const GERect& r, Point p) { return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom; }

int32_t Sign(int64_t v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// The part of a-b inside the rectangle, or nothing.
std::optional<std::pair<Point, Point>> Cut(Point a, Point b, const GERect& r) {
  // t0 and t1 bound the inside stretch as fractions of a-b, and each edge narrows one of them.
  // From (-50, 0) to (150, 0), with left 0 and right 100, the left edge gives t0 = 50 / 200 = 0.25
  // and the right one t1 = 150 / 200 = 0.75, so the piece runs from (0, 0) to (100, 0).
  double t0 = 0, t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {double(a.x - r.left), double(r.right - a.x), double(a.y - r.top), double(r.bottom - a.y)};
  for (int i = 0; i < 4; ++i) {
    // A segment parallel to this edge never crosses it: it lies wholly outside when q is negative,
    // and otherwise the edge sets no limit. This also avoids dividing by zero.
    if (p[i] == 0) {
      if (q[i] < 0) return std::nullopt;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
  }
  if (t0 > t1) return std::nullopt;
  auto at = [&](double t) { return Point{int32_t(std::lround(a.x + t * dx)), int32_t(std::lround(a.y + t * dy))}; };
  return std::pair{at(t0), at(t1)};
}

// Moves a cut point outward along the segment's direction (dx, dy) so the drawn piece ends
// beyond the visible area: exactly 10 on axis segments, else by a walk that keeps to the line.
Point PushOut(Point c, int64_t dx, int64_t dy) {
  if (dx == 0 || dy == 0) return {c.x + kMargin * Sign(dx), c.y + kMargin * Sign(dy)};
  // Each round takes one unit step on the axis that brings the offset back towards the line; the
  // cross product is 0 exactly on it. For (3, 1) the offsets run (1, 0), (1, 1), (2, 1), (3, 1),
  // and (9, 3) at round 12 is the first exact hit after at least 10 rounds.
  int64_t ox = 0, oy = 0;
  Point best = c;
  int64_t bestCross = -1;
  for (int32_t round = 1; round <= kMostWalkRounds; ++round) {
    // A step in x moves the cross product towards the sign of dx·dy, one in y away from it.
    if ((ox * dy - oy * dx) * Sign(dx * dy) <= 0) ox += Sign(dx);
    else oy += Sign(dy);
    const int64_t cross = std::abs(ox * dy - oy * dx);
    if (cross == 0 && round >= kMargin) return {c.x + int32_t(ox), c.y + int32_t(oy)};
    if (bestCross < 0 || cross < bestCross) {
      bestCross = cross;
      best = {c.x + int32_t(ox), c.y + int32_t(oy)};
    }
  }
  // Reached when the rounds bring no such exact hit, as for a direction of (100, 1). The offset
  // with the smallest cross product is used, the earliest on a tie.
  return best;
}

Point UnitAxis(Point from, Point to) { return {Sign(to.x - from.x), Sign(to.y - from.y)}; }

bool EndsAtFork(const GELine& line) { return line.GetEnd() && line.GetEnd()->IsFork(); }
bool StartsAtFork(const GELine& line) { return line.GetStart() && line.GetStart()->IsFork(); }

std::vector<Point> PointsOf(const GELine& line) {
  std::vector<Point> points;
  for (int32_t i = 0; i < line.Points().Count(); ++i) points.push_back({line.Points().At(i).x, line.Points().At(i).y});
  return points;
}

// The samples of a spline line with a layout path; empty for any other line.
std::vector<Point> SplineSamples(const GELine& line) {
  std::vector<Point> samples;
  for (const GPoint& p : line.SplinePoints()) samples.push_back({p.x, p.y});
  return samples;
}

class LineDrawer {
 public:
  LineDrawer(GELine& line, GEPainter& painter, const GERect& work) : line_(line), painter_(painter), work_(work) {}

  void UseDashes(int32_t dash, int32_t brk) {
    // Dashes need both lengths. This has to be called before drawing starts, because Dashed()
    // decides for each polyline segment how it is clipped and whether its bend may be rounded.
    if (dash != 0 && brk != 0) dash_ = painter_.StartDash(dash, brk);
  }

  void DrawSpline(const std::vector<Point>& s) {
    // Samples are not cut to the work area; only the end shapes depend on it, each taking its
    // direction from the neighbouring sample.
    for (size_t i = 1; i < s.size(); ++i) Piece(s[i - 1], s[i]);
    const size_t n = s.size();
    if (n >= 2 && Inside(work_, s[n - 1])) DrawLineEnd(painter_, line_.GetEndShape(), s[n - 1], s[n - 2]);
    if (n >= 2 && Inside(work_, s[0])) DrawLineEnd(painter_, line_.GetStartShape(), s[0], s[1]);
  }

  // Without `decorated` the segments are traced alone: no rounded bends and no shapes.
  void DrawPolyline(const std::vector<Point>& p, bool decorated) {
    const int32_t n = int32_t(p.size());
    // The last point is no bend, and a line ending at a fork keeps its last bend sharp as well:
    // with 4 points, bends 1 and 2 may be rounded, but only bend 1 at a fork.
    const int32_t roundingLimit = EndsAtFork(line_) ? n - 2 : n - 1;
    std::optional<Point> carried;
    for (int32_t m = 1; m < n; ++m) {
      const Point a = p[size_t(m - 1)], b = p[size_t(m)];
      if (a == b) continue;
      const bool aIn = Inside(work_, a), bIn = Inside(work_, b);
      const bool bend = decorated && !Dashed() && bIn && m < roundingLimit && m + 1 < n && Roundable(a, b, p[size_t(m + 1)]);
      if (aIn && bIn) {
        Segment(carried.value_or(a), b, bend ? std::optional(p[size_t(m + 1)]) : std::nullopt, carried);
      } else if (auto piece = Cut(a, b, work_)) {
        ClippedSegment(a, b, *piece, aIn, bIn, bend ? std::optional(p[size_t(m + 1)]) : std::nullopt, carried);
      } else {
        // Nothing of this segment is visible, yet the dash pattern advances over it, so that later
        // dashes do not shift with the painted area.
        carried.reset();
        if (Dashed()) SkipDevice(a, b);
      }
      if (!decorated) continue;
      if (m == n - 1 && bIn) DrawLineEnd(painter_, line_.GetEndShape(), b, a);
      if (m == 1 && aIn) DrawLineEnd(painter_, line_.GetStartShape(), a, b);
      // n / 2 picks the segment: the second of three for 4 points, the first of two for 3 points.
      if (m == n / 2 && line_.GetMiddleShape().GetShapeCode() > 1)
        DrawLineEnd(painter_, line_.GetMiddleShape(), {(a.x + b.x) / 2, (a.y + b.y) / 2}, a);
    }
  }

 private:
  bool Dashed() const { return !dash_.solid; }

  // The bend must join a horizontal and a vertical segment, and the next one must be longer than
  // the 6 units the rounding takes from it, so that the rounding ends before the next point.
  static bool Roundable(Point a, Point c, Point next) {
    const bool horizontalThenVertical = a.y == c.y && next.x == c.x && a.x != c.x && next.y != c.y;
    const bool verticalThenHorizontal = a.x == c.x && next.y == c.y && a.y != c.y && next.x != c.x;
    return (horizontalThenVertical || verticalThenHorizontal) &&
           std::abs(next.x - c.x) + std::abs(next.y - c.y) > kBendRadius;
  }

  void MoveIfNeeded(Point p) {
    if (!at_ || !(*at_ == p)) painter_.MoveTo(p.x, p.y);
    at_ = p;
  }

  void LineTo(Point p) {
    painter_.LineTo(p.x, p.y);
    at_ = p;
  }

  // A piece in diagram units, dashed or plain.
  void Piece(Point a, Point b) {
    if (!Dashed()) {
      MoveIfNeeded(a);
      return LineTo(b);
    }
    const Point da = painter_.Transform(a.x, a.y), db = painter_.Transform(b.x, b.y);
    painter_.DashedLine(dash_, da.x, da.y, db.x, db.y);
    at_.reset();
  }

  void SkipDevice(Point a, Point b) {
    const Point da = painter_.Transform(a.x, a.y), db = painter_.Transform(b.x, b.y);
    painter_.SkipDashedLine(dash_, da.x, da.y, db.x, db.y);
  }

  // Draws start-corner, rounding the corner towards `next` when given; the next segment then
  // starts where the rounding ended.
  void Segment(Point start, Point corner, std::optional<Point> next, std::optional<Point>& carried) {
    carried.reset();
    if (!next) return Piece(start, corner);
    // For a corner at (100, 0) reached from (0, 0) with next (100, 50), u is (1, 0) and v is (0,
    // 1). The strokes go to (94, 0), (98, 2) and (100, 6), and the last becomes the carried start.
    const Point u = UnitAxis(start, corner), v = UnitAxis(corner, *next);
    MoveIfNeeded(start);
    LineTo({corner.x - kBendRadius * u.x, corner.y - kBendRadius * u.y});
    LineTo({corner.x - kBendCut * u.x + kBendCut * v.x, corner.y - kBendCut * u.y + kBendCut * v.y});
    const Point after{corner.x + kBendRadius * v.x, corner.y + kBendRadius * v.y};
    LineTo(after);
    carried = after;
  }

  void ClippedSegment(Point a, Point b, std::pair<Point, Point> piece, bool aIn, bool bIn, std::optional<Point> next,
                      std::optional<Point>& carried) {
    auto [c1, c2] = piece;
    // Dashed pieces are cut exactly and the hidden parts counted as skipped, which keeps the
    // pattern in phase. Plain strokes are lengthened past the cut instead.
    if (Dashed()) {
      if (!aIn) SkipDevice(a, c1);
      Piece(aIn ? a : c1, c2);
      if (!bIn) SkipDevice(c2, b);
      return;
    }
    const int64_t dx = b.x - a.x, dy = b.y - a.y;
    // A rounding is made only at a visible corner, so a carried point can exist only when a is
    // inside. Otherwise the cut point moves backwards, hence the negated direction.
    const Point start = aIn ? carried.value_or(a) : PushOut(c1, -dx, -dy);
    const Point end = bIn ? b : PushOut(c2, dx, dy);
    Segment(start, end, next, carried);
  }

  GELine& line_;
  GEPainter& painter_;
  // Held as a copy, because PaintLine passes the temporary returned by Widened.
  GERect work_;
  DashState dash_;
  std::optional<Point> at_;
};

GERect Widened(const GERect& r, int32_t by) { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }

bool Meets(const GERect& r, const GERect& clip) {
  return !(r.bottom < clip.top || clip.bottom < r.top || r.right < clip.left || clip.right < r.left);
}

void PaintCompartmentsInClip(GELine& line, GEPainter& painter) {
  for (int32_t i = 0; i < line.GetCompartmentCount(); ++i) {
    GECompartment& c = *line.GetCompartment(i);
    if (Meets(c.GetRect(), painter.GetClipRect())) PaintCompartment(c, painter);
  }
}

// The parts of the segments near the painted area, without dashes, ends or rounding.
void TracePolyline(GELine& line, GEPainter& painter, const std::vector<Point>& points) {
  LineDrawer(line, painter, painter.GetClipRect()).DrawPolyline(points, false);
}

}  // namespace

void PaintLine(GELine& line, GEPainter& painter) {
  if (!line.IsVisible) return;
  const GERect& clip = painter.GetClipRect();
  if (line.Points().Count() >= 2 && line.Points().IntersectsRect(clip.left, clip.top, clip.right, clip.bottom)) {
    const GEShape& shape = line.GetShape();
    int32_t bkg = 0, color = 0, dash = 0, brk = 0;
    shape.GetColors(bkg, color);
    shape.GetDashBreak(dash, brk);
    const PaintPen old = painter.SelectPen(shape.GetLineWidth(), 0, uint32_t(color));
    // The margin keeps end shapes whose point lies just outside the clip rectangle, as their
    // strokes can still reach into it.
    LineDrawer drawer(line, painter, Widened(clip, kMargin));
    drawer.UseDashes(dash, brk);
    const std::vector<Point> samples = SplineSamples(line);
    if (!samples.empty()) drawer.DrawSpline(samples);
    else drawer.DrawPolyline(PointsOf(line), true);
    painter.SelectPen(old);
  }
  // Done even when the line itself misses the clip rectangle, since a compartment may lie away
  // from the line; each is tested on its own.
  PaintCompartmentsInClip(line, painter);
}

void PaintLineSimplified(GELine& line, GEPainter& painter) {
  if (!line.IsVisible || line.Points().Count() < 2) return;
  int32_t bkg = 0, color = 0;
  line.GetShape().GetColors(bkg, color);
  const PaintPen old = painter.SelectOverviewPen(line.GetShape().GetLineWidth(), line.Active ? 1 : line.Selected ? 2 : 0,
                                                 uint32_t(color));
  const std::vector<Point> points = PointsOf(line);
  painter.MoveTo(points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) painter.LineTo(points[i].x, points[i].y);
  painter.SelectPen(old);
}

// The highlight of an active or selected line: a band in the role colour with a grey core.
void GELine::Paint(GEPainter& painter) {
  const std::vector<Point> samples = SplineSamples(*this);
  const std::vector<Point> points = samples.empty() ? PointsOf(*this) : samples;
  const int32_t role = Active ? 1 : Selected ? 2 : 0;
  // The wider band is drawn first and the narrower core over it; in the other order the band would
  // hide the core.
  for (auto [penRole, extra] : {std::pair{role, kHighlightOuter}, std::pair{3, kHighlightInner}}) {
    const PaintPen old = painter.SelectHighlightPen(GetShape().GetLineWidth(), penRole, extra);
    TracePolyline(*this, painter, points);
    painter.SelectPen(old);
  }
  if (!samples.empty()) {
    const PaintPen old = painter.SelectPen(painter.WindowPen);
    const std::vector<Point> control = PointsOf(*this);
    painter.MoveTo(control[0].x, control[0].y);
    for (size_t i = 1; i < control.size(); ++i) painter.LineTo(control[i].x, control[i].y);
    painter.SelectPen(old);
  }
  for (int32_t i = 0; i < GetCompartmentCount(); ++i)
    if (GetCompartment(i)->LayoutObject) DrawCompartmentFrame(*GetCompartment(i), painter, Active ? 1 : 2);
  if (!Active) return;
  for (GEGraphicalSymbol* end : {GetEnd(), GetStart()})
    if (end && end->IsFork()) {
      painter.DrawFrame(3, 3, 3, end->X, end->Y, end->X + end->Width, end->Y + end->Height);
      painter.DrawFrame(4, 1, 1, end->X, end->Y, end->X + end->Width, end->Y + end->Height);
    }
}

namespace {

// A square rather than a circle: for a point at (100, 100), x = 104 still counts and x = 105 does
// not.
bool Near(Point p, int32_t x, int32_t y) { return std::abs(p.x - x) < 5 && std::abs(p.y - y) < 5; }

int32_t HitSamples(const std::vector<Point>& s, int32_t x, int32_t y, int32_t& index) {
  for (size_t i = 0; i < s.size(); ++i) {
    if (Near(s[i], x, y) || (i > 0 && PointNearSegment(s[i - 1].x, s[i - 1].y, s[i].x, s[i].y, x, y))) {
      index = int32_t(Near(s[i], x, y) ? i : i - 1);
      return kHitSplineCurve;
    }
  }
  return kHitNothing;
}

}  // namespace

// What index means follows from the result: a compartment, a point, the first point of a segment,
// or a spline sample. On kHitNothing it is left as it was. The first match wins, so the order of
// the tests is their priority.
int32_t LineHitTest(GELine& line, int32_t x, int32_t y, bool compartmentsFirst, int32_t& index) {
  if (compartmentsFirst) {
    for (int32_t i = 0; i < line.GetCompartmentCount(); ++i)
      if (line.GetCompartment(i)->HitTest(x, y)) return index = i, kHitCompartment;
  }
  const std::vector<Point> p = PointsOf(line);
  if (p.size() <= 1) return kHitNothing;
  const int32_t n = int32_t(p.size());
  if (Near(p[0], x, y)) return index = 0, StartsAtFork(line) ? kHitFirstPointAtFork : kHitFirstPoint;
  for (int32_t i = 1; i < n; ++i) {
    // Tested before the segment that ends here, so that a point wins over the stroke leading to
    // it.
    if (Near(p[size_t(i)], x, y)) {
      index = i;
      if (i < n - 1) return kHitInnerPoint;
      return EndsAtFork(line) ? kHitLastPointAtFork : kHitLastPoint;
    }
    if (PointNearSegment(p[size_t(i - 1)].x, p[size_t(i - 1)].y, p[size_t(i)].x, p[size_t(i)].y, x, y))
      return index = i - 1, kHitSegment;
  }
  // Relies on kHitNothing being 0. The samples come last, so the polygon through a spline line's
  // points is hit before its curve.
  if (const int32_t hit = HitSamples(SplineSamples(line), x, y, index)) return hit;
  if (!compartmentsFirst) {
    for (int32_t i = 0; i < line.GetCompartmentCount(); ++i) {
      const GECompartment& c = *line.GetCompartment(i);
      const GERect r = c.GetRect();
      // This late test uses the rectangle alone, not the compartment's HitTest, and passes over
      // one without width.
      if (c.Width != 0 && x >= r.left && x <= r.right && y >= r.top && y <= r.bottom) return index = i, kHitCompartment;
    }
  }
  return kHitNothing;
}

// Samples replace the points when there are any, so the polygon of a spline line does not count
// here, unlike in LineHitTest.
int32_t LineNearPoint(GELine& line, int32_t x, int32_t y) {
  std::vector<Point> p = SplineSamples(line);
  if (p.empty()) p = PointsOf(line);
  for (size_t i = 1; i < p.size(); ++i)
    if (PointNearSegment(p[i - 1].x, p[i - 1].y, p[i].x, p[i].y, x, y)) return kHitSegment;
  return kHitNothing;
}
