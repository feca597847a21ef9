#pragma once
// Memory for the tables a walk fills by the million. On first touch every fresh 4 KB page
// costs a fault, which here costs more than the work done in it; blocks of whole large pages
// are asked to be mapped two megabytes at a time instead. Only advice: where the system has no
// large pages the blocks work as any other memory.
#include <cstddef>
#include <new>

namespace t7 {

inline constexpr size_t kLargePage = size_t{2} << 20;

// A block of the given size rounded up to whole large pages, aligned to one; throws
// std::bad_alloc when there is no memory.
void* allocateLargeBlock(size_t bytes);
void freeLargeBlock(void* block);

// Big buffers (from half a large page on) come in large blocks, small ones from the usual heap.
template <typename T>
class LargeBlockAllocator {
 public:
  using value_type = T;

  LargeBlockAllocator() = default;
  template <typename U>
  LargeBlockAllocator(const LargeBlockAllocator<U>&) {}

  T* allocate(size_t count) {
    const size_t bytes = count * sizeof(T);
    return static_cast<T*>(isLarge(bytes) ? allocateLargeBlock(bytes) : ::operator new(bytes));
  }
  void deallocate(T* block, size_t count) {
    if (isLarge(count * sizeof(T))) {
      freeLargeBlock(block);
    } else {
      ::operator delete(block);
    }
  }

  static bool isLarge(size_t bytes) { return bytes >= kLargePage / 2; }

  template <typename U>
  bool operator==(const LargeBlockAllocator<U>&) const {
    return true;
  }
};

}  // namespace t7
