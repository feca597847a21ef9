#pragma once
// The control's own clipboard format: a diagram's stream form under one MIME type.
#include <cstdint>

#include "platform/memory_block.h"

class TSingleMemStream;

namespace plano_clipboard {

inline constexpr const char* kGeObjectMime = "application/x-veltra-geobject";

// The written part of the stream goes onto the clipboard; false, with the clipboard as it was,
// when the stream holds nothing or is in error.
bool PutStream(const TSingleMemStream& stream);
// A copy of the clipboard's block; null when it holds none.
platform::MemoryBlockPtr ReadBlock();

}  // namespace plano_clipboard
