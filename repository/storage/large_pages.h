#pragma once
// Big blocks the model fills with millions of small records (objects, identifier slots, value
// texts) are asked to be backed by large pages: the system then maps them with one fault per
// two megabytes instead of one per four kilobytes, and random reads miss the address cache less.
#include <cstddef>

namespace storage_detail {

constexpr size_t kLargePage = size_t{2} << 20;

// Advises the whole large pages lying inside the block; smaller blocks are left as they are.
void AdviseLargePages(void* block, size_t bytes);

}  // namespace storage_detail
