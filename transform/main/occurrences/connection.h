#pragma once
// Connecting an occurrence (an element or one of its compartments) to its definition: its own
// repeated and tagged-value compartments are replaced by copies of the definition's, then the
// children are paired by position, each shared one taking the definition's values and a link to
// its counterpart. The walks take a child role: "compartment" below an element,
// "subCompartment" below a compartment.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT void T7_Func_connect_occurrence_to_definition(t7::T7_Var_2 occurrence, t7::T7_Var_2 definition,
                                                         std::string childRole);
// deep: the children are only linked and given the definition's values, none replaced.
T7_EXPORT void T7_Func_connect_occurrence_to_definition_helper(t7::T7_Var_2 occurrence, t7::T7_Var_2 definition,
                                                                std::string childRole, bool deep);
T7_EXPORT void T7_Func_remove_multiple_compartments_from_occurence(t7::T7_Var_2 occurrence, std::string childRole);
T7_EXPORT void T7_Func_add_multiple_compartments_from_definition_to_occureence(t7::T7_Var_2 definition,
                                                                                t7::T7_Var_2 occurrence,
                                                                                std::string childRole);
T7_EXPORT void T7_Func_remove_tag_compartments_from_occurence(t7::T7_Var_2 occurrence, std::string childRole);
T7_EXPORT void T7_Func_add_tag_compartments_from_definition_to_occureence(t7::T7_Var_2 definition,
                                                                           t7::T7_Var_2 occurrence,
                                                                           std::string childRole);

}  // extern "C"
