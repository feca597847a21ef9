// Where a line crosses a closed outline of straight pieces and quarter-ellipse arcs.
#include <cmath>
#include <optional>

#include "darvik/diagram.h"
#include "model/rects.h"

namespace {

// A place on the line is given as t, the signed distance from (px, py) along the direction; this
// holds only while (dx, dy) has length 1.
struct Line {
  double px, py;  // a point of the line
  double dx, dy;  // unit direction
};

std::optional<double> crossStraight(const Line& line, double ax, double ay, double bx, double by) {
  const double sx = bx - ax;
  const double sy = by - ay;
  const double c = line.dx * sy - line.dy * sx;
  // `c` is the piece's length times the sine of its angle to the line, so pieces with a sine of at
  // most 0.01, and pieces without length, count as parallel.
  if (c * c <= 0.0001 * (sx * sx + sy * sy)) return std::nullopt;
  const double qx = ax - line.px;
  const double qy = ay - line.py;
  // `m` is the position along the piece, 0 at its first end and 1 at its second.
  const double m = (line.dy * qx - line.dx * qy) / c;
  if (m < 0 || m > 1) return std::nullopt;
  return (sy * qx - sx * qy) / c;
}

int sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// The arc is a quarter of an ellipse with half-axes |sx| and |sy|, centred on one of the two free
// corners of the box around its ends. The sign of `arc` picks the corner: from (0, 0) to (10, 10),
// -1 gives the centre (0, 10) and 1 gives (10, 0).
std::optional<double> crossArc(const Line& line, double ax, double ay, double bx, double by, int arc) {
  const double sx = bx - ax;
  const double sy = by - ay;
  const bool sameSign = (sx > 0) == (sy > 0);
  const bool firstCorner = arc <= 0;
  const bool atAxBy = sameSign == firstCorner;
  const double cx = atAxBy ? ax : bx;
  const double cy = atAxBy ? by : ay;
  const double ex = line.px - cx;
  const double ey = line.py - cy;
  const double alpha = sy * sy * line.dx * line.dx + sx * sx * line.dy * line.dy;
  const double k = ex * line.dy - line.dx * ey;
  // A negative value means that the line misses the whole ellipse.
  if (alpha - k * k < 0 || alpha == 0) return std::nullopt;
  const double beta = sy * sy * ex * line.dx + sx * sx * ey * line.dy;
  const double root = std::fabs(sx * sy) * std::sqrt(alpha - k * k);
  // The quadrant around the centre that holds both arc ends.
  const int qx = sign(ax - cx) != 0 ? sign(ax - cx) : sign(bx - cx);
  const int qy = sign(ay - cy) != 0 ? sign(ay - cy) : sign(by - cy);
  constexpr double kSlack = 1e-9;
  std::optional<double> best;
  for (const double t : {(-beta - root) / alpha, (-beta + root) / alpha}) {
    const double x = line.px + t * line.dx - cx;
    const double y = line.py + t * line.dy - cy;
    // The slack keeps crossings at the very ends of the arc, where rounding can push a coordinate
    // just past the axis.
    if (x * qx < -kSlack || y * qy < -kSlack) continue;
    if (!best || t < *best) best = t;
  }
  return best;
}

}  // namespace

// The direction runs from (x2, y2) to (x1, y1) and the smallest t wins, negative ones included, so
// the result is the crossing farthest towards (x2, y2). For a square from 0 to 10 with the points
// (5, 5) and (20, 5), t is -5 and 5, and -5 gives (10, 5).
bool CalcNewEndpoint(int n, int* xs, int* ys, int* arcs, int x1, int y1, int x2, int y2, int* outX, int* outY) {
  *outX = x1;
  *outY = y1;
  const double length = std::hypot(static_cast<double>(x1) - x2, static_cast<double>(y1) - y2);
  if (length == 0 || n <= 0) return false;
  const Line line{static_cast<double>(x1), static_cast<double>(y1), (static_cast<double>(x1) - x2) / length,
                  (static_cast<double>(y1) - y2) / length};
  double best = 1e11;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const double ax = xs[i];
    const double ay = ys[i];
    const double bx = xs[j];
    const double by = ys[j];
    // A piece whose ends share a coordinate has no box to hold an arc and is treated as straight.
    const bool arc = arcs[i] != 0 && ax != bx && ay != by;
    const auto t = arc ? crossArc(line, ax, ay, bx, by, arcs[i]) : crossStraight(line, ax, ay, bx, by);
    if (t && *t < best) best = *t;
  }
  // `best` still has its starting value when nothing was crossed; the output then stays at (x1,
  // y1).
  if (best > 1e10) return false;
  *outX = roundHalfUp(x1 + best * line.dx);
  *outY = roundHalfUp(y1 + best * line.dy);
  return true;
}
