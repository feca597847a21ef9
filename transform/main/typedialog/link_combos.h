#pragma once
// The combo boxes of an element type's properties tab that pick another object of the tool
// definition by its caption: the identifying compartment type, the diagram type to navigate to
// and the palette line; and the handlers that store the identity and navigation choices.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The fillers answer the caption of the current choice, "" when there is none.
T7_EXPORT std::string T7_Func_add_identity_comboBox_items(t7::T7_Var_2 d_comboBox, t7::T7_Var_2 elemType);
T7_EXPORT std::string T7_Func_add_navigate_comboBox_items(t7::T7_Var_2 d_comboBox, t7::T7_Var_2 elemType);
// Replaces the combo box's items, so that a refill after a change lists each line once.
T7_EXPORT std::string T7_Func_add_line_comboBox_items(t7::T7_Var_2 combo, t7::T7_Var_2 elemType);
// "FocusLost" handlers; the element type is the active element's, not the tree's.
T7_EXPORT void T7_Func_add_delete_identity_link();
T7_EXPORT void T7_Func_add_delete_navigate_link();

}  // extern "C"
