#include "storage/cell_pool.h"

#include <algorithm>
#include <new>

#include "storage/large_pages.h"

namespace storage_detail {

namespace {

constexpr size_t kFirstSlab = size_t{64} << 10;

// A slab is filled in order before the next is taken, so it is mapped in whole at once.
char* NewSlab(size_t size) {
  void* bytes = TakeZeroPages(size);
  if (bytes == nullptr) throw std::bad_alloc();
  return static_cast<char*>(bytes);
}

void FreeSlab(char* bytes, size_t size) { GiveZeroPages(bytes, size); }

}  // namespace

CellPool::CellPool(size_t cellSize) : cellSize_(std::max(cellSize, sizeof(FreeCell))) {}

CellPool::~CellPool() {
  for (const Slab& slab : slabs_) FreeSlab(slab.bytes, slab.size);
}

void* CellPool::Take() {
  ++inUse_;
  if (given_ != nullptr) {
    FreeCell* cell = given_;
    given_ = cell->next;
    return cell;
  }
  if (static_cast<size_t>(unusedEnd_ - unused_) < cellSize_) AddSlab();
  void* cell = unused_;
  unused_ += cellSize_;
  return cell;
}

void CellPool::Give(void* cell) {
  auto* freed = static_cast<FreeCell*>(cell);
  freed->next = given_;
  given_ = freed;
  if (--inUse_ == 0) ReleaseSpareSlabs();
}

// Each slab doubles the last up to a large page; from there on every slab is one large page.
void CellPool::AddSlab() {
  const size_t size = slabs_.empty() ? kFirstSlab : std::min(2 * slabs_.back().size, kLargePage);
  slabs_.push_back({NewSlab(size), size});
  unused_ = slabs_.back().bytes;
  unusedEnd_ = unused_ + size;
}

void CellPool::ReleaseSpareSlabs() {
  if (slabs_.empty()) return;
  for (size_t i = 1; i < slabs_.size(); ++i) FreeSlab(slabs_[i].bytes, slabs_[i].size);
  slabs_.resize(1);
  given_ = nullptr;
  unused_ = slabs_.front().bytes;
  unusedEnd_ = unused_ + slabs_.front().size;
}

}  // namespace storage_detail
