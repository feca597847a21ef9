#pragma once
// The first steps of the procedures that add a combo-box column to a table tab's table type.
#include <string>

#include "t7/var.h"

namespace t7main {

class TracedProcedure;

// Steps 1 to 3: the column, editable, with no default value and aligned to the left, and its
// combo box, still without items, that the cell may or may not be typed into.
t7::T7_Var_2 newComboBoxColumn(TracedProcedure& trace, t7::T7_Var_2& table, const std::string& name,
                               bool typedInto, t7::T7_Var_2& comboBox);

}  // namespace t7main
