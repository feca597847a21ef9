#pragma once
// Scaled integer arithmetic as the Windows API defines it, and the screen's fixed resolution.
#include <cstdint>

#include "platform/export.h"

namespace platform {

// Fonts are sized for this resolution on every machine, so font heights stored in diagrams
// mean the same everywhere.
inline constexpr int32_t kScreenPixelsPerInch = 96;

// a * b / c with a 64-bit product, rounded half away from zero; -1 when c is 0 or the
// result does not fit 32 bits.
VL_PLATFORM_API int32_t MulDiv(int32_t a, int32_t b, int32_t c);

}  // namespace platform
