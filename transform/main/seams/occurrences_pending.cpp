// Stand-ins: definitions and occurrences come later. Until then no element or compartment is
// linked to a definition, so the compartment and element procedures never hand work to these.
#include "seams/pending.h"

using t7::T7_Var_2;

extern "C" {

bool T7_Func_is_id_compartment_or_sub(T7_Var_2) { return false; }
void T7_Func_redefine(T7_Var_2) {}
T7_Var_2 T7_Func_create_definition_compartment(T7_Var_2, T7_Var_2) { return T7_Var_2(); }
void T7_Func_reconnect_compartment_definition_to_parent(T7_Var_2) {}
void T7_Func_reorder_definition_children(T7_Var_2) {}
void T7_Func_delete_definition_compartment(T7_Var_2) {}
void T7_Func_set_definition_compartment_value(T7_Var_2, std::string) {}
void T7_Func_update_occurrences_from_definition(T7_Var_2) {}
void T7_Func_define(T7_Var_2) {}
void T7_Func_disconnect_occurrence_from_definition(T7_Var_2) {}
bool T7_Func_element_with_occurrences(T7_Var_2) { return false; }
void T7_Func_set_unique_id(T7_Var_2&) {}

}  // extern "C"
