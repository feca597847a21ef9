#pragma once
// An element type's pop-up menu edited as the "PopUp" table of its properties tab: one row per
// menu item with its name, procedure and number. Leaving the table or deleting a row rebuilds
// the menu's items from the rows not marked deleted.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// A column whose editable combo box offers the procedures a menu item usually runs.
T7_EXPORT t7::T7_Var_2 T7_Func_add_ColumnType_popUp_ComboBox(t7::T7_Var_2 table, std::string name);
T7_EXPORT void T7_Func_fill_popUpDiagramTable(t7::T7_Var_2 table, t7::T7_Var_2 elemType);
T7_EXPORT void T7_Func_update_popUpDiagram_table(t7::T7_Var_2 table, t7::T7_Var_2 popUpDiagram);
// "FocusLost" handler. Every row is read before an item is deleted, so that a row the menu
// cannot take leaves the menu as it was.
T7_EXPORT void T7_Func_update_popUpDiagram();
T7_EXPORT void T7_Func_clear_popUpDiagram(t7::T7_Var_2 popUpDiagram);
// "DeleteButtonClick" handler.
T7_EXPORT void T7_Func_delete_table();

}  // extern "C"
