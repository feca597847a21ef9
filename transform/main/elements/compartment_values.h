#pragma once
// A compartment's value and the input shown for it, kept in step with its sub-compartments
// (decomposed downwards, composed upwards) and followed by the type's hooks. A mode says how
// far a change spreads: "direct" nowhere, "down" into the sub-compartments, "up" into the
// parents, the empty text both ways. A change stops wherever a value is already equal.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT void T7_Func_set_compartment_value(t7::T7_Var_2 compartment, std::string value);
T7_EXPORT void T7_Func_set_compartment_value_helper(t7::T7_Var_2 compartment, std::string value,
                                                    std::string mode);
T7_EXPORT std::string T7_Func_compose(t7::T7_Var_2 compartment, std::string mode);
T7_EXPORT void T7_Func_decompose(t7::T7_Var_2 compartment, std::string mode);
T7_EXPORT void T7_Func_set_compartment_input(t7::T7_Var_2 compartment);
T7_EXPORT std::string T7_Func_add_adornments_to_compartment_input(t7::T7_Var_2 compartment);
T7_EXPORT std::string T7_Func_input_without_prefix_and_suffix(t7::T7_Var_2 compartment);
T7_EXPORT std::string T7_Func_get_compartment_input_default_value(t7::T7_Var_2 compartment);
T7_EXPORT void T7_Func_compartment_changed_transformations(t7::T7_Var_2 compartment);
T7_EXPORT void T7_Func_compartment_domain_update(t7::T7_Var_2 compartment);
T7_EXPORT void T7_Func_compartment_created_transformations(t7::T7_Var_2 compartment);
T7_EXPORT void T7_Func_compartment_domain_init(t7::T7_Var_2 compartment);
T7_EXPORT void T7_Func_compartment_delete_transformations(t7::T7_Var_2 compartment);
T7_EXPORT void T7_Func_compartment_domain_delete(t7::T7_Var_2 compartment);

// The composition and decomposition that the default tool definition names in its types: the
// sub-compartments' inputs joined by the type's concatStyle, and the value split at it into
// "$"-separated pieces, an optional field recognised by its adornment prefix.
T7_EXPORT std::string T7_Func_default_compose(t7::T7_Var_2& compartment);
T7_EXPORT std::string T7_Func_default_decompose(t7::T7_Var_2& compartment);
T7_EXPORT std::string T7_Func_append_with_delimiter_ignoring_empty_strings(std::string acc, std::string s,
                                                                         std::string delimiter);

}  // extern "C"
