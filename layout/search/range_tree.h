#pragma once
// A sorted multiset of coordinates that answers which gap between neighbouring coordinates
// inside a range is largest (the label placement looks for the widest free stretch with it).
#include <cstdint>

#include "search/avl_pool.h"

class RangeTree {
 public:
  explicit RangeTree(int32_t capacity);

  void Insert(int32_t key);
  // Removes one occurrence; nothing when the key is absent.
  void Delete(int32_t key);
  // The largest gap between two consecutive stored keys that both lie in [lo, hi]; on a tie the
  // lowest. False, with an empty gap at lo, when fewer than two keys lie in the range.
  bool LargestGap(int32_t lo, int32_t hi, int32_t& gapLow, int32_t& gapHigh) const;

 private:
  struct Node {
    int32_t key = 0;
    int64_t gap = -1;  // the largest gap inside the subtree, -1 for a single key
    int32_t gapLow = 0;
    int32_t gapHigh = 0;
    int32_t lowest = 0;
    int32_t highest = 0;
    int32_t left = -1;
    int32_t right = -1;
    int32_t prev = -1;
    int32_t next = -1;
    int32_t height = 1;
  };
  struct Span;

  void Fix(int32_t x);
  Span Query(int32_t x, int32_t lo, int32_t hi) const;

  AvlPool<Node> pool_;
  ThreadedRoot tree_;
};
