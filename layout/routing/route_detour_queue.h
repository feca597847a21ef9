#pragma once
// The open states of a detour search. Its estimates never fall below the last one taken (the
// search's lower bound never drops by more than a step costs), so a radix queue holds them: an
// entry waits in the bucket of the highest bit in which its estimate differs from the last one
// taken, and only the entries of the estimate taken next are ordered among themselves, by state.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class DetourQueue {
 public:
  void Clear() {
    for (std::vector<Entry>& bucket : buckets_) bucket.clear();
    least_.clear();
    last_ = 0;
    size_ = 0;
  }

  bool Empty() const { return size_ == 0; }

  // `estimate` is at least that of the last entry taken, or of 0 before the first.
  void Push(uint64_t estimate, int32_t state) {
    ++size_;
    if (estimate == last_) {
      least_.push_back(state);
      std::push_heap(least_.begin(), least_.end(), std::greater<>());
      return;
    }
    buckets_[BucketOf(estimate)].push_back({estimate, state});
  }

  // The entry of the least estimate and, of those, the least state. The queue is not empty.
  std::pair<uint64_t, int32_t> Pop() {
    if (least_.empty()) Refill();
    std::pop_heap(least_.begin(), least_.end(), std::greater<>());
    const int32_t state = least_.back();
    least_.pop_back();
    --size_;
    return {last_, state};
  }

 private:
  struct Entry {
    uint64_t estimate;
    int32_t state;
  };

  size_t BucketOf(uint64_t estimate) const { return static_cast<size_t>(std::bit_width(estimate ^ last_)); }

  // The least estimate waiting becomes the last one taken; its entries go to the ordered ones,
  // the others of its bucket to lower buckets.
  void Refill() {
    size_t b = 1;
    while (buckets_[b].empty()) ++b;
    std::vector<Entry>& bucket = buckets_[b];
    last_ = std::min_element(bucket.begin(), bucket.end(), [](const Entry& p, const Entry& q) {
              return p.estimate < q.estimate;
            })->estimate;
    for (const Entry& e : bucket) {
      if (e.estimate == last_) {
        least_.push_back(e.state);
      } else {
        buckets_[BucketOf(e.estimate)].push_back(e);
      }
    }
    bucket.clear();
    std::make_heap(least_.begin(), least_.end(), std::greater<>());
  }

  std::array<std::vector<Entry>, 65> buckets_;
  std::vector<int32_t> least_;  // a heap of the states whose estimate is the last one taken
  uint64_t last_ = 0;
  size_t size_ = 0;
};
