#pragma once
// The system string allocator: length-prefixed, NUL-terminated UTF-16 strings whose receiver
// frees them. The length prefix counts bytes, as the original allocator's did.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/wide_string.h"

using BSTR = char16_t*;

extern "C" {
VL_PLATFORM_API BSTR SysAllocString(const char16_t* text);
VL_PLATFORM_API BSTR SysAllocStringLen(const char16_t* text, uint32_t length);
VL_PLATFORM_API void SysFreeString(BSTR text);
VL_PLATFORM_API uint32_t SysStringLen(const char16_t* text);
}

namespace platform {

VL_PLATFORM_API BSTR allocBstr(std::u16string_view text);
// SysStringLen in line, for callers that ask it on every step of a walk: the byte count sits in
// the four bytes before the text.
inline uint32_t bstrLength(const char16_t* text) {
  uint32_t bytes = 0;
  if (text != nullptr) std::memcpy(&bytes, reinterpret_cast<const char*>(text) - sizeof(bytes), sizeof(bytes));
  return bytes / sizeof(char16_t);
}
// The text of a BSTR; a null BSTR is the empty text.
VL_PLATFORM_API WideString bstrText(const char16_t* text);

// Owns one BSTR and frees it when it goes.
class BstrHolder {
 public:
  BstrHolder() = default;
  explicit BstrHolder(BSTR owned) : text_(owned) {}
  BstrHolder(const BstrHolder&) = delete;
  BstrHolder& operator=(const BstrHolder&) = delete;
  BstrHolder(BstrHolder&& other) noexcept : text_(std::exchange(other.text_, nullptr)) {}
  BstrHolder& operator=(BstrHolder&& other) noexcept {
    reset(std::exchange(other.text_, nullptr));
    return *this;
  }
  ~BstrHolder() { SysFreeString(text_); }

  // For out-parameters: frees what is held and hands out the slot to fill.
  BSTR* out() {
    reset();
    return &text_;
  }
  BSTR get() const { return text_; }
  BSTR release() { return std::exchange(text_, nullptr); }
  void reset(BSTR owned = nullptr) {
    SysFreeString(text_);
    text_ = owned;
  }
  WideString text() const { return bstrText(text_); }

 private:
  BSTR text_ = nullptr;
};

}  // namespace platform
