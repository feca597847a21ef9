#pragma once
// The height-balanced tree shared by the sweep structures: records live in one index-addressed
// pool (-1 for none, a free list through unused records, growth by 100), each tree threads its
// records in key order, and several trees may share one pool. A record type supplies left,
// right, prev, next and height; `fix` recomputes whatever a record sums up of its subtree.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

struct ThreadedRoot {
  int32_t root = -1;
  int32_t first = -1;
  int32_t last = -1;
};

template <typename Record>
class AvlPool {
 public:
  static constexpr int32_t kGrowth = 100;

  explicit AvlPool(int32_t capacity = kGrowth) { Grow(std::max(capacity, 1)); }

  Record& operator[](int32_t i) { return records_[static_cast<size_t>(i)]; }
  const Record& operator[](int32_t i) const { return records_[static_cast<size_t>(i)]; }

  int32_t Allocate() {
    if (free_ < 0) Grow(kGrowth);
    const int32_t i = free_;
    free_ = records_[static_cast<size_t>(i)].next;
    records_[static_cast<size_t>(i)] = Record{};
    return i;
  }

  void Release(int32_t i) {
    records_[static_cast<size_t>(i)].next = free_;
    free_ = i;
  }

  // Puts record n into the tree; compare(x) < 0 when n goes before record x (equal keys go right).
  template <typename Compare, typename Fix>
  void Insert(ThreadedRoot& tree, int32_t n, Compare compare, Fix fix) {
    auto& r = (*this)[n];
    r.left = r.right = -1;
    r.height = 1;
    int32_t before = -1;
    int32_t after = -1;
    fix(n);
    tree.root = InsertAt(tree.root, n, compare, fix, before, after);
    r.prev = before;
    r.next = after;
    (before < 0 ? tree.first : (*this)[before].next) = n;
    (after < 0 ? tree.last : (*this)[after].prev) = n;
  }

  // Takes out one record whose key compares equal (compare(x) == 0); returns it or -1.
  template <typename Compare, typename Fix>
  int32_t Remove(ThreadedRoot& tree, Compare compare, Fix fix) {
    int32_t removed = -1;
    tree.root = RemoveAt(tree.root, compare, fix, removed);
    if (removed < 0) return -1;
    const auto& r = (*this)[removed];
    (r.prev < 0 ? tree.first : (*this)[r.prev].next) = r.next;
    (r.next < 0 ? tree.last : (*this)[r.next].prev) = r.prev;
    return removed;
  }

  // The record whose key compares equal, or -1.
  template <typename Compare>
  int32_t Find(const ThreadedRoot& tree, Compare compare) const {
    int32_t x = tree.root;
    while (x >= 0) {
      const int c = compare(x);
      if (c == 0) return x;
      x = c < 0 ? (*this)[x].left : (*this)[x].right;
    }
    return -1;
  }

  // The first record in key order for which goesRight(x) is false (goesRight is monotone), or -1.
  template <typename GoesRight>
  int32_t LowerBound(const ThreadedRoot& tree, GoesRight goesRight) const {
    int32_t x = tree.root;
    int32_t found = -1;
    while (x >= 0) {
      if (goesRight(x)) {
        x = (*this)[x].right;
      } else {
        found = x;
        x = (*this)[x].left;
      }
    }
    return found;
  }

  int32_t Height(int32_t x) const { return x < 0 ? 0 : (*this)[x].height; }

 private:
  void Grow(int32_t by) {
    const auto start = static_cast<int32_t>(records_.size());
    records_.resize(records_.size() + static_cast<size_t>(by));
    for (int32_t i = start + by - 1; i >= start; --i) Release(i);
  }

  template <typename Fix>
  void Update(int32_t x, Fix fix) {
    auto& r = (*this)[x];
    r.height = 1 + std::max(Height(r.left), Height(r.right));
    fix(x);
  }

  template <typename Fix>
  int32_t RotateRight(int32_t x, Fix fix) {
    const int32_t l = (*this)[x].left;
    (*this)[x].left = (*this)[l].right;
    (*this)[l].right = x;
    Update(x, fix);
    Update(l, fix);
    return l;
  }

  template <typename Fix>
  int32_t RotateLeft(int32_t x, Fix fix) {
    const int32_t r = (*this)[x].right;
    (*this)[x].right = (*this)[r].left;
    (*this)[r].left = x;
    Update(x, fix);
    Update(r, fix);
    return r;
  }

  template <typename Fix>
  int32_t Balance(int32_t x, Fix fix) {
    Update(x, fix);
    auto& r = (*this)[x];
    const int32_t skew = Height(r.left) - Height(r.right);
    if (skew > 1) {
      if (Height((*this)[r.left].left) < Height((*this)[r.left].right)) r.left = RotateLeft(r.left, fix);
      return RotateRight(x, fix);
    }
    if (skew < -1) {
      if (Height((*this)[r.right].right) < Height((*this)[r.right].left)) r.right = RotateRight(r.right, fix);
      return RotateLeft(x, fix);
    }
    return x;
  }

  template <typename Compare, typename Fix>
  int32_t InsertAt(int32_t x, int32_t n, Compare& compare, Fix& fix, int32_t& before, int32_t& after) {
    if (x < 0) return n;
    if (compare(x) < 0) {
      after = x;
      const int32_t l = InsertAt((*this)[x].left, n, compare, fix, before, after);
      (*this)[x].left = l;
    } else {
      before = x;
      const int32_t r = InsertAt((*this)[x].right, n, compare, fix, before, after);
      (*this)[x].right = r;
    }
    return Balance(x, fix);
  }

  template <typename Fix>
  int32_t RemoveFirst(int32_t x, Fix& fix) {
    if ((*this)[x].left < 0) return (*this)[x].right;
    const int32_t l = RemoveFirst((*this)[x].left, fix);
    (*this)[x].left = l;
    return Balance(x, fix);
  }

  template <typename Compare, typename Fix>
  int32_t RemoveAt(int32_t x, Compare& compare, Fix& fix, int32_t& removed) {
    if (x < 0) return -1;
    const int c = compare(x);
    if (c < 0) {
      const int32_t l = RemoveAt((*this)[x].left, compare, fix, removed);
      (*this)[x].left = l;
    } else if (c > 0) {
      const int32_t r = RemoveAt((*this)[x].right, compare, fix, removed);
      (*this)[x].right = r;
    } else {
      removed = x;
      const auto& r = (*this)[x];
      if (r.left < 0) return r.right;
      if (r.right < 0) return r.left;
      // The successor takes the removed record's place, so records keep their identity.
      const int32_t successor = r.next;
      const int32_t rest = RemoveFirst(r.right, fix);
      (*this)[successor].left = r.left;
      (*this)[successor].right = rest;
      return Balance(successor, fix);
    }
    return Balance(x, fix);
  }

  std::vector<Record> records_;
  int32_t free_ = -1;
};

// Three-way comparison helper for keys.
template <typename A, typename B>
int threeWay(const A& a, const B& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}
