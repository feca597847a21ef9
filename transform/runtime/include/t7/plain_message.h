#pragma once
#include <string>

namespace t7 {

// The plain modal box with one OK button and the platform's default caption, for the
// runtime's own reports; the 8-bit text is read in the system code page.
void showPlainMessage(const std::string& text);

}  // namespace t7
