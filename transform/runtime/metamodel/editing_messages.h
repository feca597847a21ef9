#pragma once
// Texts and checks shared by the metamodel editing operations.
#include <cstdint>
#include <string>

namespace t7 {

inline std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

// The class of that name; none after "Class ... does not exist." was reported (box and trace).
int32_t reportedClassID(const std::string& className);

}  // namespace t7
