#pragma once
// The model's entities by identifier in pages of consecutive identifiers: the identifiers the
// model hands out and files bring come in long runs, so a page of slots answers a look-up with
// one read, from a block a third the size of a hash table's buckets that stays in the
// processor's caches far more often. A range of identifiers the directory holds a page for is
// recorded here alone; the model keeps the rest in its entity table.
//
// A slot holds the entity's address with the entity's category in the top byte, so that a
// look-up by category does not touch the entity; an empty slot means no entity has the
// identifier. Sparse identifiers would take a page each: pages are handed out only while they
// hold at most kSlotsPerEntity slots per filed entity (and a few pages more), and a range once
// refused a page stays with the table.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "repository/export.h"

class MyEntity;

class OXU_REP_API MyEntityDirectory {
 public:
  static constexpr int kPageBits = 12;
  static constexpr int32_t kPageSlots = int32_t{1} << kPageBits;

  MyEntityDirectory();
  ~MyEntityDirectory();
  MyEntityDirectory(const MyEntityDirectory&) = delete;
  MyEntityDirectory& operator=(const MyEntityDirectory&) = delete;

  // The slot of the identifier, none when its range is left to the entity table.
  const uintptr_t* SlotOf(int32_t id) const { return SlotAt(id); }
  // For an identifier without a slot: whether the entity table may hold it. The table takes only
  // the ranges the directory refused, so a range not given a page yet holds no entity at all,
  // and a new identifier is known free without a search of the table.
  bool LeavesToTable(int32_t id) const {
    return id <= 0 || pageOfRange_ == nullptr || pageOfRange_[static_cast<uint32_t>(id) >> kPageBits] == kRefused;
  }
  static MyEntity* EntityIn(uintptr_t slot) { return reinterpret_cast<MyEntity*>(slot & kAddressBits); }
  static int8_t CategoryIn(uintptr_t slot) { return static_cast<int8_t>(slot >> kCategoryShift); }

  enum class Filing {
    Filed,    // the slot holds the entity now
    Taken,    // another entity holds the slot: the entity is refused
    Left,     // the identifier's range is left to the entity table
  };
  // Files the entity in its identifier's slot, giving the range a page where the count of
  // entities allows one.
  Filing File(MyEntity* entity, int32_t id);
  // Empties the identifier's slot; false when the range is left to the table.
  bool Unfile(int32_t id);
  // Every entity the slots hold, appended.
  void CollectEntities(std::vector<MyEntity*>& entities) const;
  // For an entity the table took or let go: the count of all the model's entities bounds the
  // pages.
  void CountTableEntity(int32_t change) { filed_ += change; }

 private:
  static constexpr uintptr_t kNoPage = 0;
  static constexpr uintptr_t kRefused = 1;
  static constexpr int kCategoryShift = 56;
  static constexpr uintptr_t kAddressBits = (uintptr_t{1} << kCategoryShift) - 1;
  static constexpr int32_t kSlotsPerEntity = 8;
  static constexpr uint32_t kFreePages = 4;

  uintptr_t* SlotAt(int32_t id) const {
    if (id <= 0 || pageOfRange_ == nullptr) return nullptr;
    const uintptr_t page = pageOfRange_[static_cast<uint32_t>(id) >> kPageBits];
    if (page <= kRefused) return nullptr;
    return reinterpret_cast<uintptr_t*>(page) + (static_cast<uint32_t>(id) & (kPageSlots - 1));
  }
  uintptr_t* SlotToFill(int32_t id);
  uintptr_t* NewPage();

  // Pages are cut from blocks of zero memory taken from the system, each twice the
  // last up to a large page: a page costs neither zeroing nor copying when the directory grows.
  struct Block {
    uintptr_t* start;
    uint32_t pages;  // the pages it has room for
    uint32_t used;
  };

  uintptr_t* pageOfRange_ = nullptr;  // the page's address by range, kNoPage or kRefused
  std::vector<Block> blocks_;
  uint32_t pages_ = 0;
  int64_t filed_ = 0;
};
