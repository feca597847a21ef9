#pragma once
// Small text pieces the model's messages share.
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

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

// Fields kept as one text, apart by a character no name holds: what the undo history keeps to
// make a type again.
constexpr char16_t kFieldSeparator = u'\x1f';

inline WideString JoinedFields(std::initializer_list<WideString> fields) {
  WideString joined;
  for (const WideString& field : fields) {
    if (&field != fields.begin()) joined += kFieldSeparator;
    joined += field;
  }
  return joined;
}

inline std::vector<std::u16string_view> SplitFields(std::u16string_view joined) {
  std::vector<std::u16string_view> fields;
  for (size_t start = 0;;) {
    const size_t end = joined.find(kFieldSeparator, start);
    fields.push_back(joined.substr(start, end == std::u16string_view::npos ? end : end - start));
    if (end == std::u16string_view::npos) return fields;
    start = end + 1;
  }
}

}  // namespace model_detail
