#include "repository/my_entity_directory.h"

#include <algorithm>
#include <cstdlib>

#include "repository/my_entity.h"
#include "storage/large_pages.h"

namespace {

// One entry per range of the positive identifiers; calloc gives untouched zero pages, so only
// the entries of ranges in use cost memory.
constexpr size_t kRanges = (size_t{1} << 31) >> MyEntityDirectory::kPageBits;
constexpr size_t kPageBytes = sizeof(uintptr_t) * MyEntityDirectory::kPageSlots;
constexpr uint32_t kFirstBlockPages = 4;
constexpr uint32_t kLargestBlockPages = storage_detail::kLargePage / kPageBytes;

// A slot is read (is the identifier free?) before it is written, which would fault each small
// page twice: a block of a large page is taken on a large-page boundary, so that it faults in at
// once, and a smaller block is mapped in whole when taken.
uintptr_t* ZeroPages(uint32_t pages) {
  const size_t bytes = pages * kPageBytes;
  return static_cast<uintptr_t*>(storage_detail::TakeZeroPages(bytes));
}

}  // namespace

// Without its ranges (no memory) the directory leaves every identifier to the table for good.
MyEntityDirectory::MyEntityDirectory()
    : pageOfRange_(static_cast<uintptr_t*>(std::calloc(kRanges, sizeof(uintptr_t)))) {}

MyEntityDirectory::~MyEntityDirectory() {
  std::free(pageOfRange_);
  for (const Block& block : blocks_) storage_detail::GiveZeroPages(block.start, block.pages * kPageBytes);
}

MyEntityDirectory::Filing MyEntityDirectory::File(MyEntity* entity, int32_t id) {
  const auto address = reinterpret_cast<uintptr_t>(entity);
  uintptr_t* slot = SlotToFill(id);
  if (slot == nullptr) return Filing::Left;
  // The system hands out no address above the category byte; such an entity is refused.
  if (*slot != 0 || address > kAddressBits) return Filing::Taken;
  *slot = address | (uintptr_t{static_cast<uint8_t>(entity->category())} << kCategoryShift);
  ++filed_;
  return Filing::Filed;
}

bool MyEntityDirectory::Unfile(int32_t id) {
  uintptr_t* slot = SlotAt(id);
  if (slot == nullptr) return false;
  if (*slot != 0) --filed_;
  *slot = 0;
  return true;
}

void MyEntityDirectory::CollectEntities(std::vector<MyEntity*>& entities) const {
  for (const Block& block : blocks_) {
    const uintptr_t* end = block.start + size_t{block.used} * kPageSlots;
    for (const uintptr_t* slot = block.start; slot != end; ++slot) {
      if (*slot != 0) entities.push_back(EntityIn(*slot));
    }
  }
}

uintptr_t* MyEntityDirectory::SlotToFill(int32_t id) {
  if (id <= 0 || pageOfRange_ == nullptr) return nullptr;
  uintptr_t& page = pageOfRange_[static_cast<uint32_t>(id) >> kPageBits];
  if (page == kRefused) return nullptr;
  if (page == kNoPage) {
    uintptr_t* fresh = NewPage();
    page = fresh != nullptr ? reinterpret_cast<uintptr_t>(fresh) : kRefused;
    if (fresh == nullptr) return nullptr;
  }
  return SlotAt(id);
}

uintptr_t* MyEntityDirectory::NewPage() {
  if (int64_t{pages_} + 1 > int64_t{kFreePages} + filed_ * kSlotsPerEntity / kPageSlots) return nullptr;
  if (blocks_.empty() || blocks_.back().used == blocks_.back().pages) {
    const uint32_t pages = blocks_.empty() ? kFirstBlockPages : std::min(2 * blocks_.back().pages, kLargestBlockPages);
    uintptr_t* start = ZeroPages(pages);
    if (start == nullptr) return nullptr;
    blocks_.push_back({start, pages, 0});
  }
  Block& block = blocks_.back();
  ++pages_;
  return block.start + size_t{block.used++} * kPageSlots;
}
