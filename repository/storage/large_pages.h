#pragma once
// Big blocks the model fills with millions of small records (objects, identifier slots, value
// texts, instance lists) are backed by large pages: the system then maps them with one fault per
// two megabytes instead of one per four kilobytes, and random reads miss the address cache less.
// A fault is the dear part of filling fresh memory when the machine is busy, so such blocks are
// taken whole on a large-page boundary: a block that merely contains large pages still faults
// its unaligned ends in small pages.
#include <cstddef>

namespace storage_detail {

constexpr size_t kLargePage = size_t{2} << 20;

// Advises the whole large pages lying inside the block; smaller blocks are left as they are.
void AdviseLargePages(void* block, size_t bytes);

// The bytes rounded up to whole large pages.
size_t LargePagesFor(size_t bytes);

// A block of LargePagesFor(bytes) untouched zero bytes starting on a large-page boundary,
// advised for large pages; nullptr when the system has no room.
void* TakeLargePages(size_t bytes);
// Returns a block TakeLargePages or GrowLargePages gave for `bytes`.
void GiveLargePages(void* block, size_t bytes);
// The block, taken for `bytes`, grown to hold `grownBytes` with its contents kept, its pages
// moved rather than copied; where the system moves it, the block may start off the boundary,
// which costs only the large pages at its ends. nullptr, with the block left as it was, when the
// system has no room.
void* GrowLargePages(void* block, size_t bytes, size_t grownBytes);

// A block of untouched zero bytes mapped in whole at once, for a block below a large page that
// is filled soon: one call instead of a fault per small page, and two where a page is read before
// it is written. nullptr when the system has no room.
void* TakeMappedPages(size_t bytes);
// Returns a block TakeMappedPages gave for `bytes`.
void GiveMappedPages(void* block, size_t bytes);

// A block of untouched zero bytes that is filled soon: on large pages from a large page up,
// mapped in whole below. nullptr when the system has no room.
void* TakeZeroPages(size_t bytes);
// Returns a block TakeZeroPages gave for `bytes`.
void GiveZeroPages(void* block, size_t bytes);

}  // namespace storage_detail
