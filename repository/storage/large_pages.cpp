#include "storage/large_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace storage_detail {

void AdviseLargePages(void* block, size_t bytes) {
  const auto start = reinterpret_cast<uintptr_t>(block);
  const uintptr_t first = (start + kLargePage - 1) & ~(uintptr_t{kLargePage} - 1);
  const uintptr_t end = (start + bytes) & ~(uintptr_t{kLargePage} - 1);
  // Only advice: where the system has no large pages the block works as before.
  if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

}  // namespace storage_detail
