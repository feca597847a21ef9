/*
 * Allocates UTF-16 strings that carry their byte count in front. The pointer handed out is four
 * bytes into the malloc block, so it has to be released with SysFreeString and not with free.
 */
#include "platform/bstr.h"

#include <cstdlib>
#include <cstring>

namespace {

// The byte count sits in the four bytes before the text, as the original allocator keeps it
// (bstrLength reads it).
uint32_t* header(const char16_t* text) {
  return reinterpret_cast<uint32_t*>(const_cast<char16_t*>(text)) - 1;
}

}  // namespace

extern "C" {

BSTR SysAllocStringLen(const char16_t* text, uint32_t length) {
  const size_t bytes = size_t{length} * sizeof(char16_t);
  // The text and its terminator together must fit a 32-bit byte count: 0x7FFFFFFE units pass,
  // 0x7FFFFFFF are refused.
  if (bytes > UINT32_MAX - sizeof(char16_t)) return nullptr;
  auto* block = static_cast<uint32_t*>(std::malloc(sizeof(uint32_t) + bytes + sizeof(char16_t)));
  if (!block) return nullptr;
  block[0] = static_cast<uint32_t>(bytes);
  auto* result = reinterpret_cast<char16_t*>(block + 1);
  if (text) {
    std::memcpy(result, text, bytes);
  } else {
    // Null text reserves a zeroed string of the given length for the caller to fill.
    std::memset(result, 0, bytes);
  }
  // The terminator is not included in the stored count.
  result[length] = 0;
  return result;
}

BSTR SysAllocString(const char16_t* text) {
  if (!text) return nullptr;
  return SysAllocStringLen(text, static_cast<uint32_t>(std::char_traits<char16_t>::length(text)));
}

void SysFreeString(BSTR text) {
  if (text) std::free(header(text));
}

uint32_t SysStringLen(const char16_t* text) { return platform::bstrLength(text); }

}  // extern "C"

namespace platform {

BSTR allocBstr(std::u16string_view text) {
  return SysAllocStringLen(text.data(), static_cast<uint32_t>(text.size()));
}

WideString bstrText(const char16_t* text) {
  // The stored length is used instead of a search for a terminator, so embedded zeros survive.
  return text ? WideString(text, SysStringLen(text)) : WideString();
}

}  // namespace platform
