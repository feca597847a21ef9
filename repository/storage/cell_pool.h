#pragma once
// Cells of one size handed out from slabs: a model makes its objects by the million, and a cell
// costs neither the bookkeeping bytes nor the search of the general allocator. Slabs grow from
// small to large-page size, so a small project holds little; a given-back cell is reused first.
// When no cell is in use any more, every slab but the first is returned to the system.
#include <cstddef>
#include <vector>

namespace storage_detail {

class CellPool {
 public:
  explicit CellPool(size_t cellSize);
  ~CellPool();
  CellPool(const CellPool&) = delete;
  CellPool& operator=(const CellPool&) = delete;

  void* Take();
  void Give(void* cell);

 private:
  struct FreeCell {
    FreeCell* next;
  };
  struct Slab {
    char* bytes;
    size_t size;
  };

  void AddSlab();
  void ReleaseSpareSlabs();

  size_t cellSize_;
  std::vector<Slab> slabs_;
  char* unused_ = nullptr;  // the untouched rest of the newest slab
  char* unusedEnd_ = nullptr;
  FreeCell* given_ = nullptr;
  size_t inUse_ = 0;
};

}  // namespace storage_detail
