#pragma once
// The container table of a box type's "Transformations" tab: the element types of the same
// diagram type that an element of the box type may contain, one row each, in link order.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The table, built for the active element's type and filled; null when the active element
// defines no type, and then nothing is added to the tab.
T7_EXPORT t7::T7_Var_2 T7_Func_add_container_table(t7::T7_Var_2 tab);
// A combo-box column whose choices are the captions of the element type's diagram type's types.
T7_EXPORT t7::T7_Var_2 T7_Func_add_ColumnType_container_ComboBox(t7::T7_Var_2 tableType, std::string caption,
                                                                 t7::T7_Var_2 elemType);
T7_EXPORT void T7_Func_fill_conainerTable(t7::T7_Var_2 table, t7::T7_Var_2 elemType);
// The table's "FocusLost" and "DeleteButtonClick" handlers.
T7_EXPORT void T7_Func_update_containerTable();
T7_EXPORT void T7_Func_delete_containerTable();

}  // extern "C"
