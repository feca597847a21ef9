#include "platform/memory_block.h"

#include <algorithm>
#include <new>

namespace platform {

std::unique_ptr<MemoryBlock> MemoryBlock::allocate(size_t size) {
  std::unique_ptr<MemoryBlock> block(new (std::nothrow) MemoryBlock);
  if (!block || !block->resize(size)) return nullptr;
  return block;
}

bool MemoryBlock::resize(size_t size) {
  try {
    // Blocks grow in small steps; room is kept ahead so that each step does not move the block.
    if (size > bytes_.capacity()) bytes_.reserve(std::max(size, 2 * bytes_.size()));
    bytes_.resize(size);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
}

}  // namespace platform
