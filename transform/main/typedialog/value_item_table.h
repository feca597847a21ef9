#pragma once
// The value-item table of a combo-box or check-box compartment type's tab: one row per value
// item with the caption of the element style and of the compartment style it selects and its
// notation. Built into the tab's "ComboRow" box; leaving the table or deleting a row writes it
// back (value_item_write_back.h).
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The table of a combo-box compartment type, with buttons to add and delete value items.
T7_EXPORT void T7_Func_add_comboBoxTable(t7::T7_Var_2 component);
// The table of a check-box compartment type, without buttons; a type without value items gets
// "true" and "false" first.
T7_EXPORT void T7_Func_add_checkBoxTable(t7::T7_Var_2 component);
// A column offering no style and the captions of the element styles of the active element's type.
T7_EXPORT t7::T7_Var_2 T7_Func_add_ColumnType_ComboBox(t7::T7_Var_2 vTableType, std::string name);
// A column offering no style and the captions of the compartment styles of that type's
// compartment types, up to the first compartment type without style, which is reported.
T7_EXPORT t7::T7_Var_2 T7_Func_add_ColumnType_ComboBox_compartStyles(t7::T7_Var_2 vTableType, std::string name);
// Adds a row per value item of the compartment type selected in the type tree.
T7_EXPORT void T7_Func_fill_comboBoxTable(t7::T7_Var_2 table);
// "DeleteButtonClick" handler.
T7_EXPORT void T7_Func_delete_comboBoxTable();

}  // extern "C"
