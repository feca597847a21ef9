#include "platform/memory_block.h"

#include <new>

namespace platform {

std::unique_ptr<MemoryBlock> MemoryBlock::allocate(size_t size) {
  std::unique_ptr<MemoryBlock> block(new (std::nothrow) MemoryBlock);
  if (!block || !block->resize(size)) return nullptr;
  return block;
}

bool MemoryBlock::resize(size_t size) {
  try {
    bytes_.resize(size);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
}

}  // namespace platform
