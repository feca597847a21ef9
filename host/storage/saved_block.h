#pragma once
// The block the control answers when it saves a diagram, read into its records.
#include <optional>

#include "plano/host_records.h"
#include "platform/memory_block.h"

namespace host {

// Nothing when the block is of another version or cannot be read: the "Error" box has told the
// user then. The block is freed in every case.
std::optional<hostblock::BlockRecord> ReadSavedBlock(platform::MemoryBlockPtr block);

}  // namespace host
