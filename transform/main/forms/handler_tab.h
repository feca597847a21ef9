#pragma once
// The event-handler table of a type: its EventHandler objects, one row each (event name, then
// transformation name), on the element-type dialog's "tab4" and on the "Diagram Properties"
// form's "tab2".
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Empties the element-type dialog's "tab4" and builds the table for the node's type; returns
// the tab, or null when the node shows no type or no form exists.
T7_EXPORT t7::T7_Var_2 T7_Func_make_eventHandler_tab(t7::T7_Var_2 treeNode);
// Builds, binds and fills the table on the tab; its "FocusLost" runs the procedure named.
T7_EXPORT void T7_Func_make_handler_tab(t7::T7_Var_2 ownerType, t7::T7_Var_2 tab, std::string writeBackProcedure);
// The event-name column, offering the default event names of the owner's class.
T7_EXPORT t7::T7_Var_2 T7_Func_add_Event_ComboBox(t7::T7_Var_2 tableType, t7::T7_Var_2 ownerType,
                                                  std::string caption);
T7_EXPORT void T7_Func_default_elemType_comboBox_items(t7::T7_Var_2 comboBox);
T7_EXPORT void T7_Func_default_compartType_comboBox_items(t7::T7_Var_2 comboBox);
T7_EXPORT void T7_Func_default_graphDiagramType_comboBox_items(t7::T7_Var_2 comboBox);
T7_EXPORT void T7_Func_fill_type_handler(t7::T7_Var_2 table, t7::T7_Var_2 ownerType);
// The write-backs of the element-type dialog and of the "Diagram Properties" form.
T7_EXPORT void T7_Func_update_elemType_handler();
T7_EXPORT void T7_Func_update_graphDiagramType_handler();
// Appends one handler per row not marked deleted.
T7_EXPORT void T7_Func_add_handler(t7::T7_Var_2 table, t7::T7_Var_2 ownerType);
// Every handler table's "DeleteButtonClick": marks the row, then runs the table's own
// "FocusLost" write-back.
T7_EXPORT void T7_Func_delete_handlerTable();
T7_EXPORT void T7_Func_add_elemType_default_hanlders(t7::T7_Var_2 elemType);

}  // extern "C"
