#pragma once
// A small set of integers in [0, n) that iterates over its members newest first.
#include <cstddef>
#include <cstdint>
#include <vector>

class ListSet {
 public:
  explicit ListSet(int32_t n);

  // Nothing when the value is present or out of range.
  void Add(int32_t v);
  void Remove(int32_t v);
  bool Contains(int32_t v) const { return v >= 0 && v < n_ && where_[static_cast<size_t>(v)] >= 0; }
  void First() { cursor_ = records_[kHead].next; }
  // The member under the cursor, -1 at the end.
  int32_t Current() const { return cursor_ == kTail ? -1 : records_[static_cast<size_t>(cursor_)].value; }
  void Next() {
    if (cursor_ != kTail) cursor_ = records_[static_cast<size_t>(cursor_)].next;
  }

 private:
  static constexpr int32_t kHead = 0;
  static constexpr int32_t kTail = 1;
  struct Record {
    int32_t value = -1;
    int32_t prev = -1;
    int32_t next = -1;
  };

  int32_t n_;
  std::vector<int32_t> where_;  // value -> record, -1 when absent
  std::vector<Record> records_;
  std::vector<int32_t> free_;
  int32_t cursor_ = kTail;
};
