#include "repository/my_entity_directory.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "repository/my_entity.h"
#include "storage/large_pages.h"

namespace {

// One entry per range of the positive identifiers; calloc gives untouched zero pages, so only
// the entries of ranges in use cost memory.
constexpr size_t kRanges = (size_t{1} << 31) >> MyEntityDirectory::kPageBits;
constexpr size_t kPageBytes = sizeof(uintptr_t) * MyEntityDirectory::kPageSlots;

}  // namespace

// Without its ranges (no memory) the directory leaves every identifier to the table for good.
MyEntityDirectory::MyEntityDirectory()
    : pageOfRange_(static_cast<uint32_t*>(std::calloc(kRanges, sizeof(uint32_t)))) {}

MyEntityDirectory::~MyEntityDirectory() {
  std::free(pageOfRange_);
  std::free(slots_);
}

void MyEntityDirectory::File(MyEntity* entity, int32_t id) {
  ++filed_;
  const auto address = reinterpret_cast<uintptr_t>(entity);
  if (address > kAddressBits) {
    // No room for the category beside such an address: the table answers for the range.
    if (id > 0 && pageOfRange_ != nullptr) pageOfRange_[static_cast<uint32_t>(id) >> kPageBits] = kRefused;
    return;
  }
  if (uintptr_t* slot = SlotToFill(id)) {
    *slot = address | (uintptr_t{static_cast<uint8_t>(entity->category())} << kCategoryShift);
  }
}

void MyEntityDirectory::Unfile(int32_t id) {
  --filed_;
  if (uintptr_t* slot = SlotAt(id)) *slot = 0;
}

uintptr_t* MyEntityDirectory::SlotToFill(int32_t id) {
  if (id <= 0 || pageOfRange_ == nullptr) return nullptr;
  const uint32_t range = static_cast<uint32_t>(id) >> kPageBits;
  uint32_t& page = pageOfRange_[range];
  if (page == kRefused) return nullptr;
  if (page == kNoPage) {
    page = NewPage();
    if (page == kRefused) return nullptr;
  }
  return SlotAt(id);
}

uint32_t MyEntityDirectory::NewPage() {
  if (int64_t{pages_} + 1 > int64_t{kFreePages} + filed_ * kSlotsPerEntity / kPageSlots) return kRefused;
  if (pages_ == pageCapacity_) {
    const uint32_t grown = pageCapacity_ == 0 ? kFreePages : 2 * pageCapacity_;
    auto* slots = static_cast<uintptr_t*>(std::realloc(slots_, grown * kPageBytes));
    if (slots == nullptr) return kRefused;
    slots_ = slots;
    pageCapacity_ = grown;
    storage_detail::AdviseLargePages(slots_, grown * kPageBytes);
  }
  std::memset(slots_ + (size_t{pages_} << kPageBits), 0, kPageBytes);
  return ++pages_;
}
