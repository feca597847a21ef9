#pragma once
// Procedures that tool data names in attributes of element types, compartment types and dialog
// buttons, called by name in the loaded main library ("T7_Func_" + the name). An empty name
// attaches nothing.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The element type's hook, looked up along the first supertypes, run with the element.
T7_EXPORT void T7_Func_call_element_proc_thru_type(t7::T7_Var_2 element, std::string attrName);
T7_EXPORT void T7_Func_call_elemType_proc_with_supertypes(t7::T7_Var_2 elemType, std::string attrName,
                                                          t7::T7_Var_2 instance);
// The attribute's value on the type, else on its first supertype, and so on upwards.
T7_EXPORT std::string T7_Func_get_first_non_empty_attr_value_with_supertypes(t7::T7_Var_2 elemType,
                                                                             std::string attrName);

// The compartment type's own hook, run with the compartment.
T7_EXPORT void T7_Func_call_compartment_proc_thru_type(t7::T7_Var_2 compartment, std::string attrName);
T7_EXPORT std::string T7_Func_call_compartment_proc_thru_type_returning_string(t7::T7_Var_2 compartment,
                                                                               std::string attrName);
T7_EXPORT bool T7_Func_call_compartment_proc_thru_type_returning_boolean(t7::T7_Var_2 compartment,
                                                                         std::string attrName);

T7_EXPORT void T7_Func_element_domain_update(t7::T7_Var_2 element);
// Runs the button's transf_name procedure without argument.
T7_EXPORT void T7_Func_form_button_press(t7::T7_Var_2 button);
// Runs the procedure with every compartment of the type below the instance; a matching
// compartment's own sub-compartments are not visited.
T7_EXPORT void T7_Func_for_each_subcompartment_with_type_do_proc(t7::T7_Var_2 instance, t7::T7_Var_2 compartType,
                                                                 std::string procName);

}  // extern "C"
