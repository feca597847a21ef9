#pragma once
// The element-type dialog's "Transformations" tab: a text field per procedure name that the
// selected type carries, bound to the attribute of that name; a box type adds the table of the
// types it contains, a compartment type the table of the compartment types it blocks.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Rebuilds "tab3" for the node's type; null without a dialog form. A node without type gets
// the compartment type's rows, empty.
T7_EXPORT t7::T7_Var_2 T7_Func_make_UT_tab(t7::T7_Var_2 treeNode);
// Adds to the tab, which the caller hands over empty.
T7_EXPORT void T7_Func_make_universal_elem_tab(t7::T7_Var_2 elemType, t7::T7_Var_2 tab);
T7_EXPORT void T7_Func_make_universal_compart_tab(t7::T7_Var_2 compartType, t7::T7_Var_2 tab);

}  // extern "C"
