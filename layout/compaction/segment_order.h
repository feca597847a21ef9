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

// Stable merge order of the items by `before`, which need not be transitive: the merge never
// relies on it being so.
template <typename T, typename Before>
void MergeOrder(std::vector<T>& items, Before before) {
  const size_t n = items.size();
  std::vector<T> merged(n);
  for (size_t width = 1; width < n; width *= 2) {
    for (size_t from = 0; from < n; from += 2 * width) {
      const size_t middle = std::min(from + width, n);
      const size_t to = std::min(from + 2 * width, n);
      size_t left = from;
      size_t right = middle;
      for (size_t out = from; out < to; ++out) {
        const bool takeRight = left == middle || (right < to && before(items[right], items[left]));
        merged[out] = items[takeRight ? right++ : left++];
      }
    }
    items.swap(merged);
  }
}
