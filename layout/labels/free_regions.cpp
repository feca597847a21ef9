// Free regions beside the segments of rectilinear paths, found by four plane sweeps. Each sweep
// is written as one from the left in its own coordinates (u across the walls, v along them).
#include <algorithm>

#include "labels/crossing_gaps.h"
#include "labels/rectilinear_labels.h"
#include "search/piece_tree.h"
#include "search/sweep_sorting.h"

namespace labels {

namespace {

constexpr int32_t kBorderDistance = 100;
constexpr int32_t kBorderOverhang = 10;

struct SweepAxis {
  bool transposed;
  bool flipped;
  int32_t side;

  int32_t U(GPoint p) const { return (transposed ? p.y : p.x) * (flipped ? -1 : 1); }
  int32_t V(GPoint p) const { return transposed ? p.x : p.y; }
  Box Back(int32_t u1, int32_t u2, int32_t v1, int32_t v2) const {
    const int32_t a = flipped ? -u2 : u1;
    const int32_t b = flipped ? -u1 : u2;
    return transposed ? Box{v1, a, v2, b} : Box{a, v1, b, v2};
  }
};

// A wall across the sweep: an obstacle edge, a path segment (path >= 0) or the border.
struct Wall {
  int32_t u;
  int32_t lo;
  int32_t hi;
  int32_t path = -1;
  int32_t segment = -1;
};

// A coordinate the sweep line crosses while it moves from `from` to `to`.
struct Crossing {
  int32_t from;
  int32_t to;
  int32_t v;
};

class Sweep {
 public:
  Sweep(RectilinearLayout& layout, const SweepAxis& axis, int32_t delta)
      : layout_(layout), axis_(axis), delta_(delta) {}

  void Run() {
    Collect();
    if (walls_.empty()) return;
    AddBorder();
    DropUnaskedCrossings();
    const std::vector<int32_t> order = EventOrder();
    AVLTree visible;
    CrossingGaps keys(CrossingPlaces());
    std::vector<CoverHit> hits;
    const auto crossings = static_cast<int32_t>(crossings_.size());
    const auto walls = static_cast<int32_t>(walls_.size());
    for (int32_t e : order) {
      if (e < crossings) {
        keys.Enter(crossings_[static_cast<size_t>(e)].v);
      } else if (e < crossings + walls) {
        const Wall& wall = walls_[static_cast<size_t>(e - crossings)];
        visible.CoverAndReport(wall.lo, wall.hi, e - crossings, hits);
        if (wall.path >= 0) AddRegions(wall, hits, keys);
      } else {
        keys.Leave(crossings_[static_cast<size_t>(e - crossings - walls)].v);
      }
    }
  }

 private:
  void AddBox(GPoint a, GPoint b) {
    const int32_t u1 = std::min(axis_.U(a), axis_.U(b));
    const int32_t u2 = std::max(axis_.U(a), axis_.U(b));
    const int32_t v1 = std::min(axis_.V(a), axis_.V(b));
    const int32_t v2 = std::max(axis_.V(a), axis_.V(b));
    walls_.push_back({u1, v1, v2});
    walls_.push_back({u2, v1, v2});
    crossings_.push_back({u1, u2, v1});
    crossings_.push_back({u1, u2, v2});
  }

  void AddSegment(const UsedSegment& s, int32_t path, int32_t segment) {
    if (s.a == s.b) return;
    const int32_t ua = axis_.U(s.a);
    const int32_t ub = axis_.U(s.b);
    const int32_t va = axis_.V(s.a);
    const int32_t vb = axis_.V(s.b);
    if (ua == ub) {
      walls_.push_back({ua, std::min(va, vb), std::max(va, vb), path, segment});
    } else if (va == vb) {
      crossings_.push_back({std::min(ua, ub), std::max(ua, ub), va});
    }
  }

  void AddPoint(GPoint p) { crossings_.push_back({axis_.U(p), axis_.U(p), axis_.V(p)}); }

  void Collect() {
    for (const Box& b : layout_.obstacles) AddBox({b.x1, b.y1}, {b.x2, b.y2});
    for (size_t p = 0; p < layout_.paths.size(); ++p) {
      const PathRecord& record = layout_.paths[p];
      for (size_t s = 0; s < record.segments.size(); ++s) {
        AddSegment(record.segments[s], static_cast<int32_t>(p), static_cast<int32_t>(s));
      }
      AddPoint(record.path->points.front());
      AddPoint(record.path->points.back());
    }
  }

  // The border stands before everything on the sweep's starting side and is seen first.
  void AddBorder() {
    int32_t minU = walls_.front().u;
    int32_t minV = walls_.front().lo;
    int32_t maxV = walls_.front().hi;
    for (const Wall& w : walls_) {
      minU = std::min(minU, w.u);
      minV = std::min(minV, w.lo);
      maxV = std::max(maxV, w.hi);
    }
    for (const Crossing& c : crossings_) {
      minU = std::min(minU, c.from);
      minV = std::min(minV, c.v);
      maxV = std::max(maxV, c.v);
    }
    walls_.insert(walls_.begin(), {minU - kBorderDistance, minV - kBorderOverhang, maxV + kBorderOverhang});
  }

  // Only a path's wall asks for the gaps between crossings, and only for those that span its
  // place; the others would just cost their way in and out.
  void DropUnaskedCrossings() {
    std::vector<int32_t> asking;
    for (const Wall& w : walls_) {
      if (w.path >= 0) asking.push_back(w.u);
    }
    std::sort(asking.begin(), asking.end());
    std::erase_if(crossings_, [&asking](const Crossing& c) {
      const auto first = std::lower_bound(asking.begin(), asking.end(), c.from);
      return first == asking.end() || *first > c.to;
    });
  }

  std::vector<int32_t> CrossingPlaces() const {
    std::vector<int32_t> places;
    places.reserve(crossings_.size());
    for (const Crossing& c : crossings_) places.push_back(c.v);
    return places;
  }

  // Crossings enter before the walls at the same place and leave after them.
  std::vector<int32_t> EventOrder() const {
    std::vector<int32_t> keys;
    for (const Crossing& c : crossings_) keys.push_back(c.from);
    for (const Wall& w : walls_) keys.push_back(w.u);
    for (const Crossing& c : crossings_) keys.push_back(c.to);
    std::vector<int32_t> order(keys.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int32_t>(i);
    RadixSortIndexByKey(static_cast<int32_t>(keys.size()), keys.data(), order.data());
    return order;
  }

  // Each seen part, widened over neighbours whose walls are not nearer and limited to the
  // widest free stretch of the segment, gives a region from its wall plus delta to the segment.
  void AddRegions(const Wall& wall, const std::vector<CoverHit>& hits, const CrossingGaps& keys) {
    int32_t gapLow = wall.lo;
    int32_t gapHigh = wall.hi;
    if (!keys.LargestGap(wall.lo, wall.hi, gapLow, gapHigh)) {
      gapLow = wall.lo;
      gapHigh = wall.hi;
    }
    std::vector<CoverHit>& seen = seen_;
    seen.clear();
    for (const CoverHit& h : hits) {
      if (h.high > h.low) seen.push_back(h);
    }
    std::vector<FreeRegion>& regions =
        layout_.paths[static_cast<size_t>(wall.path)].segments[static_cast<size_t>(wall.segment)].regions;
    const size_t firstMade = regions.size();
    for (size_t i = 0; i < seen.size(); ++i) {
      const int32_t distance = DistanceTo(wall, seen[i]);
      size_t first = i;
      size_t last = i;
      while (first > 0 && DistanceTo(wall, seen[first - 1]) >= distance) --first;
      while (last + 1 < seen.size() && DistanceTo(wall, seen[last + 1]) >= distance) ++last;
      const int32_t lo = std::max(seen[first].low, gapLow);
      const int32_t hi = std::min(seen[last].high, gapHigh);
      if (hi - lo < delta_) continue;
      const int32_t from = distance < delta_ ? wall.u : wall.u - distance + delta_;
      const FreeRegion region{axis_.Back(from, wall.u, lo, hi), axis_.side};
      if (std::find(regions.begin() + static_cast<std::ptrdiff_t>(firstMade), regions.end(), region) == regions.end()) {
        regions.push_back(region);
      }
    }
  }

  int32_t DistanceTo(const Wall& wall, const CoverHit& hit) const {
    return wall.u - walls_[static_cast<size_t>(hit.id)].u;
  }

  RectilinearLayout& layout_;
  SweepAxis axis_;
  int32_t delta_;
  std::vector<Wall> walls_;
  std::vector<Crossing> crossings_;
  std::vector<CoverHit> seen_;
};

// The regions found last come first: each sweep adds to the end of a reversed list.
void ReverseRegions(RectilinearLayout& layout) {
  for (PathRecord& path : layout.paths) {
    for (UsedSegment& segment : path.segments) std::reverse(segment.regions.begin(), segment.regions.end());
  }
}

}  // namespace

void FindFreeRegions(RectilinearLayout& layout, int32_t delta) {
  ReverseRegions(layout);
  for (const SweepAxis& axis :
       {SweepAxis{false, false, 0}, SweepAxis{false, true, 1}, SweepAxis{true, false, 0}, SweepAxis{true, true, 1}}) {
    Sweep(layout, axis, delta).Run();
  }
  ReverseRegions(layout);
}

}  // namespace labels
