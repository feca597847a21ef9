#pragma once
// UTF-16 text as every interface of the system carries it.
#include <string>
#include <string_view>

#include "platform/export.h"

using WideString = std::u16string;

namespace platform {

VL_PLATFORM_API std::string toUtf8(std::u16string_view text);
VL_PLATFORM_API WideString fromUtf8(std::string_view text);

}  // namespace platform
