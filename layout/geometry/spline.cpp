// The interpolating cubic B-spline through a path's points, sampled for the editor. Every step
// is single precision. Parameters are centripetal: the square root of each chord length.
#include <algorithm>
#include <cmath>
#include <vector>

#include "darvik/diagram.h"

namespace {

struct FPoint {
  float x;
  float y;
};

std::vector<float> centripetalParameters(const std::vector<FPoint>& p) {
  std::vector<float> t(p.size(), 0.0f);
  for (size_t i = 1; i < p.size(); ++i) {
    const float dx = p[i].x - p[i - 1].x;
    const float dy = p[i].y - p[i - 1].y;
    // The inner root is the chord length, the outer one the parameter step: (0,0), (4,0), (4,9)
    // give 0, 2, 5. A repeated point adds nothing, so values never fall but may be equal.
    t[i] = t[i - 1] + std::sqrt(std::sqrt(dx * dx + dy * dy));
  }
  return t;
}

// Control points P0, x0 .. xm, Pm of the C2 interpolating spline, with x0 = P0 and xm = Pm; the
// inner unknowns solve a tridiagonal system (Farin's form).
std::vector<FPoint> controlPoints(const std::vector<FPoint>& p, const std::vector<float>& t) {
  const auto m = static_cast<int32_t>(p.size()) - 1;
  // Spans before the first and after the last point count as zero, matching the repeated end knots
  // that GetSplinePoint adds.
  auto delta = [&](int32_t k) { return k < 0 || k >= m ? 0.0f : t[static_cast<size_t>(k) + 1] - t[static_cast<size_t>(k)]; };
  // Zero spans can make a denominator zero; the term then drops out instead of dividing.
  auto ratio = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
  std::vector<float> a(static_cast<size_t>(m) + 1, 0.0f);
  std::vector<float> b(static_cast<size_t>(m) + 1, 1.0f);
  std::vector<float> c(static_cast<size_t>(m) + 1, 0.0f);
  for (int32_t i = 1; i < m; ++i) {
    const float d0 = delta(i - 2);
    const float d1 = delta(i - 1);
    const float d2 = delta(i);
    const float d3 = delta(i + 1);
    const float scale = d1 + d2;
    if (scale == 0.0f) continue;  // a repeated point is its own control point
    const size_t k = static_cast<size_t>(i);
    // Row i states that a * x[i-1] + b * x[i] + c * x[i+1] equals point i. With four equal spans
    // the weights are 1/6, 4/6 and 1/6.
    a[k] = ratio(d2 * d2, d0 + d1 + d2) / scale;
    b[k] = (ratio(d2 * (d0 + d1), d0 + d1 + d2) + ratio(d1 * (d2 + d3), d1 + d2 + d3)) / scale;
    c[k] = ratio(d1 * d1, d1 + d2 + d3) / scale;
  }
  // Starts as the right-hand side and is turned into the solution in place; the first and last
  // entries stay as they are.
  std::vector<FPoint> x(p);
  // Forward elimination with x0 and xm known, then back substitution.
  std::vector<float> cPrime(static_cast<size_t>(m) + 1, 0.0f);
  for (int32_t i = 1; i < m; ++i) {
    const size_t k = static_cast<size_t>(i);
    // The first row has its known neighbour moved to the right-hand side just below, so a zero
    // here keeps it from being subtracted twice. The last row does the same with its right
    // neighbour; with three points, one row does both.
    const float lower = i == 1 ? 0.0f : a[k];
    if (i == 1) {
      x[k].x -= a[k] * p[0].x;
      x[k].y -= a[k] * p[0].y;
    }
    if (i == m - 1) {
      x[k].x -= c[k] * p[k + 1].x;
      x[k].y -= c[k] * p[k + 1].y;
    }
    const float pivot = b[k] - lower * cPrime[k - 1];
    cPrime[k] = i == m - 1 ? 0.0f : c[k] / pivot;
    x[k].x = (x[k].x - lower * x[k - 1].x) / pivot;
    x[k].y = (x[k].y - lower * x[k - 1].y) / pivot;
  }
  for (int32_t i = m - 2; i >= 1; --i) {
    const size_t k = static_cast<size_t>(i);
    x[k].x -= cPrime[k] * x[k + 1].x;
    x[k].y -= cPrime[k] * x[k + 1].y;
  }
  std::vector<FPoint> control;
  control.reserve(x.size() + 2);
  control.push_back(p.front());
  control.insert(control.end(), x.begin(), x.end());
  control.push_back(p.back());
  return control;
}

// De Boor's algorithm of degree 3 in knot span s (knots[s] <= u <= knots[s + 1]).
FPoint deBoor(const std::vector<FPoint>& control, const std::vector<float>& knots, size_t s, float u) {
  FPoint d[4];
  for (size_t r = 0; r < 4; ++r) d[r] = control[s - 3 + r];
  for (size_t k = 1; k <= 3; ++k) {
    // r runs downwards because d[r - 1] must still hold the value of the previous round.
    for (size_t r = 3; r >= k; --r) {
      const size_t i = s - 3 + r;
      // The two knots enclose span s, so the divisor is not zero as long as that span has a
      // length; the caller skips spans without one.
      const float alpha = (u - knots[i]) / (knots[i + 4 - k] - knots[i]);
      d[r] = {(1.0f - alpha) * d[r - 1].x + alpha * d[r].x, (1.0f - alpha) * d[r - 1].y + alpha * d[r].y};
    }
  }
  return d[3];
}

}  // namespace

// `start` and `end` take the place of the first and last stored points. Both arrays come from
// new[] and pass to the caller, who must use only the returned count of entries. Up to two stored
// points give just the straight line.
int GPath::GetSplinePoint(GPoint* start, GPoint* end, float** xs, float** ys, int steps) {
  const auto n = static_cast<int32_t>(points.size());
  steps = std::max(steps, 1);
  // Enough for steps + 1 samples per span: 4 points and 10 steps reserve 44 places, and 3 spans
  // fill at most 33.
  const size_t room = static_cast<size_t>(std::max(n, 2)) * static_cast<size_t>(steps + 1);
  *xs = new float[room];
  *ys = new float[room];
  if (n <= 2) {
    (*xs)[0] = static_cast<float>(start->x);
    (*ys)[0] = static_cast<float>(start->y);
    (*xs)[1] = static_cast<float>(end->x);
    (*ys)[1] = static_cast<float>(end->y);
    return 2;
  }
  std::vector<FPoint> data;
  data.reserve(static_cast<size_t>(n));
  data.push_back({static_cast<float>(start->x), static_cast<float>(start->y)});
  for (int32_t i = 1; i + 1 < n; ++i) {
    data.push_back({static_cast<float>(points[static_cast<size_t>(i)].x), static_cast<float>(points[static_cast<size_t>(i)].y)});
  }
  data.push_back({static_cast<float>(end->x), static_cast<float>(end->y)});
  const std::vector<float> t = centripetalParameters(data);
  const std::vector<FPoint> control = controlPoints(data, t);
  // Three extra knots at either end make the curve begin and end on the outer points. That gives n
  // + 6 knots for n + 2 control points, as degree 3 requires.
  std::vector<float> knots(3, t.front());
  knots.insert(knots.end(), t.begin(), t.end());
  knots.insert(knots.end(), 3, t.back());
  int count = 0;
  for (size_t i = 1; i < t.size(); ++i) {
    const float from = t[i - 1];
    const float to = t[i];
    if (!(to > from)) continue;
    // Both ends of a span are sampled, so an inner joint appears twice in the output.
    for (int32_t j = 0; j <= steps; ++j) {
      const float u = from + (to - from) * static_cast<float>(j) / static_cast<float>(steps);
      // The three leading knots shift the indices: the span from t[i - 1] to t[i] starts at knot i
      // + 2, which is at least 3, as deBoor needs.
      const FPoint sample = deBoor(control, knots, i + 2, u);
      (*xs)[count] = sample.x;
      (*ys)[count] = sample.y;
      ++count;
    }
  }
  return count;
}
