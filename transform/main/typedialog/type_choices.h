#pragma once
// The "Row Type" and "Tab" choices on a compartment type's tab of the element-type dialog: the
// texts they start with and the items they offer, with the handlers that store a choice.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The attribute of the type's first property row; empty without one.
T7_EXPORT std::string T7_Func_get_elemType_combo_value(t7::T7_Var_2 tree_type, std::string attrName);
// The attribute of the tab that the type's first property row lies on; empty without either.
T7_EXPORT std::string T7_Func_get_elemType_combo_tab_value(t7::T7_Var_2 tree_type, std::string attrName);

// Item procedures of the combo box rows, run by name with the new combo box.
// The eleven row kinds, whatever the box holds already.
T7_EXPORT void T7_Func_fill_type_comboBox(t7::T7_Var_2 comboBox);
// The non-empty captions of the tabs of the property form that the selected compartment type's
// row belongs in: its element type's, or for a sub-compartment type its parent's. Deletes the
// first dialog event, the one whose handler rebuilds the tab.
T7_EXPORT void T7_Func_fill_tab_comboBox(t7::T7_Var_2 comboBox);

}  // extern "C"
