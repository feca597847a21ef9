#pragma once
// String operations the runtime itself uses on its 8-bit strings (bytes in the system code
// page; indexes count bytes).
#include <string>
#include <vector>

namespace t7 {

// Removes leading and trailing bytes 0 to 32 (blanks and control characters).
void trimString(std::string& s);

// Backslash escapes for quotes, the backslash and the control characters \t \v \n \r \f \b;
// every other byte is kept.
std::string escapeString(const std::string& s);

// "Pkg :: Sub::Class" -> parts += {"Pkg", "Sub"}, last = "Class". A "::" at the very start
// is not a separator. An empty name changes nothing.
void splitQualifiedName(const std::string& name, std::vector<std::string>& parts, std::string& last);

}  // namespace t7
