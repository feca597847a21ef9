/*
 * Holds the points of a polyline and does the geometry on them: editing, bounds, hit tests,
 * positions along the line, simplification and streaming. The methods work on one vector whose
 * order is the path order, so neighbouring entries form the segments. Access by index either
 * throws EListError or, through GetPointChecked, answers zeros. The simplifying methods can
 * shorten the vector, so an index held by a caller may name another point afterwards. Saving and
 * loading share one layout, a count followed by pairs of x and y.
 */
#include "plano/point_collection.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/muldiv.h"
#include "plano/mem_stream.h"

using platform::MulDiv;

void PointCollection::Check(int32_t index) const {
  if (index < 0 || index >= Count()) throw EListError(index);
}

const GPoint& PointCollection::At(int32_t index) const {
  Check(index);
  return points_[index];
}

void PointCollection::GetFirstPoint(int32_t& x, int32_t& y) const { GetPointChecked(0, x, y); }

// An empty collection passes index -1, which GetPointChecked turns into (0, 0).
void PointCollection::GetLastPoint(int32_t& x, int32_t& y) const { GetPointChecked(Count() - 1, x, y); }

void PointCollection::GetPointChecked(int32_t index, int32_t& x, int32_t& y) const {
  if (index < 0 || index >= Count()) {
    x = y = 0;
    return;
  }
  x = points_[index].x;
  y = points_[index].y;
}

void PointCollection::GetPoint(int32_t index, int32_t& x, int32_t& y) const {
  const GPoint& p = At(index);
  x = p.x;
  y = p.y;
}

void PointCollection::InsertPoint(int32_t index, int32_t x, int32_t y) {
  // An index equal to the count is valid here, unlike in Check, and appends the point.
  if (index < 0 || index > Count()) throw EListError(index);
  points_.insert(points_.begin() + index, GPoint{x, y});
}

void PointCollection::DeletePoint(int32_t index) {
  Check(index);
  points_.erase(points_.begin() + index);
}

void PointCollection::SetPoint(int32_t index, int32_t x, int32_t y) {
  Check(index);
  points_[index] = {x, y};
}

void PointCollection::SetPointY(int32_t index, int32_t y) {
  Check(index);
  points_[index].y = y;
}

void PointCollection::ClearPoints(int32_t capacity) {
  points_.clear();
  points_.shrink_to_fit();
  if (capacity > 0) points_.reserve(capacity);
}

void PointCollection::SetPoints(const int32_t* xy, int32_t n) {
  // An equal count overwrites the points in place and keeps the storage.
  if (n != Count()) ClearPoints(n);
  // A negative n must not reach resize, where it would turn into a huge unsigned size.
  points_.resize(std::max(n, 0));
  for (int32_t i = 0; i < n; ++i) points_[i] = {xy[2 * i], xy[2 * i + 1]};
}

std::unique_ptr<PointCollection> PointCollection::Clone() const {
  auto copy = std::make_unique<PointCollection>();
  copy->points_ = points_;
  return copy;
}

bool PointCollection::DiffersFrom(const GPoint* array, int32_t n, GPoint expectedFirst, GPoint expectedLast) const {
  if (n != Count()) return true;
  if (n == 0) return false;
  // The ends of the array are compared with the expected points, not with the ends stored here;
  // only the inner points are compared with the collection.
  if (!(array[0] == expectedFirst) || !(array[n - 1] == expectedLast)) return true;
  // With a single point the inner range would end before it begins, hence the test of n.
  return n > 2 && !std::equal(points_.begin() + 1, points_.end() - 1, array + 1);
}

void PointCollection::Reverse() { std::reverse(points_.begin(), points_.end()); }

void PointCollection::MoveBy(int32_t dx, int32_t dy) {
  for (GPoint& p : points_) {
    p.x += dx;
    p.y += dy;
  }
}

void PointCollection::AddToBounds(GERect& rect) const {
  for (const GPoint& p : points_) {
    if (p.x < rect.left) rect.left = p.x;
    if (p.y < rect.top) rect.top = p.y;
    if (p.x > rect.right) rect.right = p.x + 1;
    if (p.y > rect.bottom) rect.bottom = p.y + 1;
  }
}

void PointCollection::GetBounds(GERect& rect) const {
  if (points_.empty()) {
    rect = {};
    return;
  }
  // Starts from the first point, so the result does not depend on what rect held before, while
  // AddToBounds extends the caller's rectangle.
  rect = {points_[0].x, points_[0].y, points_[0].x, points_[0].y};
  for (const GPoint& p : points_) {
    rect.left = std::min(rect.left, p.x);
    rect.top = std::min(rect.top, p.y);
    rect.right = std::max(rect.right, p.x);
    rect.bottom = std::max(rect.bottom, p.y);
  }
}

bool PointCollection::AllInside(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
  return std::all_of(points_.begin(), points_.end(), [&](const GPoint& p) {
    return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom;
  });
}

namespace {

bool Within(const GPoint& p, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t margin) {
  return left - margin <= p.x && p.x <= right + margin && top - margin <= p.y && p.y <= bottom + margin;
}

bool StrictlyBetween(int32_t v, int32_t a, int32_t b) { return std::min(a, b) < v && v < std::max(a, b); }

// Whether the segment crosses the vertical line at x within top .. bottom.
bool CrossesVertical(const GPoint& a, const GPoint& b, int32_t x, int32_t top, int32_t bottom) {
  // Being strictly between the ends also means that a.x and b.x differ, so the division below has
  // a nonzero divisor.
  if (!StrictlyBetween(x, a.x, b.x)) return false;
  const int32_t y = a.y + MulDiv(b.y - a.y, x - a.x, b.x - a.x);
  return top <= y && y <= bottom;
}

bool CrossesHorizontal(const GPoint& a, const GPoint& b, int32_t y, int32_t left, int32_t right) {
  if (!StrictlyBetween(y, a.y, b.y)) return false;
  const int32_t x = a.x + MulDiv(b.x - a.x, y - a.y, b.y - a.y);
  return left <= x && x <= right;
}

}  // namespace

bool PointCollection::IntersectsRect(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
  if (points_.empty()) return false;
  // Only the two ends of the line get the margin of 5; inner points must lie in the rectangle
  // itself.
  if (Within(points_.front(), left, top, right, bottom, 5)) return true;
  for (size_t i = 1; i < points_.size(); ++i) {
    const GPoint& a = points_[i - 1];
    const GPoint& b = points_[i];
    // The crossing tests catch a segment with both ends outside: from (-20, 20) to (120, 20) it
    // meets the left side of 0, 0, 100, 50 at y = 20.
    if (Within(b, left, top, right, bottom, 0) || CrossesVertical(a, b, left, top, bottom) ||
        CrossesVertical(a, b, right, top, bottom) || CrossesHorizontal(a, b, top, left, right) ||
        CrossesHorizontal(a, b, bottom, left, right)) {
      return true;
    }
  }
  return Within(points_.back(), left, top, right, bottom, 5);
}

namespace {

// Converts to double before subtracting, so that distant coordinates cannot overflow an int.
double SegmentLength(const GPoint& a, const GPoint& b) { return std::hypot(double(b.x) - a.x, double(b.y) - a.y); }

}  // namespace

double PointCollection::PolylineLength() const {
  double length = 0;
  for (size_t i = 1; i < points_.size(); ++i) length += SegmentLength(points_[i - 1], points_[i]);
  return length;
}

void PointCollection::PointAtDistance(int32_t& x, int32_t& y, double distance) const {
  // In these cases x and y keep the caller's values.
  if (points_.size() < 2 || distance > PolylineLength()) return;
  for (size_t i = 1; i < points_.size(); ++i) {
    const GPoint& a = points_[i - 1];
    const GPoint& b = points_[i];
    const double length = SegmentLength(a, b);
    // Through (0, 0), (30, 0), (30, 40) a distance of 50 uses up 30 on the first segment; the
    // other 20 are half of the second, which gives (30, 20).
    if (distance <= length) {
      const double share = length > 0 ? distance / length : 0;
      x = int32_t(a.x + (b.x - a.x) * share);
      y = int32_t(a.y + (b.y - a.y) * share);
      return;
    }
    distance -= length;
  }
}

void PointCollection::GetMiddlePoint(int32_t& x, int32_t& y) const {
  if (points_.empty()) {
    x = y = 0;
    return;
  }
  // The middle goes by index, not by length: four points give the midpoint between points 1 and 2,
  // counted from 0.
  const GPoint& a = At(Count() / 2 - 1);
  const GPoint& b = At(Count() / 2);
  x = int32_t((int64_t{a.x} + b.x) / 2);
  y = int32_t((int64_t{a.y} + b.y) / 2);
}

void PointCollection::AddRectilinearPoint(int32_t x, int32_t y) {
  const GPoint last = points_.empty() ? GPoint{} : points_.back();
  bool keepX;
  if (points_.size() >= 2) {
    // A last segment that changed x is followed by a vertical one, so directions alternate: after
    // (0, 0), (50, 0) the point (70, 30) is added as (50, 30).
    keepX = points_[points_.size() - 2].x != last.x;
  } else {
    // With no segment to follow yet, the larger distance decides the direction.
    keepX = std::abs(int64_t{y} - last.y) > std::abs(int64_t{x} - last.x);
  }
  AddPoint(keepX ? last.x : x, keepX ? y : last.y);
}

void PointCollection::RemoveDuplicates() {
  // One or two points stay as they are, even when they are equal.
  if (points_.size() < 3) return;
  std::vector<GPoint> kept{points_.front()};
  for (size_t i = 1; i < points_.size(); ++i) {
    if (!(points_[i] == kept.back())) kept.push_back(points_[i]);
  }
  points_ = std::move(kept);
}

void PointCollection::RemoveClosePoints() {
  if (points_.size() < 3) return;
  std::vector<GPoint> kept{points_.front()};
  for (size_t i = 1; i < points_.size(); ++i) {
    const GPoint& p = points_[i];
    // Compares with the last kept point, not the direct predecessor, so small steps add up: of x =
    // 0, 3, 6 on one height, 3 goes and 6 stays.
    if (std::abs(int64_t{p.x} - kept.back().x) < 5 && std::abs(int64_t{p.y} - kept.back().y) < 5) continue;
    kept.push_back(p);
  }
  points_ = std::move(kept);
}

namespace {

bool NearNeighbours(const std::vector<GPoint>& points, size_t i) {
  const GPoint& a = points[i - 1];
  const GPoint& b = points[i + 1];
  return PointNearSegment(a.x, a.y, b.x, b.y, points[i].x, points[i].y);
}

}  // namespace

// Removes every point found near the line between its neighbours in one pass, not just one. After
// a removal i stays, because the next point has moved into its place. The point before it has a
// new neighbour too but is not tested again in this pass, so RemoveCollinear repeats the pass
// until nothing goes.
bool PointCollection::RemoveOneCollinear() {
  bool removed = false;
  for (size_t i = 1; i + 1 < points_.size();) {
    if (NearNeighbours(points_, i)) {
      points_.erase(points_.begin() + i);
      removed = true;
    } else {
      ++i;
    }
  }
  return removed;
}

bool PointCollection::RemoveCollinear(int32_t index) {
  bool removed = false;
  // The range test must come first, as NearNeighbours reads the entries on both sides of the
  // index.
  if (index > 0 && index < Count() - 1 && NearNeighbours(points_, index)) {
    points_.erase(points_.begin() + index);
    removed = true;
  }
  while (RemoveOneCollinear()) removed = true;
  return removed;
}

void PointCollection::SaveToStream(TSingleMemStream& stream) const {
  stream.WriteInt32(Count());
  for (const GPoint& p : points_) {
    stream.WriteInt32(p.x);
    stream.WriteInt32(p.y);
  }
}

bool PointCollection::LoadFromStream(TSingleMemStream& stream) {
  int32_t count = 0;
  if (!stream.ReadInt32(count)) return false;
  // Each point takes 8 bytes, two 32-bit values. Checking the count against the remaining bytes
  // before reserving keeps a damaged count from requesting huge storage, and the 64-bit product
  // cannot overflow.
  if (count < 0 || int64_t{count} * 8 > stream.Remaining()) {
    stream.MarkBadData();
    return false;
  }
  // From here the old points are gone; a later failure leaves the points read so far.
  ClearPoints(count);
  for (int32_t i = 0; i < count; ++i) {
    GPoint p;
    if (!stream.ReadInt32(p.x) || !stream.ReadInt32(p.y)) return false;
    if (!InCoordinateRange(p.x) || !InCoordinateRange(p.y)) {
      stream.MarkBadData();
      return false;
    }
    points_.push_back(p);
  }
  return true;
}
