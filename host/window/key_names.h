#pragma once
// The names the transformations see for the keys a user presses in an editor.
#include <cstdint>
#include <string>

namespace host {

// The key's name by its virtual-key code: the character itself for character keys ("A", "5",
// "=", "`"), the printed name for the others ("F1", "Enter", "Page Up"); empty when unknown.
std::string KeyName(int32_t virtualKey);

}  // namespace host
