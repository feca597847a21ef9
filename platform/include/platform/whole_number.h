#pragma once
// Whole numbers typed into the fields of forms and dialogs: what a field takes, and the one way
// every form words a refusal.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/export.h"

namespace platform {

struct WholeNumberRange {
  int32_t smallest = std::numeric_limits<int32_t>::min();
  int32_t largest = std::numeric_limits<int32_t>::max();
};

// A sign and decimal digits, nothing else, within the range.
VL_PLATFORM_API std::optional<int32_t> wholeNumberIn(std::string_view text, WholeNumberRange range = {});
// "<field> takes whole numbers only: "<text>" is not taken.", or "... whole numbers from <smallest>
// to <largest>: ..." for a field that takes fewer than every 32-bit number.
VL_PLATFORM_API std::string wholeNumberRefusal(std::string_view field, std::string_view text, WholeNumberRange range = {});

}  // namespace platform
