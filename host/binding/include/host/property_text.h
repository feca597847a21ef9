#pragma once
// An attribute's value as the repository keeps it.
#include <cstdint>

#include "platform/wide_string.h"

namespace host {

// Empty when the object or the attribute is unknown.
WideString propertyText(int32_t object, int32_t attribute);

}  // namespace host
