/*
 * Keeps the members as a doubly linked list inside a vector, newest right after the head sentinel,
 * with where_ giving direct lookup and free_ recycling removed records.
 */
#include "search/list_set.h"

#include <algorithm>

ListSet::ListSet(int32_t n) : n_(std::max(n, 0)), where_(static_cast<size_t>(n_), -1), records_(2) {
  records_[kHead].next = kTail;
  records_[kTail].prev = kHead;
}

void ListSet::Add(int32_t v) {
  if (v < 0 || v >= n_ || Contains(v)) return;
  int32_t r;
  if (free_.empty()) {
    r = static_cast<int32_t>(records_.size());
    records_.emplace_back();
  } else {
    r = free_.back();
    free_.pop_back();
  }
  const int32_t after = records_[kHead].next;
  records_[static_cast<size_t>(r)] = {v, kHead, after};
  records_[kHead].next = r;
  records_[static_cast<size_t>(after)].prev = r;
  where_[static_cast<size_t>(v)] = r;
}

void ListSet::Remove(int32_t v) {
  if (!Contains(v)) return;
  const int32_t r = where_[static_cast<size_t>(v)];
  const Record rec = records_[static_cast<size_t>(r)];
  records_[static_cast<size_t>(rec.prev)].next = rec.next;
  records_[static_cast<size_t>(rec.next)].prev = rec.prev;
  // Moves the cursor off a record that may be reused. It then stands on the next older member, so
  // a caller that also calls Next skips one.
  if (cursor_ == r) cursor_ = rec.next;
  where_[static_cast<size_t>(v)] = -1;
  free_.push_back(r);
}
