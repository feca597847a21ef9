#pragma once
// Small text pieces the model's messages share.
#include <cstdint>

#include "platform/vcl.h"
#include "platform/wide_string.h"

namespace model_detail {

inline WideString Decimal(int64_t number) { return platform::IntToStr(number); }
inline WideString Quoted(const WideString& text) { return u"\"" + text + u"\""; }

}  // namespace model_detail
