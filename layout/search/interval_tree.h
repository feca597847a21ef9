#pragma once
// Stabbing and overlap queries over intervals whose end points are known in advance: a centred
// interval tree of fixed shape whose nodes keep their intervals in a forest of balanced trees.
#include <cstdint>
#include <vector>

#include "search/avl_pool.h"

// Numbered balanced trees of (key, id) pairs ordered by key, then id; a pair is stored once.
class TTrees {
 public:
  struct Node {
    int32_t key = 0;
    int32_t id = 0;
    int32_t left = -1;
    int32_t right = -1;
    int32_t prev = -1;
    int32_t next = -1;
    int32_t height = 1;
  };

  explicit TTrees(int32_t trees);

  int32_t NewTree();
  void Insert(int32_t key, int32_t id, int32_t tree);
  void Delete(int32_t key, int32_t id, int32_t tree);
  // In-order traversal; -1 past either end.
  int32_t First(int32_t tree) const { return roots_[static_cast<size_t>(tree)].first; }
  int32_t Last(int32_t tree) const { return roots_[static_cast<size_t>(tree)].last; }
  int32_t Next(int32_t node) const { return pool_[node].next; }
  int32_t Prev(int32_t node) const { return pool_[node].prev; }
  const Node& At(int32_t node) const { return pool_[node]; }

 private:
  AvlPool<Node> pool_;
  std::vector<ThreadedRoot> roots_;
  int32_t used_ = 0;
};

class TIntervalTree {
 public:
  // ends: the 2n sorted end points of every interval that will be stored.
  TIntervalTree(int32_t count, const int32_t* ends);

  void Insert(int32_t lo, int32_t hi, int32_t id);
  void Delete(int32_t lo, int32_t hi, int32_t id);
  // The ids of the stored intervals [l, h] with l < hi and h > lo.
  void Query(int32_t lo, int32_t hi, std::vector<int32_t>& ids) const;

 private:
  struct Node {
    double centre = 0;
    int32_t left = -1;
    int32_t right = -1;
    int32_t leftCount = 0;
    int32_t rightCount = 0;
    int32_t byLow = -1;
    int32_t byHigh = -1;
  };

  int32_t Build(const int32_t* ends, int32_t a, int32_t b);
  // The node that holds [lo, hi]; the subtree counts on the way change by `count`.
  int32_t Home(int32_t lo, int32_t hi, int32_t count);
  void Report(int32_t node, int32_t lo, int32_t hi, std::vector<int32_t>& ids) const;
  void ReportAll(int32_t node, std::vector<int32_t>& ids) const;

  std::vector<Node> nodes_;
  TTrees trees_;
  int32_t root_ = -1;
};
