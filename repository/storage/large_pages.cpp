#include "storage/large_pages.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

#include "repository/large_page_allocator.h"

#if defined(__SANITIZE_ADDRESS__)
#define VELTRA_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELTRA_LEAK_CHECKED 1
#endif
#endif

#ifdef VELTRA_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace storage_detail {

namespace {

// The leak checker looks for pointers only in memory the allocator handed out: objects kept in
// these blocks hold the only pointers to their lists and texts, which it would report as lost.
void WatchForPointers(void* block, size_t bytes) {
#ifdef VELTRA_LEAK_CHECKED
  __lsan_register_root_region(block, bytes);
#else
  static_cast<void>(block), static_cast<void>(bytes);
#endif
}

void StopWatching(void* block, size_t bytes) {
#ifdef VELTRA_LEAK_CHECKED
  __lsan_unregister_root_region(block, bytes);
#else
  static_cast<void>(block), static_cast<void>(bytes);
#endif
}

uintptr_t AlignedUp(uintptr_t address) { return (address + kLargePage - 1) & ~(uintptr_t{kLargePage} - 1); }

}  // namespace

void AdviseLargePages(void* block, size_t bytes) {
  const auto start = reinterpret_cast<uintptr_t>(block);
  const uintptr_t first = AlignedUp(start);
  const uintptr_t end = (start + bytes) & ~(uintptr_t{kLargePage} - 1);
  // Only advice: where the system has no large pages the block works as before.
  if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

size_t LargePagesFor(size_t bytes) { return AlignedUp(bytes == 0 ? 1 : bytes); }

// The system aligns a mapping to its small pages only: one large page more is mapped, and the
// unaligned ends are given back.
void* TakeLargePages(size_t bytes) {
  const size_t size = LargePagesFor(bytes);
  void* mapped = mmap(nullptr, size + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<uintptr_t>(mapped);
  const uintptr_t aligned = AlignedUp(start);
  if (aligned > start) munmap(mapped, aligned - start);
  const uintptr_t end = start + size + kLargePage;
  if (end > aligned + size) munmap(reinterpret_cast<void*>(aligned + size), end - (aligned + size));
  auto* block = reinterpret_cast<void*>(aligned);
  madvise(block, size, MADV_HUGEPAGE);
  WatchForPointers(block, size);
  return block;
}

void GiveLargePages(void* block, size_t bytes) {
  if (block == nullptr) return;
  StopWatching(block, LargePagesFor(bytes));
  munmap(block, LargePagesFor(bytes));
}

// The system grows the mapping in place or moves its pages elsewhere: the pages written so far
// are neither copied nor faulted in again, and the mapping stays one that can grow again.
void* GrowLargePages(void* block, size_t bytes, size_t grownBytes) {
  const size_t size = LargePagesFor(bytes);
  const size_t grown = LargePagesFor(grownBytes);
  if (grown <= size) return block;
  void* moved = mremap(block, size, grown, MREMAP_MAYMOVE);
  if (moved == MAP_FAILED) return nullptr;
  StopWatching(block, size);
  WatchForPointers(moved, grown);
  return moved;
}

void* TakeMappedPages(size_t bytes) {
  void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (block == MAP_FAILED) return nullptr;
  WatchForPointers(block, bytes);
  return block;
}

void GiveMappedPages(void* block, size_t bytes) {
  if (block == nullptr) return;
  StopWatching(block, bytes);
  munmap(block, bytes);
}

void* TakeZeroPages(size_t bytes) { return bytes >= kLargePage ? TakeLargePages(bytes) : TakeMappedPages(bytes); }

void GiveZeroPages(void* block, size_t bytes) {
  if (bytes >= kLargePage) {
    GiveLargePages(block, bytes);
  } else {
    GiveMappedPages(block, bytes);
  }
}

}  // namespace storage_detail

namespace {

// Below this a block is left to the general allocator: mapping it would cost more than it saves.
constexpr size_t kMappedBlock = size_t{64} << 10;

}  // namespace

void* LargePageBlocks::Take(size_t bytes) {
  if (bytes < kMappedBlock) return ::operator new(bytes);
  void* block = storage_detail::TakeZeroPages(bytes);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

void LargePageBlocks::Give(void* block, size_t bytes) {
  if (bytes < kMappedBlock) {
    ::operator delete(block);
  } else {
    storage_detail::GiveZeroPages(block, bytes);
  }
}
