#pragma once
// An integer attribute of a tool-definition object, read by name for the property forms and
// style editors that show it.
#include <cstdint>
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The attribute of that name on the object's own class as a number; 0 for an empty name, a null
// object or an empty value. A text that is not a decimal number is the runtime's conversion error.
T7_EXPORT int32_t T7_Func_get_elemType_int_attr_value(t7::T7_Var_2 object, std::string name);

}  // extern "C"

namespace t7main {

// The integer attribute as a field shows it: its decimal text, 0 for none; a stored text that is
// no number as it stands, so that the form still opens.
std::string shownIntAttrValue(const t7::T7_Var_2& object, const std::string& name);

}  // namespace t7main
