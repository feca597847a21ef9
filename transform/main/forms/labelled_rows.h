#pragma once
// Property-sheet rows: a caption on the left and one control on the right whose id is the name
// of the attribute it edits, with the handler that writes an edit back bound by name. Each
// builder returns the new row, last in the container given.
#include <cstdint>
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT t7::T7_Var_2 T7_Func_add_NameRow(t7::T7_Var_2 container, std::string caption, std::string value,
                                           std::string attrName);
T7_EXPORT t7::T7_Var_2 T7_Func_add_Row_on_change(t7::T7_Var_2 container, std::string caption, std::string value,
                                                 std::string attrName, std::string procedureName);
// This builder and the three below link the field into the container before the row; a component
// has one container, so the row's link is the one kept.
T7_EXPORT t7::T7_Var_2 T7_Func_add_Row(t7::T7_Var_2 container, std::string caption, std::string value,
                                       std::string attrName);
T7_EXPORT t7::T7_Var_2 T7_Func_add_Row_elemStyle_properties(t7::T7_Var_2 container, std::string caption,
                                                            std::string value, std::string attrName);
T7_EXPORT t7::T7_Var_2 T7_Func_add_Row_void_properties(t7::T7_Var_2 container, std::string caption, std::string value,
                                                       std::string attrName, std::string procedureName);
T7_EXPORT t7::T7_Var_2 T7_Func_add_Row_void_int_properties(t7::T7_Var_2 container, std::string caption, int32_t value,
                                                           std::string attrName, std::string procedureName);
// The item procedure of main, when named, fills the combo box before it gets the value.
T7_EXPORT t7::T7_Var_2 T7_Func_add_ComboBoxRow(t7::T7_Var_2 container, std::string attrName, std::string caption,
                                               std::string value, std::string itemProcedure, bool editable);
T7_EXPORT t7::T7_Var_2 T7_Func_add_CheckBox(t7::T7_Var_2 container, std::string attrName, std::string caption,
                                            bool checked);
T7_EXPORT t7::T7_Var_2 T7_Func_add_CheckBox_focusLost(t7::T7_Var_2 container, std::string attrName, std::string caption,
                                                      bool checked, std::string procedureName);

// The handler of add_CheckBox: the ticked state goes into the attribute of the type selected in
// the element-type dialog's tree.
T7_EXPORT void T7_Func_update_from_checkBox();
// The current event's check box state, as stored, into the target's attribute named by its id.
T7_EXPORT void T7_Func_get_from_checkBox(t7::T7_Var_2 target);

}  // extern "C"
