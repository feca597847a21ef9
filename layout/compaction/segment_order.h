#pragma once
// The order of path segments that lie across the pass axis at one position: the sweep places
// the earlier one first, so the order decides on which side of each other two paths run.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "compaction/pass_axis.h"

class GPath;

// The stretch of a path between its points k - 1 and k.
struct PathSegment {
  const GPath* path;
  int32_t k;
};

// A direction in pass coordinates: (along the pass axis, across it), one of them 0.
struct PassDirection {
  int32_t pos;
  int32_t cross;
  bool operator==(const PassDirection&) const = default;
};

// A segment across the pass axis as the order of collinear segments reads it: its cross range
// and the walks of its path on from either end, each run by run. Read once per segment, since
// where hundreds of lines leave one point of a box their segments lie on each other there and
// every pair of them is compared.
class SegmentCourse {
 public:
  SegmentCourse(const PathSegment& segment, const PassAxis& axis);
  // The segment's own stretch across the pass axis, {low, high}: the bends' reach would make
  // segments that only meet at a bend look side by side.
  std::pair<int32_t, int32_t> Range() const { return {low_, high_}; }

  // How far a walk got along its direction before the path turned, and where it turned; no
  // turn at the path's end or where its points are not rectilinear.
  struct Run {
    int64_t reach;
    std::optional<PassDirection> turn;
  };

 private:
  friend bool SegmentGoesFirst(const SegmentCourse& a, const SegmentCourse& b);

  const GPath* path_;
  int32_t k_;
  int32_t pathIndex_;
  bool runsTowardSmaller_;  // its point k lies toward smaller cross values than its point k - 1
  int32_t low_;
  int32_t high_;
  std::vector<Run> walks_[2];  // from the end toward larger cross values on, from the other end on
};

// Whether a goes before b, both across the pass axis at one position: the lower cross range
// first when the ranges do not overlap; otherwise the one on the side of smaller positions where
// the two paths part, so that they do not cross.
bool SegmentGoesFirst(const SegmentCourse& a, const SegmentCourse& b);
bool SegmentGoesFirst(const PathSegment& a, const PathSegment& b, const PassAxis& axis);

// Orders the items so that of every two whose ranges overlap, the one `before` names goes first,
// as far as those choices agree; the others keep the order of their ranges. Only overlapping
// items are compared: through a third item, the order of two far apart would decide that of two
// side by side. `range(item)` gives {low, high}.
template <typename T, typename Range, typename Before>
void TieOrder(std::vector<T>& items, Range range, Before before) {
  const size_t n = items.size();
  if (n < 2) return;
  std::vector<decltype(range(items[0]))> ranges;
  ranges.reserve(n);
  for (const T& item : items) ranges.push_back(range(item));
  std::vector<size_t> byLow(n);
  for (size_t i = 0; i < n; ++i) byLow[i] = i;
  // Ties keep the order the items came in, which makes the result deterministic.
  auto earlier = [&](size_t a, size_t b) {
    if (ranges[a].first != ranges[b].first) return ranges[a].first < ranges[b].first;
    if (ranges[a].second != ranges[b].second) return ranges[a].second < ranges[b].second;
    return a < b;
  };
  std::sort(byLow.begin(), byLow.end(), earlier);
  std::vector<std::vector<size_t>> after(n);
  std::vector<size_t> waitingFor(n, 0);
  std::vector<size_t> open;
  for (size_t i : byLow) {
    const auto& ri = ranges[i];
    std::erase_if(open, [&](size_t j) { return ranges[j].second <= ri.first; });
    for (size_t j : open) {
      if (std::min(ranges[j].second, ri.second) <= ri.first) continue;
      const bool jFirst = before(items[j], items[i]);
      after[jFirst ? j : i].push_back(jFirst ? i : j);
      ++waitingFor[jFirst ? i : j];
    }
    open.push_back(i);
  }
  // Among the items free to go next, the one with the earliest range; where the choices run in
  // a circle, the one of the rest that waits for fewest others goes anyway.
  std::vector<T> ordered;
  ordered.reserve(n);
  std::vector<bool> placed(n, false);
  std::vector<size_t> ready;
  auto later = [&](size_t a, size_t b) { return earlier(b, a); };
  for (size_t i = 0; i < n; ++i) {
    if (waitingFor[i] == 0) ready.push_back(i);
  }
  std::make_heap(ready.begin(), ready.end(), later);
  while (ordered.size() < n) {
    size_t item;
    if (!ready.empty()) {
      std::pop_heap(ready.begin(), ready.end(), later);
      item = ready.back();
      ready.pop_back();
      if (placed[item]) continue;
    } else {
      item = n;
      for (size_t k : byLow) {
        if (!placed[k] && (item == n || waitingFor[k] < waitingFor[item])) item = k;
      }
    }
    placed[item] = true;
    ordered.push_back(items[item]);
    for (size_t k : after[item]) {
      if (!placed[k] && --waitingFor[k] == 0) {
        ready.push_back(k);
        std::push_heap(ready.begin(), ready.end(), later);
      }
    }
  }
  items.swap(ordered);
}
