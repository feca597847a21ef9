// The sweep structures and the priority queue, checked against brute force on random input.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <set>

#include "darvik/error.h"
#include "search/interval_tree.h"
#include "search/list_set.h"
#include "search/piece_tree.h"
#include "search/priority_queue.h"
#include "search/sweep_sorting.h"

namespace {

using Triple = std::tuple<int32_t, int32_t, int32_t>;
using Quad = std::tuple<int32_t, int32_t, int32_t, int32_t>;

// Walks the tree from First through Next until the index turns negative, so the pieces come back
// in the tree's own order. The tests compare this list directly and thereby check the order as
// well as the content.
std::vector<Piece> piecesOf(const AVLTree& tree) {
  std::vector<Piece> pieces;
  for (int32_t x = tree.First(); x >= 0; x = tree.Next(x)) pieces.push_back(tree.At(x));
  return pieces;
}

TEST(PieceTree, CoverOverEmptyAndInside) {
  AVLTree tree;
  std::vector<CoverHit> hits;
  tree.CoverAndReport(0, 10, 1, hits);
  EXPECT_TRUE(hits.empty());
  // Wall 2 lies inside wall 1: the hit names the covered stretch of wall 1, 2 to 5, and wall 1
  // stays behind as the two pieces [0, 2] and [5, 10] around the new one.
  tree.CoverAndReport(2, 5, 2, hits);
  EXPECT_EQ(hits, (std::vector<CoverHit>{{1, 2, 5}}));
  std::vector<Triple> stored;
  for (const Piece& p : piecesOf(tree)) stored.emplace_back(p.low, p.high, p.id);
  EXPECT_EQ(stored, (std::vector<Triple>{{0, 2, 1}, {2, 5, 2}, {5, 10, 1}}));
}

TEST(PieceTree, TouchingPiecesAreReportedWithEmptyOverlap) {
  AVLTree tree;
  std::vector<CoverHit> hits;
  tree.CoverAndReport(10, 20, 1, hits);
  tree.CoverAndReport(0, 10, 2, hits);
  // The walls meet only at 10, so the hit has equal bounds, and neither wall is cut: two pieces
  // remain.
  EXPECT_EQ(hits, (std::vector<CoverHit>{{1, 10, 10}}));
  EXPECT_EQ(piecesOf(tree).size(), 2u);
}

// The covered axis as one owner per unit cell, the brute-force model of CoverAndReport.
TEST(PieceTree, CoverMatchesAPaintedAxis) {
  std::mt19937 random(7);
  AVLTree tree;
  std::map<int32_t, int32_t> owner;  // unit cell [c, c + 1) -> last wall
  std::vector<CoverHit> hits;
  for (int32_t id = 0; id < 400; ++id) {
    const int32_t lo = static_cast<int32_t>(random() % 200);
    // A wall is at least one unit long, since one without length would own no cell in the model.
    const int32_t hi = lo + 1 + static_cast<int32_t>(random() % 30);
    tree.CoverAndReport(lo, hi, id, hits);
    std::set<int32_t> expected;
    // The range reaches one cell past the wall on both sides because touching counts as a hit. For
    // a wall from 10 to 12 it visits cells 9 to 12: cell 9 ends at 10 and cell 12 begins at 12.
    for (int32_t c = lo - 1; c <= hi; ++c) {
      // The count comes first because owner[c] on an unpainted cell would insert it with id 0 and
      // make wall 0 look like an expected hit.
      if (owner.count(c) != 0) expected.insert(owner[c]);
    }
    // Later walls can cut an earlier one into several pieces, so one id may be hit more than once;
    // sets on both sides compare just which walls were seen.
    std::set<int32_t> reported;
    for (const CoverHit& h : hits) reported.insert(h.id);
    EXPECT_EQ(reported, expected) << "wall " << id;
    // Painting waits until the hits are compared, as the expected owners are those from before
    // this wall.
    for (int32_t c = lo; c < hi; ++c) owner[c] = id;
  }
  // The pieces must ascend without overlapping and carry the last painter's id. That alone would
  // miss a lost piece, so their total length is also held against the number of painted cells.
  int32_t covered = 0;
  int32_t lastHigh = -1;
  for (const Piece& p : piecesOf(tree)) {
    EXPECT_GE(p.low, lastHigh);
    for (int32_t c = p.low; c < p.high; ++c) EXPECT_EQ(owner[c], p.id);
    covered += p.high - p.low;
    lastHigh = p.high;
  }
  EXPECT_EQ(covered, static_cast<int32_t>(owner.size()));
}

// Only 50 * 5 * 4 = 1000 different keys exist for 2000 steps, so repeated inserts and deletes of
// absent keys occur. The set ignores both, and the tree has to do the same to match it.
TEST(PieceTree, InsertAndDeleteKeepKeyOrder) {
  AVLTree tree;
  std::set<Triple> model;
  std::mt19937 random(3);
  for (int32_t i = 0; i < 2000; ++i) {
    const auto low = static_cast<int32_t>(random() % 50);
    const auto high = low + static_cast<int32_t>(random() % 5);
    const auto id = static_cast<int32_t>(random() % 4);
    if (random() % 3 == 0) {
      tree.Delete(low, high, id);
      model.erase({low, high, id});
    } else {
      tree.Insert(0, low, 0, high, id, 0);
      model.insert({low, high, id});
    }
  }
  std::vector<Triple> stored;
  for (const Piece& p : piecesOf(tree)) stored.emplace_back(p.low, p.high, p.id);
  // The set iterates by low, then high, then id, so equality also fixes the tree's order among
  // pieces with the same low end.
  EXPECT_EQ(stored, std::vector<Triple>(model.begin(), model.end()));
}

// Each QueryRange call both reports what the new object sees and stores that object, cutting what
// lies under it. The calls therefore build on one another and their order matters.
TEST(PieceTree, QueryRangeSeesOverlappingObjectsAndCutsThem) {
  AVLTree tree;
  std::vector<int32_t> ids;
  tree.QueryRange(0, 10, 1, 0, ids);
  EXPECT_TRUE(ids.empty());
  tree.QueryRange(20, 30, 2, 0, ids);
  tree.QueryRange(5, 25, 3, 0, ids);
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 2}));
  // Now [0, 5] of 1 and [25, 30] of 2 with cut ends at 5 and 25, and [5, 25] of 3: a stretch
  // whose own end lies beyond the new object and that was cut is hidden behind the cutter.
  tree.QueryRange(2, 28, 4, 0, ids);
  EXPECT_EQ(ids, (std::vector<int32_t>{3}));
  // The tree now holds [0, 2] of 1, [2, 28] of 4 and [28, 30] of 2. The range 1 to 3 overlaps the
  // first, but that stretch was cut at 2 and its own end 0 lies outside the range, so only 4 is
  // seen.
  tree.QueryRange(1, 3, 5, 0, ids);
  EXPECT_EQ(ids, (std::vector<int32_t>{4}));
}

TEST(PieceTree, QueryRangePointWalls) {
  AVLTree tree;
  std::vector<int32_t> ids;
  tree.QueryRange(0, 10, 1, 0, ids);
  tree.QueryRange(4, 4, 2, 3, ids);  // a point wall inside the object splits it
  EXPECT_EQ(ids, (std::vector<int32_t>{1}));
  std::vector<Quad> stored;
  // The kinds stand outside the coordinates they belong to. The two halves of object 1 carry kind
  // 2 at 4, where the point wall cut them, while their own ends at 0 and 10 keep kind 0.
  for (const Piece& p : piecesOf(tree)) stored.emplace_back(p.lowKind, p.low, p.high, p.highKind);
  EXPECT_EQ(stored, (std::vector<Quad>{
                        {0, 0, 4, 2}, {0, 4, 4, 0}, {2, 4, 10, 0}}));
  // Over the whole object only the point wall inside is seen; the halves end at its marks.
  tree.QueryRange(0, 10, 3, 0, ids);
  EXPECT_EQ(ids, (std::vector<int32_t>{2}));
  // Object 3 covers the point wall and both halves, so all three pieces give way to a single one.
  EXPECT_EQ(piecesOf(tree).size(), 1u);
}

TEST(IntervalTree, TouchingIntervalsAreNotReported) {
  // The tree is built over the sorted end coordinates of the intervals it will hold; query bounds
  // need not be among them, as 4 and 9 below show.
  const std::vector<int32_t> ends{1, 5, 8, 12};
  TIntervalTree tree(4, ends.data());
  tree.Insert(8, 12, 1);
  tree.Insert(1, 5, 2);
  std::vector<int32_t> ids;
  tree.Query(5, 8, ids);
  EXPECT_TRUE(ids.empty());
  tree.Query(4, 9, ids);
  // The order in which the tree reports ids is not part of what is tested, so they are sorted
  // before comparing.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 2}));
}

TEST(IntervalTree, MatchesBruteForce) {
  std::mt19937 random(5);
  const int32_t n = 300;
  std::vector<std::pair<int32_t, int32_t>> intervals;
  std::vector<int32_t> ends;
  for (int32_t i = 0; i < n; ++i) {
    const auto lo = static_cast<int32_t>(random() % 1000);
    // The length may be 0, so intervals that are single points are tested too.
    const auto hi = lo + static_cast<int32_t>(random() % 100);
    intervals.emplace_back(lo, hi);
    ends.push_back(lo);
    ends.push_back(hi);
  }
  std::sort(ends.begin(), ends.end());
  TIntervalTree tree(2 * n, ends.data());
  std::vector<bool> stored(n, false);
  std::vector<int32_t> ids;
  for (int32_t step = 0; step < 2000; ++step) {
    const auto i = static_cast<int32_t>(random() % n);
    if (stored[i]) {
      tree.Delete(intervals[i].first, intervals[i].second, i);
    } else {
      tree.Insert(intervals[i].first, intervals[i].second, i);
    }
    // Each step toggles one interval, so the tree never holds an interval twice and never deletes
    // one it does not hold.
    stored[i] = !stored[i];
    // Queries start between -50 and 1049 and so also fall before and beyond the stored ends.
    const auto lo = static_cast<int32_t>(random() % 1100) - 50;
    const auto hi = lo + static_cast<int32_t>(random() % 200);
    tree.Query(lo, hi, ids);
    std::sort(ids.begin(), ids.end());
    std::vector<int32_t> expected;
    for (int32_t k = 0; k < n; ++k) {
      // Both comparisons are strict, so an interval that only touches the query is not expected. A
      // point interval at 5 does count for a query from 4 to 9.
      if (stored[k] && intervals[k].first < hi && intervals[k].second > lo) expected.push_back(k);
    }
    ASSERT_EQ(ids, expected) << "step " << step;
  }
}

// Entries are ordered by key and then by id within each tree. The repeated pair (5, 1) is stored
// once, while (5, 0) is a pair of its own and goes before it. The entry in the last tree must stay
// apart from the changes to the first.
TEST(TTrees, TreesAreIndependentAndPairsUnique) {
  TTrees trees(1);
  std::vector<int32_t> numbers;
  for (int i = 0; i < 150; ++i) numbers.push_back(trees.NewTree());
  trees.Insert(5, 1, numbers[0]);
  trees.Insert(5, 1, numbers[0]);
  trees.Insert(3, 2, numbers[0]);
  trees.Insert(5, 0, numbers[0]);
  trees.Insert(9, 9, numbers[149]);
  std::vector<std::pair<int32_t, int32_t>> seen;
  for (int32_t x = trees.First(numbers[0]); x >= 0; x = trees.Next(x)) seen.emplace_back(trees.At(x).key, trees.At(x).id);
  EXPECT_EQ(seen, (std::vector<std::pair<int32_t, int32_t>>{{3, 2}, {5, 0}, {5, 1}}));
  trees.Delete(5, 0, numbers[0]);
  EXPECT_EQ(trees.At(trees.Last(numbers[0])).id, 1);
  EXPECT_EQ(trees.At(trees.Prev(trees.Last(numbers[0]))).key, 3);
  EXPECT_EQ(trees.At(trees.First(numbers[149])).key, 9);
}

TEST(ListSet, IteratesNewestFirstAndSurvivesRemovalUnderTheCursor) {
  ListSet set(5);
  // The second 3 is a duplicate, and 7 and -1 lie outside the set made for 5; all are ignored, and
  // the repeated 3 does not disturb the order.
  for (int32_t v : {1, 2, 3, 3, 7, -1}) set.Add(v);
  std::vector<int32_t> seen;
  for (set.First(); set.Current() >= 0; set.Next()) seen.push_back(set.Current());
  EXPECT_EQ(seen, (std::vector<int32_t>{3, 2, 1}));
  set.First();
  set.Next();
  // The cursor stands on 2 when 2 is removed, and it moves on to the successor 1, so a loop may
  // remove the current value without losing its place. Adding 2 again puts it in front as the
  // newest.
  set.Remove(2);
  EXPECT_EQ(set.Current(), 1);
  set.Add(2);
  seen.clear();
  for (set.First(); set.Current() >= 0; set.Next()) seen.push_back(set.Current());
  EXPECT_EQ(seen, (std::vector<int32_t>{2, 3, 1}));
}

TEST(SweepSorting, RadixSortIsStableWithNegativesInFront) {
  const std::vector<int32_t> keys{3, -1, 3, -7};
  std::vector<int32_t> index{0, 1, 2, 3};
  RadixSortIndexByKey(4, keys.data(), index.data());
  // The sort permutes the indices by their keys: -7 at 3, -1 at 1, then the equal keys 3 at 0 and
  // 2 in the order they had.
  EXPECT_EQ(index, (std::vector<int32_t>{3, 1, 0, 2}));
}

TEST(SweepSorting, RadixSortMatchesStableSort) {
  std::mt19937 random(9);
  // The smallest range draws 1000 keys from 20 values, so ties abound and stability shows; the
  // largest spreads them from -2^29 to 2^29 - 1. A stable order is unique, which allows comparing
  // the indices exactly.
  for (int32_t range : {10, 5000, 1 << 29}) {
    std::vector<int32_t> keys(1000);
    for (int32_t& k : keys) k = static_cast<int32_t>(random() % (2u * range)) - range;
    std::vector<int32_t> index(keys.size());
    std::iota(index.begin(), index.end(), 0);
    std::vector<int32_t> expected = index;
    std::stable_sort(expected.begin(), expected.end(), [&](int32_t a, int32_t b) { return keys[a] < keys[b]; });
    RadixSortIndexByKey(1000, keys.data(), index.data());
    EXPECT_EQ(index, expected);
    std::vector<int32_t> values = keys;
    RadixSortValues(1000, values.data());
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  }
}

TEST(SweepSorting, RadixKeysOutsideTheRangeAreRefused) {
  // These are the first values outside the accepted range, which runs from -2^30 to 2^30 - 1; the
  // edge values below are its two ends and must still sort.
  for (int32_t bad : {1 << 30, -(1 << 30) - 1}) {
    std::vector<int32_t> values{1, bad};
    EXPECT_THROW(RadixSortValues(2, values.data()), GLayoutError);
    EXPECT_EQ(values[0], 1);
  }
  std::vector<int32_t> edge{(1 << 30) - 1, -(1 << 30)};
  RadixSortValues(2, edge.data());
  EXPECT_EQ(edge, (std::vector<int32_t>{-(1 << 30), (1 << 30) - 1}));
}

TEST(SweepSorting, SortIndexByDoubleSortsAscending) {
  std::mt19937 random(13);
  std::vector<double> keys(500);
  // Only 100 different keys are drawn for 500 entries. The check asks for ascending keys and
  // leaves the order among equal ones open.
  for (double& k : keys) k = static_cast<double>(random() % 100) / 7.0;
  std::vector<int32_t> index(keys.size());
  std::iota(index.begin(), index.end(), 0);
  SortIndexByDouble(500, keys.data(), index.data());
  EXPECT_TRUE(std::is_sorted(index.begin(), index.end(), [&](int32_t a, int32_t b) { return keys[a] < keys[b]; }));
  std::vector<int32_t> sorted = index;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted[499], 499);
}

// The neighbours of node v stand from offsets[v] up to, not including, offsets[v + 1], in edge
// order. Node 2 has the range 4 to 6 with 1 from the second edge and 0 from the third. The offsets
// need one entry more than there are nodes, the neighbours two per edge.
TEST(SweepSorting, AdjacencyListsEachEdgeAtBothEnds) {
  const int32_t from[] = {0, 1, 0};
  const int32_t to[] = {1, 2, 2};
  int32_t offsets[4];
  int32_t neighbours[6];
  BuildAdjacencyArrays(3, 3, from, to, offsets, neighbours);
  EXPECT_EQ(std::vector<int32_t>(offsets, offsets + 4), (std::vector<int32_t>{0, 2, 4, 6}));
  EXPECT_EQ(std::vector<int32_t>(neighbours, neighbours + 6), (std::vector<int32_t>{1, 2, 0, 2, 1, 0}));
}

TEST(SweepSorting, AppendPairGrows) {
  // AppendPair replaces both arrays through these pointers when they are full, so the deletes at
  // the end free the arrays it left there, not the ones made here.
  int32_t* first = new int32_t[1];
  int32_t* second = new int32_t[1];
  int32_t count = 0;
  int32_t capacity = 1;
  for (int32_t i = 0; i < 250; ++i) AppendPair(first, second, count, capacity, i, -i);
  EXPECT_EQ(count, 250);
  EXPECT_EQ(capacity, 301);
  EXPECT_EQ(first[249] + second[249], 0);
  delete[] first;
  delete[] second;
}

// A segment meets the rectangle only where it enters the interior; running along an edge or ending
// on a corner is not enough. The diagonal from (-5, 20) to (5, -10) passes (0, 5) and goes on
// inside.
TEST(SweepSorting, SegmentMeetsRect) {
  struct Case {
    int32_t x1, y1, x2, y2;
    bool meets;
  };
  for (const Case& c : std::vector<Case>{{5, 5, 50, 5, true},     // end inside
                                         {-5, 5, 20, 5, true},    // crosses the left edge
                                         {-5, 0, 20, 0, false},   // runs along the top edge
                                         {-5, -5, 0, 0, false},   // ends on a corner
                                         {-5, 20, 5, -10, true},  // diagonal through
                                         {20, 0, 20, 10, false}}) {
    EXPECT_EQ(SegmentMeetsRect(c.x1, c.y1, c.x2, c.y2, 0, 0, 10, 10), c.meets) << c.x1 << "," << c.y1;
  }
}

TEST(PriorityQueue, PopsInKeyOrderAndGrowsFromAnyCapacity) {
  std::mt19937 random(17);
  for (int32_t capacity : {0, 1, 2, 64}) {
    PriorityQueue queue(capacity);
    std::multiset<int32_t> model;
    for (int32_t i = 0; i < 500; ++i) {
      // When the queue is empty the step pushes instead, so the model's begin() is valid at each
      // pop.
      if (random() % 3 == 0 && queue.NotEmpty()) {
        int32_t out[2] = {0, 0};
        queue.Pop(out);
        EXPECT_EQ(out[0], *model.begin());
        // The value is the negated key, which shows that key and value travel together. Entries
        // with equal keys are identical, so ties cannot make this test depend on heap order.
        EXPECT_EQ(out[1], -out[0]);
        model.erase(model.begin());
      } else {
        const auto key = static_cast<int32_t>(random() % 50);
        queue.Push(key, -key);
        model.insert(key);
      }
    }
    EXPECT_EQ(queue.NotEmpty(), !model.empty());
  }
}

TEST(PriorityQueue, EqualKeysComeOutInHeapOrder) {
  // Values 0..4 with equal keys; the sift rules take the right child on a tie.
  PriorityQueue queue(8);
  for (int32_t v = 0; v < 5; ++v) queue.Push(1, v);
  std::vector<int32_t> order;
  int32_t out[2];
  while (queue.NotEmpty()) {
    queue.Pop(out);
    order.push_back(out[1]);
  }
  // After 0 is popped, the last entry, 4, takes the root and stays there because no child has a
  // smaller key; 3, 2 and 1 follow the same way. Equal keys thus come out neither first-in
  // first-out nor reversed throughout.
  EXPECT_EQ(order, (std::vector<int32_t>{0, 4, 3, 2, 1}));
  int32_t untouched[2] = {7, 8};
  // Popping an empty queue is allowed and leaves the caller's buffer as it was.
  queue.Pop(untouched);
  EXPECT_EQ(untouched[0], 7);
}

}  // namespace
