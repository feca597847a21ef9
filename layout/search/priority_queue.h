#pragma once
// A binary min-heap of (key, value) pairs. Among equal keys the heap's own order decides, and
// the router's routes depend on that order, so the sift rules below are fixed. The router keys
// its entries in 64 bits so that stamped costs never wrap; the layout engines use int keys.
#include <algorithm>
#include <cstdint>
#include <vector>

template <typename Key>
class KeyedQueue {
 public:
  // A queue made with capacity 0 or 1 would have no growth step; it grows by one entry at least.
  explicit KeyedQueue(int32_t capacity)
      : growth_(std::max(capacity / 2, 1)), heap_(static_cast<size_t>(std::max(capacity, 0))) {}

  void Push(Key key, int32_t value) {
    if (size_ == static_cast<int32_t>(heap_.size())) heap_.resize(heap_.size() + static_cast<size_t>(growth_));
    int32_t i = size_++;
    while (i > 0) {
      const int32_t parent = (i - 1) / 2;
      if (!(key < At(parent).key)) break;
      At(i) = At(parent);
      i = parent;
    }
    At(i) = {key, value};
  }

  // The smallest pair; false (outputs untouched) when empty.
  bool Pop(Key& key, int32_t& value) {
    if (size_ == 0) return false;
    key = heap_[0].key;
    value = heap_[0].value;
    const Entry moving = At(--size_);
    int32_t i = 0;
    for (int32_t left = 1; left < size_; left = 2 * i + 1) {
      const int32_t right = left + 1;
      const int32_t child = right >= size_ || At(left).key < At(right).key ? left : right;
      if (!(At(child).key < moving.key)) break;
      At(i) = At(child);
      i = child;
    }
    if (size_ > 0) At(i) = moving;
    return true;
  }

  void Pop(Key out[2]) {
    int32_t value = 0;
    if (Pop(out[0], value)) out[1] = value;
  }

  bool NotEmpty() const { return size_ > 0; }
  void Clear() { size_ = 0; }

 private:
  struct Entry {
    Key key;
    int32_t value;
  };
  Entry& At(int32_t i) { return heap_[static_cast<size_t>(i)]; }

  int32_t growth_;
  int32_t size_ = 0;
  std::vector<Entry> heap_;
};

using PriorityQueue = KeyedQueue<int32_t>;
