#pragma once
// The styles a value item of the element-type dialog can select: the element styles of the
// element type that the active element stands for, and the compartment styles of its
// compartment types. The value-item table shows and offers them by caption.
#include <string>
#include <vector>

#include "t7/var.h"

namespace t7main {

// The element type the active element stands for; null when there is none.
t7::T7_Var_2 activeDefinedType();
// The first style whose caption is the text, else the first whose id is (as older tools
// stored the id); null for an empty text or when none matches.
t7::T7_Var_2 styleNamed(const std::vector<t7::T7_Var_2>& styles, const std::string& text);

}  // namespace t7main
