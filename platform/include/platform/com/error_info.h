#pragma once
// The error information a failing member leaves for its caller: one per process (the control
// runs on one thread), taken by the caller once.
#include <optional>

#include "platform/com/unknown.h"
#include "platform/wide_string.h"

namespace platform::com {

struct ErrorInfo {
  WideString source;
  WideString description;
};

VL_PLATFORM_API void setErrorInfo(ErrorInfo info);
// The information left by the last failure, cleared by taking it.
VL_PLATFORM_API std::optional<ErrorInfo> takeErrorInfo();

}  // namespace platform::com
