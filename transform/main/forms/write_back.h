#pragma once
// A property form has no apply step: each control writes its value into the compartment it
// shows when it loses the focus, a check box when it changes. The handler finds the control's
// row, and the row's kind names the write-back of its control. A changed value is set through
// the compartment procedures and queues an OkCmd for the owning element.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Bound by name to the value controls; reads and then deletes the handled dialog event.
T7_EXPORT void T7_Func_update_presentation_from_d_component();
// The write-back of the row's kind; nothing for a tag, label or unknown row.
T7_EXPORT void T7_Func_update_prezentation_from_d_component(t7::T7_Var_2 row);

// The write-backs, one per control kind; a control without a compartment writes nothing.
T7_EXPORT void T7_Func_update_compartment_value_from_inputField(t7::T7_Var_2 inputField);
T7_EXPORT void T7_Func_update_compartment_value_from_textArea(t7::T7_Var_2 textArea);
T7_EXPORT void T7_Func_update_compartment_value_from_checkbox(t7::T7_Var_2 checkBox);
// The selected item's value, else the typed text.
T7_EXPORT void T7_Func_update_compartment_value_from_comboBox(t7::T7_Var_2 comboBox);
// As the combo box; a changed stereotype rebuilds the tagged values.
T7_EXPORT void T7_Func_update_compartment_value_from_stereotype(t7::T7_Var_2 comboBox);

// False, and nothing written or queued, when the compartment holds the value already.
T7_EXPORT bool T7_Func_update_value_and_set_status(t7::T7_Var_2 compartment, std::string value);

}  // extern "C"
