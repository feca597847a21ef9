#include <algorithm>
#include <functional>

#include "repository/my_hash_table.h"

MyHashTableArea::MyHashTableArea(int32_t slots, int32_t reserve) : slots_(static_cast<size_t>(slots)) {
  slots_.reserve(static_cast<size_t>(std::max(slots, reserve)));
}

void MyHashTableArea::Put(int32_t slot, std::unique_ptr<MyHashTableRec> record) {
  slots_[slot] = std::move(record);
}

std::unique_ptr<MyHashTableRec> MyHashTableArea::Take(int32_t slot) {
  emptySlots_.push_back(slot);
  std::push_heap(emptySlots_.begin(), emptySlots_.end(), std::greater<>());
  return std::move(slots_[slot]);
}

int32_t MyHashTableArea::FirstEmptySlot() {
  // Slots filled again by Put since they were emptied are dropped here, lazily.
  while (!emptySlots_.empty()) {
    std::pop_heap(emptySlots_.begin(), emptySlots_.end(), std::greater<>());
    const int32_t slot = emptySlots_.back();
    emptySlots_.pop_back();
    if (!slots_[slot]) return slot;
  }
  slots_.emplace_back();
  return SlotCount() - 1;
}
