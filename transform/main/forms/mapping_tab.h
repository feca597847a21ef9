#pragma once
// The "Mapping" tab ("tab2") of the element-type dialog: the domain mapping of the type selected
// in the type tree, in three tables (to objects, to links, to attributes), in this order on the
// tab. Each table shows and rewrites only the items of its own kind.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT void T7_Func_add_mappingToObject(t7::T7_Var_2 tab);
T7_EXPORT void T7_Func_add_mappingToLink(t7::T7_Var_2 tab);
T7_EXPORT void T7_Func_add_mappingToAttribute(t7::T7_Var_2 tab);
// One row per item of exactly that class of the selected type's mapping.
T7_EXPORT void T7_Func_fill_Mapping_Table(t7::T7_Var_2 table, std::string itemClass);
// The tables' "FocusLost" handlers.
T7_EXPORT void T7_Func_update_mappingToObject();
T7_EXPORT void T7_Func_update_mappingToLink();
T7_EXPORT void T7_Func_update_mappingToAttribute();
// The tables' "DeleteButtonClick" handlers.
T7_EXPORT void T7_Func_delete_table_mappingToObject();
T7_EXPORT void T7_Func_delete_table_mappingToLink();
T7_EXPORT void T7_Func_delete_table_mappingToAttribute();

}  // extern "C"
