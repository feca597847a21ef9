#pragma once
// What every exported entry of the head library shares: no exception may leave it, and wide
// text arguments may be null.
#include <string_view>

#include "platform/entry_guard.h"

namespace head::detail {

// Tells the user and the error stream which entry failed and why; called inside a handler.
inline void reportCurrentException(const char* entry) noexcept { platform::reportCurrentException(u"Tolvo", entry); }

template <typename Result, typename Body>
Result guardedEntry(const char* entry, Result failure, Body body) noexcept {
  try {
    return body();
  } catch (...) {
    reportCurrentException(entry);
    return failure;
  }
}

template <typename Body>
void guardedEntry(const char* entry, Body body) noexcept {
  try {
    body();
  } catch (...) {
    reportCurrentException(entry);
  }
}

// A wide text argument up to its terminator; null is the empty text.
inline std::u16string_view wideArgument(const char16_t* text) {
  return text ? std::u16string_view(text) : std::u16string_view();
}

}  // namespace head::detail
