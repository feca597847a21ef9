#pragma once
// An allocator for the model's long lists (an object type's instances run to millions): a block
// of a large page or more is taken whole on a large-page boundary, so that filling it faults once
// per two megabytes; a block of tens of kilobytes is mapped in at once, as a growing list fills
// it soon; small blocks come from the general allocator.
#include <cstddef>

#include "repository/export.h"

struct OXU_REP_API LargePageBlocks {
  // Throws std::bad_alloc when the system has no room.
  static void* Take(size_t bytes);
  static void Give(void* block, size_t bytes);
};

template <typename T>
struct LargePageAllocator {
  using value_type = T;

  LargePageAllocator() = default;
  template <typename U>
  LargePageAllocator(const LargePageAllocator<U>&) {}

  T* allocate(size_t count) { return static_cast<T*>(LargePageBlocks::Take(count * sizeof(T))); }
  void deallocate(T* block, size_t count) { LargePageBlocks::Give(block, count * sizeof(T)); }

  template <typename U>
  bool operator==(const LargePageAllocator<U>&) const {
    return true;
  }
};
