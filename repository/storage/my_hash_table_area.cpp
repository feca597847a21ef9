#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <new>

#include "repository/my_hash_table.h"
#include "storage/large_pages.h"

namespace {

// Zeroed slots from calloc: large blocks come straight from the system as untouched zero pages.
MyHashTableRec* ZeroedSlots(int32_t count) {
  if (count <= 0) return nullptr;
  auto* slots = static_cast<MyHashTableRec*>(std::calloc(static_cast<size_t>(count), sizeof(MyHashTableRec)));
  if (!slots) throw std::bad_alloc();
  return slots;
}

}  // namespace

MyHashTableArea::MyHashTableArea(int32_t slots, int32_t reserve)
    : slots_(ZeroedSlots(std::max({slots, reserve, 0}))),
      slotCount_(std::max(slots, 0)),
      capacity_(std::max({slots, reserve, 0})) {}

// An area that never held a string key is freed without reading its slots, which would take
// every untouched page of its room from the system only to find it empty.
MyHashTableArea::~MyHashTableArea() {
  for (int32_t slot = 0; stringKeys_ > 0 && slot < slotCount_; ++slot) {
    if (const WideString* key = slots_[slot].stringKey()) {
      delete key;
      --stringKeys_;
    }
  }
  std::free(slots_);
}

void MyHashTableArea::Put(int32_t slot, const MyHashTableRec& record) {
  if (const WideString* held = slots_[slot].stringKey()) {
    delete held;
    --stringKeys_;
  }
  slots_[slot] = record;
  if (record.stringKey()) ++stringKeys_;
}

MyHashTableRec MyHashTableArea::Take(int32_t slot) {
  const MyHashTableRec record = slots_[slot];
  if (record.stringKey()) --stringKeys_;
  slots_[slot] = MyHashTableRec{};
  emptySlots_.push_back(slot);
  std::push_heap(emptySlots_.begin(), emptySlots_.end(), std::greater<>());
  return record;
}

void MyHashTableArea::Erase(int32_t slot) { delete Take(slot).stringKey(); }

int32_t MyHashTableArea::FirstEmptySlot() {
  // Slots filled again by Put since they were emptied are dropped here, lazily.
  while (!emptySlots_.empty()) {
    std::pop_heap(emptySlots_.begin(), emptySlots_.end(), std::greater<>());
    const int32_t slot = emptySlots_.back();
    emptySlots_.pop_back();
    if (!At(slot)) return slot;
  }
  Append();
  return slotCount_ - 1;
}

void MyHashTableArea::AdviseLargePages() {
  storage_detail::AdviseLargePages(slots_, static_cast<size_t>(capacity_) * sizeof(MyHashTableRec));
  largePages_ = true;
}

void MyHashTableArea::Append() {
  if (slotCount_ == capacity_) {
    const auto grown = static_cast<int32_t>(
        std::min<int64_t>(std::max<int64_t>(16, 2 * int64_t{capacity_}), std::numeric_limits<int32_t>::max()));
    if (grown == capacity_) throw std::bad_alloc();
    auto* slots = static_cast<MyHashTableRec*>(std::realloc(slots_, static_cast<size_t>(grown) * sizeof(MyHashTableRec)));
    if (!slots) throw std::bad_alloc();
    slots_ = slots;
    capacity_ = grown;
    largePages_ = false;
  }
  slots_[slotCount_++] = MyHashTableRec{};
}
