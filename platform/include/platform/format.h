#pragma once
// printf-style formatting of message texts, for UTF-16 and 8-bit patterns alike.
// Conversions: %s (text), %d %i %u (integers), %x %X (hexadecimal), %c, %f %e %g (floats)
// and %%; the flags "-", "0", "+" and " ", a width, a precision (".n"; for %s it cuts the
// text), "*" for either taken from the arguments, and the length modifiers l, ll, h (ignored).
// A missing or mismatched argument throws EConvertError, as the VCL's Format does.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>

#include "platform/wide_string.h"

namespace platform {

class FormatArg {
 public:
  using Value = std::variant<int64_t, uint64_t, double, WideString, std::string>;

  FormatArg(int v) : value_(int64_t{v}) {}
  FormatArg(long v) : value_(int64_t{v}) {}
  FormatArg(long long v) : value_(int64_t{v}) {}
  FormatArg(unsigned v) : value_(uint64_t{v}) {}
  FormatArg(unsigned long v) : value_(uint64_t{v}) {}
  FormatArg(unsigned long long v) : value_(uint64_t{v}) {}
  FormatArg(double v) : value_(v) {}
  FormatArg(const char16_t* v) : value_(WideString(v ? v : u"")) {}
  FormatArg(const WideString& v) : value_(v) {}
  FormatArg(std::u16string_view v) : value_(WideString(v)) {}
  FormatArg(const char* v) : value_(std::string(v ? v : "")) {}
  FormatArg(const std::string& v) : value_(v) {}

  const Value& value() const { return value_; }

 private:
  Value value_;
};

// 8-bit texts are in the system code page: an 8-bit argument of a wide pattern is converted from
// it, a wide argument of an 8-bit pattern into it.
VL_PLATFORM_API WideString Format(std::u16string_view pattern, std::initializer_list<FormatArg> args);
VL_PLATFORM_API std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args);

}  // namespace platform
