#pragma once
#include <string>
#include <string_view>

namespace t7 {

// The plain modal box with one OK button and the platform's default caption, for the
// runtime's own reports. 8-bit text is read in the system code page.
void showPlainMessage(const std::string& text);
void showPlainMessage(std::u16string_view text);

}  // namespace t7
