#pragma once
// Small text pieces the model's messages share.
#include <cstdint>
#include <string_view>

#include "platform/vcl.h"
#include "platform/wide_string.h"

namespace model_detail {

inline WideString Decimal(int64_t number) { return platform::IntToStr(number); }
inline WideString Quoted(const WideString& text) { return u"\"" + text + u"\""; }

// The text read as a decimal number (a sign and digits only), 0 when it is not one.
inline int32_t DecimalOrZero(std::u16string_view text) {
  const size_t digitsFrom = !text.empty() && (text[0] == u'-' || text[0] == u'+') ? 1 : 0;
  if (text.size() == digitsFrom) return 0;
  for (size_t i = digitsFrom; i < text.size(); ++i) {
    if (text[i] < u'0' || text[i] > u'9') return 0;
  }
  return platform::StrToIntDef(text, 0);
}

}  // namespace model_detail
