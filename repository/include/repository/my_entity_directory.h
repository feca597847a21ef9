#pragma once
// The model's entities by identifier in pages of consecutive identifiers: the identifiers the
// model hands out and files bring come in long runs, so a page of slots answers a look-up with
// one read, from a block a quarter the size of the entity table's buckets that stays in the
// processor's caches far more often. The entity table stays the record of what is registered:
// the directory only mirrors it, so a range it holds no page for is asked of the table.
//
// A slot holds the entity's address with the entity's category in the top byte, so that a
// look-up by category does not touch the entity; an empty slot means no entity has the
// identifier. Sparse identifiers would take a page each: pages are handed out only while they
// hold at most kSlotsPerEntity slots per filed entity (and a few pages more), and a range once
// refused a page stays with the table.
#include <cstddef>
#include <cstdint>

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
  static MyEntity* EntityIn(uintptr_t slot) { return reinterpret_cast<MyEntity*>(slot & kAddressBits); }
  static int8_t CategoryIn(uintptr_t slot) { return static_cast<int8_t>(slot >> kCategoryShift); }

  // Called for every entity the table took and every one it let go.
  void File(MyEntity* entity, int32_t id);
  void Unfile(int32_t id);

 private:
  static constexpr uint32_t kNoPage = 0;
  static constexpr uint32_t kRefused = UINT32_MAX;
  static constexpr int kCategoryShift = 56;
  static constexpr uintptr_t kAddressBits = (uintptr_t{1} << kCategoryShift) - 1;
  static constexpr int32_t kSlotsPerEntity = 8;
  static constexpr uint32_t kFreePages = 4;

  uintptr_t* SlotAt(int32_t id) const {
    if (id <= 0 || pageOfRange_ == nullptr) return nullptr;
    const uint32_t page = pageOfRange_[static_cast<uint32_t>(id) >> kPageBits];
    if (page == kNoPage || page == kRefused) return nullptr;
    return slots_ + ((static_cast<size_t>(page - 1) << kPageBits) | (static_cast<uint32_t>(id) & (kPageSlots - 1)));
  }
  uintptr_t* SlotToFill(int32_t id);
  uint32_t NewPage();

  uint32_t* pageOfRange_ = nullptr;  // page number + 1 by range, kNoPage or kRefused
  uintptr_t* slots_ = nullptr;       // the pages, one after the other
  uint32_t pages_ = 0;
  uint32_t pageCapacity_ = 0;
  int64_t filed_ = 0;
};
