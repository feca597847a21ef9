#pragma once
// A movable memory block that crosses library boundaries by ownership (the editor's host
// format, its clipboard contents and its undo states), in place of a global memory handle.
// Its size is the allocated size; growing keeps the contents and zeroes the new tail.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/export.h"

namespace platform {

class VL_PLATFORM_API MemoryBlock {
 public:
  // A zeroed block of `size` bytes; null when the memory cannot be had.
  static std::unique_ptr<MemoryBlock> allocate(size_t size);

  size_t size() const { return bytes_.size(); }
  uint8_t* data() { return bytes_.data(); }
  const uint8_t* data() const { return bytes_.data(); }
  // False, with the block unchanged, when the memory cannot be had.
  bool resize(size_t size);

 private:
  MemoryBlock() = default;
  std::vector<uint8_t> bytes_;
};

using MemoryBlockPtr = std::unique_ptr<MemoryBlock>;

}  // namespace platform
