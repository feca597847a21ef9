#pragma once
// The natives that show a text to the user; exported under their T7 names.
#include <string>

#include "t7/export.h"

extern "C" {

// The plain modal box with one OK button; returns when it is closed.
T7_EXPORT void T7_Func_showMsg(const std::string& s);
// Splits the text with string_iterator until it is empty and shows each part in its own box.
T7_EXPORT void T7_Func_iterator_test(std::string text, std::string separator);

}  // extern "C"
