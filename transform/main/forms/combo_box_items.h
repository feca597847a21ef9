#pragma once
// A property form's combo box gets its items each time its list drops down: the compartment
// type's choice items, then the items its item procedure returns ("$" between them). Items
// equal to the compartment's value are selected; the box's text stays.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The handler of "DropDown", on the current dialog event's source.
T7_EXPORT void T7_Func_update_comboBox_items();
T7_EXPORT void T7_Func_delete_current_comboBox_items(t7::T7_Var_2 comboBox);
T7_EXPORT void T7_Func_update_comboBox_items_from_choiceItems(t7::T7_Var_2 comboBox, t7::T7_Var_2 compartment);
T7_EXPORT void T7_Func_update_comboBox_items_from_user_function(t7::T7_Var_2 comboBox, t7::T7_Var_2 compartment);
// A new item, last in the combo box.
T7_EXPORT t7::T7_Var_2 T7_Func_add_d_item(t7::T7_Var_2 comboBox, std::string text);

}  // extern "C"
