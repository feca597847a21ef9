/*
 * Sorts arrays by integer or floating-point keys, builds adjacency lists, grows paired arrays and
 * tests a segment against a rectangle. The integer sorts check their keys and then share
 * radixSort, while the double sort runs a coarse quicksort and finishes with one insertion pass.
 * No state is kept between calls.
 */
#include "search/sweep_sorting.h"

#include <algorithm>
#include <array>
#include <vector>

#include "darvik/error.h"

namespace {

constexpr int32_t kDigitBits = 10;
constexpr int32_t kBuckets = 1 << kDigitBits;
constexpr int32_t kMaxPasses = 3;
constexpr int64_t kKeyLimit = int64_t{1} << 30;

void checkKeys(int32_t n, const int32_t* keys) {
  for (int32_t i = 0; i < n; ++i) {
    if (keys[i] < -kKeyLimit || keys[i] >= kKeyLimit) throw GLayoutError("sort key out of range");
  }
}

// Least-significant digit first on the key's bit pattern, stopping once no key has bits left
// above the digits sorted; negative keys are then moved in front, order kept.
template <typename KeyOf>
void radixSort(int32_t n, int32_t* items, KeyOf keyOf) {
  std::vector<int32_t> buffer(static_cast<size_t>(n));
  uint32_t bits = 0;
  // Only the low 30 bits are sorted, which three 10-bit digits cover. A negative key shows there
  // as key + 2^30, so negatives are in order among themselves: -3, 2, -1 becomes 2, -3, -1, and
  // the final partition gives -3, -1, 2.
  for (int32_t i = 0; i < n; ++i) bits |= static_cast<uint32_t>(keyOf(items[i])) & ((1u << 30) - 1);
  for (int32_t pass = 0; pass < kMaxPasses; ++pass) {
    const int32_t shift = pass * kDigitBits;
    // Keys from 0 to 1023 need one pass; a key such as -1 has its high bits set and forces all
    // three.
    if (pass > 0 && (bits >> shift) == 0) break;
    std::array<int32_t, kBuckets + 1> start{};
    auto digit = [&](int32_t item) { return (static_cast<uint32_t>(keyOf(item)) >> shift) & (kBuckets - 1); };
    // Counting one place up makes the running sum turn start[d] into the first slot of digit d.
    // Filling the slots in input order keeps each pass stable, which the later passes depend on.
    for (int32_t i = 0; i < n; ++i) ++start[digit(items[i]) + 1];
    for (int32_t b = 0; b < kBuckets; ++b) start[static_cast<size_t>(b) + 1] += start[static_cast<size_t>(b)];
    for (int32_t i = 0; i < n; ++i) buffer[static_cast<size_t>(start[digit(items[i])]++)] = items[i];
    std::copy(buffer.begin(), buffer.end(), items);
  }
  std::stable_partition(items, items + n, [&](int32_t item) { return keyOf(item) < 0; });
}

void insertionPass(int32_t n, const double* keys, int32_t* index) {
  for (int32_t i = 1; i < n; ++i) {
    const int32_t moving = index[i];
    int32_t j = i - 1;
    while (j >= 0 && keys[index[j]] > keys[moving]) {
      index[j + 1] = index[j];
      --j;
    }
    index[j + 1] = moving;
  }
}

// Quicksort with the median of first, middle and last, leaving short ranges to the final pass.
void quicksortCoarse(int32_t low, int32_t high, const double* keys, int32_t* index) {
  while (high - low + 1 >= 11) {
    const int32_t middle = low + (high - low) / 2;
    auto key = [&](int32_t at) { return keys[index[at]]; };
    // These swaps leave key(low) <= pivot <= key(high), so the first scans from either side stop
    // inside the range.
    if (key(middle) < key(low)) std::swap(index[middle], index[low]);
    if (key(high) < key(low)) std::swap(index[high], index[low]);
    if (key(high) < key(middle)) std::swap(index[high], index[middle]);
    const double pivot = key(middle);
    int32_t i = low;
    int32_t j = high;
    while (i <= j) {
      while (key(i) < pivot) ++i;
      while (pivot < key(j)) --j;
      if (i <= j) std::swap(index[i++], index[j--]);
    }
    // Recursing into the shorter part and looping on the longer keeps the recursion depth
    // logarithmic.
    if (j - low < high - i) {
      quicksortCoarse(low, j, keys, index);
      low = i;
    } else {
      quicksortCoarse(i, high, keys, index);
      high = j;
    }
  }
}

}  // namespace

void RadixSortIndexByKey(int32_t n, const int32_t* keys, int32_t* index) {
  // Only the first n keys are checked, so index must hold numbers in [0, n).
  checkKeys(n, keys);
  radixSort(n, index, [keys](int32_t i) { return keys[i]; });
}

void RadixSortValues(int32_t n, int32_t* values) {
  checkKeys(n, values);
  radixSort(n, values, [](int32_t v) { return v; });
}

void SortIndexByDouble(int32_t n, const double* keys, int32_t* index) {
  quicksortCoarse(0, n - 1, keys, index);
  // The ranges left unsorted have at most ten entries, so each entry moves only a few places here.
  insertionPass(n, keys, index);
}

void BuildAdjacencyArrays(int32_t vertexCount, int32_t edgeCount, const int32_t* from, const int32_t* to,
                          int32_t* offsets, int32_t* neighbours) {
  std::fill(offsets, offsets + vertexCount + 1, 0);
  for (int32_t e = 0; e < edgeCount; ++e) {
    ++offsets[from[e] + 1];
    ++offsets[to[e] + 1];
  }
  for (int32_t v = 0; v < vertexCount; ++v) offsets[v + 1] += offsets[v];
  // A copy serves as the write positions so that offsets stays intact. Edges (0, 1) and (0, 2) on
  // three vertices give offsets 0, 2, 3, 4 and neighbours 1, 2, 0, 0.
  std::vector<int32_t> fill(offsets, offsets + vertexCount);
  for (int32_t e = 0; e < edgeCount; ++e) {
    neighbours[fill[static_cast<size_t>(from[e])]++] = to[e];
    neighbours[fill[static_cast<size_t>(to[e])]++] = from[e];
  }
}

void AppendPair(int32_t*& first, int32_t*& second, int32_t& count, int32_t& capacity, int32_t a, int32_t b) {
  if (count >= capacity) {
    const int32_t grown = capacity + 100;
    for (int32_t** array : {&first, &second}) {
      auto* larger = new int32_t[static_cast<size_t>(grown)];
      std::copy(*array, *array + count, larger);
      // Other copies of the old pointer dangle from here on; only the caller's own variable is
      // updated.
      delete[] *array;
      *array = larger;
    }
    capacity = grown;
  }
  first[count] = a;
  second[count] = b;
  ++count;
}

namespace {

// Whether segment (a, b) crosses the axis-parallel edge strictly between the edge's ends.
bool crossesEdge(double ax, double ay, double bx, double by, bool vertical, double at, double from, double to) {
  const double a = vertical ? ax : ay;
  const double b = vertical ? bx : by;
  // Rejecting a == b drops segments parallel to the edge and keeps the division below from
  // dividing by zero. An end exactly on the edge's line passes, so t lies in [0, 1].
  if ((a - at) * (b - at) > 0 || a == b) return false;
  const double t = (at - a) / (b - a);
  const double along = vertical ? ay + t * (by - ay) : ax + t * (bx - ax);
  return from < along && along < to;
}

}  // namespace

bool SegmentMeetsRect(int32_t sx1, int32_t sy1, int32_t sx2, int32_t sy2, int32_t rx1, int32_t ry1, int32_t rx2,
                      int32_t ry2) {
  // Expects rx1 < rx2 and ry1 < ry2; with both pairs reversed no test can succeed. Checking the
  // ends first catches a segment wholly inside, which crosses no edge.
  auto inside = [&](int32_t x, int32_t y) { return rx1 < x && x < rx2 && ry1 < y && y < ry2; };
  if (inside(sx1, sy1) || inside(sx2, sy2)) return true;
  return crossesEdge(sx1, sy1, sx2, sy2, true, rx1, ry1, ry2) || crossesEdge(sx1, sy1, sx2, sy2, true, rx2, ry1, ry2) ||
         crossesEdge(sx1, sy1, sx2, sy2, false, ry1, rx1, rx2) || crossesEdge(sx1, sy1, sx2, sy2, false, ry2, rx1, rx2);
}
