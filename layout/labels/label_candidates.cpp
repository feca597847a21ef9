// Candidate places of the labels that the cost-based assignment places.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "labels/label_assigner.h"
#include "labels/label_geometry.h"

namespace labels {

namespace {

constexpr double kFarAway = 30000;
constexpr double kShortest = 0.001;

// Placement p puts the label's top-left (0), top-right (1), bottom-left (2) or bottom-right (3)
// corner on the point; which the segment's direction code and the side bits forbid.
struct PlacementRule {
  // The three lists of a row together hold each code from 0 to 7 once, so a label with both side
  // bits finds no placement.
  std::array<int32_t, 2> never;
  std::array<int32_t, 3> notWithRight;
  std::array<int32_t, 3> notWithLeft;
};
// Left and right are as seen when travelling along the segment. Placement 0 hangs the label right
// of and below the point, so on a segment running right (code 2) it lies on the right-hand side
// and kLeft rules it out; on the diagonals 3 and 7 the line itself would run through the label.
constexpr std::array<PlacementRule, 4> kPlacements{{
    {{3, 7}, {4, 5, 6}, {0, 1, 2}},
    {{1, 5}, {0, 6, 7}, {2, 3, 4}},
    {{1, 5}, {2, 3, 4}, {0, 6, 7}},
    {{3, 7}, {0, 1, 2}, {4, 5, 6}},
}};

template <size_t N>
bool among(int32_t code, const std::array<int32_t, N>& codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool allowed(int32_t placement, int32_t code, int32_t bits) {
  const PlacementRule& rule = kPlacements[static_cast<size_t>(placement)];
  if (among(code, rule.never)) return false;
  if ((bits & kRight) && among(code, rule.notWithRight)) return false;
  return !((bits & kLeft) && among(code, rule.notWithLeft));
}

// From the corner on the point to the top-left corner.
GPoint cornerOffset(int32_t placement, const GBaseLabel& label) {
  return {placement == 1 || placement == 3 ? -label.l : 0, placement >= 2 ? -label.h : 0};
}

void add(std::vector<Candidate>& out, int32_t number, const GBaseLabel& label, int32_t x, int32_t y, int32_t segment,
         double cost) {
  out.push_back({x, y, x + label.l, y + label.h, number, segment, cost, false});
}

struct ArcRange {
  double low;
  double high;
};

// With length 100 and delta 10 the range is 10 to 90, for a start label 10 to 30, for an end label
// 70 to 90 and for a middle label 35 to 65. The middle bit is applied after the end bit and
// overrides it.
ArcRange allowedArcs(int32_t bits, double length, int32_t delta) {
  ArcRange r{static_cast<double>(delta), length - delta};
  if (bits & kEnd) r.low = 0.7 * length;
  if (bits & kMiddle) r = {0.35 * length, 0.65 * length};
  if (bits & kStart) r.high = 0.3 * length;
  // The limits cross when the path is shorter than twice delta or the bits contradict each other,
  // as start with end gives 70 to 30 in the example; the label then goes to the half-way point.
  if (r.low > r.high) r = {length / 2, length / 2};
  return r;
}

// The label's corner dropped perpendicularly onto the nearest segment where the placement is
// allowed and the foot lies in the allowed arc range.
void addCurrentPathPlace(const Participant& p, int32_t number, const std::vector<ArcSegment>& segments, ArcRange range,
                         std::vector<Candidate>& out) {
  const GBaseLabel& label = *p.label;
  double best = kFarAway;
  GPoint at;
  int32_t bestSegment = -1;
  for (size_t s = 0; s < segments.size(); ++s) {
    const ArcSegment& seg = segments[s];
    const double length = seg.Length();
    // The projection below divides by the squared length, so segments of almost no length are left
    // out.
    if (length < kShortest) continue;
    const double dx = seg.b.x - seg.a.x;
    const double dy = seg.b.y - seg.a.y;
    for (int32_t placement = 0; placement < 4; ++placement) {
      if (!allowed(placement, DirectionCode(seg.a, seg.b), p.bits)) continue;
      const GPoint offset = cornerOffset(placement, label);
      // This is the label corner that the placement would put on the path; adding the same offset
      // to the foot leads back to the top-left corner. With a 20 by 10 label at (40, 5) and a
      // segment from (0, 0) to (100, 0), placement 0 has its foot at (40, 0), distance 5.
      const double cx = static_cast<double>(label.x) - offset.x;
      const double cy = static_cast<double>(label.y) - offset.y;
      const double t = ((cx - seg.a.x) * dx + (cy - seg.a.y) * dy) / (length * length);
      const double arc = seg.start + t * length;
      if (t < 0 || t > 1 || arc < range.low || arc > range.high) continue;
      const double fx = seg.a.x + t * dx;
      const double fy = seg.a.y + t * dy;
      const double distance = std::hypot(cx - fx, cy - fy);
      if (distance >= best) continue;
      best = distance;
      at = {static_cast<int32_t>(std::lround(fx)) + offset.x, static_cast<int32_t>(std::lround(fy)) + offset.y};
      bestSegment = static_cast<int32_t>(s);
    }
  }
  // Sampled places start at cost 0 and AddCosts never lowers a cost, so a current place that
  // nothing crosses or covers stays cheaper than any of them.
  if (bestSegment >= 0) add(out, number, label, at.x, at.y, bestSegment, -1);
}

// The bands of the eight positions around a rectangle, as ranges of the label's top-left corner,
// in the order a current place is pulled into them.
struct Band {
  int32_t bit;
  int32_t x1, x2, y1, y2;
};

std::array<Band, 8> bandsAround(const GRectangle& r, int32_t w, int32_t h, int32_t delta) {
  const int32_t outLeft = r.x - w;
  const int32_t outRight = r.x + r.l;
  const int32_t outTop = r.y - h;
  const int32_t outBottom = r.y + r.h;
  // Along a side the label may slide until its middle reaches either end. For a rectangle at (100,
  // 100) of 80 by 40, a 20 by 10 label and delta 5, the left band is x 75 to 80 and y 95 to 135.
  const int32_t alongX1 = r.x - w / 2;
  const int32_t alongX2 = r.x + r.l - w / 2;
  const int32_t alongY1 = r.y - h / 2;
  const int32_t alongY2 = r.y + r.h - h / 2;
  return {{
      {1, outLeft - delta, outLeft, alongY1, alongY2},
      {4, outRight, outRight + delta, alongY1, alongY2},
      {2, alongX1, alongX2, outTop - delta, outTop},
      {8, alongX1, alongX2, outBottom, outBottom + delta},
      {16, outLeft - delta, outLeft, outTop - delta, outTop},
      {32, outRight, outRight + delta, outTop - delta, outTop},
      {128, outRight, outRight + delta, outBottom, outBottom + delta},
      {64, outLeft - delta, outLeft, outBottom, outBottom + delta},
  }};
}

void addCurrentRectPlace(const Participant& p, int32_t number, int32_t delta, std::vector<Candidate>& out) {
  const GBaseLabel& label = *p.label;
  int64_t best = std::numeric_limits<int64_t>::max();
  GPoint at;
  // std::clamp needs a lower bound that is not above the upper one, hence a negative delta counts
  // as 0.
  for (const Band& band : bandsAround(p.rect, label.l, label.h, std::max(delta, 0))) {
    if (!(p.bits & band.bit)) continue;
    const GPoint pulled{std::clamp(label.x, band.x1, band.x2), std::clamp(label.y, band.y1, band.y2)};
    const int64_t distance = std::llabs(int64_t{pulled.x} - label.x) + std::llabs(int64_t{pulled.y} - label.y);
    // On a tie the earlier band stays, so a side is preferred to a corner.
    if (distance >= best) continue;
    best = distance;
    at = pulled;
  }
  if (best != std::numeric_limits<int64_t>::max()) add(out, number, label, at.x, at.y, 0, -1);
}

}  // namespace

void AddPathCandidates(const Participant& p, int32_t number, int32_t samples, int32_t delta,
                       std::vector<Candidate>& out) {
  const std::vector<ArcSegment> segments = ArcSegmentsOf(p.path->points);
  // Fewer than two points give no segments, and both back() and PointAtArc need at least one.
  if (segments.empty()) return;
  const ArcRange range = allowedArcs(p.bits, segments.back().end, delta);
  for (int32_t i = 0; i < samples; ++i) {
    // The samples include both ends of the range: 5 over 10 to 90 give 10, 30, 50, 70 and 90. A
    // single sample is handled apart because samples - 1 would divide by zero.
    const double e = samples == 1 ? range.low : range.low + (range.high - range.low) * i / (samples - 1);
    const ArcPoint point = PointAtArc(segments, e, kShortest);
    const ArcSegment& seg = segments[static_cast<size_t>(point.segment)];
    const auto px = static_cast<int32_t>(std::lround(point.x));
    const auto py = static_cast<int32_t>(std::lround(point.y));
    for (int32_t placement = 0; placement < 4; ++placement) {
      if (!allowed(placement, DirectionCode(seg.a, seg.b), p.bits)) continue;
      const GPoint offset = cornerOffset(placement, *p.label);
      add(out, number, *p.label, px + offset.x, py + offset.y, point.segment, 0);
    }
  }
  if (IsPlaced(*p.label)) addCurrentPathPlace(p, number, segments, range, out);
}

void AddRectCandidates(const Participant& p, int32_t number, int32_t samples, int32_t delta,
                       std::vector<Candidate>& out) {
  const GRectangle& r = p.rect;
  const int32_t w = p.label->l;
  const int32_t h = p.label->h;
  for (int32_t bit : {1, 2, 4, 8}) {
    if (!(p.bits & bit)) continue;
    for (int32_t i = 0; i < samples; ++i) {
      // Each sample is the middle of one of the equal shares of the side: with 2 samples, a side
      // from x 100 to 180 and a label 20 wide, the fractions 0.25 and 0.75 give x 110 and 150.
      const double fraction = (i + 0.5) / samples;
      const auto acrossY = static_cast<int32_t>(std::floor(r.y + r.h * fraction - h / 2.0));
      const auto acrossX = static_cast<int32_t>(std::floor(r.x + r.l * fraction - w / 2.0));
      if (bit == 1) add(out, number, *p.label, r.x - w, acrossY, 0, 0);
      if (bit == 4) add(out, number, *p.label, r.x + r.l, acrossY, 0, 0);
      if (bit == 2) add(out, number, *p.label, acrossX, r.y - h, 0, 0);
      if (bit == 8) add(out, number, *p.label, acrossX, r.y + r.h, 0, 0);
    }
  }
  // A corner place cannot slide, so one candidate serves whatever the sample count.
  if (samples > 0) {
    const std::array<std::array<int32_t, 3>, 4> corners{
        {{16, r.x - w, r.y - h}, {32, r.x + r.l, r.y - h}, {64, r.x - w, r.y + r.h}, {128, r.x + r.l, r.y + r.h}}};
    for (const auto& [bit, x, y] : corners) {
      if (p.bits & bit) add(out, number, *p.label, x, y, 0, 0);
    }
  }
  if (IsPlaced(*p.label)) addCurrentRectPlace(p, number, delta, out);
}

}  // namespace labels
