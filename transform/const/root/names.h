#pragma once
// The tool metamodel's class, attribute and role names in the form the cursor statements take.
#include <string>

#include "tool_metamodel/names.h"

namespace t7const {

namespace cls = toolmm::cls;
namespace attr = toolmm::attr;
namespace role = toolmm::role;

inline std::string nm(const toolmm::Name& name) { return std::string(name.text); }

}  // namespace t7const
