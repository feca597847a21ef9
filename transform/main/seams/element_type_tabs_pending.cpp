// Stand-ins: the handler and mapping tables of the element-type dialog come later; until then
// the tabs stay empty, the handler tab is given back as it is, and their handlers change
// nothing.
#include "forms/handler_tab.h"
#include "forms/mapping_tab.h"
#include "seams/typedialog_pending.h"

using t7::T7_Var_2;

extern "C" {

T7_Var_2 T7_Func_make_eventHandler_tab(T7_Var_2) { return t7main::elementTypeDialogTab("tab4"); }
void T7_Func_make_handler_tab(T7_Var_2, T7_Var_2, std::string) {}
T7_Var_2 T7_Func_add_Event_ComboBox(T7_Var_2, T7_Var_2, std::string) { return T7_Var_2(); }
void T7_Func_default_elemType_comboBox_items(T7_Var_2) {}
void T7_Func_default_compartType_comboBox_items(T7_Var_2) {}
void T7_Func_default_graphDiagramType_comboBox_items(T7_Var_2) {}
void T7_Func_fill_type_handler(T7_Var_2, T7_Var_2) {}
void T7_Func_update_elemType_handler() {}
void T7_Func_update_graphDiagramType_handler() {}
void T7_Func_add_handler(T7_Var_2, T7_Var_2) {}
void T7_Func_delete_handlerTable() {}
void T7_Func_add_elemType_default_hanlders(T7_Var_2) {}

void T7_Func_add_mappingToObject(T7_Var_2) {}
void T7_Func_add_mappingToLink(T7_Var_2) {}
void T7_Func_add_mappingToAttribute(T7_Var_2) {}
void T7_Func_fill_Mapping_Table(T7_Var_2, std::string) {}
void T7_Func_update_mappingToObject() {}
void T7_Func_update_mappingToLink() {}
void T7_Func_update_mappingToAttribute() {}
void T7_Func_delete_table_mappingToObject() {}
void T7_Func_delete_table_mappingToLink() {}
void T7_Func_delete_table_mappingToAttribute() {}

}  // extern "C"
