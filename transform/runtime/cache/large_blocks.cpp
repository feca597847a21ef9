/*
 * Allocates memory in whole units of kLargePage, aligned to that size, so that huge pages can back
 * it.
 */
#include "t7/large_blocks.h"

#include <sys/mman.h>

#include <cstdlib>

namespace t7 {

void* allocateLargeBlock(size_t bytes) {
  const size_t rounded = (bytes + kLargePage - 1) / kLargePage * kLargePage;
  void* block = std::aligned_alloc(kLargePage, rounded);
  if (block == nullptr) throw std::bad_alloc();
  // Only a hint: the result is ignored, and a refused request leaves the block usable.
  madvise(block, rounded, MADV_HUGEPAGE);
  return block;
}

void freeLargeBlock(void* block) { std::free(block); }

}  // namespace t7
