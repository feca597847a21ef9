#pragma once
// The pieces of a property form's rows: each builder links exactly one new object into the
// container given (the group by ownedGroup, everything else by component), so the order of the
// calls is the order of display. The value controls write an edit back through
// update_presentation_from_d_component, bound by name.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The container's group, whose members share out the height the container has to spare.
T7_EXPORT t7::T7_Var_2 T7_Func_add_relative_height_group(t7::T7_Var_2 dContainer);
T7_EXPORT t7::T7_Var_2 T7_Func_add_row_(t7::T7_Var_2 dContainer);
// A caption, right-aligned in a box of its own; returns the label.
T7_EXPORT t7::T7_Var_2 T7_Func_add_label(t7::T7_Var_2 dRow, std::string captionText);
// Unchecked, in a box of its own; returns the check box.
T7_EXPORT t7::T7_Var_2 T7_Func_add_checkbox(t7::T7_Var_2 dRow);
// Its items are made each time the list drops down.
T7_EXPORT t7::T7_Var_2 T7_Func_add_comboBox(t7::T7_Var_2 dRow);
T7_EXPORT t7::T7_Var_2 T7_Func_add_inputField(t7::T7_Var_2 dRow);
T7_EXPORT t7::T7_Var_2 T7_Func_add_textArea(t7::T7_Var_2 dRow, t7::T7_Var_2 heightGroup);
T7_EXPORT t7::T7_Var_2 T7_Func_add_multiLineTextBox(t7::T7_Var_2 dRow, t7::T7_Var_2 heightGroup);
// A button in a box of its own whose click runs the procedure of main, the empty name too;
// returns the button.
T7_EXPORT t7::T7_Var_2 T7_Func_add_button(t7::T7_Var_2 dContainer, std::string captionText, std::string procedureName);

// The row of a property row, tied to it by propertyElement, with its caption label; the caller
// adds the value control.
T7_EXPORT t7::T7_Var_2 T7_Func_add_row_with_label_from_compartType(t7::T7_Var_2 propertyRow, t7::T7_Var_2 dContainer);
// The caption of the row's compartment type, the row's own id without one.
T7_EXPORT std::string T7_Func_PropertyRow__get_caption(t7::T7_Var_2 propertyRow);

}  // extern "C"
