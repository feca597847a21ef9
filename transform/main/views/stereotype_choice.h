#pragma once
// How the Define Views dialog's lists name what they show: an element type by its caption, its
// styles as the values of its first stereotype compartment type. The first match counts, so the
// list and every change concern the same objects.
#include <string>

#include "t7/var.h"

namespace t7main {

// The first element type, in the walk over the class, bearing the caption; null when none.
t7::T7_Var_2 elemTypeByCaption(const std::string& caption);
// The first compartment type of the element type that holds its stereotype; null when none.
t7::T7_Var_2 stereotypeCompartType(const t7::T7_Var_2& elemType);
// The first choice item of the compartment type with the value; null when none.
t7::T7_Var_2 choiceItemByValue(const t7::T7_Var_2& compartType, const std::string& value);
// The value of the list's first selected item; nothing without the list or a selection.
bool selectedValue(const std::string& listId, std::string& value);

}  // namespace t7main
