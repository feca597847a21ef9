#pragma once
// What the exported entries of the system's libraries share: no exception may leave an entry.
// The failure is told to the user and to the error stream, and the entry goes on with its
// normal result.
#include "platform/export.h"

namespace platform {

// Names the entry and why it failed in a box with the caption and on the error stream; called
// inside a handler.
VL_PLATFORM_API void reportCurrentException(const char16_t* caption, const char* entry) noexcept;

}  // namespace platform
