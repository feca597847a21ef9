#pragma once
// Entries kept per object id, each at a fixed place for the table's life so that pointers to
// them stay valid. A walk over a million objects adds a million entries at once, and on first
// touch fresh memory costs far more than the work done in it, so the table holds no more than
// the entries themselves and a small directory.
//
// Ids are handed out by counters, so the objects a walk visits mostly come in runs of
// consecutive ids: entries lie in pages of 32 consecutive ids, made when the first id of the
// page gets an entry, and a page is found through an open-addressed directory of page numbers
// (linear probing, at most half full). Walks go through the ids in order, so the page of the
// last id asked for is tried first. Pages are handed out from slabs, each twice the size of
// the one before up to a large page, so that a few objects take little memory and a million
// take few allocations and few faults.
#include <bit>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "t7/large_blocks.h"

namespace t7 {

template <typename Entry>
class EntriesByObject {
 public:
  EntriesByObject() = default;
  EntriesByObject(const EntriesByObject&) = delete;
  EntriesByObject& operator=(const EntriesByObject&) = delete;
  ~EntriesByObject() {
    for (const Slab& slab : slabs_) {
      std::destroy_n(slab.pages, slab.used);
      SlabAllocator().deallocate(slab.pages, slab.capacity);
    }
  }

  // The entry of a positive id, none for an id without one.
  Entry* find(int32_t objID) {
    if (objID <= 0) return nullptr;
    Page* page = pageOf(pageKey(objID));
    const uint32_t bit = pageBit(objID);
    return page != nullptr && (page->present & bit) != 0 ? &page->entries[offsetOf(objID)] : nullptr;
  }

  // The entry of a positive id, made when missing; true when it was made.
  std::pair<Entry*, bool> findOrAdd(int32_t objID) {
    const uint32_t key = pageKey(objID);
    Page* page = pageOf(key);
    if (page == nullptr) page = addPage(key);
    const uint32_t bit = pageBit(objID);
    const bool added = (page->present & bit) == 0;
    page->present |= bit;
    return {&page->entries[offsetOf(objID)], added};
  }

 private:
  static constexpr uint32_t kPageBits = 5;
  static constexpr uint32_t kPageEntries = 1u << kPageBits;
  static constexpr uint32_t kFirstSlabPages = 64;

  struct Page {
    uint32_t present = 0;  // bit i: the entry at offset i was made
    Entry entries[kPageEntries]{};
  };
  using SlabAllocator = LargeBlockAllocator<Page>;
  struct Slab {
    Page* pages;
    uint32_t capacity;
    uint32_t used;
  };
  struct Slot {
    uint32_t key;  // 0 in an empty slot
    Page* page;
  };

  // The page number plus one, so that no key is 0.
  static uint32_t pageKey(int32_t objID) { return (static_cast<uint32_t>(objID) >> kPageBits) + 1; }
  static uint32_t offsetOf(int32_t objID) { return static_cast<uint32_t>(objID) & (kPageEntries - 1); }
  static uint32_t pageBit(int32_t objID) { return 1u << offsetOf(objID); }

  Page* pageOf(uint32_t key) { return key == lastKey_ ? lastPage_ : pageInDirectory(key); }

  // Kept out of the look-ups, which mostly find the last page and then need no registers saved.
  [[gnu::noinline]] Page* pageInDirectory(uint32_t key) {
    if (slots_.empty()) return nullptr;
    const Slot& slot = slots_[slotOf(key)];
    if (slot.key == 0) return nullptr;
    lastKey_ = key;
    lastPage_ = slot.page;
    return slot.page;
  }

  [[gnu::noinline]] Page* addPage(uint32_t key) {
    if (2 * (pageCount_ + 1) > slots_.size()) grow();
    if (slabs_.empty() || slabs_.back().used == slabs_.back().capacity) addSlab();
    Slab& slab = slabs_.back();
    Page* page = new (&slab.pages[slab.used++]) Page();
    ++pageCount_;
    slots_[slotOf(key)] = {key, page};
    lastKey_ = key;
    lastPage_ = page;
    return page;
  }

  void addSlab() {
    constexpr auto kLargestSlab = static_cast<uint32_t>(kLargePage / sizeof(Page));
    uint32_t capacity = slabs_.empty() ? kFirstSlabPages : 2 * slabs_.back().capacity;
    // A slab that would take a large block anyway fills it.
    if (SlabAllocator::isLarge(capacity * sizeof(Page))) capacity = kLargestSlab;
    slabs_.reserve(slabs_.size() + 1);  // first, so that a failure here loses no slab
    slabs_.push_back({SlabAllocator().allocate(capacity), capacity, 0});
  }

  // The slot holding the key, else the empty slot where it would go; consecutive page numbers
  // are spread over the directory by a multiplicative hash.
  size_t slotOf(uint32_t key) const {
    const size_t mask = slots_.size() - 1;
    size_t slot = (key * 2654435769u) >> (32 - shift_);
    while (slots_[slot].key != 0 && slots_[slot].key != key) slot = (slot + 1) & mask;
    return slot;
  }

  void grow() {
    std::vector<Slot> old(slots_.empty() ? 16 : 2 * slots_.size(), Slot{0, nullptr});
    std::swap(old, slots_);
    shift_ = static_cast<uint32_t>(std::countr_zero(slots_.size()));
    for (const Slot& slot : old) {
      if (slot.key != 0) slots_[slotOf(slot.key)] = slot;
    }
  }

  std::vector<Slot> slots_;  // the size is a power of two
  uint32_t shift_ = 0;       // log2 of the directory's size
  std::vector<Slab> slabs_;
  uint32_t pageCount_ = 0;
  uint32_t lastKey_ = 0;  // no page has key 0
  Page* lastPage_ = nullptr;
};

}  // namespace t7
