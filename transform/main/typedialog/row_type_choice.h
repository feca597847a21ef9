#pragma once
// The "Row Type" choice on a compartment type's tab of the element-type dialog: the kind of row
// that the compartment gets in the generated property form, and the part of the tab that
// depends on that kind.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// "Change" handler of the choice box: the compartment type of the tree's selected node.
T7_EXPORT void T7_Func_update_from_comboBox();
// The picked kind into the compartment type's first property row, made in the right property
// form when it has none; then the tab's item table for combo-box and check-box rows.
T7_EXPORT void T7_Func_get_from_comboBox(t7::T7_Var_2 elem_type);

}  // extern "C"
