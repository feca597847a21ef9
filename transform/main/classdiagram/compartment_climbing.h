#pragma once
// From a compartment up to the element that owns it: a sub-compartment has no element link of
// its own and reaches its element through the top compartment of its chain.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The compartment's own element, else its top compartment's; null, with a message, when
// neither has one.
T7_EXPORT t7::T7_Var_2 T7_Func_get_element_from_compartment(t7::T7_Var_2 compart);
// The first compartment upwards without a parent: the compartment itself when it has none,
// null for null. A chain that returns to a compartment already climbed ends below it.
T7_EXPORT t7::T7_Var_2 T7_Func_get_compart_parent(t7::T7_Var_2 compart);

}  // extern "C"
