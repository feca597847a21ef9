#pragma once
// Procedures that later work supplies: the handlers that the dispatcher calls, which change
// nothing until then, and the definitions behind occurrences, which no element has until then.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT void T7_Func_OKStyleDialogEvent();
T7_EXPORT void T7_Func_close_BoxProperties();

// Occurrences and their definitions.
T7_EXPORT bool T7_Func_is_id_compartment_or_sub(t7::T7_Var_2 compartment);
T7_EXPORT void T7_Func_redefine(t7::T7_Var_2 element);
T7_EXPORT t7::T7_Var_2 T7_Func_create_definition_compartment(t7::T7_Var_2 parent, t7::T7_Var_2 compartType);
T7_EXPORT void T7_Func_reconnect_compartment_definition_to_parent(t7::T7_Var_2 definition);
T7_EXPORT void T7_Func_reorder_definition_children(t7::T7_Var_2 definition);
T7_EXPORT void T7_Func_delete_definition_compartment(t7::T7_Var_2 definition);
T7_EXPORT void T7_Func_set_definition_compartment_value(t7::T7_Var_2 definition, std::string value);
T7_EXPORT void T7_Func_update_occurrences_from_definition(t7::T7_Var_2 compartment);
T7_EXPORT void T7_Func_define(t7::T7_Var_2 element);
T7_EXPORT void T7_Func_disconnect_occurrence_from_definition(t7::T7_Var_2 element);
T7_EXPORT bool T7_Func_element_with_occurrences(t7::T7_Var_2 element);
// By address, as the paste hands over its cursor on the new element.
T7_EXPORT void T7_Func_set_unique_id(t7::T7_Var_2& element);

}  // extern "C"
