/*
 * Keeps the pieces of an axis in (low, high, id) order and updates them as new walls or objects
 * arrive. CoverAndReport and QueryRange work alike: Walk lists the pieces in reach, each is
 * reported, cut or dropped as its ends require, and the new interval is stored last so that it
 * never meets itself.
 */
#include "search/piece_tree.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr auto kNoFix = [](int32_t) {};

// The kind that a point wall of the given kind leaves where it meets a piece.
int32_t pointMark(int32_t kind) { return kind == 3 ? 2 : 3; }

}  // namespace

int AVLTree::Compare(int32_t low, int32_t high, int32_t id, int32_t x) const {
  const Piece& p = pool_[x];
  return threeWay(std::tie(low, high, id), std::tie(p.low, p.high, p.id));
}

void AVLTree::Insert(int32_t lowKind, int32_t low, int32_t highKind, int32_t high, int32_t id, int32_t extra) {
  auto compare = [&](int32_t x) { return Compare(low, high, id, x); };
  if (pool_.Find(tree_, compare) >= 0) return;
  const int32_t n = pool_.Allocate();
  Piece& p = pool_[n];
  p.lowKind = lowKind;
  p.low = low;
  p.highKind = highKind;
  p.high = high;
  p.id = id;
  p.extra = extra;
  pool_.Insert(tree_, n, compare, kNoFix);
}

void AVLTree::Delete(int32_t low, int32_t high, int32_t id) {
  const int32_t removed = pool_.Remove(tree_, [&](int32_t x) { return Compare(low, high, id, x); }, kNoFix);
  if (removed >= 0) pool_.Release(removed);
}

void AVLTree::Take(int32_t piece) {
  const Piece p = pool_[piece];
  Delete(p.low, p.high, p.id);
}

template <typename GoesOn>
std::vector<int32_t> AVLTree::Walk(int32_t lo, GoesOn goesOn) const {
  std::vector<int32_t> walked;
  // The search tests high although the tree is ordered by low first, which works while pieces do
  // not overlap beyond touching. The indices are collected before any change because callers
  // delete and insert pieces while going through them.
  for (int32_t x = pool_.LowerBound(tree_, [&](int32_t y) { return pool_[y].high < lo; }); x >= 0 && goesOn(pool_[x]);
       x = pool_[x].next) {
    walked.push_back(x);
  }
  return walked;
}

void AVLTree::CoverAndReport(int32_t lo, int32_t hi, int32_t id, std::vector<CoverHit>& hits) {
  hits.clear();
  for (int32_t x : Walk(lo, [hi](const Piece& p) { return p.low <= hi; })) {
    const Piece p = pool_[x];
    hits.push_back({p.id, std::max(p.low, lo), std::min(p.high, hi)});
    Take(x);
    // Covering [4, 6] over a piece [0, 10] reports the overlap [4, 6] and leaves [0, 4] and [6,
    // 10], whose new ends have kind 1. The outer ends keep their kinds.
    if (p.low < lo) Insert(p.lowKind, p.low, 1, lo, p.id, p.extra);
    if (p.high > hi) Insert(1, hi, p.highKind, p.high, p.id, p.extra);
  }
  Insert(0, lo, 0, hi, id, -1);
}

void AVLTree::SeeByInterval(const Piece& p, int32_t lo, int32_t hi, std::vector<int32_t>& ids) {
  if (p.low == p.high) {
    if (p.low <= lo || p.low >= hi) return;
    if (p.lowKind == 0) ids.push_back(p.id);
    Delete(p.low, p.high, p.id);
    return;
  }
  if (p.high <= lo) return;
  // An end inside the new interval counts only if it is the owner's own (kind 0); an end at or
  // beyond the edge always passes. So [2, 5] with lowKind 1 is dropped unreported under [0, 10].
  const bool seenFromBelow = !(lo < p.low && p.lowKind != 0);
  if (seenFromBelow && (p.high >= hi || p.highKind == 0)) ids.push_back(p.id);
  Delete(p.low, p.high, p.id);
  if (p.high > hi) Insert(1, hi, p.highKind, p.high, p.id, p.extra);
  // A cut end exactly on the edge survives as a zero-length piece: [2, 5] with highKind 1 under
  // [0, 5] leaves [5, 5], which a later point at 5 can still report.
  if (p.high == hi && (p.highKind == 1 || p.highKind == 2)) Insert(p.highKind, hi, p.highKind, hi, p.id, p.extra);
  if (p.low < lo) Insert(p.lowKind, p.low, 1, lo, p.id, p.extra);
  if (p.low == lo && (p.lowKind == 1 || p.lowKind == 2)) Insert(p.lowKind, lo, p.lowKind, lo, p.id, p.extra);
}

void AVLTree::SeeByPoint(const Piece& p, int32_t at, int32_t kind, std::vector<int32_t>& ids) {
  if (p.low == p.high) {
    if (p.low != at) return;
    if (kind == 3) {
      if (!(p.extra == 3 && p.lowKind == 0)) ids.push_back(p.id);
      Delete(p.low, p.high, p.id);
      Insert(2, at, 2, at, p.id, p.extra);
    } else {
      if (p.lowKind < 2) ids.push_back(p.id);
      Delete(p.low, p.high, p.id);
    }
    return;
  }
  if (at < p.low || at > p.high) return;
  if (at > p.low && at < p.high) {
    ids.push_back(p.id);
    Delete(p.low, p.high, p.id);
    Insert(p.lowKind, p.low, pointMark(kind), at, p.id, p.extra);
    Insert(pointMark(kind), at, p.highKind, p.high, p.id, p.extra);
    return;
  }
  const int32_t endKind = at == p.low ? p.lowKind : p.highKind;
  int32_t newKind = endKind;
  // A point wall at 5 splits [0, 10] into two pieces with kind 2 at 5. Another wall there reports
  // both again; an object point reports neither and turns the marks to 3, after which further
  // points at 5 leave them alone.
  if (endKind == 1) {
    newKind = pointMark(kind);
    ids.push_back(p.id);
  } else if (endKind == 2) {
    if (kind == 3) {
      ids.push_back(p.id);
    } else {
      newKind = 3;
    }
  }
  if (newKind == endKind) return;
  // Kinds are not part of the key and Insert ignores a stored key, so the old piece must go first.
  Delete(p.low, p.high, p.id);
  if (at == p.low) {
    Insert(newKind, p.low, p.highKind, p.high, p.id, p.extra);
  } else {
    Insert(p.lowKind, p.low, newKind, p.high, p.id, p.extra);
  }
}

void AVLTree::QueryRange(int32_t lo, int32_t hi, int32_t id, int32_t kind, std::vector<int32_t>& ids) {
  ids.clear();
  const bool point = lo == hi;
  auto goesOn = [&](const Piece& p) { return point ? p.low <= lo : p.low < hi; };
  for (int32_t x : Walk(lo, goesOn)) {
    // A copy, because the helpers still read p after deleting the piece. An owner with several
    // pieces in reach can appear in ids more than once.
    const Piece p = pool_[x];
    if (point) {
      SeeByPoint(p, lo, kind, ids);
    } else {
      SeeByInterval(p, lo, hi, ids);
    }
  }
  Insert(0, lo, 0, hi, id, kind);
}
