#pragma once
// The tool metamodel's class, attribute and role names in the form the cursor statements of the
// transformation libraries take. A library brings them into its own namespace with a using
// directive.
#include <string>

#include "tool_metamodel/names.h"

namespace toolmm::cursor {

namespace cls = toolmm::cls;
namespace attr = toolmm::attr;
namespace role = toolmm::role;

inline std::string nm(const Name& name) { return std::string(name.text); }

}  // namespace toolmm::cursor
