#pragma once
// Entries kept per object id, each at a fixed place for the table's life so that pointers to
// them stay valid. A walk over a million objects adds a million entries at once: they lie in
// blocks of 1024, and are found through an open-addressed index of the ids
// (linear probing, at most half full), so adding one costs no allocation of its own.
//
// Walks visit objects in the order they were made, which is the order of their ids: eight
// consecutive ids share one line of index slots, each slot holding the id with its entry's
// place, so a walk reads the index line by line instead of missing the cache on every step.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace t7 {

template <typename Entry>
class EntriesByObject {
 public:
  // The entry of a positive id, none for an id without one.
  Entry* find(int32_t objID) {
    if (objID <= 0 || slots_.empty()) return nullptr;
    const Slot& slot = slots_[slotOf(objID)];
    return slot.id == objID ? &entryAt(slot.place) : nullptr;
  }

  // The entry of a positive id, made when missing; true when it was made.
  std::pair<Entry*, bool> findOrAdd(int32_t objID) {
    if (2 * (count_ + 1) > slots_.size()) grow();
    Slot& slot = slots_[slotOf(objID)];
    if (slot.id == objID) return {&entryAt(slot.place), false};
    slot = {objID, count_};
    if (count_ % kBlockEntries == 0) blocks_.push_back(std::make_unique<Entry[]>(kBlockEntries));
    return {&entryAt(count_++), true};
  }

 private:
  struct Slot {
    int32_t id;  // 0 in an empty slot
    uint32_t place;
  };
  static constexpr uint32_t kRunBits = 3;  // 8 slots of 8 bytes: one cache line
  static constexpr uint32_t kBlockEntries = 1024;

  Entry& entryAt(uint32_t place) { return blocks_[place / kBlockEntries][place % kBlockEntries]; }

  // The slot holding the id, else the empty slot where it would go. Runs of consecutive ids
  // keep together; the runs are spread over the index by a multiplicative hash.
  size_t slotOf(int32_t objID) const {
    const size_t mask = slots_.size() - 1;
    const auto id = static_cast<uint32_t>(objID);
    const uint32_t run = (id >> kRunBits) * 2654435761u;
    size_t slot = ((static_cast<size_t>(run) << kRunBits) | (id & ((1u << kRunBits) - 1))) & mask;
    while (slots_[slot].id != 0 && slots_[slot].id != objID) slot = (slot + 1) & mask;
    return slot;
  }

  void grow() {
    std::vector<Slot> old(slots_.empty() ? 16 : 2 * slots_.size(), Slot{0, 0});
    std::swap(old, slots_);
    for (const Slot& slot : old) {
      if (slot.id != 0) slots_[slotOf(slot.id)] = slot;
    }
  }

  std::vector<Slot> slots_;  // the size is a power of two
  std::vector<std::unique_ptr<Entry[]>> blocks_;
  uint32_t count_ = 0;
};

}  // namespace t7
