#pragma once
// The "Compartment Style" form of an element-type box: a combo box of the type's compartment
// types, the tree of the chosen compartment type's styles with AddStyle and DeleteStyle, and
// the panel at the right that shows the selected style's attributes.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The pop-up item "Add CompartStyles", handed the active element as every pop-up item is; the
// type edited is that element's target type.
T7_EXPORT void T7_Func_make_compartment_style_form(t7::T7_Var_2& element);
// One item per compartment type, its caption, in the type's order.
T7_EXPORT void T7_Func_fill_compartment_style_comboBox(t7::T7_Var_2& element, t7::T7_Var_2& comboBox);
// The dialog's handlers.
T7_EXPORT void T7_Func_update_tree_with_compartStyle();
T7_EXPORT void T7_Func_add_compartStyle();
// A style no compartment uses goes with its node; a used one is kept.
T7_EXPORT void T7_Func_delete_compartStyle();

}  // extern "C"
