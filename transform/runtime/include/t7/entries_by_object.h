#pragma once
// Entries kept per object id, each at a fixed place for the table's life so that pointers to
// them stay valid. A walk over a million objects adds a million entries at once: they lie in a
// deque, which allocates in blocks, and are found through an open-addressed index of the ids
// (linear probing, at most half full), so adding one costs no allocation of its own.
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace t7 {

template <typename Entry>
class EntriesByObject {
 public:
  // The entry of a positive id, none for an id without one.
  Entry* find(int32_t objID) {
    if (objID <= 0 || ids_.empty()) return nullptr;
    const size_t slot = slotOf(objID);
    return ids_[slot] == objID ? &entries_[places_[slot]] : nullptr;
  }

  // The entry of a positive id, made when missing; true when it was made.
  std::pair<Entry*, bool> findOrAdd(int32_t objID) {
    if (2 * (entries_.size() + 1) > ids_.size()) grow();
    const size_t slot = slotOf(objID);
    if (ids_[slot] == objID) return {&entries_[places_[slot]], false};
    ids_[slot] = objID;
    places_[slot] = static_cast<uint32_t>(entries_.size());
    return {&entries_.emplace_back(), true};
  }

 private:
  // The slot holding the id, else the empty slot where it would go.
  size_t slotOf(int32_t objID) const {
    const size_t mask = ids_.size() - 1;
    size_t slot = (static_cast<uint32_t>(objID) * 2654435761u) & mask;
    while (ids_[slot] != 0 && ids_[slot] != objID) slot = (slot + 1) & mask;
    return slot;
  }

  void grow() {
    std::vector<int32_t> ids(ids_.empty() ? 16 : 2 * ids_.size(), 0);
    std::vector<uint32_t> places(ids.size(), 0);
    std::swap(ids, ids_);
    std::swap(places, places_);
    for (size_t old = 0; old < ids.size(); ++old) {
      if (ids[old] == 0) continue;
      const size_t slot = slotOf(ids[old]);
      ids_[slot] = ids[old];
      places_[slot] = places[old];
    }
  }

  std::vector<int32_t> ids_;  // 0 in an empty slot; the size is a power of two
  std::vector<uint32_t> places_;
  std::deque<Entry> entries_;
};

}  // namespace t7
