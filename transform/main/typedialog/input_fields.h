#pragma once
// The text fields and property-row check boxes of the element-type dialog's tabs: each control
// carries in its id the name of the attribute that it edits, of the type selected in the tree
// or of that compartment type's property row.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// "FocusLost" of a text row: the field's text into the selected type.
T7_EXPORT void T7_Func_update_from_inputField();
// The current event's field's text into the type's attribute named by the field's id.
T7_EXPORT void T7_Func_get_from_inputField(t7::T7_Var_2 elem_type);
// The field's text into both id and caption of the selected type; its tree node keeps its text.
T7_EXPORT void T7_Func_update_id_and_caption();
// "Change" of a property-row check box: "true" or "false" into the selected compartment type's
// first property row; a type without row keeps nothing.
T7_EXPORT void T7_Func_update_propertyRow();

}  // extern "C"
