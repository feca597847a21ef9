#pragma once
// A binary min-heap of candidates by their current cost. A cost that changes while the
// candidate waits moves it in the heap at once; equal costs keep the heap's own order.
#include <cstdint>
#include <vector>

#include "labels/label_assigner.h"

namespace labels {

class CandidateHeap {
 public:
  explicit CandidateHeap(const std::vector<Candidate>& candidates)
      : candidates_(candidates), where_(candidates.size(), -1) {
    for (size_t c = 0; c < candidates.size(); ++c) {
      heap_.push_back(static_cast<int32_t>(c));
      where_[c] = static_cast<int32_t>(c);
      Up(static_cast<int32_t>(c));
    }
  }

  // The cheapest candidate; false when none waits.
  bool Pop(int32_t& candidate) {
    if (heap_.empty()) return false;
    candidate = heap_.front();
    where_[static_cast<size_t>(candidate)] = -1;
    const int32_t last = heap_.back();
    heap_.pop_back();
    if (!heap_.empty()) {
      Put(0, last);
      Down(0);
    }
    return true;
  }

  // To be called after the candidate's cost changed.
  void Changed(int32_t candidate) {
    const int32_t at = where_[static_cast<size_t>(candidate)];
    if (at < 0) return;
    Up(at);
    Down(where_[static_cast<size_t>(candidate)]);
  }

 private:
  double Cost(int32_t at) const { return candidates_[static_cast<size_t>(heap_[static_cast<size_t>(at)])].cost; }
  void Put(int32_t at, int32_t candidate) {
    heap_[static_cast<size_t>(at)] = candidate;
    where_[static_cast<size_t>(candidate)] = at;
  }
  void Swap(int32_t a, int32_t b) {
    const int32_t ca = heap_[static_cast<size_t>(a)];
    Put(a, heap_[static_cast<size_t>(b)]);
    Put(b, ca);
  }
  void Up(int32_t at) {
    while (at > 0 && Cost(at) < Cost((at - 1) / 2)) {
      Swap(at, (at - 1) / 2);
      at = (at - 1) / 2;
    }
  }
  void Down(int32_t at) {
    const auto size = static_cast<int32_t>(heap_.size());
    for (int32_t left = 2 * at + 1; left < size; left = 2 * at + 1) {
      const int32_t child = left + 1 < size && Cost(left + 1) < Cost(left) ? left + 1 : left;
      if (!(Cost(child) < Cost(at))) return;
      Swap(at, child);
      at = child;
    }
  }

  const std::vector<Candidate>& candidates_;
  std::vector<int32_t> heap_;
  std::vector<int32_t> where_;
};

}  // namespace labels
