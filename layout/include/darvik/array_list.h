#pragma once
// The small list of a node's connectors and labels. Its capacity is observable (it grows by a
// step that doubles each time), so it is tracked explicitly.
#include <algorithm>
#include <cstdint>
#include <vector>

template <typename T>
class ArrayList {
 public:
  void Add(T item) {
    if (static_cast<int32_t>(items_.size()) == capacity_) {
      capacity_ += step_;
      step_ *= 2;
      items_.reserve(static_cast<size_t>(capacity_));
    }
    items_.push_back(item);
  }
  void Remove(T item) {
    auto found = std::find(items_.begin(), items_.end(), item);
    if (found != items_.end()) items_.erase(found);
  }
  T Get(int32_t index) const { return items_[static_cast<size_t>(index)]; }
  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  int32_t Capacity() const { return capacity_; }
  int32_t IndexOf(T item) const {
    auto found = std::find(items_.begin(), items_.end(), item);
    return found == items_.end() ? -1 : static_cast<int32_t>(found - items_.begin());
  }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<T> items_;
  int32_t capacity_ = 10;
  int32_t step_ = 10;
};
