#pragma once
// The order of path segments that lie across the pass axis at one position: the sweep places
// the earlier one first, so the order decides on which side of each other two paths run.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "compaction/pass_axis.h"

class GPath;

// The stretch of a path between its points k - 1 and k.
struct PathSegment {
  const GPath* path;
  int32_t k;
};

// Whether a goes before b, both across the pass axis at one position: the lower cross range
// first when the ranges do not overlap; otherwise the one on the side of smaller positions where
// the two paths part, so that they do not cross.
bool SegmentGoesFirst(const PathSegment& a, const PathSegment& b, const PassAxis& axis);

// Orders the items so that of every two whose ranges overlap, the one `before` names goes first,
// as far as those choices agree; the others keep the order of their ranges. Only overlapping
// items are compared: through a third item, the order of two far apart would decide that of two
// side by side. `range(item)` gives {low, high}.
template <typename T, typename Range, typename Before>
void TieOrder(std::vector<T>& items, Range range, Before before) {
  const size_t n = items.size();
  if (n < 2) return;
  std::vector<size_t> byLow(n);
  for (size_t i = 0; i < n; ++i) byLow[i] = i;
  // Ties keep the order the items came in, which makes the result deterministic.
  auto earlier = [&](size_t a, size_t b) {
    const auto ra = range(items[a]), rb = range(items[b]);
    if (ra.first != rb.first) return ra.first < rb.first;
    if (ra.second != rb.second) return ra.second < rb.second;
    return a < b;
  };
  std::sort(byLow.begin(), byLow.end(), earlier);
  std::vector<std::vector<size_t>> after(n);
  std::vector<size_t> waitingFor(n, 0);
  std::vector<size_t> open;
  for (size_t i : byLow) {
    const auto ri = range(items[i]);
    std::erase_if(open, [&](size_t j) { return range(items[j]).second <= ri.first; });
    for (size_t j : open) {
      if (std::min(range(items[j]).second, ri.second) <= ri.first) continue;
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
