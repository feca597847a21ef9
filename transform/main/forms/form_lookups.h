#pragma once
// From a compartment or compartment type to the row generated for it in one given form: the
// same type may have rows in several open forms (a sub-property form over the first).
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Null when the compartment has no type or the form no row for it.
T7_EXPORT t7::T7_Var_2 T7_Func_get_d_form_component_corresponding_to_compartment(t7::T7_Var_2 form,
                                                                                 t7::T7_Var_2 compartment);
// The first row of the type's property rows that lies inside the form; null when none.
T7_EXPORT t7::T7_Var_2 T7_Func_get_d_form_component_corresponding_to_compartType(t7::T7_Var_2 form,
                                                                                 t7::T7_Var_2 compartType);
// The container holds the component at any depth.
T7_EXPORT bool T7_Func_is_subcomponent_of(t7::T7_Var_2 component, t7::T7_Var_2 container);
// The row kind of a generated row, else the component's own type.
T7_EXPORT std::string T7_Func_get_d_component_type(t7::T7_Var_2 component);

}  // extern "C"
