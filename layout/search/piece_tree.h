#pragma once
// The visible pieces of one axis during a plane sweep: a map of intervals, each owned by the
// wall that last covered it. Label placement asks what a new wall covers; the compaction asks
// what a new object sees, which also reads the kinds that cuts and point walls leave at ends.
#include <cstdint>
#include <vector>

#include "search/avl_pool.h"

struct Piece {
  int32_t lowKind = 0;  // 0 an end of the owner, 1 made by a later cut, 2 and 3 left by point walls
  int32_t low = 0;
  int32_t highKind = 0;
  int32_t high = 0;
  int32_t id = 0;
  int32_t extra = 0;
  int32_t left = -1;
  int32_t right = -1;
  int32_t prev = -1;
  int32_t next = -1;
  int32_t height = 1;
};

struct CoverHit {
  int32_t id;
  int32_t low;
  int32_t high;
  bool operator==(const CoverHit&) const = default;
};

class AVLTree {
 public:
  AVLTree() = default;

  // Nothing when a piece with the same (low, high, id) is stored.
  void Insert(int32_t lowKind, int32_t low, int32_t highKind, int32_t high, int32_t id, int32_t extra);
  void Delete(int32_t low, int32_t high, int32_t id);
  // Reports every piece that meets [lo, hi] (touching included) with its overlap, in key order,
  // and leaves [lo, hi] stored under id in their place.
  void CoverAndReport(int32_t lo, int32_t hi, int32_t id, std::vector<CoverHit>& hits);
  // Reports the owners that a new object on [lo, hi] sees (kind 0 an object, 3 a point wall),
  // then stores it with extra = kind.
  void QueryRange(int32_t lo, int32_t hi, int32_t id, int32_t kind, std::vector<int32_t>& ids);

  // Traversal in key order; -1 at the end.
  int32_t First() const { return tree_.first; }
  int32_t Next(int32_t piece) const { return pool_[piece].next; }
  const Piece& At(int32_t piece) const { return pool_[piece]; }

 private:
  int Compare(int32_t low, int32_t high, int32_t id, int32_t x) const;
  void Take(int32_t piece);
  // The pieces in key order from the first whose high is at least lo, while goesOn holds.
  template <typename GoesOn>
  std::vector<int32_t> Walk(int32_t lo, GoesOn goesOn) const;
  void SeeByInterval(const Piece& p, int32_t lo, int32_t hi, std::vector<int32_t>& ids);
  void SeeByPoint(const Piece& p, int32_t at, int32_t kind, std::vector<int32_t>& ids);

  AvlPool<Piece> pool_;
  ThreadedRoot tree_;
};
