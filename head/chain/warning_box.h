#pragma once
#include <string_view>

namespace head::detail {

// A warning box with an OK button. Its text is 8-bit text in the system code page, so it shows
// what survives that conversion.
void showWarning(std::u16string_view caption, std::u16string_view text);

}  // namespace head::detail
